// SPDX-License-Identifier: GPL-3.0-or-later
// The wave packet's readout under the controls, for the current tab's scheme
// at κ₀: the phase and group speed relative to the exact 1, or, above the
// scheme's stability limit, that the run blows up; the high-resolution
// scheme, nonlinear, has no single speed. The words are the window's.
import { PacketSpeeds } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { schemeTable } from './schemes';

export function packetSpeedText(speeds: PacketSpeeds, scheme: number, kappa: string): () => string {
  if (!schemeTable[scheme].analysed)
    return () => tr('\u03ba\u2080 = %1: the scheme is not linear, no single speed exists', kappa);
  if (speeds.unstable[scheme])
    return () => tr('\u03ba\u2080 = %1: unstable at \u03b1 = %2 > %3, the run blows up; no speed', kappa,
      fixed(speeds.alpha, 3), schemeTable[scheme].limit.highest);
  return () => tr('\u03ba\u2080 = %1: phase speed %2, group speed %3 (exact 1)', kappa,
    fixed(speeds.phase[scheme], 2), fixed(speeds.group[scheme], 2));
}
