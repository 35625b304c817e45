// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_schemes.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>

#include "compare_command.h"
#include "form.h"
#include "grid_controls.h"
#include "limiter_part.h"
#include "scheme_comparison.h"
#include "scheme_rows.h"
#include "scheme_run.h"
#include "velmora_charts.h"
#include "velmora_views.h"
#include "window_menus.h"

namespace {

// Looks the text up at run time in the "Form" translation context, the same one the
// QT_TRANSLATE_NOOP marks below name; a text marked under another context would not be found and
// would show untranslated.
QString form(const char *text)
{
    return QCoreApplication::translate("Form", text);
}

// Point i lies at x = i * spatialStep, so the step must be that of the grid the level was computed
// on: value 3 of a level with step 0.625 is drawn at x = 1.875.
QList<QPointF> levelPoints(const std::vector<double> &level, double spatialStep)
{
    QList<QPointF> points;
    points.reserve(static_cast<int>(level.size()));
    for (std::size_t i = 0; i < level.size(); ++i)
        points.append(QPointF(static_cast<double>(i) * spatialStep, level[i]));
    return points;
}

// One grid's curves and table rows; gives the time of the exact solution
// they are compared with (advection::comparisonTime).
double addGrid(Comparison &comparison, const SchemeComparisonSettings &settings, const SchemeComparisonTexts &texts,
             int intervals, bool coarser)
{
    // Kept in row order, because the loop below uses one index k for the outcome, its title and
    // its row's colours.
    std::vector<advection::Scheme> schemes;
    for (const SchemeRow &row : schemeRows())
        schemes.push_back(row.scheme);
    const std::vector<advection::SchemeOutcome> outcomes =
        advection::compareSchemes(schemes, settings.limiter, settings.pulse, intervals, settings.timeSteps,
                                  settings.boundary);
    // Taken from this call's `intervals`, not from settings.intervals: the coarser grid has half
    // as many intervals, each twice as wide, so both sets of curves span the same x range.
    const double dx = advection::makeGrid(intervals, settings.timeSteps).getDx();
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        const advection::SchemeOutcome &outcome = outcomes[k];
        // The first arg fills %1 with the scheme's title and the second fills %2 with the interval
        // count; value() gives an empty title instead of failing if the list is shorter than the
        // outcomes.
        const QString name =
            coarser ? texts.coarser.arg(texts.titles.value(int(k))).arg(intervals) : texts.titles.value(int(k));
        comparison.charts[0].curves.append(ComparedCurve{
            name, curveLook(schemeRows()[k].colours, settings.palette), levelPoints(outcome.solution, dx), coarser});
        // leftBandAt only decides the wording; the time written is the run's finalTime in both
        // cases.
        const QString stopped = outcome.leftBandAt
                                    ? texts.leftTheBand.arg(schemeNumber::time(outcome.finalTime))
                                    : schemeNumber::time(outcome.finalTime);
        // The cells must stay in the order of texts.columns, which schemeComparisonTexts fills.
        comparison.rows.append({name, schemeNumber::error(outcome.l1Error),
                                schemeNumber::variation(outcome.totalVariation),
                                schemeNumber::error(outcome.overshoot), schemeNumber::error(outcome.undershoot),
                                stopped});
    }
    return advection::comparisonTime(outcomes);
}

} // namespace

SchemeComparisonTexts schemeComparisonTexts()
{
    SchemeComparisonTexts texts;
    for (const SchemeRow &row : schemeRows())
        texts.titles << row.title();
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and returns it unchanged;
    // form() does the lookup.
    texts.columns = QStringList{form(QT_TRANSLATE_NOOP("Form", "Scheme")), form(QT_TRANSLATE_NOOP("Form", "L1 error")),
                                form(QT_TRANSLATE_NOOP("Form", "Total variation")),
                                form(QT_TRANSLATE_NOOP("Form", "Overshoot")),
                                form(QT_TRANSLATE_NOOP("Form", "Undershoot")),
                                form(QT_TRANSLATE_NOOP("Form", "Run stopped at t"))};
    texts.chartTitle = form(QT_TRANSLATE_NOOP("Form", "Final solutions at t = %1"));
    texts.exact = form(QT_TRANSLATE_NOOP("Form", "Exact solution"));
    texts.coarser = form(QT_TRANSLATE_NOOP("Form", "%1, %2 intervals"));
    texts.leftTheBand = form(QT_TRANSLATE_NOOP("Form", "%1, left the band"));
    return texts;
}

// Works only from its arguments and reads no widget. addGrid appends curves and rows for the
// window's grid, then for the coarser one if asked; the exact curve is prepended last, since its
// time comes from the first addGrid, yet it stands first in the list.
Comparison compareEveryScheme(const SchemeComparisonSettings &settings, const SchemeComparisonTexts &texts,
                              bool twoGrids)
{
    Comparison comparison;
    comparison.columns = texts.columns;
    // The chart must exist before addGrid, which appends to charts[0]; its title waits until the
    // time is known.
    comparison.charts.append(ComparedChart{QString(), QStringLiteral("x"), QStringLiteral("u"), {}});
    // The exact solution u0(x - t) at the end of a complete run; every
    // complete run on either grid ends there (same steps, same dt).
    const double time = addGrid(comparison, settings, texts, settings.intervals, false);
    if (twoGrids)
        addGrid(comparison, settings, texts, advection::coarserIntervals(settings.intervals), true);
    // On the tabs' own fine grid, as the solution chart draws it.
    comparison.charts[0].curves.prepend(
        ComparedCurve{texts.exact, CurveLook{Qt::black, Qt::SolidLine},
                      curvePoints(velmoraViews::exactCurveOf(settings.pulse, time, settings.boundary)), false});
    comparison.charts[0].title = texts.chartTitle.arg(schemeNumber::time(time));
    return comparison;
}

namespace schemeNumber {
QString error(double value)
{
    return QString::number(value, 'e', 3);
}
QString variation(double value)
{
    return QString::number(value, 'f', 4);
}
QString time(double value)
{
    return QString::number(value, 'f', 2);
}
} // namespace schemeNumber

// Needs the View menu and the colour action, so the constructor calls it after
// offerMenusAndExport, and after connectControls because slots run in the order they were
// connected.
void Form::offerComparison()
{
    compareButton = controls->compareButton;
    compareCommand = new CompareCommand(this, windowMenus->viewMenu, compareButton, tr("Compare schemes"), [this] {
        // Filled by position: pulse, intervals, time steps, limiter, palette, boundary. The two
        // counts are both ints, so swapping them would still compile.
        const SchemeComparisonSettings settings{
            chosenPulse(), nxSpinBox->value(), ntSpinBox->value(), limiterPart->chosen(),
            colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe : CurvePalette::Standard,
            chosenBoundary()};
        const SchemeComparisonTexts texts = schemeComparisonTexts();
        // Settings and texts are captured by value, so the job holds its own copies and does not
        // touch the window while it runs on another thread.
        return ComparisonJob([settings, texts](bool twoGrids) { return compareEveryScheme(settings, texts, twoGrids); });
    });
    compareAction = compareCommand->compareAction;
    // After the window's own slots have taken the change (and snapped NX).
    const auto follow = [this] { compareCommand->settingsChanged(); };
    // The scheme tabs are not followed here, since a comparison runs every scheme whichever tab is
    // open.
    connect(pulseComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, follow);
    connect(packetWaveNumberSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, follow);
    for (QComboBox *box : {limiterComboBox, boundaryComboBox})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, follow);
    // Both the sliders and their spin boxes are connected, so a change begun at either control is
    // noticed.
    for (QSlider *slider : {nxSlider, ntSlider})
        connect(slider, &QSlider::valueChanged, this, follow);
    for (QSpinBox *box : {nxSpinBox, ntSpinBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, follow);
    // The palette changes no number, but it is part of the settings because each curve's look is
    // chosen from it.
    connect(colourBlindSafeAction, &QAction::toggled, this, follow);
}
