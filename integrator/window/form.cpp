// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QScatterSeries>

#include <algorithm>
#include <cmath>

#include "chart_export.h"
#include "chart_parts.h"
#include "chart_ranges.h"
#include "error_chart.h"
#include "held_chart_layout.h"
#include "hover_values.h"
#include "lambda_box.h"
#include "map_picking.h"
#include "method_rows.h"
#include "order_chart.h"
#include "quenlith_table.h"
#include "run_clock.h"
#include "run_controls.h"
#include "solution_chart.h"
#include "stability_map.h"
#include "window_identity.h"
#include "window_menus.h"
#include "window_zoom.h"
#include "wrapping_tabs.h"

namespace {

// The animation clock: one step of every method per tick.
constexpr int tickInterval = 30; // ms

// Between a picture and its readouts, in pixels: the chart view's own
// margin already sets them apart.
constexpr int readoutGap = 2;
constexpr int windowMargin = 6;

} // namespace

const WorkbenchTable &Form::workbenchTable()
{
    return quenlithTable();
}

Form::Form(QWidget *parent)
    : QWidget(parent),
      equationType(EquationType::Decay),
      modelEquation(integrator::EquationType::Decay),
      timeGrid(RunControls::minimumT, RunControls::minimumNT),
      currentTime(0.0),
      values(integrator::startValues(integrator::EquationType::Decay, timeGrid.getDt()))
{
    setWorkbenchTable(*this, workbenchTable());
    Q_INIT_RESOURCE(quenlith);
    identifyWindow(this, tr("Quenlith — integrator workbench"), QStringLiteral(":/icons/Quenlith.svg"),
                   QStringLiteral(WORKBENCH_DESKTOP_ENTRY));

    createParts();
    layOutParts();
    connectParts();
    new WindowZoom(this);

    colourBlindSafeAction = new QAction(tr("Colour-blind-safe colours"), this);
    colourBlindSafeAction->setObjectName(QStringLiteral("colourBlindSafeAction"));
    colourBlindSafeAction->setCheckable(true);
    addAction(colourBlindSafeAction);
    connect(colourBlindSafeAction, &QAction::toggled, this, &Form::useColourBlindSafeColours);
    applyCurveLooks();

    offerChartActions();
    offerComparison();
    holdChartLayouts(*this);

    updateGUI();
    selectMethod(methodTabs->currentIndex());
}

Form::~Form() = default;

// The controls, one tab per method (tab index = MethodType) over the status
// line, the error charts, and below the controls why a method fails: its
// stability region with z = λΔt marked, and its error at the end time
// against Δt, under each a readout per method.
void Form::createParts()
{
    controls = std::make_unique<RunControls>();
    // Every tab's title in sight, on as many rows as the titles need.
    methodTabs = new WrappingTabWidget;
    methodTabs->setObjectName(QStringLiteral("methodTabs"));
    for (const MethodRow &row : methodRows()) {
        solutions.push_back(std::make_unique<SolutionChart>(row, this));
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout;
        pageLayout->addWidget(solutions.back()->view());
        page->setLayout(pageLayout);
        methodTabs->addTab(page, row.translatedTitle());
    }
    statusLabel = createStatusLabel();
    localErrors = std::make_unique<ErrorChart>(QStringLiteral("localErrorView"), tr("Local error"),
                                               QStringLiteral("local error"), "LocalErrorSeries");
    globalErrors = std::make_unique<ErrorChart>(QStringLiteral("globalErrorView"), tr("Global error"),
                                                QStringLiteral("global error"), "GlobalErrorSeries");
    stabilityMap = std::make_unique<StabilityMap>();
    orderChart = std::make_unique<OrderChart>();

    runClock = new RunClock(this, statusLabel, controls->startButton, tickInterval, [this] { Tick(); },
                            [this] { return runProgress(); });
    // The inputs of a run; locked while it goes, so they cannot change under it.
    runClock->setLockedInputs({controls->equationComboBox, controls->lambdaBoxes, controls->tSpinBox,
                               controls->ntSpinBox, controls->tSlider, controls->ntSlider});
    // A click or drag on the map picks λ = z/Δt, an arrow key nudges it.
    const auto lambdaAt = [this](integrator::Complex z) { controls->takeLambda(z / timeGrid.getDt()); updateGUI(); };
    const auto lambdaBy = [this](integrator::Complex change) {
        controls->takeLambda(integrator::rightHandSide(coreEquation(), 1.0) + change);
        updateGUI();
    };
    mapPicking = new MapPicking(stabilityMap->view(), stabilityMap->markerSeries(), lambdaAt, lambdaBy,
                                std::pow(10.0, -RunControls::lambdaDecimals), [this] { return runClock->isRunning(); });
}

void Form::layOutParts()
{
    // The solution, the picture of the run, takes half the height; the two
    // error charts share the rest.
    auto *charts = new QVBoxLayout;
    charts->addWidget(methodTabs, 2);
    charts->addWidget(statusLabel);
    charts->addWidget(localErrors->view(), 1);
    charts->addWidget(globalErrors->view(), 1);

    // The controls on top; below them the two pictures side by side, each
    // over its readouts, a line per method (wrapped where the half column is
    // narrow), so both keep the height a laptop's screen leaves them.
    // The readouts are set as lines of one text, with no gap between them
    // beyond their leading, so that wrapped ones still fit under the map.
    auto *stabilityReadouts = new QVBoxLayout;
    stabilityReadouts->setSpacing(0);
    stabilityReadouts->addWidget(stabilityMap->markerLabel());
    auto *orderReadouts = new QVBoxLayout;
    orderReadouts->setSpacing(0);
    for (const MethodRow &row : methodRows()) {
        stabilityReadouts->addWidget(stabilityMap->amplificationLabel(row.method));
        orderReadouts->addWidget(orderChart->orderLabel(row.method));
    }
    orderReadouts->addWidget(orderChart->footnoteLabel());
    auto *stabilityColumn = new QVBoxLayout;
    stabilityColumn->setSpacing(readoutGap);
    stabilityColumn->addWidget(stabilityMap->view(), 1);
    stabilityColumn->addLayout(stabilityReadouts);
    auto *orderColumn = new QVBoxLayout;
    orderColumn->setSpacing(readoutGap);
    orderColumn->addWidget(orderChart->view(), 1);
    orderColumn->addLayout(orderReadouts);
    auto *pictures = new QHBoxLayout;
    pictures->addLayout(stabilityColumn, 1);
    pictures->addLayout(orderColumn, 1);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(readoutGap);
    leftColumn->addLayout(controls->layout);
    leftColumn->addLayout(pictures, 1);

    // Narrow margins round the window: the left column's readouts need
    // every line of height a laptop's screen leaves (a stiff λ in Russian
    // wraps most of them).
    auto *window = new QHBoxLayout;
    window->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    window->addLayout(leftColumn);
    window->addLayout(charts);
    // Larger than the screen at a large zoom: then it scrolls.
    layOutZoomable(this, window);
}

void Form::connectParts()
{
    connect(controls->equationComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::updateGUI);
    connect(controls->lambdaRealSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &Form::updateGUI);
    connect(controls->lambdaImagSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &Form::updateGUI);
    // A typed λ that the boxes cannot hold is refused in words under the charts.
    for (LambdaBox *box : {controls->lambdaRealSpinBox, controls->lambdaImagSpinBox})
        connect(box, &LambdaBox::refused, statusLabel, &QLabel::setText);
    connect(controls->tSlider, &QSlider::valueChanged, this, &Form::update_sizet);
    connect(controls->ntSlider, &QSlider::valueChanged, this, &Form::update_nt);
    connect(controls->tSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_sizet);
    connect(controls->ntSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Form::update_nt);
    connect(methodTabs, &QTabWidget::currentChanged, this, &Form::selectMethod);
    connect(controls->startButton, &QPushButton::clicked, this, &Form::Solve);
}

void Form::offerChartActions()
{
    // Every chart but the stability map, which keeps one unit as long across
    // as up, can be fitted to what it draws.
    for (QChartView *view : findChildren<QChartView *>())
        if (view != stabilityMap->view())
            offerFitToData(view);
    windowMenus = new WindowMenus(this);
    windowMenus->viewMenu->addAction(colourBlindSafeAction);

    for (const auto &solution : solutions)
        offerChartExport(solution->view());
    for (QChartView *view : {localErrors->view(), globalErrors->view(), stabilityMap->view(), orderChart->view()})
        offerChartExport(view);

    for (const auto &solution : solutions)
        showValuesOnHover(solution->view(), {QStringLiteral("t/T"), QStringLiteral("y"), QString()});
    showValuesOnHover(localErrors->view(), {QStringLiteral("t/T"), tr("local error"), QString()});
    showValuesOnHover(globalErrors->view(), {QStringLiteral("t/T"), tr("global error"), QString()});
    showValuesOnHover(stabilityMap->view(), {QStringLiteral("Re z"), QStringLiteral("Im z"), QString()});
    showValuesOnHover(orderChart->view(), {QStringLiteral("\u2206t"), tr("error at T"), QString()});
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
    for (const MethodRow &row : methodRows()) {
        const CurveLook look = curveLook(row.colours, palette);
        // Tab title and readouts in the method's colour darkened halfway to
        // black, e.g. (127, 0, 0), so that green stays readable on grey.
        const QColor text = readoutColour(look.colour);
        const int index = static_cast<int>(row.method);
        // A solution chart holds one method: its curve stays solid. Where all
        // are drawn together the dash tells them apart.
        solutions[static_cast<std::size_t>(index)]->applyLook(look);
        localErrors->applyLook(row.method, look);
        globalErrors->applyLook(row.method, look);
        stabilityMap->applyLook(row.method, look, text);
        orderChart->applyLook(row.method, look, text);
        methodTabs->tabBar()->setTabTextColor(index, text);
    }
}

// T and NT each have a spin box and a slider. The slot sets both with their
// signals blocked, so the other control follows silently and one user change
// rebuilds the state exactly once.
void Form::update_nt(int n)
{
    showInLinkedControls(controls->ntSpinBox, n, controls->ntSlider, n);
    updateGUI();
}

void Form::update_sizet(int n)
{
    showInLinkedControls(controls->tSpinBox, n, controls->tSlider, n);
    updateGUI();
}

void Form::updateLabels()
{
    controls->dtValueLabel->setText(QString::number(timeGrid.getDt(), 'f', 3));
}

void Form::updateGUI()
{
    timeGrid = integrator::TimeGrid(static_cast<double>(controls->tSpinBox->value()), controls->ntSpinBox->value());
    equationType = static_cast<EquationType>(controls->equation());
    controls->showLambdaOf(controls->equation());
    modelEquation = controls->modelEquation();
    // For y' = λy the error charts' ranges follow what they draw.
    const bool ownLambda = equationType == EquationType::Custom;
    localErrors->coverDrawnErrors(ownLambda);
    globalErrors->coverDrawnErrors(ownLambda);

    for (const auto &solution : solutions)
        solution->clear();
    localErrors->clear();
    globalErrors->clear();
    showExactSolutions();

    updateLabels();
    statusLabel->clear();
    // z = λΔt, with λ = f(1).
    stabilityMap->show(integrator::rightHandSide(coreEquation(), 1.0) * timeGrid.getDt());
    orderChart->show(coreEquation(), timeGrid.getT(), timeGrid.getNT(), timeGrid.getDt());
}

void Form::showExactSolutions()
{
    const ExactSolution exact = exactCurves(coreEquation(), timeGrid);
    for (const auto &solution : solutions)
        solution->showExact(exact);
}

void Form::initiateState()
{
    currentTime = 0.0;
    // Every method at y(0) = 1, a two-level method's y(Δt) from its row's start step.
    values = integrator::startValues(coreEquation(), timeGrid.getDt());
    largestErrors.fill(0.0);
}

void Form::selectMethod(int n)
{
    // A tab widget without a current tab reports -1: then all are faded.
    localErrors->highlight(n);
    globalErrors->highlight(n);
    stabilityMap->highlight(n);
    orderChart->highlight(n);
}

void Form::Solve()
{
    updateGUI();
    initiateState();

    // The starting points (0, 1); the error curves begin with the first step.
    const double T = timeGrid.getT();
    for (const MethodRow &row : methodRows())
        solutions[static_cast<std::size_t>(row.method)]->append(currentTime / T, integrator::valueOf(values, row.method));
    runClock->start();
}

void Form::Tick()
{
    // Steps belong to a run. With none going (only a direct call can bring a
    // tick then), a tick must not step the values left by the last run or by
    // the constructor onto emptied curves.
    if (!runClock->isRunning())
        return;

    const double T = timeGrid.getT();
    const double dt = timeGrid.getDt();
    if (integrator::runIsOver(currentTime, T, dt)) {
        runClock->finish(runStatus::finished(runProgress()));
        return;
    }

    const integrator::ModelEquation equation = coreEquation();
    values = integrator::advanceAll(equation, values, dt);
    currentTime += dt;
    const double t = currentTime;
    const double x = t / T;
    const double exact = integrator::exactSolution(equation, t);
    const std::complex<double> exactValue = integrator::exactComplexSolution(equation, t);
    for (const MethodRow &row : methodRows()) {
        const std::size_t index = static_cast<std::size_t>(row.method);
        const std::complex<double> y = integrator::valueOf(values, row.method);
        // A singular step or an overflow has no point to draw: the method's
        // curves stop at their last finite one, the others run on.
        if (!std::isfinite(y.real()) || !std::isfinite(y.imag()))
            continue;
        // "Local error" compares real parts only: for y' = iy it misses the phase.
        const double localError = std::abs(y.real() - exact);
        // "Global error": max over k <= n of |y_k - e^{λ t_k}|, the complex
        // distance, so it never falls and does see the phase error.
        const double largestError = std::max(largestErrors[index], std::abs(y - exactValue));
        // Near the largest double a difference can overflow: then too the
        // curves stop.
        if (!std::isfinite(localError) || !std::isfinite(largestError))
            continue;
        solutions[index]->append(x, y);
        localErrors->append(row.method, x, localError);
        largestErrors[index] = largestError;
        globalErrors->append(row.method, x, largestErrors[index]);
    }
    runClock->showProgress();
}

RunProgress Form::runProgress() const
{
    return {currentTime, timeGrid.getT(), static_cast<int>(std::lround(currentTime / timeGrid.getDt())),
            timeGrid.getNT()};
}

