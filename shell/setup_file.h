// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;
struct WorkbenchOption;
struct WorkbenchTable;

// A setup: the settings of a workbench window, as a lecturer hands them to a
// class. It is a small UTF-8 text by the command line's option names:
//
//   # Velmora 1.0 setup
//   pulse = rectangle
//   intervals = 64
//   exact = yes
//
// The first line names the program (a setup of the other one is refused);
// further lines starting with '#' and blank lines are comments. Every setting
// the window has with a control is written; a flag is "yes" or "no".

// The settings a setup or a command line gives, in the table's order: the
// option and its value (a word, a number, "yes"/"no" for a flag from a setup,
// empty for a flag from the command line).
using Settings = QList<QPair<const WorkbenchOption *, QString>>;

// A setup file larger than this is no setup (a few hundred bytes is usual).
constexpr qint64 setupSizeLimit = 64 * 1024;

struct SetupReading
{
    Settings settings;
    // Empty for a good setup, else why not: "line 3: unknown setting "speed"".
    QString error;
};

// Why a value is not one the option takes (a number out of its bounds or not
// a power of two where one is asked, a word not among its words, a flag not
// "yes"/"no"), naming the option as `shownName` ("--intervals" on the command
// line, "intervals" in a setup); empty when it is taken.
QString valueRefusal(const WorkbenchOption &option, const QString &value, const QString &shownName);

// Reads a setup's bytes against the program's table. Refused, with the line
// and the reason: not UTF-8 text or a first line that does not name the
// program ("not a Velmora setup"), a line without '=', a name that is no
// setting, one named twice, a value out of range (a number outside its
// bounds, a word not among the option's words, a flag not "yes"/"no"), more
// than setupSizeLimit bytes.
SetupReading readSetup(const WorkbenchTable &table, const QByteArray &bytes);

// The same from a file; an unreadable file is refused with the system's
// reason, and what is not a regular file (a FIFO, a device, a folder) without
// being opened. A byte-order mark before the UTF-8 is no part of the text.
SetupReading readSetupFile(const WorkbenchTable &table, const QString &fileName);

// The window's current settings as a setup's text.
QString setupText(const QWidget *window, const WorkbenchTable &table);

// The window's current settings as the command line that opens the same
// window: "Velmora --pulse rectangle --intervals 64 … --exact" (a flag only
// when on).
QString setupCommandLine(const QWidget *window, const WorkbenchTable &table);

// Writes the window's setup to the file whole or not at all (whole_file.h).
// Returns the reason it could not, or an empty string.
QString saveSetupFile(const QWidget *window, const WorkbenchTable &table, const QString &fileName);

// The settings of `later` replace those of `earlier` for the same option;
// the result is in the table's order.
Settings mergedSettings(const WorkbenchTable &table, const Settings &earlier, const Settings &later);
