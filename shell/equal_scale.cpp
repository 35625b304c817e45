#include "equal_scale.h"

#include <QMargins>
#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>

void keepEqualScale(QChart *chart, double width, double height)
{
    const QMargins base = chart->margins();
    // A chart's smallest size counts its margins, and its view follows that
    // size: left to grow with the margins given here, it would push the view
    // larger, which asks for more margins, without end. The smallest size
    // stays the one the chart has with its own margins.
    chart->setMinimumSize(chart->effectiveSizeHint(Qt::MinimumSize));
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, base, width, height](const QRectF &area) {
        // The plot area the layout gives with the chart's own margins: the
        // one it gave now plus what was added before.
        const QMargins current = chart->margins();
        const double fullWidth = area.width() + (current.left() + current.right() - base.left() - base.right());
        const double fullHeight = area.height() + (current.top() + current.bottom() - base.top() - base.bottom());
        if (!(fullWidth > 0.0 && fullHeight > 0.0))
            return;
        // Pixels per unit: the smaller of the two scales fits both ranges;
        // the other direction gives up the rest.
        const double scale = std::min(fullWidth / width, fullHeight / height);
        const int spareWidth = std::max(0, static_cast<int>(std::lround(fullWidth - scale * width)));
        const int spareHeight = std::max(0, static_cast<int>(std::lround(fullHeight - scale * height)));
        const QMargins wanted(base.left() + spareWidth / 2, base.top() + spareHeight / 2,
                              base.right() + spareWidth - spareWidth / 2,
                              base.bottom() + spareHeight - spareHeight / 2);
        if (wanted != current)
            chart->setMargins(wanted);
    });
}
