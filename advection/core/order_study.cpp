// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_study.h"

#include <cmath>

#include "exact_solution.h"

namespace advection {

// Measures a scheme's order of convergence by running it on grids refined by doubling and
// comparing their L1 errors with the exact solution. studyOrder collects one entry per finished
// grid, then passes the errors of the two finest to observedOrder for the number and to judgeOrder
// for whether that number means anything. A third grid, where there is one, shows whether the
// order has settled.
std::optional<double> observedOrder(double coarserError, double finerError)
{
    if (!(coarserError > 0.0) || !(finerError > 0.0))
        return std::nullopt;
    // Halving dx divides the error by 2^p: errors 0.04 and 0.01 give log2(4) = 2.
    const double order = std::log2(coarserError / finerError);
    if (!std::isfinite(order))
        return std::nullopt;
    return order;
}

OrderVerdict judgeOrder(double coarserError, double finerError, double solutionSize)
{
    const double roundOff = roundOffLevel * solutionSize;
    // Tested first, because errors made of rounding alone need not shrink and would otherwise be
    // judged as not converging.
    if (!(coarserError > roundOff) || !(finerError > roundOff))
        return OrderVerdict::ExactToRoundOff;
    if (!(finerError < solutionSizedError * solutionSize))
        return OrderVerdict::AsLargeAsSolution;
    if (!(finerError < coarserError))
        return OrderVerdict::NotConverging;
    if (!(coarserError < asymptoticError * solutionSize))
        return OrderVerdict::NotYetAsymptotic;
    return OrderVerdict::Measured;
}

OrderStudy studyOrder(const StepFunction &step, const PulseShape &pulse, int intervals, int timeSteps,
                      const StopRequest &stopRequested, Boundary boundary)
{
    OrderStudy study;
    study.refused = step ? checkStudyCounts(intervals, timeSteps) : Refused::StepFunction;
    if (study.refused != Refused::Nothing)
        return study;
    int n = intervals;
    int nt = timeSteps;
    // The body runs before the limit is tested, so a start finer than finestStudyIntervals still
    // gets its one grid.
    do {
        GridError grid;
        grid.intervals = n;
        grid.timeSteps = nt;
        const GridParameters parameters = makeGrid(n, nt);
        grid.spatialStep = parameters.getDx();
        // The run asks the stop request before its first step: that is the
        // question between two grids.
        const RunResult run = runScheme(step, pulse, n, nt, {}, stopRequested, boundary);
        if (run.stopped) {
            study.stopped = true;
            return study;
        }
        if (run.leftBandAt)
            study.leftTheBand = true;
        else
            grid.error = l1Error(pulse, run.solution, grid.spatialStep, run.finalTime, boundary);
        // Against a zero solution the L1 error is the size of the exact solution itself; the last
        // grid's value is the one kept.
        const std::vector<double> zero(run.solution.size(), 0.0);
        study.solutionSize = l1Error(pulse, zero, grid.spatialStep, run.finalTime, boundary);
        study.grids.push_back(grid);
        n *= 2;
        nt *= 2;
    } while (n <= finestStudyIntervals);

    const std::size_t count = study.grids.size();
    // This return must precede the dereferences below: a grid that left the band has no error.
    if (study.leftTheBand) {
        study.verdict = OrderVerdict::Unstable;
        return study;
    }
    if (count < 2)
        return study;
    const GridError &coarser = study.grids[count - 2];
    const GridError &finer = study.grids[count - 1];
    study.observedOrder = observedOrder(*coarser.error, *finer.error);
    study.verdict = judgeOrder(*coarser.error, *finer.error, study.solutionSize);
    if (study.verdict == OrderVerdict::Measured && count >= 3) {
        const std::optional<double> earlier = observedOrder(*study.grids[count - 3].error, *coarser.error);
        study.stillTooCoarse = !earlier || std::abs(*earlier - *study.observedOrder) > settledOrderSpread;
    }
    return study;
}

StepFunction studyStepOf(Scheme scheme, Limiter limiter, Boundary boundary)
{
    return stepOf(scheme, limiter, nullptr, boundary);
}

} // namespace advection
