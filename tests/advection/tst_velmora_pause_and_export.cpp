// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora under the keyboard and the right mouse button: Space pauses and
// resumes a run, Right steps a paused run one tick at a time, and both keys
// are left to the focused control while no run is going; every chart can be
// saved as a picture from its context menu.
#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>

#include "chart_export.h"
#include "chart_ranges.h"
#include "window_probe.h"

namespace {

// A real key press goes to the focused widget, or to the window itself when
// nothing has the focus (the Start button loses it once a run disables it).
void press(Form &window, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key);
}

void showActive(Form &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

bool inputsEnabled(const Form &window, bool enabled)
{
    for (const char *name : inputControlNames)
        if (part<QWidget>(window, name)->isEnabled() != enabled)
            return false;
    return true;
}

} // namespace

class TestVelmoraPauseAndExport : public QObject
{
    Q_OBJECT

private slots:
    // A run driven by a script of user actions must show exactly what the
    // same run shows when the timer alone drives it: "t" is a timer tick,
    // "s" Space, "r" Right, and the script ends with the timer ticking on
    // until the run is over. Right counts as a step only while paused.
    void pausedAndSteppedRunEndsAsAnUnpausedOne_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("exponent");  // of the slider: 2^(m + 3) intervals
        QTest::addColumn<QString>("script");
        QTest::newRow("pause at once, step to the end, upwind") << 0 << 1 << "srrrrrrrrrrrr";
        QTest::newRow("pause, step, resume, lax-friedrichs") << 1 << 1 << "ttsrrrsttsrs";
        QTest::newRow("pause and resume without a step, lax-wendroff") << 2 << 2 << "tssssttss";
        QTest::newRow("Right while running is no step, upwind") << 0 << 1 << "trrtsrrsr";
        // 128 intervals and 10 steps: a = 6.4, the pulse blows up within a
        // few steps and the bound ends the run on a Right.
        QTest::newRow("unstable run ends by a step, lax-wendroff") << 2 << 4 << "srrrrrrrrrrrr";
    }
    void pausedAndSteppedRunEndsAsAnUnpausedOne()
    {
        QFETCH(int, scheme);
        QFETCH(int, exponent);
        QFETCH(QString, script);

        Form reference;
        part<QTabWidget>(reference, "schemeTabs")->setCurrentIndex(scheme);
        part<QSlider>(reference, "nxSlider")->setValue(exponent);
        const RunRecord expected = runToEnd(reference);

        Form window;
        showActive(window);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        part<QSlider>(window, "nxSlider")->setValue(exponent);
        QTimer *timer = part<QTimer>(window, "timer");
        RunRecord record;
        QTest::mouseClick(part<QPushButton>(window, "startButton"), Qt::LeftButton);
        int shown = snapshotsOf(window, scheme).size();
        if (shown == 1)
            record.snapshotTicks.append(0);
        bool paused = false;
        bool running = true;

        const auto afterStep = [&] {
            ++record.ticks;
            const int now = snapshotsOf(window, scheme).size();
            if (now > shown)
                record.snapshotTicks.append(record.ticks);
            shown = now;
            if (!timer->isActive() && !inputsEnabled(window, false)) {
                running = false;
                paused = false;
            }
        };
        for (const QChar action : script + QStringLiteral("*")) {
            if (!running)
                break;
            if (action == QLatin1Char('t')) {
                QVERIFY(!paused);
                invokeSlot(window, "Tick");
                afterStep();
            } else if (action == QLatin1Char('s')) {
                press(window, Qt::Key_Space);
                paused = !paused;
                QCOMPARE(timer->isActive(), !paused);
            } else if (action == QLatin1Char('r')) {
                const int snapshotsBefore = snapshotsOf(window, scheme).size();
                press(window, Qt::Key_Right);
                if (paused)
                    afterStep();
                else
                    QCOMPARE(snapshotsOf(window, scheme).size(), snapshotsBefore);
            } else {
                while (timer->isActive() && record.ticks < 1000) {
                    invokeSlot(window, "Tick");
                    afterStep();
                }
            }
            if (running) {
                QVERIFY2(inputsEnabled(window, false), "inputs unlocked during a run");
                QCOMPARE(timer->isActive(), !paused);
            }
            // While paused, events may be delivered freely: the timer is
            // stopped, so no tick comes in. (While the timer runs, only the
            // test's own ticks count, so the event loop stays shut.)
            if (paused)
                QCoreApplication::processEvents();
        }

        QVERIFY2(!running, "the script left the run going");
        QVERIFY(!timer->isActive());
        QVERIFY2(inputsEnabled(window, true), "inputs still locked after the run");
        for (QLineSeries *snapshot : snapshotsOf(window, scheme)) {
            record.snapshots.append(snapshot->points());
            record.opacities.append(snapshot->opacity());
        }
        QCOMPARE(record.ticks, expected.ticks);
        QCOMPARE(record.snapshotTicks, expected.snapshotTicks);
        QCOMPARE(record.snapshots, expected.snapshots);
        QCOMPARE(record.opacities, expected.opacities);

        // Over, however it ended: Right and Space belong to the focused
        // controls again.
        part<QSlider>(window, "ntSlider")->setFocus();
        press(window, Qt::Key_Right);
        QCOMPARE(part<QSpinBox>(window, "ntSpinBox")->value(), 11);
        part<QPushButton>(window, "startButton")->setFocus();
        press(window, Qt::Key_Space);
        QVERIFY2(timer->isActive(), "Space did not press Start after the run");
    }

    // While no run is going the keys do what they do on the focused control.
    void idleKeysReachTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("runStarts");
        QTest::addColumn<int>("ntSteps");
        QTest::addColumn<int>("intervals");
        QTest::newRow("Space presses Start") << "startButton" << int(Qt::Key_Space) << true << 10 << 16;
        QTest::newRow("Right moves the NT slider") << "ntSlider" << int(Qt::Key_Right) << false << 11 << 16;
        QTest::newRow("Right moves the NX slider") << "nxSlider" << int(Qt::Key_Right) << false << 10 << 32;
        QTest::newRow("Space on a slider") << "ntSlider" << int(Qt::Key_Space) << false << 10 << 16;
    }
    void idleKeysReachTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, runStarts);
        QFETCH(int, ntSteps);
        QFETCH(int, intervals);
        Form window;
        showActive(window);
        auto *focused = window.findChild<QWidget *>(control);
        focused->setFocus();
        QVERIFY(focused->hasFocus());

        press(window, Qt::Key(key));

        QCOMPARE(part<QTimer>(window, "timer")->isActive(), runStarts);
        QCOMPARE(inputsEnabled(window, true), !runStarts);
        QCOMPARE(part<QSpinBox>(window, "ntSpinBox")->value(), ntSteps);
        QCOMPARE(part<QSpinBox>(window, "nxSpinBox")->value(), intervals);
        // A tick finds no run unless one started: nothing is drawn.
        invokeSlot(window, "Tick");
        QCOMPARE(snapshotsOf(window, 0).size(), runStarts ? 1 : 0);
    }

    void startButtonNamesTheKeys()
    {
        Form window;
        const QString tip = part<QPushButton>(window, "startButton")->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("Space")) && tip.contains(QStringLiteral("→")),
                 qPrintable(tip));
    }

    void everyChartSavesAPicture_data()
    {
        QTest::addColumn<QString>("viewName");
        for (const char *name : {"profileView", "upwindDispersionView", "upwindDissipationView",
                                 "upwindSolutionView", "laxDispersionView", "laxDissipationView",
                                 "laxSolutionView", "laxWendroffDispersionView",
                                 "laxWendroffDissipationView", "laxWendroffSolutionView"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyChartSavesAPicture()
    {
        QFETCH(QString, viewName);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        setImageFileChooser([&path](QWidget *, const QString &) { return path; });
        Form window;
        window.resize(1400, 800);
        showActive(window);
        auto *view = window.findChild<QChartView *>(viewName);
        QVERIFY(view);
        // Views on the other tabs are hidden until their tab is chosen.
        for (QWidget *page = view; page; page = page->parentWidget())
            if (QWidget *stack = page->parentWidget())
                if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
        QVERIFY(view->isVisible());

        const QPoint middle = view->viewport()->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, middle, view->viewport()->mapToGlobal(middle));
        QApplication::sendEvent(view->viewport(), &click);
        auto *menu = view->findChild<QMenu *>(QStringLiteral("chartMenu"));
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        // The saving entries, then the ranges of a chart that can be fitted.
        QStringList expected{"Save image…", "Save window image…", "Save data…"};
        if (canFitToData(view))
            expected << "Fit to data";
        QCOMPARE(entries, expected);
        menu->actions().first()->trigger();
        menu->close();
        setImageFileChooser(nullptr);

        // The chart at its size on screen, at least 720 × 480 units so its
        // legend and labels stay whole, with the caption's lines under it.
        QImage picture(path);
        const QSize chart = view->viewport()->size().expandedTo(QSize(720, 480));
        QCOMPARE(picture.width(), qRound(chart.width() * view->devicePixelRatioF()));
        QVERIFY(picture.height() > qRound(chart.height() * view->devicePixelRatioF()));
    }
};

QTEST_MAIN(TestVelmoraPauseAndExport)
#include "tst_velmora_pause_and_export.moc"
