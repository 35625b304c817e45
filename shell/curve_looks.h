// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QVector>
#include <Qt>
#include <QtCharts/QChartGlobal>

#include "colour_vision.h"

// The looks of the schemes' and methods' curves. Each program's rows of
// schemes or methods hold each one's colours and dash; wherever several are
// drawn together (order charts, error charts, the stability map) the dash
// tells them apart without colour.

enum class CurvePalette {
    Standard,
    // Colours of Okabe and Ito's palette for colour-blind viewers (below),
    // chosen per program so that under deuteranopia and protanopia every pair
    // of its curves stays apart (the colour-vision test checks it).
    ColourBlindSafe,
};

struct CurveLook
{
    QColor colour;
    Qt::PenStyle dash;
    // The pattern of a Qt::CustomDashLine, in units of the pen's width.
    QVector<qreal> pattern = {};
};

// One curve's looks as its program's row of schemes or methods gives them: a
// colour for each palette and the dash that tells it from the others without
// colour where several are drawn together.
// Qt draws five dashes of its own; Qt::CustomDashLine in a row is the sixth,
// a long dash (longDashPattern), unless the row numbers its dash in the
// sequence below (dashNumber), which has one for any number of curves.
struct CurveColours
{
    Rgb standard;
    Rgb colourBlindSafe;
    Qt::PenStyle dash;
    // The dash's number in the sequence of dashStyle and dashPattern; -1:
    // `dash` alone says it.
    int dashNumber = -1;
};

// The pattern of the long dash, Qt::CustomDashLine in a row.
QVector<qreal> longDashPattern();

// A dash for any number of curves, by its number: 0 … 4 Qt's five plain
// styles (solid, dashed, dotted, dash-dotted, dash-dot-dotted), 5 the long
// dash, and from 6 on the long dash followed by n - 5 dots (6: long dash,
// dot; 7: long dash, dot, dot …), each one unlike every other, in units of
// the pen's width as Qt's own. The first six are the ones saved figures
// have always drawn, so they stay byte for byte what they were.
Qt::PenStyle dashStyle(int number);
// The pattern of a number's Qt::CustomDashLine; empty for Qt's own five.
QVector<qreal> dashPattern(int number);
// The colours with the numbered dash.
CurveColours numberedDashColours(Rgb standard, Rgb colourBlindSafe, int dashNumber);

// The colour as sRGB numbers, for the colour-vision arithmetic.
Rgb curveColour(const CurveColours &colours, CurvePalette palette);
CurveLook curveLook(const CurveColours &colours, CurvePalette palette);

// Okabe and Ito's palette for colour-blind viewers, the colours a row's
// colour-blind-safe look is taken from.
namespace okabeIto {
constexpr Rgb orange{230, 159, 0};
constexpr Rgb skyBlue{86, 180, 233};
constexpr Rgb bluishGreen{0, 158, 115};
constexpr Rgb yellow{240, 228, 66};
constexpr Rgb blue{0, 114, 178};
constexpr Rgb vermillion{213, 94, 0};
constexpr Rgb reddishPurple{204, 121, 167};
constexpr Rgb black{0, 0, 0};
} // namespace okabeIto

QT_CHARTS_BEGIN_NAMESPACE
class QXYSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// Gives the series the look's colour, and its dash when `dashed`, keeping the
// pen's width; a zoomed window's kept pen (window_zoom.h) follows, so zooming
// back restores the new look rather than the old.
void applyCurveLook(QXYSeries *series, const CurveLook &look, bool dashed);

// A readout's text colour: the curve's colour halfway to black (halves
// truncated, red gives (127, 0, 0)), so light colours stay readable on the
// window's grey. A colour dark already is darkened less (or not at all) where
// its half would be too near black to tell from the plain readouts: the text
// keeps a contrast of 4.5:1 on the grey and 15 CIEDE2000 units from black
// with normal vision and under either red-green deficiency.
QColor readoutColour(const QColor &curve);
