// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QPalette>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "axis_grid.h"
#include "chart_export.h"
#include "held_chart_layout.h"
#include "run_keys.h"
#include "curve_refill.h"
#include "bar_refill.h"
#include "chart_parts.h"
#include "chart_ranges.h"
#include "chart_data.h"
#include "curve_looks.h"
#include "dispersion_analysis.h"
#include "hover_values.h"
#include "run_status.h"
#include "flux_limiter.h"
#include "exact_solution.h"
#include "scheme_run.h"
#include "spectrum.h"
#include "window_identity.h"
#include "window_menus.h"
#include "window_zoom.h"
#include "velmora_table.h"

namespace {

using advection::domainLength;
using advection::integrationTime;

QFont formulaFont()
{
    return QFont(QStringLiteral("Times New Roman"), 14);
}

QBarSeries *createBarSeries(const QString &name)
{
    auto *bars = new QBarSeries;
    bars->setObjectName(name);
    return bars;
}

QValueAxis *createAxis(bool styled)
{
    auto *axis = new QValueAxis;
    axis->setLineVisible(false);
    if (styled)
        styleAxisGrid(axis);
    return axis;
}

// The exact solution is drawn on its own fine grid, so a jump of the
// rectangle or the step stays a jump whatever grid the scheme runs on.
constexpr int exactCurveIntervals = 320;

// The snapshots of a run are the solution chart's unnamed series; the live
// and exact curves beside them carry names.
bool isSnapshot(const QAbstractSeries *series)
{
    return series->objectName().isEmpty();
}

// Charts with labelled axes keep close margins: on a laptop's screen the
// window's first height leaves each of them little more than the height its
// tick labels and titles need, and the default margins would take that.
constexpr int labelledChartMargin = 4;

// The smallest heights at which every tick label and axis title of these
// charts is drawn whole: the order chart's seven decades, and the error,
// limiter and total-variation charts' rotated axis titles.
constexpr int orderViewMinimumHeight = 220;
constexpr int labelledViewMinimumHeight = 240;

QChart *createLabelledChart()
{
    auto *chart = new QChart;
    chart->setMargins(QMargins(labelledChartMargin, labelledChartMargin, labelledChartMargin, labelledChartMargin));
    return chart;
}

QLabel *createLabel(const QString &name, const QString &text, Qt::Alignment alignment = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

// The frame of the Sweby diagram: theta from -1 to 3, and phi over the same
// span, so Beam-Warming's phi = theta stays in view.
constexpr double swebyLeft = -1.0;
constexpr double swebyRight = 3.0;

// A region of the Sweby diagram between two broken lines over theta.
QAreaSeries *createRegionSeries(const QString &name, const QList<QPointF> &upper,
                                const QList<QPointF> &lower, const QColor &colour)
{
    auto *region = new QAreaSeries;
    region->setObjectName(name);
    auto *upperLine = new QLineSeries(region);
    upperLine->append(upper);
    auto *lowerLine = new QLineSeries(region);
    lowerLine->append(lower);
    region->setUpperSeries(upperLine);
    region->setLowerSeries(lowerLine);
    region->setColor(colour);
    region->setBorderColor(colour);
    return region;
}

} // namespace

const WorkbenchTable &Form::workbenchTable()
{
    return velmoraTable();
}

Form::Form(QWidget *parent)
    : QWidget(parent), gridParameters(nullptr), method(Upwind), currentTime(0.0),
      nextSnapshotTime(1), orderGeneration(0),
      orderWantedGeneration(std::make_shared<std::atomic<quint64>>(0))
{
    setWorkbenchTable(*this, workbenchTable());
    Q_INIT_RESOURCE(velmora);
    identifyWindow(this, tr("Velmora — advection workbench"), QStringLiteral(":/icons/Velmora.svg"),
                   QStringLiteral(WORKBENCH_DESKTOP_ENTRY));

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(30);

    // The scheme tabs in tab order, index = MethodType. A new scheme is one
    // more row: its core step, its amplification analysis, its name and title.
    const auto analysisOf = [](advection::Scheme scheme) -> FrequencyFunction {
        return [scheme](double waveNumber, double courantNumber) {
            return advection::numericalFrequency(scheme, waveNumber, courantNumber);
        };
    };
    schemeTable = {
        {Upwind, QStringLiteral("upwind"), tr("Upwind"), advection::stepOf(advection::Scheme::Upwind),
         analysisOf(advection::Scheme::Upwind)},
        {Lax, QStringLiteral("lax"), tr("Lax-Friedrichs"), advection::stepOf(advection::Scheme::Lax),
         analysisOf(advection::Scheme::Lax)},
        {LaxWendroff, QStringLiteral("laxWendroff"), tr("Lax-Wendroff"),
         advection::stepOf(advection::Scheme::LaxWendroff), analysisOf(advection::Scheme::LaxWendroff)},
        // Nonlinear, so no amplification analysis. The limiter combo is
        // locked during a run, so every step of a run uses the same limiter.
        {HighResolution, QStringLiteral("highResolution"), tr("High resolution"),
         [this](double a, const std::vector<double> &current, std::vector<double> &next) {
             advection::advanceFluxLimitedStep(chosenLimiter(), a, current, next, &swebyPairs);
         },
         FrequencyFunction()},
    };

    // The line series in the order of the members: the profile, the exact
    // lines (dispersion, then dissipation), the scheme curves (likewise).
    // The error charts' series belong to the analysed schemes only.
    std::vector<SchemeTab *> analysed;
    for (SchemeTab &tab : schemeTable)
        if (tab.hasAnalysis())
            analysed.push_back(&tab);
    profileSeries = createLineSeries(QStringLiteral("profileSeries"), Qt::blue);
    profileSeries->setName(QStringLiteral("u(x, 0)"));
    for (SchemeTab *tab : analysed)
        tab->exactDispersionSeries = createLineSeries(tab->name + QStringLiteral("ExactDispersionSeries"), Qt::blue);
    for (SchemeTab *tab : analysed)
        tab->exactDissipationSeries = createLineSeries(tab->name + QStringLiteral("ExactDissipationSeries"), Qt::blue);
    for (SchemeTab *tab : analysed)
        tab->dispersionSeries = createLineSeries(tab->name + QStringLiteral("DispersionSeries"), Qt::red);
    for (SchemeTab *tab : analysed)
        tab->dissipationSeries = createLineSeries(tab->name + QStringLiteral("DissipationSeries"), Qt::red);
    // Hovering names the curve: the scheme's, or the exact transport's.
    for (SchemeTab *tab : analysed) {
        tab->exactDispersionSeries->setName(tr("exact"));
        tab->exactDissipationSeries->setName(tr("exact"));
        tab->dispersionSeries->setName(tab->title);
        tab->dissipationSeries->setName(tab->title);
    }
    for (SchemeTab *tab : analysed) {
        tab->dispersionBars = createBarSeries(tab->name + QStringLiteral("DispersionBars"));
        tab->dissipationBars = createBarSeries(tab->name + QStringLiteral("DissipationBars"));
        tab->dispersionBars->setName(tr("spectrum of the pulse"));
        tab->dissipationBars->setName(tr("spectrum of the pulse"));
    }
    // The names of the curves in a saved figure's legend.
    for (SchemeTab *tab : analysed) {
        for (QLineSeries *exact : {tab->exactDispersionSeries, tab->exactDissipationSeries})
            exact->setName(tr("Exact"));
        for (QLineSeries *scheme : {tab->dispersionSeries, tab->dissipationSeries})
            scheme->setName(tab->title);
    }
    // The live curve thin, the exact solution dashed black, so neither is
    // taken for a snapshot.
    for (SchemeTab &tab : schemeTable) {
        tab.currentSolution = createLineSeries(tab.name + QStringLiteral("CurrentSolution"), Qt::red);
        QPen thin = tab.currentSolution->pen();
        thin.setWidthF(1.0);
        tab.currentSolution->setPen(thin);
        tab.exactSolution = createLineSeries(tab.name + QStringLiteral("ExactSolution"), Qt::black);
        QPen dashed = tab.exactSolution->pen();
        dashed.setWidthF(1.5);
        dashed.setStyle(Qt::DashLine);
        tab.exactSolution->setPen(dashed);
        tab.currentSolution->setName(tab.title);
        tab.exactSolution->setName(tr("Exact solution"));
    }

    // The order chart has a curve for every scheme of the core, also one
    // whose tab is still to come.
    orderTable = {
        {advection::Scheme::Upwind, tr("Upwind")},
        {advection::Scheme::Lax, tr("Lax-Friedrichs")},
        {advection::Scheme::LaxWendroff, tr("Lax-Wendroff")},
        {advection::Scheme::HighResolution, tr("High resolution")},
    };
    const QString orderNames[] = {QStringLiteral("upwind"), QStringLiteral("lax"),
                                  QStringLiteral("laxWendroff"), QStringLiteral("highResolution")};
    // Colours and dashes come from applyCurveLooks.
    for (OrderCurve &curve : orderTable) {
        const int index = static_cast<int>(curve.scheme);
        curve.series = createLineSeries(orderNames[index] + QStringLiteral("OrderSeries"), Qt::black);
        curve.series->setName(curve.title);
        QPen pen = curve.series->pen();
        pen.setWidthF(2.0);
        curve.series->setPen(pen);
        curve.series->setPointsVisible(true);
        curve.series->setName(curve.title);
        curve.label = createLabel(orderNames[index] + QStringLiteral("OrderLabel"), QString());
        // A verdict in words is longer than a number: it wraps under the
        // chart instead of widening the controls' column.
        curve.label->setSizePolicy(QSizePolicy::Ignored, curve.label->sizePolicy().verticalPolicy());
        curve.label->setWordWrap(true);
    }
    upwindOrderSeries = orderTable[0].series;
    laxOrderSeries = orderTable[1].series;
    laxWendroffOrderSeries = orderTable[2].series;
    highResolutionOrderSeries = orderTable[3].series;
    upwindOrderLabel = orderTable[0].label;
    laxOrderLabel = orderTable[1].label;
    laxWendroffOrderLabel = orderTable[2].label;
    highResolutionOrderLabel = orderTable[3].label;
    orderMarker = new QScatterSeries;
    orderMarker->setObjectName(QStringLiteral("orderMarker"));
    orderMarker->setMarkerSize(11.0);
    orderMarker->setName(tr("current grid"));

    // A scheme without dissipation keeps |G| = 1: the zero line of every
    // dissipation chart, never redrawn.
    for (SchemeTab *tab : analysed) {
        tab->exactDissipationSeries->append(0.0, 0.0);
        tab->exactDissipationSeries->append(0.5, 0.0);
    }

    profileView = createProfileView();

    pulseLabel = createLabel(QStringLiteral("pulseLabel"), tr("Pulse form"));
    pulseComboBox = new QComboBox;
    pulseComboBox->setObjectName(QStringLiteral("pulseComboBox"));
    pulseComboBox->addItem(tr("Gauss"), QVariant(int(Gauss)));
    pulseComboBox->addItem(tr("SuperGauss"), QVariant(int(SuperGauss)));
    pulseComboBox->addItem(tr("Rectangle"), QVariant(int(Rectangle)));
    pulseComboBox->addItem(tr("Step"), QVariant(int(Step)));
    pulseComboBox->setCurrentIndex(0);

    gridSizeLabel = createLabel(QStringLiteral("gridSizeLabel"), tr("Grid size"));
    lLabel = createLabel(QStringLiteral("lLabel"), tr(" L = "), Qt::AlignRight);
    lValueLabel = createLabel(QStringLiteral("lValueLabel"), QString::number(domainLength, 'f', 1));
    timeLabel = createLabel(QStringLiteral("timeLabel"), tr("Integration time"));
    tLabel = createLabel(QStringLiteral("tLabel"), tr(" T = "), Qt::AlignRight);
    tValueLabel = createLabel(QStringLiteral("tValueLabel"), QString::number(integrationTime, 'f', 1));

    spatialPointsLabel = createLabel(QStringLiteral("spatialPointsLabel"), tr("Number of spatial points"));
    nxLabel = createLabel(QStringLiteral("nxLabel"), tr("NX = "), Qt::AlignRight);
    // The spin box holds the number of intervals; its step always equals its
    // value, so the arrows double it or (through 0) halve it.
    nxSpinBox = new QSpinBox;
    nxSpinBox->setObjectName(QStringLiteral("nxSpinBox"));
    nxSpinBox->setMinimum(0);
    nxSpinBox->setMaximum(128);
    nxSpinBox->setValue(16);
    nxSpinBox->setSingleStep(16);
    // A typed number is taken on Return, on leaving the box or with the
    // arrows, never keystroke by keystroke: snapping each prefix ("1" to 16,
    // "12" to 16) would turn a typed 128 into 16.
    nxSpinBox->setKeyboardTracking(false);
    // The slider holds the exponent m of 2^(m + 3) intervals: 16, 32, 64, 128.
    nxSlider = new QSlider(Qt::Horizontal);
    nxSlider->setObjectName(QStringLiteral("nxSlider"));
    nxSlider->setRange(1, 4);
    nxSlider->setSingleStep(1);
    nxSlider->setPageStep(1);
    nxSlider->setTickInterval(1);
    nxSlider->setTickPosition(QSlider::TicksBelow);
    nxSlider->setValue(1);

    temporalPointsLabel = createLabel(QStringLiteral("temporalPointsLabel"), tr("Number of temporal points"));
    ntLabel = createLabel(QStringLiteral("ntLabel"), tr("NT = "), Qt::AlignRight);
    ntSpinBox = new QSpinBox;
    ntSpinBox->setObjectName(QStringLiteral("ntSpinBox"));
    ntSpinBox->setMinimum(10);
    ntSpinBox->setMaximum(100);
    ntSpinBox->setValue(10);
    ntSpinBox->setSingleStep(1);
    ntSlider = new QSlider(Qt::Horizontal);
    ntSlider->setObjectName(QStringLiteral("ntSlider"));
    ntSlider->setRange(10, 100);
    ntSlider->setTickInterval(10);
    ntSlider->setTickPosition(QSlider::TicksBelow);
    ntSlider->setValue(10);

    spatialStepLabel = createLabel(QStringLiteral("spatialStepLabel"), tr("Spatial step"));
    dxLabel = createLabel(QStringLiteral("dxLabel"), tr("dx = "), Qt::AlignRight);
    dxValueLabel = createLabel(QStringLiteral("dxValueLabel"), QString());
    timeStepLabel = createLabel(QStringLiteral("timeStepLabel"), tr("Time step"));
    dtLabel = createLabel(QStringLiteral("dtLabel"), tr("dt = "), Qt::AlignRight);
    dtValueLabel = createLabel(QStringLiteral("dtValueLabel"), QString());
    cflLabel = createLabel(QStringLiteral("cflLabel"), tr("CFL number"));
    alphaLabel = createLabel(QStringLiteral("alphaLabel"), tr("\u03b1 = "));
    alphaLabel->setFont(formulaFont());
    alphaLabel->setAlignment(Qt::AlignRight);
    alphaValueLabel = createLabel(QStringLiteral("alphaValueLabel"), QString());
    startButton = new QPushButton(tr("Start"));
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Space pauses and resumes a run; → advances one step while paused."));
    exactCheckBox = new QCheckBox(tr("Exact solution"));
    exactCheckBox->setObjectName(QStringLiteral("exactCheckBox"));
    // It stays enabled during a run and keeps the focus it has; Space then
    // pauses the run (a window-wide key while a run goes), and toggles the
    // box again once the run is over.
    solutionErrorLabel = createLabel(QStringLiteral("solutionErrorLabel"), QString());
    // One line high also while empty, so setting or clearing the error does
    // not move the tabs above it (and lay their charts out again).
    solutionErrorLabel->setMinimumHeight(solutionErrorLabel->fontMetrics().height());
    // Its texts (a tab without a run names its scheme) must not widen the
    // window either: the tabs above set the width, ample for the longest.
    solutionErrorLabel->setSizePolicy(QSizePolicy::Ignored, solutionErrorLabel->sizePolicy().verticalPolicy());
    orderView = createOrderView();

    // The high-resolution tab's limiter, items in Limiter order.
    limiterComboBox = new QComboBox;
    limiterComboBox->setObjectName(QStringLiteral("limiterComboBox"));
    const std::pair<advection::Limiter, QString> limiters[] = {
        {advection::Limiter::Minmod, tr("Minmod")},
        {advection::Limiter::Superbee, tr("Superbee")},
        {advection::Limiter::MC, tr("MC")},
        {advection::Limiter::VanLeer, tr("van Leer")},
        {advection::Limiter::BeamWarming, tr("Beam-Warming")},
        {advection::Limiter::Fromm, tr("Fromm")},
        {advection::Limiter::Upwind, tr("Upwind (\u03c6 = 0)")},
        {advection::Limiter::LaxWendroff, tr("Lax-Wendroff (\u03c6 = 1)")},
    };
    for (const auto &limiter : limiters)
        limiterComboBox->addItem(limiter.second, QVariant(static_cast<int>(limiter.first)));

    // Sweby: phi = 0 for theta <= 0 and 0 <= phi <= min(2 theta, 2) above keep
    // the scheme TVD for a <= 1; between minmod (below) and superbee (above)
    // it is second order as well.
    tvdRegionSeries = createRegionSeries(
        QStringLiteral("tvdRegionSeries"), {{0.0, 0.0}, {1.0, 2.0}, {swebyRight, 2.0}},
        {{0.0, 0.0}, {swebyRight, 0.0}}, QColor(215, 228, 250));
    secondOrderRegionSeries = createRegionSeries(
        QStringLiteral("secondOrderRegionSeries"),
        {{0.0, 0.0}, {0.5, 1.0}, {1.0, 1.0}, {2.0, 2.0}, {swebyRight, 2.0}},
        {{0.0, 0.0}, {1.0, 1.0}, {swebyRight, 1.0}}, QColor(150, 180, 230));
    tvdRegionSeries->setName(tr("TVD region"));
    secondOrderRegionSeries->setName(tr("Second-order TVD region"));
    limiterSeries = createLineSeries(QStringLiteral("limiterSeries"), Qt::red);
    swebyPointSeries = new QScatterSeries;
    swebyPointSeries->setObjectName(QStringLiteral("swebyPointSeries"));
    swebyPointSeries->setMarkerSize(6.0);
    swebyPointSeries->setColor(Qt::black);
    swebyPointSeries->setBorderColor(Qt::black);
    swebyPointSeries->setName(tr("(\u03b8, \u03c6) of the last step"));
    totalVariationSeries = createLineSeries(QStringLiteral("totalVariationSeries"), Qt::red);
    totalVariationSeries->setName(schemeTable[HighResolution].title);
    swebyView = createSwebyView();
    totalVariationView = createTotalVariationView();

    for (SchemeTab &tab : schemeTable) {
        if (tab.hasAnalysis()) {
            tab.dispersionView = createErrorView(ErrorChart::Dispersion, tab);
            tab.dissipationView = createErrorView(ErrorChart::Dissipation, tab);
        }
        tab.solutionView = createSolutionView(tab);
        tab.page = tab.hasAnalysis()
                       ? createSchemePage(tab, {tab.dispersionView, tab.dissipationView})
                       : createSchemePage(tab, {limiterComboBox, swebyView, totalVariationView});
    }

    // Tab index = MethodType of the tab's scheme.
    schemeTabs = new QTabWidget;
    schemeTabs->setObjectName(QStringLiteral("schemeTabs"));
    for (const SchemeTab &tab : schemeTable)
        schemeTabs->addTab(tab.page, tab.title);
    QStringList schemeTitles;
    for (const SchemeTab &tab : schemeTable)
        schemeTitles.append(tab.title);
    statusLabel = createStatusLabel(schemeTitles);

    // The parts of the three schemes by name, as the table made them.
    const SchemeTab &upwind = schemeTable[Upwind];
    upwindPage = upwind.page;
    upwindDispersionView = upwind.dispersionView;
    upwindDissipationView = upwind.dissipationView;
    upwindSolutionView = upwind.solutionView;
    upwindExactDispersionSeries = upwind.exactDispersionSeries;
    upwindExactDissipationSeries = upwind.exactDissipationSeries;
    upwindDispersionSeries = upwind.dispersionSeries;
    upwindDissipationSeries = upwind.dissipationSeries;
    upwindDispersionBars = upwind.dispersionBars;
    upwindDissipationBars = upwind.dissipationBars;
    const SchemeTab &lax = schemeTable[Lax];
    laxPage = lax.page;
    laxDispersionView = lax.dispersionView;
    laxDissipationView = lax.dissipationView;
    laxSolutionView = lax.solutionView;
    laxExactDispersionSeries = lax.exactDispersionSeries;
    laxExactDissipationSeries = lax.exactDissipationSeries;
    laxDispersionSeries = lax.dispersionSeries;
    laxDissipationSeries = lax.dissipationSeries;
    laxDispersionBars = lax.dispersionBars;
    laxDissipationBars = lax.dissipationBars;
    const SchemeTab &laxWendroff = schemeTable[LaxWendroff];
    laxWendroffPage = laxWendroff.page;
    laxWendroffDispersionView = laxWendroff.dispersionView;
    laxWendroffDissipationView = laxWendroff.dissipationView;
    laxWendroffSolutionView = laxWendroff.solutionView;
    laxWendroffExactDispersionSeries = laxWendroff.exactDispersionSeries;
    laxWendroffExactDissipationSeries = laxWendroff.exactDissipationSeries;
    laxWendroffDispersionSeries = laxWendroff.dispersionSeries;
    laxWendroffDissipationSeries = laxWendroff.dissipationSeries;
    laxWendroffDispersionBars = laxWendroff.dispersionBars;
    laxWendroffDissipationBars = laxWendroff.dissipationBars;

    const SchemeTab &highResolution = schemeTable[HighResolution];
    highResolutionPage = highResolution.page;
    highResolutionSolutionView = highResolution.solutionView;

    auto *controls = new QGridLayout;
    controls->addWidget(pulseLabel, 0, 0, 1, 1);
    controls->addWidget(pulseComboBox, 0, 1, 1, 3);
    controls->addWidget(gridSizeLabel, 1, 0, 1, 1);
    controls->addWidget(lLabel, 1, 1, 1, 1);
    controls->addWidget(lValueLabel, 1, 2, 1, 1);
    controls->addWidget(timeLabel, 2, 0, 1, 1);
    controls->addWidget(tLabel, 2, 1, 1, 1);
    controls->addWidget(tValueLabel, 2, 2, 1, 1);
    controls->addWidget(spatialPointsLabel, 3, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(nxLabel, 3, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(nxSpinBox, 3, 2, 1, 1);
    controls->addWidget(nxSlider, 3, 3, 1, 1);
    controls->addWidget(temporalPointsLabel, 4, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntLabel, 4, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntSpinBox, 4, 2, 1, 1);
    controls->addWidget(ntSlider, 4, 3, 1, 1);
    controls->addWidget(spatialStepLabel, 5, 0, 1, 1);
    controls->addWidget(dxLabel, 5, 1, 1, 1);
    controls->addWidget(dxValueLabel, 5, 2, 1, 1);
    controls->addWidget(timeStepLabel, 6, 0, 1, 1);
    controls->addWidget(dtLabel, 6, 1, 1, 1);
    controls->addWidget(dtValueLabel, 6, 2, 1, 1);
    controls->addWidget(cflLabel, 7, 0, 1, 1);
    controls->addWidget(alphaLabel, 7, 1, 1, 1);
    controls->addWidget(alphaValueLabel, 7, 2, 1, 1);
    controls->addWidget(startButton, 6, 3, 2, 1);
    controls->addWidget(exactCheckBox, 5, 3, 1, 1);

    auto *orderReadouts = new QGridLayout;
    for (std::size_t i = 0; i < orderTable.size(); ++i)
        orderReadouts->addWidget(orderTable[i].label, static_cast<int>(i / 2), static_cast<int>(i % 2));

    auto *leftHalf = new QVBoxLayout;
    leftHalf->addWidget(profileView);
    leftHalf->addLayout(controls);
    leftHalf->addWidget(orderView);
    leftHalf->addLayout(orderReadouts);
    auto *rightHalf = new QVBoxLayout;
    rightHalf->addWidget(schemeTabs);
    rightHalf->addWidget(solutionErrorLabel);
    auto *window = new QHBoxLayout;
    window->addLayout(leftHalf);
    rightHalf->addWidget(statusLabel);
    window->addLayout(rightHalf);
    // Larger than the screen at a large zoom: then it scrolls.
    layOutZoomable(this, window);
    // In reading order: the check box stands above Start.
    setTabOrder(ntSlider, exactCheckBox);
    setTabOrder(exactCheckBox, startButton);

    orderWatcher = new QFutureWatcher<OrderStudyResult>(this);
    orderWatcher->setObjectName(QStringLiteral("orderWatcher"));
    connect(orderWatcher, &QFutureWatcher<OrderStudyResult>::finished, this, &Form::showOrderStudy);

    connect(pulseComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::selectionChanged);
    connect(nxSlider, &QSlider::valueChanged, this, &Form::update_nx_from_slider);
    connect(ntSlider, &QSlider::valueChanged, this, &Form::update_nt);
    connect(nxSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_nx);
    connect(ntSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_nt);
    connect(schemeTabs, &QTabWidget::currentChanged, this, &Form::updateDispersionDiffusion);
    // After the slot above has taken the new tab's scheme.
    connect(schemeTabs, &QTabWidget::currentChanged, this, [this] {
        drawExactSolution();
        showSolutionError();
        emphasizeCurrentOrderCurve();
    });
    connect(exactCheckBox, &QCheckBox::toggled, this, &Form::drawExactSolution);
    connect(startButton, &QPushButton::clicked, this, &Form::Solve);
    connect(timer, &QTimer::timeout, this, &Form::Tick);
    connect(limiterComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::updateLimiter);

    // A step while paused is the very tick the timer would have made, so a
    // stepped run takes the same steps and ends by the same rules.
    runKeys = new RunKeys(this, timer, [this] { Tick(); });
    runKeys->setPauseObserver([this] { showRunProgress(); });
    windowZoom = new WindowZoom(this);

    colourBlindSafeAction = new QAction(tr("Colour-blind-safe colours"), this);
    colourBlindSafeAction->setObjectName(QStringLiteral("colourBlindSafeAction"));
    colourBlindSafeAction->setCheckable(true);
    addAction(colourBlindSafeAction);
    connect(colourBlindSafeAction, &QAction::toggled, this, &Form::useColourBlindSafeColours);
    applyCurveLooks();

    // Every chart can be fitted to what it draws.
    for (QChartView *view : findChildren<QChartView *>())
        offerFitToData(view);
    windowMenus = new WindowMenus(this);
    windowMenus->viewMenu->addAction(colourBlindSafeAction);

    offerChartExport(profileView);
    offerChartExport(orderView);
    for (const SchemeTab &tab : schemeTable)
        for (QChartView *view : {tab.dispersionView, tab.dissipationView, tab.solutionView})
            if (view)
                offerChartExport(view);
    offerChartExport(swebyView);
    offerChartExport(totalVariationView);

    const QString wave = QStringLiteral("\u03f0/\u03f0_N");
    showValuesOnHover(profileView, {QStringLiteral("x"), QStringLiteral("u"), QString()});
    for (const SchemeTab &tab : schemeTable) {
        if (tab.hasAnalysis()) {
            showValuesOnHover(tab.dispersionView, {wave, QStringLiteral("\u03a9/(c\u22c5\u03f0_N)"), tr("spectrum")});
            showValuesOnHover(tab.dissipationView, {wave, QStringLiteral("\u03b3/(c\u22c5\u03f0_N)"), tr("spectrum")});
        }
        showValuesOnHover(tab.solutionView, {QStringLiteral("x"), QStringLiteral("u"), QString()});
    }
    showValuesOnHover(swebyView, {QStringLiteral("\u03b8"), QStringLiteral("\u03c6"), QString()});
    showValuesOnHover(totalVariationView, {QStringLiteral("t"), QStringLiteral("TV"), QString()});
    showValuesOnHover(orderView, {tr("dx"), tr("L1 error"), QString()});

    holdChartLayouts(*this);

    updateLimiter();
    initiateState();
    updateSpectrum();
}

Form::~Form()
{
    stopOrderStudies();
    delete gridParameters;
}

void Form::closeEvent(QCloseEvent *event)
{
    // A closed window draws nothing: its study stops here rather than
    // computing on a pooled thread for tenths of a second more.
    stopOrderStudies();
    QWidget::closeEvent(event);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown again after a close stopped its study: the study of the inputs
    // on screen starts anew (otherwise this finds it standing and does nothing).
    startOrderStudy();
}

QChartView *Form::createProfileView()
{
    auto *chart = new QChart;
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Initial profile"));
    chart->addSeries(profileSeries);
    setDataColumns(chart, {QStringLiteral("x"), QStringLiteral("u")});

    QValueAxis *x = createAxis(true);
    x->setLabelsVisible(false);
    x->setRange(0.0, 5.0); // the left half of the domain, where the pulses lie
    chart->addAxis(x, Qt::AlignBottom);
    profileSeries->attachAxis(x);

    QValueAxis *y = createAxis(true);
    y->setLabelsVisible(false);
    y->setRange(0.0, 1.003); // a little headroom so the top of a pulse stays visible
    chart->addAxis(y, Qt::AlignLeft);
    profileSeries->attachAxis(y);

    return createChartView(chart, QStringLiteral("profileView"));
}

QChartView *Form::createErrorView(ErrorChart kind, const SchemeTab &tab)
{
    const bool dispersion = kind == ErrorChart::Dispersion;
    QBarSeries *bars = dispersion ? tab.dispersionBars : tab.dissipationBars;
    QLineSeries *exact = dispersion ? tab.exactDispersionSeries : tab.exactDissipationSeries;
    QLineSeries *scheme = dispersion ? tab.dispersionSeries : tab.dissipationSeries;
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(dispersion ? tr("Dispersion error") : tr("Dissipation error"));
    chart->addSeries(bars);
    chart->addSeries(exact);
    chart->addSeries(scheme);
    // The bars are the pulse's spectrum, on a scale of their own.
    const QString spectrum = QStringLiteral("spectrum (bar height)");
    setDataColumns(chart, {QStringLiteral("\u03f0/\u03f0_N"),
                           dispersion ? QStringLiteral("\u03a9/(c\u22c5\u03f0_N)") : QStringLiteral("\u03b3/(c\u22c5\u03f0_N)"),
                           spectrum});
    setDataColumn(bars, spectrum);

    // kappa = k/(NX - 1) in units of the grid's wave numbers; the shortest
    // wave a grid carries, two steps long, sits at 0.5.
    QValueAxis *waveNumber = createAxis(true);
    waveNumber->setTitleText(QStringLiteral("\u03f0 / \u03f0_N"));
    waveNumber->setTitleFont(formulaFont());
    waveNumber->setTickCount(3);
    waveNumber->setRange(0.0, 0.5);
    chart->addAxis(waveNumber, Qt::AlignBottom);
    exact->attachAxis(waveNumber);
    scheme->attachAxis(waveNumber);

    // The bars' own axis: bar j stands at j on it, and its range 0 ... H is
    // set with the spectrum so that bar j meets kappa = j/(NX - 1). It is
    // hidden altogether: a hidden axis takes no part in the chart's layout,
    // so a new range only moves the bars, where a shown one, even without
    // labels, lays its labels and the whole chart out again.
    QValueAxis *barIndex = createAxis(false);
    barIndex->setVisible(false);
    chart->addAxis(barIndex, Qt::AlignBottom);
    bars->attachAxis(barIndex);

    // The thin grid lines at every quarter of the width, fixed for every
    // grid size: tick positions depend on the tick count, never the range.
    QValueAxis *quarterLines = createAxis(false);
    quarterLines->setLabelsVisible(false);
    quarterLines->setRange(0.0, 1.0);
    chart->addAxis(quarterLines, Qt::AlignBottom);

    // The phase error arg G/(pi*a) runs from 0 to 2 (the exact line reaches 1
    // at kappa = 0.5); the damping -ln|G| is shown from -3 to 3.
    QValueAxis *value = createAxis(true);
    value->setTitleText(dispersion ? QStringLiteral("\u03a9 / (c\u22c5\u03f0_N)")
                                   : QStringLiteral("\u03b3 / (c\u22c5\u03f0_N)"));
    value->setTitleFont(formulaFont());
    value->setTickCount(3);
    if (dispersion)
        value->setRange(0.0, 2.0);
    else
        value->setRange(-3.0, 3.0);
    chart->addAxis(value, Qt::AlignLeft);
    exact->attachAxis(value);
    scheme->attachAxis(value);
    bars->attachAxis(value);

    QChartView *view = createChartView(chart, tab.name + (dispersion ? QStringLiteral("DispersionView")
                                                         : QStringLiteral("DissipationView")));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *Form::createSolutionView(const SchemeTab &tab)
{
    auto *chart = new QChart;
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Solution"));
    setDataColumns(chart, {QStringLiteral("x"), QStringLiteral("u")});

    QValueAxis *x = createAxis(true);
    x->setLabelsVisible(false);
    x->setRange(0.0, domainLength);
    chart->addAxis(x, Qt::AlignBottom);

    QValueAxis *y = createAxis(true);
    y->setLabelsVisible(false);
    y->setRange(-0.5, 1.5);
    chart->addAxis(y, Qt::AlignLeft);

    attachComparisonCurves(chart, tab);

    return createChartView(chart, tab.name + QStringLiteral("SolutionView"));
}

QChartView *Form::createSwebyView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Limiter"));
    setDataColumns(chart, {QStringLiteral("\u03b8"), QStringLiteral("\u03c6")});
    chart->addSeries(tvdRegionSeries);
    chart->addSeries(secondOrderRegionSeries);
    chart->addSeries(limiterSeries);
    chart->addSeries(swebyPointSeries);

    QValueAxis *theta = createAxis(true);
    theta->setTitleText(QStringLiteral("\u03b8"));
    theta->setTitleFont(formulaFont());
    theta->setLabelFormat(QStringLiteral("%.0f"));
    theta->setTickCount(5);
    theta->setRange(swebyLeft, swebyRight);
    chart->addAxis(theta, Qt::AlignBottom);

    QValueAxis *phi = createAxis(true);
    phi->setTitleText(QStringLiteral("\u03c6(\u03b8)"));
    phi->setTitleFont(formulaFont());
    phi->setLabelFormat(QStringLiteral("%.0f"));
    phi->setTickCount(5);
    phi->setRange(swebyLeft, swebyRight);
    chart->addAxis(phi, Qt::AlignLeft);

    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(theta);
        series->attachAxis(phi);
    }
    QChartView *view = createChartView(chart, QStringLiteral("swebyView"));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *Form::createTotalVariationView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Total variation"));
    setDataColumns(chart, {QStringLiteral("t"), QStringLiteral("TV(u)")});
    chart->addSeries(totalVariationSeries);

    // A run ends near t = 5 + dt, and dt is at most 0.5.
    QValueAxis *time = createAxis(true);
    time->setTitleText(QStringLiteral("t"));
    time->setTitleFont(formulaFont());
    time->setLabelFormat(QStringLiteral("%.0f"));
    time->setTickCount(7);
    time->setRange(0.0, 6.0);
    chart->addAxis(time, Qt::AlignBottom);
    totalVariationSeries->attachAxis(time);

    // The range follows the pulse (restartRunMeasures).
    QValueAxis *variation = createAxis(true);
    variation->setTitleText(QStringLiteral("TV(u)"));
    variation->setTitleFont(formulaFont());
    variation->setLabelFormat(QStringLiteral("%.1f"));
    variation->setTickCount(5);
    variation->setRange(0.0, 4.0);
    chart->addAxis(variation, Qt::AlignLeft);
    totalVariationSeries->attachAxis(variation);

    QChartView *view = createChartView(chart, QStringLiteral("totalVariationView"));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *Form::createOrderView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Order of accuracy"));
    setDataColumns(chart, {QStringLiteral("dx"), QStringLiteral("L1 error")});
    for (const OrderCurve &curve : orderTable)
        chart->addSeries(curve.series);
    chart->addSeries(orderMarker);

    // Fixed decades, so a new study moves the curves and lays nothing out:
    // dx from 10/1024 to 10/16 (a grid typed coarser than 16 intervals lies
    // to the right of the chart), errors from 1e-5 (Lax-Wendroff on the Gauss
    // pulse at 1024 intervals is near 2e-4) to 10.
    auto *spatialStep = new QLogValueAxis;
    spatialStep->setBase(10.0);
    spatialStep->setRange(0.005, 1.0);
    spatialStep->setLabelFormat(QStringLiteral("%g"));
    spatialStep->setTitleText(tr("dx"));
    chart->addAxis(spatialStep, Qt::AlignBottom);
    auto *error = new QLogValueAxis;
    error->setBase(10.0);
    error->setRange(1e-5, 10.0);
    error->setLabelFormat(QStringLiteral("%.0e"));
    error->setTitleText(tr("L1 error"));
    chart->addAxis(error, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(spatialStep);
        series->attachAxis(error);
    }
    QChartView *view = createChartView(chart, QStringLiteral("orderView"));
    view->setMinimumHeight(orderViewMinimumHeight);
    return view;
}

QWidget *Form::createSchemePage(const SchemeTab &tab, const QList<QWidget *> &leftColumn)
{
    auto *page = new QWidget;
    page->setObjectName(tab.name + QStringLiteral("Page"));
    auto *errors = new QVBoxLayout;
    for (QWidget *widget : leftColumn)
        errors->addWidget(widget);
    auto *layout = new QHBoxLayout;
    layout->addLayout(errors);
    layout->addWidget(tab.solutionView);
    page->setLayout(layout);
    return page;
}

void Form::update_nx_from_slider(int log_n)
{
    const int intervals = static_cast<int>(std::round(std::pow(2.0, log_n + 3)));

    showInLinkedControls(nxSpinBox, intervals, nxSlider, log_n);
    nxSpinBox->setSingleStep(intervals);

    initiateState();
    updateSpectrum();
}

void Form::update_nx(int n)
{
    // 0 is what the down arrow leaves (value minus step): halve the current
    // number of intervals instead, never below 16.
    int base = n;
    if (base == 0) {
        base = gridParameters->getNX() / 2;
        if (base <= 15)
            base = 16;
    }
    // Snap to the power of two nearest on a logarithmic scale.
    const int exponent = static_cast<int>(std::round(std::log2(static_cast<double>(base))));
    const int intervals = static_cast<int>(std::round(std::pow(2.0, exponent)));

    // The slider holds 1 ... 4 and clamps smaller exponents to 1.
    showInLinkedControls(nxSpinBox, intervals, nxSlider, exponent - 3);
    nxSpinBox->setSingleStep(intervals);

    initiateState();
    updateSpectrum();
}

void Form::update_nt(int n)
{
    showInLinkedControls(ntSpinBox, n, ntSlider, n);

    // The time step leaves pulse and grid points alone: the spectrum stays.
    initiateState();
}

void Form::selectionChanged()
{
    initiateState();
    updateSpectrum();
}

void Form::updateLabels()
{
    dxValueLabel->setText(QString::number(gridParameters->getDx(), 'f', 3));
    dtValueLabel->setText(QString::number(gridParameters->getDt(), 'f', 3));
    const double alpha = gridParameters->getAlpha();
    alphaValueLabel->setText(QString::number(alpha, 'f', 3));
    // Every scheme here is stable only for alpha = c dt/dx <= 1 (CFL), but
    // one: the limiter phi(theta) = theta turns the high-resolution step into
    // Beam-Warming's second-order upwind scheme, whose stencil reaches two
    // points back and which is stable for alpha <= 2. Red marks alpha > 1 all
    // the same, since every other choice leaves the band there.
    const bool unstable = alpha > 1.0;
    QPalette palette;
    if (unstable)
        palette.setColor(QPalette::WindowText, Qt::red);
    alphaValueLabel->setPalette(palette);
    alphaValueLabel->setToolTip(unstable ? tr("α > 1: a time step longer than the grid allows; every scheme "
                                             "here is stable only for α = c·dt/dx ≤ 1, but for the "
                                             "high-resolution one with the Beam-Warming limiter (α ≤ 2)")
                                         : QString());
}

void Form::updateSpectrum()
{
    const std::vector<double> heights =
        advection::spectrumBarHeights(advection::amplitudeSpectrum(u));
    QList<qreal> values;
    values.reserve(static_cast<int>(heights.size()));
    for (double height : heights)
        values.append(height);

    for (const SchemeTab &tab : schemeTable) {
        if (!tab.hasAnalysis())
            continue;
        for (QBarSeries *bars : {tab.dispersionBars, tab.dissipationBars}) {
            QBarSet *set = bars->barSets().isEmpty() ? nullptr : bars->barSets().first();
            if (!set) {
                set = new QBarSet(tr("Spectrum"));
                set->setColor(Qt::darkGreen);
                bars->append(set);
            }
            refillBars(set, values);

            // Bar j is centred at j on the hidden axis; 0 ... H spans the same
            // width as kappa 0 ... 0.5, so bar j stands at kappa = j/(NX - 1).
            // With no bar at all (a grid of one interval) the axis keeps a unit
            // width instead of the empty range 0 ... 0.
            const int count = set->count();
            auto *barIndex = static_cast<QValueAxis *>(bars->attachedAxes().first());
            const double width = count > 0 ? count : 1;
            // A range set again relays the whole chart out even when unchanged.
            if (barIndex->min() != 0.0 || barIndex->max() != width)
                barIndex->setRange(0.0, width);
            bars->setBarWidth(count < 50 ? count * 0.03 : count * 0.01);
        }
    }
}

void Form::initiateState()
{
    delete gridParameters;
    const int intervals = nxSpinBox->value();
    const int steps = ntSpinBox->value();
    gridParameters = new advection::GridParameters(advection::makeGrid(intervals, steps));

    const advection::Pulse pulse = chosenPulse();
    const int points = gridParameters->getNX();
    const double dx = gridParameters->getDx();
    u = advection::samplePulse(pulse, points, dx);
    uNext.resize(u.size());

    refillCurve(profileSeries, solutionPoints());
    profileSeries->setName(pulseComboBox->currentText());

    updateLabels();
    updateDispersionDiffusion();
    clearSolutionCharts();
    statusLabel->clear();
    restartRunMeasures(pulse);
    startOrderStudy();
}

void Form::updateDispersionDiffusion()
{
    method = static_cast<MethodType>(schemeTabs->currentIndex());

    const double a = gridParameters->getAlpha();
    // Exact transport advances a mode by a*theta per step; dividing the phase
    // by pi*a puts the exact line at 2*kappa, from (0, 0) to (0.5, 1).
    const double scale = advection::pi * a;
    const int points = gridParameters->getNX();

    for (const SchemeTab &tab : schemeTable) {
        if (!tab.hasAnalysis())
            continue;
        QList<QPointF> dispersion;
        QList<QPointF> dissipation;
        for (int k = 0; k <= points / 2; ++k) {
            const double kappa = static_cast<double>(k) / (points - 1);
            const std::complex<double> omega = tab.frequency(kappa, a);
            dispersion.append(QPointF(kappa, omega.real() / scale));
            // The damping -ln|G| per step is drawn as it is, not divided by pi*a.
            dissipation.append(QPointF(kappa, omega.imag()));
        }
        refillCurve(tab.exactDispersionSeries, QList<QPointF>{QPointF(0.0, 0.0), QPointF(0.5, 1.0)});
        refillCurve(tab.dispersionSeries, dispersion);
        refillCurve(tab.dissipationSeries, dissipation);
    }
}

void Form::Solve()
{
    setInputsEnabled(false);
    initiateState();
    updateSpectrum();
    addSnapshot();
    currentTime = 0.0;
    addTotalVariationPoint();
    showCurrentSolution();
    runKeys->runStarted();
    showRunProgress();
    timer->start();
}

void Form::Tick()
{
    // Steps belong to a run. With the timer stopped and no run paused none is
    // going, and a tick (only a direct call can bring one then) must not
    // advance the pulse or draw snapshots outside a run.
    if (!timer->isActive() && !runKeys->isPaused())
        return;

    const double t = currentTime;
    const double dt = gridParameters->getDt();
    if (advection::runIsOver(t, dt)) {
        nextSnapshotTime = 1;
        stopAnimation();
        statusLabel->setText(runStatusText(runStatus::finished(
            {t, integrationTime, static_cast<int>(std::lround(t / dt)),
             static_cast<int>(std::lround(integrationTime / dt))})));
        return;
    }
    currentTime = t + dt;

    const bool leftTheBand =
        advection::advanceAndCheck(tabOf(method)->step, gridParameters->getAlpha(), u, uNext);
    addTotalVariationPoint();
    showSwebyPoints();
    showCurrentSolution();

    if (currentTime > static_cast<double>(nextSnapshotTime)) {
        ++nextSnapshotTime;
        addSnapshot();
    }

    // The band is checked after the snapshot, so the step that leaves it is still drawn.
    if (leftTheBand) {
        nextSnapshotTime = 1;
        stopAnimation();
        statusLabel->setText(runStatusText(
            runStatus::leftTheBand(currentTime, advection::solutionBound, gridParameters->getAlpha() > 1.0)));
    } else {
        showRunProgress();
    }
}

void Form::clearSolutionCharts()
{
    for (SchemeTab &tab : schemeTable)
        clearRunOf(tab);
    // A new state starts at t = 0: no error yet, the exact solution is the pulse.
    currentTime = 0.0;
    showSolutionError();
    drawExactSolution();
}

void Form::clearRunOf(SchemeTab &tab)
{
    QChart *chart = tab.solutionView->chart();
    for (QAbstractSeries *series : chart->series())
        if (isSnapshot(series)) {
            chart->removeSeries(series);
            delete series;
        }
    emptyCurve(tab.currentSolution);
    tab.runTime = 0.0;
    tab.runError.reset();
}

void Form::showSolutionError()
{
    const SchemeTab *tab = tabOf(method);
    if (!tab)
        return;
    solutionErrorLabel->setText(tab->runError ? tr("L1 error at t = %1: %2")
                                                    .arg(tab->runTime, 0, 'f', 2)
                                                    .arg(*tab->runError, 0, 'e', 2)
                                              : tr("%1: no run yet with these settings").arg(tab->title));
}

void Form::attachComparisonCurves(QChart *chart, const SchemeTab &tab)
{
    for (QLineSeries *curve : {tab.currentSolution, tab.exactSolution}) {
        chart->addSeries(curve);
        curve->attachAxis(chart->axes(Qt::Horizontal).first());
        curve->attachAxis(chart->axes(Qt::Vertical).first());
    }
}

void Form::detachComparisonCurves(QChart *chart, const SchemeTab &tab)
{
    chart->removeSeries(tab.currentSolution);
    chart->removeSeries(tab.exactSolution);
}

void Form::addSnapshot()
{
    const SchemeTab *tab = tabOf(method);
    if (!tab)
        return;
    QChart *chart = tab->solutionView->chart();

    for (QAbstractSeries *older : chart->series())
        if (isSnapshot(older))
            older->setOpacity(0.5);

    // The chart gives a new series the first theme colour no other series
    // holds: the named curves step aside meanwhile, so the snapshots keep
    // the colours they have always had, and come back on top of them.
    detachComparisonCurves(chart, *tab);
    auto *snapshot = new QLineSeries;
    // Named by its time, for the legend of a saved figure and its data file.
    snapshot->setName(tr("t = %1").arg(currentTime, 0, 'f', 2));
    snapshot->setProperty(hoverNameProperty, tr("%1, t = %2").arg(tab->title).arg(currentTime, 0, 'f', 2));
    snapshot->replace(solutionPoints());
    chart->addSeries(snapshot);
    snapshot->attachAxis(chart->axes(Qt::Horizontal).first());
    snapshot->attachAxis(chart->axes(Qt::Vertical).first());
    attachComparisonCurves(chart, *tab);
}

const Form::SchemeTab *Form::tabOf(MethodType scheme) const
{
    const auto index = static_cast<std::size_t>(scheme);
    return index < schemeTable.size() ? &schemeTable[index] : nullptr;
}

void Form::stopAnimation()
{
    timer->stop();
    runKeys->runEnded();
    setInputsEnabled(true);
    // Space starts the next run.
    startButton->setFocus(Qt::OtherFocusReason);
}

void Form::showRunProgress()
{
    const double dt = gridParameters->getDt();
    // No scheme named while the run goes: the tabs are locked on it.
    statusLabel->setText(runStatus::progress({currentTime, integrationTime,
                                              static_cast<int>(std::lround(currentTime / dt)),
                                              static_cast<int>(std::lround(integrationTime / dt))},
                                             runKeys->isPaused()));
}

QString Form::runStatusText(const QString &text) const
{
    // How a run ended, with its scheme, which stays true when another tab is
    // chosen afterwards. The tabs are locked during a run, so the current
    // tab's scheme is the run's.
    const SchemeTab *tab = tabOf(method);
    return tab ? runStatus::ofRun(tab->title, text) : text;
}

void Form::setInputsEnabled(bool enabled)
{
    startButton->setEnabled(enabled);
    schemeTabs->setEnabled(enabled);
    pulseComboBox->setEnabled(enabled);
    nxSpinBox->setEnabled(enabled);
    ntSpinBox->setEnabled(enabled);
    nxSlider->setEnabled(enabled);
    ntSlider->setEnabled(enabled);
    limiterComboBox->setEnabled(enabled);
}

QList<QPointF> Form::solutionPoints() const
{
    const double dx = gridParameters->getDx();
    QList<QPointF> points;
    points.reserve(static_cast<int>(u.size()));
    for (std::size_t i = 0; i < u.size(); ++i)
        points.append(QPointF(static_cast<double>(i) * dx, u[i]));
    return points;
}

advection::Limiter Form::chosenLimiter() const
{
    return static_cast<advection::Limiter>(limiterComboBox->currentData().toInt());
}

void Form::updateLimiter()
{
    // phi(theta) on the diagram's frame; van Leer is curved, the others
    // broken lines, so 400 chords draw all of them.
    const advection::Limiter limiter = chosenLimiter();
    QList<QPointF> curve;
    constexpr int chords = 400;
    curve.reserve(chords + 1);
    for (int k = 0; k <= chords; ++k) {
        const double theta = swebyLeft + (swebyRight - swebyLeft) * k / chords;
        curve.append(QPointF(theta, advection::limiterValue(limiter, theta)));
    }
    refillCurve(limiterSeries, curve);
    limiterSeries->setName(limiterComboBox->currentText());
    // The points, the total variation and the snapshots of an earlier run
    // belong to the limiter it ran with.
    emptyCurve(swebyPointSeries);
    totalVariationPoints.clear();
    emptyCurve(totalVariationSeries);
    clearRunOf(schemeTable[HighResolution]);
    showSolutionError();
    drawExactSolution();
    // The high-resolution curve of the order chart is the chosen limiter's.
    startOrderStudy();
}

void Form::restartRunMeasures(advection::Pulse pulse)
{
    totalVariationPoints.clear();
    emptyCurve(totalVariationSeries);
    swebyPairs.clear();
    emptyCurve(swebyPointSeries);

    // The starting pulse rises to 1 and falls back (TV = 2), or only rises
    // (the step, TV = 1); the chart shows twice that, so the pulse's own TV
    // sits half-way up and the growth of the non-TVD schemes has room above
    // it (Beam-Warming's largest, 3.8 on the rectangle, stays below 4).
    const double top = 2.0 * (pulse == advection::Pulse::Step ? 1.0 : 2.0);
    auto *variation = static_cast<QValueAxis *>(totalVariationView->chart()->axes(Qt::Vertical).first());
    // A range set again relays the chart out even when unchanged.
    if (variation->max() != top)
        variation->setRange(0.0, top);
}

void Form::addTotalVariationPoint()
{
    // The chart is the high-resolution tab's: other schemes' runs stay off it.
    if (method != HighResolution)
        return;
    // A level that has left the band may have overflowed; such a value is
    // not drawn.
    const double variation = advection::totalVariation(u);
    if (!std::isfinite(variation) || !std::isfinite(currentTime))
        return;
    totalVariationPoints.append(QPointF(currentTime, variation));
    totalVariationSeries->replace(totalVariationPoints);
}

void Form::showSwebyPoints()
{
    if (method != HighResolution)
        return;
    // Pairs outside the diagram's frame could not be seen; the step already
    // left out infinite ratios.
    QList<QPointF> points;
    points.reserve(static_cast<int>(swebyPairs.size()));
    for (const advection::SwebyPoint &pair : swebyPairs)
        if (pair.theta >= swebyLeft && pair.theta <= swebyRight && std::isfinite(pair.phi))
            points.append(QPointF(pair.theta, pair.phi));
    refillCurve(swebyPointSeries, points);
}

advection::Pulse Form::chosenPulse() const
{
    QVariant pulseData = pulseComboBox->currentData(Qt::UserRole);
    InitialProfile profile = Gauss;
    if (pulseData.convert(qMetaTypeId<InitialProfile>()))
        profile = pulseData.value<InitialProfile>();
    return static_cast<advection::Pulse>(profile);
}

void Form::showCurrentSolution()
{
    if (!tabOf(method))
        return;
    SchemeTab &tab = schemeTable[static_cast<std::size_t>(method)];
    // Every step changes the level: one replace, no comparison first.
    tab.currentSolution->replace(solutionPoints());

    // ||u - u_exact||_1 = dx * sum_i |u_i - u(x_i, t)| over every grid point.
    const double error = advection::l1Error(chosenPulse(), u, gridParameters->getDx(), currentTime);
    tab.runTime = currentTime;
    tab.runError = error;
    showSolutionError();
    drawExactSolution();
}

void Form::drawExactSolution()
{
    // At the time of the current tab's own run, t = 0 (the pulse) before it.
    const SchemeTab *current = tabOf(method);
    const double time = current ? current->runTime : 0.0;
    const bool shown = exactCheckBox->isChecked();
    QList<QPointF> points;
    if (shown) {
        const double step = advection::domainLength / exactCurveIntervals;
        const std::vector<double> exact =
            advection::sampleExactSolution(chosenPulse(), exactCurveIntervals + 1, step, time);
        points.reserve(static_cast<int>(exact.size()));
        for (std::size_t i = 0; i < exact.size(); ++i)
            points.append(QPointF(static_cast<double>(i) * step, exact[i]));
    }
    for (const SchemeTab &tab : schemeTable) {
        if (shown && tab.method == method)
            refillCurve(tab.exactSolution, points);
        else
            emptyCurve(tab.exactSolution);
    }
}

bool Form::OrderStudyInputs::operator==(const OrderStudyInputs &other) const
{
    return pulse == other.pulse && intervals == other.intervals && timeSteps == other.timeSteps
           && limiter == other.limiter;
}

void Form::startOrderStudy()
{
    const OrderStudyInputs inputs{chosenPulse(), nxSpinBox->value(), ntSpinBox->value(), chosenLimiter()};
    // Start re-makes the state from unchanged inputs: the study stands,
    // unless a close has stopped it.
    if (orderGeneration > 0 && inputs == orderInputs && orderWantedGeneration->load() == orderGeneration)
        return;
    orderInputs = inputs;
    ++orderGeneration;
    // The study it replaces gives up at its next question to the core, within
    // a few milliseconds, or does not start if it still waits for a thread.
    // Not waited for: the window answers the next change meanwhile, and the
    // new study queues behind it for those milliseconds at most.
    orderWantedGeneration->store(orderGeneration);
    orderWatcher->future().cancel();

    // Nothing of the older inputs stays on screen while the new study runs.
    for (const OrderCurve &curve : orderTable) {
        emptyCurve(curve.series);
        curve.label->setText(tr("%1: %2").arg(curve.title, QStringLiteral("\u2026")));
    }
    emptyCurve(orderMarker);

    orderStudies.erase(std::remove_if(orderStudies.begin(), orderStudies.end(),
                                      [](const QFuture<OrderStudyResult> &study) { return study.isFinished(); }),
                       orderStudies.end());
    orderStudies.append(
        QtConcurrent::run(&Form::computeOrderStudies, orderGeneration, inputs,
                          std::shared_ptr<const std::atomic<quint64>>(orderWantedGeneration)));
    orderWatcher->setFuture(orderStudies.last());
}

void Form::stopOrderStudies()
{
    // Each study under way gives up at its next question to the core, within
    // a few milliseconds; one still waiting for a thread is not started.
    // Waiting for them costs no more than that, and afterwards no thread
    // computes for this window.
    orderWantedGeneration->store(0);
    for (QFuture<OrderStudyResult> &study : orderStudies)
        study.cancel();
    for (QFuture<OrderStudyResult> &study : orderStudies)
        study.waitForFinished();
    orderStudies.clear();
}

Form::OrderStudyResult Form::computeOrderStudies(quint64 generation, OrderStudyInputs inputs,
                                                 std::shared_ptr<const std::atomic<quint64>> wantedGeneration)
{
    OrderStudyResult result;
    result.generation = generation;
    result.inputs = inputs;
    const advection::StopRequest stopRequested = [generation, &wantedGeneration] {
        return wantedGeneration->load(std::memory_order_relaxed) != generation;
    };
    for (advection::Scheme scheme : {advection::Scheme::Upwind, advection::Scheme::Lax,
                                     advection::Scheme::LaxWendroff, advection::Scheme::HighResolution}) {
        result.studies.push_back(advection::studyOrder(advection::studyStepOf(scheme, inputs.limiter),
                                                       inputs.pulse, inputs.intervals, inputs.timeSteps,
                                                       stopRequested));
        if (result.studies.back().stopped) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

void Form::showOrderStudy()
{
    const QFuture<OrderStudyResult> future = orderWatcher->future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    OrderStudyResult result = future.result();
    if (result.stopped || result.generation != orderGeneration)
        return; // stopped, or asked for inputs that have changed since
    orderResult = std::move(result);

    for (const OrderCurve &curve : orderTable) {
        const advection::OrderStudy &study = orderResult.studies[static_cast<std::size_t>(curve.scheme)];
        // A logarithmic axis has no place for an error of 0 (a = 1 is exact).
        QList<QPointF> points;
        for (const advection::GridError &grid : study.grids)
            if (grid.error && *grid.error > 0.0)
                points.append(QPointF(grid.spatialStep, *grid.error));
        refillCurve(curve.series, points);

        // The core's verdict in words; a number only where it measured one.
        QString value = QStringLiteral("\u2013");
        switch (study.verdict) {
        case advection::OrderVerdict::Measured:
            value = QString::number(*study.observedOrder, 'f', 2);
            if (study.stillTooCoarse)
                value = tr("%1, grids still too coarse for the order to show").arg(value);
            break;
        case advection::OrderVerdict::ExactToRoundOff:
            value = tr("exact to round-off");
            break;
        case advection::OrderVerdict::NotConverging:
            value = tr("not converging");
            break;
        case advection::OrderVerdict::Unstable:
            value = tr("unstable");
            break;
        case advection::OrderVerdict::NoOrder:
            break;
        }
        curve.label->setText(tr("%1: %2").arg(curve.title, value));
    }
    emphasizeCurrentOrderCurve();
}

void Form::emphasizeCurrentOrderCurve()
{
    const auto current = static_cast<std::size_t>(method);
    for (std::size_t i = 0; i < orderTable.size(); ++i)
        orderTable[i].series->setOpacity(i == current ? 1.0 : 0.3);

    // The marker sits on the current grid, the first of the study.
    QList<QPointF> marker;
    if (orderResult.generation == orderGeneration && current < orderResult.studies.size()) {
        const advection::OrderStudy &study = orderResult.studies[current];
        if (!study.grids.empty() && study.grids.front().error && *study.grids.front().error > 0.0)
            marker.append(QPointF(study.grids.front().spatialStep, *study.grids.front().error));
        orderMarker->setColor(schemeColour(orderTable[current].scheme));
    }
    refillCurve(orderMarker, marker);
}

QColor Form::schemeColour(advection::Scheme scheme) const
{
    const CurvePalette palette =
        colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe : CurvePalette::Standard;
    return curveLook(CurveFamily::VelmoraSchemes, static_cast<int>(scheme), palette).colour;
}

void Form::useColourBlindSafeColours(bool safe)
{
    const QSignalBlocker block(colourBlindSafeAction);
    colourBlindSafeAction->setChecked(safe);
    applyCurveLooks();
}

void Form::applyCurveLooks()
{
    const CurvePalette palette =
        colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe : CurvePalette::Standard;
    for (const OrderCurve &curve : orderTable) {
        const CurveLook look = curveLook(CurveFamily::VelmoraSchemes, static_cast<int>(curve.scheme), palette);
        // All four on one chart: the dash tells them apart without colour.
        applyCurveLook(curve.series, look, true);
        // The readout in its curve's colour darkened halfway to black, so
        // that it reads on the window's grey and names the curve it belongs to.
        QPalette colours = curve.label->palette();
        colours.setColor(QPalette::WindowText, readoutColour(look.colour));
        curve.label->setPalette(colours);
    }
    emphasizeCurrentOrderCurve();
}
