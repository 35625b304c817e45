// SPDX-License-Identifier: GPL-3.0-or-later
// Why a method fails, the second picture: the error at the end time against
// Δt = T/NT for NT = 2 … 100, both logarithmic. A method of order p ends with
// an error C·Δt^p, a line of slope p; the markers sit at the current NT, and
// below the chart each method's observed order log₂(e(T/50) / e(T/100)), or
// in words why that ratio is no order.
import { Chart, decades } from './chart';
import { OrderReading, OrderStudy } from './core/quenlith_core';
import { fixed } from './format';
import { tr } from './i18n';
import { element, exponentLabel, methodTable, opacityOf } from './methods';
import { showText } from './run_announcer';

const fewestStudySteps = 2;
const mostStudySteps = 100;
// Room beside the largest and smallest Δt, so their markers are not cut.
const stepAxisPadding = 1.5;
// The error axis runs over whole decades around the errors, a grid line
// every decade, or every second, third … decade so that at most six are drawn.
const mostErrorGridLines = 6;

// An error that a logarithmic axis can show.
const drawable = (error: number) => Number.isFinite(error) && error > 0;

// The window's words for the core's reading: a number only where it measured
// one. Errors at rounding level give a ratio of two rounding noises, an error
// as large as the solution or one that does not fall with Δt measures
// nothing, an error still a quarter of the solution at T/50 is not yet in the
// asymptotic range, and an order that still moves by more than 0.1 between
// the last two halvings is not yet the asymptotic one.
function orderText(title: string, reading: OrderReading): string {
  switch (reading.verdict) {
    case 'measured':
      return reading.stillTooCoarse
        ? tr('%1: observed order %2, steps still too coarse for the order to show', title, fixed(reading.order, 2))
        : tr('%1: observed order %2', title, fixed(reading.order, 2));
    case 'exactToRoundOff':
      return tr('%1: exact to round-off', title);
    case 'notConverging':
      return tr('%1: not converging', title);
    case 'asLargeAsSolution':
      return tr('%1: error as large as the solution', title);
    case 'notYetAsymptotic':
      return tr('%1: not yet in the asymptotic range', title);
    case 'noOrder':
      return tr('%1: observed order %2', title, '\u2014');
  }
}

export class OrderView {
  readonly chart: Chart;
  private readonly orderLabels: HTMLElement[] = [];
  private study: OrderStudy | null = null;
  private time = 1;
  private errorRange: [number, number] = [0.1, 10];
  private decadesPerLine = 1;

  constructor(parent: HTMLElement) {
    this.chart = new Chart(parent, {
      id: 'orderView',
      height: 300,
      title: () => tr('Order of accuracy'),
      description: () => tr('%1: the error at T against \u2206t of every method, both logarithmic; the markers at the current \u2206t.',
        tr('Order of accuracy')),
      x: {
        range: () => [this.time / mostStudySteps / stepAxisPadding, (this.time / fewestStudySteps) * stepAxisPadding],
        log: true, splits: decades, label: (v) => String(v), title: () => tr('\u2206t'),
      },
      y: {
        range: () => this.errorRange, log: true,
        splits: (min, max) => decades(min, max).filter((_, i) => i % this.decadesPerLine === 0),
        label: exponentLabel,
      },
      series: [
        ...methodTable.map((m) => ({ name: m.name + 'OrderSeries', colour: m.colour, dash: m.dash,
          title: () => tr(m.title) })),
        { name: 'orderMarkerSeries', colour: '#000000', marker: true, title: () => tr('current \u2206t') },
      ],
      columns: ['\u0394t', 'error at T'],
      hoverNames: () => ['\u2206t', tr('error at T')],
    });
    for (const m of methodTable) {
      const label = element('p', { id: m.name + 'OrderLabel', class: 'readout', 'aria-live': 'polite' }, parent);
      label.style.color = m.darkColour;
      this.orderLabels.push(label);
    }
  }

  // A new study's curves and ranges (the equation or T changed).
  showStudy(study: OrderStudy, time: number): void {
    this.study = study;
    this.time = time;
    let smallest = Infinity;
    let largest = 0;
    methodTable.forEach((_, m) => {
      const x: number[] = [];
      const y: number[] = [];
      study.errors[m].forEach((error, i) => {
        if (!drawable(error)) return;
        x.push(study.timeSteps[i]);
        y.push(error);
        smallest = Math.min(smallest, error);
        largest = Math.max(largest, error);
      });
      this.chart.setPoints(m, { x, y });
    });
    if (!(largest > 0)) {
      smallest = 1e-1;
      largest = 1e1;
    }
    let low = Math.floor(Math.log10(smallest));
    let high = Math.ceil(Math.log10(largest));
    if (high <= low) high = low + 1;
    const k = Math.floor((high - low + mostErrorGridLines - 1) / mostErrorGridLines);
    low = Math.floor(low / k) * k;
    high = Math.ceil(high / k) * k;
    this.decadesPerLine = k;
    this.errorRange = [Number(`1e${low}`), Number(`1e${high}`)];
    this.translate();
  }

  // One marker on each curve at the current NT.
  showMarkers(steps: number, timeStep: number): void {
    const study = this.study!;
    const i = study.steps.indexOf(steps);
    const x: number[] = [];
    const y: number[] = [];
    methodTable.forEach((_, m) => {
      const error = i >= 0 ? study.errors[m][i] : NaN;
      if (drawable(error)) {
        x.push(timeStep);
        y.push(error);
      }
    });
    this.chart.setPoints(methodTable.length, { x, y });
    this.chart.redraw();
  }

  highlight(method: number): void {
    methodTable.forEach((_, i) => this.chart.setOpacity(i, opacityOf(i, method)));
    this.chart.redraw();
  }

  translate(): void {
    this.chart.describe();
    if (!this.study) return;
    methodTable.forEach((m, i) => {
      showText(this.orderLabels[i], orderText(tr(m.title), this.study!.readings[i]));
    });
  }
}
