// SPDX-License-Identifier: GPL-3.0-or-later
// The four methods in tab order (index = the core's enumeration): the first
// word of their parts' names, their title, and one colour each throughout,
// as the desktop draws them: Euler red, leapfrog green, two-step blue,
// Runge-Kutta magenta; the exact solution black. Tab titles and readouts use
// the colour darkened halfway to black, readable on white.
export interface MethodRow {
  name: string;
  title: string; // an English source text, shown through tr()
  colour: string;
  darkColour: string;
}

export const methodTable: readonly MethodRow[] = [
  { name: 'euler', title: 'Euler', colour: '#ff0000', darkColour: '#7f0000' },
  { name: 'leapFrog', title: 'Leapfrog', colour: '#00ff00', darkColour: '#007f00' },
  { name: 'twoStep', title: 'Two-step', colour: '#0000ff', darkColour: '#00007f' },
  { name: 'rungeKutta', title: 'Runge-Kutta', colour: '#ff00ff', darkColour: '#7f007f' },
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
