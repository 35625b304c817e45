// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"
#include "lifetime_checks.h"

#include <QComboBox>
#include <QSpinBox>

// Looks for leaks in three ways: windows built and destroyed in a row, one window run repeatedly
// at T = 20 and NT = 100, and one window whose inputs keep changing. The last two compare resident
// memory, so caches and first-use allocations must be warm before the baseline.
class TestQuenlithLifetime : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredWindowsLeaveNothingBehind() { constructShowAndDestroyRepeatedly<Form>(200); }

    void hundredRunsOfTheLongestIntegrationKeepMemoryFlat()
    {
        Form window;
        window.findChild<QSpinBox *>(QStringLiteral("tSpinBox"))->setValue(20);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100);
        residentMemoryStaysFlatOverRuns(window, 100);
    }

    // Every change of the equation or T makes a new order study and refills
    // the order chart: six hundred of them reuse what the first made.
    void sixHundredNewOrderStudiesKeepMemoryFlat()
    {
        Form window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *t = window.findChild<QSpinBox *>(QStringLiteral("tSpinBox"));
        auto *equation = window.findChild<QComboBox *>(QStringLiteral("equationComboBox"));
        // 3 and 20 share no factor, so 60 consecutive values of i visit each pair of index and T
        // once; i = 59 gives index 2 and T = 20.
        const auto change = [&](int i) {
            equation->setCurrentIndex(i % 3);
            t->setValue(1 + i % 20);
            QCoreApplication::processEvents();
        };
        // One full cycle before the baseline, so the measured loop only repeats pairs already
        // visited, ten times each.
        for (int i = 0; i < 60; ++i)
            change(i);
        const long before = residentKilobytes();
        for (int i = 0; i < 600; ++i)
            change(i);
        const long after = residentKilobytes();
        qInfo("resident memory %ld kB before, %ld kB after", before, after);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("resident memory is not meaningful under AddressSanitizer");
#endif
        // 2048 kB over 600 changes allows about 3.4 kB per change.
        QVERIFY2(after - before <= 2048, qPrintable(QStringLiteral("grew by %1 kB").arg(after - before)));
    }
};

QTEST_MAIN(TestQuenlithLifetime)
#include "tst_quenlith_lifetime.moc"
