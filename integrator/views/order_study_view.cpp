// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_study_view.h"

#include <algorithm>
#include <cmath>


namespace quenlithViews {

using integrator::ModelEquation;
using integrator::MethodType;

// Runs the order study for an equation and prepares what its chart and readouts need.
// orderStudyView calls studyOrder once and derives the observed order and the reading of each
// method from that one result. orderAxes works apart from it: its caller passes the smallest and
// largest drawn error and gets back step limits and decade limits. orderVerdictName turns a
// verdict into its fixed text. Nothing is kept between calls.
OrderStudyView orderStudyView(const ModelEquation &equation, double integrationTime)
{
    OrderStudyView view;
    view.study = integrator::studyOrder(equation, integrationTime);
    for (int method = 0; method < integrator::methodCount; ++method) {
        const auto type = static_cast<MethodType>(method);
        view.observedOrders[method] = integrator::observedOrder(view.study, type);
        view.readings[method] = integrator::readOrder(view.study, type, equation, integrationTime);
    }
    return view;
}

namespace {

constexpr int mostErrorGridLines = 6;
constexpr int largestDecade = 300;
constexpr double stepAxisPadding = 1.5;

} // namespace

OrderAxes orderAxes(double integrationTime, double smallest, double largest)
{
    OrderAxes axes;
    // Most steps means the shortest Δt, hence the left end. Dividing here and multiplying below by
    // the same factor gives equal room at both ends of a logarithmic axis.
    axes.shortestStep = integrationTime / integrator::mostStudySteps / stepAxisPadding;
    axes.longestStep = integrationTime / integrator::fewestStudySteps * stepAxisPadding;
    // The negated test also catches a NaN, which largest <= 0.0 would let through. Both ends are
    // replaced, because the logarithm of the infinite smallest has no int value.
    if (!(largest > 0.0)) {
        smallest = 1e-1;
        largest = 1e1;
    }
    // Rounded outward to whole decades: errors from 3e-5 to 0.2 give low = -5 and high = 0.
    int low = static_cast<int>(std::floor(std::log10(smallest)));
    int high = static_cast<int>(std::ceil(std::log10(largest)));
    // Happens when both errors are the same power of ten: 1e-3 twice gives -3 and -3, widened to
    // -3 and -2.
    if (high <= low)
        high = low + 1;
    // Division rounded up: from -14 to 1 is 15 decades, (15 + 5) / 6 = 3 decades per line.
    const int decadesPerLine = (high - low + mostErrorGridLines - 1) / mostErrorGridLines;
    // Divided as doubles so that floor goes down for negative decades: -14 / 3 becomes -5, so low
    // is -15. Integer division would give -4, and -12 would cut off the smallest errors.
    low = static_cast<int>(std::floor(static_cast<double>(low) / decadesPerLine)) * decadesPerLine;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / decadesPerLine)) * decadesPerLine;
    // Cut after the rounding, so an end held at ±300 need not be a multiple of decadesPerLine.
    axes.lowDecade = std::max(low, -largestDecade);
    axes.highDecade = std::min(high, largestDecade);
    axes.decadesPerLine = decadesPerLine;
    return axes;
}

const char *orderVerdictName(integrator::OrderVerdict verdict)
{
    switch (verdict) {
    case integrator::OrderVerdict::Measured:
        return "measured";
    case integrator::OrderVerdict::ExactToRoundOff:
        return "exactToRoundOff";
    case integrator::OrderVerdict::NotConverging:
        return "notConverging";
    case integrator::OrderVerdict::AsLargeAsSolution:
        return "asLargeAsSolution";
    case integrator::OrderVerdict::NotYetAsymptotic:
        return "notYetAsymptotic";
    case integrator::OrderVerdict::NoOrder:
        return "noOrder";
    }
    return "";
}

} // namespace quenlithViews
