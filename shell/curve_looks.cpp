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

QVector<qreal> longDashPattern()
{
    // In units of the pen's width, as Qt's own: 9 on, 3 off, twice Qt's
    // DashLine (4 on, 2 off) and with a shorter gap.
    return {9.0, 3.0};
}

QColor readoutColour(const QColor &curve)
{
    return QColor(curve.red() / 2, curve.green() / 2, curve.blue() / 2);
}

void applyCurveLook(QXYSeries *series, const CurveLook &look, bool dashed)
{
    const auto restyled = [&look, dashed](QPen pen) {
        pen.setColor(look.colour);
        if (dashed) {
            pen.setStyle(look.dash);
            if (look.dash == Qt::CustomDashLine)
                pen.setDashPattern(longDashPattern());
        }
        return pen;
    };
    series->setPen(restyled(series->pen()));
    // The pen WindowZoom keeps from before its first step, to restore at 100 %.
    const QVariant kept = series->property("zoomPen");
    if (kept.isValid())
        series->setProperty("zoomPen", QVariant::fromValue(restyled(kept.value<QPen>())));
}
