// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_names.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "decimal_value.h"
#include "workbench_table.h"

// Turns the controls of a window into the text that goes with a saved figure: its file name, its
// list of settings and its caption. The workbench table found for the widget drives all three: it
// names the controls to look up by object name and the words their positions stand for.
// figureName() first finds the widget's row among the table's charts, then strings the option
// words together; figureSettings() and figureCaption() share one walk over options and readings.
// Nothing is cached, so each call gives the state of the controls at that moment.
QT_CHARTS_USE_NAMESPACE

namespace {

// The fallback name for a widget without a chart row: the title of a chart view, or "chart" for
// other widgets and for titles with nothing usable left.
QString titleName(const QWidget *widget)
{
    QString name;
    if (auto *view = qobject_cast<const QChartView *>(widget))
        name = view->chart()->title().simplified();
    // Characters a file system may refuse become spaces.
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char(' ');
    // The replaced characters may leave double or trailing spaces: "Error: a/b" has become "Error
    // a b" and is now "Error a b".
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("chart") : name;
}

// The chart row a view belongs to, and its tab for a view of one tab.
const WorkbenchChart *chartOf(const QWidget *widget, const WorkbenchTable &table, int *tab)
{
    *tab = -1;
    const QString name = widget->objectName();
    for (const WorkbenchChart &chart : table.charts) {
        // A row without a view name stands for the whole window, so it matches by the widget being
        // a window and not by its object name.
        if (chart.view.isEmpty()) {
            if (widget->isWindow()) {
                *tab = tabOf(widget, table);
                return &chart;
            }
            continue;
        }
        if (!chart.perTab && name == chart.view)
            return &chart;
        if (chart.perTab)
            for (int i = 0; i < table.tabs.size(); ++i)
                if (name == table.tabs[i].prefix + chart.view) {
                    *tab = i;
                    return &chart;
                }
    }
    return nullptr;
}

// Skips empty words, since joining them would leave two hyphens in a row in the name.
void appendWord(QStringList &words, const QString &word)
{
    if (!word.isEmpty())
        words << word;
}

// The word an option's value has in a figure's name, header and caption:
// empty while the option is not said or has its silent word.
QString figureWord(const QWidget *window, const WorkbenchOption &option, bool forFileName)
{
    if (!isSaid(window, option))
        return QString();
    const QString word = currentWord(window, option, forFileName);
    // The silent word is compared with the plain word even when the file spelling is wanted, so an
    // option with its own file words falls silent in the name and in the settings alike.
    return !option.silentWord.isEmpty() && currentWord(window, option) == option.silentWord ? QString() : word;
}

} // namespace

// For a window this is the tab now open; for a widget inside it, the tab whose page holds it, open
// or not. -1 means there is no tab widget or the widget lies outside its pages.
int tabOf(const QWidget *widget, const WorkbenchTable &table)
{
    const WorkbenchOption *option = table.option(table.tabOption);
    auto *tabs = widget->window()->findChild<QTabWidget *>(option->control);
    if (!tabs)
        return -1;
    if (widget->isWindow())
        return tabs->currentIndex();
    for (const QWidget *page = widget; page; page = page->parentWidget()) {
        const int index = tabs->indexOf(const_cast<QWidget *>(page));
        if (index >= 0)
            return index;
    }
    return -1;
}

// A conditional option counts only while the other option's current word equals onlyWhileWord. If
// the table or that other option is not found, it counts as not said.
bool isSaid(const QWidget *window, const WorkbenchOption &option)
{
    if (option.onlyWhileOption.isEmpty())
        return true;
    const WorkbenchTable *table = workbenchTableOf(window);
    const WorkbenchOption *other = table ? table->option(option.onlyWhileOption) : nullptr;
    return other && currentWord(window, *other) == option.onlyWhileWord;
}

// The control's type decides how its value is read: combo boxes and tabs give an index into the
// option's words, spin boxes their number, and buttons yes or no. An empty result means that no
// control or no word was found.
QString currentWord(const QWidget *window, const WorkbenchOption &option, bool forFileName)
{
    if (option.kind == WorkbenchOption::Kind::Decimal) {
        QList<double> values;
        for (const DecimalPart &part : option.parts) {
            auto *spinBox = window->findChild<QDoubleSpinBox *>(part.control);
            if (!spinBox)
                return QString();
            // The values follow the order of the option's parts, which decimalWord() and
            // decimalFileWord() rely on: parts -1 and 2 give "-1,2", or "-1+2i" after the prefix
            // in a file name.
            values << spinBox->value();
        }
        return forFileName ? decimalFileWord(option, values) : decimalWord(values, option.decimals);
    }
    QWidget *control = option.control.isEmpty() ? nullptr : window->findChild<QWidget *>(option.control);
    if (!control)
        return QString();
    int index = -1;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        index = combo->currentIndex();
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        index = tabs->currentIndex();
    else if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        return QString::number(spinBox->value());
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    const QStringList &words = forFileName && !option.fileWords.isEmpty() ? option.fileWords : option.words;
    // An empty combo box has index -1, and a list may have fewer words than the control has
    // entries; both give an empty word.
    return index >= 0 && index < words.size() ? words[index] : QString();
}

// The order of the words is fixed: program, leading options, tab and its qualifier, subject,
// chart, grid. With program "Demo", a leading word "a", chart "error" and a grid prefix "n" at 40
// the name is "demo-a-error-n40".
QString figureName(const QWidget *widget)
{
    const WorkbenchTable *table = workbenchTableOf(widget);
    int tab = -1;
    const WorkbenchChart *chart = table ? chartOf(widget, *table, &tab) : nullptr;
    if (!chart)
        return titleName(widget);

    const QWidget *window = widget->window();
    const auto wordOf = [&](const QString &optionName) {
        const WorkbenchOption *option = table->option(optionName);
        return option ? figureWord(window, *option, true) : QString();
    };
    QStringList words{table->program.toLower()};
    for (const QString &option : table->leadingOptions)
        appendWord(words, wordOf(option));
    if (tab >= 0) {
        appendWord(words, table->option(table->tabOption)->words.value(tab));
        if (tab < table->tabs.size() && !table->tabs[tab].qualifier.isEmpty())
            appendWord(words, wordOf(table->tabs[tab].qualifier));
    }
    if (!chart->subject.isEmpty())
        appendWord(words, wordOf(chart->subject));
    words << chart->name;
    for (const WorkbenchGridPart &part : table->grid)
        if (auto *spinBox = window->findChild<QSpinBox *>(part.control))
            words << part.prefix + QString::number(spinBox->value());
    return words.join(QLatin1Char('-'));
}

namespace {

// Whether the figure of `widget` is one tab's chart of another tab than the
// one `option` qualifies (the limiter on an upwind solution): its picture
// does not depend on that option.
bool qualifiesOtherTab(const QWidget *widget, const WorkbenchTable &table, const WorkbenchOption &option)
{
    int tab = -1;
    const WorkbenchChart *chart = chartOf(widget, table, &tab);
    if (!chart || !chart->perTab || tab < 0)
        return false;
    bool qualifies = false;
    for (int i = 0; i < table.tabs.size(); ++i)
        if (table.tabs[i].qualifier == option.name) {
            // The figure's own tab settles it, even after an earlier tab with the same qualifier
            // has set the flag: an option shared by several tabs stays in the caption of each.
            if (i == tab)
                return false;
            qualifies = true;
        }
    // Still false when no tab names the option as its qualifier, so general options stay in every
    // caption.
    return qualifies;
}

// The settings' lines; for a caption without the options the figure's tab
// does not use.
QStringList settingLines(const QWidget *widget, bool forCaption)
{
    QStringList lines;
    const WorkbenchTable *table = workbenchTableOf(widget);
    if (!table)
        return lines;
    const QWidget *window = widget->window();
    for (const WorkbenchOption &option : table->options) {
        if (!option.control.isEmpty() && window->findChild<QAction *>(option.control))
            continue;
        if (forCaption && qualifiesOtherTab(widget, *table, option))
            continue;
        const QString word = figureWord(window, option, false);
        if (!word.isEmpty())
            lines << option.name + QStringLiteral(": ") + word;
    }
    // Readings come after all the options and are taken as their labels show them at the moment.
    for (const WorkbenchReading &reading : table->readings)
        if (auto *label = window->findChild<QLabel *>(reading.label))
            lines << reading.key + QStringLiteral(": ") + label->text();
    return lines;
}

} // namespace

// Keeps the qualifiers of other tabs too, which the caption drops.
QStringList figureSettings(const QWidget *widget)
{
    return settingLines(widget, false);
}

// One line of the form "Program — option: word, reading: text"; empty when the widget has no
// table.
QString figureCaption(const QWidget *widget)
{
    const WorkbenchTable *table = workbenchTableOf(widget);
    if (!table)
        return QString();
    return table->program + QStringLiteral(" \u2014 ") + settingLines(widget, true).join(QStringLiteral(", "));
}
