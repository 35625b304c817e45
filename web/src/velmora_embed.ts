// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora embedded (embed_view.ts): the bar holds the pulse (with κ₀), the
// ends, NX, NT and the CFL readout α, and for the solution the exact
// solution's box and the run's buttons. The solution, dispersion and
// dissipation views keep the scheme tabs, each tab's page showing that chart
// alone (the dispersion and dissipation tabs only of the linear schemes,
// which have the charts); the order view is its chart and readouts.
import { AdvectionOrderView } from './advection_order_view';
import { embedPage } from './embed_view';
import { SchemeTab } from './scheme_tabs';

// Each view's word with its chart's English title, for the embed code's menu.
export const velmoraViews = [['solution', 'Solution'], ['dispersion', 'Dispersion error'],
  ['dissipation', 'Dissipation error'], ['order', 'Order of accuracy']] as const;

const byId = (id: string) => document.getElementById(id)!;

export function embedVelmora(root: HTMLElement, view: string, tabs: SchemeTab[], order: AdvectionOrderView,
  status: HTMLElement[]): void {
  const solution = view === 'solution';
  const group = (...ids: string[]) => ids.map(byId);
  const settings = [group('pulseLabel', 'pulseComboBox', 'packetWaveNumberRow'), group('boundaryComboBox'),
    group('nxLabel', 'nxSpinBox'), group('ntLabel', 'ntSpinBox'), group('alphaLabel', 'alphaValueLabel')];
  // The exact solution's box is the label round it.
  if (solution) settings.push([byId('exactCheckBox').parentElement!]);
  settings.push(group('numberMessageLabel'));
  const charts = view === 'order' ? [order.chart]
    : tabs.flatMap((t) => (solution ? [t.solution.chart]
      : t.errors ? [view === 'dispersion' ? t.errors.dispersion : t.errors.dissipation] : []));
  if (!solution) tabs.forEach((t) => (t.tab.hidden = t.errors === null));
  embedPage(root, view, {
    settings,
    run: solution ? byId('startButton').parentElement! : null,
    view: view === 'order' ? [order.chart.element, order.chart.element.nextElementSibling as HTMLElement]
      : [byId('schemeTabs')],
    charts,
    status: solution ? status : [],
  });
}
