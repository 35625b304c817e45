// SPDX-License-Identifier: GPL-3.0-or-later
#include "method_run.h"

namespace integrator {

MethodValues startValues(EquationType type, double timeStep)
{
    const Complex one(1.0, 0.0);
    return MethodValues{one, one, leapFrogStartValue(type, timeStep), one, one};
}

MethodValues advanceAll(EquationType type, const MethodValues &values, double timeStep)
{
    const LeapFrogState leapFrog = leapFrogStep(type, {values.leapFrog, values.leapFrogNext}, timeStep);
    MethodValues next;
    next.euler = eulerStep(type, values.euler, timeStep);
    next.leapFrog = leapFrog.current;
    next.leapFrogNext = leapFrog.next;
    next.twoStep = twoStepStep(type, values.twoStep, timeStep);
    next.rungeKutta = rungeKuttaStep(type, values.rungeKutta, timeStep);
    return next;
}

Complex valueOf(const MethodValues &values, MethodType method)
{
    switch (method) {
    case MethodType::Euler:
        return values.euler;
    case MethodType::LeapFrog:
        return values.leapFrog;
    case MethodType::TwoStep:
        return values.twoStep;
    case MethodType::RungeKutta:
        return values.rungeKutta;
    }
    return Complex(0.0, 0.0);
}

bool runIsOver(double time, double integrationTime, double timeStep)
{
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

MethodRun runMethods(EquationType type, const TimeGrid &grid)
{
    MethodRun run;
    run.refused = checkTimeGrid(grid);
    if (run.refused != Refused::Nothing)
        return run;
    const double T = grid.getT();
    const double dt = grid.getDt();
    double time = 0.0;
    MethodValues values = startValues(type, dt);
    record(run, time, values);
    while (!runIsOver(time, T, dt)) {
        values = advanceAll(type, values, dt);
        time += dt;
        record(run, time, values);
    }
    return run;
}

MethodRun runMethods(EquationType type, double integrationTime, int steps)
{
    return runMethods(type, TimeGrid(integrationTime, steps));
}

} // namespace integrator
