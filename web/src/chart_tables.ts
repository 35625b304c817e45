// SPDX-License-Identifier: GPL-3.0-or-later
// Each chart's values for a screen reader: a table in the chart's figure, not
// drawn, with the columns and rows of the chart's data file (the CSV that
// "Save data…" writes, read back here, so that the table and the file cannot
// disagree; the columns' names in the page's language), and the chart's text alternative told anew with it. A table
// follows its chart when the picture stands still: after a settings change,
// at a pause and at the end of a run, never tick by tick, so a run's frames
// stay as short as they were.
import { Chart, chartRedrawn } from './chart';
import { hasTranslation, language, tr } from './i18n';

// The fields of one CSV line, quotes taken off ("a,""b""" is a,"b").
export function csvFields(line: string): string[] {
  const fields: string[] = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') (field += '"'), ++i;
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') fields.push(field), (field = '');
    else field += c;
  }
  fields.push(field);
  return fields;
}

// A data file's header and rows, its comment lines left out.
export function csvTable(csv: string): { header: string[]; rows: string[][] } {
  const lines = csv.split('\r\n').filter((line) => line !== '' && !line.startsWith('#'));
  return { header: lines.length ? csvFields(lines[0]) : [], rows: lines.slice(1).map(csvFields) };
}

interface ChartTable {
  chart: Chart;
  csv: () => string;
  table: HTMLTableElement;
  shown: string | null; // the CSV the table holds
}

export class ChartTables {
  private readonly tables: ChartTable[] = [];
  private running = false;
  private scheduled = false;

  // A table for the chart, filled from its data file.
  add(chart: Chart, csv: () => string): void {
    // Hidden in a box of its own: a table grows to hold its rows whatever
    // height it is given, a block box keeps the 1 px it is given.
    const box = document.createElement('div');
    box.className = 'visually-hidden';
    const table = document.createElement('table');
    table.className = 'chart-values';
    table.id = chart.element.id + 'Values';
    box.appendChild(table);
    chart.element.appendChild(box);
    const entry = { chart, csv, table, shown: null };
    this.tables.push(entry);
    chart.element.addEventListener(chartRedrawn, () => this.schedule());
    this.schedule();
  }

  // The run's state: while a run goes (not paused) the tables wait; when it
  // pauses or ends they take what is drawn.
  follow(going: boolean, paused: boolean): void {
    this.running = going && !paused;
    if (!this.running) this.refresh();
  }

  // Every table whose chart is in sight and drew something new since; the
  // charts out of sight (another tab's) are read when they come into it.
  refresh(): void {
    this.scheduled = false;
    for (const entry of this.tables) {
      if (!entry.chart.element.checkVisibility()) continue;
      const csv = entry.csv();
      entry.chart.describe();
      if (csv !== entry.shown) this.fill(entry, csv);
    }
  }

  // The titles and texts in the page's language (a caption is the chart's title).
  translate(): void {
    for (const entry of this.tables) entry.shown = null;
    this.refresh();
  }

  private schedule(): void {
    if (this.running || this.scheduled) return;
    this.scheduled = true;
    // A run that started meanwhile has the tables wait for its pause or end.
    setTimeout(() => {
      this.scheduled = false;
      if (!this.running) this.refresh();
    }, 0);
  }

  private fill(entry: ChartTable, csv: string): void {
    const { header, rows } = csvTable(csv);
    const table = entry.table;
    table.replaceChildren();
    const caption = document.createElement('caption');
    caption.textContent = entry.chart.title();
    const head = document.createElement('thead');
    const headRow = head.insertRow();
    for (const name of header) {
      const th = document.createElement('th');
      th.scope = 'col';
      // A quantity's name in the page's language where the catalogue has it
      // ("L1 error"), as the chart's axis says it; a symbol ("t/T") as it is.
      // (tr() only where a translation exists: it lists what it was asked for as shown)
      th.textContent = language() !== 'en' && hasTranslation(language(), name) ? tr(name) : name;
      headRow.appendChild(th);
    }
    const body = document.createElement('tbody');
    for (const fields of rows) {
      const row = body.insertRow();
      for (const field of fields) row.insertCell().textContent = field;
    }
    table.append(caption, head, body);
    entry.shown = csv;
  }
}
