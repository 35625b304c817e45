// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_study.h"

#include <cmath>

#include "exact_solution.h"

namespace advection {

// Measures how fast a scheme's error shrinks as the grid is refined. studyOrder checks the counts,
// then repeats a complete run with intervals and steps doubled, storing one entry per grid. Once
// the loop ends, the last two errors go through observedOrder, which answers with an empty value
// where no finite logarithm exists.
std::optional<double> observedOrder(double coarserError, double finerError)
{
    if (!(coarserError > 0.0) || !(finerError > 0.0))
        return std::nullopt;
    const double order = std::log2(coarserError / finerError);
    if (!std::isfinite(order))
        return std::nullopt;
    return order;
}

OrderStudy studyOrder(const StepFunction &step, Pulse pulse, int intervals, int timeSteps)
{
    OrderStudy study;
    study.refused = step ? checkStudyCounts(intervals, timeSteps) : Refused::StepFunction;
    if (study.refused != Refused::Nothing)
        return study;
    int n = intervals;
    int nt = timeSteps;
    // The body runs before the limit is tested, so even an oversized start yields one grid;
    // starting at 256 gives 256, 512 and 1024.
    do {
        GridError grid;
        grid.intervals = n;
        grid.timeSteps = nt;
        const GridParameters parameters = makeGrid(n, nt);
        grid.spatialStep = parameters.getDx();
        const RunResult run = runScheme(step, pulse, n, nt);
        if (run.leftBandAt)
            study.leftTheBand = true;
        else
            grid.error = l1Error(pulse, run.solution, grid.spatialStep, run.finalTime);
        study.grids.push_back(grid);
        n *= 2;
        nt *= 2;
    } while (n <= finestStudyIntervals);

    const std::size_t count = study.grids.size();
    // Both errors are dereferenced unchecked: leftTheBand still being false guarantees that every
    // grid stored one.
    if (count >= 2 && !study.leftTheBand)
        study.observedOrder = observedOrder(*study.grids[count - 2].error, *study.grids[count - 1].error);
    return study;
}

StepFunction studyStepOf(Scheme scheme, Limiter limiter)
{
    if (scheme != Scheme::HighResolution)
        return stepOf(scheme);
    return [limiter](double courantNumber, const std::vector<double> &current, std::vector<double> &next) {
        advanceFluxLimitedStep(limiter, courantNumber, current, next);
    };
}

} // namespace advection
