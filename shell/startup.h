// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "command_line.h"
#include "workbench_table.h"

class QWidget;

// The language of a program's texts. Its Russian catalogue "<program>_rus.qm"
// comes from the program's own directory when one lies there, whatever the
// user's language (never from the working directory); otherwise from the
// installation's data folder share/<program>/translations when the user's
// interface language is Russian. With it Qt's own Russian catalogue (qtbase_ru
// from Qt's translations folder) is installed too, so file dialogs, message
// boxes and context menus speak Russian as well. A catalogue that is there but
// cannot be loaded leaves the English texts and one line on stderr naming it.
// The translators stay installed while the object lives.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &program, const QLocale &user = QLocale::system());
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool isRussian() const { return !programTexts.isEmpty(); }
    bool qtSpeaksRussian() const { return !qtTexts.isEmpty(); }

private:
    QTranslator programTexts;
    QTranslator qtTexts;
};

// share/<program>/translations of the installation the running program belongs
// to, found from the program's own directory (bin/ beside share/).
QString installedCatalogueDirectory(const QString &program);

// The first of the user's interface languages (LANGUAGE, LC_MESSAGES, LANG on
// Linux) is Russian.
bool speaksRussian(const QLocale &user);

// Lets Qt 5 scale the windows by the screen's device pixel ratio, so a 4K
// screen shows them at a readable size with sharp icons; Qt 6 always does.
// Takes effect only before the application object exists.
void enableHighDpiScaling();

// The application-wide font: Qt's default family at 14 pixels, set before any
// window exists so every widget starts with it.
void applyApplicationFont();

// Names the application and its version (for --version and data headers)
// and reads its command line by the program's table (workbench_table.h):
// argc and argv as the application object left them (its own options out).
CommandLine readCommandLine(const WorkbenchTable &table, int argc, char **argv);

// Answers a command line that needs no window: prints the help or the
// version on stdout (status 0) or the line of bad usage on stderr (status 2).
// -1 for a command line that needs the window.
int answerWithoutWindow(const CommandLine &line);

// Sets the window up as the command line asks; then saves its figure and
// returns 0 (1 with a line on stderr when the file cannot be written), or
// shows it and runs the event loop. Bad usage that only the window can tell
// (a tab or chart it does not have) gives status 2.
int saveOrShow(QWidget &window, const WorkbenchTable &table, const CommandLine &line);

// There is no screen to show a window on: no platform is chosen and neither
// an X nor a Wayland display is named.
bool hasNoDisplay();

// The one line for stderr when a start would show the window but there is no
// display to show it on.
QString displayNeededMessage(const QString &program);

// The whole life of a workbench program: high-DPI scaling switched on first,
// then application, interface language, font, command line and window,
// created in this order and destroyed in reverse when the program ends. A
// command line that opens no window (--save, --help, --version) runs on the
// offscreen platform unless one is chosen, so it works without a display; one
// that would show the window where there is no display says so in one line
// and ends with status 2, instead of Qt aborting or a window nobody can see.
template <class Window>
int runWorkbench(int &argc, char **argv, const WorkbenchTable &table)
{
    enableHighDpiScaling();
    const QString &program = table.program;
    const bool noDisplay = hasNoDisplay();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && (noDisplay || opensNoWindow(table, argc, argv)))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const InterfaceLanguage language(program);
    applyApplicationFont();
    const CommandLine line = readCommandLine(table, argc, argv);
    const int answered = answerWithoutWindow(line);
    if (answered >= 0)
        return answered;
    if (noDisplay && line.action == CommandLine::Action::OpenWindow) {
        std::fprintf(stderr, "%s\n", qPrintable(displayNeededMessage(program)));
        return 2;
    }
    Window window;
    return saveOrShow(window, table, line);
}
