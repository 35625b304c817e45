// SPDX-License-Identifier: GPL-3.0-or-later
#include "amplification_view.h"

#include <cmath>

#include "time_grid.h"

namespace quenlithViews {

using integrator::Complex;
using integrator::ModelEquation;
using integrator::MethodType;

// Gathers the stability readouts for one z. amplificationAt asks the core for each method's
// modulus and growth verdict, then passes both to readoutWording to choose the phrase.
// stabilityReadout enters the same path from an equation and a grid. The loop index is both the
// MethodType and the array slot, so the three arrays stay aligned.
ReadoutWording readoutWording(MethodType method, double modulus, integrator::Growth growth)
{
    // Tested before growth, because an infinite or NaN modulus has no value to state, whatever the
    // verdict says.
    if (!std::isfinite(modulus))
        return ReadoutWording::Singular;
    if (integrator::methodRow(method).levels == 2) {
        switch (growth) {
        case integrator::Growth::Bounded:
            return ReadoutWording::Root;
        case integrator::Growth::Linear:
            return ReadoutWording::DoubleRoot;
        case integrator::Growth::Geometric:
            return ReadoutWording::RootGrows;
        }
    }
    // One level has no double-root wording, so Linear reads as Factor here.
    return growth == integrator::Growth::Geometric ? ReadoutWording::FactorGrows : ReadoutWording::Factor;
}

AmplificationView amplificationAt(Complex z)
{
    AmplificationView view;
    view.z = z;
    view.marker = integrator::placeStabilityMarker(z);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const double modulus = integrator::amplificationModulus(static_cast<MethodType>(method), z);
        view.moduli[method] = modulus;
        view.growth[method] = integrator::growthAt(static_cast<MethodType>(method), z);
        view.wordings[method] = readoutWording(static_cast<MethodType>(method), modulus, view.growth[method]);
    }
    return view;
}

AmplificationView stabilityReadout(const ModelEquation &equation, double integrationTime, int steps)
{
    // z = λΔt, with λ = f(1).
    const integrator::TimeGrid grid(integrationTime, steps);
    // For y' = -y, T = 1 and two steps, z = -1 · 0.5 = -0.5.
    return amplificationAt(integrator::rightHandSide(equation, 1.0) * grid.getDt());
}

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

} // namespace quenlithViews
