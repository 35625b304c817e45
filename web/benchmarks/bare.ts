// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the page's speed: one empty uPlot chart, as small as a
// page with a chart can be.
import uPlot from 'uplot';

new uPlot({ width: 600, height: 300, series: [{}, { stroke: 'red' }] }, [[], []], document.body);
