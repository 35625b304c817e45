// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "grid_parameters.h"
#include "initial_profile.h"
#include "input_check.h"
#include "scheme_table.h"
#include "schemes.h"

namespace advection {

// The workbench's fixed problem: u_t + u_x = 0 on 0 <= x <= 10, run to t = 5.
constexpr double domainLength = 10.0;
constexpr double integrationTime = 5.0;
// A value outside -10 ... 10 means the scheme has gone unstable: a pulse of
// height 1 never gets there while |G| <= 1.
constexpr double solutionBound = 10.0;

// The grid of a run with `intervals` spatial intervals and `timeSteps` steps
// over the fixed domain and time.
GridParameters makeGrid(int intervals, int timeSteps);

// The run is over once t is no longer below 5 + dt/1000. NT steps of dt reach
// 5 only up to rounding; the thousandth of a step lets one more step through,
// so a complete run makes NT + 1 steps and ends near 5 + dt. A NaN time ends it too.
bool runIsOver(double time, double timeStep);

// Whether any value lies outside the band -10 ... 10.
bool leftTheBand(const std::vector<double> &solution);

// One time step from `current` into `next` (same length) at the given Courant
// number: the shape of advanceOneStep, so a scheme with parameters of its own
// (a limiter, say) comes in as a lambda.
using StepFunction =
    std::function<void(double courantNumber, const std::vector<double> &current, std::vector<double> &next)>;

// One step of a run: advance into `next`, copy it into `current` (`next`
// keeps its values), and tell whether the new level left the band.
bool advanceAndCheck(const StepFunction &step, double courantNumber, std::vector<double> &current,
                     std::vector<double> &next);

// Called after every step with the time reached and the new level.
using StepObserver = std::function<void(double time, const std::vector<double> &solution)>;

// Asked now and then during a long computation whether to give it up; true
// ends it at once. It is called on the thread that computes, so what it reads
// there must be safe to read while another thread writes it (an
// std::atomic<bool> that the thread asking for the stop sets).
using StopRequest = std::function<bool()>;

// A run asks its stop request before its first step and again every this many
// steps. On the finest grid of a study (1025 points) that is a few
// milliseconds of work between two questions, and a question costs a few
// nanoseconds.
constexpr int stepsBetweenStopChecks = 256;

struct RunResult
{
    std::vector<double> solution; // the last level computed
    double finalTime = 0.0;       // time of that level
    int steps = 0;                // steps made
    // The time of the step whose level left the band, which ended the run;
    // empty when the run went to the end.
    std::optional<double> leftBandAt;
    // The stop request ended the run before its end: the solution is the level
    // reached after `steps` steps, not the run's result.
    bool stopped = false;
    // Why the run did not start (input_check.h); with a refusal the solution
    // is empty, no step was made and the observer was never called.
    Refused refused = Refused::Nothing;
};

// A whole run as the window animates it: from `initial` at t = 0, step after
// step (time t + dt, advance, copy, band check) until the run is over or a
// level has left the band. Refused unless the grid passes checkGrid, `initial`
// holds one finite value per grid point and there is a step function: so a
// run makes at most mostTimeSteps + 1 steps over at most mostIntervals + 1 points.
// With a stop request, asked every stepsBetweenStopChecks steps from step 0,
// the run ends marked stopped as soon as it says true.
RunResult runScheme(const StepFunction &step, const GridParameters &grid, std::vector<double> initial,
                    const StepObserver &observer = {}, const StopRequest &stopRequested = {});

// The same from a pulse sampled on the grid of `intervals` and `timeSteps`,
// refused unless the counts pass checkCounts. On the periodic domain the
// pulse is u0(x mod 10), so the last point starts equal to the first; the
// step must then be a periodic one (periodicStep).
RunResult runScheme(const StepFunction &step, const PulseShape &pulse, int intervals, int timeSteps,
                    const StepObserver &observer = {}, const StopRequest &stopRequested = {},
                    Boundary boundary = Boundary::Held);
// The same for a scheme of this workbench, the flux-limited one with `limiter`.
RunResult runScheme(Scheme scheme, Limiter limiter, const PulseShape &pulse, int intervals, int timeSteps,
                    const StepObserver &observer = {});
// The same for a linear scheme; the flux-limited scheme has no step without
// its limiter, and its run is refused (Refused::StepFunction).
RunResult runScheme(Scheme scheme, const PulseShape &pulse, int intervals, int timeSteps,
                    const StepObserver &observer = {});

// A scheme of this workbench as a step function: advanceOneStep with the
// limiter fixed, which the flux-limited step reads and the linear ones do not.
// It holds plain values only, so it can run on any thread. `usedPairs`, when
// given, is refilled by every flux-limited step (and must outlive the function).
StepFunction stepOf(Scheme scheme, Limiter limiter, std::vector<SwebyPoint> *usedPairs = nullptr,
                    Boundary boundary = Boundary::Held);
// A linear scheme as a step function; empty for the flux-limited one, whose
// step needs its limiter. Leapfrog's is a fresh leapfrogStep() in both.
StepFunction stepOf(Scheme scheme);

// Leapfrog as a step function. Leapfrog needs the level before the current
// one, which a step function is not handed: this one keeps it. It remembers
// the level it made last; handed that level back (inside the held ends, which
// a periodic step pads differently) the run goes on and it makes a leapfrog
// step from the level it kept; handed anything else a run starts, and the
// first step of a run is Lax-Wendroff's. A copy keeps its own levels, and
// one function serves one run at a time (not two threads at once).
StepFunction leapfrogStep();

// A step on the held-ends domain made periodic. The NX distinct values
// u_0 ... u_{NX-1} get g ghost points on either side taken across the seam
// (u_{-g} = u_{NX-g}, ..., u_{-1} = u_{NX-1}, u_{NX} = u_0, ..., u_{NX+g-1} =
// u_{g-1}), the held step advances the padded level, and the distinct values
// come back; the last grid point is then set to the first, so every level
// closes. g is the larger side of the step's stencil `reach`, at least one:
// then every distinct value is made from values across the seam, never from
// a held end or from a point the held step makes in its own way near one
// (the flux-limited step's smoothness ratio at x_j reads u_{j-2}, so it needs
// two). `held` must be a step whose value at a point depends on the points
// within `reach` only; an empty `held` gives an empty function.
StepFunction periodicStep(StepFunction held, StencilReach reach);
// `held` as it is for held ends, periodicStep(held, reach) for a periodic domain.
StepFunction onBoundary(StepFunction held, Boundary boundary, StencilReach reach);

} // namespace advection
