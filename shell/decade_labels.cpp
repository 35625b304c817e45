// SPDX-License-Identifier: GPL-3.0-or-later
#include "decade_labels.h"

#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QObject>
#include <QtCharts/QChart>
#include <QtCharts/QLogValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// A label hides where it would overlap the one before, so each needs its
// text's extent along the axis; two pixels more keep rounding on our side.
constexpr double labelPadding = 2.0;

// Grid lines closer than this merge into a grey band.
constexpr double gridSpacing = 5.0;

// 1, 2, 3, 5, 10, 20, 30, 50, …: the n-th step of the series. Three
// comes in so that four or five decades on a short axis still get two
// labels (1e-6 and 1e-3) where a step of five would leave one.
int niceStep(int n)
{
    static constexpr int mantissas[] = {1, 2, 3, 5};
    int step = mantissas[n % 4];
    for (int i = 0; i < n / 4; ++i)
        step *= 10;
    return step;
}

// The widest step: three labels span all of a double's range, 1e-308 …
// 1e308, and 10^200 is still a double.
constexpr int widestStep = 200;

// How many labels an axis of base 10^step draws over [10^low, 10^high]: the
// powers of the base within the range, its ends included.
int labelCount(double low, double high, int step)
{
    // A whisker of tolerance: log10 of 1e-7 is -7 give or take an ulp.
    constexpr double tolerance = 1e-9;
    return std::max(0, static_cast<int>(std::floor(high / step + tolerance) - std::ceil(low / step - tolerance)) + 1);
}

// The decades between labels on an axis over [10^low, 10^high] and `length`
// pixels long when each label needs `labelRoom` pixels along it.
int decadesPerLabel(double low, double high, double length, double labelRoom, int fewestDecades)
{
    int n = 0;
    while (niceStep(n) < fewestDecades)
        ++n;
    // The chart shares the length equally among the labels it draws.
    for (; niceStep(n) < widestStep; ++n)
        if (length / std::max(1, labelCount(low, high, niceStep(n))) >= labelRoom)
            break;
    return niceStep(n);
}

class DecadeLabels : public QObject
{
public:
    DecadeLabels(QChart *chart, QLogValueAxis *axis, int fewestDecades, QLogValueAxis *grid)
        : QObject(axis), chart(chart), axis(axis), fewest(std::max(1, fewestDecades)), grid(grid)
    {
        setStep(axis, fewest);
        connect(axis, &QLogValueAxis::rangeChanged, this, &DecadeLabels::fit);
        connect(axis, &QAbstractAxis::labelsFontChanged, this, &DecadeLabels::fit);
        connect(chart, &QChart::plotAreaChanged, this, &DecadeLabels::fit);
        fit();
    }

private:
    void fit()
    {
        const double low = std::log10(axis->min());
        const double high = std::log10(axis->max());
        if (!std::isfinite(low) || !std::isfinite(high) || !(high > low))
            return;
        const QRectF plot = chart->plotArea();
        const bool across = axis->orientation() == Qt::Horizontal;
        const double length = across ? plot.width() : plot.height();
        if (!(length > 0.0))
            return; // not laid out yet: the first layout calls again
        const QFontMetricsF metrics(axis->labelsFont());
        const auto labelText = [this](double decade) {
            return QString::asprintf(axis->labelFormat().toLatin1().constData(), std::pow(10.0, decade));
        };
        // Across, the widest of the two end labels ("1e-300" against "1e+00");
        // up, one line of text.
        double textExtent = across ? std::max(metrics.horizontalAdvance(labelText(std::floor(low))),
                                              metrics.horizontalAdvance(labelText(std::ceil(high))))
                                   : metrics.height();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 5's axes hide a label that overlaps the one before; Qt 6's draw
        // no label at all once the labels' boxes overlap, text margins
        // included, so there each label needs the whole box of the text item
        // the chart draws it with.
        QGraphicsTextItem box;
        box.setFont(axis->labelsFont());
        for (double decade : {std::floor(low), std::ceil(high)}) {
            box.setPlainText(labelText(decade));
            textExtent = std::max(textExtent, across ? box.boundingRect().width() : box.boundingRect().height());
        }
#endif
        const int step = decadesPerLabel(low, high, length, textExtent + labelPadding, fewest);
        setStep(axis, step);
        if (grid) {
            // The finest step that divides the labels' step and keeps the
            // lines apart.
            int lines = step;
            for (int n = 0; niceStep(n) < step; ++n)
                if (step % niceStep(n) == 0 && length * niceStep(n) / (high - low) >= gridSpacing) {
                    lines = niceStep(n);
                    break;
                }
            setStep(grid, lines);
        }
    }

    static void setStep(QLogValueAxis *target, int step)
    {
        const double base = std::pow(10.0, step);
        if (target->base() != base)
            target->setBase(base);
    }

    QChart *chart;
    QLogValueAxis *axis;
    int fewest;
    QLogValueAxis *grid;
};

} // namespace

void keepDecadeLabelsReadable(QChart *chart, QLogValueAxis *axis, int fewestDecades, QLogValueAxis *decadeGrid)
{
    new DecadeLabels(chart, axis, fewestDecades, decadeGrid);
}
