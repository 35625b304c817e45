// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads back a chart's data file (RFC 4180, "#" header lines, a record of
// column names) and compares every number with the chart it came from, bit
// for bit.

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <QtTest>

#include <cmath>

QT_CHARTS_USE_NAMESPACE

struct ChartCsv
{
    QStringList header;                      // the "# " lines, without "# "
    QStringList columns;                     // the column names after "series"
    QStringList order;                       // series names in file order
    // Per series: x and its value, the first filled column after x, and
    // the column that value stands in.
    QMap<QString, QVector<QPointF>> series;
    QMap<QString, QString> valueColumn;
    // Per series, where its records fill a second value column (Im y beside
    // Re y): those values and that column.
    QMap<QString, QVector<double>> second;
    QMap<QString, QString> secondColumn;
};

// Splits one record into fields: quoted fields may hold commas and doubled quotes.
inline QStringList csvRecord(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

inline bool readChartCsv(const QString &path, ChartCsv *csv)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (!text.endsWith(QStringLiteral("\r\n")))
        return false;
    const QStringList lines = text.left(text.size() - 2).split(QStringLiteral("\r\n"));
    bool columns = false;
    for (const QString &line : lines) {
        if (!columns && line.startsWith(QStringLiteral("# "))) {
            csv->header << line.mid(2);
            continue;
        }
        if (!columns) {
            const QStringList names = csvRecord(line);
            // "series", the horizontal quantity and at least one value.
            if (names.size() < 3 || names.first() != QStringLiteral("series"))
                return false;
            csv->columns = names.mid(1);
            columns = true;
            continue;
        }
        const QStringList fields = csvRecord(line);
        if (fields.size() != csv->columns.size() + 1)
            return false;
        bool xOk = false;
        const double x = fields[1].toDouble(&xOk);
        if (!xOk)
            return false;
        QList<int> filled;
        for (int f = 2; f < fields.size(); ++f)
            if (!fields[f].isEmpty())
                filled << f;
        if (filled.isEmpty() || filled.size() > 2)
            return false;
        bool yOk = false;
        const double y = fields[filled[0]].toDouble(&yOk);
        if (!yOk)
            return false;
        const QString &name = fields[0];
        const QString column = csv->columns[filled[0] - 1];
        if (!csv->series.contains(name)) {
            csv->order << name;
            csv->valueColumn[name] = column;
        } else if (csv->valueColumn[name] != column) {
            return false;
        }
        csv->series[name].append(QPointF(x, y));
        if (filled.size() == 2) {
            bool secondOk = false;
            csv->second[name].append(fields[filled[1]].toDouble(&secondOk));
            csv->secondColumn[name] = csv->columns[filled[1] - 1];
            if (!secondOk)
                return false;
        }
    }
    return columns;
}

inline bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Every line series' points exactly; every bar's height exactly, and its
// place through `barPlace(j)`, within a few units of the last digit.
template <class BarPlace>
void compareWithChart(const ChartCsv &csv, const QChart *chart, BarPlace barPlace)
{
    QStringList names;
    for (QAbstractSeries *series : chart->series()) {
        const QString name = !series->objectName().isEmpty() ? series->objectName()
                             : !series->name().isEmpty()     ? series->name()
                                 : QStringLiteral("series %1").arg(chart->series().indexOf(series) + 1);
        const QVector<QPointF> read = csv.series.value(name);
        // A series without points has no rows, so it has no place in the order.
        if (!read.isEmpty())
            names << name;
        if (auto *xy = qobject_cast<QXYSeries *>(series)) {
            const QList<QPointF> drawn = xy->points();
            QCOMPARE(read.size(), drawn.size());
            for (int i = 0; i < drawn.size(); ++i) {
                QVERIFY2(sameNumber(read[i].x(), drawn[i].x()), qPrintable(name));
                QVERIFY2(sameNumber(read[i].y(), drawn[i].y()), qPrintable(name));
            }
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            const QBarSet *set = bars->barSets().value(0);
            QCOMPARE(read.size(), set ? set->count() : 0);
            for (int j = 0; j < read.size(); ++j) {
                QVERIFY2(sameNumber(read[j].y(), set->at(j)), qPrintable(name));
                QVERIFY2(std::abs(read[j].x() - barPlace(j)) <= 4e-16 * std::max(1.0, std::abs(barPlace(j))),
                         qPrintable(name));
            }
        }
    }
    QCOMPARE(csv.order, names);
}
