// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_names.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "workbench_table.h"

// Builds the names, header lines and captions of saved figures by looking up a window's controls
// by object name and turning their current state into the table's words. figureName finds the
// widget's chart row and tab first, then joins the words with hyphens; figureCaption joins the
// lines of figureSettings. Without a table the name falls back to the chart's title, and settings
// and caption are empty. No state is kept between calls, so the controls must still stand as they
// did for the figure.
QT_CHARTS_USE_NAMESPACE

namespace {

QString titleName(const QWidget *widget)
{
    QString name;
    if (auto *view = qobject_cast<const QChartView *>(widget))
        name = view->chart()->title().simplified();
    // Characters a file system may refuse become spaces.
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char(' ');
    // Simplified again because replaced characters can leave runs of spaces: "a / b" becomes "a
    // b". A widget that is no chart view, or a blank title, ends as "chart".
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("chart") : name;
}

// The chart row a view belongs to, and its tab for a view of one tab.
const WorkbenchChart *chartOf(const QWidget *widget, const WorkbenchTable &table, int *tab)
{
    *tab = -1;
    const QString name = widget->objectName();
    for (const WorkbenchChart &chart : table.charts) {
        // A row without a view name stands for the whole window, so only a top-level widget
        // matches it.
        if (chart.view.isEmpty()) {
            if (widget->isWindow()) {
                *tab = tabOf(widget, table);
                return &chart;
            }
            continue;
        }
        if (!chart.perTab && name == chart.view)
            return &chart;
        // A per-tab chart has one view on each tab, named by the tab's prefix followed by the
        // row's view name; the prefix that matches tells the tab.
        if (chart.perTab)
            for (int i = 0; i < table.tabs.size(); ++i)
                if (name == table.tabs[i].prefix + chart.view) {
                    *tab = i;
                    return &chart;
                }
    }
    return nullptr;
}

void appendWord(QStringList &words, const QString &word)
{
    if (!word.isEmpty())
        words << word;
}

} // namespace

int tabOf(const QWidget *widget, const WorkbenchTable &table)
{
    const WorkbenchOption *option = table.option(table.tabOption);
    auto *tabs = widget->window()->findChild<QTabWidget *>(option->control);
    if (!tabs)
        return -1;
    // The window lies on no page, so the climb below could not find its tab.
    if (widget->isWindow())
        return tabs->currentIndex();
    // Climbs from the widget through its parents until one is a page of the tab widget; indexOf()
    // gives -1 for the others.
    for (const QWidget *page = widget; page; page = page->parentWidget()) {
        const int index = tabs->indexOf(const_cast<QWidget *>(page));
        if (index >= 0)
            return index;
    }
    return -1;
}

QString currentWord(const QWidget *window, const WorkbenchOption &option, bool forFileName)
{
    QWidget *control = option.control.isEmpty() ? nullptr : window->findChild<QWidget *>(option.control);
    if (!control)
        return QString();
    int index = -1;
    // Combo boxes and tabs only yield an index into the option's words, so the words must stand in
    // the order of the control's entries. Spin boxes and buttons give their word directly.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        index = combo->currentIndex();
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        index = tabs->currentIndex();
    else if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        return QString::number(spinBox->value());
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    const QStringList &words = forFileName && !option.fileWords.isEmpty() ? option.fileWords : option.words;
    // A combo box with nothing selected has index -1 and gives an empty word.
    return index >= 0 && index < words.size() ? words[index] : QString();
}

QString figureName(const QWidget *widget)
{
    const WorkbenchTable *table = workbenchTableOf(widget);
    int tab = -1;
    const WorkbenchChart *chart = table ? chartOf(widget, *table, &tab) : nullptr;
    if (!chart)
        return titleName(widget);

    const QWidget *window = widget->window();
    // An unknown option gives an empty word, which appendWord drops, so no doubled hyphen appears
    // in the name.
    const auto wordOf = [&](const QString &optionName) {
        const WorkbenchOption *option = table->option(optionName);
        return option ? currentWord(window, *option, true) : QString();
    };
    QStringList words{table->program.toLower()};
    for (const QString &option : table->leadingOptions)
        appendWord(words, wordOf(option));
    // The tab stays -1 for a view that is not per tab, and the name then carries no tab word.
    if (tab >= 0) {
        appendWord(words, table->option(table->tabOption)->words.value(tab));
        if (tab < table->tabs.size() && !table->tabs[tab].qualifier.isEmpty())
            appendWord(words, wordOf(table->tabs[tab].qualifier));
    }
    if (!chart->subject.isEmpty())
        appendWord(words, wordOf(chart->subject));
    words << chart->name;
    // A prefix "nx" with its spin box at 64 adds "nx64"; a part whose spin box the window lacks is
    // passed over.
    for (const WorkbenchGridPart &part : table->grid)
        if (auto *spinBox = window->findChild<QSpinBox *>(part.control))
            words << part.prefix + QString::number(spinBox->value());
    return words.join(QLatin1Char('-'));
}

QStringList figureSettings(const QWidget *widget)
{
    QStringList lines;
    const WorkbenchTable *table = workbenchTableOf(widget);
    if (!table)
        return lines;
    const QWidget *window = widget->window();
    for (const WorkbenchOption &option : table->options) {
        // Options whose control is an action get no line.
        if (!option.control.isEmpty() && window->findChild<QAction *>(option.control))
            continue;
        const QString word = currentWord(window, option);
        // An empty figure-name word marks a default that files leave out.
        if (!word.isEmpty() && !currentWord(window, option, true).isEmpty())
            lines << option.name + QStringLiteral(": ") + word;
    }
    // Readings are copied as their labels show them, so they carry the rounding seen on screen.
    for (const WorkbenchReading &reading : table->readings)
        if (auto *label = window->findChild<QLabel *>(reading.label))
            lines << reading.key + QStringLiteral(": ") + label->text();
    return lines;
}

QString figureCaption(const QWidget *widget)
{
    const WorkbenchTable *table = workbenchTableOf(widget);
    if (!table)
        return QString();
    return table->program + QStringLiteral(" \u2014 ") + figureSettings(widget).join(QStringLiteral(", "));
}
