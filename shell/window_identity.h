// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What a desktop shows of a workbench's window: its title, its icon (from the
// program's resources, so it shows before any installation) and the desktop
// entry it belongs to (the entry's file name without ".desktop"), by which a
// dock or task bar groups the window under the entry's name and icon. The
// entry's StartupWMClass names the window class the X11 window carries, the
// program's name.
void identifyWindow(QWidget *window, const QString &title, const QString &iconResource,
                    const QString &desktopEntry);
