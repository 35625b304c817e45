// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// How large a workbench window opens: most of the screen's free area, so its
// charts have room for every title and tick label, yet a margin of the desk
// stays visible around it.
constexpr double initialScreenShare = 0.85;

// The first size of a window whose smallest readable size is `minimum` on a
// screen whose free area (without panels and docks) is `available`:
// initialScreenShare of it each way, never below `minimum`, never beyond
// `available` unless `minimum` itself is larger.
QSize initialWindowSize(const QSize &minimum, const QSize &available);

// The free area of the screen a window opens on (the primary one before it
// is shown), and the window resized to its first size there.
QSize availableScreenSize(const QWidget &window);
void resizeToInitialSize(QWidget &window);
