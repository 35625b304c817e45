// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a bar set in place: the heights come out exactly as asked, only
// changed bars are touched, and the held-back notices still find the private
// object through which Qt Charts relays them (else every bar of a new spectrum
// lays the chart out again and the spectrum benchmarks slow down).
#include <QtTest>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>

#include "bar_refill.h"

QT_CHARTS_USE_NAMESPACE

class TestBarRefill : public QObject
{
    Q_OBJECT

private slots:
    void heldBackNoticesFindTheirObject()
    {
        QChart chart;
        auto *bars = new QBarSeries;
        auto *set = new QBarSet(QString());
        set->append(QList<qreal>{1.0, 2.0, 3.0});
        bars->append(set);
        chart.addSeries(bars);

        QObject *notifier = barChangeNotifier(set);
        QVERIFY2(notifier, "this Qt keeps a bar set's notices elsewhere: refillBars lays the chart out once per bar");
        // The notice the series listens to for a changed height.
        const int notice = notifier->metaObject()->indexOfSignal("valueChanged(int)");
        QVERIFY(notice >= 0);

        // Held back, a change does not reach the chart; let through, it does.
        QSignalSpy updated(notifier, notifier->metaObject()->method(notice));
        {
            const QSignalBlocker holdBack(notifier);
            set->replace(0, 5.0);
        }
        QCOMPARE(updated.count(), 0);
        set->replace(1, 6.0);
        QVERIFY(updated.count() >= 1);
    }

    void refillGivesTheNewHeights_data()
    {
        QTest::addColumn<QList<qreal>>("before");
        QTest::addColumn<QList<qreal>>("after");
        QTest::addColumn<int>("replaced");
        QTest::newRow("unchanged") << QList<qreal>{1, 2, 3} << QList<qreal>{1, 2, 3} << 0;
        QTest::newRow("two of four changed") << QList<qreal>{1, 2, 3, 4} << QList<qreal>{1, 7, 3, 8} << 2;
        QTest::newRow("longer") << QList<qreal>{1, 2} << QList<qreal>{1, 5, 6, 7} << 1;
        QTest::newRow("shorter") << QList<qreal>{1, 2, 3, 4} << QList<qreal>{9, 2} << 1;
        QTest::newRow("from empty") << QList<qreal>{} << QList<qreal>{1, 2} << 0;
        QTest::newRow("to empty") << QList<qreal>{1, 2} << QList<qreal>{} << 0;
    }
    void refillGivesTheNewHeights()
    {
        QFETCH(QList<qreal>, before);
        QFETCH(QList<qreal>, after);
        QFETCH(int, replaced);
        QChart chart;
        auto *bars = new QBarSeries;
        auto *set = new QBarSet(QString());
        set->append(before);
        bars->append(set);
        chart.addSeries(bars);

        QSignalSpy changed(set, &QBarSet::valueChanged);
        refillBars(set, after);
        QCOMPARE(set->count(), after.size());
        for (int j = 0; j < after.size(); ++j)
            QCOMPARE(set->at(j), after.at(j));
        // The set's own signal is never held back: one per replaced bar.
        QCOMPARE(changed.count(), replaced);
        QCOMPARE(bars->barSets().size(), 1);
        QCOMPARE(bars->barSets().first(), set);
    }
};

QTEST_MAIN(TestBarRefill)
#include "tst_bar_refill.moc"
