// SPDX-License-Identifier: GPL-3.0-or-later
// The methods as the page draws them, read once from the core's rows
// (integrator/core/method_table.h through the bindings' methodRows), in tab
// order (index = the core's number of the method): their words, the first
// word of their parts' names, their title, and one colour each throughout,
// as the desktop draws them; the exact solution black. Tab titles and
// readouts use the colour darkened halfway to black (halves truncated),
// readable on white. Where several methods share a chart (the error charts,
// the stability map, the order chart) each carries its row's dash.
import { CoreMethodRow, QuenlithCore } from './core/quenlith_core';

export interface MethodRow {
  word: string;
  name: string;
  title: string; // an English source text, shown through tr()
  colour: string;
  darkColour: string;
  // The dash on a shared chart, in CSS pixels for the pen of 2 (none: solid).
  dash?: number[];
  levels: number;
}

// The dash of a row's number, in units of the pen's width, as the desktop
// draws it: 0 solid; Qt's own 1 dash (4 on, 2 off), 2 dot (1 on, 2 off),
// 3 dash-dot, 4 dash-dot-dot; 5 the shell's long dash (9 on, 3 off); from 6
// on the long dash with n - 5 dots after it (1 on, 3 off each).
export function dashUnits(number: number): number[] {
  const dash = [4, 2];
  const dot = [1, 2];
  const qtDashes = [[], dash, dot, [...dash, ...dot], [...dash, ...dot, ...dot]];
  if (number < qtDashes.length) return qtDashes[number];
  const pattern = [9, 3];
  for (let n = qtDashes.length + 1; n <= number; ++n) pattern.push(1, 3);
  return pattern;
}

// The page's pens are 2 pixels wide.
const penWidth = 2;

// "#rrggbb" with every channel halved, the halves truncated: #ff0000 gives #7f0000.
function halfwayToBlack(colour: string): string {
  const channels = [1, 3, 5].map((i) => Math.floor(parseInt(colour.slice(i, i + 2), 16) / 2));
  return '#' + channels.map((c) => c.toString(16).padStart(2, '0')).join('');
}

function pageRow(row: CoreMethodRow): MethodRow {
  const units = dashUnits(row.dash);
  return {
    word: row.word, name: row.name, title: row.title, colour: row.colour, darkColour: halfwayToBlack(row.colour),
    dash: units.length ? units.map((u) => u * penWidth) : undefined, levels: row.levels,
  };
}

// Filled once by takeMethodRows, before any view is made.
export const methodTable: MethodRow[] = [];

export function takeMethodRows(core: QuenlithCore): void {
  methodTable.splice(0, methodTable.length, ...core.methodRows().map(pageRow));
}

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
