// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to Velmora's core: each function is one whole computation
// (the readouts, a pulse and its spectrum, the dispersion curves, a run, a
// limiter curve, a study) handed over as a plain object of typed arrays, so a
// chart is refilled from one call, never one per point. A pulse comes with
// the wave packet's wave number kappa0 after it (read for the packet only);
// what depends on the ends of the domain takes the boundary last (0 held,
// 1 periodic). The shapes are declared in web/src/core/velmora_core.ts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "velmora_views.h"

using emscripten::val;

namespace {

// Arguments come from a page, not from the window's bounded controls. A
// number that is not one of the enumerators would be read as one: it is
// thrown back as a RangeError.
[[noreturn]] void refuse(const std::string &message)
{
    // throw_ raises the JavaScript exception and does not come back. Callers count on that: they
    // cast or use the value straight after their check.
    val::global("RangeError").new_(val(message)).throw_();
}

// The value arrives as a double so that a fraction reaches this test instead of being cut to an
// int on the way in. The condition is written as a negated "in range" because NaN fails every
// comparison and so is refused too. With count = 2, the values 0 and 1 pass, while -1, 1.5, 2 and
// NaN are thrown back.
int enumeratorOf(double value, int count, const char *name)
{
    if (!(value >= 0.0 && value < count && value == std::floor(value)))
        refuse(std::string(name) + " must be a whole number from 0 to " + std::to_string(count - 1));
    return static_cast<int>(value);
}

// A pulse and the wave packet's wave number kappa0, which only the packet
// reads; for it, a number that is not finite and positive would sample no
// wave at all and is thrown back.
velmoraViews::PulseChoice pulseOf(double value, double packetWaveNumber)
{
    // 5 is the number of pulses accepted, 0 to 4. It is written by hand, so it has to be kept in
    // step with the Pulse enumerators.
    const auto form = static_cast<advection::Pulse>(enumeratorOf(value, 5, "pulse"));
    if (form == advection::Pulse::WavePacket && !(packetWaveNumber > 0.0 && std::isfinite(packetWaveNumber)))
        refuse("the packet's wave number must be a finite number above 0");
    // The wave number travels with every pulse, checked or not; for the other forms it is carried
    // along without being tested.
    return {form, packetWaveNumber};
}

advection::Scheme schemeOf(double value)
{
    // The bound is schemeCount, the same constant that orderStudies loops up to, so both cover the
    // same set of schemes.
    return static_cast<advection::Scheme>(enumeratorOf(value, velmoraViews::schemeCount, "scheme"));
}

advection::Limiter limiterOf(double value)
{
    // Limiters are numbered 0 to 7; this bound is also written by hand and must follow the
    // enumerators.
    return static_cast<advection::Limiter>(enumeratorOf(value, 8, "limiter"));
}

advection::Boundary boundaryOf(double value)
{
    return static_cast<advection::Boundary>(enumeratorOf(value, 2, "boundary"));
}

int countOf(double value)
{
    // No RangeError is raised in this wrapper, unlike the enumerator checks above: turning a page
    // number into a count is left to countFrom. Results such as those of gridReadout and runScheme
    // have a refused field for a grid that is turned down.
    return velmoraViews::countFrom(value);
}

// Copies, not views: a view into the module's memory dies with the vector.
template <typename T>
val typedArray(const char *type, const std::vector<T> &values)
{
    // The array type must match T. The JavaScript constructor converts element by element, so
    // doubles handed over under the name Int32Array would lose their fractions without any error:
    // 0.5 would arrive as 0.
    return val::global(type).new_(val(emscripten::typed_memory_view(values.size(), values.data())));
}

val float64Array(const std::vector<double> &values)
{
    return typedArray("Float64Array", values);
}

val int32Array(const std::vector<int> &values)
{
    return typedArray("Int32Array", values);
}

val refusalValue(velmoraViews::Refusal refusal)
{
    // The page sees null when nothing was refused, so one test against null tells the two cases
    // apart.
    return refusal ? val(refusal) : val::null();
}

val curveObject(const velmoraViews::Curve &curve)
{
    val object = val::object();
    object.set("x", float64Array(curve.x));
    object.set("y", float64Array(curve.y));
    return object;
}

// The numeric fields are set whether or not the grid was refused, so the page has to read refused
// before it uses them. The same holds for the other results that have this field.
val gridReadout(double intervals, double timeSteps)
{
    const velmoraViews::GridReadout view = velmoraViews::gridReadout(countOf(intervals), countOf(timeSteps));
    val result = val::object();
    result.set("refused", refusalValue(view.refusal));
    result.set("points", view.points);
    result.set("dx", view.dx);
    result.set("dt", view.dt);
    result.set("alpha", view.alpha);
    result.set("alphaAboveOne", view.alphaAboveOne);
    return result;
}

val initialPulse(double pulse, double packetWaveNumber, double intervals, double boundary)
{
    const velmoraViews::PulseView view =
        velmoraViews::pulseView(pulseOf(pulse, packetWaveNumber), countOf(intervals), boundaryOf(boundary));
    val result = val::object();
    result.set("refused", refusalValue(view.refusal));
    result.set("x", float64Array(view.x));
    result.set("u", float64Array(view.u));
    result.set("amplitudes", float64Array(view.amplitudes));
    result.set("bars", float64Array(view.bars));
    result.set("totalVariation", view.totalVariation);
    return result;
}

val dispersionCurves(double intervals, double timeSteps)
{
    const velmoraViews::DispersionView view = velmoraViews::dispersionView(countOf(intervals), countOf(timeSteps));
    val schemes = val::array();
    for (const velmoraViews::DispersionCurves &curves : view.schemes) {
        // A scheme without an analysis still takes a slot, filled with null. Skipping it would
        // shift the later schemes, and the position in this array would no longer match the
        // position in view.schemes.
        if (!curves.analysed) {
            schemes.call<void>("push", val::null());
            continue;
        }
        val object = val::object();
        object.set("dispersion", float64Array(curves.dispersion));
        object.set("dissipation", float64Array(curves.dissipation));
        schemes.call<void>("push", object);
    }
    val result = val::object();
    result.set("refused", refusalValue(view.refusal));
    result.set("kappa", float64Array(view.kappa));
    result.set("schemes", schemes);
    return result;
}

val runScheme(double scheme, double limiter, double pulse, double packetWaveNumber, double intervals, double timeSteps,
              double boundary)
{
    // Scheme and limiter are decoded into locals because both are needed twice: for the run, and
    // to be echoed in the result so that the page can tell which choice the data belongs to.
    const advection::Scheme s = schemeOf(scheme);
    const advection::Limiter l = limiterOf(limiter);
    const velmoraViews::SchemeRun run = velmoraViews::schemeRun(s, l, pulseOf(pulse, packetWaveNumber),
                                                                countOf(intervals), countOf(timeSteps), boundaryOf(boundary));
    val result = val::object();
    result.set("refused", refusalValue(run.refusal));
    // The enumerators cross as plain integers, the same numbers the page passes in; the bindings
    // block below registers no enum types.
    result.set("scheme", static_cast<int>(s));
    result.set("limiter", static_cast<int>(l));
    result.set("points", run.points);
    result.set("dx", run.dx);
    result.set("dt", run.dt);
    result.set("alpha", run.alpha);
    result.set("steps", run.steps);
    result.set("x", float64Array(run.x));
    result.set("times", float64Array(run.times));
    result.set("stepNumbers", int32Array(run.stepNumbers));
    result.set("levels", float64Array(run.levels));
    result.set("snapshotSteps", int32Array(run.snapshotSteps));
    // levels is one flat array whose last run.points values are the final level. With 101 points
    // and 303 stored values, final holds indices 202 to 302. When levels is empty the step back is
    // 0, which gives an empty final; moving back by points there would leave the vector. A levels
    // that is not empty must therefore hold at least run.points values.
    const auto last = run.levels.end() - static_cast<std::ptrdiff_t>(run.levels.empty() ? 0 : run.points);
    result.set("final", float64Array(std::vector<double>(last, run.levels.end())));
    result.set("finalTime", run.finalTime);
    result.set("l1Errors", float64Array(run.l1Errors));
    result.set("totalVariation", float64Array(run.totalVariation));
    result.set("theta", float64Array(run.theta));
    result.set("phi", float64Array(run.phi));
    result.set("pairStart", int32Array(run.pairStart));
    // stopReason and leftBandAt come from the same optional value and so cannot disagree. Its
    // presence is tested, not its size, so a stored 0 would still count as having left the band. A
    // refusal is reported apart from this, in refused.
    result.set("stopReason", val(run.leftBandAt ? "leftTheBand" : "finished"));
    result.set("leftBandAt", run.leftBandAt ? val(*run.leftBandAt) : val::null());
    result.set("exact", curveObject(run.exact));
    result.set("l1Error", run.l1Error);
    result.set("groupPositions", float64Array(run.groupPositions));
    return result;
}

val exactSolution(double pulse, double packetWaveNumber, double intervals, double time, double boundary)
{
    // The result is the bare curve { x, y }. It has no refused field, unlike the results of the
    // other calls that take a number of intervals.
    return curveObject(
        velmoraViews::exactCurve(pulseOf(pulse, packetWaveNumber), countOf(intervals), time, boundaryOf(boundary)));
}

// There is no pulse number to decode here, so the wave number goes straight to the view instead of
// through pulseOf.
val packetSpeeds(double packetWaveNumber, double intervals, double timeSteps)
{
    const velmoraViews::PacketSpeeds view =
        velmoraViews::packetSpeeds(packetWaveNumber, countOf(intervals), countOf(timeSteps));
    val result = val::object();
    result.set("refused", refusalValue(view.refusal));
    result.set("alpha", view.alpha);
    val unstable = val::array();
    // JavaScript has no typed array of booleans, so the flags are pushed one by one into a plain
    // array.
    for (const bool past : view.unstable)
        unstable.call<void>("push", past);
    result.set("unstable", unstable);
    result.set("phase", float64Array(view.phase));
    result.set("group", float64Array(view.group));
    return result;
}

val limiterCurve(double limiter)
{
    const velmoraViews::LimiterCurve view = velmoraViews::limiterCurve(limiterOf(limiter));
    // The flag is added to the object that curveObject made, so the page gets one flat { x, y,
    // totalVariationDiminishing } rather than a curve nested inside a result.
    val result = curveObject(view.curve);
    result.set("totalVariationDiminishing", view.totalVariationDiminishing);
    return result;
}

// Turns the list of grids into four parallel arrays: index i is the same grid in intervals,
// timeSteps, spatialSteps and errors, so every pass of the loop must push to all four.
val studyObject(const advection::OrderStudy &study)
{
    std::vector<int> intervals;
    std::vector<int> timeSteps;
    std::vector<double> spatialSteps;
    std::vector<double> errors;
    for (const advection::GridError &grid : study.grids) {
        intervals.push_back(grid.intervals);
        timeSteps.push_back(grid.timeSteps);
        spatialSteps.push_back(grid.spatialStep);
        // A Float64Array cannot hold null, so a grid without an error is marked by NaN and keeps
        // its place. Errors of 0.04, none and 0.01 arrive as 0.04, NaN, 0.01. The page must test
        // for this with isNaN, as NaN never equals itself.
        errors.push_back(grid.error ? *grid.error : std::numeric_limits<double>::quiet_NaN());
    }
    val result = val::object();
    result.set("refused", refusalValue(velmoraViews::refusalName(study.refused)));
    result.set("intervals", int32Array(intervals));
    result.set("timeSteps", int32Array(timeSteps));
    result.set("spatialSteps", float64Array(spatialSteps));
    result.set("errors", float64Array(errors));
    result.set("leftTheBand", study.leftTheBand);
    // A single value can be null, so a missing order is null here, not NaN as in the errors array.
    result.set("observedOrder", study.observedOrder ? val(*study.observedOrder) : val::null());
    result.set("verdict", val(velmoraViews::orderVerdictName(study.verdict)));
    result.set("stillTooCoarse", study.stillTooCoarse);
    return result;
}

val orderStudy(double scheme, double limiter, double pulse, double packetWaveNumber, double intervals,
               double timeSteps, double boundary)
{
    return studyObject(velmoraViews::orderStudy(schemeOf(scheme), limiterOf(limiter), pulseOf(pulse, packetWaveNumber),
                                                countOf(intervals), countOf(timeSteps), boundaryOf(boundary)));
}

val orderStudies(double limiter, double pulse, double packetWaveNumber, double intervals, double timeSteps,
                 double boundary)
{
    // Limiter, pulse and boundary are decoded before the loop, so a bad one is thrown back before
    // any study has been computed.
    const advection::Limiter l = limiterOf(limiter);
    const velmoraViews::PulseChoice p = pulseOf(pulse, packetWaveNumber);
    const advection::Boundary b = boundaryOf(boundary);
    val studies = val::array();
    // Studies are pushed in scheme order, one for each scheme, so the position in the returned
    // array is the scheme's number.
    for (int scheme = 0; scheme < velmoraViews::schemeCount; ++scheme)
        studies.call<void>("push", studyObject(velmoraViews::orderStudy(static_cast<advection::Scheme>(scheme), l, p,
                                                                        countOf(intervals), countOf(timeSteps), b)));
    return studies;
}

// "#rrggbb", as a page writes a colour.
std::string hexColour(const advection::SchemeColour &colour)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Each channel gives two digits, high half first: 31 is 0x1f, so 31 >> 4 gives 1 and 31 & 0xf
    // gives 15, written "1f". The masks keep the index inside the 16 digits whatever the channel
    // holds; only its low eight bits count, so 256 would be written "00".
    for (const int channel : {colour.red, colour.green, colour.blue}) {
        text += digits[(channel >> 4) & 0xf];
        text += digits[channel & 0xf];
    }
    return text;
}

// The page gets the dash as a word, so it does not depend on the order of the enumerators. A value
// outside them falls through to "solid", which still draws a line.
const char *dashName(advection::SchemeDash dash)
{
    switch (dash) {
    case advection::SchemeDash::Solid:
        return "solid";
    case advection::SchemeDash::Dash:
        return "dash";
    case advection::SchemeDash::Dot:
        return "dot";
    case advection::SchemeDash::DashDot:
        return "dashDot";
    case advection::SchemeDash::DashDotDot:
        return "dashDotDot";
    case advection::SchemeDash::LongDash:
        return "longDash";
    }
    return "solid";
}

// The core's rows of schemes (scheme_table.h), in tab order: index = the
// scheme's number in every call above.
val schemeRows()
{
    val rows = val::array();
    // Rows are pushed in the table's own order and carry no number of their own, so reordering the
    // table changes which scheme each position stands for.
    for (const advection::SchemeFacts &facts : advection::schemeTable) {
        val row = val::object();
        row.set("word", std::string(facts.word));
        row.set("prefix", std::string(facts.prefix));
        row.set("title", std::string(facts.title));
        row.set("colour", hexColour(facts.standard));
        row.set("colourBlindSafe", hexColour(facts.colourBlindSafe));
        row.set("dash", std::string(dashName(facts.dash)));
        row.set("order", facts.order);
        row.set("linear", facts.linear);
        // reach and limit are nested objects, so the page reads row.reach.back and
        // row.limit.reason, not flat fields.
        val reach = val::object();
        reach.set("back", facts.reach.back);
        reach.set("forward", facts.reach.forward);
        row.set("reach", reach);
        val limit = val::object();
        limit.set("lowest", facts.limit.lowest);
        limit.set("highest", facts.limit.highest);
        limit.set("reason", std::string(facts.limit.reason));
        row.set("limit", limit);
        row.set("amplification", static_cast<int>(facts.amplification));
        rows.call<void>("push", row);
    }
    return rows;
}

} // namespace

// Only functions listed here can be called from the page, under the quoted names, so a new
// computation needs its own entry. Their numeric parameters are doubles, which lets the checks
// above see a number as the page gave it.
EMSCRIPTEN_BINDINGS(velmora_core)
{
    emscripten::function("schemeRows", &schemeRows);
    emscripten::function("gridReadout", &gridReadout);
    emscripten::function("initialPulse", &initialPulse);
    emscripten::function("dispersionCurves", &dispersionCurves);
    emscripten::function("runScheme", &runScheme);
    emscripten::function("exactSolution", &exactSolution);
    emscripten::function("packetSpeeds", &packetSpeeds);
    emscripten::function("limiterCurve", &limiterCurve);
    emscripten::function("orderStudy", &orderStudy);
    emscripten::function("orderStudies", &orderStudies);
}
