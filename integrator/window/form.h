// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <array>
#include <memory>
#include <vector>

#include "method_run.h"
#include "methods.h"
#include "model_problem.h"
#include "time_grid.h"
#include "run_status.h"

class CompareCommand;
class ErrorChart;
class MapPicking;
class OrderChart;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class RunClock;
class RunControls;
class RunKeys;
class SolutionChart;
class StabilityMap;
struct WorkbenchTable;
class WindowMenus;
class WindowZoom;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;

QT_CHARTS_BEGIN_NAMESPACE
class QAreaSeries;
class QScatterSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The integrator workbench: the model equation y' = λy, y(0) = 1, integrated
// over [0, T] in NT steps by four methods side by side, one step per timer
// tick, each drawn against the exact solution, with the error of every step
// and the largest error so far on logarithmic charts. Below the controls, why
// a method fails: the stability regions with z = λΔt marked, and the error at
// the end time against Δt, whose slope is the order.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class EquationType {
        Decay = static_cast<int>(integrator::EquationType::Decay),
        Grow = static_cast<int>(integrator::EquationType::Grow),
        Oscillate = static_cast<int>(integrator::EquationType::Oscillate),
        Custom = static_cast<int>(integrator::EquationType::Custom),
    };
    Q_ENUM(EquationType)

    enum class MethodType {
        Euler = static_cast<int>(integrator::MethodType::Euler),
        LeapFrog = static_cast<int>(integrator::MethodType::LeapFrog),
        TwoStep = static_cast<int>(integrator::MethodType::TwoStep),
        RungeKutta = static_cast<int>(integrator::MethodType::RungeKutta),
    };
    Q_ENUM(MethodType)

    explicit Form(QWidget *parent = nullptr);
    // The program's command line, saved figures and data headers, by the
    // object names of this window's parts.
    static const WorkbenchTable &workbenchTable();
    ~Form() override;

private slots:
    void update_nt(int n);
    void update_sizet(int n);
    void updateLabels();
    void updateGUI();
    void initiateState();
    void selectMethod(int n);
    void Solve();
    void Tick();
    // Every method's colour from the colour-blind-safe palette, or back.
    void useColourBlindSafeColours(bool safe);

private:
    // The parts, in the order the window shows them; then the named members
    // below bound to what the parts made.
    void createParts();
    void bindParts();
    void layOutParts();
    void connectParts();
    // Fit to data, export, values on hover for every chart but the ones
    // that keep their own scale.
    void offerChartActions();
    // "Compare methods" in the View menu and beside Start (compare_methods.cpp).
    void offerComparison();
    // Colours and dashes of every method's curves, tab title and readouts
    // from the palette in use (curve_looks.h).
    void applyCurveLooks();
    // The exact solution and the fixed ranges of the solution charts.
    void showExactSolutions();
    // Where the running run is, for the status line.
    RunProgress runProgress() const;
    // The equation with its λ, as the controls gave it at the last rebuild.
    const integrator::ModelEquation &coreEquation() const { return modelEquation; }

    QLabel *equationLabel;
    QComboBox *equationComboBox;
    QLabel *lambdaLabel;
    QLabel *lambdaPartsLabel;
    QWidget *lambdaBoxes;
    QDoubleSpinBox *lambdaRealSpinBox;
    QDoubleSpinBox *lambdaImagSpinBox;
    QLabel *timeLabel;
    QLabel *tLabel;
    QLabel *pointsLabel;
    QLabel *ntLabel;
    QSpinBox *tSpinBox;
    QSpinBox *ntSpinBox;
    QSlider *tSlider;
    QSlider *ntSlider;
    QLabel *stepLabel;
    QLabel *dtLabel;
    QLabel *dtValueLabel;
    QPushButton *startButton;
    // Opens the compare window of every method's solution.
    QPushButton *compareButton;
    QAction *compareAction;
    CompareCommand *compareCommand;
    QTabWidget *methodTabs;
    // Under the tabs: where the run is, or how the last one ended.
    QLabel *statusLabel;
    QChartView *eulerView;
    QChartView *leapFrogView;
    QChartView *twoStepView;
    QChartView *rungeKuttaView;
    QChartView *backwardEulerView;
    QChartView *trapezoidalView;
    QChartView *localErrorView;
    QChartView *globalErrorView;
    QLineSeries *eulerExactSeries;
    QLineSeries *leapFrogExactSeries;
    QLineSeries *twoStepExactSeries;
    QLineSeries *rungeKuttaExactSeries;
    QLineSeries *backwardEulerExactSeries;
    QLineSeries *trapezoidalExactSeries;
    QLineSeries *eulerSeries;
    QLineSeries *leapFrogSeries;
    QLineSeries *twoStepSeries;
    QLineSeries *rungeKuttaSeries;
    QLineSeries *backwardEulerSeries;
    QLineSeries *trapezoidalSeries;
    QLineSeries *eulerLocalErrorSeries;
    QLineSeries *leapFrogLocalErrorSeries;
    QLineSeries *twoStepLocalErrorSeries;
    QLineSeries *rungeKuttaLocalErrorSeries;
    QLineSeries *backwardEulerLocalErrorSeries;
    QLineSeries *trapezoidalLocalErrorSeries;
    QLineSeries *eulerGlobalErrorSeries;
    QLineSeries *leapFrogGlobalErrorSeries;
    QLineSeries *twoStepGlobalErrorSeries;
    QLineSeries *rungeKuttaGlobalErrorSeries;
    QLineSeries *backwardEulerGlobalErrorSeries;
    QLineSeries *trapezoidalGlobalErrorSeries;
    QChartView *stabilityView;
    QLineSeries *eulerStabilitySeries;
    QLineSeries *leapFrogStabilitySeries;
    QLineSeries *twoStepStabilitySeries;
    QLineSeries *rungeKuttaStabilitySeries;
    QLineSeries *backwardEulerStabilitySeries;
    QLineSeries *trapezoidalStabilitySeries;
    QScatterSeries *stabilityMarkerSeries;
    // The current tab's stable set, shaded in its colour.
    QAreaSeries *stableRegionSeries;
    QLabel *stabilityMarkerLabel;
    QLabel *eulerAmplificationLabel;
    QLabel *leapFrogAmplificationLabel;
    QLabel *twoStepAmplificationLabel;
    QLabel *rungeKuttaAmplificationLabel;
    QLabel *backwardEulerAmplificationLabel;
    QLabel *trapezoidalAmplificationLabel;
    QChartView *orderView;
    QLineSeries *eulerOrderSeries;
    QLineSeries *leapFrogOrderSeries;
    QLineSeries *twoStepOrderSeries;
    QLineSeries *rungeKuttaOrderSeries;
    QLineSeries *backwardEulerOrderSeries;
    QLineSeries *trapezoidalOrderSeries;
    QScatterSeries *orderMarkerSeries;
    QLabel *eulerOrderLabel;
    QLabel *leapFrogOrderLabel;
    QLabel *twoStepOrderLabel;
    QLabel *rungeKuttaOrderLabel;
    QLabel *backwardEulerOrderLabel;
    QLabel *trapezoidalOrderLabel;
    QLabel *orderFootnoteLabel;
    // Checked: the methods' colours come from the colour-blind-safe palette.
    QAction *colourBlindSafeAction;
    // The timer, the run keys, the inputs locked during a run and the status
    // line, shared with the other workbench window.
    RunClock *runClock;
    QTimer *timer;
    // A drag on the map picks at most once per frame.
    QTimer *mapPickTimer;
    // Space pauses and resumes a run, Right steps a paused one; a paused run
    // is still going.
    RunKeys *runKeys;
    // Ctrl++, Ctrl+- and Ctrl+0 scale the window's texts and pens.
    WindowZoom *windowZoom;
    // File, View and Help over the window.
    WindowMenus *windowMenus;
    EquationType equationType;
    integrator::ModelEquation modelEquation;
    integrator::TimeGrid timeGrid;
    double currentTime;
    // Every method's state, index = MethodType, as the core advances them.
    integrator::MethodValues values;
    // Largest |y_k - e^{λ t_k}| of each method over the steps of the current
    // run; the chart "Global error" draws these running maxima.
    std::array<double, integrator::methodCount> largestErrors{};

    std::unique_ptr<RunControls> controls;
    std::vector<std::unique_ptr<SolutionChart>> solutions; // index = MethodType
    std::unique_ptr<ErrorChart> localErrors;
    std::unique_ptr<ErrorChart> globalErrors;
    std::unique_ptr<StabilityMap> stabilityMap;
    std::unique_ptr<OrderChart> orderChart;
    MapPicking *mapPicking;
};
