// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "chart_export.h"
#include "chart_parts.h"
#include "chart_ranges.h"
#include "combo_items.h"
#include "curve_refill.h"
#include "exact_solution.h"
#include "grid_controls.h"
#include "held_chart_layout.h"
#include "limiter_part.h"
#include "order_chart.h"
#include "packet_part.h"
#include "run_clock.h"
#include "scheme_tab.h"
#include "spectrum.h"
#include "velmora_charts.h"
#include "velmora_table.h"
#include "velmora_views.h"
#include "window_identity.h"
#include "window_menus.h"
#include "window_zoom.h"
#include "wrapping_tabs.h"

namespace {

// The timer's interval: a run of 100 steps plays in about three seconds.
constexpr int tickMilliseconds = 30;
// Round the window, in pixels (the style's own margin is about 11).
constexpr int windowMargin = 6;

} // namespace

const WorkbenchTable &Form::workbenchTable()
{
    return velmoraTable();
}

Form::Form(QWidget *parent)
    : QWidget(parent), controls(std::make_unique<GridControls>()), gridParameters(nullptr), method(advection::Scheme::Upwind),
      currentTime(0.0), nextSnapshotTime(1)
{
    setWorkbenchTable(*this, workbenchTable());
    Q_INIT_RESOURCE(velmora);
    identifyWindow(this, tr("Velmora — advection workbench"), QStringLiteral(":/icons/Velmora.svg"),
                   QStringLiteral(WORKBENCH_DESKTOP_ENTRY));

    // One tab per row of schemes; the order chart has a curve for each.
    for (const SchemeRow &row : schemeRows())
        tabs.push_back(std::make_unique<SchemeTab>(row));
    orderChart = std::make_unique<OrderChart>(this);
    limiterPart = std::make_unique<LimiterPart>();
    packetPart = std::make_unique<PacketPart>();
    profileView = createProfileView();
    composeWindow(createTabs());

    // A step while paused is the very tick the timer would have made, so a
    // stepped run takes the same steps and ends by the same rules.
    runClock = new RunClock(this, statusLabel, controls->startButton, tickMilliseconds, [this] { Tick(); },
                            [this] { return runProgress(); });
    bindNamedMembers();
    runClock->setLockedInputs(
        {schemeTabs, pulseComboBox, packetWaveNumberRow, boundaryComboBox, nxSpinBox, ntSpinBox, nxSlider, ntSlider,
         limiterComboBox});
    connectControls();
    windowZoom = new WindowZoom(this);
    offerMenusAndExport();
    offerComparison();
    holdChartLayouts(*this);

    updateLimiter();
    initiateState();
    updateSpectrum();
}

QWidget *Form::createTabs()
{
    // Tab index = advection::Scheme of the tab's scheme. The flux-limited scheme's
    // page holds the limiter's charts where a linear one has its errors.
    schemeTabs = new WrappingTabWidget;
    schemeTabs->setObjectName(QStringLiteral("schemeTabs"));
    QStringList schemeTitles;
    for (const auto &tab : tabs) {
        const QList<QWidget *> column = tab->row.isLinear() ? tab->errorColumn() : limiterPart->column();
        schemeTabs->addTab(tab->layOutPage(column), tab->row.title());
        schemeTitles.append(tab->row.title());
    }
    statusLabel = createStatusLabel(schemeTitles);

    solutionErrorLabel = createLabel(QStringLiteral("solutionErrorLabel"), QString());
    // One line high also while empty, so setting or clearing the error does
    // not move the tabs above it (and lay their charts out again).
    solutionErrorLabel->setMinimumHeight(solutionErrorLabel->fontMetrics().height());
    // Its texts (a tab without a run names its scheme) must not widen the
    // window either: the tabs above set the width, ample for the longest.
    solutionErrorLabel->setSizePolicy(QSizePolicy::Ignored, solutionErrorLabel->sizePolicy().verticalPolicy());
    return schemeTabs;
}

void Form::composeWindow(QWidget *tabsColumn)
{
    auto *leftHalf = new QVBoxLayout;
    leftHalf->addWidget(profileView);
    leftHalf->addLayout(controls->createLayout());
    // Under the controls, shown with the packet only; its line is kept
    // for it with any pulse.
    leftHalf->addWidget(packetPart->packetSpeedLabel);
    leftHalf->addLayout(orderChart->createLayout());
    auto *rightHalf = new QVBoxLayout;
    rightHalf->addWidget(tabsColumn);
    rightHalf->addWidget(solutionErrorLabel);
    rightHalf->addWidget(statusLabel);
    // The controls' half keeps the width its texts ask for; the tabs, with
    // the solution chart, take what a wider window adds.
    auto *window = new QHBoxLayout;
    // Narrow margins round the window: the order readouts of every row, two
    // lines each in Russian, need the height a laptop's screen leaves.
    window->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    window->addLayout(leftHalf, 0);
    window->addLayout(rightHalf, 1);
    // Larger than the screen at a large zoom: then it scrolls.
    layOutZoomable(this, window);
    // In reading order, row by row: the check box stands beside T, after
    // the boundary's box above it and before NX below it.
    setTabOrder(controls->boundaryComboBox, controls->exactCheckBox);
    setTabOrder(controls->exactCheckBox, controls->nxSpinBox);
}

void Form::connectControls()
{
    connect(pulseComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::selectionChanged);
    connect(boundaryComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::selectionChanged);
    connect(packetWaveNumberSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &Form::selectionChanged);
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
    connect(limiterComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Form::updateLimiter);
}

void Form::offerMenusAndExport()
{
    colourBlindSafeAction = new QAction(tr("Colour-blind-safe colours"), this);
    colourBlindSafeAction->setObjectName(QStringLiteral("colourBlindSafeAction"));
    colourBlindSafeAction->setCheckable(true);
    addAction(colourBlindSafeAction);
    connect(colourBlindSafeAction, &QAction::toggled, this, &Form::useColourBlindSafeColours);
    applyCurveLooks();

    // Every chart can be fitted to what it draws, and saved.
    for (QChartView *view : findChildren<QChartView *>())
        offerFitToData(view);
    windowMenus = new WindowMenus(this);
    windowMenus->viewMenu->addAction(colourBlindSafeAction);
    for (QChartView *view : findChildren<QChartView *>())
        offerChartExport(view);
}

Form::~Form()
{
    // QWidget's destructor hides the controls after the parts are gone, and
    // a spin box with typed text commits it as it hides: no slot of this
    // window may answer that.
    for (QWidget *control : findChildren<QWidget *>())
        disconnect(control, nullptr, this, nullptr);
    orderChart->stop();
    delete gridParameters;
}

void Form::closeEvent(QCloseEvent *event)
{
    // A closed window draws nothing: its study stops here rather than
    // computing on a pooled thread for tenths of a second more.
    orderChart->stop();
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
    profileSeries = createLineSeries(QStringLiteral("profileSeries"), Qt::blue);
    profileSeries->setName(QStringLiteral("u(x, 0)"));
    return createProfileChart(profileSeries, &profileHeightAxis);
}

void Form::update_nx_from_slider(int log_n)
{
    controls->showIntervals(intervalsAtSlider(log_n));
    initiateState();
    updateSpectrum();
}

void Form::update_nx(int n)
{
    controls->showIntervals(snapIntervals(n, gridParameters->getNX() - 1));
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
    controls->showSteps(*gridParameters);
}

void Form::updateSpectrum()
{
    const std::vector<double> heights = advection::spectrumBarHeights(advection::amplitudeSpectrum(u));
    QList<qreal> values;
    values.reserve(static_cast<int>(heights.size()));
    for (double height : heights)
        values.append(height);
    for (const auto &tab : tabs)
        if (tab->row.isLinear())
            tab->drawSpectrum(values);
}

void Form::initiateState()
{
    delete gridParameters;
    gridParameters = new advection::GridParameters(advection::makeGrid(nxSpinBox->value(), ntSpinBox->value()));

    const advection::PulseShape pulse = chosenPulse();
    packetWaveNumberSpinBox->setEnabled(packetChosen());
    showPulseRanges();
    // u(x, 0): the pulse; periodic, u0(x mod 10), whose last point is the first.
    u = advection::sampleExactSolution(pulse, gridParameters->getNX(), gridParameters->getDx(), 0.0, chosenBoundary());
    uNext.resize(u.size());

    refillCurve(profileSeries, solutionPoints());
    profileSeries->setName(pulseComboBox->currentText());

    updateLabels();
    updateDispersionDiffusion();
    clearSolutionCharts();
    statusLabel->clear();
    limiterPart->restart(pulse, u);
    swebyPairs.clear();
    startOrderStudy();
}

void Form::updateDispersionDiffusion()
{
    method = static_cast<advection::Scheme>(schemeTabs->currentIndex());
    for (const auto &tab : tabs)
        if (tab->row.isLinear())
            tab->drawErrors(gridParameters->getAlpha(), gridParameters->getNX());
    packetPart->showSpeeds(tabOf(method).row, packetWaveNumberSpinBox->value(), gridParameters->getAlpha(),
                           packetChosen());
}

void Form::updateLimiter()
{
    limiterPart->drawLimiter();
    // The points, the total variation and the snapshots of an earlier run
    // belong to the limiter it ran with.
    limiterPart->clearRun();
    for (const auto &tab : tabs)
        if (!tab->row.isLinear())
            tab->clearRun();
    showSolutionError();
    drawExactSolution();
    // The high-resolution curve of the order chart is the chosen limiter's.
    startOrderStudy();
}

advection::PulseShape Form::chosenPulse() const
{
    if (!packetChosen())
        return currentEnum<advection::Pulse>(pulseComboBox);
    // On the grid of the boxes, which the order study may ask for before the
    // window has made its own.
    const velmoraViews::PulseChoice packet(advection::Pulse::WavePacket, packetWaveNumberSpinBox->value());
    return velmoraViews::shapeOn(packet, nxSpinBox->value());
}

bool Form::packetChosen() const
{
    return currentEnum<advection::Pulse>(pulseComboBox) == advection::Pulse::WavePacket;
}

void Form::showPulseRanges()
{
    // The packet swings between -1 and 1; the other pulses stay within 0 ... 1
    // and keep the frames they have always had.
    const bool packet = packetChosen();
    const double profileLowest = packet ? -1.003 : 0.0;
    if (profileHeightAxis->min() != profileLowest)
        profileHeightAxis->setRange(profileLowest, 1.003);
    for (const auto &tab : tabs)
        tab->setSolutionRange(packet ? -packetSolutionHeight : -0.5, packet ? packetSolutionHeight : 1.5);
}

void Form::startOrderStudy()
{
    orderChart->start({chosenPulse(), nxSpinBox->value(), ntSpinBox->value(), limiterPart->chosen(), chosenBoundary()});
}

void Form::emphasizeCurrentOrderCurve()
{
    orderChart->emphasize(method);
}

void Form::useColourBlindSafeColours(bool safe)
{
    const QSignalBlocker block(colourBlindSafeAction);
    colourBlindSafeAction->setChecked(safe);
    applyCurveLooks();
}

void Form::applyCurveLooks()
{
    orderChart->applyLooks(colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe
                                                              : CurvePalette::Standard);
}
