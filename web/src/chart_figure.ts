// SPDX-License-Identifier: GPL-3.0-or-later
// "Save image…" as the desktop saves a chart: a figure for a hand-out, whose
// reader has no pointer to hover with. At least 720 × 480 CSS pixels for the
// chart (the smallest size at which its legend and labels stay whole, larger
// where the chart on the page is), with its title above, tick labels on both
// axes, the legend of its named curves under the plot, and under all that the
// settings line ("Velmora — pulse: gauss, nx: 64, …"), wrapped to the
// figure's width; at the screen's pixel ratio. The chart is drawn at the
// figure's size and put back at once, before the page paints again.
import uPlot from 'uplot';
import { Chart } from './chart';
import { legendEntries, LegendEntry } from './chart_legend';

const smallestWidth = 720;
const smallestHeight = 480;
const titleHeight = 28;
const legendRowHeight = 20;
const captionFont = '13px sans-serif';
const captionLineHeight = 18;
const margin = 8;

// The caption's lines, broken between words to fit the width.
function wrapped(ctx: CanvasRenderingContext2D, text: string, width: number): string[] {
  const lines: string[] = [];
  let line = '';
  for (const word of text.split(' ')) {
    const longer = line ? `${line} ${word}` : word;
    if (line && ctx.measureText(longer).width > width) {
      lines.push(line);
      line = word;
    } else line = longer;
  }
  if (line) lines.push(line);
  return lines;
}

// The legend's entries laid out in rows across the width: [entry, x, row].
function legendLayout(ctx: CanvasRenderingContext2D, entries: LegendEntry[], width: number): [LegendEntry, number, number][] {
  const placed: [LegendEntry, number, number][] = [];
  let x = margin;
  let row = 0;
  for (const entry of entries) {
    const w = 30 + ctx.measureText(entry.title).width + 16;
    if (x + w > width - margin && x > margin) {
      x = margin;
      ++row;
    }
    placed.push([entry, x, row]);
    x += w;
  }
  return placed;
}

// Draws the chart at the figure's size and hands its canvas's picture to `use`.
function drawnAt(chart: Chart, width: number, height: number, use: (canvas: HTMLCanvasElement) => void): Promise<void> {
  const plot = chart.uplot;
  const own = { width: plot.width, height: plot.height };
  const labelled = chart.hasAxisLabels;
  return new Promise((resolve) => {
    const hooks = plot.hooks as { draw?: ((u: uPlot) => void)[] };
    const draw = hooks.draw ?? (hooks.draw = []);
    const once = () => {
      draw.splice(draw.indexOf(once), 1);
      use(plot.ctx.canvas);
      // Put back once uPlot's drawing is over: a size set while it draws is lost.
      queueMicrotask(() => {
        chart.setAxisLabels(labelled);
        plot.setSize(own);
        resolve();
      });
    };
    draw.push(once);
    chart.setAxisLabels(true);
    plot.setSize({ width, height });
  });
}

export async function figureCanvas(chart: Chart, caption: string): Promise<HTMLCanvasElement> {
  const ratio = uPlot.pxRatio;
  const width = Math.max(smallestWidth, chart.uplot.width);
  const canvas = document.createElement('canvas');
  const ctx = canvas.getContext('2d')!;
  ctx.font = captionFont;
  const lines = caption ? wrapped(ctx, caption, width - 2 * margin) : [];
  const captionHeight = lines.length ? lines.length * captionLineHeight + 2 * margin : 0;
  const entries = legendEntries(chart);
  const placed = entries.length ? legendLayout(ctx, entries, width) : [];
  const legendHeight = placed.length ? (placed[placed.length - 1][2] + 1) * legendRowHeight + margin : 0;
  const chartHeight = Math.max(smallestHeight, chart.uplot.height + titleHeight + legendHeight);
  const plotHeight = chartHeight - titleHeight - legendHeight;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round((chartHeight + captionHeight) * ratio);
  ctx.scale(ratio, ratio);
  ctx.fillStyle = 'white';
  ctx.fillRect(0, 0, width, chartHeight + captionHeight);
  ctx.fillStyle = 'black';
  ctx.font = 'bold 15px sans-serif';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText(chart.title(), width / 2, titleHeight / 2);
  await drawnAt(chart, width, plotHeight, (plot) => ctx.drawImage(plot, 0, titleHeight, width, plotHeight));
  ctx.font = captionFont;
  ctx.textAlign = 'left';
  for (const [entry, x, row] of placed) {
    const y = titleHeight + plotHeight + row * legendRowHeight + legendRowHeight / 2;
    ctx.globalAlpha = Math.max(entry.opacity, 0.5);
    ctx.strokeStyle = ctx.fillStyle = entry.colour;
    if (entry.marker) {
      ctx.beginPath();
      ctx.arc(x + 11, y, 4.5, 0, 2 * Math.PI);
      ctx.fill();
    } else {
      ctx.lineWidth = 3;
      ctx.setLineDash(entry.dash ?? []);
      ctx.beginPath();
      ctx.moveTo(x, y);
      ctx.lineTo(x + 22, y);
      ctx.stroke();
      ctx.setLineDash([]);
    }
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'black';
    ctx.fillText(entry.title, x + 30, y);
  }
  ctx.textBaseline = 'top';
  lines.forEach((line, i) => ctx.fillText(line, margin, chartHeight + margin + i * captionLineHeight));
  return canvas;
}

export async function figurePicture(chart: Chart, caption: string): Promise<Blob> {
  const canvas = await figureCanvas(chart, caption);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('toBlob'))), 'image/png'));
}
