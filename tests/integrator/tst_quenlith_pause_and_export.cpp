// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith under the keyboard and the right mouse button: Space pauses and
// resumes a run, Right steps a paused run one tick at a time, and both keys
// are left to the focused control while no run is going; every chart can be
// saved as a picture from its context menu.
#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>

#include "chart_export.h"
#include "chart_ranges.h"
#include "window_probe.h"

using probe::child;

namespace {

const char *const inputNames[] = {"startButton", "equationComboBox", "tSpinBox",
                                  "ntSpinBox",   "tSlider",          "ntSlider"};

const char *const seriesSuffixes[] = {"ExactSeries", "Series", "LocalErrorSeries",
                                      "GlobalErrorSeries"};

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
    for (const char *name : inputNames)
        if (child<QWidget>(window, name)->isEnabled() != enabled)
            return false;
    return true;
}

// Every curve of the window, by series name.
QMap<QString, QList<QPointF>> allCurves(const Form &window)
{
    QMap<QString, QList<QPointF>> curves;
    for (const QString &method : probe::methodNames)
        for (const char *suffix : seriesSuffixes)
            curves.insert(method + suffix, probe::points(window, method + suffix));
    return curves;
}

int stepsShown(const Form &window)
{
    return probe::points(window, QStringLiteral("eulerSeries")).size() - 1;
}

} // namespace

class TestQuenlithPauseAndExport : public QObject
{
    Q_OBJECT

private slots:
    // A run driven by a script of user actions must draw exactly what the
    // same run draws when the timer alone drives it: "t" is a timer tick,
    // "s" Space, "r" Right, and the script ends with the timer ticking on
    // until the run is over. Right steps only while paused; with the focus on
    // the tabs, Right during an unpaused run switches the tab as usual.
    void pausedAndSteppedRunEndsAsAnUnpausedOne_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<bool>("focusOnTabs");
        QTest::addColumn<QString>("script");
        // NT = 10 steps of 0.1 take 11 steps and a twelfth tick that ends the run.
        QTest::newRow("pause at once, step to the end, y' = -y") << 0 << 1 << 10 << false << "srrrrrrrrrrrr";
        QTest::newRow("pause, step, resume, y' = y") << 1 << 2 << 10 << false << "ttsrrrsttsrs";
        QTest::newRow("pause and resume without a step, y' = iy") << 2 << 5 << 20 << false << "tssssttss";
        QTest::newRow("Right while running is no step") << 0 << 1 << 10 << false << "trrtsrrsr";
        QTest::newRow("focus on the tabs") << 2 << 3 << 10 << true << "trsrrrsrtsrrrrrrrrrr";
    }
    void pausedAndSteppedRunEndsAsAnUnpausedOne()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(bool, focusOnTabs);
        QFETCH(QString, script);

        Form reference;
        probe::setInputs(reference, equation, T, NT);
        const int expectedTicks = probe::runToEnd(reference);
        const QMap<QString, QList<QPointF>> expected = allCurves(reference);

        Form window;
        showActive(window);
        probe::setInputs(window, equation, T, NT);
        QTimer *timer = probe::timer(window);
        auto *tabs = child<QTabWidget>(window, QStringLiteral("methodTabs"));
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("startButton")), Qt::LeftButton);
        if (focusOnTabs) {
            tabs->tabBar()->setFocus();
            QVERIFY(tabs->tabBar()->hasFocus());
        }
        bool paused = false;
        bool running = true;
        int ticks = 0;

        const auto afterTick = [&](int stepsBefore) {
            ++ticks;
            if (!timer->isActive() && inputsEnabled(window, true)) {
                running = false;
                paused = false;
                QCOMPARE(stepsShown(window), stepsBefore);  // the ending tick takes no step
            } else {
                QCOMPARE(stepsShown(window), stepsBefore + 1);
            }
        };
        for (const QChar action : script + QStringLiteral("*")) {
            if (!running)
                break;
            const int stepsBefore = stepsShown(window);
            if (action == QLatin1Char('t')) {
                QVERIFY(!paused);
                invokeSlot(window, "Tick");
                afterTick(stepsBefore);
            } else if (action == QLatin1Char('s')) {
                press(window, Qt::Key_Space);
                paused = !paused;
                QCOMPARE(timer->isActive(), !paused);
                QCOMPARE(stepsShown(window), stepsBefore);
            } else if (action == QLatin1Char('r')) {
                const int tab = tabs->currentIndex();
                press(window, Qt::Key_Right);
                if (paused) {
                    afterTick(stepsBefore);
                    QCOMPARE(tabs->currentIndex(), tab);
                } else {
                    QCOMPARE(stepsShown(window), stepsBefore);
                    if (focusOnTabs)
                        QCOMPARE(tabs->currentIndex(), std::min(tab + 1, 3));
                }
            } else {
                while (timer->isActive() && ticks < 1000 && !QTest::currentTestFailed()) {
                    const int before = stepsShown(window);
                    invokeSlot(window, "Tick");
                    afterTick(before);
                }
            }
            if (QTest::currentTestFailed())
                return;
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
        QVERIFY2(inputsEnabled(window, true), "inputs still locked after the run");
        QCOMPARE(ticks, expectedTicks);
        QCOMPARE(allCurves(window), expected);

        // Over, however it ended: Right and Space belong to the focused
        // controls again.
        child<QSlider>(window, QStringLiteral("ntSlider"))->setFocus();
        press(window, Qt::Key_Right);
        QCOMPARE(child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->value(), NT + 1);
        child<QPushButton>(window, QStringLiteral("startButton"))->setFocus();
        press(window, Qt::Key_Space);
        QVERIFY2(timer->isActive(), "Space did not press Start after the run");
    }

    // While no run is going the keys do what they do on the focused control,
    // and a tick finds no run to step.
    void idleKeysReachTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("runStarts");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<int>("tab");
        QTest::newRow("Space presses Start") << "startButton" << int(Qt::Key_Space) << true << 1 << 2 << 0;
        QTest::newRow("Right moves the T slider") << "tSlider" << int(Qt::Key_Right) << false << 2 << 2 << 0;
        QTest::newRow("Right moves the NT slider") << "ntSlider" << int(Qt::Key_Right) << false << 1 << 3 << 0;
        QTest::newRow("Right switches the tab") << "qt_tabwidget_tabbar" << int(Qt::Key_Right) << false << 1 << 2 << 1;
        QTest::newRow("Space on a slider") << "tSlider" << int(Qt::Key_Space) << false << 1 << 2 << 0;
    }
    void idleKeysReachTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, runStarts);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(int, tab);
        Form window;
        showActive(window);
        auto *focused = window.findChild<QWidget *>(control);
        QVERIFY(focused);
        focused->setFocus();
        QVERIFY(focused->hasFocus());

        press(window, Qt::Key(key));

        QCOMPARE(probe::timer(window)->isActive(), runStarts);
        QCOMPARE(inputsEnabled(window, true), !runStarts);
        QCOMPARE(child<QSpinBox>(window, QStringLiteral("tSpinBox"))->value(), T);
        QCOMPARE(child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->value(), NT);
        QCOMPARE(child<QTabWidget>(window, QStringLiteral("methodTabs"))->currentIndex(), tab);
        invokeSlot(window, "Tick");
        QCOMPARE(probe::points(window, QStringLiteral("eulerSeries")).size(), runStarts ? 2 : 0);
    }

    void startButtonNamesTheKeys()
    {
        Form window;
        const QString tip = child<QPushButton>(window, QStringLiteral("startButton"))->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("Space")) && tip.contains(QStringLiteral("→")),
                 qPrintable(tip));
    }

    void everyChartSavesAPicture_data()
    {
        QTest::addColumn<QString>("viewName");
        for (const QString &method : probe::methodNames)
            QTest::newRow(qPrintable(method + "View")) << method + "View";
        for (const char *name : {"localErrorView", "globalErrorView"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyChartSavesAPicture()
    {
        QFETCH(QString, viewName);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        setImageFileChooser([&path](QWidget *, const QString &) { return path; });
        Form window;
        window.resize(1200, 900);
        showActive(window);
        QChartView *view = probe::view(window, viewName);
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

QTEST_MAIN(TestQuenlithPauseAndExport)
#include "tst_quenlith_pause_and_export.moc"
