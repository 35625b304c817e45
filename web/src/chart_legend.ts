// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's legend, as the desktop's charts with several curves have one: an
// entry per named curve drawn now (a swatch of its colour and pen, its name),
// under the plot, shown once three or more curves are drawn, so five or six
// curves of one chart can be told apart. It follows every redraw: snapshots
// come with a run, curves of other rows with their studies.
import { Chart } from './chart';
import { element } from './methods';

export interface LegendEntry {
  title: string;
  colour: string;
  dash?: number[];
  marker: boolean;
  opacity: number;
}

export function legendEntries(chart: Chart): LegendEntry[] {
  return chart.visiblePoints()
    .map(({ index }) => ({ index, title: chart.seriesTitle(index), look: chart.look.series[index] }))
    .filter(({ title, look }) => title !== '' && !look.region && !look.shade)
    .map(({ index, title, look }) => ({
      // A ringed marker's series colour is its ring's: the legend shows its disc.
      title, colour: look.marker && !look.filledMarker ? look.colour : chart.colour(index), dash: look.dash,
      marker: Boolean(look.marker || look.dots),
      opacity: chart.opacity(index),
    }));
}

// A swatch's look as CSS: a short line in the curve's pen, or a disc for markers.
function swatchStyle(entry: LegendEntry): string {
  if (entry.marker) return `background:${entry.colour};border-radius:50%;width:9px;height:9px`;
  const style = entry.dash ? 'dashed' : 'solid';
  return `border-top:3px ${style} ${entry.colour};width:22px;height:0`;
}

// The page's charts show a legend from three named curves (a solution with
// its exact one is told apart by the dashes); a saved figure names every one.
const shownFrom = 3;

export function showLegend(chart: Chart): void {
  // A chart that can draw enough named curves keeps the legend's room from
  // the start, so that the curves a run adds never move the page under it
  // (a run's chart is brought into view as it starts).
  const named = chart.look.series.filter((look) => look.title || look.hoverTitle).length;
  if (named < shownFrom) return;
  const legend = element('ul', { class: 'chart-legend', id: chart.element.id + 'Legend' });
  chart.uplot.root.after(legend);
  let shown = '';
  const update = () => {
    const entries = legendEntries(chart);
    const key = JSON.stringify(entries);
    if (key === shown) return;
    shown = key;
    legend.classList.toggle('empty', entries.length < shownFrom);
    legend.replaceChildren(...entries.map((entry) => {
      const item = element('li', {});
      // A dimmed curve's swatch is dimmed as it is; its name stays black.
      const swatch = element('span', { class: 'swatch', style: swatchStyle(entry), 'aria-hidden': 'true' }, item);
      swatch.style.opacity = String(Math.max(entry.opacity, 0.5));
      item.append(entry.title);
      return item;
    }));
  };
  chart.onRedraw(update);
  update();
}
