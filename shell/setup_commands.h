// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class WindowMenus;
struct WorkbenchTable;

// The commands that hand a window's settings on (setup_file.h):
//   File  Open setup… (Ctrl+O), Save setup… (Ctrl+Shift+S)
//   Edit  Copy setup as command line, Reset to defaults
// Reset to defaults brings back the settings the window had when these
// commands were made, i.e. as it opens. While a run goes the settings are
// locked, and the commands that would change them say so instead. A setup
// that cannot be opened changes nothing; a message box ("setupMessage") says
// which line and why.
class SetupCommands : public QObject
{
public:
    SetupCommands(QWidget *window, const WorkbenchTable &table, WindowMenus *menus);

    QMenu *editMenu;
    QAction *openSetupAction;
    QAction *saveSetupAction;
    QAction *copySetupAction;
    QAction *resetToDefaultsAction;

    // Asks for a setup file to open (`saving` false) or to save to (true; the
    // suggestion is a file name to start from); empty cancels.
    using FileChooser = std::function<QString(QWidget *parent, bool saving, const QString &suggestedName)>;
    // Replaces the file dialogs (a test answers for the user); an empty chooser
    // brings them back.
    static void setFileChooser(FileChooser chooser);

private:
    void openSetup();
    void saveSetup();
    void copySetup();
    void resetToDefaults();
    // Refuses, with a message, while a run goes.
    bool settingsLocked();
    void tell(const QString &text);

    QWidget *window;
    const WorkbenchTable &table;
    QString defaults;
};
