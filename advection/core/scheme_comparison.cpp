// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme_comparison.h"

#include <algorithm>

#include "exact_solution.h"
#include "scheme_run.h"

namespace advection {

// Runs schemes on one pulse and grid and reduces each run to error, variation and excursion
// measures. Each scheme is run on its own, then its last level is measured against the starting
// level and the exact solution at the time the run really ended. A refused run carries only its
// scheme and the reason, with the measures left at their defaults.
SchemeOutcome compareScheme(Scheme scheme, Limiter limiter, const PulseShape &pulse, int intervals, int timeSteps,
                            Boundary boundary)
{
    SchemeOutcome outcome;
    outcome.scheme = scheme;
    RunResult run = runScheme(stepOf(scheme, limiter, nullptr, boundary), pulse, intervals, timeSteps, {}, {}, boundary);
    outcome.refused = run.refused;
    if (run.refused != Refused::Nothing)
        return outcome;
    const double dx = makeGrid(intervals, timeSteps).getDx();
    // The level the run started from: on the periodic domain u0(x mod 10).
    const std::vector<double> initial = boundary == Boundary::Periodic
                                            ? sampleExactSolution(pulse, intervals + 1, dx, 0.0, boundary)
                                            : samplePulse(pulse, intervals + 1, dx);
    const auto [lowest, highest] = std::minmax_element(initial.begin(), initial.end());
    const auto [low, high] = std::minmax_element(run.solution.begin(), run.solution.end());
    // A start within 0 ... 1 that ends within -0.05 ... 1.2 gives overshoot 0.2 and undershoot
    // 0.05; a level that shrank inward gives 0 for both.
    outcome.overshoot = std::max(0.0, *high - *highest);
    outcome.undershoot = std::max(0.0, *lowest - *low);
    outcome.l1Error = l1Error(pulse, run.solution, dx, run.finalTime, boundary);
    outcome.totalVariation = totalVariation(run.solution);
    outcome.finalTime = run.finalTime;
    outcome.leftBandAt = run.leftBandAt;
    // Moved last, because the extremes, the error and the variation above all read run.solution.
    outcome.solution = std::move(run.solution);
    return outcome;
}

std::vector<SchemeOutcome> compareSchemes(const std::vector<Scheme> &schemes, Limiter limiter, const PulseShape &pulse,
                                          int intervals, int timeSteps, Boundary boundary)
{
    std::vector<SchemeOutcome> outcomes;
    outcomes.reserve(schemes.size());
    for (Scheme scheme : schemes)
        outcomes.push_back(compareScheme(scheme, limiter, pulse, intervals, timeSteps, boundary));
    return outcomes;
}

int coarserIntervals(int intervals)
{
    return std::max(1, intervals / 2);
}

double comparisonTime(const std::vector<SchemeOutcome> &outcomes)
{
    double latest = 0.0;
    for (const SchemeOutcome &outcome : outcomes) {
        // A refused outcome has no leftBandAt and a final time of 0, so without this skip it would
        // pass for a complete run and return 0.
        if (outcome.refused != Refused::Nothing)
            continue;
        if (!outcome.leftBandAt)
            return outcome.finalTime;
        latest = std::max(latest, outcome.finalTime);
    }
    return latest;
}

} // namespace advection
