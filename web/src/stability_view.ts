// SPDX-License-Identifier: GPL-3.0-or-later
// Why a method fails, the first picture: the region of absolute stability of
// every method in the plane of z = λΔt, drawn by its edge |R(z)| = 1 (for
// leapfrog the segment from -i to i, for backward Euler the circle
// |z - 1| = 1, for the trapezoidal rule the imaginary axis), with z marked
// and the current tab's stable set lightly shaded in its colour, so the
// stable side shows: inside for the explicit methods, outside the circle for
// backward Euler, left of the axis for the trapezoidal rule. Below it z and,
// per method, the modulus of its amplification factor. A unit is as long
// across as up, so Euler's region, the disc |z + 1| <= 1, is drawn round.
import { Chart } from './chart';
import { Amplification, Growth, QuenlithCore } from './core/quenlith_core';
import { complexText, fixed } from './format';
import { tr } from './i18n';
import { element, methodTable, opacityOf } from './methods';
import { showText } from './run_announcer';

// The window's words for the core's verdict on a long run at z. A method of
// two levels grows like the larger root ζ of its characteristic equation;
// leapfrog's modulus is 1 at z = ±i, where its double root still grows like
// n, so there the number alone would say "stable": the words say it grows.
const twoLevelTexts: Record<Growth, string> = {
  bounded: '%1: max |\u03b6| = %2',
  linear: '%1: max |\u03b6| = %2, a double root: grows linearly',
  geometric: '%1: max |\u03b6| = %2 > 1, grows',
};
function amplificationText(method: number, modulus: number, growth: Growth): string {
  // An implicit method whose factor 1 - z (or 1 - z/2) vanishes: the step
  // divides by zero and has no value.
  if (!Number.isFinite(modulus)) return '%1: the step is singular (division by zero), no value';
  if (methodTable[method].levels === 2) return twoLevelTexts[growth];
  return growth === 'geometric' ? '%1: |R(z)| = %2 > 1, grows' : '%1: |R(z)| = %2';
}

// Near 0 the two-step edge hugs the imaginary axis (Re z ≈ -(Im z)⁴/8), so
// an edge with no stable area beside it (leapfrog's segment, which lies on
// the axis) is drawn last, on top; the others in the rows' order.
function drawingOrder(stableRegions: { x: Float64Array }[]): number[] {
  const methods = stableRegions.map((_, m) => m);
  return [...methods.filter((m) => stableRegions[m].x.length > 0), ...methods.filter((m) => stableRegions[m].x.length === 0)];
}

// The shade's opacity, 48 of 255 as the window's: light enough that the
// edges, the marker and the grid read through it.
const shadeAlpha = 48 / 255;

function shadeColour(colour: string): string {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
  return `rgba(${r}, ${g}, ${b}, ${shadeAlpha})`;
}

// Series 0 is the shade, under every edge; the edges follow in drawing
// order, the marker last.
const shadeSeries = 0;
const edgeSeries = (i: number) => 1 + i;

export class StabilityView {
  readonly chart: Chart;
  readonly stabilityMarkerLabel: HTMLElement;
  private readonly amplificationLabels: HTMLElement[] = [];
  private readonly stableRegions: { x: Float64Array; y: Float64Array }[];
  private readonly drawingOrder: number[];
  private readonly markerSeries: number;
  private readout: Amplification | null = null;

  constructor(parent: HTMLElement, core: QuenlithCore) {
    const frame = core.stabilityFrame();
    this.stableRegions = methodTable.map((_, m) => core.stableRegion(m));
    const drawn = (this.drawingOrder = drawingOrder(this.stableRegions));
    this.markerSeries = 1 + drawn.length;
    // A grid line at every whole number, a label at every second one from
    // the frame's edge.
    const plane = (min: number, max: number, title: string) => ({
      range: (): [number, number] => [min, max],
      splits: (low: number, high: number) => {
        const s: number[] = [];
        for (let v = Math.ceil(low); v <= Math.floor(high); ++v) s.push(v);
        return s;
      },
      label: (v: number) => (Math.abs(v - min) % 2 === 0 ? fixed(v, 0) : ''),
      title: () => tr(title),
    });
    this.chart = new Chart(parent, {
      id: 'stabilityView',
      height: 300,
      equalScale: true,
      title: () => tr('Stability regions'),
      description: () => tr('%1: the edge of every method\'s stability region in the plane of z = \u03bb\u2206t, equal scale, the marker at z.',
        tr('Stability regions')),
      x: plane(frame.realMin, frame.realMax, 'Re z'),
      y: plane(frame.imagMin, frame.imagMax, 'Im z'),
      series: [
        // No name: a picture only, which the data file leaves out as the desktop's does.
        { name: '', colour: 'transparent', shade: true },
        ...drawn.map((m) => ({ name: methodTable[m].name + 'StabilitySeries', colour: methodTable[m].colour,
          dash: methodTable[m].dash })),
        { name: 'stabilityMarkerSeries', colour: '#000000', marker: true },
      ],
      columns: ['Re z', 'Im z'],
    });
    drawn.forEach((m, i) => this.chart.setPoints(edgeSeries(i), core.stabilityBoundary(m)));
    this.stabilityMarkerLabel = element('p', { id: 'stabilityMarkerLabel', class: 'readout' }, parent);
    // Read out when z moves, not when the same values are drawn again.
    for (const m of methodTable) {
      const label = element('p', { id: m.name + 'AmplificationLabel', class: 'readout', 'aria-live': 'polite' }, parent);
      label.style.color = m.darkColour;
      this.amplificationLabels.push(label);
    }
  }

  // The marker and the readouts at z = λΔt of the controls.
  show(readout: Amplification): void {
    this.readout = readout;
    this.chart.setPoints(this.markerSeries, { x: [readout.marker.re], y: [readout.marker.im] });
    this.chart.redraw();
    this.translate();
  }

  // The tab's method at full strength, its stable set shaded in its colour.
  highlight(method: number): void {
    this.drawingOrder.forEach((m, i) => this.chart.setOpacity(edgeSeries(i), opacityOf(m, method)));
    this.chart.setPoints(shadeSeries, this.stableRegions[method]);
    this.chart.setColour(shadeSeries, shadeColour(methodTable[method].colour));
    this.chart.redraw();
  }

  translate(): void {
    this.chart.describe();
    const r = this.readout;
    if (!r) return;
    const z = complexText(r.z.re, r.z.im);
    this.stabilityMarkerLabel.textContent = r.outside
      ? tr('z = \u03bb\u2206t = %1, outside the map: marked at its edge', z)
      : tr('z = \u03bb\u2206t = %1', z);
    methodTable.forEach((m, i) => {
      showText(this.amplificationLabels[i],
        tr(amplificationText(i, r.moduli[i], r.growth[i]), tr(m.title), fixed(r.moduli[i], 4)));
    });
  }
}
