// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme_run.h"

#include <algorithm>
#include <utility>

#include "exact_solution.h"
#include "leapfrog.h"

namespace advection {

// Carries a level of grid values through time and supplies the step functions that do it. The
// runScheme overloads that take a scheme build its step, the pulse overload checks the counts and
// samples the start, and the grid overload holds the loop that they all end in. Steps share one
// signature, so the loop knows nothing of limiters, of leapfrog's remembered levels or of the
// ghost points that make a held-ends step periodic.
GridParameters makeGrid(int intervals, int timeSteps)
{
    return GridParameters(intervals + 1, timeSteps, domainLength, integrationTime);
}

bool runIsOver(double time, double timeStep)
{
    // With 100 steps dt = 0.05 and the threshold is 5.00005: the time after step 100, about 5, is
    // still below it, so step 101 is made and the run ends near 5.05.
    return !(time < integrationTime + 0.001 * timeStep);
}

bool leftTheBand(const std::vector<double> &solution)
{
    // minmax_element gives the end iterator for an empty level, which must not be dereferenced.
    if (solution.empty())
        return false;
    const auto range = std::minmax_element(solution.begin(), solution.end());
    return *range.second > solutionBound || *range.first < -solutionBound;
}

bool advanceAndCheck(const StepFunction &step, double courantNumber, std::vector<double> &current,
                     std::vector<double> &next)
{
    step(courantNumber, current, next);
    // Overwrites the elements in place without resizing, so both levels must already have the same
    // length.
    std::copy(next.begin(), next.end(), current.begin());
    return leftTheBand(current);
}

RunResult runScheme(const StepFunction &step, const GridParameters &grid, std::vector<double> initial,
                    const StepObserver &observer, const StopRequest &stopRequested)
{
    RunResult result;
    result.refused = checkGrid(grid);
    // The checks run in order and the first refusal stands: the initial values are compared only
    // with a grid that has passed.
    if (result.refused == Refused::Nothing)
        result.refused = checkInitialValues(grid, initial);
    if (result.refused == Refused::Nothing && !step)
        result.refused = Refused::StepFunction;
    if (result.refused != Refused::Nothing)
        return result;

    // Taken over only after all checks, which is why a refused result has an empty solution.
    result.solution = std::move(initial);
    std::vector<double> next(result.solution.size());
    const double dt = grid.getDt();
    const double a = grid.getAlpha();
    double time = 0.0;
    while (!runIsOver(time, dt)) {
        // Since 0 % 256 is 0, a stop can come before any step; the result is then the initial
        // level at time 0.
        if (stopRequested && result.steps % stepsBetweenStopChecks == 0 && stopRequested()) {
            result.stopped = true;
            break;
        }
        time = time + dt;
        const bool left = advanceAndCheck(step, a, result.solution, next);
        ++result.steps;
        // Called before the band check ends the loop, so the observer also sees the level that
        // left the band.
        if (observer)
            observer(time, result.solution);
        if (left) {
            result.leftBandAt = time;
            break;
        }
    }
    result.finalTime = time;
    return result;
}

RunResult runScheme(const StepFunction &step, const PulseShape &pulse, int intervals, int timeSteps,
                    const StepObserver &observer, const StopRequest &stopRequested, Boundary boundary)
{
    // Checked before the grid is made: intervals + 1 overflows for the largest int.
    RunResult refusal;
    refusal.refused = checkCounts(intervals, timeSteps);
    if (refusal.refused != Refused::Nothing)
        return refusal;
    const GridParameters grid = makeGrid(intervals, timeSteps);
    std::vector<double> initial = boundary == Boundary::Periodic
                                      ? sampleExactSolution(pulse, grid.getNX(), grid.getDx(), 0.0, boundary)
                                      : samplePulse(pulse, grid.getNX(), grid.getDx());
    return runScheme(step, grid, std::move(initial), observer, stopRequested);
}

RunResult runScheme(Scheme scheme, Limiter limiter, const PulseShape &pulse, int intervals, int timeSteps,
                    const StepObserver &observer)
{
    return runScheme(stepOf(scheme, limiter), pulse, intervals, timeSteps, observer);
}

RunResult runScheme(Scheme scheme, const PulseShape &pulse, int intervals, int timeSteps, const StepObserver &observer)
{
    return runScheme(stepOf(scheme), pulse, intervals, timeSteps, observer);
}

StepFunction stepOf(Scheme scheme, Limiter limiter, std::vector<SwebyPoint> *usedPairs, Boundary boundary)
{
    // The reach comes from the scheme's table row and sets how many ghost points a periodic step
    // gets; a row that understates it would let held ends affect the distinct values.
    const StencilReach reach = schemeFacts(scheme).reach;
    if (scheme == Scheme::LeapFrog)
        return onBoundary(leapfrogStep(), boundary, reach);
    return onBoundary([scheme, limiter, usedPairs](double courantNumber, const std::vector<double> &current,
                                                   std::vector<double> &next) {
        advanceOneStep(scheme, limiter, courantNumber, current, next, usedPairs);
    }, boundary, reach);
}

StepFunction stepOf(Scheme scheme)
{
    if (!isLinear(scheme))
        return {};
    if (scheme == Scheme::LeapFrog)
        return leapfrogStep();
    return [scheme](double courantNumber, const std::vector<double> &current, std::vector<double> &next) {
        advanceOneStep(scheme, courantNumber, current, next);
    };
}

namespace {

// Whether `level` is `made` inside the two end points.
bool sameInside(const std::vector<double> &level, const std::vector<double> &made)
{
    // On a new function `made` is still empty, so the sizes differ and a run starts. The length
    // test also keeps begin() + 1 and end() - 1 in order.
    if (level.size() != made.size() || level.size() < 2)
        return false;
    return std::equal(level.begin() + 1, level.end() - 1, made.begin() + 1);
}

} // namespace

StepFunction leapfrogStep()
{
    struct Levels
    {
        std::vector<double> previous; // u^{n-1}
        std::vector<double> made;     // the level the last step made
    };
    return [levels = Levels{}](double courantNumber, const std::vector<double> &current,
                               std::vector<double> &next) mutable {
        // Leapfrog's reach of one gives one ghost point on each side, so on a periodic domain the
        // two ends left out of the comparison are exactly the ghosts.
        if (sameInside(current, levels.made))
            advanceLeapfrogStep(courantNumber, levels.previous, current, next);
        else
            advanceOneStep(Scheme::LaxWendroff, courantNumber, current, next);
        // Stored only after the step, which still needs the older level in `previous`; storing
        // first would make both levels the same.
        levels.previous = current;
        levels.made = next;
    };
}

StepFunction periodicStep(StepFunction held, StencilReach reach)
{
    if (!held)
        return {};
    // A reach of two back and one forward gives two ghosts on both sides.
    const int ghosts = std::max({reach.back, reach.forward, 1});
    return [held, ghosts](double courantNumber, const std::vector<double> &current, std::vector<double> &next) {
        const int points = static_cast<int>(current.size());
        const int distinct = points - 1;
        // With fewer than two points there is no distinct value, and the remainder below would
        // divide by zero; `next` is left as it was.
        if (distinct < 1)
            return;
        std::vector<double> padded(static_cast<std::size_t>(distinct + 2 * ghosts));
        std::vector<double> advanced(padded.size());
        const int paddedPoints = static_cast<int>(padded.size());
        // Five points have four distinct values; with two ghosts the padded level has eight
        // entries, u2 u3 u0 u1 u2 u3 u0 u1. For k = 0, -2 % 4 is -2 in C++, and adding 4 before
        // the second remainder gives 2. Where the ghosts outnumber the distinct values, the
        // remainder simply goes round again.
        for (int k = 0; k < paddedPoints; ++k) {
            // ((k - ghosts) mod NX), kept non-negative for the left ghosts.
            const int j = ((k - ghosts) % distinct + distinct) % distinct;
            padded[static_cast<std::size_t>(k)] = current[static_cast<std::size_t>(j)];
        }
        held(courantNumber, padded, advanced);
        for (int j = 0; j < distinct; ++j)
            next[static_cast<std::size_t>(j)] = advanced[static_cast<std::size_t>(j + ghosts)];
        // The padding never reads the last point, so this copy serves those who read the whole
        // level, such as the band check and the observer.
        next[static_cast<std::size_t>(distinct)] = next[0];
    };
}

StepFunction onBoundary(StepFunction held, Boundary boundary, StencilReach reach)
{
    // With held ends the reach is not used; an empty step stays empty on either branch, so
    // runScheme can still refuse it.
    return boundary == Boundary::Periodic ? periodicStep(std::move(held), reach) : held;
}

} // namespace advection
