// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "flux_limiter.h"
#include "initial_profile.h"
#include "input_check.h"
#include "schemes.h"

namespace advection {

// Several schemes run on the same pulse and grid to t = 5, side by side, with
// the measures that tell them apart on one line each: how far each ends from
// the exact solution, how much it smears or oscillates, and whether it went
// unstable. Each run is runScheme's whole run, so every level is the one the
// window's animation reaches after the same steps.
struct SchemeOutcome
{
    Scheme scheme = Scheme::Upwind;
    std::vector<double> solution; // the last level, at x_i = i * dx
    double finalTime = 0.0;       // the time of that level: 5 + dt for a run to the end
    // The time of the step that left the band -10 ... 10, which ended the run early.
    std::optional<double> leftBandAt;
    // dx * sum_i |u_i - u(x_i, t)| at the final time.
    double l1Error = 0.0;
    // sum_i |u_{i+1} - u_i|: the exact solution keeps the pulse's, a TVD scheme
    // never raises it, an oscillating one does.
    double totalVariation = 0.0;
    // How far the level rises above the largest starting value and falls
    // below the smallest (0 when it stays inside): the discrete maximum
    // principle that a monotone scheme keeps and Lax-Wendroff breaks at a jump.
    double overshoot = 0.0;
    double undershoot = 0.0;
    Refused refused = Refused::Nothing;
};

// The runs of `schemes`, in the order given, from `pulse` sampled on
// `intervals` intervals, `timeSteps` steps of dt = 5 / timeSteps; the
// flux-limited scheme with `limiter`. The caller lists the schemes, so a new
// one needs nothing here. On the periodic domain each run is the periodic
// one (runScheme with periodicStep) and the measures are taken against the
// pulse going round: the L1 error over the distinct points i = 0 ... NX - 1,
// the exact solution u0((x - t) mod 10), the extremes of the periodic start.
std::vector<SchemeOutcome> compareSchemes(const std::vector<Scheme> &schemes, Limiter limiter, const PulseShape &pulse,
                                          int intervals, int timeSteps, Boundary boundary = Boundary::Held);

// One of them.
SchemeOutcome compareScheme(Scheme scheme, Limiter limiter, const PulseShape &pulse, int intervals, int timeSteps,
                            Boundary boundary = Boundary::Held);

// The coarser grid of a comparison on two grids: half the intervals (at least
// one) with the same time steps, so dx doubles and the Courant number halves.
int coarserIntervals(int intervals);

// The time at which the exact solution is compared with the outcomes: the
// final time of the first run that went to the end, else the latest final
// time reached (every run left the band); 0 for no outcome.
double comparisonTime(const std::vector<SchemeOutcome> &outcomes);

} // namespace advection
