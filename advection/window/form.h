// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QPointF>
#include <QWidget>
#include <QtCharts/QChartGlobal>

#include "flux_limiter.h"
#include "grid_parameters.h"
#include "initial_profile.h"
#include "run_status.h"
#include "scheme_run.h"
#include "schemes.h"

class CompareCommand;
class GridControls;
class LimiterPart;
class OrderChart;
class PacketPart;
class RunClock;
class SchemeTab;

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QAction;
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
class QAreaSeries;
class QBarSeries;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The advection workbench: the pulse and the grid controls on the left, one
// tab per difference scheme on the right with its dispersion and dissipation
// errors (over the pulse's spectrum) and an animated solution chart; the last
// high-resolution tab runs the flux-limited scheme beside its limiter's Sweby
// diagram and the total variation of the running solution; leapfrog's tab,
// the last, is a linear scheme's again.
//
// Form composes its parts (grid_controls.h, scheme_tab.h, limiter_part.h,
// order_chart.h), one per view group, each owning its charts, axes and
// series; the rows of schemes (scheme_rows.h) say how many tabs and curves
// there are. Form itself holds the state of the run and wires the parts.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum InitialProfile {
        Gauss = static_cast<int>(advection::Pulse::Gauss),
        SuperGauss = static_cast<int>(advection::Pulse::SuperGauss),
        Rectangle = static_cast<int>(advection::Pulse::Rectangle),
        Step = static_cast<int>(advection::Pulse::Step),
        WavePacket = static_cast<int>(advection::Pulse::WavePacket),
    };
    Q_ENUM(InitialProfile)

    explicit Form(QWidget *parent = nullptr);
    // The program's command line, saved figures and data headers, by the
    // object names of this window's parts.
    static const WorkbenchTable &workbenchTable();
    ~Form() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void update_nx_from_slider(int log_n);
    void update_nx(int n);
    void update_nt(int n);
    void selectionChanged();
    void updateLabels();
    void updateSpectrum();
    void initiateState();
    void updateDispersionDiffusion();
    void Solve();
    void Tick();
    void updateLimiter();
    // Every scheme's colour from the colour-blind-safe palette, or back.
    void useColourBlindSafeColours(bool safe);

private:
    QChartView *createProfileView();
    QWidget *createTabs();
    void composeWindow(QWidget *tabsColumn);
    void connectControls();
    void offerMenusAndExport();
    // The members below that the window's own code reads, pointed at what the
    // parts made; everything else is found by its object name.
    void bindNamedMembers();
    // "Compare schemes" in the View menu and beside Start (compare_schemes.cpp).
    void offerComparison();
    SchemeTab &tabOf(advection::Scheme scheme) const;
    void clearSolutionCharts();
    // The error line under the tabs: the current tab's last run, or that it
    // has none.
    void showSolutionError();
    // The end of a run of the current tab's scheme as the status line says it.
    QString runStatusText(const QString &text) const;
    RunProgress runProgress() const;
    // The pulse the controls show; the wave packet with the wavelength in x
    // that its wave number has on the current grid.
    advection::PulseShape chosenPulse() const;
    bool packetChosen() const;
    // The range of u on the profile and solution charts: the wave packet
    // swings below 0, the other pulses do not.
    void showPulseRanges();
    advection::Boundary chosenBoundary() const;
    void addSnapshot();
    QList<QPointF> solutionPoints() const;
    void showCurrentSolution();
    void drawExactSolution();
    void startOrderStudy();
    void emphasizeCurrentOrderCurve();
    // Colours and dashes of the schemes' order curves, marker and readouts
    // from the palette in use (curve_looks.h).
    void applyCurveLooks();

    // The parts, in the order the window shows them: the controls on the
    // left, one tab per scheme (the flux-limited one with the limiter's
    // charts), the order chart under the controls.
    std::unique_ptr<GridControls> controls;
    std::vector<std::unique_ptr<SchemeTab>> tabs; // index = advection::Scheme
    std::unique_ptr<LimiterPart> limiterPart;
    std::unique_ptr<OrderChart> orderChart;
    // The wave packet's speeds under the tabs and its group line on the
    // running scheme's solution chart.
    std::unique_ptr<PacketPart> packetPart;
    // The timer, the run keys, the inputs locked during a run, the status
    // line and the focus at the end of a run.
    RunClock *runClock;

    QChartView *profileView;
    QComboBox *pulseComboBox;
    QWidget *packetWaveNumberRow;
    QDoubleSpinBox *packetWaveNumberSpinBox;
    QComboBox *boundaryComboBox;
    QSlider *nxSlider;
    QSlider *ntSlider;
    QSpinBox *nxSpinBox;
    QSpinBox *ntSpinBox;
    QPushButton *startButton;
    // Opens the compare window of every scheme's final solution.
    QPushButton *compareButton;
    QAction *compareAction;
    CompareCommand *compareCommand;
    QCheckBox *exactCheckBox;
    QLabel *solutionErrorLabel;
    QTabWidget *schemeTabs;
    // Under the tabs: where the run is, or how the last one ended.
    QLabel *statusLabel;
    QLineSeries *profileSeries;
    QValueAxis *profileHeightAxis;
    QComboBox *limiterComboBox;
    // Checked: the schemes' colours come from the colour-blind-safe palette.
    QAction *colourBlindSafeAction;
    QTimer *timer;
    // Ctrl++, Ctrl+- and Ctrl+0 scale the window's texts and pens.
    WindowZoom *windowZoom;
    // File, View and Help over the window.
    WindowMenus *windowMenus;
    advection::GridParameters *gridParameters;
    advection::Scheme method; // the current tab's
    std::vector<double> u;
    std::vector<double> uNext;
    double currentTime;
    // The step of the run going on, its limiter read once when it started: a
    // run keeps its limiter (the box is locked during it anyway).
    advection::StepFunction runStep;
    // The (theta, phi) pairs of the last high-resolution step, refilled by its step.
    std::vector<advection::SwebyPoint> swebyPairs;
    int nextSnapshotTime;
};
