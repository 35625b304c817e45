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

// What the errors at T/50 and T/100 say. log2 of their ratio is an order
// only when both are truncation errors, small against the solution and
// falling as Δt halves: errors at the level of rounding give a ratio of two
// rounding noises; an error as large as the solution is the numbers' own
// decay or growth (Euler on λ = -2+2i, T = 20: |R|^NT against e^{-40}, a
// "slope" of 33); an error that grows or stays when Δt halves measures no
// order at all; and an error still a sizeable part of the solution at T/50
// has not yet reached the range where e ~ C Δt^p holds.
enum class OrderVerdict {
    Measured,          // observedOrder is the order
    ExactToRoundOff,   // an error below roundOffLevel of the solution's size
    NotConverging,     // the error did not fall from T/50 to T/100
    NoOrder,           // an error missing or not finite
    AsLargeAsSolution, // the error at T/100 at least solutionSizedError of the solution's size
    NotYetAsymptotic,  // the error at T/50 at least asymptoticError of the solution's size
};

// An error below this fraction of the solution's size at the end, |e^{λT}|,
// is rounding, not truncation. A run of at most 100 steps rounds y about 100
// times by 2.2e-16 of itself, a few 1e-14 of that size; 1e-12 stays well above
// it and well below the smallest truncation error of the study (Runge-Kutta
// on y' = y at T = 1, Δt = 0.01: 8.3e-11 of e^T).
constexpr double roundOffLevel = 1e-12;

// An error of half the solution's size or more leaves not one correct digit:
// the computed y has decayed away (the error is then |e^{λT}| itself, Euler's
// 98 % on λ = -5, T = 5) or grown past it, and the ratio of two such errors
// is how fast the numbers decay or grow, not how the truncation falls.
constexpr double solutionSizedError = 0.5;

// The relative error of a run is about 1 - e^{-δ}, δ ~ C Δt^p the error of
// R(z)^NT against e^{λT} accumulated in the exponent; only while δ is small
// is that δ itself, and log2 of the ratio the order p. At 1 - e^{-δ} = 1/4
// on the coarser step a first-order method already reads 0.90 (a second
// 1.85): a quarter of the solution is where a first-order ratio leaves the
// settled spread of its order, and higher orders have left it before.
constexpr double asymptoticError = 0.25;

// The order has settled when the halvings T/25 → T/50 and T/50 → T/100
// agree on it to within this; a larger change says Δt is still too coarse
// for the asymptotic e ~ C Δt^p to hold.
constexpr double settledOrderSpread = 0.1;

// The verdict on an order from the errors at Δt and Δt/2, with the size of
// the solution they are measured against: in this order, not finite, at
// rounding, as large as the solution, not falling, not yet asymptotic,
// measured.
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
