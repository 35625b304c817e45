// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model_problem.h"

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

} // namespace quenlithViews
