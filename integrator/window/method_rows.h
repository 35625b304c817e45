// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

#include "curve_looks.h"
#include "methods.h"

// The core's rows of methods (method_table.h) as the window reads them: the
// same order (index = MethodType), their colours and dash as curve looks,
// their titles translated in the window's context.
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
    // Everything else the core's row says of it: order, levels, start …
    const integrator::MethodRow *facts;

    QString objectName(const char *part) const { return QLatin1String(name) + QLatin1String(part); }
    QString translatedTitle() const;
};

using MethodRows = std::array<MethodRow, integrator::methodCount>;

const MethodRows &methodRows();
