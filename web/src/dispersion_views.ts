// SPDX-License-Identifier: GPL-3.0-or-later
// A scheme's two error charts against the wave number κ/κ_N (0 … 0.5, the
// shortest wave a grid carries, two steps long, at 0.5), with the pulse's
// spectrum as green bars behind them, so one sees which errors the pulse
// actually meets:
//  "Dispersion error"  arg G / (π·α): exact transport advances a mode by
//                      α·θ per step, so the exact line runs from (0, 0) to
//                      (0.5, 1); below it the scheme's waves lag.
//  "Dissipation error" the damping −ln|G| per step as it is, from −3 to 3;
//                      exact transport keeps |G| = 1, the zero line; below
//                      zero a wave grows (α > 1).
// Bar j stands at κ = j/(NX − 1), as wide as the desktop draws it: 3 % of
// the spacing per bar below 50 bars, 1 % above.
import { AxisLayout, Chart, evenSplits } from './chart';
import { DispersionCurves, PulseView } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { colours, SchemeRow } from './schemes';

// A value axis's labels as Qt writes them without a format: fixed decimals,
// one more than the tick spacing's first significant digit needs.
export function tickLabel(value: number, spacing: number): string {
  const decimals = Math.max(-Math.floor(Math.log10(spacing)), 0) + 1;
  return fixed(value, decimals);
}

const labelled = (range: [number, number], ticks: number, title?: () => string): AxisLayout => ({
  range: () => range,
  splits: evenSplits(ticks - 1),
  label: (v) => tickLabel(v, (range[1] - range[0]) / (ticks - 1)),
  title,
});

export class DispersionViews {
  readonly dispersion: Chart;
  readonly dissipation: Chart;
  private barWidth = 0;

  constructor(parent: HTMLElement, scheme: SchemeRow) {
    const make = (kind: 'Dispersion' | 'Dissipation') => {
      const title = kind === 'Dispersion' ? 'Dispersion error' : 'Dissipation error';
      const what = kind === 'Dispersion'
        ? '%1 of %2: the phase error \u03a9/(c\u22c5\u03f0_N) against \u03f0/\u03f0_N in red, exact transport in blue, the pulse\'s spectrum as green bars.'
        : '%1 of %2: the damping \u03b3/(c\u22c5\u03f0_N) per step against \u03f0/\u03f0_N in red, no damping in blue, the pulse\'s spectrum as green bars.';
      return new Chart(parent, {
        id: scheme.name + kind + 'View',
        height: 200,
        title: () => tr(title),
        description: () => tr(what, tr(title), tr(scheme.title)),
        x: labelled([0, 0.5], 3, () => '\u03f0 / \u03f0_N'),
        y: labelled(kind === 'Dispersion' ? [0, 2] : [-3, 3], 3,
          () => (kind === 'Dispersion' ? '\u03a9 / (c\u22c5\u03f0_N)' : '\u03b3 / (c\u22c5\u03f0_N)')),
        series: [
          { name: scheme.name + kind + 'Bars', colour: colours.spectrumBars, barWidth: () => this.barWidth, column: 2,
            title: () => tr('spectrum of the pulse'), hoverValueName: () => tr('spectrum') },
          { name: scheme.name + 'Exact' + kind + 'Series', colour: colours.exactLine, title: () => tr('Exact') },
          { name: scheme.name + kind + 'Series', colour: colours.schemeCurve, title: () => tr(scheme.title) },
        ],
        // The desktop's columns: a curve's value in the second, a bar's
        // height in the third.
        columns: ['\u03f0/\u03f0_N', kind === 'Dispersion' ? '\u03a9/(c\u22c5\u03f0_N)' : '\u03b3/(c\u22c5\u03f0_N)',
          'spectrum (bar height)'],
        hoverNames: () => ['\u03f0/\u03f0_N', kind === 'Dispersion' ? '\u03a9/(c\u22c5\u03f0_N)' : '\u03b3/(c\u22c5\u03f0_N)'],
      });
    };
    this.dispersion = make('Dispersion');
    this.dissipation = make('Dissipation');
    // A scheme without dissipation keeps |G| = 1: the zero line, never redrawn.
    this.dispersion.setPoints(1, { x: [0, 0.5], y: [0, 1] });
    this.dissipation.setPoints(1, { x: [0, 0.5], y: [0, 0] });
  }

  showSpectrum(pulse: PulseView): void {
    const count = pulse.bars.length;
    const spacing = count > 0 ? 0.5 / count : 0.5;
    const kappa = Float64Array.from(pulse.bars, (_, j) => j * spacing);
    this.barWidth = spacing * (count < 50 ? count * 0.03 : count * 0.01);
    for (const chart of [this.dispersion, this.dissipation]) {
      chart.setPoints(0, { x: kappa, y: pulse.bars });
      chart.redraw();
    }
  }

  showCurves(kappa: Float64Array, curves: DispersionCurves): void {
    this.dispersion.setPoints(2, { x: kappa, y: curves.dispersion });
    this.dissipation.setPoints(2, { x: kappa, y: curves.dissipation });
    this.dispersion.redraw();
    this.dissipation.redraw();
  }

  translate(): void {
    this.dispersion.describe();
    this.dissipation.describe();
  }
}
