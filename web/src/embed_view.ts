// SPDX-License-Identifier: GPL-3.0-or-later
// A page embedded in a course page or a slide (embed=solution in the
// address): one view and the controls it needs fill the frame, 900 × 600 as
// the embed code gives it, without scrolling. A bar across the top holds the
// key settings and, for a view a run draws, Start, Pause and Step; the view
// takes the rest of the height, its charts' plots as high as the room
// left; the run's status lines stay under it. The page's header, the other
// charts and the other controls are not shown.
import { Chart } from './chart';
import { element } from './methods';

export interface EmbedLayout {
  // The key settings, moved into the bar in order, each group (a label and
  // its box) kept on one line.
  settings: HTMLElement[][];
  // The run's buttons, for a view that a run draws; null for one that a setting redraws.
  run: HTMLElement | null;
  // What the view shows (a tab box, a chart with its readouts), moved under the bar.
  view: HTMLElement[];
  // The charts whose plots take the height left (a tab box's charts all: one is shown at a time).
  charts: Chart[];
  // Under the view: the status lines, the run's announcements.
  status: HTMLElement[];
}

// The smallest plot an embedded view draws, where the frame is smaller than it is meant to be.
const lowestPlot = 120;

// The page in its embedded form: what the layout names moved into the frame, the rest hidden.
export function embedPage(root: HTMLElement, view: string, layout: EmbedLayout): void {
  document.body.classList.add('embedded');
  document.body.dataset.embed = view;
  // The frame is the page's main landmark, named for a screen reader by the
  // page's title (the header with its visible title is not shown).
  const frame = element('main', { id: 'embedFrame', class: 'embed' }, root);
  element('h1', { class: 'visually-hidden', text: document.title }, frame);
  const bar = element('div', { id: 'embedBar', class: 'embed-bar' }, frame);
  for (const group of layout.settings) {
    const setting = element('span', { class: 'embed-setting' }, bar);
    for (const e of group) setting.appendChild(e);
  }
  if (layout.run) bar.appendChild(layout.run);
  const box = element('section', { id: 'embedView', class: 'embed-view' }, frame);
  for (const e of layout.view) box.appendChild(e);
  const status = element('div', { class: 'embed-status' }, frame);
  for (const e of layout.status) status.appendChild(e);
  // The plots take what the box has below the view's other parts (its tabs,
  // the charts' titles and buttons, the readouts). Asked again whenever the
  // frame, the bar or a part of the view changes size (a longer Russian
  // text wraps the bar, the order study's readouts arrive later).
  const fit = () => {
    const shown = layout.charts.find((c) => c.element.checkVisibility()) ?? layout.charts[0];
    const top = box.getBoundingClientRect().top;
    const bottom = Math.max(top, ...[...box.children].map((e) => e.getBoundingClientRect().bottom));
    const room = box.clientHeight;
    const used = bottom - top - shown.plotHeight();
    const height = Math.max(lowestPlot, Math.floor(room - used) - 2);
    for (const chart of layout.charts) chart.setPlotHeight(height);
  };
  const observer = new ResizeObserver(() => fit());
  for (const e of [box, bar, status, ...layout.view, ...layout.view.flatMap((v) => [...v.children])]) observer.observe(e);
  fit();
}
