// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_view.h"

#include <algorithm>
#include <cmath>

#include "time_grid.h"

namespace quenlithViews {

using integrator::Complex;
using integrator::ModelEquation;

// Runs every method once on the grid and lays the result out as parallel arrays with one entry per
// time of the run. The first loop fills what the methods share: x, the exact values and the step
// numbers. The second fills each method's values, errors and drawn flags. Each array gets an entry
// at every step, drawn or not, so one index means the same time in all of them.
RunView runView(const ModelEquation &equation, double integrationTime, int steps)
{
    const integrator::TimeGrid grid(integrationTime, steps);
    const double T = grid.getT();
    const double dt = grid.getDt();
    const integrator::MethodRun run = integrator::runMethods(equation, grid);

    RunView view;
    view.timeStep = dt;
    view.times = run.times;
    const size_t count = run.times.size();
    view.x.reserve(count);
    view.exact.reserve(count);
    view.stepNumbers.reserve(count);
    for (const double t : run.times) {
        view.x.push_back(t / T);
        view.exact.push_back(integrator::exactSolution(equation, t));
        // The times are summed, so t / dt can land just beside a whole number; a plain cast would
        // turn 2.9999999 into 2.
        view.stepNumbers.push_back(static_cast<int>(std::lround(t / dt)));
    }

    for (int method = 0; method < integrator::methodCount; ++method) {
        const std::vector<Complex> &values = run.values[method];
        MethodCurves &curves = view.methods[method];
        curves.real.reserve(count);
        curves.imag.reserve(count);
        curves.localError.reserve(count);
        curves.globalError.reserve(count);
        curves.drawn.reserve(count);
        // The largest error over the drawn steps so far, started afresh for each method.
        double globalError = 0.0;
        for (size_t n = 0; n < count; ++n) {
            const Complex y = values[n];
            curves.real.push_back(y.real());
            curves.imag.push_back(y.imag());
            if (n == 0) {
                curves.localError.push_back(0.0);
                curves.globalError.push_back(0.0);
                curves.drawn.push_back(1);
                continue;
            }
            const double t = run.times[n];
            const double localError = std::abs(y.real() - integrator::exactSolution(equation, t));
            // Running maximum, std::max(previous, new) as the window takes it,
            // over the steps it draws.
            const double largestError =
                std::max(globalError, std::abs(y - integrator::exactComplexSolution(equation, t)));
            // The value is tested as well as the errors: std::max(globalError, NaN) returns
            // globalError, so a NaN in y does not show in largestError.
            const bool drawn = std::isfinite(y.real()) && std::isfinite(y.imag()) && std::isfinite(localError)
                               && std::isfinite(largestError);
            // Only a drawn step raises the maximum. An infinite error kept here would make
            // largestError infinite at every later step, and none of them would be drawn.
            if (drawn)
                globalError = largestError;
            // Stored even when not drawn, so these entries can be infinite or NaN; a reader has to
            // look at drawn first.
            curves.localError.push_back(localError);
            curves.globalError.push_back(largestError);
            curves.drawn.push_back(drawn ? 1 : 0);
        }
    }
    return view;
}

} // namespace quenlithViews
