// SPDX-License-Identifier: GPL-3.0-or-later
// The pulses and limiters the high-resolution tests run over, with the names
// their data rows carry; the limiters in the order of the limiter combo box.
#pragma once

#include "flux_limiter.h"
#include "initial_profile.h"

struct PulseCase
{
    const char *name;
    advection::Pulse pulse;
};

struct LimiterCase
{
    const char *name;
    advection::Limiter limiter;
};

inline const PulseCase pulses[] = {{"gauss", advection::Pulse::Gauss},
                                   {"super-gauss", advection::Pulse::SuperGauss},
                                   {"rectangle", advection::Pulse::Rectangle},
                                   {"step", advection::Pulse::Step}};

// The four bounded limiters, inside the TVD region.
inline const LimiterCase boundedTvdLimiters[] = {{"minmod", advection::Limiter::Minmod},
                                                 {"superbee", advection::Limiter::Superbee},
                                                 {"mc", advection::Limiter::MC},
                                                 {"van leer", advection::Limiter::VanLeer}};

inline const LimiterCase allLimiters[] = {{"minmod", advection::Limiter::Minmod},
                                          {"superbee", advection::Limiter::Superbee},
                                          {"mc", advection::Limiter::MC},
                                          {"van leer", advection::Limiter::VanLeer},
                                          {"beam-warming", advection::Limiter::BeamWarming},
                                          {"fromm", advection::Limiter::Fromm},
                                          {"upwind", advection::Limiter::Upwind},
                                          {"lax-wendroff", advection::Limiter::LaxWendroff}};
