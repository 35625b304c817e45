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

// The verdict by name, as the page and the native printer hand it on:
// "measured", "exactToRoundOff", "notConverging", "noOrder",
// "asLargeAsSolution", "notYetAsymptotic".
const char *orderVerdictName(integrator::OrderVerdict verdict);

} // namespace quenlithViews
