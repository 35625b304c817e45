// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "axis_grid.h"
#include "chart_data.h"
#include "chart_export.h"
#include "held_chart_layout.h"
#include "chart_parts.h"
#include "chart_ranges.h"
#include "curve_refill.h"
#include "equal_scale.h"
#include "hover_values.h"
#include "run_keys.h"
#include "run_status.h"
#include "window_identity.h"
#include "window_menus.h"
#include "window_zoom.h"
#include "quenlith_table.h"
#include "stability.h"

namespace {

// The animation clock: one step of every method per tick.
constexpr int tickInterval = 30; // ms

constexpr int minimumT = 1;
constexpr int maximumT = 20;
constexpr int minimumNT = 2;
constexpr int maximumNT = 100;

// Points of the exact curve: 200 intervals over [0, T].
constexpr int exactIntervals = 200;

// The error charts span seven decades; smaller errors are rounding noise,
// larger ones mean the method has lost the solution.
constexpr double smallestError = 1e-7;
constexpr double largestError = 1.0;

// The solution charts' ceiling for y' = y: e^T up to T = 3, then capped, so
// the exact curve stays readable at T = 20 (e^20 ≈ 5·10^8).
constexpr double growCeiling = 50.0;

constexpr double highlightedOpacity = 1.0;
constexpr double fadedOpacity = 0.4;

void hideLineKeepGrid(QAbstractAxis *axis)
{
    axis->setLineVisible(false);
    styleAxisGrid(axis);
}

QValueAxis *createValueAxis(double min, double max)
{
    auto *axis = new QValueAxis;
    hideLineKeepGrid(axis);
    axis->setLabelsVisible(false);
    axis->setRange(min, max);
    return axis;
}

void attach(QChart *chart, QAbstractAxis *axis, Qt::Alignment alignment,
            const QList<QLineSeries *> &series)
{
    chart->addAxis(axis, alignment);
    for (QLineSeries *s : series)
        s->attachAxis(axis);
}

// The two charts below the controls stand side by side over their readouts:
// close margins leave the room to the plot, and a smallest size keeps every
// label of a plot whole at the window's smallest size.
constexpr int theoryChartMargin = 4;
constexpr int theoryViewMinimumHeight = 180;
constexpr int theoryViewMinimumWidth = 200;
// The error charts label every second decade; below this height the labels
// no longer fit.
constexpr int errorViewMinimumHeight = 150;

QChartView *createTheoryView(QChart *chart, const QString &objectName)
{
    chart->setMargins(QMargins(theoryChartMargin, theoryChartMargin, theoryChartMargin, theoryChartMargin));
    QChartView *view = createChartView(chart, objectName);
    view->setMinimumSize(theoryViewMinimumWidth, theoryViewMinimumHeight);
    return view;
}

// A readout's text grows and shrinks with the numbers (291.0000 > 1 at
// Δt = 10): its width must not widen the column, or move the window's parts,
// at every change of the controls. The controls set the column's width.
void keepWidthOutOfLayout(QLabel *label)
{
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setWordWrap(true);
}

// A point marked on a chart's curves: a black disc ringed in white, seen on
// every curve colour and on the grid.
QScatterSeries *createMarkerSeries(const QString &objectName)
{
    auto *series = new QScatterSeries;
    series->setObjectName(objectName);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(11.0);
    series->setColor(Qt::black);
    series->setBorderColor(Qt::white);
    return series;
}

// z with three decimals, as the step Δt is shown: "-0.500", "0.500i",
// "1.000 - 2.000i".
QString complexText(std::complex<double> z)
{
    if (z.imag() == 0.0)
        return QString::number(z.real(), 'f', 3);
    if (z.real() == 0.0)
        return QString::number(z.imag(), 'f', 3) + QLatin1Char('i');
    return QStringLiteral("%1 %2 %3i")
        .arg(QString::number(z.real(), 'f', 3), z.imag() < 0.0 ? QStringLiteral("-") : QStringLiteral("+"),
             QString::number(std::abs(z.imag()), 'f', 3));
}

// An error that a logarithmic axis can show.
bool drawable(double error)
{
    return std::isfinite(error) && error > 0.0;
}

// The order chart's error axis runs over whole decades around the errors,
// with a grid line every decade, or every second, third … decade so that at
// most six lines are drawn.
constexpr int mostErrorGridLines = 6;

// Room beside the largest and smallest Δt, so their markers are not cut.
constexpr double stepAxisPadding = 1.5;

} // namespace

const WorkbenchTable &Form::workbenchTable()
{
    return quenlithTable();
}

Form::Form(QWidget *parent)
    : QWidget(parent),
      timeGrid(nullptr),
      currentTime(0.0),
      yEuler(1.0, 0.0),
      yLeapFrog(1.0, 0.0),
      yLeapFrogNext(1.0, 0.0),
      yTwoStep(1.0, 0.0),
      yRungeKutta(1.0, 0.0),
      studiedEquation(integrator::EquationType::Decay),
      studiedT(0.0)
{
    setWorkbenchTable(*this, workbenchTable());
    Q_INIT_RESOURCE(quenlith);
    identifyWindow(this, tr("Quenlith — integrator workbench"), QStringLiteral(":/icons/Quenlith.svg"),
                   QStringLiteral(WORKBENCH_DESKTOP_ENTRY));

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(tickInterval);

    // The method tabs in tab order, index = MethodType. A new method is one
    // more row (and its step in the core's advanceAll). One colour and one
    // dash per method throughout, from curve_looks.h (Euler red and solid,
    // leapfrog green and dashed, two-step blue and dotted, Runge-Kutta magenta
    // and dash-dotted); the exact solution black. The series are named for
    // the legends of saved figures.
    methodTable = {
        {MethodType::Euler, QStringLiteral("euler"), tr("Euler")},
        {MethodType::LeapFrog, QStringLiteral("leapFrog"), tr("Leapfrog")},
        {MethodType::TwoStep, QStringLiteral("twoStep"), tr("Two-step")},
        {MethodType::RungeKutta, QStringLiteral("rungeKutta"), tr("Runge-Kutta")},
    };
    const auto createMethodSeries = [](const MethodTab &tab, const QString &kind) {
        QLineSeries *series = createLineSeries(tab.name + kind, Qt::black);
        series->setName(tab.title);
        return series;
    };
    for (MethodTab &tab : methodTable) {
        tab.exactSeries = createLineSeries(tab.name + QStringLiteral("ExactSeries"), Qt::black);
        tab.exactSeries->setName(tr("Exact solution"));
    }
    for (MethodTab &tab : methodTable)
        tab.series = createMethodSeries(tab, QStringLiteral("Series"));
    for (MethodTab &tab : methodTable) {
        tab.exactImaginarySeries = new QLineSeries(this);
        tab.exactImaginarySeries->setObjectName(tab.name + QStringLiteral("ExactImaginarySeries"));
        tab.imaginarySeries = new QLineSeries(this);
        tab.imaginarySeries->setObjectName(tab.name + QStringLiteral("ImaginarySeries"));
    }
    for (MethodTab &tab : methodTable)
        tab.localErrorSeries = createMethodSeries(tab, QStringLiteral("LocalErrorSeries"));
    for (MethodTab &tab : methodTable)
        tab.globalErrorSeries = createMethodSeries(tab, QStringLiteral("GlobalErrorSeries"));
    for (MethodTab &tab : methodTable)
        tab.stabilitySeries = createMethodSeries(tab, QStringLiteral("StabilitySeries"));
    for (MethodTab &tab : methodTable)
        tab.orderSeries = createMethodSeries(tab, QStringLiteral("OrderSeries"));

    equationLabel = new QLabel(tr("Equation type"));
    equationLabel->setObjectName(QStringLiteral("equationLabel"));
    equationComboBox = new QComboBox;
    equationComboBox->setObjectName(QStringLiteral("equationComboBox"));
    equationComboBox->addItem(tr("y' = -y"), static_cast<int>(EquationType::Decay));
    equationComboBox->addItem(tr("y' = y"), static_cast<int>(EquationType::Grow));
    equationComboBox->addItem(tr("y' = iy"), static_cast<int>(EquationType::Oscillate));
    equationComboBox->setCurrentIndex(0);

    timeLabel = new QLabel(tr("Integration time"));
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    tLabel = new QLabel(tr("T = "));
    tLabel->setObjectName(QStringLiteral("tLabel"));
    tLabel->setAlignment(Qt::AlignRight);
    tSpinBox = new QSpinBox;
    tSpinBox->setObjectName(QStringLiteral("tSpinBox"));
    tSpinBox->setRange(minimumT, maximumT);
    tSpinBox->setValue(minimumT);

    pointsLabel = new QLabel(tr("Integration points"));
    pointsLabel->setObjectName(QStringLiteral("pointsLabel"));
    ntLabel = new QLabel(tr("NT = "));
    ntLabel->setObjectName(QStringLiteral("ntLabel"));
    ntLabel->setAlignment(Qt::AlignRight);
    ntSpinBox = new QSpinBox;
    ntSpinBox->setObjectName(QStringLiteral("ntSpinBox"));
    ntSpinBox->setRange(minimumNT, maximumNT);
    ntSpinBox->setValue(minimumNT);

    tSlider = new QSlider(Qt::Horizontal);
    tSlider->setObjectName(QStringLiteral("tSlider"));
    tSlider->setRange(minimumT, maximumT);
    tSlider->setSingleStep(1);
    tSlider->setTickInterval(1);
    tSlider->setTickPosition(QSlider::TicksBelow);
    tSlider->setValue(minimumT);

    ntSlider = new QSlider(Qt::Horizontal);
    ntSlider->setObjectName(QStringLiteral("ntSlider"));
    ntSlider->setRange(minimumNT, maximumNT);
    ntSlider->setTickInterval(10);
    ntSlider->setTickPosition(QSlider::TicksBelow);
    ntSlider->setValue(minimumNT);

    stepLabel = new QLabel(tr("Integration step"));
    stepLabel->setObjectName(QStringLiteral("stepLabel"));
    stepLabel->setAlignment(Qt::AlignTop);
    dtLabel = new QLabel(tr("\u2206t = "));
    dtLabel->setObjectName(QStringLiteral("dtLabel"));
    dtLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    dtValueLabel = new QLabel;
    dtValueLabel->setObjectName(QStringLiteral("dtValueLabel"));
    dtValueLabel->setAlignment(Qt::AlignTop);

    startButton = new QPushButton(tr("Start"));
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Space pauses and resumes a run; → advances one step while paused."));

    // One tab per method, tab index = MethodType.
    for (MethodTab &tab : methodTable)
        tab.view = createSolutionView(tab);

    methodTabs = new QTabWidget;
    methodTabs->setObjectName(QStringLiteral("methodTabs"));
    for (const MethodTab &tab : methodTable) {
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout;
        pageLayout->addWidget(tab.view);
        page->setLayout(pageLayout);
        methodTabs->addTab(page, tab.title);
    }
    statusLabel = createStatusLabel();

    localErrorView = createErrorView(QStringLiteral("localErrorView"), tr("Local error"),
                                     QStringLiteral("local error"), &MethodTab::localErrorSeries);
    globalErrorView = createErrorView(QStringLiteral("globalErrorView"), tr("Global error"),
                                      QStringLiteral("global error"), &MethodTab::globalErrorSeries);
    localErrorView->setMinimumHeight(errorViewMinimumHeight);
    globalErrorView->setMinimumHeight(errorViewMinimumHeight);

    // Why a method fails: its stability region with z = λΔt marked, and its
    // error at the end time against Δt; under each a readout per method.
    stabilityView = createStabilityView();
    stabilityMarkerLabel = new QLabel;
    stabilityMarkerLabel->setObjectName(QStringLiteral("stabilityMarkerLabel"));
    keepWidthOutOfLayout(stabilityMarkerLabel);
    for (MethodTab &tab : methodTable)
        tab.amplificationLabel = createReadoutLabel(tab, QStringLiteral("AmplificationLabel"));
    orderView = createOrderView();
    for (MethodTab &tab : methodTable)
        tab.orderLabel = createReadoutLabel(tab, QStringLiteral("OrderLabel"));

    // The parts of the four methods by name, as the table made them.
    const MethodTab &euler = methodTable[0];
    eulerView = euler.view;
    eulerExactSeries = euler.exactSeries;
    eulerSeries = euler.series;
    eulerLocalErrorSeries = euler.localErrorSeries;
    eulerGlobalErrorSeries = euler.globalErrorSeries;
    eulerStabilitySeries = euler.stabilitySeries;
    eulerOrderSeries = euler.orderSeries;
    eulerAmplificationLabel = euler.amplificationLabel;
    eulerOrderLabel = euler.orderLabel;
    const MethodTab &leapFrog = methodTable[1];
    leapFrogView = leapFrog.view;
    leapFrogExactSeries = leapFrog.exactSeries;
    leapFrogSeries = leapFrog.series;
    leapFrogLocalErrorSeries = leapFrog.localErrorSeries;
    leapFrogGlobalErrorSeries = leapFrog.globalErrorSeries;
    leapFrogStabilitySeries = leapFrog.stabilitySeries;
    leapFrogOrderSeries = leapFrog.orderSeries;
    leapFrogAmplificationLabel = leapFrog.amplificationLabel;
    leapFrogOrderLabel = leapFrog.orderLabel;
    const MethodTab &twoStep = methodTable[2];
    twoStepView = twoStep.view;
    twoStepExactSeries = twoStep.exactSeries;
    twoStepSeries = twoStep.series;
    twoStepLocalErrorSeries = twoStep.localErrorSeries;
    twoStepGlobalErrorSeries = twoStep.globalErrorSeries;
    twoStepStabilitySeries = twoStep.stabilitySeries;
    twoStepOrderSeries = twoStep.orderSeries;
    twoStepAmplificationLabel = twoStep.amplificationLabel;
    twoStepOrderLabel = twoStep.orderLabel;
    const MethodTab &rungeKutta = methodTable[3];
    rungeKuttaView = rungeKutta.view;
    rungeKuttaExactSeries = rungeKutta.exactSeries;
    rungeKuttaSeries = rungeKutta.series;
    rungeKuttaLocalErrorSeries = rungeKutta.localErrorSeries;
    rungeKuttaGlobalErrorSeries = rungeKutta.globalErrorSeries;
    rungeKuttaStabilitySeries = rungeKutta.stabilitySeries;
    rungeKuttaOrderSeries = rungeKutta.orderSeries;
    rungeKuttaAmplificationLabel = rungeKutta.amplificationLabel;
    rungeKuttaOrderLabel = rungeKutta.orderLabel;

    auto *controls = new QGridLayout;
    controls->addWidget(equationLabel, 0, 0, 1, 1);
    controls->addWidget(equationComboBox, 0, 1, 1, 3);
    controls->addWidget(timeLabel, 1, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(tLabel, 1, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(tSpinBox, 1, 2, 1, 1);
    controls->addWidget(tSlider, 1, 3, 1, 1);
    controls->addWidget(pointsLabel, 2, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntLabel, 2, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntSpinBox, 2, 2, 1, 1);
    controls->addWidget(ntSlider, 2, 3, 1, 1);
    controls->addWidget(stepLabel, 3, 0, 1, 1);
    controls->addWidget(dtLabel, 3, 1, 1, 1);
    controls->addWidget(dtValueLabel, 3, 2, 1, 1);
    controls->addWidget(startButton, 4, 1, 1, 2, Qt::AlignTop);
    // The last row takes the spare height, so the controls stay at the top.
    controls->setRowStretch(4, 1);

    // The solution, the picture of the run, takes half the height; the two
    // error charts share the rest.
    auto *charts = new QVBoxLayout;
    charts->addWidget(methodTabs, 2);
    charts->addWidget(statusLabel);
    charts->addWidget(localErrorView, 1);
    charts->addWidget(globalErrorView, 1);

    // The controls on top; below them the two pictures side by side, each
    // over its readouts, a line per method (wrapped where the half column is
    // narrow), so both keep the height a laptop's screen leaves them.
    auto *stabilityColumn = new QVBoxLayout;
    stabilityColumn->addWidget(stabilityView, 1);
    stabilityColumn->addWidget(stabilityMarkerLabel);
    auto *orderColumn = new QVBoxLayout;
    orderColumn->addWidget(orderView, 1);
    for (const MethodTab &tab : methodTable) {
        stabilityColumn->addWidget(tab.amplificationLabel);
        orderColumn->addWidget(tab.orderLabel);
    }
    auto *pictures = new QHBoxLayout;
    pictures->addLayout(stabilityColumn, 1);
    pictures->addLayout(orderColumn, 1);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->addLayout(controls);
    leftColumn->addLayout(pictures, 1);

    auto *window = new QHBoxLayout;
    window->addLayout(leftColumn);
    window->addLayout(charts);
    // Larger than the screen at a large zoom: then it scrolls.
    layOutZoomable(this, window);

    connect(equationComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::updateGUI);
    connect(tSlider, &QSlider::valueChanged, this, &Form::update_sizet);
    connect(ntSlider, &QSlider::valueChanged, this, &Form::update_nt);
    connect(tSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_sizet);
    connect(ntSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_nt);
    connect(methodTabs, &QTabWidget::currentChanged, this, &Form::selectMethod);
    connect(startButton, &QPushButton::clicked, this, &Form::Solve);
    connect(timer, &QTimer::timeout, this, &Form::Tick);

    // A step while paused is the very tick the timer would have made, so a
    // stepped run takes the same steps and ends by the same rule.
    runKeys = new RunKeys(this, timer, [this] { Tick(); });
    runKeys->setPauseObserver([this] { showRunProgress(); });
    windowZoom = new WindowZoom(this);

    colourBlindSafeAction = new QAction(tr("Colour-blind-safe colours"), this);
    colourBlindSafeAction->setObjectName(QStringLiteral("colourBlindSafeAction"));
    colourBlindSafeAction->setCheckable(true);
    addAction(colourBlindSafeAction);
    connect(colourBlindSafeAction, &QAction::toggled, this, &Form::useColourBlindSafeColours);
    applyCurveLooks();

    // Every chart but the stability map, which keeps one unit as long across
    // as up, can be fitted to what it draws.
    for (QChartView *view : findChildren<QChartView *>())
        if (view != stabilityView)
            offerFitToData(view);
    windowMenus = new WindowMenus(this);
    windowMenus->viewMenu->addAction(colourBlindSafeAction);

    for (const MethodTab &tab : methodTable)
        offerChartExport(tab.view);
    offerChartExport(localErrorView);
    offerChartExport(globalErrorView);
    offerChartExport(stabilityView);
    offerChartExport(orderView);

    for (const MethodTab &tab : methodTable)
        showValuesOnHover(tab.view, {QStringLiteral("t/T"), QStringLiteral("y"), QString()});
    showValuesOnHover(localErrorView, {QStringLiteral("t/T"), tr("local error"), QString()});
    showValuesOnHover(globalErrorView, {QStringLiteral("t/T"), tr("global error"), QString()});
    showValuesOnHover(stabilityView, {QStringLiteral("Re z"), QStringLiteral("Im z"), QString()});
    showValuesOnHover(orderView, {QStringLiteral("\u2206t"), tr("error at T"), QString()});

    holdChartLayouts(*this);

    updateGUI();
    selectMethod(methodTabs->currentIndex());
}

Form::~Form()
{
    delete timeGrid;
}

QChartView *Form::createSolutionView(const MethodTab &tab)
{
    auto *chart = new QChart;
    chart->addSeries(tab.exactSeries);
    chart->addSeries(tab.series);
    chart->setTitle(tr("Solution"));
    chart->legend()->hide();
    // The chart draws Re y; its data file has Im y beside it.
    setDataColumns(chart, {QStringLiteral("t/T"), QStringLiteral("Re y"), QStringLiteral("Im y")});
    setDataCompanion(tab.exactSeries, tab.exactImaginarySeries, QStringLiteral("Im y"));
    setDataCompanion(tab.series, tab.imaginarySeries, QStringLiteral("Im y"));
    // Horizontal coordinate: the normalised time t/T. The vertical range is
    // replaced per equation by updateGUI.
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, {tab.exactSeries, tab.series});
    // The curves' vertical axis is hidden altogether and the horizontal grid
    // lines come from a second, fixed axis: a hidden axis takes no part in
    // the chart's layout, so a new range per equation only moves the curves,
    // where a shown one, even without labels, lays its labels and the whole
    // chart out again (and shifted the plot area by the width of the labels
    // it did not show).
    QValueAxis *values = createValueAxis(0.0, 1.003);
    values->setVisible(false);
    attach(chart, values, Qt::AlignLeft, {tab.exactSeries, tab.series});
    chart->addAxis(createValueAxis(0.0, 1.0), Qt::AlignLeft);

    return createChartView(chart, tab.name + QStringLiteral("View"));
}

// An error chart with one curve of every method, the curve named by `series`.
QChartView *Form::createErrorView(const QString &name, const QString &title, const QString &quantity,
                                  QLineSeries *MethodTab::*series)
{
    QList<QLineSeries *> curves;
    for (const MethodTab &tab : methodTable)
        curves.append(tab.*series);
    auto *chart = new QChart;
    for (QLineSeries *s : curves)
        chart->addSeries(s);
    chart->setTitle(title);
    chart->legend()->hide();
    setDataColumns(chart, {QStringLiteral("t/T"), quantity});
    // Close margins as the pictures beside them: three charts share the
    // column's height, and each needs it for its decades.
    chart->setMargins(QMargins(theoryChartMargin, theoryChartMargin, theoryChartMargin, theoryChartMargin));
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, curves);

    // A label every second decade (base 100): eight labels do not fit the
    // height a laptop's screen leaves each of the three charts. The grid
    // line at every decade comes from a second axis of base 10 over the same
    // range, without labels and hanging on no series (a base-100 axis's
    // minor ticks would fall at 50, not 10); its lines at the even decades
    // lie on the first axis's own.
    auto *errorAxis = new QLogValueAxis;
    hideLineKeepGrid(errorAxis);
    errorAxis->setRange(smallestError, largestError);
    errorAxis->setBase(100.0);
    errorAxis->setLabelFormat(QStringLiteral("%.0e"));
    errorAxis->setLabelsVisible(true);
    attach(chart, errorAxis, Qt::AlignLeft, curves);
    auto *decades = new QLogValueAxis;
    hideLineKeepGrid(decades);
    decades->setRange(smallestError, largestError);
    decades->setLabelsVisible(false);
    chart->addAxis(decades, Qt::AlignLeft);

    return createChartView(chart, name);
}

// The region of absolute stability of every method in the plane of z = λΔt,
// drawn by its edge |R(z)| = 1 (for leapfrog the segment from -i to i), once;
// the marker follows the controls.
QChartView *Form::createStabilityView()
{
    const integrator::StabilityFrame &frame = integrator::stabilityFrame;
    for (const MethodTab &tab : methodTable) {
        QList<QPointF> edge;
        for (const integrator::Complex &z : integrator::stabilityBoundary(coreMethod(tab.method)))
            edge.append(QPointF(z.real(), z.imag()));
        tab.stabilitySeries->replace(edge);
    }
    // Near 0 the two-step edge hugs the imaginary axis (Re z ≈ -(Im z)⁴/8), so
    // the leapfrog segment, which lies on it, is drawn last, on top.
    auto *chart = new QChart;
    for (const MethodTab &tab : methodTable)
        if (tab.method != MethodType::LeapFrog)
            chart->addSeries(tab.stabilitySeries);
    chart->addSeries(methodTable[static_cast<int>(MethodType::LeapFrog)].stabilitySeries);
    stabilityMarkerSeries = createMarkerSeries(QStringLiteral("stabilityMarkerSeries"));
    stabilityMarkerSeries->setName(tr("z = \u03bb\u2206t"));
    chart->addSeries(stabilityMarkerSeries);
    chart->setTitle(tr("Stability regions"));
    chart->legend()->hide();
    setDataColumns(chart, {QStringLiteral("Re z"), QStringLiteral("Im z")});

    // A grid line at every whole number, a label at every second one (from
    // the frame's edge): the map is low on a laptop's screen, and a label
    // at each unit (about 18 pixels there) is cut short.
    const auto createPlaneAxis = [](double min, double max, const QString &title) {
        QValueAxis *axis = createValueAxis(min, max);
        axis->setTickCount(static_cast<int>(max - min) / 2 + 1);
        axis->setMinorTickCount(1);
        axis->setMinorGridLinePen(axis->gridLinePen());
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setLabelsVisible(true);
        axis->setTitleText(title);
        return axis;
    };
    QValueAxis *real = createPlaneAxis(frame.realMin, frame.realMax, tr("Re z"));
    QValueAxis *imaginary = createPlaneAxis(frame.imagMin, frame.imagMax, tr("Im z"));
    chart->addAxis(real, Qt::AlignBottom);
    chart->addAxis(imaginary, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(real);
        series->attachAxis(imaginary);
    }
    QChartView *view = createTheoryView(chart, QStringLiteral("stabilityView"));
    // Euler's region is the disc |z + 1| <= 1: round only when a unit is as
    // long across as up.
    keepEqualScale(chart, frame.realMax - frame.realMin, frame.imagMax - frame.imagMin);
    return view;
}

// The error at the end time against Δt = T/NT, both logarithmic: a method of
// order p gives a line of slope p. Ranges follow the study.
QChartView *Form::createOrderView()
{
    auto *chart = new QChart;
    for (const MethodTab &tab : methodTable)
        chart->addSeries(tab.orderSeries);
    orderMarkerSeries = createMarkerSeries(QStringLiteral("orderMarkerSeries"));
    orderMarkerSeries->setName(tr("current \u2206t"));
    chart->addSeries(orderMarkerSeries);
    chart->setTitle(tr("Order of accuracy"));
    chart->legend()->hide();
    setDataColumns(chart, {QStringLiteral("\u2206t"), QStringLiteral("error at T")});

    auto *steps = new QLogValueAxis;
    hideLineKeepGrid(steps);
    steps->setLabelFormat(QStringLiteral("%g"));
    steps->setLabelsVisible(true);
    steps->setTitleText(tr("\u2206t"));
    auto *errors = new QLogValueAxis;
    hideLineKeepGrid(errors);
    errors->setLabelFormat(QStringLiteral("%.0e"));
    errors->setLabelsVisible(true);
    chart->addAxis(steps, Qt::AlignBottom);
    chart->addAxis(errors, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(steps);
        series->attachAxis(errors);
    }

    return createTheoryView(chart, QStringLiteral("orderView"));
}

// A readout line, in its method's colour (applyCurveLooks).
QLabel *Form::createReadoutLabel(const MethodTab &tab, const QString &kind)
{
    auto *label = new QLabel;
    label->setObjectName(tab.name + kind);
    keepWidthOutOfLayout(label);
    return label;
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
    for (const MethodTab &tab : methodTable) {
        const CurveLook look = curveLook(CurveFamily::QuenlithMethods, static_cast<int>(tab.method), palette);
        // A solution chart holds one method: its curve stays solid. Where all
        // four are drawn together the dash tells them apart.
        applyCurveLook(tab.series, look, false);
        for (QLineSeries *series : {tab.localErrorSeries, tab.globalErrorSeries, tab.stabilitySeries, tab.orderSeries})
            applyCurveLook(series, look, true);
        // Tab title and readouts in the method's colour darkened halfway to
        // black, e.g. (127, 0, 0), so that green stays readable on grey.
        const QColor text = readoutColour(look.colour);
        methodTabs->tabBar()->setTabTextColor(static_cast<int>(tab.method), text);
        for (QLabel *label : {tab.amplificationLabel, tab.orderLabel}) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, text);
            label->setPalette(colours);
        }
    }
}

// T and NT each have a spin box and a slider. The slot sets both with their
// signals blocked, so the other control follows silently and one user change
// rebuilds the state exactly once.
void Form::update_nt(int n)
{
    showInLinkedControls(ntSpinBox, n, ntSlider, n);
    updateGUI();
}

void Form::update_sizet(int n)
{
    showInLinkedControls(tSpinBox, n, tSlider, n);
    updateGUI();
}

void Form::updateLabels()
{
    dtValueLabel->setText(QString::number(timeGrid->getDt(), 'f', 3));
}

void Form::updateGUI()
{
    delete timeGrid;
    timeGrid = new integrator::TimeGrid(static_cast<double>(tSpinBox->value()), ntSpinBox->value());

    // Item data that do not convert give the default, Decay.
    equationType = equationComboBox->currentData(Qt::UserRole).value<EquationType>();

    const double T = timeGrid->getT();
    const integrator::EquationType equation = coreEquation();
    QList<QPointF> exactCurve;
    QList<QPointF> exactImaginaryCurve;
    exactCurve.reserve(exactIntervals + 1);
    exactImaginaryCurve.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        const double t = (T / exactIntervals) * i;
        exactCurve.append(QPointF(t / T, integrator::exactSolution(equation, t)));
        exactImaginaryCurve.append(QPointF(t / T, integrator::exactComplexSolution(equation, t).imag()));
    }
    for (const MethodTab &tab : methodTable) {
        emptyCurve(tab.series);
        emptyCurve(tab.imaginarySeries);
        tab.exactImaginarySeries->replace(exactImaginaryCurve);
    }
    for (const MethodTab &tab : methodTable)
        emptyCurve(tab.localErrorSeries);
    for (const MethodTab &tab : methodTable)
        emptyCurve(tab.globalErrorSeries);

    // Fixed per equation, so unstable solutions leave the picture instead of
    // squeezing the exact curve flat.
    double lo = 0.0;
    double hi = 0.0;
    switch (equationType) {
    case EquationType::Decay:
        lo = -0.5;
        hi = 1.5;
        break;
    case EquationType::Grow:
        lo = 0.0;
        hi = std::exp(T) > growCeiling ? growCeiling : std::exp(T);
        break;
    case EquationType::Oscillate:
        lo = -2.0;
        hi = 2.0;
        break;
    }
    for (const MethodTab &tab : methodTable) {
        auto *values = static_cast<QValueAxis *>(tab.view->chart()->axes(Qt::Vertical).first());
        // A new range lays out again every point its chart holds: the old
        // exact curve goes first, so only the new one is laid out.
        if (values->min() != lo || values->max() != hi) {
            emptyCurve(tab.exactSeries);
            values->setRange(lo, hi);
        }
        tab.exactSeries->replace(exactCurve);
    }

    updateLabels();
    statusLabel->clear();
    updateStabilityMap();
    updateOrderChart();
}

void Form::updateStabilityMap()
{
    // z = λΔt, with λ = f(1).
    const integrator::Complex z = integrator::rightHandSide(coreEquation(), 1.0) * timeGrid->getDt();
    const integrator::StabilityMarker marker = integrator::placeStabilityMarker(z);
    refillCurve(stabilityMarkerSeries, {QPointF(marker.position.real(), marker.position.imag())});
    stabilityMarkerLabel->setText(marker.outside
                                      ? tr("z = \u03bb\u2206t = %1, outside the map: marked at its edge")
                                            .arg(complexText(z))
                                      : tr("z = \u03bb\u2206t = %1").arg(complexText(z)));

    for (const MethodTab &tab : methodTable) {
        const integrator::MethodType method = coreMethod(tab.method);
        const double modulus = integrator::amplificationModulus(method, z);
        // The core's verdict, the same one a long run at this z bears out.
        const integrator::Growth growth = integrator::growthAt(method, z);
        const QString value = QString::number(modulus, 'f', 4);
        QString text;
        if (method == integrator::MethodType::LeapFrog) {
            switch (growth) {
            case integrator::Growth::Bounded:
                text = tr("%1: max |\u03b6| = %2");
                break;
            case integrator::Growth::Linear:
                text = tr("%1: max |\u03b6| = %2, a double root: grows linearly");
                break;
            case integrator::Growth::Geometric:
                text = tr("%1: max |\u03b6| = %2 > 1, grows");
                break;
            }
        } else {
            text = growth == integrator::Growth::Geometric ? tr("%1: |R(z)| = %2 > 1, grows") : tr("%1: |R(z)| = %2");
        }
        tab.amplificationLabel->setText(text.arg(tab.title, value));
    }
}

void Form::updateOrderChart()
{
    const integrator::EquationType equation = coreEquation();
    const double T = timeGrid->getT();
    if (orderStudy.steps.empty() || equation != studiedEquation || T != studiedT) {
        orderStudy = integrator::studyOrder(equation, T);
        studiedEquation = equation;
        studiedT = T;
        refillOrderCurves();
    }

    // One marker on each curve at the current NT.
    QList<QPointF> markers;
    for (const MethodTab &tab : methodTable) {
        const double error = integrator::endError(orderStudy, coreMethod(tab.method), timeGrid->getNT());
        if (drawable(error))
            markers.append(QPointF(timeGrid->getDt(), error));
    }
    refillCurve(orderMarkerSeries, markers);
}

void Form::refillOrderCurves()
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0.0;
    for (const MethodTab &tab : methodTable) {
        const integrator::MethodType method = coreMethod(tab.method);
        const std::vector<double> &errors = orderStudy.of(method);
        QList<QPointF> curve;
        curve.reserve(static_cast<int>(errors.size()));
        for (size_t i = 0; i < errors.size(); ++i) {
            if (!drawable(errors[i]))
                continue;
            curve.append(QPointF(orderStudy.timeSteps[i], errors[i]));
            smallest = std::min(smallest, errors[i]);
            largest = std::max(largest, errors[i]);
        }
        refillCurve(tab.orderSeries, curve);

        // The core's verdict in words; a number only where it measured one.
        const integrator::OrderReading reading =
            integrator::readOrder(orderStudy, method, studiedEquation, studiedT);
        QString text;
        switch (reading.verdict) {
        case integrator::OrderVerdict::Measured:
            text = reading.stillTooCoarse
                       ? tr("%1: observed order %2, steps still too coarse for the order to show")
                       : tr("%1: observed order %2");
            text = text.arg(tab.title, QString::number(reading.order, 'f', 2));
            break;
        case integrator::OrderVerdict::ExactToRoundOff:
            text = tr("%1: exact to round-off").arg(tab.title);
            break;
        case integrator::OrderVerdict::NotConverging:
            text = tr("%1: not converging").arg(tab.title);
            break;
        case integrator::OrderVerdict::NoOrder:
            text = tr("%1: observed order %2").arg(tab.title, QStringLiteral("\u2014"));
            break;
        }
        tab.orderLabel->setText(text);
    }

    auto *steps = static_cast<QLogValueAxis *>(orderView->chart()->axes(Qt::Horizontal).first());
    auto *errors = static_cast<QLogValueAxis *>(orderView->chart()->axes(Qt::Vertical).first());
    steps->setRange(studiedT / integrator::mostStudySteps / stepAxisPadding,
                    studiedT / integrator::fewestStudySteps * stepAxisPadding);

    // Whole decades around the errors, k decades per grid line.
    if (!(largest > 0.0)) {
        smallest = 1e-1;
        largest = 1e1;
    }
    int low = static_cast<int>(std::floor(std::log10(smallest)));
    int high = static_cast<int>(std::ceil(std::log10(largest)));
    if (high <= low)
        high = low + 1;
    const int decadesPerLine = (high - low + mostErrorGridLines - 1) / mostErrorGridLines;
    low = static_cast<int>(std::floor(static_cast<double>(low) / decadesPerLine)) * decadesPerLine;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / decadesPerLine)) * decadesPerLine;
    errors->setBase(std::pow(10.0, decadesPerLine));
    errors->setRange(std::pow(10.0, low), std::pow(10.0, high));
}

void Form::initiateState()
{
    currentTime = 0.0;
    // Every method at y(0) = 1, the second leapfrog level y(Δt) from ten Euler sub-steps.
    setMethodValues(integrator::startValues(coreEquation(), timeGrid->getDt()));
    for (MethodTab &tab : methodTable)
        tab.globalError = 0.0;
}

void Form::selectMethod(int n)
{
    for (const MethodTab &tab : methodTable) {
        // A tab widget without a current tab reports -1: then all are faded.
        const double opacity = static_cast<int>(tab.method) == n ? highlightedOpacity : fadedOpacity;
        tab.localErrorSeries->setOpacity(opacity);
        tab.globalErrorSeries->setOpacity(opacity);
        tab.stabilitySeries->setOpacity(opacity);
        tab.orderSeries->setOpacity(opacity);
    }
}

void Form::Solve()
{
    setControlsEnabled(false);
    updateGUI();
    initiateState();

    // The starting points (0, 1); the error curves begin with the first step.
    const double T = timeGrid->getT();
    const integrator::MethodValues start = methodValues();
    for (const MethodTab &tab : methodTable) {
        tab.series->append(currentTime / T, valueOf(start, tab.method).real());
        tab.imaginarySeries->append(currentTime / T, valueOf(start, tab.method).imag());
    }

    runKeys->runStarted();
    showRunProgress();
    timer->start();
}

void Form::Tick()
{
    // Steps belong to a run. With the timer stopped and no run paused none is
    // going, and a tick (only a direct call can bring one then) must not step
    // the values left by the last run or by the constructor onto emptied curves.
    if (!timer->isActive() && !runKeys->isPaused())
        return;

    const double T = timeGrid->getT();
    const double dt = timeGrid->getDt();

    if (integrator::runIsOver(currentTime, T, dt)) {
        timer->stop();
        runKeys->runEnded();
        setControlsEnabled(true);
        // Space starts the next run.
        startButton->setFocus(Qt::OtherFocusReason);
        statusLabel->setText(runStatus::finished({currentTime, T, static_cast<int>(std::lround(currentTime / dt)), timeGrid->getNT()}));
        return;
    }

    const integrator::EquationType equation = coreEquation();
    setMethodValues(integrator::advanceAll(equation, methodValues(), dt));

    currentTime += dt;
    const double t = currentTime;
    const double x = t / T;

    const integrator::MethodValues values = methodValues();
    for (const MethodTab &tab : methodTable) {
        tab.series->append(x, valueOf(values, tab.method).real());
        tab.imaginarySeries->append(x, valueOf(values, tab.method).imag());
    }

    // "Local error" compares real parts only: for y' = iy it misses the phase.
    const double exact = integrator::exactSolution(equation, t);
    for (const MethodTab &tab : methodTable)
        tab.localErrorSeries->append(x, std::abs(valueOf(values, tab.method).real() - exact));

    // "Global error": max over k <= n of |y_k - e^{λ t_k}|, the complex
    // distance, so it never falls and does see the phase error.
    const std::complex<double> exactValue = integrator::exactComplexSolution(equation, t);
    for (MethodTab &tab : methodTable) {
        tab.globalError = std::max(tab.globalError, std::abs(valueOf(values, tab.method) - exactValue));
        tab.globalErrorSeries->append(x, tab.globalError);
    }
    showRunProgress();
}

void Form::showRunProgress()
{
    const double dt = timeGrid->getDt();
    statusLabel->setText(runStatus::progress({currentTime, timeGrid->getT(),
                                              static_cast<int>(std::lround(currentTime / dt)), timeGrid->getNT()},
                                             runKeys->isPaused()));
}

// The inputs of a run; locked while it goes, so they cannot change under it.
void Form::setControlsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{startButton, equationComboBox, tSpinBox,
                                                            ntSpinBox, tSlider, ntSlider})
        control->setEnabled(enabled);
}

integrator::MethodType Form::coreMethod(MethodType method)
{
    return static_cast<integrator::MethodType>(method);
}

integrator::EquationType Form::coreEquation() const
{
    return static_cast<integrator::EquationType>(equationType);
}

std::complex<double> Form::valueOf(const integrator::MethodValues &values, MethodType method)
{
    return integrator::valueOf(values, static_cast<integrator::MethodType>(method));
}

integrator::MethodValues Form::methodValues() const
{
    return {yEuler, yLeapFrog, yLeapFrogNext, yTwoStep, yRungeKutta};
}

void Form::setMethodValues(const integrator::MethodValues &values)
{
    yEuler = values.euler;
    yLeapFrog = values.leapFrog;
    yLeapFrogNext = values.leapFrogNext;
    yTwoStep = values.twoStep;
    yRungeKutta = values.rungeKutta;
}
