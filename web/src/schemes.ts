// SPDX-License-Identifier: GPL-3.0-or-later
import { SchemeFacts } from './core/velmora_core';

// Velmora's schemes in tab order (index = the core's enumeration), as the
// core's rows give them (advection/core/scheme_table.h, through the
// bindings' schemeRows): the first word of their parts' names, their word on
// the command line and in addresses, their title, whether they have an
// amplification analysis (the nonlinear high-resolution scheme has none),
// their colour and dash on the order chart as the desktop draws them, and
// their stability limit. The order readouts use the colour darkened halfway
// to black (halves truncated), readable on white.
export interface SchemeRow {
  name: string;
  word: string;
  title: string; // an English source text, shown through tr()
  analysed: boolean;
  colour: string;
  darkColour: string;
  // The dash on the order chart, in CSS pixels for the pen of 2 (none: solid).
  dash?: number[];
  limit: { lowest: number; highest: number; reason: string };
}

// Qt's dashes in units of the pen's width, as the desktop draws them (the
// long dash is shell/curve_looks.cpp's 9 on, 3 off); the page's pens are 2
// pixels wide.
const penWidth = 2;
const dashUnits: Record<SchemeFacts['dash'], number[] | undefined> = {
  solid: undefined,
  dash: [4, 2],
  dot: [1, 2],
  dashDot: [4, 2, 1, 2],
  dashDotDot: [4, 2, 1, 2, 1, 2],
  longDash: [9, 3],
};

// "#rrggbb" halfway to black, each channel's half truncated.
function halfway(colour: string): string {
  const channels = [1, 3, 5].map((at) => Math.floor(parseInt(colour.slice(at, at + 2), 16) / 2));
  return '#' + channels.map((c) => c.toString(16).padStart(2, '0')).join('');
}

function rowOf(facts: SchemeFacts): SchemeRow {
  const units = dashUnits[facts.dash];
  return {
    name: facts.prefix, word: facts.word, title: facts.title, analysed: facts.linear, colour: facts.colour,
    darkColour: halfway(facts.colour), ...(units ? { dash: units.map((u) => u * penWidth) } : {}),
    limit: facts.limit,
  };
}

// The rows, empty until the core has handed them over (takeSchemeRows, once
// the module has loaded, before anything reads them).
export const schemeTable: SchemeRow[] = [];

export function takeSchemeRows(facts: readonly SchemeFacts[]): void {
  schemeTable.splice(0, schemeTable.length, ...facts.map(rowOf));
}

// The ends of the domain, in the window's list order (index = the core's enumeration).
export const boundaryTitles = ['Held ends', 'Periodic'] as const;

// The limiters in the window's list order (index = the core's enumeration).
export const limiterTitles = ['Minmod', 'Superbee', 'MC', 'van Leer', 'Beam-Warming', 'Fromm',
  'Upwind (\u03c6 = 0)', 'Lax-Wendroff (\u03c6 = 1)'] as const;

export const pulseTitles = ['Gauss', 'SuperGauss', 'Rectangle', 'Step', 'Wave packet'] as const;

// The window's colours for what every tab draws alike.
export const colours = {
  exactLine: '#0000ff', // exact transport, no damping, the starting pulse
  schemeCurve: '#ff0000', // the scheme's dispersion and dissipation, the live solution
  spectrumBars: '#008000',
  groupPosition: '#008000', // the wave packet's group line, thin, in the bars' green
  exactSolution: '#000000',
  tvdRegion: '#d7e4fa',
  secondOrderRegion: '#96b4e6',
} as const;

// A new snapshot takes the next colour in turn, as in the window
// (snapshotColour in advection/window/velmora_charts.cpp): the chart theme's
// five, then a rose, so the six snapshots of a run to t = 5 never share one.
export const snapshotColours = ['#209fdf', '#99ca53', '#f6a625', '#6d5fd5', '#bf593e', '#d43f8d'] as const;
