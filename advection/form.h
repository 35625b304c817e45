#pragma once

#include <vector>

#include <QWidget>
#include <QtCharts/QChartGlobal>

#include "grid_parameters.h"
#include "initial_profile.h"
#include "schemes.h"

class QComboBox;
class QLabel;
class QPushButton;
class RunKeys;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;

QT_CHARTS_BEGIN_NAMESPACE
class QBarSeries;
class QChart;
class QChartView;
class QLineSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The advection workbench: the pulse and the grid controls on the left, one
// tab per difference scheme on the right with its dispersion and dissipation
// errors (over the pulse's spectrum) and an animated solution chart.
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
    };
    Q_ENUM(MethodType)

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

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

private:
    // The two error charts of every scheme tab.
    enum class ErrorChart { Dispersion, Dissipation };

    QChartView *createProfileView();
    QChartView *createErrorView(ErrorChart kind, const QString &name, QBarSeries *bars,
                                QLineSeries *exact, QLineSeries *scheme);
    QChartView *createSolutionView(const QString &name);
    QWidget *createSchemePage(const QString &name, QChartView *dispersionView,
                              QChartView *dissipationView, QChartView *solutionView);
    void clearSolutionCharts();
    void addSnapshot();
    void stopAnimation();
    void setInputsEnabled(bool enabled);
    QList<QPointF> solutionPoints() const;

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
    QTabWidget *schemeTabs;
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
    QTimer *timer;
    // Space pauses and resumes a run, Right steps a paused one; a paused run
    // is still going.
    RunKeys *runKeys;
    advection::GridParameters *gridParameters;
    MethodType method;
    std::vector<double> u;
    std::vector<double> uNext;
    double currentTime;
    // The next whole time after which a run draws a snapshot; 1 whenever no
    // run is going on. Kept per window, so one window's run cannot shift the
    // snapshots of another.
    int nextSnapshotTime;
};
