// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's scheme tabs, one per row of the scheme table (index = the core's
// scheme): a linear scheme's page holds its dispersion and dissipation
// charts beside its solution chart, the high-resolution scheme's the
// limiter's box, diagram and total variation instead.
import { AdvectionSolutionView } from './advection_solution_view';
import { DispersionViews } from './dispersion_views';
import { LimiterViews } from './limiter_views';
import { element } from './methods';
import { schemeTable } from './schemes';

// One scheme tab: its page, its charts, and its last run on the current
// inputs (the time it reached and its L1 error; none before a run). The
// error line under the tabs and the exact curve show the current tab's,
// never another's.
export interface SchemeTab {
  tab: HTMLButtonElement;
  page: HTMLElement;
  errors: DispersionViews | null;
  solution: AdvectionSolutionView;
  runTime: number;
  runError: number | null;
}

// The tab bar and the pages in `parent`; a tab's click selects its scheme,
// the limiter's box chooses the limiter.
export function createSchemeTabs(parent: HTMLElement, select: (scheme: number) => void,
  chooseLimiter: (limiter: number) => void): { tabs: SchemeTab[]; limiter: LimiterViews } {
  const box = element('section', { id: 'schemeTabs', class: 'tabs' }, parent);
  const bar = element('div', { role: 'tablist', class: 'tab-bar' }, box);
  const tabs: SchemeTab[] = [];
  let limiter: LimiterViews | null = null;
  schemeTable.forEach((scheme, i) => {
    const tab = element('button', { id: scheme.name + 'Tab', role: 'tab', type: 'button',
      'aria-controls': scheme.name + 'Page' }, bar);
    tab.addEventListener('click', () => select(i));
    const tabPage = element('div', { id: scheme.name + 'Page', role: 'tabpanel', class: 'scheme-page',
      'aria-labelledby': scheme.name + 'Tab' }, box);
    const errorColumn = element('div', { class: 'scheme-left' }, tabPage);
    const solutionColumn = element('div', { class: 'scheme-right' }, tabPage);
    let errors: DispersionViews | null = null;
    if (scheme.analysed) errors = new DispersionViews(errorColumn, scheme);
    else limiter = new LimiterViews(errorColumn, chooseLimiter);
    const solution = new AdvectionSolutionView(solutionColumn, scheme);
    tabs.push({ tab, page: tabPage, errors, solution, runTime: 0, runError: null });
  });
  return { tabs, limiter: limiter! };
}
