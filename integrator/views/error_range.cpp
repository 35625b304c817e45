// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_range.h"

#include <algorithm>
#include <cmath>

namespace quenlithViews {

namespace {

// Rounds the drawn errors outward to whole decades, then clamps them to fixed limits.
constexpr double coveredLowest = 1e-16;
constexpr double coveredHighest = 1e16;

} // namespace

ErrorRange errorRangeCovering(double lowestDrawn, double highestDrawn)
{
    const double low = std::pow(10.0, std::floor(std::log10(lowestDrawn)));
    double high = std::pow(10.0, std::ceil(std::log10(highestDrawn)));
    if (high <= low)
        high = low * 10.0;
    // The two clamps are offset by a decade, so the range never collapses: errors all near 1e-20
    // give 1e-16 to 1e-15.
    return {std::clamp(low, coveredLowest, coveredHighest / 10.0),
            std::clamp(high, coveredLowest * 10.0, coveredHighest)};
}

} // namespace quenlithViews
