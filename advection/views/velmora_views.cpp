// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmora_views.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "grid_parameters.h"
#include "packet_position.h"
#include "scheme_run.h"
#include "spectrum.h"

namespace velmoraViews {

using advection::Refused;

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The Sweby diagram's limiter curve in 400 chords.
constexpr int limiterChords = 400;

} // namespace

Refusal refusalName(Refused refused)
{
    switch (refused) {
    case Refused::Nothing:
        return nullptr;
    case Refused::Intervals:
        return "intervals";
    case Refused::TimeSteps:
        return "timeSteps";
    case Refused::SpatialStep:
        return "spatialStep";
    case Refused::TimeStep:
        return "timeStep";
    case Refused::InitialValues:
        return "initialValues";
    case Refused::StepFunction:
        return "stepFunction";
    }
    return "stepFunction";
}

advection::PulseShape shapeOn(const PulseChoice &pulse, int intervals)
{
    if (pulse.form != advection::Pulse::WavePacket)
        return pulse.form;
    // dx = L / (NX - 1) of the window's grid, L / intervals; a refused count
    // leaves no grid, and whatever it gives here is never sampled.
    return advection::wavePacket(pulse.packetWaveNumber, advection::domainLength / intervals);
}

int countFrom(double value)
{
    if (!(std::isfinite(value) && value == std::floor(value)) || std::abs(value) > 1e9)
        return -1;
    return static_cast<int>(value);
}

GridReadout gridReadout(int intervals, int timeSteps)
{
    GridReadout view;
    view.refusal = refusalName(advection::checkCounts(intervals, timeSteps));
    if (view.refusal) {
        view.dx = view.dt = view.alpha = none;
        return view;
    }
    const advection::GridParameters grid = advection::makeGrid(intervals, timeSteps);
    view.points = grid.getNX();
    view.dx = grid.getDx();
    view.dt = grid.getDt();
    view.alpha = grid.getAlpha();
    // Past the stability limit of some scheme (scheme_table.h).
    view.alphaAboveOne = view.alpha > advection::lowestUpperLimit();
    return view;
}

PulseView pulseView(const PulseChoice &pulse, int intervals, advection::Boundary boundary)
{
    PulseView view;
    // The pulse does not depend on the time steps; one step makes a valid grid.
    view.refusal = refusalName(advection::checkCounts(intervals, 1));
    if (view.refusal)
        return view;
    const advection::GridParameters grid = advection::makeGrid(intervals, 1);
    const int points = grid.getNX();
    const double dx = grid.getDx();
    // u(x, 0) as the window's initiateState samples it: the exact solution at t = 0.
    view.u = advection::sampleExactSolution(shapeOn(pulse, intervals), points, dx, 0.0, boundary);
    view.x.reserve(view.u.size());
    for (std::size_t i = 0; i < view.u.size(); ++i)
        view.x.push_back(static_cast<double>(i) * dx);
    view.amplitudes = advection::amplitudeSpectrum(view.u);
    view.bars = advection::spectrumBarHeights(view.amplitudes);
    view.totalVariation = advection::totalVariation(view.u);
    return view;
}

DispersionView dispersionView(int intervals, int timeSteps)
{
    DispersionView view;
    view.refusal = refusalName(advection::checkCounts(intervals, timeSteps));
    if (view.refusal)
        return view;
    const advection::GridParameters grid = advection::makeGrid(intervals, timeSteps);
    const double a = grid.getAlpha();
    // Exact transport advances a mode by a*theta per step; dividing the phase
    // by pi*a puts the exact line at 2*kappa, from (0, 0) to (0.5, 1).
    const double scale = advection::pi * a;
    const int points = grid.getNX();
    for (int k = 0; k <= points / 2; ++k)
        view.kappa.push_back(static_cast<double>(k) / (points - 1));
    for (int s = 0; s < schemeCount; ++s) {
        const auto scheme = static_cast<advection::Scheme>(s);
        // Nonlinear: no amplification factor, no curve.
        if (!advection::isLinear(scheme))
            continue;
        DispersionCurves &curves = view.schemes[static_cast<std::size_t>(s)];
        curves.analysed = true;
        for (const double kappa : view.kappa) {
            const std::complex<double> omega = advection::numericalFrequency(scheme, kappa, a);
            curves.dispersion.push_back(omega.real() / scale);
            // The damping -ln|G| per step is drawn as it is, not divided by pi*a.
            curves.dissipation.push_back(omega.imag());
        }
    }
    return view;
}

Curve exactCurveOf(const advection::PulseShape &shape, double time, advection::Boundary boundary)
{
    Curve curve;
    const int intervals = advection::exactCurveIntervals(shape);
    const double step = advection::domainLength / intervals;
    curve.y = advection::sampleExactSolution(shape, intervals + 1, step, time, boundary);
    curve.x.reserve(curve.y.size());
    for (std::size_t i = 0; i < curve.y.size(); ++i)
        curve.x.push_back(static_cast<double>(i) * step);
    return curve;
}

Curve exactCurve(const PulseChoice &pulse, int intervals, double time, advection::Boundary boundary)
{
    return exactCurveOf(shapeOn(pulse, intervals), time, boundary);
}

PacketSpeed packetSpeed(advection::Scheme scheme, double waveNumber, double alpha)
{
    PacketSpeed speed;
    speed.linear = advection::schemeFacts(scheme).linear;
    speed.unstable = !advection::withinLimit(scheme, alpha);
    speed.phase = advection::phaseSpeed(scheme, waveNumber, alpha);
    speed.group = advection::groupSpeed(scheme, waveNumber, alpha);
    return speed;
}

PacketSpeeds packetSpeeds(double waveNumber, int intervals, int timeSteps)
{
    PacketSpeeds view;
    view.refusal = refusalName(advection::checkCounts(intervals, timeSteps));
    if (view.refusal)
        return view;
    const double a = advection::makeGrid(intervals, timeSteps).getAlpha();
    view.alpha = a;
    for (int s = 0; s < schemeCount; ++s) {
        const PacketSpeed speed = packetSpeed(static_cast<advection::Scheme>(s), waveNumber, a);
        view.unstable.push_back(speed.unstable);
        view.phase.push_back(speed.phase);
        view.group.push_back(speed.group);
    }
    return view;
}

namespace {

SchemeRun runFrom(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse, int intervals,
                  int timeSteps, advection::Boundary boundary, const std::vector<double> *start)
{
    SchemeRun run;
    run.dx = run.dt = run.alpha = run.finalTime = run.l1Error = none;
    run.refusal = refusalName(advection::checkCounts(intervals, timeSteps));
    if (run.refusal)
        return run;
    const advection::GridParameters grid = advection::makeGrid(intervals, timeSteps);
    // A complete run makes NT + 1 steps: NT + 2 levels.
    if ((static_cast<long long>(timeSteps) + 2) * grid.getNX() > mostKeptValues) {
        run.refusal = "runTooLarge";
        return run;
    }

    run.points = grid.getNX();
    run.dx = grid.getDx();
    run.dt = grid.getDt();
    run.alpha = grid.getAlpha();
    const double dx = run.dx;
    const double dt = run.dt;
    // u(x, 0) as the window samples it: periodic, u0(x mod 10), whose last point is the first.
    const advection::PulseShape shape = shapeOn(pulse, intervals);
    std::vector<double> u = start ? *start : advection::sampleExactSolution(shape, run.points, dx, 0.0, boundary);
    if (start) {
        run.refusal = refusalName(advection::checkInitialValues(grid, u));
        if (run.refusal) {
            run.dx = run.dt = run.alpha = none;
            run.points = 0;
            return run;
        }
    }
    std::vector<double> next(u.size());
    for (int i = 0; i < run.points; ++i)
        run.x.push_back(static_cast<double>(i) * dx);

    // The high-resolution step reports the pairs it used; the linear schemes
    // are the core's steps (leapfrog's keeps the level before, and makes its
    // first step as Lax-Wendroff's). The limiter is the same for every step of
    // a run; on the periodic domain the step wraps across the seam.
    std::vector<advection::SwebyPoint> pairs;
    const advection::StepFunction step = advection::stepOf(scheme, limiter, &pairs, boundary);

    // The wave packet's envelope moves at the group speed of the scheme at
    // kappa0 (NaN for the nonlinear scheme, and above the stability limit,
    // where the run blows up: no line).
    const double groupSpeed = pulse.form == advection::Pulse::WavePacket && advection::withinLimit(scheme, run.alpha)
                                  ? advection::groupSpeed(scheme, pulse.packetWaveNumber, run.alpha)
                                  : none;

    double time = 0.0;
    const auto keepLevel = [&]() {
        run.times.push_back(time);
        run.stepNumbers.push_back(static_cast<int>(std::lround(time / dt)));
        run.levels.insert(run.levels.end(), u.begin(), u.end());
        // ||u - u_exact||_1 = dx * sum_i |u_i - u(x_i, t)| over every (distinct) grid point.
        run.l1Errors.push_back(advection::l1Error(shape, u, dx, time, boundary));
        if (std::isfinite(groupSpeed))
            run.groupPositions.push_back(advection::groupPosition(groupSpeed, time, boundary));
        run.totalVariation.push_back(advection::totalVariation(u));
        for (const advection::SwebyPoint &pair : pairs) {
            run.theta.push_back(pair.theta);
            run.phi.push_back(pair.phi);
        }
        run.pairStart.push_back(static_cast<int>(run.theta.size()));
    };

    // Solve: the pulse is the first snapshot; then Tick after Tick.
    keepLevel();
    run.snapshotSteps.push_back(0);
    int nextSnapshotTime = 1;
    while (!advection::runIsOver(time, dt)) {
        time = time + dt;
        const bool leftTheBand = advection::advanceAndCheck(step, run.alpha, u, next);
        ++run.steps;
        keepLevel();
        if (time > static_cast<double>(nextSnapshotTime)) {
            ++nextSnapshotTime;
            run.snapshotSteps.push_back(run.steps);
        }
        // The band is checked after the snapshot, so the step that leaves it is still drawn.
        if (leftTheBand) {
            run.leftBandAt = time;
            break;
        }
    }
    run.finalTime = time;
    run.exact = exactCurveOf(shape, time, boundary);
    run.l1Error = run.l1Errors.back();
    return run;
}

} // namespace

SchemeRun schemeRun(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse, int intervals,
                    int timeSteps, advection::Boundary boundary)
{
    return runFrom(scheme, limiter, pulse, intervals, timeSteps, boundary, nullptr);
}

SchemeRun schemeRunFrom(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse,
                        int intervals, int timeSteps, advection::Boundary boundary, const std::vector<double> &start)
{
    return runFrom(scheme, limiter, pulse, intervals, timeSteps, boundary, &start);
}

LimiterCurve limiterCurve(advection::Limiter limiter)
{
    LimiterCurve view;
    for (int k = 0; k <= limiterChords; ++k) {
        const double theta = swebyLeft + (swebyRight - swebyLeft) * k / limiterChords;
        view.curve.x.push_back(theta);
        view.curve.y.push_back(advection::limiterValue(limiter, theta));
    }
    view.totalVariationDiminishing = advection::isTotalVariationDiminishing(limiter);
    return view;
}

advection::OrderStudy orderStudy(advection::Scheme scheme, advection::Limiter limiter, const PulseChoice &pulse,
                                 int intervals, int timeSteps, advection::Boundary boundary)
{
    return orderStudyOf(scheme, limiter, shapeOn(pulse, intervals), intervals, timeSteps, boundary);
}

advection::OrderStudy orderStudyOf(advection::Scheme scheme, advection::Limiter limiter,
                                   const advection::PulseShape &shape, int intervals, int timeSteps,
                                   advection::Boundary boundary, const advection::StopRequest &stopRequested)
{
    return advection::studyOrder(advection::studyStepOf(scheme, limiter, boundary), shape, intervals, timeSteps,
                                 stopRequested, boundary);
}

const char *orderVerdictName(advection::OrderVerdict verdict)
{
    switch (verdict) {
    case advection::OrderVerdict::Measured:
        return "measured";
    case advection::OrderVerdict::ExactToRoundOff:
        return "exactToRoundOff";
    case advection::OrderVerdict::NotConverging:
        return "notConverging";
    case advection::OrderVerdict::AsLargeAsSolution:
        return "asLargeAsSolution";
    case advection::OrderVerdict::NotYetAsymptotic:
        return "notYetAsymptotic";
    case advection::OrderVerdict::Unstable:
        return "unstable";
    case advection::OrderVerdict::NoOrder:
        return "noOrder";
    }
    return "noOrder";
}

} // namespace velmoraViews
