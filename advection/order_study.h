// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "flux_limiter.h"
#include "initial_profile.h"
#include "scheme_run.h"
#include "schemes.h"

namespace advection {

// The finest grid of an order study: 1024 intervals, dx = 10/1024.
constexpr int finestStudyIntervals = 1024;

// One grid of an order study and the L1 error at the end of its complete run.
struct GridError
{
    int intervals = 0;
    int timeSteps = 0;
    double spatialStep = 0.0;
    // dx * sum_i |u_i - u(x_i, t)| at the time the run ended; empty when the
    // run left the band -10 ... 10.
    std::optional<double> error;
};

struct OrderStudy
{
    std::vector<GridError> grids; // coarsest first
    bool leftTheBand = false;     // on any grid
    // log2(e(2h) / e(h)) from the two finest grids; empty when the run left
    // the band on either of them or an error is not positive.
    std::optional<double> observedOrder;
    // Why the study did not start (input_check.h); with a refusal it holds no grid.
    Refused refused = Refused::Nothing;
};

// Observed order of a scheme whose error falls from `coarserError` on a grid
// to `finerError` on the grid half as wide: e ~ C h^p gives p = log2(e(2h)/e(h)).
std::optional<double> observedOrder(double coarserError, double finerError);

// The error of the scheme against dx on the grids of `intervals`, 2x, 4x, ...
// up to 1024 intervals, with the time steps scaled by the same factor, so
// every grid keeps the Courant number a = (T/NT)/(L/NX). Each grid is a
// complete run of runScheme (NT + 1 steps to just past t = 5, band check
// included) from the pulse sampled on that grid, the error taken at the time
// the run ended. A grid of more than 1024 intervals is studied alone.
// Refused without a step function or unless the counts pass checkStudyCounts.
OrderStudy studyOrder(const StepFunction &step, Pulse pulse, int intervals, int timeSteps);

// The scheme's step as the study calls it: the flux-limited scheme with the
// given limiter, the others as stepOf gives them. Holds plain values only, so
// it can run on any thread.
StepFunction studyStepOf(Scheme scheme, Limiter limiter);

} // namespace advection
