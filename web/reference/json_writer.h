// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The JSON the native reference programs print, one answer a line: numbers
// with 17 significant digits, which read back as the same double; NaN and
// infinities, which JSON lacks, as the strings "NaN", "Infinity" and
// "-Infinity".
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace reference {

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
    Json &null()
    {
        separate();
        out << "null";
        return *this;
    }
    Json &boolean(bool value)
    {
        separate();
        out << (value ? "true" : "false");
        return *this;
    }
    // Only names (verdicts, refusals), which need no escaping.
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

} // namespace reference
