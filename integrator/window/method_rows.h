// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

#include "curve_looks.h"
#include "methods.h"

// One row per method, in tab order (index = MethodType): everything the
// window and its command line know of a method besides its numbers, which
// the core computes. A new method is one row here, one enum value and its
// step and amplification functions in the core.
struct MethodRow
{
    integrator::MethodType method;
    // The first word of its parts' object names: "euler" gives eulerView,
    // eulerSeries, eulerOrderLabel ...
    const char *name;
    // Its tab's title, translated in the window's context.
    const char *title;
    CurveColours colours;
    // Its word on the command line and in figure names: --method leapfrog.
    const char *word;

    QString objectName(const char *part) const { return QLatin1String(name) + QLatin1String(part); }
    QString translatedTitle() const;
};

using MethodRows = std::array<MethodRow, integrator::methodCount>;

const MethodRows &methodRows();
