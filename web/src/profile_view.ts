// SPDX-License-Identifier: GPL-3.0-or-later
// The starting pulse u(x, 0) sampled on the grid, over the left half of the
// domain (0 ≤ x ≤ 5, where the pulses lie), from 0 to a little above 1 so
// that the top of a pulse stays in sight (the wave packet, which swings
// between −1 and 1, from a little below −1). No labels: the picture says which
// pulse, the solution chart says the rest.
import { Chart, evenSplits } from './chart';
import { PulseView } from './core/velmora_core';
import { tr } from './i18n';
import { colours } from './schemes';

export class ProfileView {
  readonly chart: Chart;
  private lowest = 0;

  constructor(parent: HTMLElement) {
    this.chart = new Chart(parent, {
      id: 'profileView',
      height: 160,
      title: () => tr('Initial profile'),
      description: () => tr('%1: the starting pulse u(x, 0) on the grid, over the left half of the domain, 0 \u2264 x \u2264 5.',
        tr('Initial profile')),
      x: { range: () => [0, 5], splits: evenSplits(4), label: () => '', size: 8 },
      y: { range: () => [this.lowest, 1.003], splits: evenSplits(4), label: () => '', size: 8 },
      series: [{ name: 'profileSeries', colour: colours.exactLine }],
      columns: ['x', 'u'],
    });
  }

  show(pulse: PulseView, packet: boolean): void {
    this.lowest = packet ? -1.003 : 0;
    this.chart.setPoints(0, { x: pulse.x, y: pulse.u });
    this.chart.redraw();
  }

  translate(): void {
    this.chart.describe();
  }
}
