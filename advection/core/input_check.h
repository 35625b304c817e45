// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "grid_parameters.h"

namespace advection {

// What the whole runs, the order study and the samplers accept. The window's
// spin boxes bound their values, but the command line, setup files and the
// browser's bindings call the core with any numbers. A run makes one step of
// dt after another until t passes 5, over NX points each: with dt = 0 it
// never gets there, with a negative or NaN dt it never ends either, and with
// counts in the billions it ends only after hours or exhausting the memory.
// So every count has a ceiling and every step must be finite and positive.

// The finest grid: 4096 intervals, four times the finest of an order study,
// so a grid beyond the study's is still studied alone.
constexpr int mostIntervals = 4096;

// The most time steps to t = 5 (a run makes one more, to just past it):
// 2^17 = 131072. An order study from 1 interval and 100 steps doubles both up
// to 1024 intervals and 102400 steps, which this leaves room for. The largest
// run, 4097 points for 131073 steps, is about 5.4e8 point updates: seconds.
constexpr int mostTimeSteps = 131072;

// What an entry point refused, the first fault it found; Nothing when it
// ran. A refused run or study holds no levels and no grids.
enum class Refused {
    Nothing = 0,
    Intervals,     // not 1 ... mostIntervals intervals (NX not 2 ... mostIntervals + 1)
    TimeSteps,     // not 1 ... mostTimeSteps steps, or dt so small that t = 5 needs more
    SpatialStep,   // dx = L / (NX - 1) not finite and positive
    TimeStep,      // dt = T / NT not finite and positive
    InitialValues, // not one finite value per grid point
    StepFunction,  // no step function to run
};

// The counts of a grid over the fixed domain and time (makeGrid): intervals
// 1 ... mostIntervals, time steps 1 ... mostTimeSteps.
Refused checkCounts(int intervals, int timeSteps);

// Any grid a run may be given: NX, NT, dx and dt as above, and dt no smaller
// than 5 / mostTimeSteps, since the run goes to t = 5 whatever T the grid has.
Refused checkGrid(const GridParameters &grid);

// The counts an order study starts from (order_study.h): as checkCounts, and
// the finest grid's steps, timeSteps * 1024 / intervals when intervals <= 1024,
// no more than mostTimeSteps.
Refused checkStudyCounts(int intervals, int timeSteps);

// The start of a run on `grid`: one finite value per grid point.
Refused checkInitialValues(const GridParameters &grid, const std::vector<double> &initial);

// Whether a sampler takes `points` points (0 ... mostIntervals + 1) spaced a
// finite, positive `spatialStep` apart at a finite time t >= 0.
bool canSample(int points, double spatialStep, double time = 0.0);

} // namespace advection
