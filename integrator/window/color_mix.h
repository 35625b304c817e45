// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colour halfway between a and b: each of red, green and blue is
// 0.5 a + 0.5 b truncated toward zero (black and red give 127, never 128),
// alpha 255.
QColor mixColors(const QColor &a, const QColor &b);
