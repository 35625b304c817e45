// SPDX-License-Identifier: GPL-3.0-or-later
// The two error charts, every method's curve on each, the current one
// highlighted, against t/T on a logarithmic scale over seven decades
// (smaller errors are rounding noise, larger ones mean the method has lost
// the solution), a label every second decade:
//  "Local error"  |Re y_n - Re e^{λt_n}|, the real parts only;
//  "Global error" max over k <= n of |y_k - e^{λt_k}|, the complex distance,
//                 which never falls and sees the phase error of y' = iy.
// For y' = λy the range follows what is drawn instead: whole decades from the
// one at or below the smallest error to the one at or above the largest.
import { splitLabel } from './chart_fit';
import { Chart, decades, evenSplits } from './chart';
import { DrawnCurves } from './drawn_run';
import { tr } from './i18n';
import { exponentLabel, methodTable, opacityOf } from './methods';

export const smallestError = 1e-7;
export const largestError = 1.0;

// For y' = λy the range stays within these: below 1e-16 of a solution of
// size 1 is rounding, above 1e16 nothing is left to read.
const coveredLowest = 1e-16;
const coveredHighest = 1e16;

// The points a logarithmic axis can show, as the desktop draws and saves
// them: an error of exactly zero (log 0 = -inf, every method exact for
// y' = 0y) is left out.
function positiveErrors(x: Float64Array, y: Float64Array): { x: Float64Array; y: Float64Array } {
  if (!y.some((error) => error <= 0)) return { x, y };
  const kept = Array.from(y.keys()).filter((i) => !(y[i] <= 0));
  return { x: Float64Array.from(kept, (i) => x[i]), y: Float64Array.from(kept, (i) => y[i]) };
}

// The window's range over the errors drawn, as it widens while they come:
// whole decades around the smallest and largest positive finite error (one
// decade at least), held to 1e-16 … 1e16; the fixed range before the first.
export function coveringRange(errors: Iterable<number>): [number, number] {
  let lowest = 0;
  let highest = 0;
  for (const error of errors) {
    if (!(error > 0) || !Number.isFinite(error)) continue;
    if (lowest === 0) {
      lowest = error;
      highest = error;
    }
    lowest = Math.min(lowest, error);
    highest = Math.max(highest, error);
  }
  if (lowest === 0) return [smallestError, largestError];
  const low = Math.pow(10, Math.floor(Math.log10(lowest)));
  let high = Math.pow(10, Math.ceil(Math.log10(highest)));
  if (high <= low) high = low * 10;
  const clamp = (v: number, min: number, max: number) => Math.min(Math.max(v, min), max);
  return [clamp(low, coveredLowest, coveredHighest / 10), clamp(high, coveredLowest * 10, coveredHighest)];
}

export class ErrorView {
  readonly chart: Chart;
  private range: [number, number] = [smallestError, largestError];
  // For y' = λy the range covers what is drawn.
  private covering = false;

  constructor(parent: HTMLElement, id: string, title: string, seriesSuffix: string, current: () => number,
              private readonly curve: 'localError' | 'globalError') {
    this.chart = new Chart(parent, {
      id,
      height: 170,
      title: () => tr(title),
      description: () => tr(title) + ': ' + tr(this.covering
        ? '%1 of every method against t/T on a logarithmic scale over the whole decades of the errors drawn; %2 highlighted.'
        : '%1 of every method against t/T on a logarithmic scale from 1e-07 to 1; %2 highlighted.',
      tr(title), tr(methodTable[current()].title)),
      x: { range: () => [0, 1], splits: evenSplits(4), label: splitLabel },
      y: {
        range: () => this.range, log: true, splits: decades,
        // A label every second decade from the lowest: 1e-07, 1e-05, 1e-03 and 1e-01.
        label: (v) => (Math.round(Math.log10(v) - Math.log10(this.range[0])) % 2 === 0 ? exponentLabel(v) : ''),
      },
      series: methodTable.map((m) => ({ name: m.name + seriesSuffix, colour: m.colour, dash: m.dash,
        title: () => tr(m.title) })),
      // "local error" or "global error", as the desktop's data file names it.
      columns: ['t/T', curve === 'localError' ? 'local error' : 'global error'],
      hoverNames: () => ['t/T', tr(curve === 'localError' ? 'local error' : 'global error')],
    });
  }

  coverDrawnErrors(cover: boolean): void {
    this.covering = cover;
    this.chart.describe();
  }

  // The errors drawn from the first step to step `last` (the start has none).
  showRun(run: DrawnCurves[] | null, last: number): void {
    const shown = methodTable.map((_, i) => (run
      ? positiveErrors(run[i].x.subarray(1, run[i].upTo[last]), run[i][this.curve].subarray(1, run[i].upTo[last]))
      : { x: new Float64Array(), y: new Float64Array() }));
    shown.forEach((points, i) => this.chart.setPoints(i, points));
    this.range = this.covering ? coveringRange(shown.flatMap((points) => Array.from(points.y)))
      : [smallestError, largestError];
    this.chart.redraw();
  }

  highlight(method: number): void {
    methodTable.forEach((_, i) => this.chart.setOpacity(i, opacityOf(i, method)));
    this.chart.redraw();
    this.chart.describe();
  }
}
