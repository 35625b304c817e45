// SPDX-License-Identifier: GPL-3.0-or-later
#include "color_mix.h"

// Averages red, green and blue separately, which keeps each within 0 to 255; the inputs' alpha is
// ignored.
QColor mixColors(const QColor &a, const QColor &b)
{
    const auto half = [](int x, int y) { return static_cast<int>(0.5 * x + 0.5 * y); };
    QColor mixed;
    mixed.setRgb(half(a.red(), b.red()), half(a.green(), b.green()), half(a.blue(), b.blue()), 255);
    return mixed;
}
