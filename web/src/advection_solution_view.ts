// SPDX-License-Identifier: GPL-3.0-or-later
// A scheme's solution chart: u against x over the whole domain 0 ≤ x ≤ 10,
// on the fixed range −0.5 … 1.5 (an overshoot shows, a blow-up leaves the
// picture rather than squeezing the pulse flat). A run draws a snapshot at
// its start and each time t passes a whole number, the older ones dimmed to
// half; the live curve is the newest level, thin and red; the exact solution
// at the run's time dashed black over it; for the wave packet, a thin green
// line at x = 2.5 + (group speed)·t, where the dispersion relation says the
// numerical packet must be, on the range −1.5 … 1.5 that the packet swings in.
import { splitLabel } from './chart_fit';
import { Chart, evenSplits, Points } from './chart';
import { Curve } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { colours, SchemeRow, snapshotColours } from './schemes';
import { domainLength } from './velmora_state';

// A run of t = 0 … 5 passes the whole times 1 … 5: six snapshots at most.
export const mostSnapshots = 6;
// Older snapshots at half strength, the newest at full.
export const dimmedOpacity = 0.5;

export class AdvectionSolutionView {
  readonly chart: Chart;
  private snapshots = 0;
  private packet = false;

  constructor(parent: HTMLElement, scheme: SchemeRow) {
    this.chart = new Chart(parent, {
      id: scheme.name + 'SolutionView',
      height: 300,
      title: () => tr('Solution'),
      description: () => this.description(scheme),
      x: { range: () => [0, domainLength], splits: evenSplits(4), label: splitLabel },
      y: { range: () => this.range(), splits: evenSplits(4), label: splitLabel },
      series: [
        // A snapshot is named by its time when it is taken, "t = 1.50", as
        // the window names it; until then by its place.
        ...Array.from({ length: mostSnapshots }, (_, i) => ({
          name: `series ${i + 1}`, colour: snapshotColours[i % snapshotColours.length],
          // In its values "Lax-Wendroff, t = 1.50", in the legend its time alone.
          hoverTitle: (time: string) => `${tr(scheme.title)}, ${time}`,
        })),
        { name: scheme.name + 'CurrentSolution', colour: colours.schemeCurve, width: 1, title: () => tr(scheme.title) },
        { name: scheme.name + 'ExactSolution', colour: colours.exactSolution, width: 1.5, dash: [6, 3],
          title: () => tr('Exact solution') },
        { name: 'groupPositionSeries', colour: colours.groupPosition, width: 1,
          title: () => tr('x = 2.5 + group speed \u00b7 t') },
      ],
      columns: ['x', 'u'],
    });
  }

  // The text alternative: what the chart draws now, and only that (its
  // values are in the table beside it).
  private description(scheme: SchemeRow): string {
    const drawn = (i: number) => this.chart?.points(i).x.length > 0;
    const parts = [tr('%1 of %2: u against x.', tr('Solution'), tr(scheme.title))];
    if (this.snapshots > 0)
      parts.push(tr('Snapshots at %1, the older ones dimmed.', this.chart.seriesNames().slice(0, this.snapshots).join(', ')));
    if (drawn(mostSnapshots)) parts.push(tr('The live curve in red.'));
    if (drawn(mostSnapshots + 1)) parts.push(tr('The exact solution dashed black.'));
    if (drawn(mostSnapshots + 2)) parts.push(tr('A thin green line where the group speed puts the wave packet.'));
    if (parts.length === 1) parts.push(tr('No run yet.'));
    return parts.join(' ');
  }

  // Takes the run off the chart.
  clear(): void {
    for (let i = 0; i < mostSnapshots; ++i) {
      this.chart.setPoints(i, { x: [], y: [] });
      this.chart.renameSeries(i, undefined);
    }
    this.snapshots = 0;
    this.chart.setPoints(mostSnapshots, { x: [], y: [] });
    this.chart.setPoints(mostSnapshots + 2, { x: [], y: [] });
    this.chart.redraw();
  }

  // The range of u: −0.5 … 1.5 for the pulses of height 1 over 0, −1.5 … 1.5
  // for the wave packet.
  private range(): [number, number] {
    return this.packet ? [-1.5, 1.5] : [-0.5, 1.5];
  }

  // Whether the pulse is the wave packet: its range, and its line in the text alternative.
  setPacket(packet: boolean): void {
    this.packet = packet;
    this.chart.describe();
  }

  // The group line across the chart's range at x; none where x is not a
  // number (no packet, or a line gone out through a held end).
  showGroupPosition(x: number): void {
    const [lowest, highest] = this.range();
    this.chart.setPoints(mostSnapshots + 2, Number.isFinite(x) ? { x: [x, x], y: [lowest, highest] } : { x: [], y: [] });
  }

  // A level kept as a snapshot at time t; the ones before it dimmed.
  addSnapshot(level: Points, t: number): void {
    if (this.snapshots >= mostSnapshots) return;
    for (let i = 0; i < this.snapshots; ++i) this.chart.setOpacity(i, dimmedOpacity);
    this.chart.setOpacity(this.snapshots, 1);
    this.chart.renameSeries(this.snapshots, tr('t = %1', fixed(t, 2)));
    this.chart.setPoints(this.snapshots++, level);
  }

  snapshotCount(): number {
    return this.snapshots;
  }

  showCurrent(level: Points): void {
    this.chart.setPoints(mostSnapshots, level);
  }

  showExact(exact: Curve | null): void {
    this.chart.setPoints(mostSnapshots + 1, exact ?? { x: [], y: [] });
  }

  redraw(): void {
    this.chart.redraw();
  }

  translate(): void {
    this.chart.describe();
  }
}
