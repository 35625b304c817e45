// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenlith_views.h"

#include <algorithm>
#include <cmath>

#include "time_grid.h"

namespace quenlithViews {

using integrator::Complex;
using integrator::EquationType;
using integrator::ModelEquation;
using integrator::MethodType;

namespace {

// Points of the exact curve: 200 intervals over [0, T].
constexpr int exactIntervals = 200;

// The solution charts' ceiling for y' = y: e^T up to T = 3, then capped, so
// the exact curve stays readable at T = 20 (e^20 ≈ 5·10^8).
constexpr double growCeiling = 50.0;

// For y' = λy: a tenth of the exact curve's span beyond either end, and at
// least 0.1, so a flat curve (λ = 0, or e^{-50t} after its first step) keeps
// a range.
constexpr double customMarginShare = 0.1;
constexpr double smallestCustomMargin = 0.1;

} // namespace

// All methods are run once on one shared grid, and the curves are then read off that run. The
// exact solution is taken at the run's own summed times rather than at n·Δt, so each error
// compares two values at the same t.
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
        // t is a running sum, so t / dt can land a hair under a whole number. Rounding gives 3 for
        // 2.9999999999999996, where a plain cast would give 2.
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
        // Largest distance over the drawn steps so far, starting again at 0 for each method.
        double globalError = 0.0;
        for (size_t n = 0; n < count; ++n) {
            const Complex y = values[n];
            curves.real.push_back(y.real());
            curves.imag.push_back(y.imag());
            // The starting value has no step behind it, but every array still gets an entry, so
            // that index n means the same time in all of them.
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
            // std::max returns its first argument when the second is NaN, so a NaN distance leaves
            // largestError finite. That is why y's own parts are tested here as well as the two
            // errors.
            const bool drawn = std::isfinite(y.real()) && std::isfinite(y.imag()) && std::isfinite(localError)
                               && std::isfinite(largestError);
            // An undrawn step must not enter the running maximum, or an infinite error would stay
            // in it for good. With finite y and distances 0.1, infinity, 0.3 the stored values are
            // 0.1, infinity, 0.3 and drawn is 1, 0, 1.
            if (drawn)
                globalError = largestError;
            curves.localError.push_back(localError);
            curves.globalError.push_back(largestError);
            curves.drawn.push_back(drawn ? 1 : 0);
        }
    }
    return view;
}

// T must be above 0, because every x is divided by it. Both ends are sampled, which makes 201
// points: for T = 20 they lie 0.1 apart, and i = 50 gives t = 5 and x = 0.25.
ExactCurveView exactCurveView(const ModelEquation &equation, double integrationTime)
{
    const double T = integrationTime;
    ExactCurveView view;
    view.x.reserve(exactIntervals + 1);
    view.y.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        const double t = (T / exactIntervals) * i;
        view.x.push_back(t / T);
        view.y.push_back(integrator::exactSolution(equation, t));
        view.imag.push_back(integrator::exactComplexSolution(equation, t).imag());
    }
    switch (equation.type()) {
    case EquationType::Decay:
        view.lowest = -0.5;
        view.highest = 1.5;
        break;
    case EquationType::Grow:
        view.lowest = 0.0;
        // The cap takes over above ln 50 ≈ 3.91: T = 2 gives about 7.39, while T = 4 gives 50
        // instead of 54.6. If exp overflows to infinity, the comparison still picks the cap.
        view.highest = std::exp(T) > growCeiling ? growCeiling : std::exp(T);
        break;
    case EquationType::Oscillate:
        view.lowest = -2.0;
        view.highest = 2.0;
        break;
    case EquationType::Custom: {
        double lowest = view.y.front();
        double highest = lowest;
        for (const double y : view.y) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        // A curve running from 0 to 5 gets a margin of 0.5 and the range -0.5 to 5.5; one that
        // stays at 1 gets 0.9 to 1.1.
        const double margin = std::max(customMarginShare * (highest - lowest), smallestCustomMargin);
        view.lowest = lowest - margin;
        view.highest = highest + margin;
        break;
    }
    }
    return view;
}

// Moduli and growth are taken at z itself, not at the marker's position, so a z outside the frame
// still reports its own numbers. The loop index is cast to MethodType, which makes a method's
// number its place in both arrays.
AmplificationView amplificationAt(Complex z)
{
    AmplificationView view;
    view.z = z;
    view.marker = integrator::placeStabilityMarker(z);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const double modulus = integrator::amplificationModulus(static_cast<MethodType>(method), z);
        view.moduli[method] = modulus;
        view.growth[method] = integrator::growthAt(static_cast<MethodType>(method), z);
    }
    return view;
}

AmplificationView stabilityReadout(const ModelEquation &equation, double integrationTime, int steps)
{
    // z = λΔt, with λ = f(1).
    const integrator::TimeGrid grid(integrationTime, steps);
    // The right-hand side is linear, f(y) = λy, so its value at 1 is λ for listed and custom
    // equations alike. With λ = -2, T = 10 and 20 steps, Δt is 0.5 and z is -1.
    return amplificationAt(integrator::rightHandSide(equation, 1.0) * grid.getDt());
}

OrderStudyView orderStudyView(const ModelEquation &equation, double integrationTime)
{
    OrderStudyView view;
    // The study is computed once and must be stored before the loop, since both calls below read
    // it for every method.
    view.study = integrator::studyOrder(equation, integrationTime);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const auto type = static_cast<MethodType>(method);
        view.observedOrders[method] = integrator::observedOrder(view.study, type);
        view.readings[method] = integrator::readOrder(view.study, type, equation, integrationTime);
    }
    return view;
}

// These strings are what callers receive, so changing one changes the page's data. The empty
// string is reached only by a value that is none of the enumerators.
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

const char *orderVerdictName(integrator::OrderVerdict verdict)
{
    switch (verdict) {
    case integrator::OrderVerdict::Measured:
        return "measured";
    case integrator::OrderVerdict::ExactToRoundOff:
        return "exactToRoundOff";
    case integrator::OrderVerdict::NotConverging:
        return "notConverging";
    case integrator::OrderVerdict::AsLargeAsSolution:
        return "asLargeAsSolution";
    case integrator::OrderVerdict::NotYetAsymptotic:
        return "notYetAsymptotic";
    case integrator::OrderVerdict::NoOrder:
        return "noOrder";
    }
    return "";
}

} // namespace quenlithViews
