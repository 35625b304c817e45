// SPDX-License-Identifier: GPL-3.0-or-later
// Under a chart, "Save image…" and "Save data…", the files named as the
// desktop names them, also in the chart's own menu (chart_actions.ts); in
// the chart's figure, the table of its values that a screen reader reads
// (chart_tables.ts), from the same data file.
import { Chart } from './chart';
import { offerChartActions } from './chart_actions';
import { chartCsv, saveChartData, saveChartImage } from './chart_export';
import { ChartTables } from './chart_tables';
import { element } from './methods';

// What the page says of its charts' files: the program, each file's name, the settings lines.
export interface ExportSettings {
  program: string;
  settings: () => string[];
  tables: ChartTables;
  // Each button with its English text, for the page to translate.
  texts: [HTMLElement, string][];
}

export function offerExport(chart: Chart, fileName: () => string, page: ExportSettings): void {
  const bar = element('div', { class: 'export' }, chart.element);
  const image = element('button', { type: 'button', id: chart.element.id + 'SaveImage' }, bar);
  const data = element('button', { type: 'button', id: chart.element.id + 'SaveData' }, bar);
  page.texts.push([image, 'Save image\u2026'], [data, 'Save data\u2026']);
  image.addEventListener('click', () => void saveChartImage(chart, fileName(), page.program, page.settings()));
  data.addEventListener('click', () => saveChartData(chart, page.program, fileName(), page.settings()));
  offerChartActions(chart, { saveImage: () => image.click(), saveData: () => data.click() });
  page.tables.add(chart, () => chartCsv(chart, page.program, page.settings()));
}
