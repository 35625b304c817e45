// SPDX-License-Identifier: GPL-3.0-or-later
// The compare window draws what its owner's job computes off the GUI thread:
// every curve in its look, the refined grid's curves dashed and lighter, the
// table of measures, a second chart when there are two; ticks at round
// values; and when the settings change while a job still runs, only the
// newest result is drawn.
#include <QtTest>

#include <QCheckBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThreadPool>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "compare_window.h"
#include "compare_window_view.h"

QT_CHARTS_USE_NAMESPACE

namespace {

// Two schemes' results; the job's name goes in the table, so a test sees
// which job was drawn.
Comparison twoCurves(const QString &name, bool twoGrids, int charts = 1)
{
    ComparedChart chart{QStringLiteral("Final solutions"), QStringLiteral("x"), QStringLiteral("u"), {}};
    chart.curves << ComparedCurve{QStringLiteral("Upwind"), {QColor(255, 0, 0), Qt::SolidLine},
                                  {{0.0, 0.0}, {1.0, 0.5}, {2.0, 0.25}}, false}
                 << ComparedCurve{QStringLiteral("Lax-Wendroff"), {QColor(0, 0, 255), Qt::DotLine},
                                  {{0.0, 0.0}, {1.0, 1.0}, {2.0, -0.125}}, false};
    if (twoGrids)
        chart.curves << ComparedCurve{QStringLiteral("Upwind, half the intervals"), {QColor(255, 0, 0), Qt::SolidLine},
                                      {{0.0, 0.0}, {2.0, 0.5}}, true};
    Comparison comparison;
    for (int i = 0; i < charts; ++i)
        comparison.charts << chart;
    comparison.columns = QStringList{QStringLiteral("scheme"), QStringLiteral("L1 error")};
    comparison.rows = {{name, QStringLiteral("1.00e-02")}};
    return comparison;
}

QList<QLineSeries *> curvesOf(QChartView *view)
{
    QList<QLineSeries *> curves;
    for (QAbstractSeries *series : view->chart()->series())
        curves << qobject_cast<QLineSeries *>(series);
    return curves;
}

} // namespace

class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheCurvesAndTheTable()
    {
        QWidget owner;
        CompareWindow window(&owner, QStringLiteral("Compare schemes"));
        QSignalSpy drawn(&window, &CompareWindow::compared);
        window.compare([](bool twoGrids) { return twoCurves(QStringLiteral("first"), twoGrids); });
        QVERIFY(drawn.wait(5000));
        QVERIFY(window.isUpToDate());

        const QList<QLineSeries *> curves = curvesOf(window.compareView);
        QCOMPARE(curves.size(), 2);
        QCOMPARE(curves[1]->name(), QStringLiteral("Lax-Wendroff"));
        QCOMPARE(curves[1]->pen().color(), QColor(0, 0, 255));
        QCOMPARE(curves[1]->pen().style(), Qt::DotLine);
        QCOMPARE(curves[1]->points().value(2), QPointF(2.0, -0.125));
        QVERIFY(window.compareSecondView->isHidden());
        QCOMPARE(window.compareTable->rowCount(), 1);
        QCOMPARE(window.compareTable->item(0, 0)->text(), QStringLiteral("first"));
        QCOMPARE(window.compareTable->horizontalHeaderItem(1)->text(), QStringLiteral("L1 error"));

        // Two grids: the job runs again and the coarser grid's curve comes dashed and lighter.
        window.twoGridsCheckBox->setChecked(true);
        QVERIFY(drawn.wait(5000));
        const QList<QLineSeries *> withCoarse = curvesOf(window.compareView);
        QCOMPARE(withCoarse.size(), 3);
        QCOMPARE(withCoarse[2]->pen().style(), Qt::DashLine);
        QCOMPARE(withCoarse[2]->pen().color(), QColor(255, 0, 0).lighter(160));
    }

    // Each dash drawn with its own pattern, the shell's long dash included
    // (a pen made from the style alone would draw it solid).
    void everyDashIsDrawn_data()
    {
        QTest::addColumn<int>("dash");
        QTest::newRow("solid") << int(Qt::SolidLine);
        QTest::newRow("dash") << int(Qt::DashLine);
        QTest::newRow("dot") << int(Qt::DotLine);
        QTest::newRow("dash-dot") << int(Qt::DashDotLine);
        QTest::newRow("dash-dot-dot") << int(Qt::DashDotDotLine);
        QTest::newRow("long dash") << int(Qt::CustomDashLine);
    }
    void everyDashIsDrawn()
    {
        QFETCH(int, dash);
        const auto style = Qt::PenStyle(dash);
        QWidget owner;
        CompareWindow window(&owner, QStringLiteral("Compare methods"));
        QSignalSpy drawn(&window, &CompareWindow::compared);
        window.compare([style](bool) {
            ComparedChart chart{QString(), QStringLiteral("t/T"), QStringLiteral("Re y"), {}};
            chart.curves << ComparedCurve{QStringLiteral("curve"), {QColor(0, 128, 128), style},
                                          {{0.0, 1.0}, {1.0, 0.5}}, false};
            Comparison comparison;
            comparison.charts << chart;
            return comparison;
        });
        QVERIFY(drawn.wait(5000));
        const QPen pen = curvesOf(window.compareView).value(0)->pen();
        QCOMPARE(pen.style(), style);
        QCOMPARE(pen.dashPattern(), compareView::dashPatternOf(style));
        if (style == Qt::CustomDashLine)
            QCOMPARE(pen.dashPattern(), (QVector<qreal>{9.0, 3.0}));
    }

    // The values' axis ticks at a round step over the padded range of the
    // values, with the decimals the step needs; from 10^5 on in powers of ten.
    // Each row's values follow a drawn unit pulse in the same window, whose
    // step of 0.2 would tick a range of 3.5e12 more than 10^13 times.
    void ticksAreRound_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("a unit pulse") << 0.0 << 1.0 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
        QTest::newRow("a flat curve at 2") << 2.0 << 2.0 << QStringList{"1.96", "1.98", "2.00", "2.02", "2.04"};
        QTest::newRow("a run blown up to ±30")
            << -31.1872 << 29.0575 << QStringList{"-30", "-20", "-10", "0", "10", "20", "30"};
        QTest::newRow("an unstable method at 3373086009855.6")
            << 0.0 << 3373086009855.6
            << QStringList{"0.0e+00", "5.0e+11", "1.0e+12", "1.5e+12", "2.0e+12", "2.5e+12", "3.0e+12", "3.5e+12"};
        // A step of 0.02 is below the doubles' spacing at 10^12: the axis
        // keeps Qt's fixed places.
        QTest::newRow("a flat curve at 10^12") << 1e12 << 1e12 << QStringList();
    }
    void ticksAreRound()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QStringList, labels);
        QWidget owner;
        CompareWindow window(&owner, QStringLiteral("Compare methods"));
        QSignalSpy drawn(&window, &CompareWindow::compared);
        for (const auto &values : {qMakePair(0.0, 1.0), qMakePair(low, high)}) {
            window.compare([values](bool) {
                ComparedChart chart{QString(), QStringLiteral("t/T"), QStringLiteral("Re y"), {}};
                chart.curves << ComparedCurve{QStringLiteral("curve"), {Qt::red, Qt::SolidLine},
                                              {{0.0, values.first}, {1.0, values.second}, {2.0, values.first}},
                                              false};
                Comparison comparison;
                comparison.charts << chart;
                return comparison;
            });
            QVERIFY(drawn.wait(5000));
        }
        const QChart *chart = window.compareView->chart();
        auto *vertical = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
        if (labels.isEmpty()) {
            QCOMPARE(vertical->tickType(), QValueAxis::TicksFixed);
            return;
        }
        QCOMPARE(compareView::unroundTicks(*window.compareView), QString());
        QCOMPARE(compareView::tickLabels(*vertical), labels);
        QCOMPARE(compareView::tickLabels(*qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0))),
                 (QStringList{"0.0", "0.5", "1.0", "1.5", "2.0"}));
    }

    void aSecondChartShowsWhenThereAreTwo()
    {
        QWidget owner;
        CompareWindow window(&owner, QStringLiteral("Compare methods"));
        QSignalSpy drawn(&window, &CompareWindow::compared);
        window.compare([](bool twoGrids) { return twoCurves(QStringLiteral("complex"), twoGrids, 2); });
        QVERIFY(drawn.wait(5000));
        QVERIFY(!window.compareSecondView->isHidden());
        QCOMPARE(curvesOf(window.compareSecondView).size(), 2);
    }

    // The settings change while the first job runs: its result, finishing
    // last, is dropped and the newest one stays.
    void onlyTheNewestResultIsDrawn()
    {
        QWidget owner;
        CompareWindow window(&owner, QStringLiteral("Compare schemes"));
        QSignalSpy drawn(&window, &CompareWindow::compared);
        auto release = std::make_shared<QSemaphore>();
        window.compare([release](bool twoGrids) {
            release->tryAcquire(1, 10000);
            return twoCurves(QStringLiteral("stale"), twoGrids);
        });
        window.compare([](bool twoGrids) { return twoCurves(QStringLiteral("newest"), twoGrids); });
        QVERIFY(drawn.wait(5000));
        QCOMPARE(window.compareTable->item(0, 0)->text(), QStringLiteral("newest"));
        release->release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(window.compareTable->item(0, 0)->text(), QStringLiteral("newest"));
        QCOMPARE(drawn.count(), 1);
        QVERIFY(window.isUpToDate());
    }
};

QTEST_MAIN(TestCompareWindow)
#include "tst_compare_window.moc"
