// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenlith_views.h"

#include <algorithm>
#include <cmath>

#include "time_grid.h"

namespace quenlithViews {

using integrator::Complex;
using integrator::EquationType;
using integrator::MethodType;

namespace {

// Points of the exact curve: 200 intervals over [0, T].
constexpr int exactIntervals = 200;

// The solution charts' ceiling for y' = y: e^T up to T = 3, then capped, so
// the exact curve stays readable at T = 20 (e^20 ≈ 5·10^8).
constexpr double growCeiling = 50.0;

} // namespace

// Runs the core once over the grid, then derives the shared columns from run.times and the curves
// of each method from run.values. Every column gets one entry per time, so one index names the
// same tick in all of them. The divisions by T and dt need a positive time and at least one step,
// which the caller has to ensure.
RunView runView(EquationType equation, double integrationTime, int steps)
{
    const integrator::TimeGrid grid(integrationTime, steps);
    const double T = grid.getT();
    const double dt = grid.getDt();
    const integrator::MethodRun run = integrator::runMethods(equation, grid);

    RunView view;
    view.timeStep = dt;
    view.times = run.times;
    // Lengths come from the run and not from steps, because the run goes on to the step past T;
    // the last x therefore lies above 1.
    const size_t count = run.times.size();
    view.x.reserve(count);
    view.exact.reserve(count);
    view.stepNumbers.reserve(count);
    for (const double t : run.times) {
        view.x.push_back(t / T);
        view.exact.push_back(integrator::exactSolution(equation, t));
        // The times are sums of dt, so t / dt can land just beside a whole number. Rounding turns
        // 2.9999999 into 3, where a plain cast would give 2.
        view.stepNumbers.push_back(static_cast<int>(std::lround(t / dt)));
    }

    for (int method = 0; method < integrator::methodCount; ++method) {
        const std::vector<Complex> &values = run.values[method];
        MethodCurves &curves = view.methods[method];
        curves.real.reserve(count);
        curves.imag.reserve(count);
        curves.localError.reserve(count);
        curves.globalError.reserve(count);
        double globalError = 0.0;
        for (size_t n = 0; n < count; ++n) {
            curves.real.push_back(values[n].real());
            curves.imag.push_back(values[n].imag());
            // The start still gets an entry in both error columns, which keeps them aligned with
            // times.
            if (n == 0) {
                curves.localError.push_back(0.0);
                curves.globalError.push_back(0.0);
                continue;
            }
            const double t = run.times[n];
            curves.localError.push_back(std::abs(values[n].real() - integrator::exactSolution(equation, t)));
            // Running maximum, std::max(previous, new) as the window takes it.
            globalError = std::max(globalError, std::abs(values[n] - integrator::exactComplexSolution(equation, t)));
            // Distances of 0.1, 0.3 and 0.2 are stored as 0.1, 0.3 and 0.3. A NaN distance leaves
            // the maximum as it was, since std::max returns its first argument unless that is less
            // than the second.
            curves.globalError.push_back(globalError);
        }
    }
    return view;
}

ExactCurveView exactCurveView(EquationType equation, double integrationTime)
{
    const double T = integrationTime;
    ExactCurveView view;
    view.x.reserve(exactIntervals + 1);
    view.y.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        // Multiplied out from i rather than summed, so rounding does not build up along the curve.
        // With T = 20 the spacing is 0.1, and i = 50 gives t = 5 and x = 0.25.
        const double t = (T / exactIntervals) * i;
        view.x.push_back(t / T);
        view.y.push_back(integrator::exactSolution(equation, t));
        view.imag.push_back(integrator::exactComplexSolution(equation, t).imag());
    }
    switch (equation) {
    case EquationType::Decay:
        view.lowest = -0.5;
        view.highest = 1.5;
        break;
    case EquationType::Grow:
        view.lowest = 0.0;
        // T = 3 gives about 20.1, while T = 4 would give 54.6 and is held at 50. An e^T that
        // overflows to infinity is capped as well, so the range stays finite.
        view.highest = std::exp(T) > growCeiling ? growCeiling : std::exp(T);
        break;
    case EquationType::Oscillate:
        view.lowest = -2.0;
        view.highest = 2.0;
        break;
    case EquationType::Custom:
        // The page offers no λ of its own: equationOf refuses it.
        break;
    }
    return view;
}

// The loop index doubles as the enumerator and the array slot, so the MethodType values must run
// from 0 without gaps.
AmplificationView amplificationAt(Complex z)
{
    AmplificationView view;
    view.z = z;
    view.marker = integrator::placeStabilityMarker(z);
    for (int method = 0; method < integrator::methodCount; ++method) {
        // Taken at z itself even when the marker had to stop at the frame.
        const double modulus = integrator::amplificationModulus(static_cast<MethodType>(method), z);
        view.moduli[method] = modulus;
        view.growth[method] = integrator::growthAt(static_cast<MethodType>(method), z);
    }
    return view;
}

AmplificationView stabilityReadout(EquationType equation, double integrationTime, int steps)
{
    // z = λΔt, with λ = f(1).
    const integrator::TimeGrid grid(integrationTime, steps);
    // The right-hand side is linear, f(y) = λy, so its value at 1 is λ. For y' = y with T = 10 and
    // 20 steps, Δt and z are both 0.5.
    return amplificationAt(integrator::rightHandSide(equation, 1.0) * grid.getDt());
}

// The study is computed once, and both the observed order and the reading of each method are drawn
// from that same result.
OrderStudyView orderStudyView(EquationType equation, double integrationTime)
{
    OrderStudyView view;
    view.study = integrator::studyOrder(equation, integrationTime);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const auto type = static_cast<MethodType>(method);
        // Errors of 4e-4 and then 1e-4 at half the step give log₂ 4 = 2.
        view.observedOrders[method] = integrator::observedOrder(view.study, type);
        view.readings[method] = integrator::readOrder(view.study, type, equation, integrationTime);
    }
    return view;
}

// Returns string literals, which the caller must not free. The spelling is part of what the page
// receives, so renaming one changes its data.
const char *growthName(integrator::Growth growth)
{
    switch (growth) {
    case integrator::Growth::Bounded:
        return "bounded";
    case integrator::Growth::Linear:
        return "linear";
    case integrator::Growth::Geometric:
        return "geometric";
    }
    return "";
}

// Works as growthName does; a new enumerator needs its own case here, or it falls through to the
// last return.
const char *orderVerdictName(integrator::OrderVerdict verdict)
{
    switch (verdict) {
    case integrator::OrderVerdict::Measured:
        return "measured";
    case integrator::OrderVerdict::ExactToRoundOff:
        return "exactToRoundOff";
    case integrator::OrderVerdict::NotConverging:
        return "notConverging";
    case integrator::OrderVerdict::NoOrder:
        return "noOrder";
    }
    return "";
}

} // namespace quenlithViews
