// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <complex>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QWidget>
#include <QtCharts/QChartGlobal>

#include "flux_limiter.h"
#include "grid_parameters.h"
#include "initial_profile.h"
#include "order_study.h"
#include "scheme_run.h"
#include "schemes.h"

class QCheckBox;
class QComboBox;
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
// tab runs the flux-limited scheme beside its limiter's Sweby diagram and the
// total variation of the running solution.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum InitialProfile {
        Gauss = static_cast<int>(advection::Pulse::Gauss),
        SuperGauss = static_cast<int>(advection::Pulse::SuperGauss),
        Rectangle = static_cast<int>(advection::Pulse::Rectangle),
        Step = static_cast<int>(advection::Pulse::Step),
    };
    Q_ENUM(InitialProfile)

    enum MethodType {
        Upwind = static_cast<int>(advection::Scheme::Upwind),
        Lax = static_cast<int>(advection::Scheme::Lax),
        LaxWendroff = static_cast<int>(advection::Scheme::LaxWendroff),
        HighResolution = static_cast<int>(advection::Scheme::HighResolution),
    };
    Q_ENUM(MethodType)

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
    // The numerical frequency of a Fourier mode at a wave number and Courant
    // number, as advection::numericalFrequency gives it for a scheme.
    using FrequencyFunction = std::function<std::complex<double>(double waveNumber, double courantNumber)>;

    // One scheme tab: what it is called, what its runs compute, and its
    // charts and curves. A scheme without an amplification analysis (the
    // nonlinear high-resolution one) has no frequency and no error charts. The table below holds one per tab, in tab order
    // (index = MethodType), built once by the constructor; every function
    // that works on all schemes loops over it.
    struct SchemeTab
    {
        MethodType method;
        QString name;  // the first word of its parts' object names: "upwind"
        QString title; // the tab's title
        advection::StepFunction step;
        FrequencyFunction frequency;
        QWidget *page = nullptr;
        QChartView *dispersionView = nullptr;
        QChartView *dissipationView = nullptr;
        QChartView *solutionView = nullptr;
        QLineSeries *exactDispersionSeries = nullptr;
        QLineSeries *exactDissipationSeries = nullptr;
        QLineSeries *dispersionSeries = nullptr;
        QLineSeries *dissipationSeries = nullptr;
        QBarSeries *dispersionBars = nullptr;
        QBarSeries *dissipationBars = nullptr;

        bool hasAnalysis() const { return static_cast<bool>(frequency); }
        // In the solution chart beside the snapshots: the newest level of a
        // run ("upwindCurrentSolution") and the exact solution at its time
        // ("upwindExactSolution").
        QLineSeries *currentSolution = nullptr;
        QLineSeries *exactSolution = nullptr;
        // This scheme's last run on the current inputs (and, for the
        // high-resolution scheme, limiter): the time it reached and its L1
        // error, none before a run. The error line under the tabs and the
        // exact curve show the current tab's, never another's.
        double runTime = 0.0;
        std::optional<double> runError = std::nullopt;
    };

    // The inputs of an order study, copied for the worker thread.
    struct OrderStudyInputs
    {
        advection::Pulse pulse = advection::Pulse::Gauss;
        int intervals = 0;
        int timeSteps = 0;
        advection::Limiter limiter = advection::Limiter::Minmod;
        bool operator==(const OrderStudyInputs &other) const;
    };
    // The studies of all schemes (index = advection::Scheme) for one set of
    // inputs, with the generation of the request that asked for them.
    struct OrderStudyResult
    {
        quint64 generation = 0;
        OrderStudyInputs inputs;
        std::vector<advection::OrderStudy> studies;
        // Its stop request ended it before all schemes were studied; never drawn.
        bool stopped = false;
    };
    // One curve of the order chart per scheme, index = advection::Scheme;
    // it exists before its scheme has a tab.
    struct OrderCurve
    {
        advection::Scheme scheme;
        QString title;
        QLineSeries *series = nullptr;
        QLabel *label = nullptr;
    };

    // The two error charts of every scheme tab.
    enum class ErrorChart { Dispersion, Dissipation };

    QChartView *createProfileView();
    QChartView *createErrorView(ErrorChart kind, const SchemeTab &tab);
    QChartView *createSolutionView(const SchemeTab &tab);
    QChartView *createSwebyView();
    QChartView *createTotalVariationView();
    QWidget *createSchemePage(const SchemeTab &tab, const QList<QWidget *> &leftColumn);
    const SchemeTab *tabOf(MethodType scheme) const;
    void clearSolutionCharts();
    // Takes the run of one tab off its charts and readouts.
    void clearRunOf(SchemeTab &tab);
    // The error line under the tabs: the current tab's last run, or that it
    // has none.
    void showSolutionError();
    // The end of a run of the current tab's scheme as the status line says it.
    QString runStatusText(const QString &text) const;
    void attachComparisonCurves(QChart *chart, const SchemeTab &tab);
    void detachComparisonCurves(QChart *chart, const SchemeTab &tab);
    advection::Pulse chosenPulse() const;
    void addSnapshot();
    void stopAnimation();
    void setInputsEnabled(bool enabled);
    QList<QPointF> solutionPoints() const;
    // The status line during a run: time and step reached, and whether paused.
    void showRunProgress();
    advection::Limiter chosenLimiter() const;
    void restartRunMeasures(advection::Pulse pulse);
    void addTotalVariationPoint();
    void showSwebyPoints();
    void showCurrentSolution();
    void drawExactSolution();
    QChartView *createOrderView();
    void startOrderStudy();
    void showOrderStudy();
    void emphasizeCurrentOrderCurve();
    // Colours and dashes of the schemes' order curves, marker and readouts
    // from the palette in use (curve_looks.h).
    void applyCurveLooks();
    QColor schemeColour(advection::Scheme scheme) const;
    void stopOrderStudies();
    static OrderStudyResult computeOrderStudies(quint64 generation, OrderStudyInputs inputs,
                                                std::shared_ptr<const std::atomic<quint64>> wantedGeneration);

    QChartView *profileView;
    QLabel *pulseLabel;
    QComboBox *pulseComboBox;
    QLabel *gridSizeLabel;
    QLabel *lLabel;
    QLabel *timeLabel;
    QLabel *tLabel;
    QLabel *spatialPointsLabel;
    QLabel *nxLabel;
    QLabel *temporalPointsLabel;
    QLabel *ntLabel;
    QLabel *lValueLabel;
    QLabel *tValueLabel;
    QSlider *nxSlider;
    QSlider *ntSlider;
    QSpinBox *nxSpinBox;
    QSpinBox *ntSpinBox;
    QLabel *spatialStepLabel;
    QLabel *dxLabel;
    QLabel *dxValueLabel;
    QLabel *timeStepLabel;
    QLabel *dtLabel;
    QLabel *dtValueLabel;
    QLabel *cflLabel;
    QLabel *alphaLabel;
    QLabel *alphaValueLabel;
    QPushButton *startButton;
    QCheckBox *exactCheckBox;
    QLabel *solutionErrorLabel;
    QChartView *orderView;
    QLineSeries *upwindOrderSeries;
    QLineSeries *laxOrderSeries;
    QLineSeries *laxWendroffOrderSeries;
    QLineSeries *highResolutionOrderSeries;
    // The current tab's error on the current grid, on its curve.
    QScatterSeries *orderMarker;
    QLabel *upwindOrderLabel;
    QLabel *laxOrderLabel;
    QLabel *laxWendroffOrderLabel;
    QLabel *highResolutionOrderLabel;
    QTabWidget *schemeTabs;
    // Under the tabs: where the run is, or how the last one ended.
    QLabel *statusLabel;
    QWidget *upwindPage;
    QWidget *laxPage;
    QWidget *laxWendroffPage;
    QChartView *upwindDispersionView;
    QChartView *upwindDissipationView;
    QChartView *upwindSolutionView;
    QChartView *laxDispersionView;
    QChartView *laxDissipationView;
    QChartView *laxSolutionView;
    QChartView *laxWendroffDispersionView;
    QChartView *laxWendroffDissipationView;
    QChartView *laxWendroffSolutionView;
    QLineSeries *profileSeries;
    QLineSeries *upwindExactDispersionSeries;
    QLineSeries *laxExactDispersionSeries;
    QLineSeries *laxWendroffExactDispersionSeries;
    QLineSeries *upwindExactDissipationSeries;
    QLineSeries *laxExactDissipationSeries;
    QLineSeries *laxWendroffExactDissipationSeries;
    QLineSeries *upwindDispersionSeries;
    QLineSeries *laxDispersionSeries;
    QLineSeries *laxWendroffDispersionSeries;
    QLineSeries *upwindDissipationSeries;
    QLineSeries *laxDissipationSeries;
    QLineSeries *laxWendroffDissipationSeries;
    QBarSeries *upwindDispersionBars;
    QBarSeries *upwindDissipationBars;
    QBarSeries *laxDispersionBars;
    QBarSeries *laxDissipationBars;
    QBarSeries *laxWendroffDispersionBars;
    QBarSeries *laxWendroffDissipationBars;
    QWidget *highResolutionPage;
    QComboBox *limiterComboBox;
    QChartView *swebyView;
    QChartView *totalVariationView;
    QChartView *highResolutionSolutionView;
    // The Sweby diagram: the TVD region, the second-order TVD region over it,
    // phi(theta) of the chosen limiter, and the pairs the last step used.
    QAreaSeries *tvdRegionSeries;
    QAreaSeries *secondOrderRegionSeries;
    QLineSeries *limiterSeries;
    QScatterSeries *swebyPointSeries;
    QLineSeries *totalVariationSeries;
    // One row per scheme tab; the named members above point at the same parts.
    std::vector<SchemeTab> schemeTable;
    // Checked: the schemes' colours come from the colour-blind-safe palette.
    QAction *colourBlindSafeAction;
    QTimer *timer;
    // Space pauses and resumes a run, Right steps a paused one; a paused run
    // is still going.
    RunKeys *runKeys;
    // Ctrl++, Ctrl+- and Ctrl+0 scale the window's texts and pens.
    WindowZoom *windowZoom;
    // File, View and Help over the window.
    WindowMenus *windowMenus;
    advection::GridParameters *gridParameters;
    MethodType method;
    std::vector<double> u;
    std::vector<double> uNext;
    double currentTime;
    // The (theta, phi) pairs of the last high-resolution step, refilled by its step.
    std::vector<advection::SwebyPoint> swebyPairs;
    // TV(u) against t since the start of the run, one point per step.
    QList<QPointF> totalVariationPoints;
    // The next whole time after which a run draws a snapshot; 1 whenever no
    // run is going on. Kept per window, so one window's run cannot shift the
    // snapshots of another.
    int nextSnapshotTime;
    std::vector<OrderCurve> orderTable;
    // The order study runs on Qt's thread pool; every request counts up the
    // generation, and a result whose generation is no longer the newest is
    // dropped, so a study of older inputs is never drawn.
    QFutureWatcher<OrderStudyResult> *orderWatcher;
    quint64 orderGeneration;
    // The generation of the one study that may go on, shared with the pooled
    // threads that read it: the newest, or 0 once the window has closed. A
    // study of any other generation gives up at its next question to the
    // core, so no thread keeps computing what nobody will see.
    std::shared_ptr<std::atomic<quint64>> orderWantedGeneration;
    // The studies started and not yet seen finished, the replaced ones
    // included: a closing window waits for them all.
    QList<QFuture<OrderStudyResult>> orderStudies;
    OrderStudyInputs orderInputs;
    OrderStudyResult orderResult;
};
