// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_data.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include "whole_file.h"

namespace {

// Builds a chart's numbers as CSV text in memory, then writes them out through a QSaveFile. The
// setters at the end leave column names and a companion pointer as dynamic properties on the chart
// and its series; saveChartData reads them back, so they count only if set before the save. Curves
// give a record per point, bar sets a record per bar, with the bar's index converted to the
// curves' horizontal scale.
const QString lineEnd = QStringLiteral("\r\n");

// Shortest decimal that reads back to the same double ("0.1", not
// "0.10000000000000001").
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Takes the first horizontal axis that is a QValueAxis; a logarithmic one fails the cast and is
// passed over. Null when none fits.
QValueAxis *horizontalValueAxis(QAbstractSeries *series)
{
    for (QAbstractAxis *axis : series->attachedAxes())
        if (axis->orientation() == Qt::Horizontal)
            if (auto *values = qobject_cast<QValueAxis *>(axis))
                return values;
    return nullptr;
}

// The horizontal scale the curves of the chart are drawn on.
QValueAxis *curveScale(const QChart *chart)
{
    for (QAbstractSeries *series : chart->series())
        if (qobject_cast<QXYSeries *>(series))
            if (QValueAxis *axis = horizontalValueAxis(series))
                return axis;
    return nullptr;
}

// Bar j stands at j on its own axis; where that axis spans the same width as
// the curves' scale, it stands at the matching place there, e.g. at the wave
// number kappa = j * 0.5 / H when the bars' axis runs 0 ... H and the curves'
// 0 ... 0.5. Without such axes the place is the bar's index.
double barPlace(int j, const QValueAxis *bars, const QValueAxis *curves)
{
    // A bar axis of zero width would make the division below divide by zero.
    if (!bars || !curves || bars->max() == bars->min())
        return j;
    // With bars on 0 ... 200 and curves on 0 ... 0.5, bar 50 stands at 0 + 50 * (0.5 / 200) =
    // 0.125.
    return curves->min() + (j - bars->min()) * ((curves->max() - curves->min()) / (bars->max() - bars->min()));
}

const char *const columnsProperty = "dataColumns";
const char *const columnProperty = "dataColumn";
const char *const companionProperty = "dataCompanion";
const char *const companionColumnProperty = "dataCompanionColumn";

QStringList columnsOf(const QChart *chart)
{
    const QStringList columns = chart->property(columnsProperty).toStringList();
    // Fewer than two names would leave no value column; the fallback guarantees one, so column 0
    // in a record exists.
    return columns.size() >= 2 ? columns : QStringList{QStringLiteral("x"), QStringLiteral("y")};
}

// The place of a series' values among the value columns (0 = the first
// after the horizontal one); unknown names fall back to it.
int valueColumn(const QStringList &columns, const QObject *series, const char *property)
{
    const int index = columns.indexOf(series->property(property).toString());
    // With columns x, a, b, the name b is found at 2 and gives 1. Both a missing name (-1) and the
    // horizontal column itself (0) give 0.
    return index >= 1 ? index - 1 : 0;
}

QString seriesName(const QAbstractSeries *series, int index)
{
    // The object name wins over the displayed one; a series with neither is numbered from 1.
    if (!series->objectName().isEmpty())
        return series->objectName();
    if (!series->name().isEmpty())
        return series->name();
    return QStringLiteral("series %1").arg(index + 1);
}

} // namespace

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString saveChartData(QChartView *view, const QString &fileName, const QStringList &settings)
{
    const QChart *chart = view->chart();
    QString text;
    const auto comment = [&text](const QString &line) {
        text += QStringLiteral("# ") + QString(line).replace(QLatin1Char('\n'), QLatin1Char(' ')) + lineEnd;
    };
    comment(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion());
    comment(QStringLiteral("chart: ") + chart->title());
    for (const QString &setting : settings)
        comment(setting);
    const QStringList columns = columnsOf(chart);
    QStringList header{QStringLiteral("series")};
    for (const QString &column : columns)
        header << csvField(column);
    text += header.join(QLatin1Char(',')) + lineEnd;

    // One record: the series' name, x, and the value columns, empty where
    // the series has no value.
    const int valueCount = static_cast<int>(columns.size()) - 1;
    const auto record = [&text, valueCount](const QString &name, double x, const QList<QPair<int, double>> &values) {
        QStringList fields;
        for (int i = 0; i < valueCount; ++i)
            fields << QString();
        for (const auto &value : values)
            fields[value.first] = number(value.second);
        text += name + QLatin1Char(',') + number(x) + QLatin1Char(',') + fields.join(QLatin1Char(',')) + lineEnd;
    };

    const QValueAxis *curves = curveScale(chart);
    const QList<QAbstractSeries *> all = chart->series();
    for (int s = 0; s < all.size(); ++s) {
        const QString name = csvField(seriesName(all[s], s));
        const int column = valueColumn(columns, all[s], columnProperty);
        if (auto *xy = qobject_cast<QXYSeries *>(all[s])) {
            const auto *companion = qobject_cast<const QXYSeries *>(xy->property(companionProperty).value<QObject *>());
            const int companionColumn = valueColumn(columns, xy, companionColumnProperty);
            const QList<QPointF> points = xy->points();
            const QList<QPointF> second = companion ? companion->points() : QList<QPointF>();
            for (int i = 0; i < points.size(); ++i) {
                QList<QPair<int, double>> values{{column, points[i].y()}};
                if (i < second.size())
                    values.append({companionColumn, second[i].y()});
                record(name, points[i].x(), values);
            }
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(all[s])) {
            const QValueAxis *barAxis = horizontalValueAxis(bars);
            for (const QBarSet *set : bars->barSets())
                for (int j = 0; j < set->count(); ++j)
                    record(name, barPlace(j, barAxis, curves), {{column, set->at(j)}});
        }
    }

    return writeWholeFile(fileName, text.toUtf8());
}

void setDataColumns(QChart *chart, const QStringList &columns)
{
    chart->setProperty(columnsProperty, columns);
}

void setDataColumn(QAbstractSeries *series, const QString &column)
{
    // Kept as a name and looked up at save time, so this may be called before or after
    // setDataColumns.
    series->setProperty(columnProperty, column);
}

void setDataCompanion(QXYSeries *series, QXYSeries *companion, const QString &column)
{
    // Stored as a QObject pointer, which the save casts back. The property neither owns nor tracks
    // the companion, so it must outlive later saves.
    series->setProperty(companionProperty, QVariant::fromValue<QObject *>(companion));
    series->setProperty(companionColumnProperty, column);
}
