// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_chart.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtConcurrent/QtConcurrentRun>

#include "chart_data.h"
#include "chart_parts.h"
#include "curve_refill.h"
#include "decade_labels.h"
#include "hover_values.h"
#include "reserved_label.h"
#include "velmora_charts.h"
#include "velmora_views.h"

namespace {

// The readouts stand in a column beside the chart, two fifths of the row:
// wide enough for the longest scheme name with a verdict in words on two
// lines, so that five of them and the footnote are no taller than the chart.
constexpr int chartStretch = 3;
constexpr int readoutStretch = 2;
// Each readout has its own colour: two pixels between them are enough, and
// leave room for five of two lines each in Russian at the smallest size.
constexpr int readoutSpacing = 2;

// The core's verdict on a study, short enough for the readout's line: a
// number only where it measured one, marked with an asterisk (and explained
// by the footnote) where the two finest grid pairs still disagree by more
// than the core's settled spread.
QString verdictText(const advection::OrderStudy &study)
{
    QString value = QStringLiteral("\u2013");
    switch (study.verdict) {
    case advection::OrderVerdict::Measured:
        value = QString::number(*study.observedOrder, 'f', 2);
        if (study.stillTooCoarse)
            value += QLatin1Char('*');
        break;
    case advection::OrderVerdict::ExactToRoundOff:
        value = QCoreApplication::translate("Form", "exact to round-off");
        break;
    case advection::OrderVerdict::NotConverging:
        value = QCoreApplication::translate("Form", "not converging");
        break;
    case advection::OrderVerdict::AsLargeAsSolution:
        value = QCoreApplication::translate("Form", "error as large as the solution");
        break;
    case advection::OrderVerdict::NotYetAsymptotic:
        value = QCoreApplication::translate("Form", "not yet in the asymptotic range");
        break;
    case advection::OrderVerdict::Unstable:
        value = QCoreApplication::translate("Form", "unstable");
        break;
    case advection::OrderVerdict::NoOrder:
        break;
    }
    return value;
}

// Every verdict a readout may give in words, and the widest number, marked:
// the readout keeps the room of the longest of them from the start.
QStringList readoutTexts(const QString &title)
{
    QStringList texts;
    for (advection::OrderVerdict verdict : {advection::OrderVerdict::ExactToRoundOff,
                                            advection::OrderVerdict::NotConverging,
                                            advection::OrderVerdict::AsLargeAsSolution,
                                            advection::OrderVerdict::NotYetAsymptotic,
                                            advection::OrderVerdict::Unstable}) {
        advection::OrderStudy study;
        study.verdict = verdict;
        texts << QCoreApplication::translate("Form", "%1: %2").arg(title, verdictText(study));
    }
    // Two digits before the point are more than any study gives.
    texts << QCoreApplication::translate("Form", "%1: %2").arg(title, QStringLiteral("10.00*"));
    return texts;
}

// The whole verdict of a marked readout, for its tooltip.
QString tooCoarseText(const advection::OrderStudy &study)
{
    return QCoreApplication::translate("Form", "%1, grids still too coarse for the order to show")
        .arg(QString::number(*study.observedOrder, 'f', 2));
}

} // namespace

bool OrderChart::Inputs::operator==(const Inputs &other) const
{
    return pulse == other.pulse && intervals == other.intervals && timeSteps == other.timeSteps
           && limiter == other.limiter && boundary == other.boundary;
}

OrderChart::OrderChart(QObject *owner)
    : wantedGeneration(std::make_shared<std::atomic<quint64>>(0))
{
    // A curve for every scheme; colours and dashes come from applyLooks.
    for (const SchemeRow &row : schemeRows()) {
        QLineSeries *series = createLineSeries(row.prefix + QStringLiteral("OrderSeries"), Qt::black);
        QPen pen = series->pen();
        pen.setWidthF(2.0);
        series->setPen(pen);
        series->setPointsVisible(true);
        series->setName(row.title());
        // A verdict in words is longer than a number: it wraps under the
        // chart instead of widening the controls' column, in the height of
        // the longest, so that a new study moves nothing.
        auto *label = new ReservedLabel(readoutTexts(row.title()));
        label->setObjectName(row.prefix + QStringLiteral("OrderLabel"));
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        curves.push_back({row, series, label});
    }
    orderFootnoteLabel =
        createLabel(QStringLiteral("orderFootnoteLabel"), tr("* grids still too coarse for the order to show"));
    orderFootnoteLabel->setSizePolicy(QSizePolicy::Ignored, orderFootnoteLabel->sizePolicy().verticalPolicy());
    orderFootnoteLabel->setWordWrap(true);
    // Its lines are kept while hidden: a study that marks an order, or one
    // that marks none, moves nothing.
    QSizePolicy kept = orderFootnoteLabel->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    orderFootnoteLabel->setSizePolicy(kept);
    orderFootnoteLabel->hide();
    orderMarker = new QScatterSeries;
    orderMarker->setObjectName(QStringLiteral("orderMarker"));
    orderMarker->setMarkerSize(11.0);
    orderMarker->setName(tr("current grid"));
    orderView = createView();
    showValuesOnHover(orderView, {tr("dx"), tr("L1 error"), QString()});

    orderWatcher = new QFutureWatcher<Result>(owner);
    orderWatcher->setObjectName(QStringLiteral("orderWatcher"));
    QObject::connect(orderWatcher, &QFutureWatcher<Result>::finished, orderWatcher, [this] { show(); });
}

OrderChart::~OrderChart()
{
    stop();
    // Its finished signal must not reach a chart that is gone.
    delete orderWatcher;
}

QChartView *OrderChart::createView()
{
    auto *chart = createLabelledChart();
    chart->legend()->setVisible(false);
    chart->setTitle(tr("Order of accuracy"));
    setDataColumns(chart, {QStringLiteral("dx"), QStringLiteral("L1 error")});
    for (const Curve &curve : curves)
        chart->addSeries(curve.series);
    chart->addSeries(orderMarker);

    // Fixed decades, so a new study moves the curves and lays nothing out:
    // dx from 10/1024 to 10/16 (a grid typed coarser than 16 intervals lies
    // to the right of the chart), errors from 1e-5 (Lax-Wendroff on the Gauss
    // pulse at 1024 intervals is near 2e-4) to 10.
    auto *spatialStep = new QLogValueAxis;
    spatialStep->setBase(10.0);
    spatialStep->setRange(0.005, 1.0);
    spatialStep->setLabelFormat(QStringLiteral("%g"));
    spatialStep->setTitleText(tr("dx"));
    chart->addAxis(spatialStep, Qt::AlignBottom);
    auto *error = new QLogValueAxis;
    error->setBase(10.0);
    error->setRange(1e-5, 10.0);
    error->setLabelFormat(QStringLiteral("%.0e"));
    error->setTitleText(tr("L1 error"));
    chart->addAxis(error, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(spatialStep);
        series->attachAxis(error);
    }
    // Fitted to an unstable scheme's errors the decades run to 1e+100 and
    // beyond: then a label every few decades.
    keepDecadeLabelsReadable(chart, spatialStep);
    keepDecadeLabelsReadable(chart, error);
    QChartView *view = createChartView(chart, QStringLiteral("orderView"));
    view->setMinimumHeight(orderViewMinimumHeight);
    return view;
}

QLayout *OrderChart::createLayout() const
{
    auto *readouts = new QVBoxLayout;
    readouts->setSpacing(readoutSpacing);
    for (const Curve &curve : curves)
        readouts->addWidget(curve.label);
    readouts->addWidget(orderFootnoteLabel);
    readouts->addStretch();
    auto *layout = new QHBoxLayout;
    layout->addWidget(orderView, chartStretch);
    layout->addLayout(readouts, readoutStretch);
    return layout;
}

void OrderChart::start(const Inputs &wanted)
{
    // Start re-makes the state from unchanged inputs: the study stands,
    // unless a close has stopped it.
    if (generation > 0 && wanted == inputs && wantedGeneration->load() == generation)
        return;
    inputs = wanted;
    ++generation;
    // The study it replaces gives up at its next question to the core, within
    // a few milliseconds, or does not start if it still waits for a thread.
    // Not waited for: the window answers the next change meanwhile, and the
    // new study queues behind it for those milliseconds at most.
    wantedGeneration->store(generation);
    orderWatcher->future().cancel();

    // Nothing of the older inputs stays on screen while the new study runs.
    for (const Curve &curve : curves) {
        emptyCurve(curve.series);
        curve.label->setText(tr("%1: %2").arg(curve.row.title(), QStringLiteral("\u2026")));
        curve.label->setToolTip(QString());
    }
    orderFootnoteLabel->hide();
    emptyCurve(orderMarker);

    studies.erase(std::remove_if(studies.begin(), studies.end(),
                                 [](const QFuture<Result> &study) { return study.isFinished(); }),
                  studies.end());
    studies.append(QtConcurrent::run(&OrderChart::compute, generation, inputs,
                                     std::shared_ptr<const std::atomic<quint64>>(wantedGeneration)));
    orderWatcher->setFuture(studies.last());
}

void OrderChart::stop()
{
    // Each study under way gives up at its next question to the core, within
    // a few milliseconds; one still waiting for a thread is not started.
    // Waiting for them costs no more than that, and afterwards no thread
    // computes for this window.
    wantedGeneration->store(0);
    for (QFuture<Result> &study : studies)
        study.cancel();
    for (QFuture<Result> &study : studies)
        study.waitForFinished();
    studies.clear();
}

OrderChart::Result OrderChart::compute(quint64 request, Inputs asked,
                                       std::shared_ptr<const std::atomic<quint64>> wanted)
{
    Result studied;
    studied.generation = request;
    studied.inputs = asked;
    const advection::StopRequest stopRequested = [request, &wanted] {
        return wanted->load(std::memory_order_relaxed) != request;
    };
    for (const SchemeRow &row : schemeRows()) {
        studied.studies.push_back(velmoraViews::orderStudyOf(row.scheme, asked.limiter, asked.pulse, asked.intervals,
                                                             asked.timeSteps, asked.boundary, stopRequested));
        if (studied.studies.back().stopped) {
            studied.stopped = true;
            break;
        }
    }
    return studied;
}

void OrderChart::show()
{
    const QFuture<Result> future = orderWatcher->future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    Result finished = future.result();
    if (finished.stopped || finished.generation != generation)
        return; // stopped, or asked for inputs that have changed since
    result = std::move(finished);

    bool anyMarked = false;
    for (const Curve &curve : curves) {
        const advection::OrderStudy &study = result.studies[static_cast<std::size_t>(curve.row.index())];
        // A logarithmic axis has no place for an error of 0 (a = 1 is exact).
        QList<QPointF> points;
        for (const advection::GridError &grid : study.grids)
            if (grid.error && *grid.error > 0.0)
                points.append(QPointF(grid.spatialStep, *grid.error));
        refillCurve(curve.series, points);
        curve.label->setText(tr("%1: %2").arg(curve.row.title(), verdictText(study)));
        const bool marked = study.verdict == advection::OrderVerdict::Measured && study.stillTooCoarse;
        curve.label->setToolTip(marked ? tr("%1: %2").arg(curve.row.title(), tooCoarseText(study)) : QString());
        anyMarked = anyMarked || marked;
    }
    orderFootnoteLabel->setVisible(anyMarked);
    emphasize(current);
}

void OrderChart::emphasize(advection::Scheme scheme)
{
    current = scheme;
    const auto index = static_cast<std::size_t>(scheme);
    for (std::size_t i = 0; i < curves.size(); ++i)
        curves[i].series->setOpacity(i == index ? 1.0 : 0.3);

    // The marker sits on the current grid, the first of the study.
    QList<QPointF> marker;
    if (result.generation == generation && index < result.studies.size()) {
        const advection::OrderStudy &study = result.studies[index];
        if (!study.grids.empty() && study.grids.front().error && *study.grids.front().error > 0.0)
            marker.append(QPointF(study.grids.front().spatialStep, *study.grids.front().error));
        orderMarker->setColor(curveLook(curves[index].row.colours, palette).colour);
    }
    refillCurve(orderMarker, marker);
}

void OrderChart::applyLooks(CurvePalette wanted)
{
    palette = wanted;
    for (const Curve &curve : curves) {
        const CurveLook look = curveLook(curve.row.colours, palette);
        // All four on one chart: the dash tells them apart without colour.
        applyCurveLook(curve.series, look, true);
        // The readout in its curve's colour darkened halfway to black, so
        // that it reads on the window's grey and names the curve it belongs to.
        QPalette colours = curve.label->palette();
        colours.setColor(QPalette::WindowText, readoutColour(look.colour));
        curve.label->setPalette(colours);
    }
    emphasize(current);
}
