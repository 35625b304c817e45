// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The vertical range of the error charts ("Local error", "Global error"), a
// logarithmic axis. Plain C++, the window's policy in one place.
namespace quenlithViews {

struct ErrorRange
{
    double lowest = 0.0;
    double highest = 0.0;
};

// Seven decades, 1e-7 to 1, for a listed equation and before the first error
// of y' = λy is drawn.
inline constexpr ErrorRange fixedErrorRange{1e-7, 1.0};

// For y' = λy the range follows the errors drawn, the smallest and largest
// positive finite ones: the whole decades around them (one decade at least),
// held to 1e-16 … 1e16, for below 1e-16 of a solution of size 1 is rounding
// and above 1e16 nothing is left to read.
ErrorRange errorRangeCovering(double lowestDrawn, double highestDrawn);

} // namespace quenlithViews
