// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_export.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFutureWatcherBase>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtCharts/QChartView>

#include "chart_data.h"
#include "chart_export.h"
#include "command_line.h"
#include "decimal_value.h"
#include "figure_names.h"
#include "window_zoom.h"
#include "workbench_table.h"

QT_CHARTS_USE_NAMESPACE

namespace {

// The words of a choice the window offers: as many as its control has items.
QStringList offeredWords(const QWidget &window, const WorkbenchOption &option)
{
    QWidget *control = window.findChild<QWidget *>(option.control);
    int count = 0;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        count = combo->count();
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        count = tabs->count();
    return option.words.mid(0, count);
}

// The view of a chart in the window: its own one, or the one on a tab; the
// window itself for "window".
QWidget *viewOf(QWidget &window, const WorkbenchTable &table, const WorkbenchChart &chart, int tab)
{
    if (chart.view.isEmpty())
        return &window;
    if (!chart.perTab)
        return window.findChild<QChartView *>(chart.view);
    if (tab < 0 || tab >= table.tabs.size())
        return nullptr;
    return window.findChild<QChartView *>(table.tabs[tab].prefix + chart.view);
}

// The charts the window has on a tab, for the message that refuses another.
QStringList offeredCharts(QWidget &window, const WorkbenchTable &table, int tab)
{
    QStringList names;
    for (const WorkbenchChart &chart : table.charts)
        if (viewOf(window, table, chart, tab))
            names << chart.name;
    return names;
}

void bringIntoView(QWidget *widget)
{
    for (QWidget *page = widget; page; page = page->parentWidget())
        if (QWidget *stack = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(page);
}

void set(QWidget &window, const WorkbenchOption &option, const QString &value)
{
    if (option.kind == WorkbenchOption::Kind::Decimal) {
        const QList<double> values = decimalValues(option, value).value_or(QList<double>());
        for (int i = 0; i < values.size(); ++i)
            if (auto *spinBox = window.findChild<QDoubleSpinBox *>(option.parts[i].control))
                spinBox->setValue(values[i]);
        return;
    }
    QObject *control = window.findChild<QObject *>(option.control);
    const int index = option.words.indexOf(value);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(index);
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        tabs->setCurrentIndex(index);
    else if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        spinBox->setValue(value.toInt());
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setChecked(value != QLatin1String("no"));
    else if (auto *action = qobject_cast<QAction *>(control))
        action->setChecked(value != QLatin1String("no"));
}

// A whole run as Start begins it and the timer would tick it, one Tick per
// step, until the window stops its timer. No event is processed meanwhile, so
// the timer itself never adds a step.
void runToTheEnd(QWidget &window)
{
    auto *start = window.findChild<QPushButton *>(QStringLiteral("startButton"));
    auto *timer = window.findChild<QTimer *>(QStringLiteral("timer"));
    if (!start || !timer)
        return;
    start->click();
    // A run has at most a few hundred steps; the bound only guards a window
    // whose run never ends.
    for (int tick = 0; timer->isActive() && tick < 100000; ++tick)
        QMetaObject::invokeMethod(&window, "Tick", Qt::DirectConnection);
}

// The offscreen platform warns once per window it cannot size by hints; a
// figure made from the command line has nothing to do with that, and stderr
// stays for what the user must read.
QtMessageHandler forwardedMessages = nullptr;

void quietAboutSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QStringLiteral("propagateSizeHints")) && forwardedMessages)
        forwardedMessages(type, context, message);
}

} // namespace

QString applyCommandLine(QWidget &window, const WorkbenchTable &table, const CommandLine &line)
{
    for (const auto &setting : line.settings) {
        const WorkbenchOption &option = *setting.first;
        if (!window.findChild<QObject *>(option.control))
            return usageError(table, QCoreApplication::translate("Form", "--%1: this version has no such setting").arg(option.name));
        // A value that means something only beside another word (λ beside
        // y' = λy) is refused where that word is not chosen, rather than kept
        // out of sight.
        if (const WorkbenchOption *other = table.option(option.onlyWhileOption)) {
            QString word = currentWord(&window, *other);
            for (const auto &chosen : line.settings)
                if (chosen.first == other)
                    word = chosen.second;
            if (word != option.onlyWhileWord)
                return usageError(table, QCoreApplication::translate("Form", "--%1 is taken with --%2 %3 only")
                                             .arg(option.name, other->name, option.onlyWhileWord));
        }
        if (option.kind != WorkbenchOption::Kind::Choice)
            continue;
        const QStringList words = offeredWords(window, option);
        if (!words.contains(setting.second))
            return usageError(table, QCoreApplication::translate("Form", "--%1 takes %2, not \"%3\"")
                                         .arg(option.name, words.join(QStringLiteral(", ")), setting.second));
    }
    // The chart is checked on the tab the settings choose, before any is set.
    const WorkbenchChart *chart = table.chart(line.chart);
    if (!line.chart.isEmpty()) {
        int tab = tabOf(&window, table);
        for (const auto &setting : line.settings)
            if (setting.first->name == table.tabOption)
                tab = setting.first->words.indexOf(setting.second);
        if (!chart || !viewOf(window, table, *chart, tab))
            return usageError(table, QCoreApplication::translate("Form", "--chart takes %1, not \"%2\"")
                                         .arg(offeredCharts(window, table, tab).join(QStringLiteral(", ")),
                                              line.chart));
        if (chart->view.isEmpty() && line.saveFile.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            return usageError(table, QCoreApplication::translate("Form", "--chart window is saved as a picture, .png or .svg"));
    }

    for (const auto &setting : line.settings)
        set(window, *setting.first, setting.second);
    if (line.run)
        runToTheEnd(window);
    if (chart)
        bringIntoView(viewOf(window, table, *chart, tabOf(&window, table)));
    return QString();
}

QString saveFigure(QWidget &window, const WorkbenchTable &table, const CommandLine &line)
{
    // Laid out and painted as on screen, but never shown there.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(table.figureWindowSize);
    forwardedMessages = qInstallMessageHandler(quietAboutSizeHints);
    window.show();
    QCoreApplication::processEvents();
    // A study still running on the thread pool (Velmora's order chart) is
    // waited for: the figure is saved with its result, not before it comes.
    for (const QFutureWatcherBase *study : window.findChildren<QFutureWatcherBase *>())
        while (!study->isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Its result drawn, and the window laid out for the texts it brought
    // (a readout may wrap to another line).
    QCoreApplication::processEvents();
    settleLayout(&window);
    qInstallMessageHandler(forwardedMessages);

    QWidget *figure = viewOf(window, table, *table.chart(line.chart), tabOf(&window, table));
    QString error;
    if (auto *view = qobject_cast<QChartView *>(figure))
        error = line.saveFile.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                    ? saveChartData(view, line.saveFile, figureSettings(view))
                    : saveChartImage(view, line.saveFile, figureCaption(view));
    else
        error = saveWindowImage(&window, line.saveFile);
    window.hide();
    if (error.isEmpty())
        return error;
    return table.program + QStringLiteral(": ")
           + QCoreApplication::translate("Form", "cannot write %1: %2").arg(QDir::toNativeSeparators(line.saveFile), error);
}
