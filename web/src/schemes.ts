// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's five schemes in tab order (index = the core's enumeration): the
// first word of their parts' names, their title, whether they have an
// amplification analysis (the nonlinear high-resolution scheme has none),
// and their colour on the order chart, as the desktop draws it: upwind red,
// Lax-Friedrichs dark green, Lax-Wendroff blue, high resolution magenta,
// leapfrog orange. Leapfrog's curve also has the desktop's dash-dot-dot
// (Qt's 4, 2, 1, 2, 1, 2 pen widths, at the chart's width of 2), which tells
// it from the four solid ones without colour. The order readouts use the
// colour darkened halfway to black (halves truncated), readable on white.
export interface SchemeRow {
  name: string;
  title: string; // an English source text, shown through tr()
  analysed: boolean;
  colour: string;
  darkColour: string;
  dash?: number[];
}

export const schemeTable: readonly SchemeRow[] = [
  { name: 'upwind', title: 'Upwind', analysed: true, colour: '#ff0000', darkColour: '#7f0000' },
  { name: 'lax', title: 'Lax-Friedrichs', analysed: true, colour: '#008000', darkColour: '#004000' },
  { name: 'laxWendroff', title: 'Lax-Wendroff', analysed: true, colour: '#0000ff', darkColour: '#00007f' },
  { name: 'highResolution', title: 'High resolution', analysed: false, colour: '#ff00ff', darkColour: '#7f007f' },
  { name: 'leapFrog', title: 'Leapfrog', analysed: true, colour: '#ff8c00', darkColour: '#7f4600',
    dash: [8, 4, 2, 4, 2, 4] },
];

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
