// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "decimal_value.h"
#include "figure_names.h"
#include "whole_file.h"
#include "workbench_table.h"

namespace {

// Turns a window's settings into setup text or a command line, and reads setup text back into
// settings. On the way out, setupText and setupCommandLine walk the table and ask writtenValue for
// each option, where an empty value means leave it out. On the way in, readSetupFile hands the
// bytes to readSetup, which checks size, encoding, first line and then line by line, with
// valueRefusal judging the values. Reading changes no window: it returns either all settings or an
// error with none. Settings point at the options inside the table, so the table must outlive them.
bool isPowerOfTwo(int n)
{
    // A power of two has a single bit set, and n & (n - 1) clears the lowest set bit: 64 & 63 is
    // 0, while 96 & 95 leaves 64. Testing n > 0 first keeps zero out and avoids overflow in n - 1
    // for the smallest int.
    return n > 0 && (n & (n - 1)) == 0;
}

// The value of one setting in the window: its word, its number, or "yes"/"no"
// for a check box or a checkable action; empty when the window lacks it.
QString currentValue(const QWidget *window, const WorkbenchOption &option)
{
    // This must return before the search: findChild with a null name matches the first action it
    // meets, whatever it is called.
    if (option.control.isEmpty())
        return QString();
    if (auto *action = window->findChild<QAction *>(option.control))
        return action->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    return currentWord(window, option);
}

// The first line of a setup of the program: "# Velmora 1.0 setup".
QString headerLine(const WorkbenchTable &table)
{
    // simplified() closes the gap an unset version leaves, giving "# Velmora setup", which
    // namesProgram still accepts with its three words.
    return QStringLiteral("# %1 %2 setup").arg(table.program, QCoreApplication::applicationVersion()).simplified();
}

bool namesProgram(const QString &line, const WorkbenchTable &table)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The version between name and "setup" is not compared, so setups of other versions are read
    // too. The '#' must stand as a word of its own, and the program's name must match in case. The
    // size test comes first because the words are then taken by index.
    return words.size() >= 3 && words[0] == QLatin1String("#") && words[1] == table.program
           && words.last() == QLatin1String("setup");
}

// The options a setup holds: every one with a control (--run is an action,
// not a setting).
bool isSetting(const WorkbenchOption &option)
{
    return !option.control.isEmpty();
}

// The settings a window's setup writes: those that mean something with the
// others (λ only beside the equation that has none of its own).
QString writtenValue(const QWidget *window, const WorkbenchOption &option)
{
    return isSetting(option) && isSaid(window, option) ? currentValue(window, option) : QString();
}

} // namespace

QString valueRefusal(const WorkbenchOption &option, const QString &value, const QString &shownName)
{
    // Each kind returns an empty string as soon as the value fits and otherwise builds the
    // sentence that says what would fit.
    switch (option.kind) {
    case WorkbenchOption::Kind::Number: {
        bool isNumber = false;
        // toInt reports failure for text, for "64.0" and for numbers too large for an int, and
        // gives 0 in those cases. isNumber therefore has to be tested along with the bounds, or
        // such a value could pass where 0 is allowed.
        const int n = value.toInt(&isNumber);
        if (isNumber && n >= option.minimum && n <= option.maximum && (!option.powerOfTwo || isPowerOfTwo(n)))
            return QString();
        const QString low = QString::number(option.minimum);
        const QString high = QString::number(option.maximum);
        return option.powerOfTwo
                   ? QCoreApplication::translate("Form", "%1 takes a power of two from %2 to %3, not \"%4\"").arg(shownName, low, high, value)
                   : QCoreApplication::translate("Form", "%1 takes a whole number from %2 to %3, not \"%4\"").arg(shownName, low, high, value);
    }
    case WorkbenchOption::Kind::Choice:
        if (option.words.contains(value))
            return QString();
        return QCoreApplication::translate("Form", "%1 takes %2, not \"%3\"").arg(shownName, option.words.join(QStringLiteral(", ")), value);
    case WorkbenchOption::Kind::Flag:
        if (value == QLatin1String("yes") || value == QLatin1String("no"))
            return QString();
        return QCoreApplication::translate("Form", "%1 takes yes or no, not \"%2\"").arg(shownName, value);
    case WorkbenchOption::Kind::Decimal: {
        if (decimalValues(option, value))
            return QString();
        // Writes one end of a part's range with as many decimals as the option takes, so the
        // message shows bounds in the form a user may type. The second part is asked for only when
        // the option has more than one.
        const auto bound = [&option](int part, bool highest) {
            const DecimalPart &range = option.parts.value(part);
            return decimalText(highest ? range.highest : range.lowest, option.decimals);
        };
        const QString places = QString::number(option.decimals);
        return option.parts.size() > 1
                   ? QCoreApplication::translate("Form", "%1 takes a number from %2 to %3, or that and a second one from %4 to %5 "
                                                         "after a comma, with at most %6 decimals, not \"%7\"")
                         .arg(shownName, bound(0, false), bound(0, true), bound(1, false), bound(1, true), places, value)
                   : QCoreApplication::translate("Form", "%1 takes a number from %2 to %3 with at most %4 decimals, not \"%5\"")
                         .arg(shownName, bound(0, false), bound(0, true), places, value);
    }
    }
    // Each case above returns by itself, so only a kind without a case gets here, and its value is
    // taken.
    return QString();
}

SetupReading readSetup(const WorkbenchTable &table, const QByteArray &bytes)
{
    SetupReading reading;
    const auto refuse = [&reading](int line, const QString &why) {
        reading.settings.clear();
        reading.error = line > 0 ? QCoreApplication::translate("Form", "line %1: %2").arg(line).arg(why) : why;
        return reading;
    };
    if (bytes.size() > setupSizeLimit)
        return refuse(0, QCoreApplication::translate("Form", "not a %1 setup: larger than %2 KB").arg(table.program).arg(setupSizeLimit / 1024));
    // Text is UTF-8 that decodes and encodes back to the same bytes (an
    // invalid sequence would come back as U+FFFD) and holds no NUL. A
    // byte-order mark, which some editors put before UTF-8, is no part of it.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    const QString text = QString::fromUtf8(body);
    if (text.toUtf8() != body || body.contains('\0'))
        return refuse(0, QCoreApplication::translate("Form", "not a %1 setup: not text").arg(table.program));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!namesProgram(lines.first().trimmed(), table))
        return refuse(1, QCoreApplication::translate("Form", "not a %1 setup: it must begin with \"# %1 … setup\"").arg(table.program));

    Settings found;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return refuse(i + 1, QCoreApplication::translate("Form", "\"%1\" is not \"name = value\"").arg(line.left(40)));
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        const WorkbenchOption *option = table.option(name);
        if (!option || !isSetting(*option))
            return refuse(i + 1, QCoreApplication::translate("Form", "unknown setting \"%1\"").arg(name.left(40)));
        for (const auto &earlier : found)
            if (earlier.first == option)
                return refuse(i + 1, QCoreApplication::translate("Form", "%1 is set twice").arg(name));
        const QString why = valueRefusal(*option, value, option->name);
        if (!why.isEmpty())
            return refuse(i + 1, why);
        found.append({option, value});
    }
    reading.settings = mergedSettings(table, {}, found);
    return reading;
}

SetupReading readSetupFile(const WorkbenchTable &table, const QString &fileName)
{
    // Only a regular file is opened: a FIFO or a device would keep the
    // program waiting for bytes that may never come.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("Form", "not a %1 setup: not a regular file").arg(table.program)};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // One byte more than the limit tells a file that is too large without
    // reading all of it.
    return readSetup(table, file.read(setupSizeLimit + 1));
}

QString setupText(const QWidget *window, const WorkbenchTable &table)
{
    // Each line ends in a newline, including the last. When the text is read back, that leaves one
    // empty piece at the end, which readSetup skips.
    QString text = headerLine(table) + QLatin1Char('\n');
    for (const WorkbenchOption &option : table.options) {
        const QString value = writtenValue(window, option);
        if (!value.isEmpty())
            text += option.name + QStringLiteral(" = ") + value + QLatin1Char('\n');
    }
    return text;
}

QString setupCommandLine(const QWidget *window, const WorkbenchTable &table)
{
    QStringList words{table.program};
    for (const WorkbenchOption &option : table.options) {
        const QString value = writtenValue(window, option);
        if (value.isEmpty())
            continue;
        // A flag has no value on the command line: "yes" becomes the bare "--exact" and "no" adds
        // nothing. Other kinds give two words, the name and the value.
        if (option.kind != WorkbenchOption::Kind::Flag)
            words << QStringLiteral("--") + option.name << value;
        else if (value == QLatin1String("yes"))
            words << QStringLiteral("--") + option.name;
    }
    return words.join(QLatin1Char(' '));
}

QString saveSetupFile(const QWidget *window, const WorkbenchTable &table, const QString &fileName)
{
    return writeWholeFile(fileName, setupText(window, table).toUtf8());
}

Settings mergedSettings(const WorkbenchTable &table, const Settings &earlier, const Settings &later)
{
    Settings merged;
    // Walking the table rather than the lists sets the order and gives at most one entry per
    // option. A setting whose option belongs to another table matches nothing and drops out.
    for (const WorkbenchOption &option : table.options) {
        const QPair<const WorkbenchOption *, QString> *chosen = nullptr;
        // `later` is searched second and each match overwrites the one before, so it wins: 64 in
        // `earlier` and 128 in `later` for the same option give 128.
        for (const Settings *list : {&earlier, &later})
            for (const auto &setting : *list)
                if (setting.first == &option)
                    chosen = &setting;
        if (chosen)
            merged.append(*chosen);
    }
    return merged;
}
