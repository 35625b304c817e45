// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_command.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

// Ties a menu action, its shortcut and a button to one compare window. The action and the button
// both lead to open, which creates the window when there is none; settingsChanged refreshes it
// while it is visible. Both ask makeJob for a fresh job each time, so no settings are stored here.
CompareCommand::CompareCommand(QWidget *window, QMenu *menu, QPushButton *button, const QString &title,
                               std::function<ComparisonJob()> makeJob)
    : QObject(window), window(window), title(title), makeJob(std::move(makeJob))
{
    compareAction = new QAction(title, window);
    compareAction->setObjectName(QStringLiteral("compareAction"));
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // The key works wherever the focus is in the window.
    compareAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(compareAction);
    menu->addAction(compareAction);
    connect(compareAction, &QAction::triggered, this, &CompareCommand::open);
    connect(button, &QPushButton::clicked, this, &CompareCommand::open);
}

void CompareCommand::open()
{
    // The QPointer is null before the first use and again once the window has been destroyed;
    // either way a new one is made.
    const bool fresh = !shown;
    if (fresh)
        shown = new CompareWindow(window, title);
    // A window hidden meanwhile missed the changes: it computes anew.
    if (fresh || !shown->isVisible())
        shown->compare(makeJob());
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void CompareCommand::settingsChanged()
{
    if (shown && shown->isVisible())
        shown->compare(makeJob());
}
