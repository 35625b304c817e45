// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

void identifyWindow(QWidget *window, const QString &title, const QString &iconResource,
                    const QString &desktopEntry)
{
    window->setWindowTitle(title);
    window->setWindowIcon(QIcon(iconResource));
    // The application's own setting: a window made before it is shown takes
    // it as its app id (Wayland) and its entry hint (X11).
    QGuiApplication::setDesktopFileName(desktopEntry);
}
