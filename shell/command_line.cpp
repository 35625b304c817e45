// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "setup_file.h"
#include "workbench_table.h"

namespace {

// Turns a workbench's arguments into a CommandLine. parseCommandLine builds the Qt options from
// the table, then checks in a fixed order: syntax, help, version, stray arguments, the table's
// options, the setup file and last the save request; the first problem ends it as BadUsage.
// opensNoWindow runs the same parse on the raw arguments and looks only at the action, so parsing
// has to work before an application object exists.
QString translated(const char *text)
{
    return QCoreApplication::translate("Form", text);
}

// An option's help; a choice whose text holds "%1" gets its words there,
// from the rows that give them, so no help lists them again.
QString describedOption(const WorkbenchOption &row)
{
    const QString text = translated(row.description);
    if (row.kind == WorkbenchOption::Kind::Choice && text.contains(QLatin1String("%1")))
        return text.arg(row.words.join(QLatin1String(", ")));
    return text;
}

// The refusal text in parseCommandLine spells these endings out again, so a new one has to be
// added in both places.
const char *const saveSuffixes[] = {".png", ".svg", ".csv"};

// U+FEFF is invisible: an argument pasted from a file that began with it
// would look right in a message and still be refused, or, where Qt's
// decoding drops it, be taken without the reader knowing it was there.
QString markedArgument(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1))
        if (argument.contains(QChar(0xFEFF)))
            return QCoreApplication::translate("Form", "\"%1\" holds an invisible byte-order mark (U+FEFF); type it again")
                .arg(QString(argument).remove(QChar(0xFEFF)));
    return QString();
}

// An option given twice is refused as a setting named twice in a setup is:
// "--intervals 999 --intervals 16" is most likely a mistake, and taking
// either value would hide it.
QString repeatedOption(const QCommandLineParser &parser)
{
    const QStringList given = parser.optionNames();
    for (const QString &name : given)
        if (given.count(name) > 1)
            return QCoreApplication::translate("Form", "%1 is set twice").arg(QStringLiteral("--") + name);
    return QString();
}

// The first of the two refusals above, or nothing.
QString refusedArguments(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString marked = markedArgument(arguments);
    return marked.isEmpty() ? repeatedOption(parser) : marked;
}

} // namespace

QString usageError(const WorkbenchTable &table, const QString &what)
{
    return table.program + QStringLiteral(": ") + what;
}

CommandLine parseCommandLine(const WorkbenchTable &table, const QStringList &arguments)
{
    CommandLine line;
    const auto bad = [&](const QString &what) {
        line.action = CommandLine::Action::BadUsage;
        line.text = usageError(table, what);
        return line;
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("Form", "Without --save the window opens with the settings given; with --save the chart "
                   "is saved and no window opens."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QList<QCommandLineOption> options;
    for (const WorkbenchOption &row : table.options) {
        options << (row.valueName ? QCommandLineOption(row.name, describedOption(row),
                                                       QString::fromLatin1(row.valueName))
                                  : QCommandLineOption(row.name, describedOption(row)));
        parser.addOption(options.last());
    }
    QStringList chartNames;
    for (const WorkbenchChart &chart : table.charts)
        chartNames << chart.name;
    const QCommandLineOption chart(QStringLiteral("chart"),
                                   QCoreApplication::translate("Form", "The chart to save: %1.").arg(chartNames.join(QStringLiteral(", "))),
                                   QStringLiteral("NAME"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QCoreApplication::translate("Form", "Save the chart to FILE (PNG, SVG or CSV by the extension) and exit."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption setup(QStringLiteral("setup"),
                                   QCoreApplication::translate("Form", "Open with the settings of the setup FILE (File > Save setup…); "
                                                                       "options given beside it change them further."),
                                   QStringLiteral("FILE"));
    parser.addOption(chart);
    parser.addOption(save);
    parser.addOption(setup);

    if (!parser.parse(arguments))
        return bad(parser.errorText());
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        // The help names the program from the application, once there is one.
        if (QCoreApplication::instance())
            line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        line.text = table.program + QLatin1Char(' ') + QCoreApplication::applicationVersion();
        return line;
    }
    if (const QString why = refusedArguments(parser, arguments); !why.isEmpty())
        return bad(why);
    if (!parser.positionalArguments().isEmpty())
        return bad(QCoreApplication::translate("Form", "unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    for (int i = 0; i < table.options.size(); ++i) {
        const WorkbenchOption &row = table.options[i];
        if (!parser.isSet(options[i]))
            continue;
        const QString value = row.valueName ? parser.value(options[i]) : QString();
        if (row.kind == WorkbenchOption::Kind::Number || row.kind == WorkbenchOption::Kind::Decimal) {
            const QString error = valueRefusal(row, value, QStringLiteral("--") + row.name);
            if (!error.isEmpty())
                return bad(error);
        }
        if (row.kind == WorkbenchOption::Kind::Flag && row.control.isEmpty())
            line.run = true;
        else
            line.settings.append({&row, value});
    }

    if (parser.isSet(setup)) {
        const QString fileName = parser.value(setup);
        const SetupReading reading = readSetupFile(table, fileName);
        if (!reading.error.isEmpty())
            return bad(QStringLiteral("%1: %2").arg(fileName, reading.error));
        line.settings = mergedSettings(table, reading.settings, line.settings);
    }

    line.chart = parser.value(chart);
    line.saveFile = parser.value(save);
    if (parser.isSet(save)) {
        if (line.chart.isEmpty())
            return bad(QCoreApplication::translate("Form", "--save needs --chart (%1)").arg(chartNames.join(QStringLiteral(", "))));
        bool known = false;
        for (const char *suffix : saveSuffixes)
            known = known || line.saveFile.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
        if (!known)
            return bad(QCoreApplication::translate("Form", "--save takes a file name ending in .png, .svg or .csv, not \"%1\"")
                           .arg(line.saveFile));
        line.action = CommandLine::Action::Save;
    }
    return line;
}

QStringList givenArguments(int argc, char **argv)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // The decoder drops a leading mark without a word; it is kept here so
        // that the argument can be refused for what it is.
        arguments << (bytes.startsWith(byteOrderMark) ? QChar(0xFEFF) + QString::fromLocal8Bit(bytes.mid(3))
                                                      : QString::fromLocal8Bit(bytes));
    }
    return arguments;
}

bool opensNoWindow(const WorkbenchTable &table, int argc, char **argv)
{
    const QStringList arguments = givenArguments(argc, argv);
    switch (parseCommandLine(table, arguments).action) {
    case CommandLine::Action::Save:
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        return true;
    case CommandLine::Action::BadUsage:
        // Qt's own options (-style, -platform) are no usage of ours yet; they
        // are taken out once the application exists. Without a display the
        // program can only report the error, so it needs none.
        return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    case CommandLine::Action::OpenWindow:
        break;
    }
    return false;
}
