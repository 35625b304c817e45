// SPDX-License-Identifier: GPL-3.0-or-later
#include "equal_scale.h"

#include <QGraphicsLayout>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>

void keepEqualScale(QChart *chart, double width, double height)
{
    // The layout's own plot area is found with the plot area left to the
    // layout; then the centred part of it in proportion is set as the plot
    // area. Margins and title keep the chart's whole width (spare room put
    // into the margins would narrow the title to the plot's width, and cut
    // it short on a low chart). A new size or new fonts (the window's zoom)
    // hand the plot area back to the layout first, and the whole chart is
    // laid out again (an empty plot area alone asks for no new pass): else
    // the chart keeps the square of its former size, so a view made lower
    // drew its lowest labels and axis title past its edge, and the title
    // keeps the width it was wrapped to before the view grew (at 200 % zoom
    // "Stability regions" on two lines over the plot).
    const auto layOutAgain = [chart] {
        chart->setPlotArea(QRectF());
        chart->layout()->invalidate();
    };
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, layOutAgain);
    for (QAbstractAxis *axis : chart->axes()) {
        QObject::connect(axis, &QAbstractAxis::labelsFontChanged, chart, layOutAgain);
        QObject::connect(axis, &QAbstractAxis::titleFontChanged, chart, layOutAgain);
    }
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, width, height](const QRectF &area) {
        if (!(area.width() > 0.0 && area.height() > 0.0))
            return;
        // Pixels per unit: the smaller of the two scales fits both ranges;
        // the other direction gives up the rest. An area already in
        // proportion (the one set here) stays.
        const double scale = std::min(area.width() / width, area.height() / height);
        const QSizeF wanted(std::round(scale * width), std::round(scale * height));
        if (std::abs(area.width() - wanted.width()) < 1.0 && std::abs(area.height() - wanted.height()) < 1.0)
            return;
        QRectF proportional(QPointF(), wanted);
        proportional.moveCenter(area.center());
        chart->setPlotArea(QRectF(QPointF(std::round(proportional.left()), std::round(proportional.top())), wanted));
        // A plot area set by hand moves the series at once; the axes and
        // grid follow at the chart's next layout pass, asked for here.
        chart->layout()->invalidate();
    });
}
