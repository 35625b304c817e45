// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "curve_looks.h"
#include "schemes.h"

// One row per difference scheme, in tab order: index = advection::Scheme =
// Form::MethodType. The tabs, the order chart's curves and readouts, the
// study list, the command line's words and the figure names all derive from
// these rows, and every loop over the schemes runs over them. A new scheme is
// its core step (and, when linear, its amplification factor), one enum value
// and one row here.
struct SchemeRow
{
    advection::Scheme scheme;
    // The first word of its parts' object names: "laxWendroff" gives
    // "laxWendroffDispersionView", "laxWendroffOrderSeries", ...
    QString prefix;
    // Its tab's title, which also names its curve on the order chart and its
    // order readout; translated in the "Form" context (title()).
    const char *titleText;
    // Its word on the command line and in figure names: --scheme lax-wendroff.
    QString word;
    // Its order curve's colour in either palette, and the dash that tells it
    // from the others without colour.
    CurveColours colours;

    QString title() const;
    // A linear scheme has an amplification factor, hence dispersion and
    // dissipation charts; the flux-limited one has the limiter's charts instead.
    bool isLinear() const { return advection::isLinear(scheme); }
    int index() const { return static_cast<int>(scheme); }
};

const std::vector<SchemeRow> &schemeRows();
const SchemeRow &schemeRow(advection::Scheme scheme);
