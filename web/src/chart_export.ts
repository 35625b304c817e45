// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart as the desktop saves it: a PNG of the picture, and its data
// as CSV in the desktop's format (comment lines with the program, the chart's
// title and the settings, then "series" and the chart's quantities, e.g.
// "series,t/T,Re y,Im y", and a row per point), under the desktop's file
// name, e.g. quenlith-decay-euler-solution-T1-NT2.csv.
import { Chart } from './chart';
import { fixed, shortest } from './format';
import { Equation } from './core/quenlith_core';
import { methodTable } from './methods';
import { equationFileWords, equationWords, lambdaFileWord, lambdaWord, QuenlithState } from './state';

declare const WORKBENCH_VERSION: string;

const lineEnd = '\r\n';

// A CSV field, quoted when it holds a comma, a quote or a line break.
export function csvField(text: string): string {
  return /[,"\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
}

// The file name without its suffix: the program, the equation (with λ for
// y' = λy: "custom-lambda-1+2i"), the method for a chart of one tab, the
// chart's name, T and NT.
export function figureName(state: QuenlithState, chartName: string, perTab: boolean): string {
  const words = ['quenlith', equationFileWords[state.equation]];
  if (state.equation === Equation.Custom) words.push(lambdaFileWord(state.lambda));
  if (perTab) words.push(methodTable[state.method].word);
  words.push(chartName, `T${state.time}`, `NT${state.steps}`);
  return words.join('-');
}

// The settings lines of the CSV, as the desktop writes them: the command
// line's names and words (λ for y' = λy only), then the Δt readout.
export function figureSettings(state: QuenlithState, timeStep: number): string[] {
  return [
    `equation: ${equationWords[state.equation]}`,
    ...(state.equation === Equation.Custom ? [`lambda: ${lambdaWord(state.lambda)}`] : []),
    `time: ${state.time}`,
    `steps: ${state.steps}`,
    `method: ${methodTable[state.method].word}`,
    `dt: ${fixed(timeStep, 3)}`,
  ];
}

// The CSV of a chart as the program of that name writes it.
export function chartCsv(chart: Chart, program: string, settings: string[]): string {
  let text = '';
  const comment = (line: string) => (text += '# ' + line.replace(/\n/g, ' ') + lineEnd);
  comment(`${program} ${WORKBENCH_VERSION}`);
  comment('chart: ' + chart.title());
  settings.forEach(comment);
  const columns = chart.columns();
  text += ['series', ...columns].map(csvField).join(',') + lineEnd;
  chart.seriesNames().forEach((name, s) => {
    // A series without a name is a picture only (a shaded region): the
    // desktop writes no data for it.
    if (name === '') return;
    const { x, y } = chart.points(s);
    const second = chart.second(s);
    const column = chart.valueColumn(s);
    for (let i = 0; i < x.length; ++i) {
      // The drawn value in its column, the second one where the series has
      // it after the first; the columns it has no value for stay empty.
      const fields = columns.slice(1).map(() => '');
      fields[column - 1] = shortest(y[i]);
      if (i < second.length && columns.length > 2) fields[1] = shortest(second[i]);
      text += `${csvField(name)},${shortest(x[i])},${fields.join(',')}${lineEnd}`;
    }
  });
  return text;
}

function download(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

export async function saveChartImage(chart: Chart, name: string): Promise<void> {
  download(await chart.picture(), name + '.png');
}

export function saveChartData(chart: Chart, program: string, name: string, settings: string[]): void {
  download(new Blob([chartCsv(chart, program, settings)], { type: 'text/csv' }), name + '.csv');
}
