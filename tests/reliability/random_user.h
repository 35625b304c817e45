// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A user who does anything at all with a window's controls, reproducibly:
// the seed is printed, and RANDOM_USER_SEED replays a failing run.

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "chart_export.h"
#include "chart_ranges.h"
#include "compare_window.h"
#include "invoke_slot.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFutureWatcherBase>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <cmath>
#include <random>

class RandomUser
{
public:
    static constexpr int defaultActions = 20000;

    RandomUser()
        : seed(chooseSeed()), engine(seed)
    {
        qInfo("random user seed %u (set RANDOM_USER_SEED=%u to replay)", seed, seed);
    }

    const unsigned int seed;

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }

    // Drags an enabled slider to any of its positions; a disabled one can't be moved.
    void moveSlider(QAbstractSlider *slider)
    {
        if (slider->isEnabled())
            slider->setValue(between(slider->minimum(), slider->maximum()));
    }

    // Selects the spin box's text and types something over it, keystroke by
    // keystroke, so the spin box's own validator sees every intermediate text;
    // sometimes Return follows.
    void typeInto(QSpinBox *spinBox)
    {
        static const char *const texts[] = {"0", "1", "2", "3", "129", "", "abc", "-5", "1e3",
                                            "12", "99", "100", "64", "16", " 7", "x2"};
        QString text;
        switch (below(3)) {
        case 0:
            text = QString::fromLatin1(texts[below(int(std::size(texts)))]);
            break;
        case 1:
            text = QString::number(between(spinBox->minimum(), spinBox->maximum()));
            break;
        default:
            text = QString::number(between(-20, 300));
            break;
        }
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spinBox, Qt::Key_Backspace);
        QTest::keyClicks(spinBox, text);
        if (below(2) == 0)
            QTest::keyClick(spinBox, Qt::Key_Return);
    }

    // Clicks into a box of decimal numbers and types over its text: a value
    // inside its range, one past either end, one with more decimals than it
    // shows, or no number at all. The text is committed as a user commits
    // it: Return, Tab to the next control (the box loses the focus), or not
    // yet (the next click elsewhere does). A disabled box takes nothing.
    void typeInto(QDoubleSpinBox *spinBox)
    {
        static const char *const texts[] = {"-50", "-50.004", "-27.85", "0", "-0.01", "10", "10.01",
                                            "-100", "-100.5", "-150", "250", "99.999", "", "abc",
                                            "1e2", "3,5", "-", ".", " 7", "--5"};
        if (!spinBox->isEnabled())
            return;
        const auto hundredths = [](double value) { return static_cast<int>(std::lround(value * 100.0)); };
        QString text;
        switch (below(3)) {
        case 0:
            text = QString::fromLatin1(texts[below(int(std::size(texts)))]);
            break;
        case 1:
            text = QString::number(between(hundredths(spinBox->minimum()), hundredths(spinBox->maximum())) / 100.0,
                                   'f', 2);
            break;
        default: {
            // Twice the range across, centred on it: half of these lie outside.
            const double middle = (spinBox->minimum() + spinBox->maximum()) / 2.0;
            const double span = spinBox->maximum() - spinBox->minimum();
            text = QString::number(between(hundredths(middle - span), hundredths(middle + span)) / 100.0, 'f', below(4));
            break;
        }
        }
        spinBox->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spinBox, Qt::Key_Backspace);
        QTest::keyClicks(spinBox, text);
        switch (below(3)) {
        case 0: QTest::keyClick(spinBox, Qt::Key_Return); break;
        case 1: QTest::keyClick(spinBox, Qt::Key_Tab); break;
        default: break;
        }
    }

    void pressArrow(QAbstractSpinBox *spinBox)
    {
        QTest::keyClick(spinBox, below(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    void pickItem(QComboBox *comboBox)
    {
        if (comboBox->isEnabled())
            comboBox->setCurrentIndex(below(comboBox->count()));
    }

    void switchTab(QTabWidget *tabs)
    {
        if (tabs->isEnabled())
            tabs->setCurrentIndex(below(tabs->count()));
    }

    // Clicks into one of the widgets (a disabled one takes no focus), so the
    // next key lands there.
    void focusOneOf(const QList<QWidget *> &widgets)
    {
        QWidget *chosen = widgets.at(below(int(widgets.size())));
        if (chosen->isEnabled())
            chosen->setFocus(Qt::MouseFocusReason);
    }

    // Presses a key as the keyboard does: on the focused widget, or on the
    // window when nothing has the focus. A popup the key opened (Space on a
    // combo box) is dismissed again, as the user would, and the window is
    // active again, as a window manager leaves it: on the offscreen platform
    // the second combo box's popup to close hands the activation to the first
    // one's hidden popup instead, and the window's shortcuts would go deaf.
    static void pressKey(QWidget *window, Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window, key);
        bool closedPopup = false;
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            closedPopup = true;
        }
        if (closedPopup && QApplication::activeWindow() != window->window()) {
            window->window()->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    // Ctrl++, Ctrl+- or Ctrl+0: the projector's zoom, in, out or back.
    void pressZoomKey(QWidget *window)
    {
        static const Qt::Key keys[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0};
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window, keys[below(3)], Qt::ControlModifier);
    }

    // Something from the menu bar or a chart's own menu, by its key where it
    // has one: fit every chart or give the fixed ranges back (Ctrl+F), axis
    // labels on or off, one chart fitted or fixed, a chart, its data or the
    // window saved (the chooser cancels: see answerFileChoosersWithCancel),
    // the guide opened (the browser is a stand-in). Returns what was done.
    QString useMenus(QWidget *window)
    {
        // The charts of the window itself, not those of the compare window.
        QList<QChartView *> views;
        for (QChartView *view : window->findChildren<QChartView *>())
            if (view->window() == window->window())
                views << view;
        QChartView *view = views.at(below(int(views.size())));
        QWidget *target = QApplication::focusWidget();
        switch (below(7)) {
        case 0:
            QTest::keyClick(target ? target : window, Qt::Key_F, Qt::ControlModifier);
            return QStringLiteral("Ctrl+F: fit to data or fixed ranges");
        case 1:
            window->findChild<QAction *>(QStringLiteral("axisLabelsAction"))->trigger();
            return QStringLiteral("axis labels on all charts");
        case 2:
            if (isFittedToData(view))
                useFixedRanges(view);
            else
                fitToData(view);
            return QStringLiteral("fit or fix ") + view->objectName();
        case 3:
            QTest::keyClick(target ? target : window, Qt::Key_S, Qt::ControlModifier);
            return QStringLiteral("Ctrl+S: save chart image");
        case 4:
            window->findChild<QAction *>(QStringLiteral("saveDataAction"))->trigger();
            return QStringLiteral("save data");
        case 5:
            window->findChild<QAction *>(QStringLiteral("saveWindowImageAction"))->trigger();
            return QStringLiteral("save window image");
        default:
            QTest::keyClick(target ? target : window, Qt::Key_F1);
            return QStringLiteral("F1: the guide");
        }
    }

    // The compare window: opened by its button or Ctrl+K, its two grids
    // switched, or closed. The user then comes back to the main window, as a
    // click on it leaves it active. Returns what was done.
    QString useCompareWindow(QWidget *window)
    {
        auto *compare = window->findChild<CompareWindow *>(QStringLiteral("compareWindow"));
        QWidget *target = QApplication::focusWidget();
        QString done;
        switch (below(4)) {
        case 0:
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("compareButton")), Qt::LeftButton);
            done = QStringLiteral("click compareButton");
            break;
        case 1:
            // In a spin box's text Ctrl+K deletes to the end of the line instead.
            QTest::keyClick(target ? target : window, Qt::Key_K, Qt::ControlModifier);
            done = QStringLiteral("Ctrl+K: compare");
            break;
        case 2:
            if (compare)
                compare->twoGridsCheckBox->click();
            done = QStringLiteral("two grids on or off");
            break;
        default:
            if (compare)
                compare->close();
            done = QStringLiteral("close the compare window");
            break;
        }
        if (QApplication::activeWindow() != window->window()) {
            window->window()->activateWindow();
            QCoreApplication::processEvents();
        }
        return done;
    }

private:
    static unsigned int chooseSeed()
    {
        bool ok = false;
        const unsigned int fromEnvironment = qEnvironmentVariable("RANDOM_USER_SEED").toUInt(&ok);
        return ok ? fromEnvironment : 20261215u;
    }

    std::mt19937 engine;
};

// The file chooser answers "cancel" and the browser takes the guide without
// showing it, so the menus can be used thousands of times without a dialog.
class MenuStandIns : public QObject
{
    Q_OBJECT

public:
    MenuStandIns()
    {
        setImageFileChooser([](QWidget *, const QString &) { return QString(); });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~MenuStandIns() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        setImageFileChooser(nullptr);
    }

public slots:
    // The browser, which opens nothing.
    void open(const QUrl &) {}
};

// With "Axis labels on all charts" on, every axis that carries a curve shows
// its labels; off, the charts made without them have none. Empty when so.
inline QString brokenAxisLabels(const QWidget *window)
{
    const bool on = window->findChild<QAction *>(QStringLiteral("axisLabelsAction"))->isChecked();
    bool anyUnlabelled = false;
    for (const QChartView *view : window->findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series())
            if (qobject_cast<QXYSeries *>(series))
                for (const QAbstractAxis *axis : series->attachedAxes())
                    if (!axis->isVisible() || !axis->labelsVisible()) {
                        if (on)
                            return view->objectName() + QStringLiteral(" has an axis without labels");
                        anyUnlabelled = true;
                    }
    return on || anyUnlabelled ? QString() : QStringLiteral("axis labels shown with the entry off");
}

// The comparisons finished on the thread pool, delivered alone (the event
// loop does not run in a random user's loop).
inline void deliverComparisons(QWidget *window)
{
    if (auto *compare = window->findChild<CompareWindow *>(QStringLiteral("compareWindow")))
        for (QFutureWatcherBase *watcher : compare->findChildren<QFutureWatcherBase *>())
            QCoreApplication::sendPostedEvents(watcher);
}

// An open compare window whose newest job has been drawn shows the settings
// of the moment: a table line and a curve per row (twice with two grids),
// and `points` points on each of the first grid's curves, after the exact one.
inline QString brokenComparison(const QWidget *window, int rows, int points)
{
    const auto *compare = window->findChild<CompareWindow *>(QStringLiteral("compareWindow"));
    if (!compare || !compare->isVisible() || !compare->isUpToDate())
        return QString();
    const int lines = rows * (compare->twoGridsCheckBox->isChecked() ? 2 : 1);
    if (compare->compareTable->rowCount() != lines)
        return QStringLiteral("compareTable has %1 lines, expected %2").arg(compare->compareTable->rowCount()).arg(lines);
    const QList<QAbstractSeries *> curves = compare->compareView->chart()->series();
    if (curves.size() != 1 + lines)
        return QStringLiteral("compareView has %1 curves, expected %2").arg(curves.size()).arg(1 + lines);
    for (int k = 1; k <= rows; ++k) {
        // A curve is cut short only where its run met a value that is no
        // number (a singular step), and then its table line says so.
        const int count = static_cast<QXYSeries *>(curves[k])->count();
        const QTableWidgetItem *error = compare->compareTable->item(k - 1, 1);
        bool isNumber = false;
        if (error)
            error->text().toDouble(&isNumber);
        if (count != points && !(count >= 1 && count < points && error && !isNumber))
            return QStringLiteral("compare curve %1 has %2 points, expected %3")
                .arg(curves[k]->name())
                .arg(static_cast<QXYSeries *>(curves[k])->count())
                .arg(points);
    }
    return QString();
}

inline int actionCount()
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("RANDOM_USER_ACTIONS", &ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : RandomUser::defaultActions;
}

// Resident memory of this process in kilobytes.
inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The status line under the tabs. During a run (paused or not) it tells the
// time reached of the end time, the step reached of the run's NT (at most
// NT + 1: a complete run takes one step past the end time), with the time a
// whole number of steps, and "paused" exactly while paused. Otherwise it is
// empty (no run since the inputs changed) or tells how the last run ended.
// The empty string when all of that holds.
inline QString brokenStatusLine(const QString &text, bool running, bool paused, double endTime, int steps,
                                double timeStep)
{
    static const QRegularExpression progress(QStringLiteral(
        "^t = (\\d+\\.\\d\\d) of (\\d+\\.\\d\\d) \u00b7 step (\\d+) of (\\d+)"
        "( \u00b7 paused \u2014 Right steps, Space resumes)?$"));
    static const QRegularExpression ended(QStringLiteral(
        "^(finished at t = \\d+\\.\\d\\d after \\d+ steps"
        "|stopped at t = \\d+\\.\\d\\d: the solution left \u221210 \u2026 10( \\(\u03b1 > \\d+: unstable\\))?"
        // A typed part of λ that the boxes refused, said where the run's status goes.
        "|(Re|Im) \u03bb takes a number from -?\\d+ to -?\\d+ with at most 2 decimals, not \"[-+.0-9]*\")$"));
    const QString where = QStringLiteral("status line \"%1\"").arg(text);
    if (!running)
        return text.isEmpty() || ended.match(text).hasMatch() ? QString() : where + QStringLiteral(" while idle");
    const QRegularExpressionMatch match = progress.match(text);
    if (!match.hasMatch())
        return where + QStringLiteral(" during a run");
    if (match.captured(2) != QString::number(endTime, 'f', 2))
        return where + QStringLiteral(": the end time is %1").arg(endTime, 0, 'f', 2);
    if (match.captured(4).toInt() != steps)
        return where + QStringLiteral(": the run has %1 steps").arg(steps);
    const int step = match.captured(3).toInt();
    if (step > steps + 1)
        return where + QStringLiteral(": more than NT + 1 steps");
    // Shown to two decimals: within half a hundredth of step * dt.
    if (std::abs(match.captured(1).toDouble() - step * timeStep) > 0.0051)
        return where + QStringLiteral(": the time is not %1 steps of %2").arg(step).arg(timeStep);
    if (match.captured(5).isEmpty() == paused)
        return where + (paused ? QStringLiteral(" while paused") : QStringLiteral(" while not paused"));
    return QString();
}
