// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's menu, as the desktop's chart context menu has it: Save image…,
// Save data…, Fit to data (Fixed ranges once fitted) and, as the View menu
// has it, Axis labels on all charts. A right click or a long press on the
// chart opens it where it was asked for; from the keyboard the chart takes
// the focus, and the menu key or Shift+F10 opens it. The arrow keys move
// through the items, Escape closes it and gives the focus back to the chart.
import { Chart } from './chart';
import { tr } from './i18n';
import { element } from './methods';

export interface ChartActions {
  saveImage: () => void;
  saveData: () => void;
}

// Every chart of the page with a menu: "Axis labels on all charts" is one choice for all of them.
const offered: Chart[] = [];
let allLabelled = false;

function setAllAxisLabels(labelled: boolean): void {
  allLabelled = labelled;
  offered.forEach((chart) => chart.setAxisLabels(labelled));
}

export function offerChartMenu(chart: Chart, actions: ChartActions): void {
  offered.push(chart);
  if (allLabelled) chart.setAxisLabels(true);
  const focusable = chart.uplot.root;
  focusable.tabIndex = 0;
  focusable.id = chart.element.id + 'Plot';
  let menu: HTMLElement | null = null;

  const close = (refocus: boolean) => {
    // Taken off first: its removal moves the focus out of it, which closes it again.
    const shown = menu;
    menu = null;
    shown?.remove();
    if (refocus) focusable.focus();
  };
  const open = (left: number, top: number) => {
    close(false);
    menu = element('div', { class: 'chart-menu', role: 'menu', id: chart.element.id + 'Menu', 'aria-label': chart.title() },
      chart.element);
    const item = (text: string, run: () => void, checked?: boolean) => {
      const button = element('button', { type: 'button', role: checked === undefined ? 'menuitem' : 'menuitemcheckbox',
        text }, menu!);
      if (checked !== undefined) button.setAttribute('aria-checked', String(checked));
      button.addEventListener('click', () => {
        close(true);
        run();
      });
    };
    item(tr('Save image\u2026'), actions.saveImage);
    item(tr('Save data\u2026'), actions.saveData);
    if (chart.canFit)
      item(chart.isFitted ? tr('Fixed ranges') : tr('Fit to data'), () => chart.setFitted(!chart.isFitted));
    item(tr('Axis labels on all charts'), () => setAllAxisLabels(!allLabelled), allLabelled);
    const width = chart.element.clientWidth;
    menu.style.left = `${Math.max(0, Math.min(left, width - menu.offsetWidth))}px`;
    menu.style.top = `${Math.max(0, top)}px`;
    (menu.firstElementChild as HTMLElement).focus();
    menu.addEventListener('keydown', (event) => {
      const items = [...menu!.querySelectorAll('button')];
      const at = items.indexOf(document.activeElement as HTMLButtonElement);
      if (event.key === 'Escape') close(true);
      else if (event.key === 'ArrowDown') items[(at + 1) % items.length].focus();
      else if (event.key === 'ArrowUp') items[(at + items.length - 1) % items.length].focus();
      else if (event.key === 'Home') items[0].focus();
      else if (event.key === 'End') items[items.length - 1].focus();
      else if (event.key === 'Tab') close(false);
      else return;
      event.preventDefault();
    });
    menu.addEventListener('focusout', (event) => {
      if (menu && !menu.contains(event.relatedTarget as Node)) close(false);
    });
  };

  chart.element.addEventListener('contextmenu', (event) => {
    if (menu?.contains(event.target as Node)) return;
    event.preventDefault();
    const figure = chart.element.getBoundingClientRect();
    open(event.clientX - figure.left, event.clientY - figure.top);
  });
  focusable.addEventListener('keydown', (event) => {
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      event.preventDefault();
      open(24, 24);
    }
  });
}

// Whether every chart of the page shows its tick labels (the tests read it).
export function axisLabelsOnAllCharts(): boolean {
  return allLabelled;
}
