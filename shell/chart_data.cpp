// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_data.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// Shortest decimal that reads back to the same double ("0.1", not
// "0.10000000000000001").
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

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
    if (!bars || !curves || bars->max() == bars->min())
        return j;
    return curves->min() + (j - bars->min()) * ((curves->max() - curves->min()) / (bars->max() - bars->min()));
}

QString seriesName(const QAbstractSeries *series, int index)
{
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
    text += QStringLiteral("series,x,y") + lineEnd;

    const QValueAxis *curves = curveScale(chart);
    const QList<QAbstractSeries *> all = chart->series();
    for (int s = 0; s < all.size(); ++s) {
        const QString name = csvField(seriesName(all[s], s)) + QLatin1Char(',');
        if (auto *xy = qobject_cast<QXYSeries *>(all[s])) {
            for (const QPointF &point : xy->points())
                text += name + number(point.x()) + QLatin1Char(',') + number(point.y()) + lineEnd;
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(all[s])) {
            const QValueAxis *barAxis = horizontalValueAxis(bars);
            for (const QBarSet *set : bars->barSets())
                for (int j = 0; j < set->count(); ++j)
                    text += name + number(barPlace(j, barAxis, curves)) + QLatin1Char(',') + number(set->at(j))
                            + lineEnd;
        }
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(text.toUtf8()) < 0 || !file.commit())
        return file.errorString();
    return QString();
}
