// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>

#include "schemes.h"

// lupdate reads the titles and reasons below where they are marked; the mark
// is the text itself, and the window translates it in the "Form" context.
// (Qt defines the same macro, with the same body, where it is included.)
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace advection {

// An sRGB colour, 0 ... 255 per channel.
struct SchemeColour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The dash that tells a scheme's curve from the others without colour where
// several are drawn together: the five plain line styles of Qt, in its own
// order, and a long dash (the shell's custom pattern) for a sixth.
enum class SchemeDash { Solid = 1, Dash, Dot, DashDot, DashDotDot, LongDash };

// How many grid points a step reads on either side of the point it makes:
// u_i^{n+1} depends on u_{i-back} ... u_{i+forward}. A periodic domain pads
// the larger of the two (at least one) as ghost points on both sides.
struct StencilReach
{
    int back = 1;
    int forward = 1;
};

// The Courant numbers a = dt/dx for which the scheme is stable (for the
// flux-limited one: TVD), and why it is not above, in a short sentence.
struct StabilityLimit
{
    double lowest = 0.0;
    double highest = 1.0;
    const char *reason = nullptr; // English, translated in the "Form" context
};

// One row per scheme, in tab order (index = Scheme): everything the two front
// ends, the periodic ends and the stability readouts know of a scheme.
struct SchemeFacts
{
    Scheme scheme;
    const char *word;   // on the command line, in addresses and figure names: "lax-wendroff"
    const char *prefix; // the first word of its parts' object names: "laxWendroff"
    const char *title;  // its tab's title, English; translated in the "Form" context
    SchemeColour standard;
    SchemeColour colourBlindSafe; // from Okabe and Ito's palette
    SchemeDash dash;
    int order;   // formal order of accuracy in space and time
    bool linear; // one amplification factor G(theta) per Fourier mode
    StencilReach reach;
    StabilityLimit limit;
    // The row whose amplification factor this scheme has (itself unless it
    // shares one); read for the linear schemes only.
    Scheme amplification;
};

// The standard colours are Qt's red, dark green, blue and magenta, and an
// orange; the colour-blind-safe ones the Okabe-Ito hues that replace them,
// magenta by sky blue (their reddish purple comes within 14 CIEDE2000 units
// of vermillion under protanopia), leapfrog's orange by black (Okabe-Ito
// orange comes within 13 units of vermillion under deuteranopia).
// Dashes in row order: solid, dash, dot, dash-dot, dash-dot-dot.
//
// Stability, from the amplification factors of dispersion_analysis.h:
//   upwind        |G|^2 = 1 - 2a(1 - a)(1 - cos theta): at most 1 iff 0 <= a <= 1;
//   Lax-Friedrichs |G|^2 = cos^2 theta + a^2 sin^2 theta: at most 1 iff |a| <= 1;
//   Lax-Wendroff  |G|^2 = 1 - a^2 (1 - a^2)(1 - cos theta)^2: iff |a| <= 1;
//   leapfrog      |G| = 1 while |a sin theta| <= 1; above, the mode theta = pi/2
//                 grows by a + sqrt(a^2 - 1) per step;
//   high resolution: TVD for 0 <= a <= 1 with a limiter in Sweby's region.
inline constexpr SchemeFacts schemeTable[] = {
    {Scheme::Upwind, "upwind", "upwind", QT_TRANSLATE_NOOP("Form", "Upwind"), {255, 0, 0}, {213, 94, 0},
     SchemeDash::Solid, 1, true, {1, 0},
     {0.0, 1.0, QT_TRANSLATE_NOOP("Form", "Upwind is stable for 0 ≤ α ≤ 1: a step must not reach past the one "
                                          "point back it reads")},
     Scheme::Upwind},
    {Scheme::Lax, "lax-friedrichs", "lax", QT_TRANSLATE_NOOP("Form", "Lax-Friedrichs"), {0, 128, 0}, {0, 158, 115},
     SchemeDash::Dash, 1, true, {1, 1},
     {0.0, 1.0, QT_TRANSLATE_NOOP("Form", "Lax-Friedrichs is stable for α ≤ 1: above, |G|² = cos²θ + α² sin²θ "
                                          "exceeds 1")},
     Scheme::Lax},
    {Scheme::LaxWendroff, "lax-wendroff", "laxWendroff", QT_TRANSLATE_NOOP("Form", "Lax-Wendroff"), {0, 0, 255},
     {0, 114, 178}, SchemeDash::Dot, 2, true, {1, 1},
     {0.0, 1.0, QT_TRANSLATE_NOOP("Form", "Lax-Wendroff is stable for α ≤ 1: above, the shortest waves grow")},
     Scheme::LaxWendroff},
    {Scheme::HighResolution, "high-resolution", "highResolution", QT_TRANSLATE_NOOP("Form", "High resolution"),
     {255, 0, 255}, {86, 180, 233}, SchemeDash::DashDot, 2, false, {2, 1},
     {0.0, 1.0, QT_TRANSLATE_NOOP("Form", "The high-resolution scheme is TVD for α ≤ 1 (with the Beam-Warming "
                                          "limiter stable to α = 2)")},
     Scheme::HighResolution},
    {Scheme::LeapFrog, "leapfrog", "leapFrog", QT_TRANSLATE_NOOP("Form", "Leapfrog"), {255, 140, 0}, {0, 0, 0},
     SchemeDash::DashDotDot, 2, true, {1, 1},
     {0.0, 1.0, QT_TRANSLATE_NOOP("Form", "Leapfrog is stable for α ≤ 1: above, the wave of four points grows by "
                                          "α + √(α² − 1) a step")},
     Scheme::LeapFrog},
    {Scheme::BeamWarming, "beam-warming", "beamWarming", QT_TRANSLATE_NOOP("Form", "Beam-Warming"), {0, 128, 128},
     {100, 100, 100}, SchemeDash::LongDash, 2, true, {2, 0},
     {0.0, 2.0, QT_TRANSLATE_NOOP("Form", "Beam-Warming is stable for 0 ≤ α ≤ 2: a step must not reach past the "
                                          "two points back it reads")},
     Scheme::BeamWarming},
};

constexpr int schemeCount = static_cast<int>(std::size(schemeTable));

constexpr const SchemeFacts &schemeFacts(Scheme scheme)
{
    return schemeTable[static_cast<std::size_t>(scheme)];
}

// Whether a run of the scheme at Courant number a stays within its limit.
constexpr bool withinLimit(Scheme scheme, double courantNumber)
{
    const StabilityLimit &limit = schemeFacts(scheme).limit;
    return courantNumber >= limit.lowest && courantNumber <= limit.highest;
}

// The Courant number above which some scheme of the table is unstable:
// the smallest of their upper limits.
constexpr double lowestUpperLimit()
{
    double lowest = schemeTable[0].limit.highest;
    for (const SchemeFacts &row : schemeTable)
        lowest = row.limit.highest < lowest ? row.limit.highest : lowest;
    return lowest;
}

} // namespace advection
