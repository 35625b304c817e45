// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's values under the pointer, as the desktop's hover tooltip shows
// them: "Lax-Wendroff: x = 0.78, u = 20.1" for the drawn point of a curve
// nearest to the pointer, within a few pixels, after the curve's name (a curve
// without one gives the values alone), each number with four significant
// digits. A mouse shows them as it moves; a finger or a pen shows them where
// it taps, with a wider reach, since a fingertip covers several points.
import { Chart } from './chart';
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
  for (const { index, points } of chart.visiblePoints()) {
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
  if (!found) return '';
  const [xName, yName] = chart.hoverNames(found.index);
  const values = `${xName} = ${significant(found.x, 4)}, ${yName} = ${significant(found.y, 4)}`;
  const name = chart.hoverTitle(found.index);
  return name ? `${name}: ${values}` : values;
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
