// SPDX-License-Identifier: GPL-3.0-or-later
// The native side of the comparison with the WebAssembly build: the same
// computations as the page's bindings, from the desktop's own core library,
// printed as JSON in the shapes the bindings return (the names of
// web/src/core/quenlith_core.ts). One request a line on standard input, the
// answer on a line of standard output:
//   timeStep T NT            runMethods equation T NT    exactCurve equation T
//   stabilityBoundary method stableRegion method         stabilityFrame
//   stabilityReadout equation T NT
//   amplificationAt re im    orderStudy equation T
// where an equation is a listed one's number (0, 1, 2) or the λ of y' = λy as
// "RE,IM" ("-50,0").
// Numbers are read as decimals (a JavaScript number's shortest text reads
// back as the same double) and written with 17 significant digits, which
// read back as the same double too; NaN and infinities, which JSON lacks, as
// the strings "NaN", "Infinity" and "-Infinity".
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "amplification_view.h"
#include "exact_curve_view.h"
#include "json_writer.h"
#include "order_study_view.h"
#include "run_view.h"
#include "time_grid.h"

namespace {

using integrator::Complex;
using reference::Json;

Json &complex(Json &json, Complex z)
{
    return json.open('{').key("re").number(z.real()).key("im").number(z.imag()).close('}');
}

Json amplification(const quenlithViews::AmplificationView &view)
{
    Json json;
    json.open('{').key("z");
    complex(json, view.z).key("marker");
    complex(json, view.marker.position);
    json.key("outside").boolean(view.marker.outside).key("moduli").numbers(view.moduli);
    json.key("growth").open('[');
    for (const integrator::Growth growth : view.growth)
        json.string(quenlithViews::growthName(growth));
    json.close(']').close('}');
    return json;
}

// An equation as a request writes it: "2", or "-50,0" for y' = λy.
bool readEquation(std::istream &in, integrator::ModelEquation &equation)
{
    std::string word;
    if (!(in >> word))
        return false;
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) {
        equation = static_cast<integrator::EquationType>(std::stoi(word));
        return true;
    }
    equation = integrator::ModelEquation::custom(
        Complex(std::stod(word.substr(0, comma)), std::stod(word.substr(comma + 1))));
    return true;
}

// The answer to one request, or an empty string for one it does not know.
std::string answer(const std::string &request)
{
    std::istringstream in(request);
    std::string name;
    in >> name;
    integrator::ModelEquation equation(integrator::EquationType::Decay);
    int methodNumber = 0;
    double T = 0.0;
    int NT = 0;
    Json json;
    if (name == "timeStep" && in >> T >> NT) {
        json.number(integrator::TimeGrid(T, NT).getDt());
    } else if (name == "runMethods" && readEquation(in, equation) && in >> T >> NT) {
        const auto run = quenlithViews::runView(equation, T, NT);
        json.open('{').key("timeStep").number(run.timeStep).key("times").numbers(run.times);
        json.key("x").numbers(run.x).key("exact").numbers(run.exact).key("stepNumbers").integers(run.stepNumbers);
        json.key("methods").open('[');
        for (const quenlithViews::MethodCurves &curves : run.methods) {
            json.open('{').key("real").numbers(curves.real).key("imag").numbers(curves.imag);
            json.key("localError").numbers(curves.localError).key("globalError").numbers(curves.globalError);
            json.key("drawn").integers(curves.drawn);
            json.close('}');
        }
        json.close(']').close('}');
    } else if (name == "exactCurve" && readEquation(in, equation) && in >> T) {
        const auto curve = quenlithViews::exactCurveView(equation, T);
        json.open('{').key("x").numbers(curve.x).key("y").numbers(curve.y).key("imag").numbers(curve.imag);
        json.key("lowest").number(curve.lowest).key("highest").number(curve.highest).close('}');
    } else if ((name == "stabilityBoundary" || name == "stableRegion") && in >> methodNumber) {
        const auto method = static_cast<integrator::MethodType>(methodNumber);
        std::vector<double> x;
        std::vector<double> y;
        for (const Complex &z : name == "stableRegion" ? integrator::stableRegion(method)
                                                       : integrator::stabilityBoundary(method)) {
            x.push_back(z.real());
            y.push_back(z.imag());
        }
        json.open('{').key("x").numbers(x).key("y").numbers(y).close('}');
    } else if (name == "methodRows") {
        json.open('[');
        for (const integrator::MethodRow &row : integrator::methodTable) {
            json.open('{').key("word").string(row.word).key("name").string(row.name).key("title").string(row.title);
            json.key("dash").integer(row.dash).key("order").integer(row.order).key("implicit").boolean(row.implicit);
            json.key("levels").integer(row.levels).close('}');
        }
        json.close(']');
    } else if (name == "stabilityFrame") {
        const integrator::StabilityFrame &frame = integrator::stabilityFrame;
        json.open('{').key("realMin").number(frame.realMin).key("realMax").number(frame.realMax);
        json.key("imagMin").number(frame.imagMin).key("imagMax").number(frame.imagMax).close('}');
    } else if (name == "stabilityReadout" && readEquation(in, equation) && in >> T >> NT) {
        json = amplification(quenlithViews::stabilityReadout(equation, T, NT));
    } else if (double re = 0.0, im = 0.0; name == "amplificationAt" && in >> re >> im) {
        json = amplification(quenlithViews::amplificationAt(Complex(re, im)));
    } else if (name == "orderStudy" && readEquation(in, equation) && in >> T) {
        const auto view = quenlithViews::orderStudyView(equation, T);
        json.open('{').key("steps").integers(view.study.steps).key("timeSteps").numbers(view.study.timeSteps);
        json.key("errors").open('[');
        for (const std::vector<double> &errors : view.study.errors)
            json.numbers(errors);
        json.close(']').key("observedOrders").numbers(view.observedOrders);
        json.key("readings").open('[');
        for (const integrator::OrderReading &reading : view.readings) {
            json.open('{').key("verdict").string(quenlithViews::orderVerdictName(reading.verdict));
            json.key("order").number(reading.order).key("stillTooCoarse").boolean(reading.stillTooCoarse).close('}');
        }
        json.close(']').close('}');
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
