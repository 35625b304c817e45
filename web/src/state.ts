// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows follows from this one small state, and the address is
// its serialised form: the desktop command line's names and words
// (quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog).
import { tr } from './i18n';

// The integration time T and the number of steps NT, as the window's spin
// boxes and sliders take them.
export const timeRange = { minimum: 1, maximum: 20 } as const;
export const stepsRange = { minimum: 2, maximum: 100 } as const;

// The command line's words, index = the core's enumeration.
export const equationWords = ['decay', 'growth', 'oscillation'] as const;
// The words of figure file names, as the desktop names its files.
export const equationFileWords = ['decay', 'grow', 'oscillate'] as const;
export const methodWords = ['euler', 'leapfrog', 'two-step', 'runge-kutta'] as const;

export interface QuenlithState {
  equation: number; // 0 decay, 1 growth, 2 oscillation
  time: number; // T
  steps: number; // NT
  method: number; // the tab: 0 Euler, 1 leapfrog, 2 two-step, 3 Runge-Kutta
}

// The window as it opens.
export const initialState: QuenlithState = { equation: 0, time: 1, steps: 2, method: 0 };

export interface ParsedAddress {
  state: QuenlithState;
  // "Make the whole run first", the command line's --run.
  run: boolean;
  // Why a parameter was ignored, one line each, in the current language.
  notes: string[];
}

// A whole number as QString::toInt reads one: digits with an optional sign.
function wholeNumber(text: string): number | null {
  const trimmed = text.trim();
  return /^[+-]?\d+$/.test(trimmed) ? Number(trimmed) : null;
}

// Reads a query string. Every setting that is unknown or bad is left at the
// window's start value and named in a note; the others are taken.
export function parseAddress(query: string): ParsedAddress {
  const state = { ...initialState };
  const notes: string[] = [];
  let run = false;
  const numbers: Record<string, [keyof QuenlithState, { minimum: number; maximum: number }]> = {
    time: ['time', timeRange],
    steps: ['steps', stepsRange],
  };
  const choices: Record<string, [keyof QuenlithState, readonly string[]]> = {
    equation: ['equation', equationWords],
    method: ['method', methodWords],
  };
  for (const [name, value] of new URLSearchParams(query)) {
    if (name in numbers) {
      const [key, range] = numbers[name];
      const n = wholeNumber(value);
      if (n === null || n < range.minimum || n > range.maximum)
        notes.push(tr('%1 takes a whole number from %2 to %3, not "%4"; ignored', name, range.minimum, range.maximum, value));
      else state[key] = n;
    } else if (name in choices) {
      const [key, words] = choices[name];
      const index = words.indexOf(value);
      if (index < 0) notes.push(tr('%1 takes %2, not "%3"; ignored', name, words.join(', '), value));
      else state[key] = index;
    } else if (name === 'run') {
      run = true;
    } else {
      notes.push(tr('%1: this page has no such setting; ignored', name));
    }
  }
  return { state, run, notes };
}

// The query string of a state, every setting spelled out, in the command
// line's order.
export function serialise(state: QuenlithState): string {
  const query = new URLSearchParams({
    equation: equationWords[state.equation],
    time: String(state.time),
    steps: String(state.steps),
    method: methodWords[state.method],
  });
  return '?' + query.toString();
}
