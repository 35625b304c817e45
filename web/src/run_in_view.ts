// SPDX-License-Identifier: GPL-3.0-or-later
// At Start the run's chart and the buttons that drive it are brought into
// the window together: on a phone the controls come first and the chart a
// screen or two below them, and a run of 40 steps is over in about a second,
// before one could scroll to it. Where the buttons are a bar fixed to the
// window's foot, the chart is brought above the bar; elsewhere the page
// scrolls the least that shows both (the chart alone, if both do not fit).
// The scroll glides unless the reader asked the system for less motion.

// Room kept between the window's edge and what is brought into view, in CSS px.
const margin = 8;

// How far to scroll for the box to lie between top and bottom (its top at
// `top` if it is taller than that room): 0 if it lies there already.
function scrollToShow(box: { top: number; bottom: number }, top: number, bottom: number): number {
  if (box.top >= top && box.bottom <= bottom) return 0;
  if (box.bottom - box.top > bottom - top || box.top < top) return box.top - top;
  return box.bottom - bottom;
}

export function showRunInView(chart: HTMLElement, buttons: HTMLElement): void {
  const c = chart.getBoundingClientRect();
  const b = buttons.getBoundingClientRect();
  const fixed = getComputedStyle(buttons).position === 'fixed';
  const windowBottom = (fixed ? b.top : window.innerHeight) - margin;
  const both = { top: Math.min(c.top, b.top), bottom: Math.max(c.bottom, b.bottom) };
  const box = !fixed && both.bottom - both.top <= windowBottom - margin ? both : c;
  const distance = scrollToShow(box, margin, windowBottom);
  if (distance === 0) return;
  const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  window.scrollBy({ top: distance, behavior: still ? 'auto' : 'smooth' });
}
