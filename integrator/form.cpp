#include "form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "axis_grid.h"
#include "chart_export.h"
#include "curve_refill.h"
#include "run_keys.h"
#include "color_mix.h"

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

} // namespace

Form::Form(QWidget *parent)
    : QWidget(parent),
      timeGrid(nullptr),
      currentTime(0.0),
      yEuler(1.0, 0.0),
      yLeapFrog(1.0, 0.0),
      yLeapFrogNext(1.0, 0.0),
      yTwoStep(1.0, 0.0),
      yRungeKutta(1.0, 0.0),
      eulerGlobalError(0.0),
      leapFrogGlobalError(0.0),
      twoStepGlobalError(0.0),
      rungeKuttaGlobalError(0.0)
{
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    timer->setInterval(tickInterval);

    // One colour per method throughout: Euler red, leapfrog green, two-step
    // blue, Runge-Kutta magenta; the exact solution black.
    eulerExactSeries = createSeries("eulerExactSeries", Qt::black);
    leapFrogExactSeries = createSeries("leapFrogExactSeries", Qt::black);
    twoStepExactSeries = createSeries("twoStepExactSeries", Qt::black);
    rungeKuttaExactSeries = createSeries("rungeKuttaExactSeries", Qt::black);
    eulerSeries = createSeries("eulerSeries", Qt::red);
    leapFrogSeries = createSeries("leapFrogSeries", Qt::green);
    twoStepSeries = createSeries("twoStepSeries", Qt::blue);
    rungeKuttaSeries = createSeries("rungeKuttaSeries", Qt::magenta);
    eulerLocalErrorSeries = createSeries("eulerLocalErrorSeries", Qt::red);
    leapFrogLocalErrorSeries = createSeries("leapFrogLocalErrorSeries", Qt::green);
    twoStepLocalErrorSeries = createSeries("twoStepLocalErrorSeries", Qt::blue);
    rungeKuttaLocalErrorSeries = createSeries("rungeKuttaLocalErrorSeries", Qt::magenta);
    eulerGlobalErrorSeries = createSeries("eulerGlobalErrorSeries", Qt::red);
    leapFrogGlobalErrorSeries = createSeries("leapFrogGlobalErrorSeries", Qt::green);
    twoStepGlobalErrorSeries = createSeries("twoStepGlobalErrorSeries", Qt::blue);
    rungeKuttaGlobalErrorSeries = createSeries("rungeKuttaGlobalErrorSeries", Qt::magenta);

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
    eulerView = createSolutionView("eulerView", eulerExactSeries, eulerSeries);
    leapFrogView = createSolutionView("leapFrogView", leapFrogExactSeries, leapFrogSeries);
    twoStepView = createSolutionView("twoStepView", twoStepExactSeries, twoStepSeries);
    rungeKuttaView = createSolutionView("rungeKuttaView", rungeKuttaExactSeries, rungeKuttaSeries);

    methodTabs = new QTabWidget;
    methodTabs->setObjectName(QStringLiteral("methodTabs"));
    const struct
    {
        QChartView *view;
        QString title;
        Qt::GlobalColor color;
    } tabs[] = {
        {eulerView, tr("Euler"), Qt::red},
        {leapFrogView, tr("Leapfrog"), Qt::green},
        {twoStepView, tr("Two-step"), Qt::blue},
        {rungeKuttaView, tr("Runge-Kutta"), Qt::magenta},
    };
    for (const auto &tab : tabs) {
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout;
        pageLayout->addWidget(tab.view);
        page->setLayout(pageLayout);
        const int index = methodTabs->addTab(page, tab.title);
        // The method's colour darkened halfway to black, e.g. (127, 0, 0).
        methodTabs->tabBar()->setTabTextColor(index, mixColors(Qt::black, tab.color));
    }

    localErrorView = createErrorView("localErrorView", tr("Local error"),
                                     {eulerLocalErrorSeries, leapFrogLocalErrorSeries,
                                      twoStepLocalErrorSeries, rungeKuttaLocalErrorSeries});
    globalErrorView = createErrorView("globalErrorView", tr("Global error"),
                                      {eulerGlobalErrorSeries, leapFrogGlobalErrorSeries,
                                       twoStepGlobalErrorSeries, rungeKuttaGlobalErrorSeries});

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

    auto *charts = new QVBoxLayout;
    charts->addWidget(methodTabs);
    charts->addWidget(localErrorView);
    charts->addWidget(globalErrorView);

    auto *window = new QHBoxLayout;
    window->addLayout(controls);
    window->addLayout(charts);
    setLayout(window);

    connect(equationComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(updateGUI()));
    connect(tSlider, SIGNAL(valueChanged(int)), this, SLOT(update_sizet(int)));
    connect(ntSlider, SIGNAL(valueChanged(int)), this, SLOT(update_nt(int)));
    connect(tSpinBox, SIGNAL(valueChanged(int)), this, SLOT(update_sizet(int)));
    connect(ntSpinBox, SIGNAL(valueChanged(int)), this, SLOT(update_nt(int)));
    connect(methodTabs, SIGNAL(currentChanged(int)), this, SLOT(selectMethod(int)));
    connect(startButton, SIGNAL(clicked(bool)), this, SLOT(Solve()));
    connect(timer, SIGNAL(timeout()), this, SLOT(Tick()));

    // A step while paused is the very tick the timer would have made, so a
    // stepped run takes the same steps and ends by the same rule.
    runKeys = new RunKeys(this, timer, [this] { Tick(); });

    for (QChartView *view : {eulerView, leapFrogView, twoStepView, rungeKuttaView,
                             localErrorView, globalErrorView})
        offerChartExport(view);

    updateGUI();
    selectMethod(methodTabs->currentIndex());
}

Form::~Form()
{
    delete timeGrid;
}

QLineSeries *Form::createSeries(const char *name, Qt::GlobalColor color)
{
    auto *series = new QLineSeries;
    series->setObjectName(QLatin1String(name));
    series->setColor(color);
    // A solid line 3 pixels wide in the series colour.
    series->setPen(QPen(series->pen().brush(), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return series;
}

QChartView *Form::createSolutionView(const char *name, QLineSeries *exact, QLineSeries *numerical)
{
    auto *chart = new QChart;
    chart->addSeries(exact);
    chart->addSeries(numerical);
    chart->setTitle(tr("Solution"));
    chart->legend()->hide();
    // Horizontal coordinate: the normalised time t/T. The vertical range is
    // replaced per equation by updateGUI.
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, {exact, numerical});
    // The curves' vertical axis is hidden altogether and the horizontal grid
    // lines come from a second, fixed axis: a hidden axis takes no part in
    // the chart's layout, so a new range per equation only moves the curves,
    // where a shown one, even without labels, lays its labels and the whole
    // chart out again (and shifted the plot area by the width of the labels
    // it did not show).
    QValueAxis *values = createValueAxis(0.0, 1.003);
    values->setVisible(false);
    attach(chart, values, Qt::AlignLeft, {exact, numerical});
    chart->addAxis(createValueAxis(0.0, 1.0), Qt::AlignLeft);

    // Made with its chart: a view made empty builds a default chart of its
    // own, which setChart() would then release without deleting.
    auto *view = new QChartView(chart);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QChartView *Form::createErrorView(const char *name, const QString &title,
                                  const QList<QLineSeries *> &series)
{
    auto *chart = new QChart;
    for (QLineSeries *s : series)
        chart->addSeries(s);
    chart->setTitle(title);
    chart->legend()->hide();
    attach(chart, createValueAxis(0.0, 1.0), Qt::AlignBottom, series);

    auto *errorAxis = new QLogValueAxis;
    hideLineKeepGrid(errorAxis);
    errorAxis->setRange(smallestError, largestError);
    errorAxis->setLabelFormat(QStringLiteral("%.0e"));
    errorAxis->setLabelsVisible(true);
    attach(chart, errorAxis, Qt::AlignLeft, series);

    auto *view = new QChartView(chart);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// T and NT each have a spin box and a slider. The slot sets both with their
// signals blocked, so the other control follows silently and one user change
// rebuilds the state exactly once.
void Form::update_nt(int n)
{
    ntSpinBox->blockSignals(true);
    ntSlider->blockSignals(true);
    ntSlider->setValue(n);
    ntSpinBox->setValue(n);
    ntSpinBox->blockSignals(false);
    ntSlider->blockSignals(false);
    updateGUI();
}

void Form::update_sizet(int n)
{
    tSpinBox->blockSignals(true);
    tSlider->blockSignals(true);
    tSlider->setValue(n);
    tSpinBox->setValue(n);
    tSpinBox->blockSignals(false);
    tSlider->blockSignals(false);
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
    exactCurve.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        const double t = (T / exactIntervals) * i;
        exactCurve.append(QPointF(t / T, integrator::exactSolution(equation, t)));
    }
    for (QLineSeries *s : {eulerSeries, leapFrogSeries, twoStepSeries, rungeKuttaSeries,
                           eulerLocalErrorSeries, leapFrogLocalErrorSeries,
                           twoStepLocalErrorSeries, rungeKuttaLocalErrorSeries,
                           eulerGlobalErrorSeries, leapFrogGlobalErrorSeries,
                           twoStepGlobalErrorSeries, rungeKuttaGlobalErrorSeries})
        emptyCurve(s);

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
    const struct
    {
        QChartView *view;
        QLineSeries *exact;
    } solutionCharts[] = {{eulerView, eulerExactSeries},
                          {leapFrogView, leapFrogExactSeries},
                          {twoStepView, twoStepExactSeries},
                          {rungeKuttaView, rungeKuttaExactSeries}};
    for (const auto &chart : solutionCharts) {
        auto *values = static_cast<QValueAxis *>(chart.view->chart()->axes(Qt::Vertical).first());
        // A new range lays out again every point its chart holds: the old
        // exact curve goes first, so only the new one is laid out.
        if (values->min() != lo || values->max() != hi) {
            emptyCurve(chart.exact);
            values->setRange(lo, hi);
        }
        chart.exact->replace(exactCurve);
    }

    updateLabels();
}

void Form::initiateState()
{
    currentTime = 0.0;
    // Every method at y(0) = 1, the second leapfrog level y(Δt) from ten Euler sub-steps.
    setMethodValues(integrator::startValues(coreEquation(), timeGrid->getDt()));

    eulerGlobalError = 0.0;
    leapFrogGlobalError = 0.0;
    twoStepGlobalError = 0.0;
    rungeKuttaGlobalError = 0.0;
}

void Form::selectMethod(int n)
{
    QLineSeries *const local[] = {eulerLocalErrorSeries, leapFrogLocalErrorSeries,
                                  twoStepLocalErrorSeries, rungeKuttaLocalErrorSeries};
    QLineSeries *const global[] = {eulerGlobalErrorSeries, leapFrogGlobalErrorSeries,
                                   twoStepGlobalErrorSeries, rungeKuttaGlobalErrorSeries};
    for (int method = 0; method < 4; ++method) {
        // A tab widget without a current tab reports -1: then all are faded.
        const double opacity = method == n ? highlightedOpacity : fadedOpacity;
        local[method]->setOpacity(opacity);
        global[method]->setOpacity(opacity);
    }
}

void Form::Solve()
{
    setControlsEnabled(false);
    updateGUI();
    initiateState();

    // The starting points (0, 1); the error curves begin with the first step.
    const double T = timeGrid->getT();
    eulerSeries->append(currentTime / T, yEuler.real());
    leapFrogSeries->append(currentTime / T, yLeapFrog.real());
    twoStepSeries->append(currentTime / T, yTwoStep.real());
    rungeKuttaSeries->append(currentTime / T, yRungeKutta.real());

    runKeys->runStarted();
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
        return;
    }

    const integrator::EquationType equation = coreEquation();
    setMethodValues(integrator::advanceAll(equation, methodValues(), dt));

    currentTime += dt;
    const double t = currentTime;
    const double x = t / T;

    eulerSeries->append(x, yEuler.real());
    leapFrogSeries->append(x, yLeapFrog.real());
    twoStepSeries->append(x, yTwoStep.real());
    rungeKuttaSeries->append(x, yRungeKutta.real());

    // "Local error" compares real parts only: for y' = iy it misses the phase.
    const double exact = integrator::exactSolution(equation, t);
    eulerLocalErrorSeries->append(x, std::abs(yEuler.real() - exact));
    leapFrogLocalErrorSeries->append(x, std::abs(yLeapFrog.real() - exact));
    twoStepLocalErrorSeries->append(x, std::abs(yTwoStep.real() - exact));
    rungeKuttaLocalErrorSeries->append(x, std::abs(yRungeKutta.real() - exact));

    // "Global error": max over k <= n of |y_k - e^{λ t_k}|, the complex
    // distance, so it never falls and does see the phase error.
    const std::complex<double> exactValue = integrator::exactComplexSolution(equation, t);
    eulerGlobalError = std::max(eulerGlobalError, std::abs(yEuler - exactValue));
    leapFrogGlobalError = std::max(leapFrogGlobalError, std::abs(yLeapFrog - exactValue));
    twoStepGlobalError = std::max(twoStepGlobalError, std::abs(yTwoStep - exactValue));
    rungeKuttaGlobalError = std::max(rungeKuttaGlobalError, std::abs(yRungeKutta - exactValue));
    eulerGlobalErrorSeries->append(x, eulerGlobalError);
    leapFrogGlobalErrorSeries->append(x, leapFrogGlobalError);
    twoStepGlobalErrorSeries->append(x, twoStepGlobalError);
    rungeKuttaGlobalErrorSeries->append(x, rungeKuttaGlobalError);
}

// The inputs of a run; locked while it goes, so they cannot change under it.
void Form::setControlsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{startButton, equationComboBox, tSpinBox,
                                                            ntSpinBox, tSlider, ntSlider})
        control->setEnabled(enabled);
}

integrator::EquationType Form::coreEquation() const
{
    return static_cast<integrator::EquationType>(equationType);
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
