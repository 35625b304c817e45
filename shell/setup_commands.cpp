// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "command_line.h"
#include "headless_export.h"
#include "setup_file.h"
#include "window_menus.h"
#include "workbench_table.h"

namespace {

// Gives a window the commands to open, save, copy and reset its settings, in its File and Edit
// menus and by key. The constructor keeps the window's settings as setup text, and a reset later
// reads that text back through the same reader as a file. Opening and resetting both end in
// applyCommandLine and both ask settingsLocked first; saving and copying only read the window, so
// they work during a run. File names come from chooseFile, where a function shared by the whole
// process can stand in for the dialogs, and an empty name ends the command quietly.
QAction *createAction(QWidget *window, const char *name, const QString &label, const QKeySequence &keys = {})
{
    auto *action = new QAction(label, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The keys work wherever the focus is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

SetupCommands::FileChooser &fileChooser()
{
    static SetupCommands::FileChooser chooser;
    return chooser;
}

QString chooseFile(QWidget *parent, bool saving, const QString &suggested)
{
    // An empty std::function tests false, so the dialogs answer until a chooser is set. Calling it
    // without this test would throw std::bad_function_call.
    if (fileChooser())
        return fileChooser()(parent, saving, suggested);
    const QString filter = QCoreApplication::translate("Form", "Setups (*.setup);;All files (*)");
    return saving ? QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Form", "Save setup"), suggested, filter)
                  : QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Form", "Open setup"), QString(), filter);
}

} // namespace

void SetupCommands::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

// The window must already hold its controls with their opening values, because setupText reads
// them here for the later reset. The table is kept by reference and has to outlive this object.
// The menus must already have their File and View menus and the bar.
SetupCommands::SetupCommands(QWidget *window, const WorkbenchTable &table, WindowMenus *menus)
    : QObject(window), window(window), table(table), defaults(setupText(window, table))
{
    setObjectName(QStringLiteral("setupCommands"));
    openSetupAction = createAction(window, "openSetupAction", QCoreApplication::translate("Form", "Open setup…"), QKeySequence::Open);
    saveSetupAction = createAction(window, "saveSetupAction", QCoreApplication::translate("Form", "Save setup…"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The entry that is first now serves as the fixed place for all three insertions, so the order
    // becomes Open, Save, separator, then the older entries. For an empty menu value(0) is null,
    // and insertAction then appends.
    QAction *firstSave = menus->fileMenu->actions().value(0);
    menus->fileMenu->insertAction(firstSave, openSetupAction);
    menus->fileMenu->insertAction(firstSave, saveSetupAction);
    menus->fileMenu->insertSeparator(firstSave);

    editMenu = new QMenu(QCoreApplication::translate("Form", "&Edit"), menus->menuBar);
    editMenu->setObjectName(QStringLiteral("editMenu"));
    // The View menu's own action marks the place, so Edit lands directly before View.
    menus->menuBar->insertMenu(menus->viewMenu->menuAction(), editMenu);
    copySetupAction = createAction(window, "copySetupAction", QCoreApplication::translate("Form", "Copy setup as command line"));
    resetToDefaultsAction = createAction(window, "resetToDefaultsAction", QCoreApplication::translate("Form", "Reset to defaults"));
    editMenu->addAction(copySetupAction);
    editMenu->addAction(resetToDefaultsAction);

    connect(openSetupAction, &QAction::triggered, this, [this] { openSetup(); });
    connect(saveSetupAction, &QAction::triggered, this, [this] { saveSetup(); });
    connect(copySetupAction, &QAction::triggered, this, [this] { copySetup(); });
    connect(resetToDefaultsAction, &QAction::triggered, this, [this] { resetToDefaults(); });
}

void SetupCommands::openSetup()
{
    // Asked before the dialog, so nobody picks a file that a run would then refuse.
    if (settingsLocked())
        return;
    const QString fileName = chooseFile(window, false, QString());
    if (fileName.isEmpty())
        return;
    const SetupReading reading = readSetupFile(table, fileName);
    CommandLine line;
    line.settings = reading.settings;
    // The settings are applied only when the whole file was read without an error. At most one of
    // the two reasons is therefore filled, and the message below shows that one.
    const QString refused = reading.error.isEmpty() ? applyCommandLine(*window, table, line) : QString();
    if (!reading.error.isEmpty() || !refused.isEmpty())
        tell(QCoreApplication::translate("Form", "%1 was not opened, nothing changed:\n%2")
                 .arg(QDir::toNativeSeparators(fileName), reading.error.isEmpty() ? refused : reading.error));
}

void SetupCommands::saveSetup()
{
    // The suggestion is the program's name in lower case: "Velmora" gives "velmora.setup".
    const QString fileName = chooseFile(window, true, table.program.toLower() + QStringLiteral(".setup"));
    if (fileName.isEmpty())
        return;
    const QString error = saveSetupFile(window, table, fileName);
    if (!error.isEmpty())
        tell(QCoreApplication::translate("Form", "Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), error));
}

void SetupCommands::copySetup()
{
    QGuiApplication::clipboard()->setText(setupCommandLine(window, table));
}

void SetupCommands::resetToDefaults()
{
    if (settingsLocked())
        return;
    CommandLine line;
    // The kept text passes the same checks against the table as a file would, and comes back as
    // settings in the table's order.
    line.settings = readSetup(table, defaults.toUtf8()).settings;
    applyCommandLine(*window, table, line);
}

bool SetupCommands::settingsLocked()
{
    // A disabled start button is the sign that a run is going. A window without such a button is
    // never locked.
    auto *start = window->findChild<QPushButton *>(QStringLiteral("startButton"));
    if (!start || start->isEnabled())
        return false;
    tell(QCoreApplication::translate("Form", "A run is going: its settings stay as they are until it ends."));
    return true;
}

void SetupCommands::tell(const QString &text)
{
    // Window-modal and not waited for, so the window's own events go on.
    auto *box = new QMessageBox(QMessageBox::Warning, table.program, text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("setupMessage"));
    // The box is on the heap and open() returns at once, so it has to delete itself when closed;
    // otherwise each message would stay in memory until the window goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
