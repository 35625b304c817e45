// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model_problem.h"
#include "time_grid.h"

// Part of what Quenlith's window shows, computed whole from the core as the
// window computes it piece by piece, with the same operations in the same
// order, so that every number is the window's to the last bit. Plain C++: the
// WebAssembly bindings hand these to the page, the native reference program
// prints them to compare, and the desktop window draws from them.
namespace quenlithViews {

// The exact curve of the solution charts, 200 intervals over [0, T] drawn
// against t/T, and the charts' fixed range for the equation: unstable
// solutions leave the picture rather than squeeze the exact curve flat. For
// y' = λy the range covers the exact curve with a tenth of its span (at
// least 0.1) beyond either end.
struct ExactCurveView
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> imag; // Im e^{λt}, which the chart's data file carries beside y
    double lowest = 0.0;
    double highest = 0.0;
};

ExactCurveView exactCurveView(const integrator::ModelEquation &equation, double integrationTime);

// The same for the run on `grid`; for y' = λy the range holds as well every
// value of the methods that stay bounded at z = λΔt (the trapezoidal rule's
// first step -3/7 at z = -5), so only a method that grows leaves the picture.
ExactCurveView exactCurveView(const integrator::ModelEquation &equation, const integrator::TimeGrid &grid);

// The solution charts' range policy, which both the views above apply: a
// fixed range for a listed equation; for y' = λy the span of the exact
// values and the held ones (none, or the bounded methods' Re y_n), with a
// tenth of it (at least 0.1) beyond either end.
struct SolutionRange
{
    double lowest = 0.0;
    double highest = 0.0;
};

SolutionRange solutionRange(const integrator::ModelEquation &equation, double integrationTime,
                            const std::vector<double> &exactValues, const std::vector<double> &held);

// Re y_n over [0, T] of the run on `grid` of every method that stays bounded
// at z = λΔt: the values the range of y' = λy holds (none for a listed
// equation, whose range is its own).
std::vector<double> boundedRunValues(const integrator::ModelEquation &equation, const integrator::TimeGrid &grid);

} // namespace quenlithViews
