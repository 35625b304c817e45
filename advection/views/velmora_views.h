// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "flux_limiter.h"
#include "initial_profile.h"
#include "input_check.h"
#include "order_study.h"
#include "scheme_table.h"
#include "schemes.h"

// What Velmora's views show, computed whole from the core, once for both
// editions: the window draws from these where it maps them to Qt, the
// WebAssembly bindings hand them to the page, and the native reference
// program prints them to compare the two builds. Where the window still
// computes a piece itself, it uses the same operations in the same order, so
// that every number is the window's to the last bit. Plain C++, no Qt.
namespace velmoraViews {

using advection::schemeCount;

// Why a computation did not run: the core's refusal (input_check.h) by name,
// or the page's own ceiling on a run kept whole; nullptr when it ran.
// "intervals", "timeSteps", "spatialStep", "timeStep", "initialValues",
// "stepFunction", "runTooLarge".
using Refusal = const char *;

// The pulse a page chose: its form and, for the wave packet, its wave number
// kappa0 in the dispersion charts' units kappa / kappa_N (0.5: two points per
// wavelength), which the other forms leave unread.
struct PulseChoice
{
    advection::Pulse form = advection::Pulse::Gauss;
    double packetWaveNumber = 0.125;

    PulseChoice(advection::Pulse pulseForm = advection::Pulse::Gauss, double waveNumber = 0.125)
        : form(pulseForm), packetWaveNumber(waveNumber)
    {
    }
};

// The shape sampled on the grid of `intervals`, as the window makes it: the
// packet's wavelength dx / kappa0 of that grid, kept in x wherever else it
// is sampled (the exact curve's fine grid, an order study's finer grids).
advection::PulseShape shapeOn(const PulseChoice &pulse, int intervals);
Refusal refusalName(advection::Refused refused);

// A count as a page hands it over, any number: one that is not a whole number,
// or beyond an int, becomes -1, which the core's input check refuses like any
// count out of its range, by name.
int countFrom(double value);

// Every level of a run is kept, (steps + 1) x points numbers; a run that
// would keep more than 2^24 of them (128 MiB) is not made. The window's
// grids, up to 129 points and 101 steps, keep some 13 000.
constexpr long long mostKeptValues = 1LL << 24;

// The readouts under the grid controls: dx, dt and alpha = dt/dx of the grid
// of `intervals` and `timeSteps`, and whether alpha is above 1, past the
// limit of stability of every scheme here.
struct GridReadout
{
    Refusal refusal = nullptr;
    int points = 0;
    double dx = 0.0;
    double dt = 0.0;
    double alpha = 0.0;
    bool alphaAboveOne = false;
};

GridReadout gridReadout(int intervals, int timeSteps);

// The pulse sampled on the grid, x_i = i dx, its amplitude spectrum and the
// bars drawn behind the dispersion charts. On the periodic domain the pulse
// is u0(x mod 10), so its last point is its first; the spectrum leaves that
// point out either way and is the same for both ends.
struct PulseView
{
    Refusal refusal = nullptr;
    std::vector<double> x;
    std::vector<double> u;
    std::vector<double> amplitudes;
    std::vector<double> bars;
    // sum_i |u_{i+1} - u_i|, which the total-variation chart's range follows.
    double totalVariation = 0.0;
};

PulseView pulseView(const PulseChoice &pulse, int intervals, advection::Boundary boundary = advection::Boundary::Held);

// The dispersion and dissipation charts: for kappa = k / (NX - 1),
// k = 0 ... NX/2, Re omega / (pi a) and Im omega = -ln|G| of each scheme with
// an amplification factor (all but the high-resolution one, which is empty;
// leapfrog's of its physical root). They describe a periodic grid, so they
// are the same for both ends.
struct DispersionCurves
{
    bool analysed = false;
    std::vector<double> dispersion;
    std::vector<double> dissipation;
};

struct DispersionView
{
    Refusal refusal = nullptr;
    std::vector<double> kappa;
    std::array<DispersionCurves, schemeCount> schemes;
};

DispersionView dispersionView(int intervals, int timeSteps);

// The exact solution at time t as the solution chart overlays it: 321 points
// x = 10/320 i (the wave packet's at least 16 a wavelength, up to 4097), u0(x - t) with the inflow held, or u0((x - t) mod 10) on the
// periodic domain; the wave packet's shape that of the grid of `intervals`.
// Empty unless t is finite and at least 0.
struct Curve
{
    std::vector<double> x;
    std::vector<double> y;
};

Curve exactCurve(const PulseChoice &pulse, int intervals, double time,
                 advection::Boundary boundary = advection::Boundary::Held);

// The same of a shape already made (the window's chosen pulse): the solution
// chart's overlay and the comparison's exact curve, on their fine grid
// (advection::exactCurveIntervals), so a jump stays sharp and the packet smooth.
Curve exactCurveOf(const advection::PulseShape &shape, double time, advection::Boundary boundary);

// The speeds of the wave packet of wave number kappa0 under each scheme on
// the grid of `intervals` and `timeSteps`, relative to the exact speed 1:
// phase speed arg G / (a theta) and group speed (1/a) d(arg G)/d theta at
// theta = 2 pi kappa0; NaN for the high-resolution scheme, which has no G.
// Indexed by scheme; empty when refused. Above a scheme's stability limit
// (its row's, scheme_table.h) its run blows up and the readout gives no
// speed but a = alpha: `unstable` says so per scheme.
// One scheme's at alpha, which the window's packet readout and its group
// position line read: `linear` (one G per mode, so one speed), `unstable`
// (alpha past the row's stability limit: no speed, the run blows up), and
// the two speeds, NaN where the scheme has no G.
struct PacketSpeed
{
    bool linear = false;
    bool unstable = false;
    double phase = 0.0;
    double group = 0.0;
};

PacketSpeed packetSpeed(advection::Scheme scheme, double waveNumber, double alpha);

struct PacketSpeeds
{
    Refusal refusal = nullptr;
    double alpha = 0.0;
    std::vector<bool> unstable;
    std::vector<double> phase;
    std::vector<double> group;
};

PacketSpeeds packetSpeeds(double waveNumber, int intervals, int timeSteps);

// A whole run as the window's animation makes it (Solve, then Tick after
// Tick): every level, the times summed step by step, the snapshot rows, the
// L1 error and total variation of each level, the (theta, phi) pairs each
// high-resolution step used, and how the run ended. On the periodic domain
// every step wraps across the seam, every level closes (its last point is
// its first) and the L1 error sums over the distinct points.
struct SchemeRun
{
    Refusal refusal = nullptr;
    int points = 0;
    double dx = 0.0;
    double dt = 0.0;
    double alpha = 0.0;
    int steps = 0;
    std::vector<double> x;
    std::vector<double> times;
    std::vector<int> stepNumbers;
    std::vector<double> levels; // (steps + 1) x points, row n after n steps
    std::vector<int> snapshotSteps;
    std::vector<double> l1Errors;
    std::vector<double> totalVariation;
    std::vector<double> theta;
    std::vector<double> phi;
    std::vector<int> pairStart;
    std::optional<double> leftBandAt;
    double finalTime = 0.0;
    Curve exact;
    double l1Error = 0.0;
    // The wave packet under a linear scheme: where its group speed puts it
    // at each level's time, 2.5 + c t (mod 10 when periodic; NaN once it has
    // left through a held end). Empty for the other pulses and the
    // high-resolution scheme.
    std::vector<double> groupPositions;
};

SchemeRun schemeRun(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse, int intervals,
                    int timeSteps, advection::Boundary boundary = advection::Boundary::Held);

// The same run from a start of its own instead of the pulse sampled (the
// pulse still gives the exact solution and the L1 error): one finite value
// per grid point, or the run is refused ("initialValues").
SchemeRun schemeRunFrom(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse,
                        int intervals, int timeSteps, advection::Boundary boundary, const std::vector<double> &start);

// The frame of the Sweby diagram, the fixed range of both its axes: theta
// from -1 to 3, and phi over the same span, so Beam-Warming's phi = theta
// stays in view.
constexpr double swebyLeft = -1.0;
constexpr double swebyRight = 3.0;

// phi(theta) of a limiter on the Sweby diagram's frame in 400 chords (van
// Leer is curved, the others broken lines, which that many draw exactly),
// and whether the limiter lies in the TVD region.
struct LimiterCurve
{
    Curve curve;
    bool totalVariationDiminishing = false;
};

LimiterCurve limiterCurve(advection::Limiter limiter);

// The order study of one scheme as the window's order chart runs it, on the
// chosen ends.
advection::OrderStudy orderStudy(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse,
                                 int intervals, int timeSteps, advection::Boundary boundary = advection::Boundary::Held);

// The same of a shape already made (shapeOn's), which the window's chart
// studies on a thread of its own and stops when `stopRequested` says so.
advection::OrderStudy orderStudyOf(advection::Scheme scheme, advection::Limiter limiter,
                                   const advection::PulseShape &shape, int intervals, int timeSteps,
                                   advection::Boundary boundary, const advection::StopRequest &stopRequested = {});

// "measured", "exactToRoundOff", "notConverging", "unstable", "noOrder",
// "asLargeAsSolution", "notYetAsymptotic".
const char *orderVerdictName(advection::OrderVerdict verdict);

} // namespace velmoraViews
