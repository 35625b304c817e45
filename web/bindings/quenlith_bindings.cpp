// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to Quenlith's core: each function is one whole computation
// (a run, a curve, the readouts, a study) handed over as a plain object of
// typed arrays, so a chart is refilled from one call, never one per point.
// The shapes are declared in web/src/core/quenlith_core.ts.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <vector>

#include "amplification_view.h"
#include "exact_curve_view.h"
#include "order_study_view.h"
#include "run_view.h"
#include "time_grid.h"

using emscripten::val;

namespace {

// Arguments come from a page, not from the window's bounded controls: a step
// count below 1 would never reach T, and a number that is not an enumerator
// would be read as one. Either is thrown back as a RangeError.
[[noreturn]] void refuse(const std::string &message)
{
    val::global("RangeError").new_(val(message)).throw_();
}

// A listed equation by its number (0 decay, 1 growth, 2 oscillation), or
// y' = λy by its λ, an object { re, im } of finite numbers. The window's boxes
// hold Re λ to -100 … 10 and Im λ to -100 … 100; any finite λ computes (a
// run that overflows stops drawing, as in the window).
integrator::ModelEquation equationOf(const val &equation)
{
    if (equation.isNumber()) {
        const double number = equation.as<double>();
        if (!(number == 0.0 || number == 1.0 || number == 2.0))
            refuse("equation must be 0, 1 or 2, or a λ { re, im }");
        return static_cast<integrator::EquationType>(static_cast<int>(number));
    }
    if (equation.isNull() || equation.isUndefined() || equation.typeOf().as<std::string>() != "object")
        refuse("equation must be 0, 1 or 2, or a λ { re, im }");
    const val re = equation["re"];
    const val im = equation["im"];
    if (!(re.isNumber() && im.isNumber() && std::isfinite(re.as<double>()) && std::isfinite(im.as<double>())))
        refuse("λ must be { re, im } of finite numbers");
    return integrator::ModelEquation::custom(integrator::Complex(re.as<double>(), im.as<double>()));
}

integrator::MethodType methodOf(int method)
{
    if (method < 0 || method >= integrator::methodCount)
        refuse("method must be a whole number from 0 to " + std::to_string(integrator::methodCount - 1));
    return static_cast<integrator::MethodType>(method);
}

// The desktop's ranges are T = 1 … 20 and NT = 2 … 100; anything finite and
// positive computes, up to a step count whose run still fits in memory.
constexpr int mostSteps = 1000000;

void checkTime(double integrationTime)
{
    if (!(std::isfinite(integrationTime) && integrationTime > 0.0))
        refuse("T must be a finite number above 0");
}

void checkGrid(double integrationTime, int steps)
{
    checkTime(integrationTime);
    if (steps < 1 || steps > mostSteps)
        refuse("NT must be a whole number from 1 to 1000000");
}

// Copies, not views: a view into the module's memory dies with the vector.
template <typename T>
val typedArray(const char *type, const std::vector<T> &values)
{
    return val::global(type).new_(val(emscripten::typed_memory_view(values.size(), values.data())));
}

val float64Array(const std::vector<double> &values)
{
    return typedArray("Float64Array", values);
}

template <size_t N>
val float64Array(const std::array<double, N> &values)
{
    return float64Array(std::vector<double>(values.begin(), values.end()));
}

val complexObject(integrator::Complex z)
{
    val object = val::object();
    object.set("re", z.real());
    object.set("im", z.imag());
    return object;
}

double timeStep(double integrationTime, int steps)
{
    checkGrid(integrationTime, steps);
    return integrator::TimeGrid(integrationTime, steps).getDt();
}

val runMethods(const val &equation, double integrationTime, int steps)
{
    const integrator::ModelEquation model = equationOf(equation);
    checkGrid(integrationTime, steps);
    const quenlithViews::RunView run = quenlithViews::runView(model, integrationTime, steps);
    val methods = val::array();
    for (const quenlithViews::MethodCurves &curves : run.methods) {
        val object = val::object();
        object.set("real", float64Array(curves.real));
        object.set("imag", float64Array(curves.imag));
        object.set("localError", float64Array(curves.localError));
        object.set("globalError", float64Array(curves.globalError));
        object.set("drawn", typedArray("Uint8Array", std::vector<unsigned char>(curves.drawn.begin(), curves.drawn.end())));
        methods.call<void>("push", object);
    }
    val result = val::object();
    result.set("timeStep", run.timeStep);
    result.set("times", float64Array(run.times));
    result.set("x", float64Array(run.x));
    result.set("exact", float64Array(run.exact));
    result.set("stepNumbers", typedArray("Int32Array", run.stepNumbers));
    result.set("methods", methods);
    return result;
}

val exactCurve(const val &equation, double integrationTime)
{
    const integrator::ModelEquation model = equationOf(equation);
    checkTime(integrationTime);
    const quenlithViews::ExactCurveView curve = quenlithViews::exactCurveView(model, integrationTime);
    val result = val::object();
    result.set("x", float64Array(curve.x));
    result.set("y", float64Array(curve.y));
    result.set("imag", float64Array(curve.imag));
    result.set("lowest", curve.lowest);
    result.set("highest", curve.highest);
    return result;
}

// Points of the plane as { x, y } arrays of their real and imaginary parts.
val planeCurve(const std::vector<integrator::Complex> &points)
{
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(points.size());
    y.reserve(points.size());
    for (const integrator::Complex &z : points) {
        x.push_back(z.real());
        y.push_back(z.imag());
    }
    val result = val::object();
    result.set("x", float64Array(x));
    result.set("y", float64Array(y));
    return result;
}

val stabilityBoundary(int method)
{
    return planeCurve(integrator::stabilityBoundary(methodOf(method)));
}

val stableRegion(int method)
{
    return planeCurve(integrator::stableRegion(methodOf(method)));
}

val stabilityFrame()
{
    const integrator::StabilityFrame &frame = integrator::stabilityFrame;
    val result = val::object();
    result.set("realMin", frame.realMin);
    result.set("realMax", frame.realMax);
    result.set("imagMin", frame.imagMin);
    result.set("imagMax", frame.imagMax);
    return result;
}

val amplificationObject(const quenlithViews::AmplificationView &view)
{
    val growth = val::array();
    for (const integrator::Growth g : view.growth)
        growth.call<void>("push", val(quenlithViews::growthName(g)));
    val result = val::object();
    result.set("z", complexObject(view.z));
    result.set("marker", complexObject(view.marker.position));
    result.set("outside", view.marker.outside);
    result.set("moduli", float64Array(view.moduli));
    result.set("growth", growth);
    return result;
}

val stabilityReadout(const val &equation, double integrationTime, int steps)
{
    const integrator::ModelEquation model = equationOf(equation);
    checkGrid(integrationTime, steps);
    return amplificationObject(quenlithViews::stabilityReadout(model, integrationTime, steps));
}

val amplificationAt(double re, double im)
{
    // The marker is placed on the ray from 0 to z, which needs a finite z.
    if (!(std::isfinite(re) && std::isfinite(im)))
        refuse("z must be finite");
    return amplificationObject(quenlithViews::amplificationAt(integrator::Complex(re, im)));
}

val orderStudy(const val &equation, double integrationTime)
{
    const integrator::ModelEquation model = equationOf(equation);
    checkTime(integrationTime);
    const quenlithViews::OrderStudyView view = quenlithViews::orderStudyView(model, integrationTime);
    val errors = val::array();
    for (const std::vector<double> &methodErrors : view.study.errors)
        errors.call<void>("push", float64Array(methodErrors));
    val readings = val::array();
    for (const integrator::OrderReading &reading : view.readings) {
        val object = val::object();
        object.set("verdict", val(quenlithViews::orderVerdictName(reading.verdict)));
        object.set("order", reading.order);
        object.set("stillTooCoarse", reading.stillTooCoarse);
        readings.call<void>("push", object);
    }
    val result = val::object();
    result.set("steps", typedArray("Int32Array", view.study.steps));
    result.set("timeSteps", float64Array(view.study.timeSteps));
    result.set("errors", errors);
    result.set("observedOrders", float64Array(view.observedOrders));
    result.set("readings", readings);
    return result;
}

// The rows of methods (method_table.h), in the order of MethodType, which is
// the number every other function here takes for a method: each one's words,
// title (an English source text, which the page translates), colour as
// "#rrggbb", the number of its dash, its order, whether it is implicit, and
// its levels.
std::string hexColour(integrator::RowColour colour)
{
    const auto part = [](int channel) {
        const char *digits = "0123456789abcdef";
        return std::string{digits[(channel >> 4) & 15], digits[channel & 15]};
    };
    return "#" + part(colour.red) + part(colour.green) + part(colour.blue);
}

val methodRows()
{
    val rows = val::array();
    for (const integrator::MethodRow &row : integrator::methodTable) {
        val object = val::object();
        object.set("word", val(std::string(row.word)));
        object.set("name", val(std::string(row.name)));
        object.set("title", val(std::string(row.title)));
        object.set("colour", val(hexColour(row.colour)));
        object.set("colourBlindSafeColour", val(hexColour(row.colourBlindSafeColour)));
        object.set("dash", row.dash);
        object.set("order", row.order);
        object.set("implicit", row.implicit);
        object.set("levels", row.levels);
        rows.call<void>("push", object);
    }
    return rows;
}

} // namespace

EMSCRIPTEN_BINDINGS(quenlith_core)
{
    emscripten::function("methodRows", &methodRows);
    emscripten::function("timeStep", &timeStep);
    emscripten::function("runMethods", &runMethods);
    emscripten::function("exactCurve", &exactCurve);
    emscripten::function("stabilityBoundary", &stabilityBoundary);
    emscripten::function("stableRegion", &stableRegion);
    emscripten::function("stabilityFrame", &stabilityFrame);
    emscripten::function("stabilityReadout", &stabilityReadout);
    emscripten::function("amplificationAt", &amplificationAt);
    emscripten::function("orderStudy", &orderStudy);
}
