// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_looks.h"

#include <array>

#include <QPen>
#include <QVariant>
#include <QtCharts/QXYSeries>

QT_CHARTS_USE_NAMESPACE

namespace {

using Colours = std::array<Rgb, curveFamilySize>;

// Velmora's order curves and Quenlith's methods differ in their second
// colour only: Qt's dark green (0, 128, 0) against pure green.
constexpr Colours velmoraStandard{{{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 0, 255}}};
constexpr Colours quenlithStandard{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}}};

// Okabe-Ito, in the order of the standard hues they replace: red by
// vermillion, green by bluish green, blue by blue, magenta by sky blue (their
// reddish purple comes within 14 units of vermillion under protanopia).
constexpr Colours okabeItoFour{{{213, 94, 0}, {0, 158, 115}, {0, 114, 178}, {86, 180, 233}}};

constexpr std::array<Qt::PenStyle, curveFamilySize> dashes{Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                           Qt::DashDotLine};

int clampedIndex(int index)
{
    return index < 0 ? 0 : index >= curveFamilySize ? curveFamilySize - 1 : index;
}

} // namespace

Rgb curveColour(CurveFamily family, int index, CurvePalette palette)
{
    const Colours &colours = palette == CurvePalette::ColourBlindSafe ? okabeItoFour
                             : family == CurveFamily::VelmoraSchemes  ? velmoraStandard
                                                                      : quenlithStandard;
    return colours[static_cast<std::size_t>(clampedIndex(index))];
}

CurveLook curveLook(CurveFamily family, int index, CurvePalette palette)
{
    const Rgb rgb = curveColour(family, index, palette);
    return {QColor(rgb.red, rgb.green, rgb.blue), dashes[static_cast<std::size_t>(clampedIndex(index))]};
}

Rgb curveColour(const CurveColours &colours, CurvePalette palette)
{
    return palette == CurvePalette::ColourBlindSafe ? colours.colourBlindSafe : colours.standard;
}

CurveLook curveLook(const CurveColours &colours, CurvePalette palette)
{
    const Rgb rgb = curveColour(colours, palette);
    return {QColor(rgb.red, rgb.green, rgb.blue), colours.dash};
}

QColor readoutColour(const QColor &curve)
{
    return QColor(curve.red() / 2, curve.green() / 2, curve.blue() / 2);
}

void applyCurveLook(QXYSeries *series, const CurveLook &look, bool dashed)
{
    const auto restyled = [&look, dashed](QPen pen) {
        pen.setColor(look.colour);
        if (dashed)
            pen.setStyle(look.dash);
        return pen;
    };
    series->setPen(restyled(series->pen()));
    // The pen WindowZoom keeps from before its first step, to restore at 100 %.
    const QVariant kept = series->property("zoomPen");
    if (kept.isValid())
        series->setProperty("zoomPen", QVariant::fromValue(restyled(kept.value<QPen>())));
}
