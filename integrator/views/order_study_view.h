// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "model_problem.h"
#include "order_study.h"

// Part of what Quenlith's window shows, computed whole from the core as the
// window computes it piece by piece, with the same operations in the same
// order, so that every number is the window's to the last bit. Plain C++: the
// WebAssembly bindings hand these to the page, the native reference program
// prints them to compare, and the desktop window draws from them.
namespace quenlithViews {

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

// The order chart's axes, both logarithmic. Δt from T/mostStudySteps to
// T/fewestStudySteps with half as much again beside either end, so the end
// markers are not cut. The error axis over whole decades 10^lowDecade to
// 10^highDecade around the errors drawn (1e-1 to 1e1 for none), a grid line
// every decadesPerLine decades so that at most six are drawn, and stopping at
// 1e±300, where a decade rounded up from a huge error would be infinite.
struct OrderAxes
{
    double shortestStep = 0.0;
    double longestStep = 0.0;
    int lowDecade = 0;
    int highDecade = 0;
    int decadesPerLine = 1;
};

// smallest and largest: the drawn errors' (infinity and 0 for none).
OrderAxes orderAxes(double integrationTime, double smallest, double largest);

// The verdict by name, as the page and the native printer hand it on:
// "measured", "exactToRoundOff", "notConverging", "noOrder",
// "asLargeAsSolution", "notYetAsymptotic".
const char *orderVerdictName(integrator::OrderVerdict verdict);

} // namespace quenlithViews
