// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct WorkbenchOption;
struct WorkbenchTable;

// A workbench's command line, read by QCommandLineParser from the options of
// its table (workbench_table.h) and --setup, --chart, --save, --help and --version.
struct CommandLine
{
    enum class Action {
        OpenWindow, // with the settings given, if any
        Save,       // the chart of --chart to the file of --save, no window shown
        Help,       // `text` is the help
        Version,    // `text` is "<program> <version>"
        BadUsage,   // `text` is the one line for stderr
    };
    Action action = Action::OpenWindow;
    QString text;
    // The settings in the table's order: the option and its value as given
    // (a word, a number, or empty for a flag; a flag from --setup's file is
    // "yes" or "no").
    QList<QPair<const WorkbenchOption *, QString>> settings;
    bool run = false;
    QString chart;
    QString saveFile;
};

// Reads the arguments (the program's name first, as QCoreApplication::arguments()
// gives them). Words of choices and charts are checked against the window
// later (applyCommandLine), where it is known which tabs and charts exist.
CommandLine parseCommandLine(const WorkbenchTable &table, const QStringList &arguments);

// The program's arguments decoded as QCoreApplication::arguments() decodes
// them, except that a byte-order mark at the start of one stays as U+FEFF
// (which parseCommandLine refuses) instead of being dropped unseen.
QStringList givenArguments(int argc, char **argv);

// Whether the arguments ask for no window at all (--save, --help, --version,
// or a command line it refuses while there is no display), so the program can
// run without a display. Reads the raw arguments, before any application
// object exists.
bool opensNoWindow(const WorkbenchTable &table, int argc, char **argv);

// The message of bad usage, for stderr: "<program>: <what>".
QString usageError(const WorkbenchTable &table, const QString &what);
