// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's page follows from this one small state, and the address is its
// serialised form, in the desktop command line's names and words
// (velmora.html?pulse=rectangle&boundary=periodic&intervals=64&steps=80&scheme=leapfrog&exact=1).
import { domainLength, integrationTime } from './core/velmora_core';
import { flagWords, settingsOnce, shownInNote, takenLanguage, takenView } from './address_reading';
import { decimalText, fixed, plainDecimal } from './format';
import { Language, tr } from './i18n';
import { schemeTable } from './schemes';

// The page hands the core's rows over once the module has loaded; the tests in
// Node.js through this module.
export { takeSchemeRows } from './schemes';

// The grid intervals NX: a power of two. The slider reaches 16 … 128, the box
// also 1, 2, 4 and 8 by typing; the address takes what the box takes.
export const intervalsRange = { minimum: 1, maximum: 128 } as const;
// The time steps NT over t = 0 … 5, as the window's box and slider take them.
export const stepsRange = { minimum: 10, maximum: 100 } as const;

// The wave packet's wave number κ₀ in units of κ_N (0.5: two points per
// wavelength), as the window's box takes it: 0.025 (forty points per
// wavelength) to 0.45, in steps of 0.025, three decimals.
export const packetWaveNumberRange = { minimum: 0.025, maximum: 0.45, step: 0.025, decimals: 3 } as const;
export const wavePacket = 4;

// The fixed domain 0 ≤ x ≤ L and the integration time T of every run.
export { domainLength, integrationTime };

// The command line's words, index = the core's enumeration.
export const pulseWords = ['gauss', 'super-gauss', 'rectangle', 'step', 'wave-packet'] as const;
export const boundaryWords = ['held', 'periodic'] as const;
export const limiterWords = ['minmod', 'superbee', 'mc', 'van-leer', 'beam-warming', 'fromm', 'upwind',
  'lax-wendroff'] as const;

// The schemes' words are their rows' (schemes.ts, from the core).
const schemeWord = (scheme: number) => schemeTable[scheme].word;
// A scheme without an amplification factor is the flux-limited one, whose
// figures name its limiter.
const limited = (scheme: number) => !schemeTable[scheme].analysed;
// The tab of the flux-limited scheme, whose charts are the limiter's.
export const limiterTab = () => schemeTable.findIndex((row) => !row.analysed);

// The views an embedded page shows alone (embed=), named as the command line
// names its charts; the flux-limited scheme, nonlinear, has no dispersion or
// dissipation chart. (The rows are read from the core; an address read for
// its language alone, before they came, reads every view.)
export const embedWords = ['solution', 'dispersion', 'dissipation', 'order'] as const;
export const embedWordsOf = (scheme: number): readonly string[] =>
  schemeTable[scheme]?.analysed === false ? ['solution', 'order'] : embedWords;

export interface VelmoraState {
  pulse: number; // 0 Gauss, 1 super-Gauss, 2 rectangle, 3 step, 4 wave packet
  packetWaveNumber: number; // κ₀ of the wave packet, read for it only
  boundary: number; // 0 held ends, 1 periodic
  intervals: number; // NX, a power of two
  steps: number; // NT
  scheme: number; // the tab: the index of its scheme's row (schemes.ts)
  limiter: number; // the high-resolution scheme's limiter, in the window's order
  exact: boolean; // the exact solution drawn with the run
}

// The window as it opens.
export const initialState: VelmoraState = { pulse: 0, packetWaveNumber: 0.125, boundary: 0, intervals: 16, steps: 10,
  scheme: 0, limiter: 0, exact: false };

// κ₀ as the desktop writes it in addresses, names and headers: "0.125", "0.25".
export const packetWaveNumberText = (state: VelmoraState) =>
  decimalText(state.packetWaveNumber, packetWaveNumberRange.decimals);

// κ₀ as the box holds it: three decimals, within its range.
export function packetWaveNumberOf(value: number): number {
  const { minimum, maximum, decimals } = packetWaveNumberRange;
  return Number(Math.min(maximum, Math.max(minimum, value)).toFixed(decimals));
}

// The number of intervals the box's text stands for, as the window's spin box
// takes it: the power of two nearest on a logarithmic scale; 0 (what the down
// arrow leaves) halves the current number, never below 16.
export function snapIntervals(typed: number, current: number): number {
  let base = typed;
  if (base === 0) {
    base = Math.floor((current + 1) / 2);
    if (base <= 15) base = 16;
  }
  return Math.round(Math.pow(2, Math.round(Math.log2(base))));
}

export interface ParsedAddress {
  state: VelmoraState;
  // "Make the whole run first", the command line's --run.
  run: boolean;
  // The language the address chooses (lang=), or null for the browser's.
  language: Language | null;
  // The view the page shows alone (embed=), or null for the whole page.
  embed: string | null;
  // Why a parameter was ignored, one line each, in the current language.
  notes: string[];
}

// A whole number as QString::toInt reads one: digits with an optional sign.
function wholeNumber(text: string): number | null {
  const trimmed = text.trim();
  return /^[+-]?\d+$/.test(trimmed) ? Number(trimmed) : null;
}

const isPowerOfTwo = (n: number) => n > 0 && (n & (n - 1)) === 0;

// Reads a query string. Every setting that is unknown or bad is left at the
// window's start value and named in a note; the others are taken.
export function parseAddress(query: string): ParsedAddress {
  const state = { ...initialState };
  const notes: string[] = [];
  let run = false;
  let language: Language | null = null;
  let packetWaveNumber = false;
  let embedWord: string | null = null;
  const choices: Record<string, ['pulse' | 'boundary' | 'scheme' | 'limiter', readonly string[]]> = {
    pulse: ['pulse', pulseWords],
    boundary: ['boundary', boundaryWords],
    scheme: ['scheme', schemeTable.map((row) => row.word)],
    limiter: ['limiter', limiterWords],
  };
  for (const [name, value] of settingsOnce(query, notes)) {
    const shown = shownInNote(value);
    if (name === 'intervals') {
      const n = wholeNumber(value);
      if (n === null || n < intervalsRange.minimum || n > intervalsRange.maximum || !isPowerOfTwo(n))
        notes.push(tr('%1 takes a power of two from %2 to %3, not "%4"; ignored', name, intervalsRange.minimum,
          intervalsRange.maximum, shown));
      else state.intervals = n;
    } else if (name === 'steps') {
      const n = wholeNumber(value);
      if (n === null || n < stepsRange.minimum || n > stepsRange.maximum)
        notes.push(tr('%1 takes a whole number from %2 to %3, not "%4"; ignored', name, stepsRange.minimum,
          stepsRange.maximum, shown));
      else state.steps = n;
    } else if (name === 'packet-wave-number') {
      // A value the box shows exactly, as the command line takes it.
      const { minimum, maximum, decimals } = packetWaveNumberRange;
      const k = plainDecimal(value, decimals);
      if (k === null || !(k >= minimum && k <= maximum))
        notes.push(tr('%1 takes a number from %2 to %3 with at most %4 decimals, not "%5"; ignored', name, minimum,
          maximum, decimals, shown));
      else {
        state.packetWaveNumber = k;
        packetWaveNumber = true;
      }
    } else if (name in choices) {
      const [key, words] = choices[name];
      const index = words.indexOf(value);
      if (index < 0) notes.push(tr('%1 takes %2, not "%3"; ignored', name, words.join(', '), shown));
      else state[key] = index;
    } else if (name === 'exact' || name === 'run') {
      if (!(value in flagWords)) notes.push(tr('%1 takes %2, not "%3"; ignored', name, '1, 0', shown));
      else if (name === 'exact') state.exact = flagWords[value];
      else run = flagWords[value];
    } else if (name === 'lang') {
      language = takenLanguage(value, notes);
    } else if (name === 'embed') {
      embedWord = value;
    } else {
      notes.push(tr('%1: this page has no such setting; ignored', shownInNote(name)));
    }
  }
  // κ₀ is the wave packet's alone, as on the command line (which refuses it
  // beside another pulse).
  if (packetWaveNumber && state.pulse !== wavePacket) {
    notes.push(tr('%1 is taken with %2=%3 only; ignored', 'packet-wave-number', 'pulse', pulseWords[wavePacket]));
    state.packetWaveNumber = initialState.packetWaveNumber;
  }
  const embed = embedWord === null ? null : takenView(embedWord, embedWordsOf(state.scheme), notes);
  return { state, run, language, embed, notes };
}

// The query string of a state, every setting spelled out, in the command
// line's order; κ₀ only for the wave packet, the ends only when periodic
// (held ends, the default, leave every address as it was before the choice
// existed), the exact solution only when it is drawn.
export function serialise(state: VelmoraState): string {
  const query = new URLSearchParams();
  query.set('pulse', pulseWords[state.pulse]);
  if (state.pulse === wavePacket) query.set('packet-wave-number', packetWaveNumberText(state));
  if (state.boundary !== 0) query.set('boundary', boundaryWords[state.boundary]);
  query.set('intervals', String(state.intervals));
  query.set('steps', String(state.steps));
  query.set('scheme', schemeWord(state.scheme));
  query.set('limiter', limiterWords[state.limiter]);
  if (state.exact) query.set('exact', '1');
  return '?' + query.toString();
}

// The file name without its suffix, as the desktop names its figures: the
// program, the pulse (every figure depends on it) with the packet's κ₀
// ("k0.125") and, when periodic, the ends (held ends, the default, are a
// silent word), the scheme for a chart of
// one tab (and the limiter on the high-resolution tab), the limiter of the
// limiter's charts, the chart's name, the grid.
export function figureName(state: VelmoraState, chartName: string, tab: number | null,
                           subject: 'pulse' | 'limiter' | null): string {
  const words = ['velmora', pulseWords[state.pulse]];
  if (state.pulse === wavePacket) words.push('k' + packetWaveNumberText(state));
  if (state.boundary !== 0) words.push(boundaryWords[state.boundary]);
  if (tab !== null) {
    words.push(schemeWord(tab));
    if (limited(tab)) words.push(limiterWords[state.limiter]);
  }
  if (subject === 'limiter') words.push(limiterWords[state.limiter]);
  words.push(chartName, `nx${state.intervals}`, `nt${state.steps}`);
  return words.join('-');
}

// The settings lines of the CSV, as the desktop writes them: every option in
// the command line's order and words (κ₀ only for the packet, the ends only
// when periodic), then the dx, dt and CFL readouts (the
// core's grid readout for the state) and the run's time T.
export function figureSettings(state: VelmoraState, grid: { dx: number; dt: number; alpha: number }): string[] {
  const { dx, dt, alpha } = grid;
  return [
    `pulse: ${pulseWords[state.pulse]}`,
    ...(state.pulse === wavePacket ? [`packet-wave-number: ${packetWaveNumberText(state)}`] : []),
    ...(state.boundary !== 0 ? [`boundary: ${boundaryWords[state.boundary]}`] : []),
    `intervals: ${state.intervals}`,
    `steps: ${state.steps}`,
    `scheme: ${schemeWord(state.scheme)}`,
    `limiter: ${limiterWords[state.limiter]}`,
    `exact: ${state.exact ? 'yes' : 'no'}`,
    `dx: ${fixed(dx, 3)}`,
    `dt: ${fixed(dt, 3)}`,
    `CFL number: ${fixed(alpha, 3)}`,
    `T: ${fixed(integrationTime, 1)}`,
  ];
}
