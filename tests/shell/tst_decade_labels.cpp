// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <cmath>

#include "decade_labels.h"

QT_CHARTS_USE_NAMESPACE

namespace {

// A chart as the workbenches make theirs: one curve from 10^low to 10^high
// on a logarithmic axis up (or across) whose labels are kept readable.
struct LogChart
{
    QChartView view;
    QLogValueAxis *axis = new QLogValueAxis;
    QLogValueAxis *grid = new QLogValueAxis;

    LogChart(double low, double high, Qt::Orientation orientation, QSize size, int fewestDecades)
    {
        auto *chart = new QChart;
        auto *curve = new QLineSeries;
        const bool up = orientation == Qt::Vertical;
        const auto point = [up](double along, double other) {
            return up ? QPointF(other, along) : QPointF(along, other);
        };
        curve->append(point(std::pow(10.0, low), 0.0));
        curve->append(point(std::pow(10.0, high), 1.0));
        chart->addSeries(curve);
        chart->legend()->hide();
        auto *other = new QValueAxis;
        other->setRange(0.0, 1.0);
        axis->setLabelFormat(QStringLiteral("%.0e"));
        axis->setRange(std::pow(10.0, low), std::pow(10.0, high));
        grid->setRange(axis->min(), axis->max());
        grid->setLabelsVisible(false);
        chart->addAxis(axis, up ? Qt::AlignLeft : Qt::AlignBottom);
        chart->addAxis(other, up ? Qt::AlignBottom : Qt::AlignLeft);
        chart->addAxis(grid, up ? Qt::AlignLeft : Qt::AlignBottom);
        curve->attachAxis(axis);
        curve->attachAxis(other);
        // The view is made with a chart of its own, which it lets go of, not
        // deletes, when it is handed another.
        QChart *firstChart = view.chart();
        view.setChart(chart);
        delete firstChart;
        keepDecadeLabelsReadable(chart, axis, fewestDecades, grid);
        view.resize(size);
        view.show();
        // The chart lays out on posted events; a few rounds let the base
        // the first layout chose lay it out again.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The texts of the axis labels the chart holds, visible or not: every
    // text in the scene but the chart's other axis's (0, 0.2, … 1).
    QStringList labels(bool visibleOnly) const
    {
        QStringList texts;
        for (const QGraphicsItem *item : view.scene()->items()) {
            const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            if (!text || (visibleOnly && !text->isVisible()) || !text->toPlainText().contains(QLatin1Char('e')))
                continue;
            texts.append(text->toPlainText());
        }
        texts.sort();
        return texts;
    }
};

} // namespace

class TestDecadeLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelsReadable_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fewestDecades");
        QTest::addColumn<int>("fewestLabels");
        // 1e-300 … 1: a stiff λ's errors under "Fit to data"; a view 150 px
        // high leaves its plot about 55 px, room for two labels.
        QTest::addRow("300 decades up, 150 px") << -300.0 << 0.0 << Qt::Vertical << QSize(400, 150) << 2 << 2;
        QTest::addRow("300 decades up, 400 px") << -300.0 << 0.0 << Qt::Vertical << QSize(400, 400) << 2 << 6;
        QTest::addRow("300 decades across, 300 px") << -300.0 << 0.0 << Qt::Horizontal << QSize(300, 200) << 1 << 2;
        // 1e-20 … 1e2: λ = -50, T = 1, NT = 10.
        QTest::addRow("22 decades up, 150 px") << -20.0 << 2.0 << Qt::Vertical << QSize(400, 150) << 2 << 2;
        QTest::addRow("22 decades up, 250 px") << -20.0 << 2.0 << Qt::Vertical << QSize(400, 250) << 2 << 4;
        QTest::addRow("22 decades across, 300 px") << -20.0 << 2.0 << Qt::Horizontal << QSize(300, 200) << 1 << 2;
        // 1e-7 … 1: the error charts' fixed range; every second decade would
        // put four labels in 55 px, and the chart would hide two of them.
        QTest::addRow("7 decades up, 150 px") << -7.0 << 0.0 << Qt::Vertical << QSize(400, 150) << 2 << 2;
        // 1e-6 … 1e-2: a gentle run.
        QTest::addRow("4 decades up, 150 px") << -6.0 << -2.0 << Qt::Vertical << QSize(400, 150) << 2 << 2;
        QTest::addRow("4 decades across, 300 px") << -6.0 << -2.0 << Qt::Horizontal << QSize(300, 200) << 1 << 2;
    }

    // No label cut short to "…" and none hidden behind its neighbour, and
    // still enough of them to read the scale by.
    void labelsReadable()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QSize, size);
        QFETCH(int, fewestDecades);
        QFETCH(int, fewestLabels);

        const LogChart chart(low, high, orientation, size, fewestDecades);
        const QStringList all = chart.labels(false);
        for (const QString &label : all)
            QVERIFY2(!label.contains(QChar(0x2026)) && !label.contains(QStringLiteral("...")), qPrintable(label));
        QCOMPARE(chart.labels(true), all);
        QVERIFY2(all.size() >= fewestLabels, qPrintable(all.join(QLatin1Char(' '))));
        // The grid's lines fall on the labels' own decades.
        const int labelStep = qRound(std::log10(chart.axis->base()));
        const int gridStep = qRound(std::log10(chart.grid->base()));
        QCOMPARE(labelStep % gridStep, 0);
    }

    void everyDecadeWhereThereIsRoom_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("fewestDecades");
        QTest::addColumn<QStringList>("labels");
        // The error charts' own step, every second decade, is kept while it fits.
        QTest::addRow("22 decades, every second")
            << -20.0 << 2.0 << 2
            << QStringList{"1e+00", "1e+02", "1e-02", "1e-04", "1e-06", "1e-08",
                           "1e-10", "1e-12", "1e-14", "1e-16", "1e-18", "1e-20"};
        QTest::addRow("4 decades, every one")
            << -7.0 << -2.0 << 1 << QStringList{"1e-02", "1e-03", "1e-04", "1e-05", "1e-06", "1e-07"};
    }

    // A tall plot (a view 600 px high): the axis thins nothing it need not.
    void everyDecadeWhereThereIsRoom()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, fewestDecades);
        QFETCH(QStringList, labels);
        const LogChart chart(low, high, Qt::Vertical, QSize(400, 600), fewestDecades);
        QCOMPARE(chart.labels(true), labels);
    }
};

QTEST_MAIN(TestDecadeLabels)
#include "tst_decade_labels.moc"
