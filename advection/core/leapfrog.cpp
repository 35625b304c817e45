// SPDX-License-Identifier: GPL-3.0-or-later
#include "leapfrog.h"

namespace advection {

// Builds each interior point from its own older value and its two current neighbours, into a next
// the caller has already sized.
void advanceLeapfrogStep(double courantNumber, const std::vector<double> &previous,
                         const std::vector<double> &current, std::vector<double> &next)
{
    const int points = static_cast<int>(current.size());
    if (points < 2)
        return;
    const double a = courantNumber;
    next[0] = current[0];
    next[points - 1] = current[points - 1];
    // next may share storage with previous, but not with current, whose j - 1 value is still
    // needed.
    for (int j = 1; j < points - 1; ++j)
        next[j] = previous[j] - a * (current[j + 1] - current[j - 1]);
}

} // namespace advection
