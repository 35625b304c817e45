// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time_grid.h"

namespace integrator {

// What the whole runs and the order study accept. The window's spin boxes
// keep T within 1 ... 20 and NT within 2 ... 100, but the command line, setup
// files and the browser's bindings call the core with any numbers. A run adds
// Δt to t until t passes T: with Δt = 0 it never gets there, with a negative
// or NaN Δt it never ends either, and every step keeps one more value of each
// method, so a count in the billions exhausts the memory first.

// The most steps of a run (it makes one more, to just past T): 2^16 = 65536,
// far beyond the window's 100; a whole run then holds 65537 times and
// 4 × 65537 complex values, about 5 MB.
constexpr int mostRunSteps = 65536;

// What an entry point refused, the first fault it found; Nothing when it
// ran. A refused run holds no time and no value, a refused study no step.
enum class Refused {
    Nothing = 0,
    IntegrationTime, // T not finite and positive
    Steps,           // NT not 1 ... mostRunSteps
    TimeStep,        // Δt = T / NT not a normal positive number (a T near the
                     // smallest double divides to 0 or to a value rounded off
                     // by more than the last bit)
};

// Whether a run may go over the grid: T, NT and Δt as above. With a normal Δt
// summed NT times t reaches T to a few units of the last bit, far inside the
// Δt/1000 the end of a run allows, so the run makes exactly NT + 1 steps.
Refused checkTimeGrid(const TimeGrid &grid);

} // namespace integrator
