// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

// Fits a window to its screen by taking a share of the free area and raising it to the window's
// own minimum.
QSize initialWindowSize(const QSize &minimum, const QSize &available)
{
    const QSize share(qFloor(available.width() * initialScreenShare),
                      qFloor(available.height() * initialScreenShare));
    // Width and height are raised separately: 1366 x 768 free gives 1161 x 652, which a minimum of
    // 1200 x 500 turns into 1200 x 652.
    return share.expandedTo(minimum);
}

QSize availableScreenSize(const QWidget &window)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    const QScreen *screen = window.screen();
#else
    Q_UNUSED(window)
    const QScreen *screen = QGuiApplication::primaryScreen();
#endif
    // With no screen the size is invalid (-1 x -1), and initialWindowSize then falls back to the
    // minimum.
    return screen ? screen->availableGeometry().size() : QSize();
}

void resizeToInitialSize(QWidget &window)
{
    window.resize(initialWindowSize(window.minimumSizeHint().expandedTo(window.minimumSize()),
                                    availableScreenSize(window)));
}
