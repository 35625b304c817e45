// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_curve_view.h"

#include <algorithm>
#include <cmath>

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
        const double margin = std::max(customMarginShare * (highest - lowest), smallestCustomMargin);
        view.lowest = lowest - margin;
        view.highest = highest + margin;
        break;
    }
    }
    return view;
}

} // namespace quenlithViews
