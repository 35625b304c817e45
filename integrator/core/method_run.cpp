// SPDX-License-Identifier: GPL-3.0-or-later
#include "method_run.h"

namespace integrator {

// Carries all methods in lockstep from y(0) = 1 over the grid, so that index n stands for the same
// time in each method's record. The array of states is replaced whole at every step, while
// startState and advance do the work of the single method.
MethodValues startValues(const ModelEquation &type, double timeStep)
{
    MethodValues values;
    for (int method = 0; method < methodCount; ++method)
        values[method] = startState(static_cast<MethodType>(method), type, timeStep);
    return values;
}

MethodValues advanceAll(const ModelEquation &type, const MethodValues &values, double timeStep)
{
    MethodValues next;
    for (int method = 0; method < methodCount; ++method)
        next[method] = advance(static_cast<MethodType>(method), type, values[method], timeStep);
    return next;
}

Complex valueOf(const MethodValues &values, MethodType method)
{
    return values[static_cast<int>(method)].current;
}

bool runIsOver(double time, double integrationTime, double timeStep)
{
    // With T = 1 and NT = 10 the limit is 1.0001: t ≈ 1 lets one more step through, t ≈ 1.1 ends
    // the run. The comparison is negated because a plain time >= limit is false for NaN and would
    // keep the loop going.
    return !(integrationTime + 0.001 * timeStep > time);
}

namespace {

void record(MethodRun &run, double time, const MethodValues &values)
{
    run.times.push_back(time);
    for (int method = 0; method < methodCount; ++method)
        run.values[method].push_back(valueOf(values, static_cast<MethodType>(method)));
}

} // namespace

MethodRun runMethods(const ModelEquation &type, const TimeGrid &grid)
{
    MethodRun run;
    run.refused = checkTimeGrid(grid);
    if (run.refused != Refused::Nothing)
        return run;
    const double T = grid.getT();
    const double dt = grid.getDt();
    double time = 0.0;
    MethodValues values = startValues(type, dt);
    // Recorded before the loop, so NT = 10 gives 12 entries: the start and 11 steps.
    record(run, time, values);
    while (!runIsOver(time, T, dt)) {
        values = advanceAll(type, values, dt);
        time += dt;
        record(run, time, values);
    }
    return run;
}

MethodRun runMethods(const ModelEquation &type, double integrationTime, int steps)
{
    return runMethods(type, TimeGrid(integrationTime, steps));
}

} // namespace integrator
