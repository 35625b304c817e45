// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_curve_view.h"

#include <algorithm>
#include <cmath>

#include "method_run.h"
#include "stability.h"

namespace quenlithViews {

using integrator::EquationType;
using integrator::ModelEquation;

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

namespace {

// Samples both ends of [0, T], hence 201 points. The abscissa is t / T, so T must not be zero.
// Only the real parts and held decide the vertical range; the imaginary parts are stored without
// affecting it.
ExactCurveView exactCurveHolding(const ModelEquation &equation, double integrationTime, const std::vector<double> &held)
{
    const double T = integrationTime;
    ExactCurveView view;
    view.x.reserve(exactIntervals + 1);
    view.y.reserve(exactIntervals + 1);
    view.imag.reserve(exactIntervals + 1);
    for (int i = 0; i <= exactIntervals; ++i) {
        const double t = (T / exactIntervals) * i;
        view.x.push_back(t / T);
        view.y.push_back(integrator::exactSolution(equation, t));
        view.imag.push_back(integrator::exactComplexSolution(equation, t).imag());
    }
    const SolutionRange range = solutionRange(equation, T, view.y, held);
    view.lowest = range.lowest;
    view.highest = range.highest;
    return view;
}

} // namespace

ExactCurveView exactCurveView(const ModelEquation &equation, double integrationTime)
{
    return exactCurveHolding(equation, integrationTime, {});
}

// For a Custom equation the numerical values of the bounded methods can widen the range beyond the
// exact curve, so their points stay in the picture.
ExactCurveView exactCurveView(const ModelEquation &equation, const integrator::TimeGrid &grid)
{
    return exactCurveHolding(equation, grid.getT(), boundedRunValues(equation, grid));
}

// The listed equations return early and ignore both vectors. Custom reads exactValues.front(), so
// exactValues must not be empty there; held may be.
SolutionRange solutionRange(const ModelEquation &equation, double integrationTime,
                            const std::vector<double> &exactValues, const std::vector<double> &held)
{
    const double T = integrationTime;
    switch (equation.type()) {
    case EquationType::Decay:
        return {-0.5, 1.5};
    case EquationType::Grow:
        // T = 3 gives about 20.1, while T = 4 would give 54.6 and is cut to 50.
        return {0.0, std::exp(T) > growCeiling ? growCeiling : std::exp(T)};
    case EquationType::Oscillate:
        return {-2.0, 2.0};
    case EquationType::Custom:
        break;
    }
    double lowest = exactValues.front();
    double highest = lowest;
    for (const std::vector<double> *values : {&exactValues, &held}) {
        for (const double y : *values) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // A span of 4 gets a margin of 0.4 at each end; a flat curve at 1 gets 0.1, giving 0.9 to 1.1.
    const double margin = std::max(customMarginShare * (highest - lowest), smallestCustomMargin);
    return {lowest - margin, highest + margin};
}

// Pools the real parts of every method judged Bounded at z = λΔt, in no sorted order, since
// solutionRange needs only the extremes. Growing methods are left out, as their values would
// stretch the range and flatten the exact curve.
std::vector<double> boundedRunValues(const ModelEquation &equation, const integrator::TimeGrid &grid)
{
    std::vector<double> values;
    if (equation.type() != EquationType::Custom)
        return values;
    const integrator::MethodRun run = integrator::runMethods(equation, grid);
    const integrator::Complex z = integrator::rightHandSide(equation, 1.0) * grid.getDt();
    for (int method = 0; method < integrator::methodCount; ++method) {
        const auto type = static_cast<integrator::MethodType>(method);
        if (integrator::growthAt(type, z) != integrator::Growth::Bounded)
            continue;
        const std::vector<integrator::Complex> &ys = run.of(type);
        // Times summed step by step can end a rounding error past T, so a relative slack of 1e-9
        // keeps that last point. Values that are not finite are dropped because they would spoil
        // the minimum and maximum.
        for (std::size_t n = 0; n < ys.size() && n < run.times.size(); ++n)
            if (run.times[n] <= grid.getT() * (1.0 + 1e-9) && std::isfinite(ys[n].real()))
                values.push_back(ys[n].real());
    }
    return values;
}

} // namespace quenlithViews
