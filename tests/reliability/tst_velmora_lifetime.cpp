// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"
#include "lifetime_checks.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QThreadPool>

class TestVelmoraLifetime : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredWindowsLeaveNothingBehind() { constructShowAndDestroyRepeatedly<Form>(200); }

    // Every window starts an order study on Qt's thread pool; one closed
    // while its study runs (NT = 100 makes it the longest) stops the study
    // and leaves nothing behind.
    void windowsClosedWhileTheirStudiesRun()
    {
        closeTwentyWhileTheirStudiesRun(
            [](Form &window, int) { window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100); });
    }

    void hundredRunsOnTheLargestGridKeepMemoryFlat()
    {
        Form window;
        window.findChild<QSpinBox *>(QStringLiteral("nxSpinBox"))->setValue(128);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100);
        residentMemoryStaysFlatOverRuns(window, 100);
    }

    // The wave packet on the periodic domain: the group-speed line goes from
    // chart to chart with the running tab, and a new wave number remakes the
    // pulse, its spectrum and its exact curve (up to 922 intervals at 0.45).
    // Windows made and closed in that state leave nothing behind, and runs
    // that change tab and wave number keep memory flat.
    void wavePacketRunsOnEveryTabKeepMemoryFlat()
    {
        closeTwentyWhileTheirStudiesRun([](Form &window, int i) {
            choosePeriodicPacket(window);
            window.findChild<QDoubleSpinBox *>(QStringLiteral("packetWaveNumberSpinBox"))->setValue(0.025 * (i % 18 + 1));
        });

        Form window;
        choosePeriodicPacket(window);
        window.findChild<QSpinBox *>(QStringLiteral("nxSpinBox"))->setValue(128);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(80);
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("schemeTabs"));
        auto *waveNumber = window.findChild<QDoubleSpinBox *>(QStringLiteral("packetWaveNumberSpinBox"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two rounds over every tab, each run with another wave number; the
        // second round must not grow what the first one made.
        long afterFirstRound = 0;
        long highest = 0;
        for (int round = 0; round < 2; ++round) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                waveNumber->setValue(tab % 2 == 0 ? 0.125 : 0.45);
                completeOneRun(window);
            }
            const long now = residentKilobytes();
            if (round == 0)
                afterFirstRound = now;
            highest = std::max(highest, now);
        }
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("resident memory is not meaningful under AddressSanitizer");
#endif
        QVERIFY2(highest - afterFirstRound <= 2048,
                 qPrintable(QStringLiteral("grew by %1 kB").arg(highest - afterFirstRound)));
    }

private:
    // Twenty windows, each set up by `configure` (given the window's number),
    // shown and deleted while the study it started runs on the pool.
    template <class Configure>
    static void closeTwentyWhileTheirStudiesRun(Configure configure)
    {
        for (int i = 0; i < 20; ++i) {
            auto *window = new Form;
            configure(*window, i);
            window->show();
            QCoreApplication::processEvents();
            delete window;
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    static void choosePeriodicPacket(Form &window)
    {
        auto *pulse = window.findChild<QComboBox *>(QStringLiteral("pulseComboBox"));
        const int packet = pulse->findData(int(Form::WavePacket));
        QVERIFY(packet >= 0);
        pulse->setCurrentIndex(packet);
        auto *boundary = window.findChild<QComboBox *>(QStringLiteral("boundaryComboBox"));
        const int periodic = boundary->findData(1);
        QVERIFY(periodic >= 0);
        boundary->setCurrentIndex(periodic);
    }
};

QTEST_MAIN(TestVelmoraLifetime)
#include "tst_velmora_lifetime.moc"
