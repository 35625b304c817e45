// SPDX-License-Identifier: GPL-3.0-or-later
#include "method_rows.h"

#include <QCoreApplication>

// Copies the core's method table once into window rows with curve looks, while titles stay
// untranslated there and are looked up at each call.
QString MethodRow::translatedTitle() const
{
    return QCoreApplication::translate("Form", title);
}

namespace {

Rgb rgbOf(integrator::RowColour colour)
{
    return {colour.red, colour.green, colour.blue};
}

MethodRows readCoreRows()
{
    MethodRows rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const integrator::MethodRow &core = integrator::methodTable[i];
        rows[i] = {core.method, core.name, core.title,
                   numberedDashColours(rgbOf(core.colour), rgbOf(core.colourBlindSafeColour), core.dash), core.word,
                   &core};
    }
    return rows;
}

} // namespace

const MethodRows &methodRows()
{
    // Built on the first call and kept until exit, so references to its rows stay valid.
    static const MethodRows rows = readCoreRows();
    return rows;
}
