// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "method_run.h"
#include "model_problem.h"

// Part of what Quenlith's window shows, computed whole from the core as the
// window computes it piece by piece, with the same operations in the same
// order, so that every number is the window's to the last bit. Plain C++: the
// WebAssembly bindings hand these to the page, the native reference program
// prints them to compare, and the desktop window draws from them.
namespace quenlithViews {

// One method's curves over a run: y_n, the local error |Re y_n - Re e^{λt_n}|
// (real parts only, as the "Local error" chart) and the running maximum of
// the complex distance |y_k - e^{λt_k}| over the drawn steps 1 <= k <= n
// ("Global error"). The error charts begin with the first step; index 0
// holds 0 for both. A step whose value or errors are not finite (a singular
// implicit step, 1 - z = 0 or 1 - z/2 = 0, or an overflow) is not drawn:
// drawn[n] is 0 there and 1 elsewhere, so the method's curves stop at their
// last finite point while the others run on, as in the window.
struct MethodCurves
{
    std::vector<double> real;
    std::vector<double> imag;
    std::vector<double> localError;
    std::vector<double> globalError;
    std::vector<int> drawn;
};

// A whole run as the animation makes it, one tick per index: t_n summed step
// by step from 0 to the step past T, x_n = t_n/T, Re e^{λt_n}, and the step
// round(t_n/Δt) that the status line names.
struct RunView
{
    double timeStep = 0.0;
    std::vector<double> times;
    std::vector<double> x;
    std::vector<double> exact;
    std::vector<int> stepNumbers;
    std::array<MethodCurves, integrator::methodCount> methods;
};

RunView runView(const integrator::ModelEquation &equation, double integrationTime, int steps);

} // namespace quenlithViews
