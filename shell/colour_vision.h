// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// How far apart two curve colours look, to a viewer with normal colour vision
// or with a red-green deficiency. Plain arithmetic, no Qt: the palettes of
// both windows are checked with it.

// An sRGB colour, 0 ... 255 per channel.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// CIE L*a*b* (D65 white), L* from 0 (black) to 100 (white).
struct Lab
{
    double lightness = 0.0;
    double a = 0.0;
    double b = 0.0;
};

enum class ColourVision {
    Normal,
    Deuteranopia, // no working M (green) cones, about 1 % of men
    Protanopia,   // no working L (red) cones, about 1 % of men
};

// A row-major 3 × 3 matrix on linear RGB.
using RgbMatrix = std::array<std::array<double, 3>, 3>;

// The simulation of Machado, Oliveira and Fernandes (2009) at severity 1.0,
// to be applied to linear (not gamma-encoded) RGB; the identity for normal
// vision. Each row sums to 1, so white and every grey stay as they are.
RgbMatrix simulationMatrix(ColourVision vision);

// The colour as the viewer sees it: sRGB decoded to linear RGB, the
// simulation matrix applied, the result clipped to the RGB cube, then
// converted to L*a*b* through CIE XYZ.
Lab perceivedColour(Rgb colour, ColourVision vision);

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005) with kL = kC = kH = 1.
// About 1 is a just-noticeable difference between two patches side by side.
double colourDifference(const Lab &first, const Lab &second);

// colourDifference of the two colours as the viewer sees them.
double perceivedDifference(Rgb first, Rgb second, ColourVision vision);
