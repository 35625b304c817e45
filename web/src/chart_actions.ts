// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's chart views all offer, given to a chart of the page:
// its values under the pointer or a tap, a legend once it draws several
// named curves, and its menu (save, fit to data, axis labels).
import { Chart } from './chart';
import { ChartActions, offerChartMenu } from './chart_menu';
import { showValuesOnHover } from './chart_hover';
import { showLegend } from './chart_legend';

export function offerChartActions(chart: Chart, actions: ChartActions): void {
  showValuesOnHover(chart);
  showLegend(chart);
  offerChartMenu(chart, actions);
}
