// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows follows from this one small state, and the address is
// its serialised form: the desktop command line's names and words
// (quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog,
// quenlith.html?equation=custom&lambda=-1,2&time=1&steps=10&method=trapezoidal).
import { Complex, Equation, ModelEquation } from './core/quenlith_core';
import { flagWords, settingsOnce, shownInNote, takenLanguage, takenView } from './address_reading';
import { fixed, plainDecimal } from './format';
import { Language, tr } from './i18n';
import { methodTable } from './methods';

// The integration time T and the number of steps NT, as the window's spin
// boxes and sliders take them.
export const timeRange = { minimum: 1, maximum: 20 } as const;
export const stepsRange = { minimum: 2, maximum: 100 } as const;

// λ of y' = λy as the window's boxes take it: Re λ from -100 to 10 (a growth
// e^{10T} stays below e^{200} at T = 20), Im λ from -100 to 100, two decimals.
export const lambdaRealRange = { minimum: -100, maximum: 10 } as const;
export const lambdaImagRange = { minimum: -100, maximum: 100 } as const;
export const lambdaDecimals = 2;

// The command line's words, index = the core's enumeration.
export const equationWords = ['decay', 'growth', 'oscillation', 'custom'] as const;
// The words of figure file names, as the desktop names its files.
export const equationFileWords = ['decay', 'grow', 'oscillate', 'custom'] as const;
// The views an embedded page shows alone (embed=), named as the command line names its charts.
export const embedWords = ['solution', 'local-error', 'global-error', 'stability', 'order'] as const;

// The listed equations' λ: -1, 1 and i.
export const listedLambdas: readonly Complex[] = [{ re: -1, im: 0 }, { re: 1, im: 0 }, { re: 0, im: 1 }];

export interface QuenlithState {
  equation: number; // 0 decay, 1 growth, 2 oscillation, 3 y' = λy
  // λ: the listed equation's own, or the student's for y' = λy.
  lambda: Complex;
  time: number; // T
  steps: number; // NT
  method: number; // the tab: the method's number, its place in the core's rows
}

// The window as it opens.
export const initialState: QuenlithState = { equation: 0, lambda: listedLambdas[0], time: 1, steps: 2, method: 0 };

// The equation as the core takes it: a listed one by its number, y' = λy by its λ.
export function modelEquation(state: QuenlithState): ModelEquation {
  return state.equation === Equation.Custom ? { ...state.lambda } : (state.equation as 0 | 1 | 2);
}

// One part of λ as the window's box takes it, rounded to its two decimals
// (a tie away from zero, as std::round) and held to its range.
export function takenLambdaPart(value: number, range: { minimum: number; maximum: number }): number {
  const rounded = Math.sign(value) * Math.round(Math.abs(value) * 100) / 100;
  return Math.min(Math.max(rounded, range.minimum), range.maximum) + 0; // + 0: no -0
}

// A number as the box shows it without the zeros after the last digit that
// counts: -50.00 is "-50", 0.10 is "0.1", -0.00 is "0".
export function decimalText(value: number): string {
  let text = fixed(value, lambdaDecimals);
  if (text.includes('.')) text = text.replace(/0+$/, '').replace(/\.$/, '');
  return text === '-0' ? '0' : text;
}

// λ as the command line writes it, "-50" or "-1,2" (a part 0 after the first left out).
export function lambdaWord(lambda: Complex): string {
  const imaginary = decimalText(lambda.im);
  return decimalText(lambda.re) + (imaginary === '0' ? '' : ',' + imaginary);
}

// λ in a figure's file name: "lambda-50", "lambda-1+2i".
export function lambdaFileWord(lambda: Complex): string {
  const imaginary = decimalText(lambda.im);
  return 'lambda' + decimalText(lambda.re)
    + (imaginary === '0' ? '' : (imaginary.startsWith('-') ? '' : '+') + imaginary + 'i');
}

// One number as the window's box and the command line take it: digits with a
// point and an optional sign (no exponent, no "inf"), within the range, with
// at most two decimals; null otherwise.
export function lambdaPart(text: string, range: { minimum: number; maximum: number }): number | null {
  const number = plainDecimal(text, lambdaDecimals);
  return number !== null && number >= range.minimum && number <= range.maximum ? number : null;
}

// The address's and command line's λ, "RE" or "RE,IM"; null when malformed.
export function parseLambda(text: string): Complex | null {
  const words = text.split(',');
  if (words.length > 2) return null;
  const re = lambdaPart(words[0], lambdaRealRange);
  const im = words.length > 1 ? lambdaPart(words[1], lambdaImagRange) : 0;
  return re === null || im === null ? null : { re, im };
}

export interface ParsedAddress {
  state: QuenlithState;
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

// Reads a query string. Every setting that is unknown or bad is left at the
// window's start value and named in a note; the others are taken.
export function parseAddress(query: string): ParsedAddress {
  const state = { ...initialState };
  const notes: string[] = [];
  let run = false;
  let language: Language | null = null;
  let embed: string | null = null;
  const numbers: Record<string, ['time' | 'steps', { minimum: number; maximum: number }]> = {
    time: ['time', timeRange],
    steps: ['steps', stepsRange],
  };
  const choices: Record<string, ['equation' | 'method', readonly string[]]> = {
    equation: ['equation', equationWords],
    method: ['method', methodTable.map((row) => row.word)],
  };
  let lambda: Complex | null = null;
  for (const [name, value] of settingsOnce(query, notes)) {
    const shown = shownInNote(value);
    if (name === 'lambda') {
      const taken = parseLambda(value);
      if (taken !== null) lambda = taken;
      else
        notes.push(tr('%1 takes a number from %2 to %3, or that and a second one from %4 to %5 after a comma, with at most %6 decimals, not "%7"; ignored',
          name, lambdaRealRange.minimum, lambdaRealRange.maximum, lambdaImagRange.minimum, lambdaImagRange.maximum,
          lambdaDecimals, shown));
    } else if (name in numbers) {
      const [key, range] = numbers[name];
      const n = wholeNumber(value);
      if (n === null || n < range.minimum || n > range.maximum)
        notes.push(tr('%1 takes a whole number from %2 to %3, not "%4"; ignored', name, range.minimum, range.maximum, shown));
      else state[key] = n;
    } else if (name in choices) {
      const [key, words] = choices[name];
      const index = words.indexOf(value);
      if (index < 0) notes.push(tr('%1 takes %2, not "%3"; ignored', name, words.join(', '), shown));
      else state[key] = index;
    } else if (name === 'run') {
      if (value in flagWords) run = flagWords[value];
      else notes.push(tr('%1 takes %2, not "%3"; ignored', name, '1, 0', shown));
    } else if (name === 'lang') {
      language = takenLanguage(value, notes);
    } else if (name === 'embed') {
      embed = takenView(value, embedWords, notes);
    } else {
      notes.push(tr('%1: this page has no such setting; ignored', shownInNote(name)));
    }
  }
  // λ counts for y' = λy only, as on the command line (which refuses it
  // beside another equation); without one it starts from the λ the boxes
  // showed, decay's -1.
  if (lambda !== null && state.equation !== Equation.Custom)
    notes.push(tr('%1 is taken with %2=%3 only; ignored', 'lambda', 'equation', equationWords[Equation.Custom]));
  state.lambda = state.equation === Equation.Custom ? lambda ?? listedLambdas[0] : listedLambdas[state.equation];
  return { state, run, language, embed, notes };
}

// The query string of a state, every setting spelled out, in the command
// line's order; λ only for y' = λy, its comma kept as written.
export function serialise(state: QuenlithState): string {
  const query = new URLSearchParams({ equation: equationWords[state.equation] });
  if (state.equation === Equation.Custom) query.set('lambda', lambdaWord(state.lambda));
  query.set('time', String(state.time));
  query.set('steps', String(state.steps));
  query.set('method', methodTable[state.method].word);
  return '?' + query.toString().replace(/%2C/g, ',');
}
