// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_vision.h"

#include <algorithm>
#include <cmath>

namespace {

// Puts a number on how different two sRGB colours look to a viewer with a given kind of colour
// vision. perceivedDifference sends both colours through perceivedColour, which decodes, simulates
// and converts them to L*a*b*, and colourDifference then reduces the pair to one distance. The
// functions share no state and depend only on their arguments, so they can be called in any order.
constexpr double pi = 3.14159265358979323846;

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

// sRGB's transfer curve undone: a straight segment near black, then a power
// of 2.4 (IEC 61966-2-1).
double linearChannel(int value)
{
    // A channel outside 0 ... 255 counts as the nearest end: 300 is read as 255 and gives 1.0.
    const double c = std::clamp(value, 0, 255) / 255.0;
    // The limit 0.04045 lies between 10/255 and 11/255, so channels 0 to 10 take the straight
    // segment.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// f(t) of the L*a*b* definition: a cube root, linear below (6/29)^3.
double labCurve(double t)
{
    constexpr double delta = 6.0 / 29.0;
    // Both branches give 6/29 at the limit, so the curve has no jump. At t = 0 the line gives
    // 4/29, which makes L* = 116 · 4/29 - 16 = 0 for black.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

} // namespace

RgbMatrix simulationMatrix(ColourVision vision)
{
    switch (vision) {
    case ColourVision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case ColourVision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case ColourVision::Normal:
        break;
    }
    return {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
}

Lab perceivedColour(Rgb colour, ColourVision vision)
{
    const std::array<double, 3> linear{linearChannel(colour.red), linearChannel(colour.green),
                                       linearChannel(colour.blue)};
    const RgbMatrix m = simulationMatrix(vision);
    std::array<double, 3> seen{};
    // The matrices have negative entries and partial sums above 1, so results can leave 0 ... 1.
    // Pure blue under deuteranopia gives red -0.228, cut to 0; yellow under protanopia gives red
    // 1.205, cut to 1.
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2], 0.0, 1.0);

    // Linear sRGB to XYZ, relative to the D65 white (Xn, Yn, Zn) = (0.95047, 1, 1.08883).
    const double x = 0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2];
    const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double z = 0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2];
    const double fx = labCurve(x / 0.95047);
    const double fy = labCurve(y);
    const double fz = labCurve(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double colourDifference(const Lab &first, const Lab &second)
{
    // a* is stretched for near-neutral colours (G), then lightness, chroma and
    // hue differences are weighted by S_L, S_C, S_H, with the rotation term
    // R_T for the blues around h' = 275°.
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanChroma7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double twentyFive7 = std::pow(25.0, 7.0);
    // g runs from 0.5 for greys down towards 0 for vivid colours; at a mean chroma of 25 it is
    // about 0.146.
    const double g = 0.5 * (1.0 - std::sqrt(meanChroma7 / (meanChroma7 + twentyFive7)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double chroma1 = std::hypot(a1, first.b);
    const double chroma2 = std::hypot(a2, second.b);
    // Hue angle in degrees from 0 up to 360; a pure grey has no hue and gets 0.
    const auto hueOf = [](double b, double a) {
        if (a == 0.0 && b == 0.0)
            return 0.0;
        const double h = std::atan2(b, a) * 180.0 / pi;
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hueOf(first.b, a1);
    const double h2 = hueOf(second.b, a2);

    const double deltaL = second.lightness - first.lightness;
    const double deltaC = chroma2 - chroma1;
    double deltaHue = 0.0;
    if (chroma1 * chroma2 != 0.0) {
        // Takes the short way round the circle: from 350° to 10° the plain difference is -340°,
        // which becomes 20°.
        deltaHue = h2 - h1;
        if (deltaHue > 180.0)
            deltaHue -= 360.0;
        else if (deltaHue < -180.0)
            deltaHue += 360.0;
    }
    const double deltaH = 2.0 * std::sqrt(chroma1 * chroma2) * std::sin(radians(deltaHue / 2.0));

    const double meanL = (first.lightness + second.lightness) / 2.0;
    const double meanC = (chroma1 + chroma2) / 2.0;
    // If one colour is grey its hue is 0, so the sum is simply the other colour's hue and must not
    // be halved.
    double meanH = h1 + h2;
    if (chroma1 * chroma2 != 0.0) {
        // Hues more than 180° apart are averaged across 0°: 350° and 20° give (370 - 360) / 2 =
        // 5°, while 10° and 300° give (310 + 360) / 2 = 335°.
        if (std::abs(h1 - h2) <= 180.0)
            meanH = (h1 + h2) / 2.0;
        else
            meanH = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(meanH - 30.0)) + 0.24 * std::cos(radians(2.0 * meanH))
                     + 0.32 * std::cos(radians(3.0 * meanH + 6.0)) - 0.20 * std::cos(radians(4.0 * meanH - 63.0));
    const double deltaTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanC7 = std::pow(meanC, 7.0);
    const double rc = 2.0 * std::sqrt(meanC7 / (meanC7 + twentyFive7));
    const double sl = 1.0 + 0.015 * (meanL - 50.0) * (meanL - 50.0) / std::sqrt(20.0 + (meanL - 50.0) * (meanL - 50.0));
    const double sc = 1.0 + 0.045 * meanC;
    const double sh = 1.0 + 0.015 * meanC * t;
    const double rt = -std::sin(radians(2.0 * deltaTheta)) * rc;
    const double l = deltaL / sl;
    const double c = deltaC / sc;
    const double h = deltaH / sh;
    // rt lies between -1.74 and 0, so the mixed term can never outweigh c² + h² and the root's
    // argument stays non-negative apart from rounding.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double perceivedDifference(Rgb first, Rgb second, ColourVision vision)
{
    return colourDifference(perceivedColour(first, vision), perceivedColour(second, vision));
}
