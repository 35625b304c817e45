// SPDX-License-Identifier: GPL-3.0-or-later
// One chart of the page: a uPlot plot whose every series has its own x and y
// (uPlot's "faceted" mode 2), as a Qt line series has. What uPlot has no
// option for is added in small pieces: the paths of chart_paths.ts (a path
// that joins a series' points in their order, since uPlot's own paths join
// them in order of x and a stability edge is a closed curve; markers and
// dots; bars standing on zero at their x, a spectrum behind a curve; a
// filled region, a polygon as an area between two broken lines is one) and,
// here, an equal-scale range for the stability map. The chart keeps every series'
// points as the desktop's series hold them, for the CSV.
import uPlot from 'uplot';
import { seriesOptions } from './chart_paths';
import { fittedRange, fittedSplits, tickLabel } from './chart_fit';
import { exponentLabel } from './methods';
import { drawFormula, hasSubscript } from './formula_text';

export interface SeriesLook {
  name: string; // the desktop series' object name, the CSV's series column
  colour: string;
  // A series of markers: a black disc ringed in white, no line (or a disc
  // of the series' colour, with `filledMarker`).
  marker?: boolean;
  filledMarker?: boolean;
  // The pen's width in CSS pixels (2 unless given) and its dash pattern.
  width?: number;
  dash?: number[];
  // A line whose every point is also drawn as a small ring.
  pointsShown?: boolean;
  // Round dots of this diameter in CSS pixels, no line.
  dots?: number;
  // Bars from 0 to y at each x, this wide in x units.
  barWidth?: () => number;
  // The points are one closed polygon, filled with the colour.
  region?: boolean;
  // The same, filled only, without an outline (a shade under curves, in a
  // colour of its own opacity).
  shade?: boolean;
  // The data file's column of the drawn value, counted from the horizontal
  // one (0): 1 unless given (a spectrum's bar heights have a column of their
  // own beside the curves' values).
  column?: number;
  // The curve's name in the legend and its hover values, as the desktop
  // names it ("Lax-Wendroff", "Exact solution"); none: the renamed name
  // (a snapshot's "t = 1.50"), or the values alone.
  title?: () => string;
  // Its name in the hover values, from the legend's, where the legend's
  // leaves out what the chart shows around it (a snapshot's time).
  hoverTitle?: (title: string) => string;
  // The name of its value in the hover values, where it is not the chart's
  // (a spectrum's bars: "spectrum").
  hoverValueName?: () => string;
}

export interface AxisLayout {
  // The fixed range of the axis, asked again at every redraw.
  range: () => [number, number];
  log?: boolean;
  // Where grid lines go, and the label of each ('' for none).
  splits: (min: number, max: number) => number[];
  label: (value: number, index: number, splits: number[]) => string;
  title?: () => string;
  // The room the axis takes beside the plot, in CSS pixels, where the
  // default does not suit (an axis without labels needs little).
  size?: number;
}

export interface ChartLayout {
  id: string; // the desktop view's object name, the element's id
  height: number;
  title: () => string;
  // The text alternative after the title: what the chart shows.
  description: () => string;
  x: AxisLayout;
  y: AxisLayout;
  series: SeriesLook[];
  // The data file's columns, named by the chart's quantities: the horizontal
  // one, the drawn value, and a second value where the series carry one
  // (setSecond: Im y beside Re y), as the desktop names them.
  columns: string[];
  // The number of x units drawn as long as one y unit (the stability map: 1).
  equalScale?: boolean;
  // The names the hover values give the two quantities, where they are not
  // the first two columns' (the desktop's "y" for Re y).
  hoverNames?: () => [string, string];
}

export interface Points {
  x: ArrayLike<number>;
  y: ArrayLike<number>;
}

// The event a chart's figure receives at every redraw.
export const chartRedrawn = 'chartredrawn';

const empty: Points = { x: [], y: [] };

export class Chart {
  readonly element: HTMLElement;
  private plot: uPlot;
  private data: Points[];
  private seconds: ArrayLike<number>[] = [];
  private names: (string | undefined)[] = [];
  private readonly layout: ChartLayout;
  // The View menu's two choices for this chart: ranges fitted to what it
  // draws instead of its fixed ones, and tick labels on both axes.
  private fitted = false;
  private labelled = false;
  // Called after every redraw (the legend follows the curves drawn).
  private readonly redrawn: (() => void)[] = [];
  private readonly ranges: Record<'x' | 'y', (u: uPlot) => [number, number]> = { x: () => [0, 1], y: () => [0, 1] };
  // The plot's height in CSS pixels: the layout's, or the room an embedded page gives it.
  private height: number;

  constructor(parent: HTMLElement, layout: ChartLayout) {
    this.layout = layout;
    this.height = layout.height;
    this.data = layout.series.map(() => empty);
    this.element = document.createElement('figure');
    this.element.id = layout.id;
    this.element.className = 'chart';
    parent.appendChild(this.element);

    const scale = (axis: AxisLayout, other: AxisLayout, horizontal: boolean): uPlot.Scale => {
      const range = (u: uPlot): [number, number] => (layout.equalScale ? this.equalRange(u, axis, other, horizontal)
        : this.fitted ? fittedRange(this.visiblePoints(), horizontal, axis.log ?? false, axis.range())
          : axis.range());
      this.ranges[horizontal ? 'x' : 'y'] = range;
      return { auto: false, distr: axis.log ? 3 : 1, log: 10, range };
    };
    const axisOptions = (axis: AxisLayout, key: string): uPlot.Axis => ({
      scale: key,
      splits: (u) => (this.fitted && !layout.equalScale ? fittedSplits(u.scales[key].min!, u.scales[key].max!, axis.log ?? false)
        : axis.splits(u.scales[key].min!, u.scales[key].max!)),
      // The splits are ours: uPlot's own filter of log splits is left out.
      filter: (_u, splits) => splits,
      values: (_u, splits) => splits.map((v, i) => (v == null ? '' : this.labelled && !axis.log ? tickLabel(v, splits)
        : this.labelled && axis.label(v, i, splits) === '' ? exponentLabel(v) : axis.label(v, i, splits))),
      label: axis.title ? axis.title() : undefined,
      grid: { stroke: '#d8d8d8', width: 1 },
      ticks: { show: false },
      size: () => (this.labelled || axis.size === undefined ? (key === 'y' ? 52 : axis.title ? 44 : 30) : axis.size),
    });
    const series: uPlot.Series[] = [{}, ...layout.series.map(seriesOptions)];
    // The width of its column, or of its own cell where the column lays out
    // no box of its own (display: contents, a page's middle widths).
    const columnWidth = () => Math.max(parent.clientWidth || this.element.clientWidth, 200);
    this.plot = new uPlot(
      {
        mode: 2,
        title: layout.title(),
        width: columnWidth(),
        height: layout.height,
        legend: { show: false },
        cursor: { show: false },
        scales: { x: scale(layout.x, layout.y, true), y: scale(layout.y, layout.x, false) },
        axes: [axisOptions(layout.x, 'x'), axisOptions(layout.y, 'y')],
        series,
      },
      this.facetedData() as unknown as uPlot.AlignedData,
      this.element,
    );
    // uPlot draws the axis titles on its canvas as plain text: a title with
    // an underscore ("ϰ / ϰ_N") is set with its subscript instead.
    const ctx = this.plot.ctx;
    const fill = ctx.fillText.bind(ctx);
    ctx.fillText = (text: string, x: number, y: number, maxWidth?: number) => {
      if (hasSubscript(text)) drawFormula(ctx, (t, tx, ty) => fill(t, tx, ty), text, x, y);
      else if (maxWidth === undefined) fill(text, x, y);
      else fill(text, x, y, maxWidth);
    };
    // The picture is one image to a screen reader, named by its text
    // alternative; the buttons beside it stay buttons.
    this.plot.root.setAttribute('role', 'img');
    this.describe();
    // The chart takes the width of its column, at every width of the page.
    const resized = new ResizeObserver(() => {
      const width = columnWidth();
      if (width !== this.plot.width) this.plot.setSize({ width, height: this.height });
    });
    resized.observe(parent);
    resized.observe(this.element);
  }

  // The stability map's plug-in: both ranges hold the frame and one unit is
  // as long across as up, so a circle is drawn round. The spare length goes
  // to both ends of the longer way.
  private equalRange(u: uPlot, axis: AxisLayout, other: AxisLayout, horizontal: boolean): [number, number] {
    const [min, max] = axis.range();
    const [otherMin, otherMax] = other.range();
    const width = u.bbox?.width || u.width;
    const height = u.bbox?.height || u.height;
    const unitsPerPixel = Math.max(
      (horizontal ? max - min : otherMax - otherMin) / width,
      (horizontal ? otherMax - otherMin : max - min) / height,
    );
    const half = ((horizontal ? width : height) * unitsPerPixel) / 2;
    const centre = (min + max) / 2;
    return [centre - half, centre + half];
  }

  private facetedData(): unknown[] {
    return [null, ...this.data.map((p) => [p.x, p.y])];
  }

  // The points of the series, replaced whole.
  setPoints(seriesIndex: number, points: Points): void {
    this.data[seriesIndex] = points;
  }

  points(seriesIndex: number): Points {
    return this.data[seriesIndex];
  }

  // A second value per point of a series, not drawn: written in the data
  // file's third column.
  setSecond(seriesIndex: number, values: ArrayLike<number>): void {
    this.seconds[seriesIndex] = values;
  }

  second(seriesIndex: number): ArrayLike<number> {
    return this.seconds[seriesIndex] ?? [];
  }

  columns(): string[] {
    return this.layout.columns;
  }

  // Draws the points given since the last redraw, and the ranges anew; the
  // figure tells what follows its values (its table of them) that it changed.
  redraw(): void {
    this.plot.setData(this.facetedData() as unknown as uPlot.AlignedData, true);
    if (this.fitted) this.rescale();
    this.redrawn.forEach((f) => f());
    this.element.dispatchEvent(new Event(chartRedrawn));
  }

  // Sets both ranges anew: uPlot asks a scale of fixed range (auto: false)
  // for it only as it lays the chart out, and a fitted range changes with the data.
  private rescale(): void {
    for (const key of ['x', 'y'] as const) {
      const [min, max] = this.ranges[key](this.plot);
      this.plot.setScale(key, { min, max });
    }
  }

  onRedraw(listener: () => void): void {
    this.redrawn.push(listener);
  }

  // The points of the series drawn now (a series of no points, or one made
  // invisible, is not), with their series' index.
  visiblePoints(): { index: number; points: Points }[] {
    return this.data.map((points, index) => ({ index, points }))
      .filter(({ index, points }) => points.x.length > 0 && this.opacity(index) > 0);
  }

  // Ranges fitted to what the chart draws ("Fit to data"), or its own
  // fixed ones; the stability map keeps its equal scale and cannot fit.
  get canFit(): boolean {
    return !this.layout.equalScale;
  }

  get isFitted(): boolean {
    return this.fitted;
  }

  setFitted(fitted: boolean): void {
    this.fitted = fitted && this.canFit;
    this.redraw();
    this.rescale();
  }

  // Tick labels on both axes ("Axis labels"), also where the chart has none of its own.
  get hasAxisLabels(): boolean {
    return this.labelled;
  }

  setAxisLabels(labelled: boolean): void {
    this.labelled = labelled;
    this.plot.redraw(false, true);
  }

  // The series' name in its legend entry and hover values ('' for none).
  seriesTitle(seriesIndex: number): string {
    return this.layout.series[seriesIndex].title?.() ?? this.names[seriesIndex] ?? '';
  }

  // The series' name in its hover values.
  hoverTitle(seriesIndex: number): string {
    const title = this.seriesTitle(seriesIndex);
    const full = this.layout.series[seriesIndex].hoverTitle;
    return full && title ? full(title) : title;
  }

  // The names of the horizontal quantity and of the series' value.
  hoverNames(seriesIndex: number): [string, string] {
    const [x, y] = this.layout.hoverNames?.() ?? [this.layout.columns[0], this.layout.columns[1]];
    return [x, this.layout.series[seriesIndex].hoverValueName?.() ?? y];
  }

  // The uPlot plot, for the modules that draw beside it (chart_hover.ts, chart_figure.ts).
  get uplot(): uPlot {
    return this.plot;
  }

  get look(): ChartLayout {
    return this.layout;
  }

  plotHeight(): number {
    return this.height;
  }

  // The plot this high from now on, at the width it has.
  setPlotHeight(height: number): void {
    if (height === this.height) return;
    this.height = height;
    this.plot.setSize({ width: this.plot.width, height });
  }

  // The element over the plot area that takes the pointer's events.
  get plotArea(): HTMLElement {
    return this.plot.over;
  }

  // The chart's values at a point of the screen (a pointer event's client
  // coordinates), or null outside the plot area.
  valueAt(clientX: number, clientY: number): { x: number; y: number } | null {
    const area = this.plot.over.getBoundingClientRect();
    const left = clientX - area.left;
    const top = clientY - area.top;
    if (!(left >= 0 && top >= 0 && left <= area.width && top <= area.height)) return null;
    return { x: this.plot.posToVal(left, 'x'), y: this.plot.posToVal(top, 'y') };
  }

  // The vertical axis's range as it is drawn now.
  yRange(): [number, number] {
    return [this.plot.scales.y.min!, this.plot.scales.y.max!];
  }

  // Where a point of the chart's values lies on the screen, in client coordinates.
  clientPointOf(x: number, y: number): { clientX: number; clientY: number } {
    const area = this.plot.over.getBoundingClientRect();
    return { clientX: area.left + this.plot.valToPos(x, 'x'), clientY: area.top + this.plot.valToPos(y, 'y') };
  }

  // The opacity of a series: 1 for the method of the current tab, 0.4 for the others.
  setOpacity(seriesIndex: number, opacity: number): void {
    this.plot.series[seriesIndex + 1].alpha = opacity;
  }

  // The colour of a series from now on (a marker takes its curve's colour).
  setColour(seriesIndex: number, colour: string): void {
    const s = this.plot.series[seriesIndex + 1];
    s.stroke = () => colour;
    s.fill = () => colour;
  }

  opacity(seriesIndex: number): number {
    return this.plot.series[seriesIndex + 1].alpha ?? 1;
  }

  // The colour a series is drawn in now.
  colour(seriesIndex: number): string {
    const stroke = this.plot.series[seriesIndex + 1].stroke as unknown;
    return String(typeof stroke === 'function' ? stroke(this.plot, seriesIndex + 1) : stroke);
  }

  // The title and the text alternative, in the current language.
  describe(): void {
    const title = this.layout.title();
    const titleElement = this.plot.root.querySelector('.u-title');
    if (titleElement) titleElement.textContent = title;
    this.plot.root.setAttribute('aria-label', this.layout.description());
    // The axis titles are painted on the canvas with the plot (uPlot keeps
    // them as the axes' labels), so a new language paints them again.
    let retitled = false;
    [this.layout.x, this.layout.y].forEach((axis, i) => {
      const plotAxis = this.plot.axes[i];
      if (!axis.title || !plotAxis) return;
      const title = axis.title();
      if (plotAxis.label !== title) {
        plotAxis.label = title;
        retitled = true;
      }
    });
    if (retitled) this.plot.redraw(false, true);
  }

  // The axis titles as they are painted, x then y ('' for none).
  axisTitles(): string[] {
    return this.plot.axes.map((axis) => axis.label ?? '');
  }

  title(): string {
    return this.layout.title();
  }

  // The series' names in the data file: the look's name unless renamed (a
  // snapshot by its time, "t = 1.50", as the desktop names it).
  seriesNames(): string[] {
    return this.layout.series.map((s, i) => this.names[i] ?? s.name);
  }

  renameSeries(seriesIndex: number, name: string | undefined): void {
    this.names[seriesIndex] = name;
  }

  valueColumn(seriesIndex: number): number {
    return this.layout.series[seriesIndex].column ?? 1;
  }
}

// Grid lines at every decade from min to max.
export function decades(min: number, max: number): number[] {
  const splits: number[] = [];
  for (let e = Math.ceil(Math.log10(min) - 1e-9); e <= Math.floor(Math.log10(max) + 1e-9); ++e)
    splits.push(Number(`1e${e}`));
  return splits;
}

// n + 1 grid lines from min to max.
export function evenSplits(count: number): (min: number, max: number) => number[] {
  return (min, max) => Array.from({ length: count + 1 }, (_, i) => min + ((max - min) * i) / count);
}
