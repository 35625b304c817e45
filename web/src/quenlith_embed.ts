// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith embedded (embed_view.ts): the bar holds the equation, λ, T, NT
// and the Δt readout, and for the solution and the error charts the run's
// buttons. The solution keeps the method tabs; an error chart shows every
// method, as on the page; the stability map (where a click or the arrow
// keys still pick λ) and the order chart come with their readouts.
import { Chart } from './chart';
import { embedPage } from './embed_view';

// Each view's word with its chart's English title, for the embed code's menu.
export const quenlithViews = [['solution', 'Solution'], ['local-error', 'Local error'],
  ['global-error', 'Global error'], ['stability', 'Stability regions'], ['order', 'Order of accuracy']] as const;

const byId = (id: string) => document.getElementById(id)!;

// The charts of each view: the solution's tabs, or the one chart.
export interface QuenlithCharts {
  solution: Chart[];
  localError: Chart;
  globalError: Chart;
  stability: Chart;
  order: Chart;
}

export function embedQuenlith(root: HTMLElement, view: string, charts: QuenlithCharts, status: HTMLElement[]): void {
  const group = (...ids: string[]) => ids.map(byId);
  const settings = [group('equationLabel', 'equationComboBox'), group('lambdaPartsLabel', 'lambdaBoxes'),
    group('tLabel', 'tSpinBox'), group('ntLabel', 'ntSpinBox'), group('dtLabel', 'dtValueLabel'),
    group('lambdaMessageLabel'), group('numberMessageLabel')];
  const runs = view === 'solution' || view === 'local-error' || view === 'global-error';
  const shown = view === 'solution' ? charts.solution : [{ 'local-error': charts.localError,
    'global-error': charts.globalError, stability: charts.stability, order: charts.order }[view]!];
  embedPage(root, view, {
    settings,
    run: runs ? byId('startButton').parentElement! : null,
    view: [view === 'solution' ? byId('methodTabs')
      : view === 'stability' || view === 'order' ? shown[0].element.parentElement! : shown[0].element],
    charts: shown,
    status: runs ? status : [],
  });
}
