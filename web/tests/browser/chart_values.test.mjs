// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the guide's "What you see" that only a chart shows, read off
// the pages as a student reads them: the pointer (or a finger's tap) on the
// drawn point, the hover values beside it, and where the point lies outside
// the fixed ranges, the chart's menu's Fit to data first. Each is checked
// against the desktop program's CSV of the same chart for the same settings
// (WORKBENCH_BIN), written as the desktop's tooltip writes it: four
// significant digits.
// Run from the repository's root after scripts/build-web and a native build.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium, openPage, serveSiteAndChromium, site, waitUntilReady } from './browser.mjs';
import { desktopCsv } from './native.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));

serveSiteAndChromium();

// QString::number(x, 'g', 4), as the desktop's hover tooltip writes a number.
function g4(value) {
  if (value === 0) return '0';
  const [mantissa, exponentText] = value.toExponential(3).split('e');
  const exponent = Number(exponentText);
  const trim = (t) => (t.includes('.') ? t.replace(/0+$/, '').replace(/\.$/, '') : t);
  if (exponent < -4 || exponent >= 4)
    return `${trim(mantissa)}e${exponent < 0 ? '-' : '+'}${String(Math.abs(exponent)).padStart(2, '0')}`;
  return trim(value.toFixed(Math.max(0, 3 - exponent)));
}

// A desktop CSV's rows of one series: [x, y] pairs.
function seriesRows(csv, name) {
  return csv.split('\r\n').filter((l) => l.startsWith(name + ','))
    .map((l) => l.slice(name.length + 1).split(',').slice(0, 2).map(Number));
}

function lastSnapshotName(csv) {
  const names = [...new Set(csv.split('\r\n').filter((l) => l.startsWith('t = ')).map((l) => l.split(',')[0]))];
  return names[names.length - 1];
}

const extreme = (rows, better) => rows.reduce((best, row) => (better(row[1], best[1]) ? row : best));

// The chart's hover text with the pointer, or a touch, at a point of its values.
async function valuesAt(page, program, chart, [x, y], touch = false) {
  const point = await page.evaluate((p, c, px, py) => window[p].pointOf(c, px, py), program, chart, x, y);
  assert.ok(point, `${chart} has no point for (${x}, ${y})`);
  if (touch) await page.touchscreen.tap(point.clientX, point.clientY);
  else await page.mouse.move(point.clientX, point.clientY);
  return page.$eval(`#${chart} .chart-hover`, (e) => (e.hidden ? '' : e.textContent));
}

// The chart's menu, opened by a right click amid its plot: its items' texts and ticks.
async function openMenu(page, chart) {
  const box = await page.$eval(`#${chart} .u-over`, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.mouse.click(box.x, box.y, { button: 'right' });
  return page.$$eval(`#${chart}Menu [role^=menuitem]`, (list) => list.map((e) => [e.textContent, e.getAttribute('aria-checked')]));
}

// Fit to data from the chart's menu.
async function fitToData(page, chart) {
  const items = (await openMenu(page, chart)).map(([text]) => text);
  assert.deepEqual(items, ['Save image…', 'Save data…', 'Fit to data', 'Axis labels on all charts']);
  await page.$$eval(`#${chart}Menu [role^=menuitem]`, (list) => list[2].click());
  assert.equal(await page.$(`#${chart}Menu`), null);
}

// [experiment, query, desktop chart, page chart, the point read (from the
// desktop's CSV), the hover text's name before the values, fit first?]
const velmoraReadings = [
  ['2: upwind at NT = 80, the last snapshot\'s top (0.71)', '?pulse=gauss&intervals=64&steps=80&scheme=upwind',
    'upwindSolutionView', (csv) => [lastSnapshotName(csv), (rows) => extreme(rows, (a, b) => a > b)], /^Upwind(, t = 5\.00)?$/],
  ['4: Lax-Wendroff on the rectangle rises to 1.15', '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff',
    'laxWendroffSolutionView', (csv) => [lastSnapshotName(csv), (rows) => extreme(rows, (a, b) => a > b)],
    /^Lax-Wendroff(, t = 5\.00)?$/],
  ['4: and dips to −0.15', '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff',
    'laxWendroffSolutionView', (csv) => [lastSnapshotName(csv), (rows) => extreme(rows, (a, b) => a < b)],
    /^Lax-Wendroff(, t = 5\.00)?$/],
  ['6: Lax-Wendroff at α = 1.28 stops with |u| = 20.1 at x = 0.78', '?pulse=gauss&intervals=128&steps=50&scheme=lax-wendroff',
    'laxWendroffSolutionView', () => ['laxWendroffCurrentSolution', (rows) => extreme(rows, (a, b) => Math.abs(a) > Math.abs(b))],
    /^Lax-Wendroff$/, true],
  ['18: Lax-Wendroff\'s packet line at 7.12', '?pulse=wave-packet&boundary=periodic&packet-wave-number=0.125&intervals=128&steps=80&scheme=lax-wendroff&exact=1',
    'laxWendroffSolutionView', () => ['groupPositionSeries', (rows) => rows[1]], /^x = 2\.5 \+ group speed · t$/],
  ['18: on leapfrog at 6.84', '?pulse=wave-packet&boundary=periodic&packet-wave-number=0.125&intervals=128&steps=80&scheme=leapfrog&exact=1',
    'leapFrogSolutionView', () => ['groupPositionSeries', (rows) => rows[1]], /^x = 2\.5 \+ group speed · t$/],
  ['19: leapfrog\'s packet that stands at 2.50', '?pulse=wave-packet&boundary=periodic&packet-wave-number=0.25&intervals=128&steps=80&scheme=leapfrog&exact=1',
    'leapFrogSolutionView', () => ['groupPositionSeries', (rows) => rows[1]], /^x = 2\.5 \+ group speed · t$/],
];

describe('the guide\'s numbers read off the charts by hovering, as the desktop\'s tooltips give them', () => {
  for (const [name, query, chart, pick, title, fit] of velmoraReadings)
    test(`Velmora, experiment ${name}`, async () => {
      const { page, problems } = await openPage(chromium.browser, site.url + 'velmora.html' + query + '&run');
      const csv = desktopCsv(query + '&run', 'solution', 'Velmora');
      const [series, choose] = pick(csv);
      const [x, y] = choose(seriesRows(csv, series));
      if (fit) await fitToData(page, chart);
      const text = await valuesAt(page, 'velmora', chart, [x, y]);
      const [, shownTitle, values] = /^(.*): (x = .*)$/.exec(text) ?? [];
      assert.match(shownTitle ?? text, title);
      assert.equal(values, `x = ${g4(x)}, u = ${g4(y)}`);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('Velmora, experiment 6 on a touch screen: a tap shows the values, Fit to data from the menu first', async () => {
    const query = '?pulse=gauss&intervals=128&steps=50&scheme=lax-wendroff';
    const { page } = await openPage(chromium.browser, site.url + 'velmora.html' + query + '&run', { width: 360, height: 740 });
    // A phone's screen: the page is opened again with touch (the address
    // it rewrote has no run= any more).
    await page.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
    await page.goto(site.url + 'velmora.html' + query + '&run', { waitUntil: 'load' });
    await waitUntilReady(page);
    const csv = desktopCsv(query + '&run', 'solution', 'Velmora');
    const [x, y] = extreme(seriesRows(csv, 'laxWendroffCurrentSolution'), (a, b) => Math.abs(a) > Math.abs(b));
    // The guide's numbers: |u| = 20.1 at x = 0.78.
    assert.equal(g4(Math.abs(y)).slice(0, 4), '20.1');
    assert.equal(x.toFixed(2), '0.78');
    await page.$eval('#laxWendroffSolutionView', (e) => e.scrollIntoView());
    // Out of the fixed range −0.5 … 1.5 no tap reaches it; fitted, one does.
    await page.focus('#laxWendroffSolutionView .uplot');
    await page.keyboard.down('Shift');
    await page.keyboard.press('F10');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Save image…');
    for (let i = 0; i < 2; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Fit to data');
    await page.keyboard.press('Enter');
    assert.equal(await valuesAt(page, 'velmora', 'laxWendroffSolutionView', [x, y], true),
      `Lax-Wendroff: x = ${g4(x)}, u = ${g4(y)}`);
    await page.close();
  });

  test('Quenlith, experiment 8: Euler at NT = 4 ends at 5.06, off the chart until fitted', async () => {
    const query = '?equation=decay&time=10&steps=4&method=euler';
    const { page, problems } = await openPage(chromium.browser, site.url + 'quenlith.html' + query + '&run');
    const csv = desktopCsv(query + '&run', 'solution');
    const [x, y] = seriesRows(csv, 'eulerSeries').find(([t]) => t === 1);
    assert.equal([x, y.toFixed(2)].join(), '1,5.06');
    // Off the fixed range: no point of the chart under the pointer there.
    assert.equal(await valuesAt(page, 'quenlith', 'eulerView', [x, y]), '');
    await fitToData(page, 'eulerView');
    assert.equal(await valuesAt(page, 'quenlith', 'eulerView', [x, y]), `Euler: t/T = ${g4(x)}, y = ${g4(y)}`);
    // The error charts, with tick labels now, name each method's curve.
    const local = seriesRows(desktopCsv(query + '&run', 'local-error'), 'eulerLocalErrorSeries');
    assert.ok(local.length > 0);
    const [lx, ly] = local.find(([t]) => t === 1);
    // 5.06 is above the error chart's 1e-07 … 1 too: fitted, its decades reach it.
    await fitToData(page, 'localErrorView');
    assert.equal(await valuesAt(page, 'quenlith', 'localErrorView', [lx, ly]), `Euler: t/T = ${g4(lx)}, local error = ${g4(ly)}`);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// A legend entry's name and its swatch's colour.
const legend = (page, chart) => page.$$eval(`#${chart}Legend:not(.empty) li`, (items) =>
  items.map((li) => [li.textContent, getComputedStyle(li.firstElementChild).borderTopColor]));

describe('legends and the saved figure', () => {
  test('Velmora: the solution chart after a run names its six snapshots, the live curve and the exact solution', async () => {
    const query = '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1';
    const { page } = await openPage(chromium.browser, site.url + 'velmora.html' + query + '&run');
    const csv = desktopCsv(query + '&run', 'solution', 'Velmora');
    const snapshots = [...new Set(csv.split('\r\n').filter((l) => l.startsWith('t = ')).map((l) => l.split(',')[0]))];
    assert.equal(snapshots.length, 6);
    const entries = await legend(page, 'laxWendroffSolutionView');
    assert.deepEqual(entries.map(([name]) => name), [...snapshots, 'Lax-Wendroff', 'Exact solution']);
    // Each in its curve's colour: no two snapshots alike.
    assert.equal(new Set(entries.slice(0, 6).map(([, colour]) => colour)).size, 6);
    // Before any run a chart of one curve has no legend.
    await page.goto(site.url + 'velmora.html' + query, { waitUntil: 'load' });
    await waitUntilReady(page);
    assert.deepEqual(await legend(page, 'laxWendroffSolutionView'), []);
    await page.close();
  });

  test('Quenlith: the error chart\'s legend walks the method rows, in their colours', async () => {
    const query = '?equation=oscillation&time=10&steps=40&method=leapfrog';
    const { page } = await openPage(chromium.browser, site.url + 'quenlith.html' + query + '&run');
    const tabs = await page.$$eval('#methodTabs [role=tab], [role=tab]', (list) => list.map((t) => t.textContent));
    const entries = await legend(page, 'globalErrorView');
    assert.deepEqual(entries.map(([name]) => name), tabs);
    assert.equal(new Set(entries.map(([, colour]) => colour)).size, tabs.length);
    await page.close();
  });

  test('Save image: the desktop\'s figure, 720 px wide with the legend and the settings line under the chart', async () => {
    const query = '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1';
    const { page, problems } = await openPage(chromium.browser, site.url + 'velmora.html' + query + '&run');
    const ownSize = () => page.$eval('#laxWendroffSolutionView canvas', (c) => [c.width, c.height]);
    const before = await ownSize();
    const folder = mkdtempSync(join(tmpdir(), 'velmora-figure-'));
    try {
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
      await page.click('#laxWendroffSolutionViewSaveImage');
      const name = 'velmora-rectangle-lax-wendroff-solution-nx64-nt40.png';
      for (let i = 0; i < 200 && !readdirSync(folder).includes(name); ++i) await new Promise((r) => setTimeout(r, 50));
      const png = readFileSync(join(folder, name));
      // The header's width and height, at the page's pixel ratio 1: the
      // desktop's smallest figure, 720 × 480, and the caption's lines under it.
      const width = png.readUInt32BE(16);
      const height = png.readUInt32BE(20);
      assert.equal(width, 720);
      assert.ok(height >= 480 + 34 && height <= 480 + 16 + 4 * 18, String(height));
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    // The chart on the page is as it was.
    assert.deepEqual(await ownSize(), before);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('the chart menu', () => {
  test('Axis labels on all charts: the profile gains its tick labels, every chart\'s menu shows the choice ticked', async () => {
    const { page, problems } = await openPage(chromium.browser, site.url + 'velmora.html');
    const plotLeft = () => page.$eval('#profileView .u-over', (e) => e.getBoundingClientRect().left
      - e.closest('.uplot').getBoundingClientRect().left);
    // The profile has no labels of its own: its plot starts a few pixels in.
    const bare = await plotLeft();
    assert.deepEqual((await openMenu(page, 'profileView'))[3], ['Axis labels on all charts', 'false']);
    await page.$$eval('#profileViewMenu [role^=menuitem]', (list) => list[3].click());
    // The vertical axis's labels take their room (52 px for "-1.0").
    assert.ok(await plotLeft() >= bare + 30, `${bare} → ${await plotLeft()}`);
    assert.deepEqual((await openMenu(page, 'orderView'))[3], ['Axis labels on all charts', 'true']);
    // Escape closes the menu and gives the focus back to the chart.
    await page.keyboard.press('Escape');
    assert.equal(await page.$('#orderViewMenu'), null);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'orderViewPlot');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('bars', () => {
  test('Velmora: pointing into a spectrum bar gives its wave number and height, as the desktop\'s CSV has them', async () => {
    const query = '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff';
    const { page, problems } = await openPage(chromium.browser, site.url + 'velmora.html' + query);
    const name = 'laxWendroffDispersionBars';
    // The bars' heights are the data file's third column.
    const bars = desktopCsv(query, 'dispersion', 'Velmora').split('\r\n').filter((l) => l.startsWith(name + ','))
      .map((l) => l.split(',')).map((f) => [Number(f[1]), Number(f[3])]);
    const [x, height] = extreme(bars, (a, b) => a > b);
    assert.ok(height > 0.5, String(height));
    // Half way up the tallest bar, far from every curve's point.
    assert.equal(await valuesAt(page, 'velmora', 'laxWendroffDispersionView', [x, height / 2]),
      `spectrum of the pulse: ϰ/ϰ_N = ${g4(x)}, spectrum = ${g4(height)}`);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
