// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "compare_window.h"
#include "curve_looks.h"
#include "flux_limiter.h"
#include "initial_profile.h"
#include "schemes.h"

// "Compare schemes": every scheme of the rows (scheme_rows.h) run to t = 5
// on the window's pulse (the packet with its kappa0), grid, steps and ends,
// the flux-limited one with the window's limiter, overlaid with the exact solution, and a table of each
// final level's L1 error, total variation, overshoot above the pulse's
// largest value and undershoot below its smallest, and the time its run
// stopped. With two grids the same on half the intervals (same steps, so
// half the Courant number).

// The window's settings, copied: all a comparison depends on.
struct SchemeComparisonSettings
{
    advection::PulseShape pulse = advection::Pulse::Gauss;
    int intervals = 16;
    int timeSteps = 10;
    advection::Limiter limiter = advection::Limiter::Minmod;
    CurvePalette palette = CurvePalette::Standard;
    // Held ends, or the periodic domain: the runs, their measures and the
    // exact curve all on the window's ends.
    advection::Boundary boundary = advection::Boundary::Held;
};

// The comparison's texts, translated on the GUI thread before a job goes to
// the thread pool.
struct SchemeComparisonTexts
{
    QStringList titles; // one per row of schemes
    QStringList columns;
    QString chartTitle;  // "Final solutions at t = %1"
    QString exact;       // the exact solution's curve
    QString coarser;     // "%1, %2 intervals": a scheme on the coarser grid
    QString leftTheBand; // "%1, left the band": a run that stopped early
};
SchemeComparisonTexts schemeComparisonTexts();

// The comparison itself, a pure function of its arguments (it runs on the
// thread pool): the curves in each row's look, the table rows in row order,
// the coarser grid's after them.
Comparison compareEveryScheme(const SchemeComparisonSettings &settings, const SchemeComparisonTexts &texts,
                              bool twoGrids);

// The table's numbers as the window writes them.
namespace schemeNumber {
QString error(double value);     // L1 error, overshoot, undershoot: 1.234e-02
QString variation(double value); // total variation: 2.7467
QString time(double value);      // 5.05
} // namespace schemeNumber
