// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_looks.h"

#include <QPen>
#include <QVariant>
#include <QtCharts/QXYSeries>

#include <cmath>
#include <iterator>

QT_CHARTS_USE_NAMESPACE

Rgb curveColour(const CurveColours &colours, CurvePalette palette)
{
    return palette == CurvePalette::ColourBlindSafe ? colours.colourBlindSafe : colours.standard;
}

CurveLook curveLook(const CurveColours &colours, CurvePalette palette)
{
    const Rgb rgb = curveColour(colours, palette);
    QVector<qreal> pattern;
    if (colours.dash == Qt::CustomDashLine)
        pattern = colours.dashNumber >= 0 ? dashPattern(colours.dashNumber) : longDashPattern();
    return {QColor(rgb.red, rgb.green, rgb.blue), colours.dash, pattern};
}

QVector<qreal> longDashPattern()
{
    // In units of the pen's width, as Qt's own: 9 on, 3 off, twice Qt's
    // DashLine (4 on, 2 off) and with a shorter gap.
    return {9.0, 3.0};
}

namespace {

// Qt's own five, in the order the rows number them.
constexpr Qt::PenStyle qtDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
constexpr int qtDashCount = static_cast<int>(std::size(qtDashes));

} // namespace

Qt::PenStyle dashStyle(int number)
{
    return number >= 0 && number < qtDashCount ? qtDashes[number] : Qt::CustomDashLine;
}

QVector<qreal> dashPattern(int number)
{
    if (number < qtDashCount)
        return {};
    // The long dash, then one dot (1 on, 3 off: Qt's dots with the long
    // dash's gap) for every number past it.
    QVector<qreal> pattern = longDashPattern();
    for (int dot = qtDashCount + 1; dot <= number; ++dot)
        pattern << 1.0 << 3.0;
    return pattern;
}

CurveColours numberedDashColours(Rgb standard, Rgb colourBlindSafe, int dashNumber)
{
    return {standard, colourBlindSafe, dashStyle(dashNumber), dashNumber};
}

namespace {

// WCAG's relative luminance of an sRGB colour.
double relativeLuminance(Rgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// The window's grey, Qt's default window colour, behind every readout.
constexpr Rgb windowGrey{239, 239, 239};

// Text must stand out from its background by 4.5:1 (WCAG's level AA for
// text), and a method's readout from the black readouts beside it by 15
// CIEDE2000 units with every colour vision: halving keeps both for every
// curve colour of both programs but the two dark ones of Quenlith's safe
// palette, whose halves (67, 0, 0) and (60, 7, 37) come within 8 units of
// black under protanopia and deuteranopia.
constexpr double leastTextContrast = 4.5;
constexpr double leastDifferenceFromBlack = 15.0;

bool readableReadout(Rgb text)
{
    const double contrast = (relativeLuminance(windowGrey) + 0.05) / (relativeLuminance(text) + 0.05);
    if (contrast < leastTextContrast)
        return false;
    for (ColourVision vision : {ColourVision::Normal, ColourVision::Deuteranopia, ColourVision::Protanopia})
        if (perceivedDifference(text, Rgb{}, vision) < leastDifferenceFromBlack)
            return false;
    return true;
}

} // namespace

QColor readoutColour(const QColor &curve)
{
    const Rgb halved{curve.red() / 2, curve.green() / 2, curve.blue() / 2};
    if (readableReadout(halved))
        return QColor(halved.red, halved.green, halved.blue);
    // A dark curve colour: darkened less, by the largest share up to a half
    // that keeps the text readable and apart from black; none, the colour
    // itself.
    for (int percent = 45; percent > 0; percent -= 5) {
        const auto darkened = [percent](int channel) { return channel * (100 - percent) / 100; };
        const Rgb text{darkened(curve.red()), darkened(curve.green()), darkened(curve.blue())};
        if (readableReadout(text))
            return QColor(text.red, text.green, text.blue);
    }
    return curve;
}

void applyCurveLook(QXYSeries *series, const CurveLook &look, bool dashed)
{
    const auto restyled = [&look, dashed](QPen pen) {
        pen.setColor(look.colour);
        if (dashed) {
            pen.setStyle(look.dash);
            if (look.dash == Qt::CustomDashLine)
                pen.setDashPattern(look.pattern.isEmpty() ? longDashPattern() : look.pattern);
        }
        return pen;
    };
    series->setPen(restyled(series->pen()));
    // The pen WindowZoom keeps from before its first step, to restore at 100 %.
    const QVariant kept = series->property("zoomPen");
    if (kept.isValid())
        series->setProperty("zoomPen", QVariant::fromValue(restyled(kept.value<QPen>())));
}
