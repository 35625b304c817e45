// SPDX-License-Identifier: GPL-3.0-or-later
// Why a scheme fails, the order chart: the L1 error at the end of a whole run
// against dx, both logarithmic, on the grids from the current one doubling up
// to 1024 intervals (α kept). A scheme of order p ends with an error C·dx^p,
// a line of slope p. The decades are fixed (dx 0.005 … 1, errors 1e-5 … 10),
// so a new study moves the curves and lays nothing out; the marker sits on
// the current grid of the current tab's scheme. Under the chart each scheme's
// order from the two finest grids, or in words why their ratio is no order.
//
// The study is computed in a Web Worker (order_worker.ts), so the page never
// waits for it. Every request counts up the generation; a study still
// running when the inputs change is stopped with its worker, and any answer
// of an older generation is dropped, so a study of older inputs is never drawn.
import { Chart, decades } from './chart';
import { OrderStudy } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { element, exponentLabel } from './methods';
import { showText } from './run_announcer';
import { schemeTable } from './schemes';
import type { StudyAnswer, StudyRequest } from './order_worker';

// The current scheme's curve at full strength, the others faded.
const fadedOpacity = 0.3;

// The window's words for the core's verdict: a number only where it measured one.
function orderText(study: OrderStudy): string {
  switch (study.verdict) {
    case 'measured': {
      const value = fixed(study.observedOrder!, 2);
      return study.stillTooCoarse ? tr('%1, grids still too coarse for the order to show', value) : value;
    }
    case 'exactToRoundOff':
      return tr('exact to round-off');
    case 'notConverging':
      return tr('not converging');
    case 'asLargeAsSolution':
      return tr('error as large as the solution');
    case 'notYetAsymptotic':
      return tr('not yet in the asymptotic range');
    case 'unstable':
      return tr('unstable');
    case 'noOrder':
      return '\u2013';
  }
}

export class AdvectionOrderView {
  readonly chart: Chart;
  private readonly labels: HTMLElement[] = [];
  private studies: OrderStudy[] | null = null;
  private current = 0;
  private worker: Worker | null = null;
  private busy = false;
  private generation = 0;
  private inputs = '';
  // The generations of the studies drawn, in turn (the tests read it).
  readonly drawn: number[] = [];

  constructor(parent: HTMLElement, private readonly workerUrl: string) {
    this.chart = new Chart(parent, {
      id: 'orderView',
      height: 240,
      title: () => tr('Order of accuracy'),
      description: () => tr('%1: the L1 error at the end of a run against dx for every scheme, both logarithmic; the marker on the current grid of %2.',
        tr('Order of accuracy'), tr(schemeTable[this.current].title)),
      x: { range: () => [0.005, 1], log: true, splits: decades, label: (v) => String(v), title: () => tr('dx') },
      y: { range: () => [1e-5, 10], log: true, splits: decades, label: exponentLabel, title: () => tr('L1 error') },
      series: [
        ...schemeTable.map((s) => ({ name: s.name + 'OrderSeries', colour: s.colour, dash: s.dash, pointsShown: true,
          title: () => tr(s.title) })),
        { name: 'orderMarker', colour: schemeTable[0].colour, marker: true, filledMarker: true,
          title: () => tr('current grid') },
      ],
      columns: ['dx', 'L1 error'],
      hoverNames: () => [tr('dx'), tr('L1 error')],
    });
    const readouts = element('div', { class: 'order-readouts' }, parent);
    // Each in its curve's colour, read out when its study's answer comes.
    for (const s of schemeTable) {
      const label = element('p', { id: s.name + 'OrderLabel', class: 'readout', 'aria-live': 'polite' }, readouts);
      label.style.color = s.darkColour;
      this.labels.push(label);
    }
  }

  // A study of these inputs, unless it is the one already asked for (Start
  // makes the state anew from unchanged inputs: the study stands).
  request(limiter: number, pulse: number, packetWaveNumber: number, intervals: number, steps: number,
    boundary: number): void {
    const inputs = [limiter, pulse, packetWaveNumber, intervals, steps, boundary].join(' ');
    if (this.generation > 0 && inputs === this.inputs) return;
    this.inputs = inputs;
    ++this.generation;
    // Nothing of the older inputs stays on screen while the new study runs.
    this.studies = null;
    schemeTable.forEach((_, i) => this.chart.setPoints(i, { x: [], y: [] }));
    this.translate();
    this.emphasize(this.current);
    // A worker busy with a study of older inputs would answer late: it is
    // stopped, and a fresh one takes the new request at once.
    if (this.busy) {
      this.worker?.terminate();
      this.worker = null;
    }
    if (!this.worker) {
      this.worker = new Worker(this.workerUrl, { type: 'module' });
      this.worker.addEventListener('message', (event: MessageEvent<StudyAnswer>) => this.receive(event.data));
      this.worker.addEventListener('error', (event) => {
        event.preventDefault();
        throw new Error(`order study: ${event.message}`);
      });
    }
    const request: StudyRequest = { generation: this.generation, limiter, pulse, packetWaveNumber, intervals, steps,
      boundary };
    this.busy = true;
    this.worker.postMessage(request);
  }

  get pending(): boolean {
    return this.busy;
  }

  get shownGeneration(): number {
    return this.studies ? this.generation : 0;
  }

  currentGeneration(): number {
    return this.generation;
  }

  private receive(answer: StudyAnswer): void {
    if (answer.generation !== this.generation) return; // asked for inputs that have changed since
    this.busy = false;
    this.studies = answer.studies;
    answer.studies.forEach((study, i) => {
      // A logarithmic axis has no place for an error of 0 (α = 1 is exact).
      const x: number[] = [];
      const y: number[] = [];
      study.errors.forEach((error, g) => {
        if (error > 0) {
          x.push(study.spatialSteps[g]);
          y.push(error);
        }
      });
      this.chart.setPoints(i, { x, y });
    });
    this.translate();
    this.emphasize(this.current);
    this.drawn.push(answer.generation);
  }

  // The current scheme's curve at full strength and the marker on its first
  // grid, in its colour.
  emphasize(scheme: number): void {
    this.current = scheme;
    schemeTable.forEach((_, i) => this.chart.setOpacity(i, i === scheme ? 1 : fadedOpacity));
    const study = this.studies?.[scheme];
    const first = study && study.errors.length > 0 ? study.errors[0] : NaN;
    this.chart.setPoints(schemeTable.length, first > 0 ? { x: [study!.spatialSteps[0]], y: [first] } : { x: [], y: [] });
    this.chart.setColour(schemeTable.length, schemeTable[scheme].colour);
    this.chart.redraw();
    this.chart.describe();
  }

  translate(): void {
    this.chart.describe();
    schemeTable.forEach((s, i) => {
      const value = this.studies ? orderText(this.studies[i]) : '\u2026';
      showText(this.labels[i], tr('%1: %2', tr(s.title), value));
    });
  }
}
