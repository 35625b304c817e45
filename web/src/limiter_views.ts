// SPDX-License-Identifier: GPL-3.0-or-later
// The high-resolution tab's left column: the limiter, its Sweby diagram and
// the total variation of the running solution.
//  Sweby: the scheme is TVD for α ≤ 1 when φ = 0 for θ ≤ 0 and
//  0 ≤ φ ≤ min(2θ, 2) above (the light region); between minmod (below) and
//  superbee (above) it is second order as well (the darker region). The red
//  curve is φ(θ) of the chosen limiter, the black dots the (θ, φ) pairs of
//  the step shown, within the frame θ, φ ∈ [−1, 3].
//  Total variation: TV(u) = Σ|u_{i+1} − u_i| against t; a wiggle adds to it,
//  so a TVD scheme keeps it from growing. Its range is twice the pulse's own
//  TV (2 for a pulse that rises and falls, 1 for the step), so growth has
//  room above it (Beam-Warming's largest, 3.8 on the rectangle, stays below 4).
import { Chart, evenSplits } from './chart';
import { LimiterCurve, Pulse, swebyLeft, swebyRight } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { element } from './methods';
import { colours, limiterTitles } from './schemes';

export class LimiterViews {
  readonly limiterComboBox: HTMLSelectElement;
  readonly sweby: Chart;
  readonly totalVariation: Chart;
  private variationTop = 4;

  constructor(parent: HTMLElement, choose: (limiter: number) => void) {
    this.limiterComboBox = element('select', { id: 'limiterComboBox', 'aria-label': 'Limiter' }, parent);
    limiterTitles.forEach((_, i) => element('option', { value: String(i) }, this.limiterComboBox));
    this.limiterComboBox.addEventListener('change', () => choose(Number(this.limiterComboBox.value)));

    const frame = () => [swebyLeft, swebyRight] as [number, number];
    this.sweby = new Chart(parent, {
      id: 'swebyView',
      height: 240,
      title: () => tr('Limiter'),
      description: () => tr('%1: \u03c6(\u03b8) of the chosen limiter in red over the TVD region and its second-order part, the (\u03b8, \u03c6) pairs of the step shown in black.',
        tr('Limiter')),
      x: { range: frame, splits: evenSplits(4), label: (v) => fixed(v, 0), title: () => '\u03b8' },
      y: { range: frame, splits: evenSplits(4), label: (v) => fixed(v, 0), title: () => '\u03c6(\u03b8)' },
      series: [
        { name: '', colour: colours.tvdRegion, region: true },
        { name: '', colour: colours.secondOrderRegion, region: true },
        { name: 'limiterSeries', colour: colours.schemeCurve },
        { name: 'swebyPointSeries', colour: '#000000', dots: 6 },
      ],
      columns: ['\u03b8', '\u03c6'],
    });
    // Each region as one polygon: along its upper broken line, back along the lower.
    const polygon = (upper: number[][], lower: number[][]) => {
      const all = [...upper, ...[...lower].reverse()];
      return { x: all.map((p) => p[0]), y: all.map((p) => p[1]) };
    };
    this.sweby.setPoints(0, polygon([[0, 0], [1, 2], [swebyRight, 2]], [[0, 0], [swebyRight, 0]]));
    this.sweby.setPoints(1, polygon([[0, 0], [0.5, 1], [1, 1], [2, 2], [swebyRight, 2]],
      [[0, 0], [1, 1], [swebyRight, 1]]));

    this.totalVariation = new Chart(parent, {
      id: 'totalVariationView',
      height: 240,
      title: () => tr('Total variation'),
      description: () => tr('%1: TV(u) of the high-resolution run against t.', tr('Total variation')),
      // A run ends near t = 5 + dt, and dt is at most 0.5.
      x: { range: () => [0, 6], splits: evenSplits(6), label: (v) => fixed(v, 0), title: () => 't' },
      y: { range: () => [0, this.variationTop], splits: evenSplits(4), label: (v) => fixed(v, 1), title: () => 'TV(u)' },
      series: [{ name: 'totalVariationSeries', colour: colours.schemeCurve }],
      columns: ['t', 'TV(u)'],
      hoverNames: () => ['t', 'TV'],
    });
  }

  // The chosen limiter's curve; the points and the variation of an earlier
  // run go, they belong to the limiter it ran with.
  showLimiter(limiter: number, curve: LimiterCurve): void {
    this.limiterComboBox.value = String(limiter);
    this.sweby.setPoints(2, curve);
    this.clearRun();
  }

  // The range for the pulse: twice its own total variation.
  // The starting pulse rises to 1 and falls back (TV = 2), or only rises
  // (the step, TV = 1); the chart shows twice that, so the pulse's own TV
  // sits half-way up. The wave packet rises and falls once per wavelength:
  // twice the whole number above its own TV leaves the same room.
  setPulse(pulse: number, totalVariation: number): void {
    const start = pulse === Pulse.WavePacket ? Math.ceil(totalVariation) : pulse === Pulse.Step ? 1 : 2;
    this.variationTop = 2 * Math.max(start, 1);
  }

  clearRun(): void {
    this.sweby.setPoints(3, { x: [], y: [] });
    this.totalVariation.setPoints(0, { x: [], y: [] });
    this.sweby.redraw();
    this.totalVariation.redraw();
  }

  showStep(pairs: { x: ArrayLike<number>; y: ArrayLike<number> }, variation: { x: ArrayLike<number>; y: ArrayLike<number> }): void {
    this.sweby.setPoints(3, pairs);
    this.totalVariation.setPoints(0, variation);
    this.sweby.redraw();
    this.totalVariation.redraw();
  }

  setEnabled(enabled: boolean): void {
    this.limiterComboBox.disabled = !enabled;
  }

  translate(): void {
    Array.from(this.limiterComboBox.options).forEach((option, i) => (option.textContent = tr(limiterTitles[i])));
    this.limiterComboBox.setAttribute('aria-label', tr('Limiter'));
    this.sweby.describe();
    this.totalVariation.describe();
  }
}
