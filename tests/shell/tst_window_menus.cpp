// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the keyboard of a workbench window, driven as a user
// does: File saves the chart that has the focus, View fits every chart to
// its data and back and shows axis labels, Help opens the guide and tells
// the version; Space and Right act on a run whatever has the focus; Tab
// visits every enabled input once. Both windows are a class Form, so the
// suite is built once per program (MENUS_VELMORA, MENUS_QUENLITH).
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <cmath>

#include "chart_export.h"
#include "chart_ranges.h"
#include "figure_names.h"
#include "form.h"
#include "invoke_slot.h"
#include "startup.h"

QT_CHARTS_USE_NAMESPACE

namespace {

#if defined(MENUS_VELMORA)
const char *const tabWidgetName = "schemeTabs";
// Reading order: the profile over the controls, the order chart, then the
// tabs and the charts of the tab in view.
// Row by row as the window shows them: the check box beside T, the
// solution chart over the two error charts.
const QStringList tabWalk{"profileView", "pulseComboBox", "boundaryComboBox", "exactCheckBox", "nxSpinBox",
                          "nxSlider", "ntSpinBox", "ntSlider", "startButton", "compareButton", "orderView",
                          "schemeTabs", "upwindSolutionView", "upwindDispersionView", "upwindDissipationView"};
#else
const char *const tabWidgetName = "methodTabs";
const QStringList tabWalk{"equationComboBox", "tSpinBox", "tSlider", "ntSpinBox", "ntSlider", "startButton",
                          "compareButton", "stabilityView", "orderView", "methodTabs", "eulerView", "localErrorView",
                          "globalErrorView"};
#endif

template <class T>
T *part(const QObject &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s in the window", name);
    return found;
}

void showActive(Form &window)
{
    window.resize(1300, 900);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void press(Form &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key, modifiers);
}

void tick(Form &window, int times)
{
    for (int i = 0; i < times; ++i)
        invokeSlot(window, "Tick");
}

void runToEnd(Form &window)
{
    part<QPushButton>(window, "startButton")->click();
    auto *timer = part<QTimer>(window, "timer");
    for (int i = 0; i < 5000 && timer->isActive(); ++i)
        invokeSlot(window, "Tick");
}

// The settings of a run whose values leave the fixed ranges: Velmora's
// super-Gauss pulse at α = 1 (errors of round-off, 1e-17 and below, under
// the order chart's floor of 1e-5); Quenlith's Euler on y' = -y with
// Δt = 2.5 (5.06 at the end, above the solution chart's 1.5).
void chooseOffRangeSettings(Form &window)
{
#if defined(MENUS_VELMORA)
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(1);
    part<QSpinBox>(window, "nxSpinBox")->setValue(64);
    part<QSpinBox>(window, "ntSpinBox")->setValue(32);
#else
    part<QSpinBox>(window, "tSpinBox")->setValue(10);
    part<QSpinBox>(window, "ntSpinBox")->setValue(4);
#endif
}

std::pair<double, double> rangeOf(const QAbstractAxis *axis)
{
    if (auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return {log->min(), log->max()};
    auto *value = qobject_cast<const QValueAxis *>(axis);
    return value ? std::make_pair(value->min(), value->max()) : std::make_pair(0.0, 0.0);
}

// Every range of every chart, as text, so two states compare whole.
QStringList allRanges(const Form &window)
{
    QStringList ranges;
    for (const QChartView *view : window.findChildren<QChartView *>())
        for (const QAbstractAxis *axis : view->chart()->axes()) {
            const auto range = rangeOf(axis);
            ranges << QStringLiteral("%1 %2 %3 %4")
                          .arg(view->objectName())
                          .arg(axis->orientation())
                          .arg(range.first, 0, 'g', 17)
                          .arg(range.second, 0, 'g', 17);
        }
    return ranges;
}

// A drawn value outside its axis's range, named; empty when all lie inside.
QString valueOutside(const QChartView *view)
{
    for (QAbstractSeries *series : view->chart()->series()) {
        auto *curve = qobject_cast<QXYSeries *>(series);
        if (!curve || !curve->isVisible())
            continue;
        for (QAbstractAxis *axis : curve->attachedAxes()) {
            const bool logarithmic = qobject_cast<QLogValueAxis *>(axis) != nullptr;
            const auto [low, high] = rangeOf(axis);
            for (const QPointF &point : curve->points()) {
                const double value = axis->orientation() == Qt::Horizontal ? point.x() : point.y();
                if (!std::isfinite(value) || (logarithmic && value <= 0.0))
                    continue;
                if (value < low || value > high)
                    return QStringLiteral("%1 in %2: %3 outside %4 … %5")
                        .arg(curve->objectName().isEmpty() ? curve->name() : curve->objectName(),
                             view->objectName())
                        .arg(value)
                        .arg(low)
                        .arg(high);
            }
        }
    }
    return QString();
}

bool isWholeDecade(double value)
{
    const double exponent = std::log10(value);
    return std::abs(exponent - std::round(exponent)) < 1e-12;
}

// What the file chooser was asked, and its answer "cancel".
struct ChooserCall
{
    QWidget *parent = nullptr;
    QString suggestion;
    int calls = 0;
};

} // namespace

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestWindowMenus : public QObject
{
    Q_OBJECT

private:
    ChooserCall chooserCall;

private slots:
    void initTestCase() { applyApplicationFont(); }

    void init()
    {
        chooserCall = ChooserCall();
        setImageFileChooser([this](QWidget *parent, const QString &suggestion) {
            chooserCall.parent = parent;
            chooserCall.suggestion = suggestion;
            ++chooserCall.calls;
            return QString();
        });
    }

    void cleanup() { setImageFileChooser(nullptr); }

    // File, Edit, View and Help with their entries in order, and the standard keys.
    void menuBarHoldsFileViewAndHelp()
    {
        Form window;
        auto *bar = part<QMenuBar>(window, "menuBar");
        QStringList menus;
        for (QAction *action : bar->actions())
            menus << action->menu()->objectName();
        QCOMPARE(menus, (QStringList{"fileMenu", "editMenu", "viewMenu", "helpMenu"}));
        const auto entries = [&window](const char *menu) {
            QStringList names;
            for (QAction *action : part<QMenu>(window, menu)->actions())
                if (!action->isSeparator())
                    names << action->objectName();
            return names;
        };
        QCOMPARE(entries("fileMenu"),
                 (QStringList{"openSetupAction", "saveSetupAction", "saveChartImageAction", "saveDataAction",
                              "saveWindowImageAction", "quitAction"}));
        QCOMPARE(entries("editMenu"), (QStringList{"copySetupAction", "resetToDefaultsAction"}));
        QCOMPARE(entries("viewMenu"), (QStringList{"zoomInAction", "zoomOutAction", "zoomResetAction",
                                                   "fitToDataAction", "axisLabelsAction", "colourBlindSafeAction",
                                                   "compareAction"}));
        QCOMPARE(entries("helpMenu"), (QStringList{"guideAction", "aboutAction"}));
        for (QAction *action : window.findChildren<QAction *>())
            if (!action->isSeparator() && !action->objectName().isEmpty())
                QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));

        QCOMPARE(part<QAction>(window, "saveChartImageAction")->shortcut(), QKeySequence(QKeySequence::Save));
        const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
        QCOMPARE(part<QAction>(window, "quitAction")->shortcut(),
                 quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit.first());
        QCOMPARE(part<QAction>(window, "guideAction")->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(part<QAction>(window, "fitToDataAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(part<QAction>(window, "openSetupAction")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(part<QAction>(window, "saveSetupAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(part<QAction>(window, "compareAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QVERIFY(part<QAction>(window, "fitToDataAction")->isCheckable());
        QVERIFY(part<QAction>(window, "axisLabelsAction")->isCheckable());
    }

    // The File entries save the chart that has the focus, under its figure
    // name; the window image is the whole window's.
    void fileEntriesSaveTheFocusedChart_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("wholeWindow");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("chart image, Ctrl+S") << "saveChartImageAction" << true << false << ".png";
        QTest::newRow("data") << "saveDataAction" << false << false << ".csv";
        QTest::newRow("window image") << "saveWindowImageAction" << false << true << ".png";
    }
    void fileEntriesSaveTheFocusedChart()
    {
        QFETCH(QString, action);
        QFETCH(bool, byKey);
        QFETCH(bool, wholeWindow);
        QFETCH(QString, suffix);
        Form window;
        showActive(window);
        auto *chart = part<QChartView>(window, "orderView");
        chart->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart->hasFocus());
        // The chart keeps being the one saved after the focus moves on to a control.
        part<QPushButton>(window, "startButton")->setFocus(Qt::TabFocusReason);
        if (byKey)
            press(window, Qt::Key_S, Qt::ControlModifier);
        else
            part<QAction>(window, qPrintable(action))->trigger();
        QCOMPARE(chooserCall.calls, 1);
        QCOMPARE(chooserCall.parent, chart);
        QCOMPARE(chooserCall.suggestion,
                 figureName(wholeWindow ? static_cast<QWidget *>(&window) : chart) + suffix);
    }

    void quitClosesTheWindow()
    {
        Form window;
        showActive(window);
        press(window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
    }

    // F1 hands the guide's page to the desktop's browser.
    void guideOpensInTheBrowser()
    {
        Form window;
        showActive(window);
        // The handler stands in for the desktop's: what it receives is what
        // the browser would have been given.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        press(window, Qt::Key_F1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.size(), 1);
        const QString path = catcher.urls.first().toLocalFile();
        QVERIFY2(path.endsWith(QLatin1String("experiments.html")), qPrintable(path));
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        QVERIFY(text.contains(QStringLiteral("Experiments with Velmora and Quenlith")));
        QVERIFY(text.contains(QStringLiteral("Euler's step limit")));
    }

    void aboutNamesTheVersionAndTheLicence()
    {
        Form window;
        showActive(window);
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        part<QAction>(window, "aboutAction")->trigger();
        QVERIFY2(shown.contains(window.windowTitle().toHtmlEscaped()), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Version 1.0")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("GNU General Public License, version 3 or later")), qPrintable(shown));
    }

    // After a run whose values leave the fixed ranges, Ctrl+F brings every
    // drawn value of every chart that can be fitted into view, logarithmic
    // axes over whole decades; Ctrl+F again gives every range back.
    void fitToDataShowsEveryValueAndFixedRangesComeBack()
    {
        Form window;
        showActive(window);
        chooseOffRangeSettings(window);
        runToEnd(window);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::processEvents();
        const QStringList fixed = allRanges(window);
        QStringList outsideBefore;
        for (QChartView *view : window.findChildren<QChartView *>())
            if (canFitToData(view) && !valueOutside(view).isEmpty())
                outsideBefore << view->objectName();
        // The run does leave the fixed picture somewhere.
        QVERIFY(!outsideBefore.isEmpty());

        press(window, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(part<QAction>(window, "fitToDataAction")->isChecked());
        for (QChartView *view : window.findChildren<QChartView *>()) {
            if (!canFitToData(view))
                continue;
            QVERIFY(isFittedToData(view));
            const QString outside = valueOutside(view);
            QVERIFY2(outside.isEmpty(), qPrintable(outside));
            for (QAbstractAxis *axis : view->chart()->axes())
                if (qobject_cast<QLogValueAxis *>(axis)) {
                    const auto [low, high] = rangeOf(axis);
                    QVERIFY2(isWholeDecade(low) && isWholeDecade(high),
                             qPrintable(QStringLiteral("%1: %2 … %3").arg(view->objectName()).arg(low).arg(high)));
                }
        }
        // Drawing keeps a fitted chart fitted.
        window.repaint();
        for (const QString &name : outsideBefore)
            QVERIFY(valueOutside(part<QChartView>(window, qPrintable(name))).isEmpty());

        press(window, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(allRanges(window), fixed);
    }

    // The chart's own menu fits that chart alone, and then offers the fixed
    // ranges back.
    void chartMenuFitsOneChart()
    {
        Form window;
        showActive(window);
        chooseOffRangeSettings(window);
        runToEnd(window);
        auto *chart = part<QChartView>(window, "orderView");
        const QStringList fixed = allRanges(window);
        const auto entry = [chart](const QString &text) -> QAction * {
            emit chart->customContextMenuRequested(QPoint(10, 10));
            auto *menu = chart->findChild<QMenu *>(QStringLiteral("chartMenu"));
            if (!menu)
                return nullptr;
            QAction *found = nullptr;
            for (QAction *action : menu->actions())
                if (action->text() == text)
                    found = action;
            menu->close();
            menu->deleteLater();
            return found;
        };
        QAction *fit = entry(QStringLiteral("Fit to data"));
        QVERIFY(fit);
        fit->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(isFittedToData(chart));
        for (QChartView *view : window.findChildren<QChartView *>())
            if (view != chart)
                QVERIFY2(!isFittedToData(view), qPrintable(view->objectName()));
        QVERIFY(!entry(QStringLiteral("Fit to data")));
        QAction *back = entry(QStringLiteral("Fixed ranges"));
        QVERIFY(back);
        back->trigger();
        QCOMPARE(allRanges(window), fixed);
    }

    // "Axis labels on all charts" shows tick labels on every axis that
    // carries curves, in this window and in one opened later, and takes
    // them back again.
    void axisLabelsOnAllChartsForTheSession()
    {
        const auto unlabelled = [](const Form &window) {
            QStringList names;
            for (QChartView *view : window.findChildren<QChartView *>())
                for (QAbstractSeries *series : view->chart()->series())
                    if (qobject_cast<QXYSeries *>(series))
                        for (QAbstractAxis *axis : series->attachedAxes())
                            if (!axis->isVisible() || !axis->labelsVisible())
                                names << view->objectName();
            names.removeDuplicates();
            return names;
        };
        Form window;
        // The profile and solution charts come without labels.
        const QStringList plain = unlabelled(window);
        QVERIFY(!plain.isEmpty());
        auto *labels = part<QAction>(window, "axisLabelsAction");
        labels->trigger();
        QCOMPARE(unlabelled(window), QStringList());
        {
            Form later;
            QVERIFY(part<QAction>(later, "axisLabelsAction")->isChecked());
            QCOMPARE(unlabelled(later), QStringList());
        }
        labels->trigger();
        QCOMPARE(unlabelled(window), plain);
        Form afterwards;
        QCOMPARE(unlabelled(afterwards), plain);
    }

    // During a run Space pauses and Right steps whatever has the focus,
    // also a check box or a tab bar that would take those keys otherwise.
    void runKeysActWhateverHasTheFocus()
    {
        Form window;
        showActive(window);
        part<QPushButton>(window, "startButton")->click();
        tick(window, 2);
        auto *timer = part<QTimer>(window, "timer");
        QWidget *focused = part<QTabWidget>(window, tabWidgetName)->tabBar();
#if defined(MENUS_VELMORA)
        auto *exact = part<QCheckBox>(window, "exactCheckBox");
        QVERIFY(exact->focusPolicy() & Qt::TabFocus);
        focused = exact;
#endif
        const int tab = part<QTabWidget>(window, tabWidgetName)->currentIndex();
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QString before = part<QLabel>(window, "statusLabel")->text();
        press(window, Qt::Key_Space);
        QVERIFY(!timer->isActive());
        QVERIFY(part<QLabel>(window, "statusLabel")->text().contains(QStringLiteral("paused")));
        press(window, Qt::Key_Right);
        QVERIFY(part<QLabel>(window, "statusLabel")->text() != before);
        QCOMPARE(part<QTabWidget>(window, tabWidgetName)->currentIndex(), tab);
#if defined(MENUS_VELMORA)
        QVERIFY(!exact->isChecked());
#endif
        press(window, Qt::Key_Space);
        QVERIFY(timer->isActive());
        // Once the run is over the keys belong to the focused control again.
        for (int i = 0; i < 5000 && timer->isActive(); ++i)
            invokeSlot(window, "Tick");
#if defined(MENUS_VELMORA)
        exact->setFocus(Qt::TabFocusReason);
        press(window, Qt::Key_Space);
        QVERIFY(exact->isChecked());
#endif
    }

    // Tab walks through every enabled input once, in reading order, and
    // comes back to the first; a chart with the focus is framed.
    void tabVisitsEveryInputOnce()
    {
        Form window;
        showActive(window);
        QWidget *first = part<QWidget>(window, qPrintable(tabWalk.first()));
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        QHash<QChartView *, QSize> sizes;
        for (QChartView *chart : window.findChildren<QChartView *>())
            sizes.insert(chart, chart->size());
        QStringList walked;
        for (int i = 0; i <= tabWalk.size(); ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            // The tab widget hands the focus to its bar.
            QWidget *named = qobject_cast<QTabBar *>(focused) ? focused->parentWidget() : focused;
            walked << named->objectName();
            if (auto *chart = qobject_cast<QChartView *>(focused)) {
                auto *frame = chart->findChild<QWidget *>(QStringLiteral("focusFrame"));
                QVERIFY(frame);
                QVERIFY(frame->isVisible());
                QCOMPARE(frame->geometry(), chart->rect());
            }
            // Taking the focus moves nothing: a chart's frame is drawn over
            // it, so no view changes its size and no scroll bar comes up.
            for (QChartView *chart : window.findChildren<QChartView *>())
                QCOMPARE(chart->size(), sizes.value(chart));
            press(window, Qt::Key_Tab);
        }
        QCOMPARE(walked, tabWalk + QStringList{tabWalk.first()});
        // A chart without the focus has no frame.
        for (QChartView *chart : window.findChildren<QChartView *>())
            if (!chart->hasFocus())
                QVERIFY(!chart->findChild<QWidget *>(QStringLiteral("focusFrame"))->isVisible());
    }
};

QTEST_MAIN(TestWindowMenus)
#include "tst_window_menus.moc"
