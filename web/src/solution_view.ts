// SPDX-License-Identifier: GPL-3.0-or-later
// One tab per method with its solution chart: the real part of y against the
// normalised time t/T, beside the exact solution Re e^{λt} in black, on the
// equation's fixed vertical range (so an unstable solution leaves the
// picture rather than squeezing the exact curve flat; for y' = λy the exact
// curve's span and a tenth of it beyond either end); under the tabs the
// status line of the run.
import { splitLabel } from './chart_fit';
import { Chart, evenSplits } from './chart';
import { ExactCurve } from './core/quenlith_core';
import { DrawnCurves } from './drawn_run';
import { tr } from './i18n';
import { element, methodTable } from './methods';
import { RunAnnouncer } from './run_announcer';
import { followTabKeys, showSelectedTab } from './tab_keys';

export class SolutionView {
  readonly charts: Chart[] = [];
  readonly statusLabel: HTMLElement;
  readonly announcer: RunAnnouncer;
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly pages: HTMLElement[] = [];
  private range: [number, number] = [-0.5, 1.5];
  private current = 0;

  constructor(parent: HTMLElement, select: (method: number) => void) {
    const box = element('section', { id: 'methodTabs', class: 'tabs' }, parent);
    const bar = element('div', { role: 'tablist', class: 'tab-bar' }, box);
    methodTable.forEach((m, i) => {
      const tab = element('button', {
        id: m.name + 'Tab', role: 'tab', type: 'button', 'aria-controls': m.name + 'Page',
      }, bar);
      tab.style.color = m.darkColour;
      tab.addEventListener('click', () => select(i));
      this.tabs.push(tab);
      const page = element('div', { id: m.name + 'Page', role: 'tabpanel', 'aria-labelledby': m.name + 'Tab' }, box);
      this.pages.push(page);
      this.charts.push(new Chart(page, {
        id: m.name + 'View',
        height: 240,
        title: () => tr('Solution'),
        // What is drawn: the exact solution always, the method's curve after a run's first step.
        description: () => tr('Solution') + ': ' + (this.charts[i]?.points(1).x.length
          ? tr('%1 against t/T: the method\'s real part in colour, the exact solution in black.', tr(m.title))
          : tr('%1 against t/T: the exact solution in black; no run yet.', tr(m.title))),
        x: { range: () => [0, 1], splits: evenSplits(4), label: splitLabel },
        y: { range: () => this.range, splits: () => [0, 0.25, 0.5, 0.75, 1].map(
          (f) => this.range[0] + f * (this.range[1] - this.range[0])), label: splitLabel },
        series: [
          { name: m.name + 'ExactSeries', colour: '#000000', title: () => tr('Exact solution') },
          { name: m.name + 'Series', colour: m.colour, title: () => tr(m.title) },
        ],
        columns: ['t/T', 'Re y', 'Im y'],
        hoverNames: () => ['t/T', 'y'],
      }));
    });
    followTabKeys(this.tabs, select);
    this.statusLabel = element('p', { id: 'statusLabel', class: 'status' }, parent);
    this.announcer = new RunAnnouncer(parent);
    this.translate();
  }

  // The tab of the method shown; the other pages hidden.
  selectTab(method: number): void {
    this.current = method;
    // On a focused tab → moves to the next tab; elsewhere it steps a paused run.
    showSelectedTab(this.tabs, method);
    this.pages.forEach((page, i) => (page.hidden = i !== method));
    // A chart hidden while its column changed width takes the width now.
    window.dispatchEvent(new Event('resize'));
    this.charts[method].redraw();
  }

  // The exact curve and the equation's range; the run's curves emptied.
  showExact(exact: ExactCurve): void {
    this.range = [exact.lowest, exact.highest];
    for (const chart of this.charts) {
      chart.setPoints(0, exact);
      chart.setSecond(0, exact.imag);
      chart.setPoints(1, { x: [], y: [] });
      chart.setSecond(1, []);
      chart.redraw();
    }
  }

  // The run up to and including step `last`, each tab's own method; the
  // tab in sight is drawn now, the others when asked.
  showRun(run: DrawnCurves[], last: number, all: boolean): void {
    methodTable.forEach((_, i) => {
      const count = run[i].upTo[last];
      this.charts[i].setPoints(1, { x: run[i].x.subarray(0, count), y: run[i].real.subarray(0, count) });
      this.charts[i].setSecond(1, run[i].imag.subarray(0, count));
      if (all || i === this.current) this.charts[i].redraw();
    });
  }

  translate(): void {
    methodTable.forEach((m, i) => (this.tabs[i].textContent = tr(m.title)));
    this.charts.forEach((c) => c.describe());
  }
}
