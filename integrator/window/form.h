// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <complex>
#include <vector>

#include "method_run.h"
#include "methods.h"
#include "model_problem.h"
#include "order_study.h"
#include "time_grid.h"
#include "curve_looks.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class RunKeys;
struct WorkbenchTable;
class WindowMenus;
class WindowZoom;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;

QT_CHARTS_BEGIN_NAMESPACE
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
    // One method tab: what it is called, its colour, and its chart and
    // curves. The table below holds one per method, in tab order (index =
    // MethodType), built once by the constructor; every function that works
    // on all methods loops over it.
    struct MethodTab
    {
        MethodType method;
        QString name;  // the first word of its parts' object names: "euler"
        QString title; // the tab's title
        QChartView *view = nullptr;
        QLineSeries *exactSeries = nullptr;
        QLineSeries *series = nullptr;
        // Im y beside the Re y the solution chart draws, written only to its
        // data file (the window's children, in no chart).
        QLineSeries *exactImaginarySeries = nullptr;
        QLineSeries *imaginarySeries = nullptr;
        QLineSeries *localErrorSeries = nullptr;
        QLineSeries *globalErrorSeries = nullptr;
        QLineSeries *stabilitySeries = nullptr;
        QLineSeries *orderSeries = nullptr;
        QLabel *amplificationLabel = nullptr;
        QLabel *orderLabel = nullptr;
        // Largest |y_k - e^{λ t_k}| over the steps of the current run; the
        // chart "Global error" draws these running maxima.
        double globalError = 0.0;
    };

    QChartView *createSolutionView(const MethodTab &tab);
    // `quantity` names the values in the chart's data file.
    QChartView *createErrorView(const QString &name, const QString &title, const QString &quantity,
                                QLineSeries *MethodTab::*series);
    QChartView *createStabilityView();
    QChartView *createOrderView();
    QLabel *createReadoutLabel(const MethodTab &tab, const QString &kind);
    // Colours and dashes of every method's curves, tab title and readouts
    // from the palette in use (curve_looks.h).
    void applyCurveLooks();
    // The marker and the readout below the map, at z = λΔt of the controls.
    void updateStabilityMap();
    // A new study when the equation or T has changed; the markers at NT always.
    void updateOrderChart();
    void refillOrderCurves();
    void setControlsEnabled(bool enabled);
    // The status line during a run: time and step reached, and whether paused.
    void showRunProgress();
    integrator::EquationType coreEquation() const;
    static integrator::MethodType coreMethod(MethodType method);
    // The five values of the methods below, as the core advances them.
    integrator::MethodValues methodValues() const;
    void setMethodValues(const integrator::MethodValues &values);
    // The value the method of a tab draws.
    static std::complex<double> valueOf(const integrator::MethodValues &values, MethodType method);

    QLabel *equationLabel;
    QComboBox *equationComboBox;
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
    QTabWidget *methodTabs;
    // Under the tabs: where the run is, or how the last one ended.
    QLabel *statusLabel;
    QChartView *eulerView;
    QChartView *leapFrogView;
    QChartView *twoStepView;
    QChartView *rungeKuttaView;
    QChartView *localErrorView;
    QChartView *globalErrorView;
    QLineSeries *eulerExactSeries;
    QLineSeries *leapFrogExactSeries;
    QLineSeries *twoStepExactSeries;
    QLineSeries *rungeKuttaExactSeries;
    QLineSeries *eulerSeries;
    QLineSeries *leapFrogSeries;
    QLineSeries *twoStepSeries;
    QLineSeries *rungeKuttaSeries;
    QLineSeries *eulerLocalErrorSeries;
    QLineSeries *leapFrogLocalErrorSeries;
    QLineSeries *twoStepLocalErrorSeries;
    QLineSeries *rungeKuttaLocalErrorSeries;
    QLineSeries *eulerGlobalErrorSeries;
    QLineSeries *leapFrogGlobalErrorSeries;
    QLineSeries *twoStepGlobalErrorSeries;
    QLineSeries *rungeKuttaGlobalErrorSeries;
    QChartView *stabilityView;
    QLineSeries *eulerStabilitySeries;
    QLineSeries *leapFrogStabilitySeries;
    QLineSeries *twoStepStabilitySeries;
    QLineSeries *rungeKuttaStabilitySeries;
    QScatterSeries *stabilityMarkerSeries;
    QLabel *stabilityMarkerLabel;
    QLabel *eulerAmplificationLabel;
    QLabel *leapFrogAmplificationLabel;
    QLabel *twoStepAmplificationLabel;
    QLabel *rungeKuttaAmplificationLabel;
    QChartView *orderView;
    QLineSeries *eulerOrderSeries;
    QLineSeries *leapFrogOrderSeries;
    QLineSeries *twoStepOrderSeries;
    QLineSeries *rungeKuttaOrderSeries;
    QScatterSeries *orderMarkerSeries;
    QLabel *eulerOrderLabel;
    QLabel *leapFrogOrderLabel;
    QLabel *twoStepOrderLabel;
    QLabel *rungeKuttaOrderLabel;
    // Checked: the methods' colours come from the colour-blind-safe palette.
    QAction *colourBlindSafeAction;
    QTimer *timer;
    // Space pauses and resumes a run, Right steps a paused one; a paused run
    // is still going.
    RunKeys *runKeys;
    // Ctrl++, Ctrl+- and Ctrl+0 scale the window's texts and pens.
    WindowZoom *windowZoom;
    // File, View and Help over the window.
    WindowMenus *windowMenus;
    EquationType equationType;
    integrator::TimeGrid *timeGrid;
    double currentTime;
    std::complex<double> yEuler;
    std::complex<double> yLeapFrog;
    std::complex<double> yLeapFrogNext;
    std::complex<double> yTwoStep;
    std::complex<double> yRungeKutta;
    // The end errors of every NT at the equation and T it was made for; a
    // change of NT alone reads another entry of the same study.
    integrator::OrderStudy orderStudy;
    integrator::EquationType studiedEquation;
    double studiedT;

    // One row per method tab; the named members above point at the same parts.
    std::vector<MethodTab> methodTable;
};
