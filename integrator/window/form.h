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
class QLabel;
class RunClock;
class RunControls;
class SolutionChart;
class StabilityMap;
struct WorkbenchTable;
class WindowMenus;
class QTabWidget;

// The integrator workbench: the model equation y' = λy, y(0) = 1, integrated
// over [0, T] in NT steps by every method of the rows side by side, one step per timer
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
    // The parts, in the order the window shows them; every widget, view and
    // series is found by its object name, not through a member here.
    void createParts();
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

    QTabWidget *methodTabs;
    // Under the tabs: where the run is, or how the last one ended.
    QLabel *statusLabel;
    // "Compare methods" in the View menu and beside Start.
    CompareCommand *compareCommand;
    // Checked: the methods' colours come from the colour-blind-safe palette.
    QAction *colourBlindSafeAction;
    // The timer, the run keys, the inputs locked during a run and the status
    // line, shared with the other workbench window.
    RunClock *runClock;
    // File, View and Help over the window.
    WindowMenus *windowMenus;
    // A click, drag or arrow key on the stability map picks λ.
    MapPicking *mapPicking;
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
};
