// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "method_table.h"
#include "stability.h"
#include "model_problem.h"

// Part of what Quenlith's window shows, computed whole from the core as the
// window computes it piece by piece, with the same operations in the same
// order, so that every number is the window's to the last bit. Plain C++: the
// WebAssembly bindings hand these to the page, the native reference program
// prints them to compare, and the desktop window draws from them.
namespace quenlithViews {

// The readouts of the stability map at z: the marker (z, or where the ray
// from 0 to z leaves the frame) and each method's amplification modulus with
// the core's verdict on a long run at z, growthAt: bounded, growing like n
// (leapfrog's double root at z = ±i, where the modulus is 1) or like |ζ|ⁿ.
// How a readout states its method's verdict at z. A method of one level
// grows like its factor R(z): |R(z)| alone, or "> 1, grows". A method of two
// levels grows like the larger root ζ of its characteristic equation: max |ζ|
// alone, "a double root: grows linearly" (leapfrog at z = ±i, where |ζ| = 1),
// or "> 1, grows". An implicit step whose factor 1 - z (or 1 - z/2) vanishes
// divides by zero and has no value: Singular.
enum class ReadoutWording { Factor, FactorGrows, Root, DoubleRoot, RootGrows, Singular };

ReadoutWording readoutWording(integrator::MethodType method, double modulus, integrator::Growth growth);

struct AmplificationView
{
    integrator::Complex z;
    integrator::StabilityMarker marker;
    std::array<double, integrator::methodCount> moduli{};
    std::array<integrator::Growth, integrator::methodCount> growth{};
    std::array<ReadoutWording, integrator::methodCount> wordings{};
};

AmplificationView amplificationAt(integrator::Complex z);

// The same at z = λΔt of the equation and the grid [0, T] in NT steps.
AmplificationView stabilityReadout(const integrator::ModelEquation &equation, double integrationTime, int steps);

// The verdict by name, as the page and the native printer hand it on:
// "bounded", "linear", "geometric".
const char *growthName(integrator::Growth growth);

} // namespace quenlithViews
