// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_methods.h"

#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCoreApplication>
#include <QSlider>
#include <QSpinBox>

#include "compare_command.h"
#include "form.h"
#include "lambda_box.h"
#include "method_comparison.h"
#include "method_rows.h"
#include "run_controls.h"
#include "solution_chart.h"
#include "window_menus.h"

namespace {

// Builds the comparison of all methods as charts and table rows, and ties it to the window's
// controls. offerComparison registers a function that copies the settings and the translated texts
// into a job, so the job itself reads no widget. The job calls compareEveryMethod, which creates
// the charts with the exact curve and then has addGrid append every method's curves and rows, once
// for each grid. The charts must exist before addGrid runs, because it looks at their number to
// decide whether imaginary parts are wanted. The methodNumber functions write the table's cells.
QString form(const char *text)
{
    return QCoreApplication::translate("Form", text);
}

// One grid's curves (Re y, and Im y when there are two charts) and table rows.
void addGrid(Comparison &comparison, const MethodComparisonSettings &settings, const MethodComparisonTexts &texts,
             int steps, bool coarser)
{
    // Collected in the order of methodRows(), so that outcome k, title k and row k below all
    // belong to the same method.
    std::vector<integrator::MethodType> methods;
    for (const MethodRow &row : methodRows())
        methods.push_back(row.method);
    const double T = settings.integrationTime;
    const integrator::MethodComparison run = integrator::compareMethods(methods, settings.equation, T, steps);
    for (std::size_t k = 0; k < run.outcomes.size(); ++k) {
        const integrator::MethodOutcome &outcome = run.outcomes[k];
        // value() gives an empty title for an index past the list, where operator[] would not
        // allow one.
        const QString title = texts.titles.value(int(k));
        // The title fills %1 and the step count %2, so 25 steps on the coarser grid read as the
        // title followed by ", NT = 25". On the window's own grid the title stands alone.
        const QString name = coarser ? texts.coarser.arg(title).arg(steps) : title;
        QList<QPointF> real, imaginary;
        // A curve stops at its last finite point, as on the tabs (a singular
        // implicit step, or a value past the doubles).
        for (std::size_t n = 0; n < outcome.values.size() && std::isfinite(std::abs(outcome.values[n])); ++n) {
            // x = t/T as the tabs compute it, from the summed time.
            const double x = run.times[n] / T;
            // Both parts are collected in either case; the imaginary points are dropped below when
            // there is only one chart.
            real.append(QPointF(x, outcome.values[n].real()));
            imaginary.append(QPointF(x, outcome.values[n].imag()));
        }
        // Depends on the row and palette only, so a method has the same look on both grids; the
        // coarser flag and the name tell its two curves apart.
        const CurveLook look = curveLook(methodRows()[k].colours, settings.palette);
        // Chart 0 is the real part and chart 1, if present, the imaginary part, in the order
        // compareEveryMethod appends them.
        comparison.charts[0].curves.append(ComparedCurve{name, look, real, coarser});
        if (comparison.charts.size() > 1)
            comparison.charts[1].curves.append(ComparedCurve{name, look, imaginary, coarser});
        // An infinite or NaN error would otherwise be printed as "inf" or "nan". A method whose
        // curve stops early still gets its table row.
        const auto error = [&texts](double value) {
            return std::isfinite(value) ? methodNumber::error(value) : texts.noValue;
        };
        // The cells follow the order of texts.columns: method, error at T, largest error, |R(z)|,
        // observed order. A change to one list needs the same change in the other.
        comparison.rows.append({name, error(outcome.errorAtT), error(outcome.largestError),
                                methodNumber::amplification(outcome.amplification),
                                methodNumber::order(outcome.order, texts)});
    }
}

} // namespace

MethodComparisonTexts methodComparisonTexts()
{
    // Reads the translations in force at the time of the call, so texts fetched earlier do not
    // follow a later change of language.
    MethodComparisonTexts texts;
    for (const MethodRow &row : methodRows())
        texts.titles << row.translatedTitle();
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools; form() does the lookup
    // at run time. The context "Form" has to be the same in both, or the English text is shown.
    texts.columns = QStringList{form(QT_TRANSLATE_NOOP("Form", "Method")),
                                form(QT_TRANSLATE_NOOP("Form", "Error at T")),
                                form(QT_TRANSLATE_NOOP("Form", "Largest error")),
                                QStringLiteral("|R(z)|"),
                                form(QT_TRANSLATE_NOOP("Form", "Observed order"))};
    texts.realTitle = form(QT_TRANSLATE_NOOP("Form", "Solutions, real part"));
    texts.imaginaryTitle = form(QT_TRANSLATE_NOOP("Form", "Solutions, imaginary part"));
    texts.exact = form(QT_TRANSLATE_NOOP("Form", "Exact solution"));
    // A translation must keep both place markers, because addGrid fills them with two arg() calls.
    texts.coarser = form(QT_TRANSLATE_NOOP("Form", "%1, NT = %2"));
    texts.tooCoarse = form(QT_TRANSLATE_NOOP("Form", "%1, steps still too coarse"));
    texts.exactToRoundOff = form(QT_TRANSLATE_NOOP("Form", "exact to round-off"));
    texts.notConverging = form(QT_TRANSLATE_NOOP("Form", "not converging"));
    texts.asLargeAsSolution = form(QT_TRANSLATE_NOOP("Form", "error as large as the solution"));
    texts.notYetAsymptotic = form(QT_TRANSLATE_NOOP("Form", "not yet in the asymptotic range"));
    texts.noValue = form(QT_TRANSLATE_NOOP("Form", "no value (singular step or overflow)"));
    return texts;
}

Comparison compareEveryMethod(const MethodComparisonSettings &settings, const MethodComparisonTexts &texts,
                              bool twoGrids)
{
    Comparison comparison;
    // The headings travel with the result, so whoever shows it needs no texts of its own.
    comparison.columns = texts.columns;
    // The exact solution as the tabs draw it: 200 intervals over [0, T].
    const ExactSolution exact = exactCurves(settings.equation, settings.integrationTime);
    const CurveLook black{Qt::black, Qt::SolidLine};
    comparison.charts.append(ComparedChart{texts.realTitle, QStringLiteral("t/T"), QStringLiteral("Re y"),
                                           {ComparedCurve{texts.exact, black, exact.real, false}}});
    // Im y only where λ is complex: for a real λ every Im y is 0.
    if (integrator::rightHandSide(settings.equation, 1.0).imag() != 0.0)
        comparison.charts.append(ComparedChart{texts.imaginaryTitle, QStringLiteral("t/T"), QStringLiteral("Im y"),
                                               {ComparedCurve{texts.exact, black, exact.imaginary, false}}});
    // Comes after both charts are appended: addGrid adds imaginary curves only if it finds a
    // second chart.
    addGrid(comparison, settings, texts, settings.steps, false);
    // The second pass appends to the same charts and rows, so the coarser grid's rows follow all
    // of the finer grid's.
    if (twoGrids)
        addGrid(comparison, settings, texts, integrator::coarserSteps(settings.steps), true);
    return comparison;
}

namespace methodNumber {
QString error(double value)
{
    // Three digits after the point: 0.01234 gives 1.234e-02. QString::number always writes a
    // decimal point, whatever the language.
    return QString::number(value, 'e', 3);
}
QString amplification(double value)
{
    // Rounded to four places, so 0.99996 reads 1.0000 although it is below 1.
    return QString::number(value, 'f', 4);
}
QString order(const integrator::OrderReading &reading, const MethodComparisonTexts &texts)
{
    switch (reading.verdict) {
    case integrator::OrderVerdict::Measured: {
        const QString order = QString::number(reading.order, 'f', 2);
        // An order of 1.98 reads "1.98", or "1.98, steps still too coarse" when the reading is
        // flagged.
        return reading.stillTooCoarse ? texts.tooCoarse.arg(order) : order;
    }
    case integrator::OrderVerdict::ExactToRoundOff:
        return texts.exactToRoundOff;
    case integrator::OrderVerdict::NotConverging:
        return texts.notConverging;
    case integrator::OrderVerdict::AsLargeAsSolution:
        return texts.asLargeAsSolution;
    case integrator::OrderVerdict::NotYetAsymptotic:
        return texts.notYetAsymptotic;
    case integrator::OrderVerdict::NoOrder:
        // Leaves the switch for the dash below, which a value outside the listed verdicts would
        // get too.
        break;
    }
    return QStringLiteral("\u2014");
}
} // namespace methodNumber

void Form::offerComparison()
{
    compareCommand = new CompareCommand(this, windowMenus->viewMenu, controls->compareButton, tr("Compare methods"), [this] {
        // Filled by position, so the order here must follow the members of
        // MethodComparisonSettings. T and NT are both int, and swapping them would still compile.
        const MethodComparisonSettings settings{
            controls->modelEquation(), controls->tSpinBox->value(), controls->ntSpinBox->value(),
            colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe : CurvePalette::Standard};
        const MethodComparisonTexts texts = methodComparisonTexts();
        // Captured by value: settings and texts are locals that end with this call, and the job
        // runs on another thread while the controls may change.
        return ComparisonJob([settings, texts](bool twoGrids) { return compareEveryMethod(settings, texts, twoGrids); });
    });
    // After the window's own slots have taken the change.
    const auto follow = [this] { compareCommand->settingsChanged(); };
    // qOverload picks the signal that carries an int. With this as the context object, the
    // connection ends when the window is destroyed.
    connect(controls->equationComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, follow);
    // T and NT each have a slider and a box, and both are connected, so a change that moves the
    // pair calls follow twice.
    for (QSlider *slider : {controls->tSlider, controls->ntSlider})
        connect(slider, &QSlider::valueChanged, this, follow);
    for (QSpinBox *box : {controls->tSpinBox, controls->ntSpinBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, follow);
    // λ is followed through its two boxes, one for the real and one for the imaginary part.
    for (LambdaBox *box : {controls->lambdaRealSpinBox, controls->lambdaImagSpinBox})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, follow);
    // The palette is one of the copied settings, so switching it counts as a change although no
    // number differs.
    connect(colourBlindSafeAction, &QAction::toggled, this, follow);
}
