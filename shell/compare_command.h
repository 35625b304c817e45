// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "compare_window.h"

class QAction;
class QMenu;
class QPushButton;

// A workbench window's "Compare …" command: the action "compareAction" (in
// the given menu, Ctrl+K anywhere in the window) and the button beside Start
// open the compare window (compare_window.h), made on first use so that the
// window's start pays nothing for it. While the compare window is shown,
// every change of the settings hands it a new job; a hidden one computes
// nothing and gets the settings of the moment when it is opened again.
class CompareCommand : public QObject
{
public:
    // `makeJob` copies the window's settings as they are now into a job; it
    // runs on the GUI thread, the job it returns on Qt's thread pool.
    CompareCommand(QWidget *window, QMenu *menu, QPushButton *button, const QString &title,
                   std::function<ComparisonJob()> makeJob);

    // Shows the compare window, up to date with the settings.
    void open();
    // The settings have changed: the open compare window follows.
    void settingsChanged();
    // The compare window once opened, else null.
    CompareWindow *compareWindow() const { return shown; }

    QAction *compareAction;

private:
    QWidget *window;
    QString title;
    std::function<ComparisonJob()> makeJob;
    QPointer<CompareWindow> shown;
};
