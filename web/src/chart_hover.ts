// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's values under the pointer, as the desktop's hover tooltip shows
// them: "Lax-Wendroff: x = 0.78, u = 20.1" for the drawn point of a curve
// nearest to the pointer, within a few pixels, after the curve's name (a curve
// without one gives the values alone), each number with four significant
// digits. A mouse shows them as it moves; a finger or a pen shows them where
// it taps, with a wider reach, since a fingertip covers several points.
import { Chart, Points } from './chart';
import { significant } from './format';
import { element } from './methods';

// How near a drawn point the pointer must be, in CSS pixels.
const mouseReach = 10;
const touchReach = 24;

// The text for a point of the screen (client coordinates), '' away from every curve.
export function hoverText(chart: Chart, clientX: number, clientY: number, reach = mouseReach): string {
  const area = chart.plotArea.getBoundingClientRect();
  const left = clientX - area.left;
  const top = clientY - area.top;
  if (!(left >= 0 && top >= 0 && left <= area.width && top <= area.height)) return '';
  const plot = chart.uplot;
  let nearest = reach * reach;
  let found: { index: number; x: number; y: number } | null = null;
  const drawn = chart.visiblePoints();
  const isBars = (index: number) => chart.look.series[index].barWidth !== undefined;
  // The curves are drawn over the bars, so a curve's point near the pointer
  // wins over the bar under it.
  for (const { index, points } of drawn.filter(({ index }) => !isBars(index))) {
    for (let i = 0; i < points.x.length; ++i) {
      const x = points.x[i];
      const y = points.y[i];
      if (!Number.isFinite(x) || !Number.isFinite(y)) continue;
      const dx = plot.valToPos(x, 'x') - left;
      const dy = plot.valToPos(y, 'y') - top;
      const distance = dx * dx + dy * dy;
      // The later series are drawn over the earlier: at equal distance they win.
      if (distance <= nearest) {
        nearest = distance;
        found = { index, x, y };
      }
    }
  }
  if (!found) found = barUnder(chart, drawn.filter(({ index }) => isBars(index)), left, top);
  if (!found) return '';
  const [xName, yName] = chart.hoverNames(found.index);
  const values = `${xName} = ${significant(found.x, 4)}, ${yName} = ${significant(found.y, 4)}`;
  const name = chart.hoverTitle(found.index);
  return name ? `${name}: ${values}` : values;
}

// The bar under the pointer (plot-area coordinates): bar j stands from 0 to
// its height at x_j, its width in x units; one thinner than a few pixels is
// still found near its middle.
function barUnder(chart: Chart, bars: { index: number; points: Points }[], left: number, top: number):
  { index: number; x: number; y: number } | null {
  const plot = chart.uplot;
  for (const { index, points } of bars) {
    const width = chart.look.series[index].barWidth!();
    for (let i = 0; i < points.x.length; ++i) {
      const x = points.x[i];
      const y = points.y[i];
      let from = plot.valToPos(x - width / 2, 'x');
      let to = plot.valToPos(x + width / 2, 'x');
      if (to - from < 6) [from, to] = [(from + to) / 2 - 3, (from + to) / 2 + 3];
      const [upper, lower] = [plot.valToPos(Math.max(y, 0), 'y'), plot.valToPos(Math.min(y, 0), 'y')];
      if (left >= from && left <= to && top >= upper && top <= lower) return { index, x, y };
    }
  }
  return null;
}

// Shows the values in a tooltip over the chart while the pointer is over it.
export function showValuesOnHover(chart: Chart): void {
  // Not a live region: it changes with every move of the pointer, which a
  // screen reader would read out move by move.
  const tip = element('div', { class: 'chart-hover', hidden: '' }, chart.element);
  chart.element.classList.add('hoverable');
  const area = chart.plotArea;
  const show = (event: PointerEvent) => {
    const text = hoverText(chart, event.clientX, event.clientY, event.pointerType === 'mouse' ? mouseReach : touchReach);
    tip.hidden = text === '';
    if (text === '') return;
    tip.textContent = text;
    const figure = chart.element.getBoundingClientRect();
    // Beside the pointer, kept inside the chart's width.
    const left = Math.min(event.clientX - figure.left + 12, Math.max(0, figure.width - tip.offsetWidth - 4));
    tip.style.left = `${Math.max(0, left)}px`;
    tip.style.top = `${Math.max(0, event.clientY - figure.top - tip.offsetHeight - 10)}px`;
  };
  area.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') show(event);
  });
  area.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'mouse') show(event);
  });
  area.addEventListener('pointerleave', (event) => {
    if (event.pointerType === 'mouse') tip.hidden = true;
  });
}
