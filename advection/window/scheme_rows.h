// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "curve_looks.h"
#include "scheme_table.h"

// The window's reading of the core's rows (scheme_table.h), in tab
// order: index = advection::Scheme. The tabs, the order chart's curves and
// readouts, the study list, the command line's words, the figure names and
// the α readout all derive from these rows, and every loop over the schemes
// runs over them. A new scheme is its core step (and, when linear, its
// amplification factor) and one row of the scheme table.
struct SchemeRow
{
    advection::Scheme scheme;
    const advection::SchemeFacts *facts;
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
    // Why a run is unstable above the row's limit, translated.
    QString stabilityReason() const;
    // A linear scheme has an amplification factor, hence dispersion and
    // dissipation charts; the flux-limited one has the limiter's charts instead.
    bool isLinear() const { return facts->linear; }
    int index() const { return static_cast<int>(scheme); }
};

const std::vector<SchemeRow> &schemeRows();
const SchemeRow &schemeRow(advection::Scheme scheme);

// The α readout's warning at Courant number a: empty while every scheme is
// stable, else a line for each scheme whose limit a is past, with its reason.
QString stabilityWarning(double courantNumber);
