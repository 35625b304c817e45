// SPDX-License-Identifier: GPL-3.0-or-later
// The native side of the comparison with Velmora's WebAssembly build: the
// same computations as the page's bindings, from the desktop's own core
// library (FFTW's spectrum), printed as JSON in the shapes the bindings return
// (the names of web/src/core/velmora_core.ts). One request a line on standard
// input, the answer on a line of standard output:
//   gridReadout intervals NT                 initialPulse pulse K intervals boundary
//   dispersionCurves intervals NT            exactSolution pulse K intervals t boundary
//   runScheme scheme limiter pulse K intervals NT boundary
//   runSchemeFrom scheme limiter pulse K intervals NT boundary u_0 ... u_NX-1   (the run from that start)
//   limiterCurve limiter                     orderStudy scheme limiter pulse K intervals NT boundary
//   orderStudies limiter pulse K intervals NT boundary
//   packetSpeeds K intervals NT
// (K the wave packet's wave number, read for the packet only.)
// Enumerators are the core's numbers; counts and times are read as decimals
// (a JavaScript number's shortest text reads back as the same double), and a
// count that is not a whole number is refused by name as the bindings do.
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "json_writer.h"
#include "velmora_views.h"

namespace {

using reference::Json;

Json &refusal(Json &json, velmoraViews::Refusal refused)
{
    json.key("refused");
    return refused ? json.string(refused) : json.null();
}

Json &curve(Json &json, const velmoraViews::Curve &points)
{
    return json.key("x").numbers(points.x).key("y").numbers(points.y);
}

void study(Json &json, const advection::OrderStudy &view)
{
    std::vector<int> intervals;
    std::vector<int> timeSteps;
    std::vector<double> spatialSteps;
    std::vector<double> errors;
    for (const advection::GridError &grid : view.grids) {
        intervals.push_back(grid.intervals);
        timeSteps.push_back(grid.timeSteps);
        spatialSteps.push_back(grid.spatialStep);
        errors.push_back(grid.error ? *grid.error : std::numeric_limits<double>::quiet_NaN());
    }
    json.open('{');
    refusal(json, velmoraViews::refusalName(view.refused));
    json.key("intervals").integers(intervals).key("timeSteps").integers(timeSteps);
    json.key("spatialSteps").numbers(spatialSteps).key("errors").numbers(errors);
    json.key("leftTheBand").boolean(view.leftTheBand).key("observedOrder");
    if (view.observedOrder)
        json.number(*view.observedOrder);
    else
        json.null();
    json.key("verdict").string(velmoraViews::orderVerdictName(view.verdict));
    json.key("stillTooCoarse").boolean(view.stillTooCoarse).close('}');
}

// The dispersion and dissipation curves of every linear scheme, null for the
// others.
void dispersion(Json &json, const velmoraViews::DispersionView &view)
{
    json.open('{');
    refusal(json, view.refusal).key("kappa").numbers(view.kappa).key("schemes").open('[');
    for (const velmoraViews::DispersionCurves &curves : view.schemes) {
        if (!curves.analysed) {
            json.null();
            continue;
        }
        json.open('{').key("dispersion").numbers(curves.dispersion);
        json.key("dissipation").numbers(curves.dissipation).close('}');
    }
    json.close(']').close('}');
}

// A whole run, every level of it, and its last level on its own.
void schemeRun(Json &json, const velmoraViews::SchemeRun &run, int scheme, int limiter)
{
    const auto last = run.levels.end() - (run.levels.empty() ? 0 : run.points);
    json.open('{');
    refusal(json, run.refusal).key("scheme").integer(scheme).key("limiter").integer(limiter);
    json.key("points").integer(run.points).key("dx").number(run.dx).key("dt").number(run.dt);
    json.key("alpha").number(run.alpha).key("steps").integer(run.steps).key("x").numbers(run.x);
    json.key("times").numbers(run.times).key("stepNumbers").integers(run.stepNumbers);
    json.key("levels").numbers(run.levels).key("snapshotSteps").integers(run.snapshotSteps);
    json.key("final").numbers(std::vector<double>(last, run.levels.end()));
    json.key("finalTime").number(run.finalTime).key("l1Errors").numbers(run.l1Errors);
    json.key("totalVariation").numbers(run.totalVariation);
    json.key("theta").numbers(run.theta).key("phi").numbers(run.phi).key("pairStart").integers(run.pairStart);
    json.key("stopReason").string(run.leftBandAt ? "leftTheBand" : "finished").key("leftBandAt");
    if (run.leftBandAt)
        json.number(*run.leftBandAt);
    else
        json.null();
    json.key("exact").open('{');
    curve(json, run.exact).close('}');
    json.key("l1Error").number(run.l1Error).key("groupPositions").numbers(run.groupPositions).close('}');
}

// The answer to one request, or an empty string for one it does not know.
std::string answer(const std::string &request)
{
    std::istringstream in(request);
    std::string name;
    in >> name;
    int scheme = 0;
    int limiter = 0;
    int pulse = 0;
    int boundary = 0;
    double intervals = 0.0;
    double timeSteps = 0.0;
    double time = 0.0;
    double waveNumber = 0.0;
    const auto P = [&pulse, &waveNumber] {
        return velmoraViews::PulseChoice(static_cast<advection::Pulse>(pulse), waveNumber);
    };
    const auto S = [&scheme] { return static_cast<advection::Scheme>(scheme); };
    const auto L = [&limiter] { return static_cast<advection::Limiter>(limiter); };
    const auto B = [&boundary] { return static_cast<advection::Boundary>(boundary); };
    const auto I = [&intervals] { return velmoraViews::countFrom(intervals); };
    const auto NT = [&timeSteps] { return velmoraViews::countFrom(timeSteps); };
    Json json;
    if (name == "gridReadout" && in >> intervals >> timeSteps) {
        const velmoraViews::GridReadout view = velmoraViews::gridReadout(I(), NT());
        json.open('{');
        refusal(json, view.refusal).key("points").integer(view.points).key("dx").number(view.dx);
        json.key("dt").number(view.dt).key("alpha").number(view.alpha);
        json.key("alphaAboveOne").boolean(view.alphaAboveOne).close('}');
    } else if (name == "initialPulse" && in >> pulse >> waveNumber >> intervals >> boundary) {
        const velmoraViews::PulseView view = velmoraViews::pulseView(P(), I(), B());
        json.open('{');
        refusal(json, view.refusal).key("x").numbers(view.x).key("u").numbers(view.u);
        json.key("amplitudes").numbers(view.amplitudes).key("bars").numbers(view.bars);
        json.key("totalVariation").number(view.totalVariation).close('}');
    } else if (name == "dispersionCurves" && in >> intervals >> timeSteps) {
        dispersion(json, velmoraViews::dispersionView(I(), NT()));
    } else if (name == "exactSolution" && in >> pulse >> waveNumber >> intervals >> time >> boundary) {
        json.open('{');
        curve(json, velmoraViews::exactCurve(P(), I(), time, B())).close('}');
    } else if (name == "packetSpeeds" && in >> waveNumber >> intervals >> timeSteps) {
        const velmoraViews::PacketSpeeds view = velmoraViews::packetSpeeds(waveNumber, I(), NT());
        json.open('{');
        refusal(json, view.refusal);
        json.key("alpha").number(view.alpha).key("unstable").open('[');
        for (const bool unstable : view.unstable)
            json.boolean(unstable);
        json.close(']');
        json.key("phase").numbers(view.phase).key("group").numbers(view.group).close('}');
    } else if ((name == "runScheme" || name == "runSchemeFrom")
               && in >> scheme >> limiter >> pulse >> waveNumber >> intervals >> timeSteps >> boundary) {
        std::vector<double> start;
        for (double value = 0.0; in >> value;)
            start.push_back(value);
        const velmoraViews::SchemeRun run = name == "runScheme"
                                                ? velmoraViews::schemeRun(S(), L(), P(), I(), NT(), B())
                                                : velmoraViews::schemeRunFrom(S(), L(), P(), I(), NT(), B(), start);
        schemeRun(json, run, scheme, limiter);
    } else if (name == "limiterCurve" && in >> limiter) {
        const velmoraViews::LimiterCurve view = velmoraViews::limiterCurve(L());
        json.open('{');
        curve(json, view.curve).key("totalVariationDiminishing").boolean(view.totalVariationDiminishing).close('}');
    } else if (name == "orderStudy" && in >> scheme >> limiter >> pulse >> waveNumber >> intervals >> timeSteps >> boundary) {
        study(json, velmoraViews::orderStudy(S(), L(), P(), I(), NT(), B()));
    } else if (name == "orderStudies" && in >> limiter >> pulse >> waveNumber >> intervals >> timeSteps >> boundary) {
        json.open('[');
        for (int s = 0; s < velmoraViews::schemeCount; ++s)
            study(json, velmoraViews::orderStudy(static_cast<advection::Scheme>(s), L(), P(), I(), NT(), B()));
        json.close(']');
    } else {
        return {};
    }
    return json.text();
}

} // namespace

int main()
{
    std::string request;
    while (std::getline(std::cin, request)) {
        if (request.empty())
            continue;
        const std::string reply = answer(request);
        if (reply.empty()) {
            std::cerr << "unknown request: " << request << '\n';
            return 1;
        }
        std::cout << reply << '\n';
    }
    return 0;
}
