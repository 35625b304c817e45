// SPDX-License-Identifier: GPL-3.0-or-later
#include "hover_values.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineF>
#include <QRectF>
#include <QToolTip>
#include <QVariant>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <limits>

namespace {

// How near a data point the pointer must be for its tooltip, in pixels.
constexpr double reach = 10.0;

QString pair(const QString &xName, double x, const QString &yName, double y)
{
    return QStringLiteral("%1 = %2, %3 = %4")
        .arg(xName, QString::number(x, 'g', 4), yName, QString::number(y, 'g', 4));
}

// The series' name before its values: "Upwind, t = 2.00: x = 2.5, u = 0.61".
QString named(const QString &series, const QString &values)
{
    return series.isEmpty() ? values : QStringLiteral("%1: %2").arg(series, values);
}

class HoverFilter : public QObject
{
public:
    HoverFilter(QChartView *view, const HoverNames &names)
        : QObject(view), view(view), names(names)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = hoverText(view, names, help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, view->viewport());
        // The event stops here even when there is no text, so the viewport does not handle it a
        // second time.
        return true;
    }

private:
    QChartView *view;
    HoverNames names;
};

} // namespace

void showValuesOnHover(QChartView *view, const HoverNames &names)
{
    // The view owns the filter. Qt asks the filter installed last first, and this one consumes
    // tooltip events, so after a second call for the same view the newer names win.
    view->viewport()->installEventFilter(new HoverFilter(view, names));
}

QString hoverText(const QChartView *view, const HoverNames &names, QPoint viewportPoint)
{
    QChart *chart = view->chart();
    // From viewport to scene to chart coordinates, the ones plotArea and mapToPosition use, so the
    // distances below are in pixels whatever the axes' scales.
    const QPointF at = chart->mapFromScene(view->mapToScene(viewportPoint));
    if (!chart->plotArea().contains(at))
        return {};

    // The curves are drawn over the bars, so a curve's point near the
    // pointer wins over the bar under it.
    QXYSeries *nearestCurve = nullptr;
    // The first visible curve, near the pointer or not; a bar's place is read on its axis further
    // down.
    QXYSeries *anyCurve = nullptr;
    QPointF nearestPoint;
    // Starts at the limit and only shrinks. A point exactly 10 pixels away still counts, and of
    // two equally near points the later one wins.
    double nearestDistance = reach;
    const QList<QAbstractSeries *> allSeries = chart->series();
    for (QAbstractSeries *series : allSeries) {
        auto *curve = qobject_cast<QXYSeries *>(series);
        if (!curve || !curve->isVisible())
            continue;
        if (!anyCurve)
            anyCurve = curve;
        const auto points = curve->points();
        for (const QPointF &point : points) {
            const double distance = QLineF(chart->mapToPosition(point, curve), at).length();
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearestCurve = curve;
                nearestPoint = point;
            }
        }
    }
    if (nearestCurve) {
        // A property that is set wins even when it is an empty string, which gives the values
        // without a name.
        const QVariant fullName = nearestCurve->property(hoverNameProperty);
        return named(fullName.isValid() ? fullName.toString() : nearestCurve->name(),
                     pair(names.x, nearestPoint.x(), names.y, nearestPoint.y()));
    }

    for (QAbstractSeries *series : allSeries) {
        auto *bars = qobject_cast<QAbstractBarSeries *>(series);
        if (!bars || !bars->isVisible())
            continue;
        const double width = bars->barWidth();
        for (QBarSet *set : bars->barSets()) {
            for (int j = 0; j < set->count(); ++j) {
                // Bar j stands at j on its series' own horizontal axis.
                const QPointF corner = chart->mapToPosition(QPointF(j - width / 2, 0.0), bars);
                // A negative value puts this corner below the baseline; normalized() puts the
                // corners in order, as contains() needs.
                const QPointF top = chart->mapToPosition(QPointF(j + width / 2, set->at(j)), bars);
                // A bar thinner than a few pixels is still found near its middle.
                QRectF bar = QRectF(corner, top).normalized();
                // Widened evenly to 6 pixels: a bar 2 pixels wide gains 2 on each side.
                if (bar.width() < 6.0)
                    bar.adjust(-(6.0 - bar.width()) / 2, 0.0, (6.0 - bar.width()) / 2, 0.0);
                if (!bar.contains(at))
                    continue;
                const QPointF middle = chart->mapToPosition(QPointF(j, 0.0), bars);
                // The bars' axis counts 0, 1, 2, so the bar's middle is taken to its pixel and
                // read back on the curve's axis: bar 4 reads 0.125 if that axis has 0.125 there.
                // Without a visible curve the index itself is shown.
                const double x = anyCurve ? chart->mapToValue(middle, anyCurve).x() : j;
                return named(bars->name(), pair(names.x, x, names.bar, set->at(j)));
            }
        }
    }
    return {};
}
