// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>

// The titles below are marked for Qt's lupdate, which gathers them into the
// window's catalogue in the "Form" context; without Qt the marker is the
// text itself, spelt exactly as Qt's own so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace integrator {

// The methods, in the order of the window's tabs and of the page's: the
// value indexes every array of the methods' values, curves and errors, and
// row i of methodTable below is the method of value i.
enum class MethodType {
    Euler = 0,
    LeapFrog = 1,
    TwoStep = 2,
    RungeKutta = 3,
    BackwardEuler = 4,
    Trapezoidal = 5,
    Bdf2 = 6,
};

// An sRGB colour, 0 … 255 per channel, as the rows state their curves'.
struct RowColour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// How a method of two levels gets its second one, y_1, from y_0 = 1; a
// one-step method needs none. The start is made once and its error is
// carried along the whole run (by the stable principal root), so a method of
// order p keeps its order when the start is within O(Δt^p) of e^z.
enum class StartStep {
    None,
    // Ten Euler sub-steps of Δt/10: (1 + 0.1 z)^10, an error of about
    // z²/20 against e^z (leapfrogStartValue).
    TenEulerSubSteps,
    // One step of the trapezoidal rule, (1 + z/2)/(1 - z/2) (bdf2StartValue):
    // an error of z³/12 against e^z, so the start's share of the error at T
    // is O(Δt³), below the method's own O(Δt²). A first-order start (Euler's
    // or backward Euler's step, error z²/2) would still leave order 2; the
    // trapezoidal step is the more accurate and, like the method, A-stable.
    // At a stiff z it gives about -1 (z = -50: -0.9231), which BDF2's own
    // steps then damp.
    OneTrapezoidalStep,
};

// One row per method: everything that is said of a method besides its step
// and amplification functions, stated once for the window, the command line,
// the page and the tests.
struct MethodRow
{
    MethodType method;
    // Its word on the command line, in figure names and in the page's
    // address: --method leapfrog, method=leapfrog.
    const char *word;
    // The first word of its parts' object names: "euler" gives eulerView,
    // eulerSeries, eulerOrderLabel …
    const char *name;
    // Its tab's title, an English source text that the window translates in
    // the "Form" context and the page in its own tables.
    const char *title;
    // Its curves' colour with normal colour vision and in the palette safe
    // for colour-blind viewers.
    RowColour colour;
    RowColour colourBlindSafeColour;
    // Its dash where several methods share a chart: the number of a pattern
    // in the sequence every curve draws from (shell/curve_looks.h: 0 solid,
    // 1 dashed, 2 dotted, 3 dash-dotted, 4 dash-dot-dotted, 5 long-dashed,
    // and from 6 on patterns of their own).
    int dash;
    // The formal order p: the error at T falls like Δt^p.
    int order;
    // Whether a step solves for y_{n+1} (on y' = λy one division).
    bool implicit;
    // One-step methods carry y_n; two-level methods y_n and y_{n+1}.
    int levels;
    StartStep start;
    // The method whose factor R(z) on y' = λy this one has too; the method
    // itself when its factor is its own.
    MethodType amplification;
};

// Euler red and solid, leapfrog green and dashed, two-step blue and dotted,
// Runge-Kutta magenta and dash-dotted; the implicit ones backward Euler dark
// orange and dash-dot-dotted, trapezoidal teal and long-dashed (black is the
// exact curve's). Colour-blind viewers get Okabe and Ito's colours in the
// order of the hues they replace: red by vermillion (213, 94, 0), green by
// bluish green (0, 158, 115), blue by blue (0, 114, 178), magenta by sky blue
// (86, 180, 233) (their reddish purple comes within 14 CIEDE2000 units of
// vermillion under protanopia). Okabe and Ito's palette has no sixth colour
// that both deficiencies tell from the other five (orange comes within 13
// units of vermillion under deuteranopia, reddish purple within 13 of blue
// under protanopia), so the safe palette takes dark red (135, 0, 0) and plum
// (120, 15, 75) for backward Euler and the trapezoidal rule, each at least
// 22 units from every other curve (plum and BDF2's teal 22.5 under
// deuteranopia) and apart from the exact curve's black, with normal vision
// and under either deficiency.
// Columns: method, word, name, title; colour, colour-blind-safe colour,
// dash; order, implicit, levels, start step, whose R(z).
inline constexpr MethodRow methodTable[] = {
    {MethodType::Euler, "euler", "euler", QT_TRANSLATE_NOOP("Form", "Euler"),
     {255, 0, 0}, {213, 94, 0}, 0,
     1, false, 1, StartStep::None, MethodType::Euler},
    {MethodType::LeapFrog, "leapfrog", "leapFrog", QT_TRANSLATE_NOOP("Form", "Leapfrog"),
     {0, 255, 0}, {0, 158, 115}, 1,
     2, false, 2, StartStep::TenEulerSubSteps, MethodType::LeapFrog},
    {MethodType::TwoStep, "two-step", "twoStep", QT_TRANSLATE_NOOP("Form", "Two-step"),
     {0, 0, 255}, {0, 114, 178}, 2,
     2, false, 1, StartStep::None, MethodType::TwoStep},
    {MethodType::RungeKutta, "runge-kutta", "rungeKutta", QT_TRANSLATE_NOOP("Form", "Runge-Kutta"),
     {255, 0, 255}, {86, 180, 233}, 3,
     4, false, 1, StartStep::None, MethodType::RungeKutta},
    {MethodType::BackwardEuler, "backward-euler", "backwardEuler", QT_TRANSLATE_NOOP("Form", "Backward Euler"),
     {200, 120, 0}, {135, 0, 0}, 4,
     1, true, 1, StartStep::None, MethodType::BackwardEuler},
    {MethodType::Trapezoidal, "trapezoidal", "trapezoidal", QT_TRANSLATE_NOOP("Form", "Trapezoidal"),
     {0, 128, 128}, {120, 15, 75}, 5,
     2, true, 1, StartStep::None, MethodType::Trapezoidal},
    // BDF2 dark violet and long-dash-dotted; in the safe palette a greyed
    // teal (80, 140, 145), of the colours dark enough to show on white
    // (luminance at most 0.45) the one farthest from the other six and from
    // black under both deficiencies: 17 units from the nearest.
    {MethodType::Bdf2, "bdf2", "bdf2", QT_TRANSLATE_NOOP("Form", "BDF2"),
     {110, 40, 160}, {80, 140, 145}, 6,
     2, true, 2, StartStep::OneTrapezoidalStep, MethodType::Bdf2},
};

inline constexpr int methodCount = static_cast<int>(std::size(methodTable));

constexpr const MethodRow &methodRow(MethodType method)
{
    return methodTable[static_cast<std::size_t>(method)];
}

// Row i is the method of value i, which the arrays and the tabs index by.
constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(methodTable); ++i)
        if (static_cast<std::size_t>(methodTable[i].method) != i)
            return false;
    return true;
}
static_assert(rowsInEnumOrder(), "the method rows must stand in the order of MethodType");

} // namespace integrator
