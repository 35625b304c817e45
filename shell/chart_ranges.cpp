// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_ranges.h"

#include <QEvent>
#include <QPointer>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// A fitted linear axis leaves a twentieth of the values' spread on both sides
// of them, so a curve at its extreme is not drawn on the frame.
constexpr double spareShare = 0.05;

// What an axis was made with, and what carries it.
struct AxisState
{
    QPointer<QAbstractAxis> axis;
    double fixedMin = 0.0;
    double fixedMax = 1.0;
    bool visible = true;
    bool labelsVisible = true;
    bool carriesCurves = false;
    bool carriesBars = false;
    bool carriesSeries() const { return carriesCurves || carriesBars; }
};

std::pair<double, double> rangeOf(const QAbstractAxis *axis)
{
    if (auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return {log->min(), log->max()};
    if (auto *value = qobject_cast<const QValueAxis *>(axis))
        return {value->min(), value->max()};
    return {0.0, 0.0};
}

void setRangeOf(QAbstractAxis *axis, std::pair<double, double> range)
{
    if (rangeOf(axis) == range)
        return; // a range set again lays the chart out even when unchanged
    if (auto *log = qobject_cast<QLogValueAxis *>(axis))
        log->setRange(range.first, range.second);
    else if (auto *value = qobject_cast<QValueAxis *>(axis))
        value->setRange(range.first, range.second);
}

bool isLogarithmic(const QAbstractAxis *axis)
{
    return qobject_cast<const QLogValueAxis *>(axis) != nullptr;
}

bool isRanged(const QAbstractAxis *axis)
{
    return isLogarithmic(axis) || qobject_cast<const QValueAxis *>(axis) != nullptr;
}

class ChartRanges : public QObject
{
public:
    explicit ChartRanges(QChartView *view)
        : QObject(view), view(view)
    {
        setObjectName(QStringLiteral("chartRanges"));
        const QList<QAbstractSeries *> series = view->chart()->series();
        for (QAbstractAxis *axis : view->chart()->axes()) {
            if (!isRanged(axis))
                continue;
            AxisState state;
            state.axis = axis;
            std::tie(state.fixedMin, state.fixedMax) = rangeOf(axis);
            state.visible = axis->isVisible();
            state.labelsVisible = axis->labelsVisible();
            for (QAbstractSeries *one : series) {
                if (!one->attachedAxes().contains(axis))
                    continue;
                if (qobject_cast<QXYSeries *>(one))
                    state.carriesCurves = true;
                else if (qobject_cast<QAbstractBarSeries *>(one))
                    state.carriesBars = true;
            }
            axes.append(state);
            // A range the window sets (a new equation, a new study) is the
            // fixed range from then on; while fitted the data's wins again
            // as the chart is next drawn.
            const auto taken = [this, axis](qreal, qreal) { takeFixedRange(axis); };
            if (auto *log = qobject_cast<QLogValueAxis *>(axis))
                connect(log, &QLogValueAxis::rangeChanged, this, taken);
            else
                connect(static_cast<QValueAxis *>(axis), &QValueAxis::rangeChanged, this, taken);
        }
        view->viewport()->installEventFilter(this);
    }

    bool fitted = false;
    bool labels = false;

    void setFitted(bool on)
    {
        fitted = on;
        if (fitted)
            fit();
        else
            for (const AxisState &state : std::as_const(axes))
                if (state.axis)
                    apply(state.axis, {state.fixedMin, state.fixedMax});
    }

    void setLabels(bool on)
    {
        labels = on;
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            // An axis that hides under its decoration axis comes forward
            // with its labels, and the decoration (lines of its own ticks)
            // steps back meanwhile.
            bool revealed = false;
            for (const AxisState &state : std::as_const(axes))
                if (state.axis && state.axis->orientation() == orientation && state.carriesCurves
                    && !state.visible)
                    revealed = on;
            for (const AxisState &state : std::as_const(axes)) {
                if (!state.axis || state.axis->orientation() != orientation)
                    continue;
                if (state.carriesCurves) {
                    state.axis->setVisible(on || state.visible);
                    state.axis->setLabelsVisible(on || state.labelsVisible);
                } else if (!state.carriesSeries()) {
                    state.axis->setVisible(state.visible && !revealed);
                }
            }
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Points added since the last picture (a run's steps, a snapshot)
        // are in range before this one is drawn.
        if (event->type() == QEvent::Paint && fitted)
            fit();
        return false;
    }

private:
    void takeFixedRange(QAbstractAxis *axis)
    {
        if (applying)
            return;
        for (AxisState &state : axes)
            if (state.axis == axis)
                std::tie(state.fixedMin, state.fixedMax) = rangeOf(axis);
        if (fitted)
            view->viewport()->update();
    }

    void apply(QAbstractAxis *axis, std::pair<double, double> range)
    {
        applying = true;
        setRangeOf(axis, range);
        applying = false;
    }

    // The smallest and largest value the chart's series hold along the axis.
    std::optional<std::pair<double, double>> extentAlong(const AxisState &state) const
    {
        const bool logarithmic = isLogarithmic(state.axis);
        const bool horizontal = state.axis->orientation() == Qt::Horizontal;
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        const auto take = [&](double value) {
            if (!std::isfinite(value) || (logarithmic && value <= 0.0))
                return;
            low = std::min(low, value);
            high = std::max(high, value);
        };
        for (QAbstractSeries *series : view->chart()->series()) {
            if (!series->isVisible() || !series->attachedAxes().contains(state.axis))
                continue;
            if (auto *curve = qobject_cast<QXYSeries *>(series)) {
                const QList<QPointF> points = curve->points();
                for (const QPointF &point : points)
                    take(horizontal ? point.x() : point.y());
            } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
                // A bar stands at its index across, at its value up.
                if (horizontal)
                    continue;
                take(0.0);
                for (const QBarSet *set : bars->barSets())
                    for (int j = 0; j < set->count(); ++j)
                        take(set->at(j));
            }
        }
        if (low > high)
            return std::nullopt;
        return std::make_pair(low, high);
    }

    std::pair<double, double> fittedRange(const AxisState &state, std::pair<double, double> extent) const
    {
        auto [low, high] = extent;
        if (isLogarithmic(state.axis)) {
            // Whole decades: 2.0e-8 … 0.3 gives 1e-8 … 1.
            const double lowest = std::floor(std::log10(low));
            double highest = std::ceil(std::log10(high));
            if (highest <= lowest)
                highest = lowest + 1.0;
            return {std::pow(10.0, lowest), std::pow(10.0, highest)};
        }
        double spread = high - low;
        if (!(spread > 0.0))
            spread = low != 0.0 ? std::abs(low) * 0.2 : 1.0;
        // Across, the curves span their own extent (the bars of a spectrum
        // stand on a scale that must meet the curves' exactly); up, they get
        // room to spare.
        const double spare = state.axis->orientation() == Qt::Vertical || high == low ? spread * spareShare : 0.0;
        return {low - spare, high + spare};
    }

    void fit()
    {
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            std::optional<std::pair<double, double>> linear;
            std::optional<std::pair<double, double>> logarithmic;
            for (const AxisState &state : std::as_const(axes)) {
                if (!state.axis || state.axis->orientation() != orientation || !state.carriesCurves)
                    continue;
                const auto extent = extentAlong(state);
                if (!extent)
                    continue;
                const auto range = fittedRange(state, *extent);
                apply(state.axis, range);
                (isLogarithmic(state.axis) ? logarithmic : linear) = range;
            }
            // The decoration axes draw their lines over the same span.
            for (const AxisState &state : std::as_const(axes)) {
                if (!state.axis || state.axis->orientation() != orientation || state.carriesSeries())
                    continue;
                const auto &beside = isLogarithmic(state.axis) ? logarithmic : linear;
                if (beside)
                    apply(state.axis, *beside);
            }
        }
    }

    QChartView *view;
    QList<AxisState> axes;
    bool applying = false;
};

ChartRanges *rangesOf(const QChartView *view)
{
    return view->findChild<ChartRanges *>(QStringLiteral("chartRanges"), Qt::FindDirectChildrenOnly);
}

// Axis labels need no offer: a view gets its keeper on first use.
ChartRanges *keeperOf(QChartView *view)
{
    ChartRanges *ranges = rangesOf(view);
    return ranges ? ranges : new ChartRanges(view);
}

} // namespace

void offerFitToData(QChartView *view)
{
    keeperOf(view)->setProperty("fitOffered", true);
}

bool canFitToData(const QChartView *view)
{
    const ChartRanges *ranges = rangesOf(view);
    return ranges && ranges->property("fitOffered").toBool();
}

void fitToData(QChartView *view)
{
    if (canFitToData(view))
        rangesOf(view)->setFitted(true);
}

void useFixedRanges(QChartView *view)
{
    if (ChartRanges *ranges = rangesOf(view))
        if (ranges->fitted)
            ranges->setFitted(false);
}

bool isFittedToData(const QChartView *view)
{
    const ChartRanges *ranges = rangesOf(view);
    return ranges && ranges->fitted;
}

void showAxisLabels(QChartView *view, bool shown)
{
    ChartRanges *ranges = rangesOf(view);
    if (!ranges && !shown)
        return;
    keeperOf(view)->setLabels(shown);
}

bool axisLabelsShown(const QChartView *view)
{
    const ChartRanges *ranges = rangesOf(view);
    return ranges && ranges->labels;
}
