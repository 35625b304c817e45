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

// What the errors of the two finest grids say. log2(e(2h)/e(h)) is an order
// only when both errors are truncation errors, small against the solution
// and falling with h: an error at the level of rounding (upwind,
// Lax-Friedrichs and Lax-Wendroff all shift the grid values exactly at
// a = 1) gives a ratio of two rounding noises; an error as large as the
// solution is a pulse the scheme has wiped out (a wave packet of 4.5 points
// per wavelength damped to nothing: the error is the packet's own L1 norm on
// every grid); an error that grows or stays when h halves measures no order
// at all; and an error still a sizeable part of the solution on the coarser
// grid has not yet reached the range where e ~ C h^p holds.
enum class OrderVerdict {
    Measured,          // observedOrder is the order
    ExactToRoundOff,   // an error below roundOffLevel of the solution's size
    NotConverging,     // the error did not fall from the coarser grid to the finer
    Unstable,          // a run left the band
    NoOrder,           // fewer than two grids
    AsLargeAsSolution, // the finer grid's error at least solutionSizedError of the solution's L1 norm
    NotYetAsymptotic,  // the coarser grid's error at least asymptoticError of it
};

// An error below this fraction of the solution's L1 norm is rounding, not
// truncation. The longest run of a study, 64 x 100 steps on 1024 intervals,
// gathers at most some 6400 roundings of 2.2e-16 per value, about 1.4e-12 of
// the solution; 1e-10 stays well above that, and far below the smallest
// truncation error a study in the window makes (some 1e-5 of the solution:
// the Gauss pulse at a = 1, whose inflow value is not exactly 0).
constexpr double roundOffLevel = 1e-10;

// An error of half the solution's L1 norm or more leaves nothing of the
// pulse that the ratio could measure: a pulse damped away has an error equal
// to its own norm on every grid, and one that has run off or grown has more.
constexpr double solutionSizedError = 0.5;

// Truncation gives e ~ C h^p only while the computed pulse is the exact one
// plus a small change. A wave the scheme damps by |G|^n = e^{-δ}, δ ~ C h^p,
// is off by 1 - e^{-δ} of its size, which is δ only while δ is small: at a
// quarter of the norm on the coarser grid a first-order ratio already reads
// 0.90 (a second-order one 1.85): there a first-order ratio leaves the
// settled spread below, and higher orders have left it before. Lax-Friedrichs on the Gauss pulse, 16
// intervals and 64 steps, is 43 % and 27 % off on 512 and 1024 intervals and
// reads 0.66.
constexpr double asymptoticError = 0.25;

// The order has settled when the two finest pairs of grids agree on it to
// within this; a larger change says the grids are still too coarse for the
// asymptotic e ~ C h^p to hold.
constexpr double settledOrderSpread = 0.1;

struct OrderStudy
{
    std::vector<GridError> grids; // coarsest first
    bool leftTheBand = false;     // on any grid
    // log2(e(2h) / e(h)) from the two finest grids; empty when the run left
    // the band on either of them or an error is not positive. A measured
    // order only where verdict says Measured.
    std::optional<double> observedOrder;
    // Why the study did not start (input_check.h); with a refusal it holds no grid.
    Refused refused = Refused::Nothing;
    OrderVerdict verdict = OrderVerdict::NoOrder;
    // The exact solution's L1 norm on the finest grid at the time its run
    // ended: the size the errors are judged against.
    double solutionSize = 0.0;
    // Measured, and the order from the pair of grids before the finest
    // differs from observedOrder by more than settledOrderSpread.
    bool stillTooCoarse = false;
    // The stop request ended the study: grids holds those whose runs were
    // complete by then, and there is no order and no verdict (NoOrder).
    bool stopped = false;
};

// The verdict on an order from the errors on a grid and on the grid half as
// wide, with the L1 norm of the exact solution they are measured against: in
// this order, at rounding, as large as the solution, not falling, not yet
// asymptotic, measured.
OrderVerdict judgeOrder(double coarserError, double finerError, double solutionSize);

// Observed order of a scheme whose error falls from `coarserError` on a grid
// to `finerError` on the grid half as wide: e ~ C h^p gives p = log2(e(2h)/e(h)).
std::optional<double> observedOrder(double coarserError, double finerError);

// The error of the scheme against dx on the grids of `intervals`, 2x, 4x, ...
// up to 1024 intervals, with the time steps scaled by the same factor, so
// every grid keeps the Courant number a = (T/NT)/(L/NX). Each grid is a
// complete run of runScheme (NT + 1 steps to just past t = 5, band check
// included) from the pulse sampled on that grid, the error taken at the time
// the run ended. A grid of more than 1024 intervals is studied alone. A wave
// packet keeps the wavelength in x its shape carries, so every grid samples
// the one function drawn (its wave number kappa halves from grid to grid).
// Refused without a step function or unless the counts pass checkStudyCounts.
// The stop request is asked before every grid and every stepsBetweenStopChecks
// steps of its run (scheme_run.h); once it says true the study returns at
// once, marked stopped.
// On the periodic domain `step` must be a periodic step (studyStepOf with
// Boundary::Periodic): the runs start from the periodic pulse and the errors
// are taken over the distinct points against u0((x - t) mod 10).
OrderStudy studyOrder(const StepFunction &step, const PulseShape &pulse, int intervals, int timeSteps,
                      const StopRequest &stopRequested = {}, Boundary boundary = Boundary::Held);

// The scheme's step as the study calls it: stepOf(scheme, limiter), which
// holds plain values only, so it can run on any thread.
StepFunction studyStepOf(Scheme scheme, Limiter limiter, Boundary boundary = Boundary::Held);

} // namespace advection
