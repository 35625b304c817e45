// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_looks.h"

#include <QPen>
#include <QVariant>
#include <QtCharts/QXYSeries>

QT_CHARTS_USE_NAMESPACE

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
