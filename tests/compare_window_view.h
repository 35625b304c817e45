// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a reader of a compare window sees, checked the same way in both
// programs: the table's rows and columns in sight, tick labels at round
// values, the curves' dash patterns, and the keys that close it.

#include <QtTest>

#include <QPen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <cmath>

#include "compare_window.h"
#include "curve_looks.h"

QT_CHARTS_USE_NAMESPACE

namespace compareView {

// Empty when every row and column of the table lies inside its viewport and
// neither scroll bar shows; else what is out of sight.
inline QString tableOutOfSight(const QTableWidget &table)
{
    if (table.verticalScrollBar()->isVisible() || table.horizontalScrollBar()->isVisible())
        return QStringLiteral("a scroll bar shows");
    const int rows = table.rowCount(), columns = table.columnCount();
    if (rows > 0 && table.rowViewportPosition(rows - 1) + table.rowHeight(rows - 1) > table.viewport()->height())
        return QStringLiteral("row %1 of %2 is cut").arg(rows).arg(rows);
    if (columns > 0
        && table.columnViewportPosition(columns - 1) + table.columnWidth(columns - 1) > table.viewport()->width())
        return QStringLiteral("column %1 of %2 is cut").arg(columns).arg(columns);
    return QString();
}

// The labels of an axis's ticks as its format writes them.
inline QStringList tickLabels(const QValueAxis &axis)
{
    QStringList labels;
    const double step = axis.tickInterval();
    const QByteArray format = axis.labelFormat().toLatin1();
    for (double k = std::ceil((axis.min() - axis.tickAnchor()) / step - 1e-9);
         axis.tickAnchor() + k * step <= axis.max() + 1e-9 * step; ++k)
        labels << QString::asprintf(format.constData(), axis.tickAnchor() + k * step);
    return labels;
}

// Empty when every axis ticks at the multiples of 1, 2 or 5 times a power of
// ten and every label reads back as its tick's value, with two labels at
// least and no two alike; else the first fault.
inline QString unroundTicks(const QChartView &view)
{
    for (QAbstractAxis *abstract : view.chart()->axes()) {
        auto *axis = qobject_cast<QValueAxis *>(abstract);
        if (!axis)
            return QStringLiteral("an axis without values");
        if (axis->tickType() != QValueAxis::TicksDynamic || axis->tickAnchor() != 0.0)
            return QStringLiteral("ticks not anchored at 0");
        const double step = axis->tickInterval();
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        if (std::abs(mantissa - 1.0) > 1e-9 && std::abs(mantissa - 2.0) > 1e-9 && std::abs(mantissa - 5.0) > 1e-9)
            return QStringLiteral("a step of %1").arg(step);
        const QStringList labels = tickLabels(*axis);
        QStringList distinct = labels;
        if (labels.size() < 2 || distinct.removeDuplicates() > 0)
            return QStringLiteral("labels %1").arg(labels.join(QLatin1Char(' ')));
        for (const QString &label : labels) {
            const double value = label.toDouble();
            const double multiple = value / step;
            if (std::abs(multiple - std::round(multiple)) > 1e-6)
                return QStringLiteral("label %1 on a step of %2").arg(label).arg(step);
        }
    }
    return QString();
}

// The dash pattern a curve of the given dash is drawn with.
inline QVector<qreal> dashPatternOf(Qt::PenStyle dash)
{
    return dash == Qt::CustomDashLine ? longDashPattern() : QPen(QBrush(Qt::black), 3.0, dash).dashPattern();
}

// The pattern a curve of this look is drawn with: its own for a dash past
// Qt's five.
inline QVector<qreal> dashPatternOf(const CurveLook &look)
{
    if (look.dash == Qt::CustomDashLine && !look.pattern.isEmpty())
        return look.pattern;
    return dashPatternOf(look.dash);
}

} // namespace compareView
