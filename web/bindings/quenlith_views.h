// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "method_run.h"
#include "model_problem.h"
#include "order_study.h"
#include "stability.h"

// What Quenlith's window shows, computed whole from the core as the window
// computes it piece by piece, with the same operations in the same order, so
// that every number is the window's to the last bit. Plain C++: the
// WebAssembly bindings hand these to the page, and the native reference
// program prints them to compare.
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

// The readouts of the stability map at z: the marker (z, or where the ray
// from 0 to z leaves the frame) and each method's amplification modulus with
// the core's verdict on a long run at z, growthAt: bounded, growing like n
// (leapfrog's double root at z = ±i, where the modulus is 1) or like |ζ|ⁿ.
struct AmplificationView
{
    integrator::Complex z;
    integrator::StabilityMarker marker;
    std::array<double, integrator::methodCount> moduli{};
    std::array<integrator::Growth, integrator::methodCount> growth{};
};

AmplificationView amplificationAt(integrator::Complex z);

// The same at z = λΔt of the equation and the grid [0, T] in NT steps.
AmplificationView stabilityReadout(const integrator::ModelEquation &equation, double integrationTime, int steps);

// The order study, each method's observed order log₂(e(T/50)/e(T/100)), and
// the core's reading of it, readOrder: a measured order (with whether the
// halving before it still disagrees by more than 0.1), exact to round-off,
// not converging, or none.
struct OrderStudyView
{
    integrator::OrderStudy study;
    std::array<double, integrator::methodCount> observedOrders{};
    std::array<integrator::OrderReading, integrator::methodCount> readings{};
};

OrderStudyView orderStudyView(const integrator::ModelEquation &equation, double integrationTime);

// The verdicts by name, as the page and the native printer hand them on:
// "bounded", "linear", "geometric"; "measured", "exactToRoundOff",
// "notConverging", "noOrder", "asLargeAsSolution", "notYetAsymptotic".
const char *growthName(integrator::Growth growth);
const char *orderVerdictName(integrator::OrderVerdict verdict);

} // namespace quenlithViews
