// SPDX-License-Identifier: GPL-3.0-or-later
// The two error charts, every method's curve on each, the current one
// highlighted, against t/T on a logarithmic scale over seven decades
// (smaller errors are rounding noise, larger ones mean the method has lost
// the solution), a label every second decade:
//  "Local error"  |Re y_n - Re e^{λt_n}|, the real parts only;
//  "Global error" max over k <= n of |y_k - e^{λt_k}|, the complex distance,
//                 which never falls and sees the phase error of y' = iy.
import { Chart, decades, evenSplits } from './chart';
import { MethodRun } from './core/quenlith_core';
import { tr } from './i18n';
import { exponentLabel, methodTable, opacityOf } from './methods';

export const smallestError = 1e-7;
export const largestError = 1.0;

export class ErrorView {
  readonly chart: Chart;

  constructor(parent: HTMLElement, id: string, title: string, seriesSuffix: string, current: () => number,
              private readonly curve: 'localError' | 'globalError') {
    this.chart = new Chart(parent, {
      id,
      height: 170,
      title: () => tr(title),
      description: () => tr(title) + ': ' + tr('%1 of every method against t/T on a logarithmic scale from 1e-07 to 1; %2 highlighted.',
        tr(title), tr(methodTable[current()].title)),
      x: { range: () => [0, 1], splits: evenSplits(4), label: () => '' },
      y: {
        range: () => [smallestError, largestError], log: true, splits: decades,
        // A label at 1e-07, 1e-05, 1e-03 and 1e-01.
        label: (v) => (Math.round(Math.log10(v) - Math.log10(smallestError)) % 2 === 0 ? exponentLabel(v) : ''),
      },
      series: methodTable.map((m) => ({ name: m.name + seriesSuffix, colour: m.colour })),
      // "local error" or "global error", as the desktop's data file names it.
      columns: ['t/T', curve === 'localError' ? 'local error' : 'global error'],
    });
  }

  // The errors from the first step to index `last` (the start has none).
  showRun(run: MethodRun | null, last: number): void {
    methodTable.forEach((_, i) => this.chart.setPoints(i, run
      ? { x: run.x.subarray(1, last + 1), y: run.methods[i][this.curve].subarray(1, last + 1) }
      : { x: [], y: [] }));
    this.chart.redraw();
  }

  highlight(method: number): void {
    methodTable.forEach((_, i) => this.chart.setOpacity(i, opacityOf(i, method)));
    this.chart.redraw();
    this.chart.describe();
  }
}
