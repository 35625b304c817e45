// SPDX-License-Identifier: GPL-3.0-or-later
// The six methods in tab order (index = the core's enumeration): the first
// word of their parts' names, their title, and one colour each throughout,
// as the desktop draws them: Euler red, leapfrog green, two-step blue,
// Runge-Kutta magenta, backward Euler dark orange, trapezoidal teal; the
// exact solution black. Tab titles and readouts use the colour darkened
// halfway to black (halves truncated), readable on white. The two implicit
// methods also carry the desktop's dash where several methods share a chart
// (the error charts, the stability map, the order chart): backward Euler
// dash-dot-dotted, the trapezoidal rule long-dashed.
export interface MethodRow {
  name: string;
  title: string; // an English source text, shown through tr()
  colour: string;
  darkColour: string;
  // The dash on a shared chart, in CSS pixels for the pen of 2 (none: solid).
  dash?: number[];
}

// Qt's dashes in units of the pen's width, as the desktop draws them:
// Qt::DashDotDotLine is 4 on, 2 off, 1 on, 2 off, 1 on, 2 off; the long dash
// (shell/curve_looks.cpp) 9 on, 3 off. The page's pens are 2 pixels wide.
const penWidth = 2;
const dashDotDot = [4, 2, 1, 2, 1, 2].map((units) => units * penWidth);
const longDash = [9, 3].map((units) => units * penWidth);

export const methodTable: readonly MethodRow[] = [
  { name: 'euler', title: 'Euler', colour: '#ff0000', darkColour: '#7f0000' },
  { name: 'leapFrog', title: 'Leapfrog', colour: '#00ff00', darkColour: '#007f00' },
  { name: 'twoStep', title: 'Two-step', colour: '#0000ff', darkColour: '#00007f' },
  { name: 'rungeKutta', title: 'Runge-Kutta', colour: '#ff00ff', darkColour: '#7f007f' },
  // (200, 120, 0) and (0, 128, 128); darkened (100, 60, 0) and (0, 64, 64).
  { name: 'backwardEuler', title: 'Backward Euler', colour: '#c87800', darkColour: '#643c00', dash: dashDotDot },
  { name: 'trapezoidal', title: 'Trapezoidal', colour: '#008080', darkColour: '#004040', dash: longDash },
];

// The current method's curves at full strength, the others faded.
export const highlightedOpacity = 1.0;
export const fadedOpacity = 0.4;

export function opacityOf(method: number, current: number): number {
  return method === current ? highlightedOpacity : fadedOpacity;
}

// "%.0e", as the desktop labels its logarithmic axes: "1e-07", "1e+00".
export function exponentLabel(value: number): string {
  const [mantissa, exponent] = value.toExponential(0).split('e');
  const e = Number(exponent);
  return `${mantissa}e${e < 0 ? '-' : '+'}${String(Math.abs(e)).padStart(2, '0')}`;
}

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  properties: Partial<Record<string, string>> = {},
  parent?: HTMLElement,
): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  for (const [key, value] of Object.entries(properties))
    if (value !== undefined) key === 'text' ? (e.textContent = value) : e.setAttribute(key, value);
  if (parent) parent.appendChild(e);
  return e;
}
