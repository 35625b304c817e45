// SPDX-License-Identifier: GPL-3.0-or-later
// The native side of the comparison with the WebAssembly build: the same
// computations as the page's bindings, from the desktop's own core library,
// printed as JSON in the shapes the bindings return (the names of
// web/src/core/quenlith_core.ts). One request a line on standard input, the
// answer on a line of standard output:
//   timeStep T NT            runMethods equation T NT    exactCurve equation T
//   stabilityBoundary method stabilityFrame              stabilityReadout equation T NT
//   amplificationAt re im    orderStudy equation T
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

#include "quenlith_views.h"
#include "time_grid.h"

namespace {

using integrator::Complex;

class Json
{
public:
    std::string text() const { return out.str(); }

    Json &number(double value)
    {
        separate();
        if (std::isnan(value)) {
            out << "\"NaN\"";
        } else if (std::isinf(value)) {
            out << (value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        } else {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.17g", value);
            out << buffer;
        }
        return *this;
    }
    Json &integer(long value)
    {
        separate();
        out << value;
        return *this;
    }
    Json &boolean(bool value)
    {
        separate();
        out << (value ? "true" : "false");
        return *this;
    }
    // Only the verdicts' names, which need no escaping.
    Json &string(const char *value)
    {
        separate();
        out << '"' << value << '"';
        return *this;
    }
    template <typename Container>
    Json &numbers(const Container &values)
    {
        open('[');
        for (const double value : values)
            number(value);
        return close(']');
    }
    Json &integers(const std::vector<int> &values)
    {
        open('[');
        for (const int value : values)
            integer(value);
        return close(']');
    }
    Json &complex(Complex z)
    {
        return open('{').key("re").number(z.real()).key("im").number(z.imag()).close('}');
    }
    Json &open(char bracket)
    {
        separate();
        out << bracket;
        first = true;
        return *this;
    }
    Json &close(char bracket)
    {
        out << bracket;
        first = false;
        return *this;
    }
    Json &key(const char *name)
    {
        separate();
        out << '"' << name << "\":";
        first = true;
        return *this;
    }

private:
    void separate()
    {
        if (!first)
            out << ',';
        first = false;
    }

    std::ostringstream out;
    bool first = true;
};

Json amplification(const quenlithViews::AmplificationView &view)
{
    Json json;
    json.open('{').key("z").complex(view.z).key("marker").complex(view.marker.position);
    json.key("outside").boolean(view.marker.outside).key("moduli").numbers(view.moduli);
    json.key("growth").open('[');
    for (const integrator::Growth growth : view.growth)
        json.string(quenlithViews::growthName(growth));
    json.close(']').close('}');
    return json;
}

// The answer to one request, or an empty string for one it does not know.
std::string answer(const std::string &request)
{
    std::istringstream in(request);
    std::string name;
    in >> name;
    int equationNumber = 0;
    int methodNumber = 0;
    double T = 0.0;
    int NT = 0;
    Json json;
    if (name == "timeStep" && in >> T >> NT) {
        json.number(integrator::TimeGrid(T, NT).getDt());
    } else if (name == "runMethods" && in >> equationNumber >> T >> NT) {
        const auto run = quenlithViews::runView(static_cast<integrator::EquationType>(equationNumber), T, NT);
        json.open('{').key("timeStep").number(run.timeStep).key("times").numbers(run.times);
        json.key("x").numbers(run.x).key("exact").numbers(run.exact).key("stepNumbers").integers(run.stepNumbers);
        json.key("methods").open('[');
        for (const quenlithViews::MethodCurves &curves : run.methods) {
            json.open('{').key("real").numbers(curves.real).key("imag").numbers(curves.imag);
            json.key("localError").numbers(curves.localError).key("globalError").numbers(curves.globalError);
            json.close('}');
        }
        json.close(']').close('}');
    } else if (name == "exactCurve" && in >> equationNumber >> T) {
        const auto curve = quenlithViews::exactCurveView(static_cast<integrator::EquationType>(equationNumber), T);
        json.open('{').key("x").numbers(curve.x).key("y").numbers(curve.y).key("imag").numbers(curve.imag);
        json.key("lowest").number(curve.lowest).key("highest").number(curve.highest).close('}');
    } else if (name == "stabilityBoundary" && in >> methodNumber) {
        std::vector<double> x;
        std::vector<double> y;
        for (const Complex &z : integrator::stabilityBoundary(static_cast<integrator::MethodType>(methodNumber))) {
            x.push_back(z.real());
            y.push_back(z.imag());
        }
        json.open('{').key("x").numbers(x).key("y").numbers(y).close('}');
    } else if (name == "stabilityFrame") {
        const integrator::StabilityFrame &frame = integrator::stabilityFrame;
        json.open('{').key("realMin").number(frame.realMin).key("realMax").number(frame.realMax);
        json.key("imagMin").number(frame.imagMin).key("imagMax").number(frame.imagMax).close('}');
    } else if (name == "stabilityReadout" && in >> equationNumber >> T >> NT) {
        json = amplification(quenlithViews::stabilityReadout(static_cast<integrator::EquationType>(equationNumber), T, NT));
    } else if (double re = 0.0, im = 0.0; name == "amplificationAt" && in >> re >> im) {
        json = amplification(quenlithViews::amplificationAt(Complex(re, im)));
    } else if (name == "orderStudy" && in >> equationNumber >> T) {
        const auto view = quenlithViews::orderStudyView(static_cast<integrator::EquationType>(equationNumber), T);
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
