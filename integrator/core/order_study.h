// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "input_check.h"
#include "method_run.h"
#include "methods.h"
#include "model_problem.h"

namespace integrator {

// The order of accuracy, measured: a method of order p ends a run over [0, T]
// with an error C·Δt^p, so on log-log axes the error against Δt is a line of
// slope p, and halving Δt divides the error by 2^p.

// The step counts of a study, those the window's NT takes.
constexpr int fewestStudySteps = 2;
constexpr int mostStudySteps = 100;

// For every NT from fewestStudySteps to mostStudySteps: Δt = T/NT and each
// method's end error |y_NT - e^{λ t_NT}| (the complex distance) after NT steps
// taken exactly as the animation takes them (the same start values, the same
// step function, the time summed step by step), so each error is, to the last
// bit, the global error chart's distance at step NT, t_NT ≈ T.
struct OrderStudy
{
    std::vector<int> steps;
    std::vector<double> timeSteps;
    std::array<std::vector<double>, methodCount> errors;
    // Why the study did not start; with a refusal it holds no step count.
    Refused refused = Refused::Nothing;
    // The stop request ended the study: it holds the step counts whose runs
    // were complete by then, fewer than fewestStudySteps ... mostStudySteps.
    bool stopped = false;

    const std::vector<double> &of(MethodType method) const { return errors[static_cast<int>(method)]; }
};

// Asked during a study whether to give it up; true ends it at once. It is
// called on the thread that computes, so what it reads there must be safe to
// read while another thread writes it (an std::atomic<bool>, say).
using StopRequest = std::function<bool()>;

// Refused unless the finest grid, T over mostStudySteps, passes checkTimeGrid:
// T finite and positive, and Δt = T/100 a normal number. The stop request is
// asked before the run of every NT (a run of at most 100 steps takes
// microseconds); once it says true the study returns, marked stopped.
OrderStudy studyOrder(const ModelEquation &type, double integrationTime, const StopRequest &stopRequested = {});

// The end error of the method in the study at NT steps; NaN for an NT the
// study does not hold.
double endError(const OrderStudy &study, MethodType method, int steps);

// The observed order log₂(e(T/50) / e(T/100)): what halving the step from
// T/50 to T/100 divides the error by, as a power of two. NaN when either
// error is zero or not finite, or the study does not hold both.
double observedOrder(const OrderStudy &study, MethodType method);

// What the errors at T/50 and T/100 say. log2 of their ratio is an order only
// when both are truncation errors that fall as Δt halves: errors at the level
// of rounding give a ratio of two rounding noises, and an error that grows
// or stays when Δt halves measures no order at all.
enum class OrderVerdict {
    Measured,        // observedOrder is the order
    ExactToRoundOff, // an error below roundOffLevel of the solution's size
    NotConverging,   // the error did not fall from T/50 to T/100
    NoOrder,         // an error missing or not finite
};

// An error below this fraction of the solution's size at the end, |e^{λT}|,
// is rounding, not truncation. A run of at most 100 steps rounds y about 100
// times by 2.2e-16 of itself, a few 1e-14 of that size; 1e-12 stays well above
// it and well below the smallest truncation error of the study (Runge-Kutta
// on y' = y at T = 1, Δt = 0.01: 8.3e-11 of e^T).
constexpr double roundOffLevel = 1e-12;

// The order has settled when the halvings T/25 → T/50 and T/50 → T/100
// agree on it to within this; a larger change says Δt is still too coarse
// for the asymptotic e ~ C Δt^p to hold.
constexpr double settledOrderSpread = 0.1;

// The verdict on an order from the errors at Δt and Δt/2, with the size of
// the solution they are measured against.
OrderVerdict judgeOrder(double coarserError, double finerError, double solutionSize);

struct OrderReading
{
    OrderVerdict verdict = OrderVerdict::NoOrder;
    double order = 0.0;          // observedOrder, meaningful when Measured
    bool stillTooCoarse = false; // Measured, and log2(e(T/25)/e(T/50)) differs by more than settledOrderSpread
};

// The observed order of the method with its verdict, for the equation and T
// of the study.
OrderReading readOrder(const OrderStudy &study, MethodType method, const ModelEquation &type, double integrationTime);

} // namespace integrator
