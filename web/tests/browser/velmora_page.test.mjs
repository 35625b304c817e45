// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's page in Debian's Chromium, headless: it loads cleanly; after a
// whole run every chart's CSV is the desktop program's for the same settings;
// a run animates to the end, and an unstable one stops with its message; the
// order study comes from the Worker while the page keeps taking input, and a
// study of changed inputs is never drawn; the keys; Russian; the address
// round trip; bad addresses; the narrow screen; the guide's links; saving.
//
// Run from the repository's root after scripts/build-web and a native build
// (build/bin/Velmora, or WORKBENCH_BIN naming its folder):
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { experimentLinks } from '../page/experiment_links.mjs';
import { chromium, openPage, serveSiteAndChromium, site } from './browser.mjs';
import { desktopCsv, nativeCore } from './native.mjs';
import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));

const desktopVelmoraCsv = (query, chart) => desktopCsv(query, chart, 'Velmora');


serveSiteAndChromium();

const open = (query = '', options) => openPage(chromium.browser, site.url + 'velmora.html' + query, options);
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const hooks = (page, name, ...args) => page.evaluate((n, a) => window.velmora[n](...a), name, args);
// A click without waiting for an animation frame, which a frozen clock never gives.
const press = (page, id) => page.$eval('#' + id, (e) => e.click());
const runToEnd = async (page) => {
  for (let i = 0; i < 1000 && (await hooks(page, 'going')); ++i) await hooks(page, 'tick');
};
const studyDrawn = (page) => page.waitForFunction(() => window.velmora.orderShown() === window.velmora.orderGeneration()
  && window.velmora.orderShown() > 0, { timeout: 60000 });
const runButtons = (page) => page.evaluate(() =>
  ['pauseButton', 'stepButton'].map((id) => [document.getElementById(id).textContent, document.getElementById(id).disabled]));
// The schemes are the core's rows: the first word of their parts' names, and
// the flux-limited one's tab, which holds the limiter's charts.
const schemeRows = await velmoraSchemeRows();
const schemeIds = schemeRows.map((row) => row.prefix);
const highResolution = schemeRows.findIndex((row) => !row.linear);
const schemeId = (word) => schemeRows.find((row) => row.word === word).prefix;

// Stops the page's clock (Chromium's virtual time), so that only the test's
// own ticks advance a run; advance(ms) lets that much time pass at once, and
// fails if Chromium has not let it pass within ten seconds of real time.
async function freezeClock(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  return {
    advance: (ms) => new Promise((done, fail) => {
      const late = setTimeout(() => fail(new Error(`${ms} ms of the page's time did not pass`)), 10000);
      session.once('Emulation.virtualTimeBudgetExpired', () => {
        clearTimeout(late);
        done();
      });
      void session.send('Emulation.setVirtualTimePolicy', { policy: 'pauseIfNetworkFetchesPending', budget: ms });
    }),
  };
}

// The desktop's CSV and the page's agree line by line: the same comments,
// series and x values, and every y the same double or within 16 ε of the
// larger of 1 and the values. What may differ: values through exp, cos, atan2
// or log (glibc natively, musl in WebAssembly, a last bit apart), the
// spectrum's bars (FFTW natively, KissFFT in WebAssembly: at most 4.4e-16
// apart on bars up to 1.5), and what is summed from them (L1 errors; those at
// round-off level at α = 1, 1e-17 and below, are rounding noise). Returns how
// many values differ at all.
function assertSameCsv(ours, theirs, what) {
  const a = ours.split('\r\n');
  const b = theirs.split('\r\n');
  assert.equal(a.length, b.length, `${what}: lines\n${ours}\n---\n${theirs}`);
  let differing = 0;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === b[i]) continue;
    const [nameA, ...pointA] = a[i].split(',');
    const [nameB, ...pointB] = b[i].split(',');
    assert.equal(nameA, nameB, `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
    assert.equal(pointA[0], pointB[0], `${what}, line ${i + 1}: x of ${a[i]} against ${b[i]}`);
    const [p, q] = [Number(pointA[1]), Number(pointB[1])];
    assert.ok(Math.abs(p - q) <= 16 * Number.EPSILON * Math.max(1, Math.abs(p), Math.abs(q)),
      `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
    ++differing;
  }
  return differing;
}

describe('loading', () => {
  test('the page loads with no console error and no failed request, as the window opens', async () => {
    const { page, problems } = await open();
    assert.equal(await page.title(), 'Velmora — advection workbench');
    // The window's start: Gauss, 16 intervals, 10 steps: dx = 0.625, dt = 0.5, α = 0.8.
    assert.deepEqual(await Promise.all(['dxValueLabel', 'dtValueLabel', 'alphaValueLabel', 'lValueLabel', 'tValueLabel']
      .map((id) => text(page, id))), ['0.625', '0.500', '0.800', '10.0', '5.0']);
    assert.equal(await page.$eval('#alphaValueLabel', (e) => e.classList.contains('unstable')), false);
    assert.deepEqual([await value(page, 'nxSpinBox'), await value(page, 'nxSlider'), await value(page, 'ntSpinBox')],
      ['16', '1', '10']);
    assert.equal(await text(page, 'solutionErrorLabel'), 'Upwind: no run yet with these settings');
    assert.equal(await text(page, 'statusLabel'), '');
    assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => location.search),
      '?pulse=gauss&intervals=16&steps=10&scheme=upwind&limiter=minmod');
    // Every chart is an image to a screen reader, named by its title and what it shows.
    const alternatives = await page.$$eval('.chart', (charts) =>
      charts.map((c) => [c.id, c.querySelector('[role=img]')?.getAttribute('aria-label') ?? '']));
    // Each tab in row order: a linear scheme's dispersion and dissipation
    // errors, the flux-limited one's limiter charts, then its solution.
    assert.deepEqual(alternatives.map(([id, label]) => [id, label.split(':')[0]]), [
      ['profileView', 'Initial profile'], ['orderView', 'Order of accuracy'],
      ...schemeRows.flatMap(({ prefix, title, linear }) => [
        ...(linear ? [[prefix + 'DispersionView', 'Dispersion error of ' + title],
          [prefix + 'DissipationView', 'Dissipation error of ' + title]]
          : [['swebyView', 'Limiter'], ['totalVariationView', 'Total variation']]),
        [prefix + 'SolutionView', 'Solution of ' + title]])]);
    assert.match(alternatives[1][1], /the marker on the current grid of Upwind\.$/);
    // The order study arrives from the Worker, in the window's words.
    await studyDrawn(page);
    assert.match(await text(page, 'upwindOrderLabel'), /^Upwind: \d\.\d\d$/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('every file comes from the site itself', async () => {
    const { page } = await open();
    await studyDrawn(page);
    const urls = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
    for (const url of urls) assert.ok(url.startsWith(site.url), url);
    await page.close();
  });
});

// Settings whose every chart the page and the desktop program must write
// alike, after a whole run.
const settingsTable = [
  ['the window as it opens', '?pulse=gauss&intervals=16&steps=10&scheme=upwind'],
  ['rectangle, Lax-Wendroff, with the exact solution', '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1'],
  ['super-Gauss at α = 1, Lax-Friedrichs', '?pulse=super-gauss&intervals=64&steps=32&scheme=lax-friedrichs'],
  ['step, high resolution with van Leer, 128 intervals', '?pulse=step&intervals=128&steps=100&scheme=high-resolution&limiter=van-leer&exact=1'],
  ['Gauss at α = 1.28: the run leaves the band', '?pulse=gauss&intervals=128&steps=50&scheme=upwind'],
  ['Gauss, periodic, leapfrog with the exact solution', '?pulse=gauss&boundary=periodic&intervals=128&steps=80&scheme=leapfrog&exact=1'],
  ['step, leapfrog on held ends', '?pulse=step&intervals=64&steps=80&scheme=leapfrog&exact=1'],
  ['rectangle, periodic, high resolution with MC', '?pulse=rectangle&boundary=periodic&intervals=64&steps=40&scheme=high-resolution&limiter=mc&exact=1'],
  ['step, periodic, upwind: the jump comes round', '?pulse=step&boundary=periodic&intervals=32&steps=20&scheme=upwind&exact=1'],
  ['super-Gauss at α = 1.28, periodic leapfrog: the run leaves the band', '?pulse=super-gauss&boundary=periodic&intervals=128&steps=50&scheme=leapfrog'],
  ['the wave packet standing still under leapfrog, periodic, with the exact solution',
    '?pulse=wave-packet&packet-wave-number=0.25&boundary=periodic&intervals=128&steps=80&scheme=leapfrog&exact=1'],
  ['the shortest wave packet, κ₀ = 0.45, periodic Lax-Wendroff: its exact curve at 16 points a wavelength',
    '?pulse=wave-packet&packet-wave-number=0.45&boundary=periodic&intervals=128&steps=80&scheme=lax-wendroff&exact=1'],
  ['the wave packet on held ends, Lax-Wendroff: the line leaves', '?pulse=wave-packet&intervals=32&steps=20&scheme=lax-wendroff&exact=1'],
  ['the wave packet under high resolution with superbee: no line', '?pulse=wave-packet&packet-wave-number=0.3&intervals=64&steps=80&scheme=high-resolution&limiter=superbee&exact=1'],
];
const chartsOf = (scheme) => [
  ['profile', 'profileView'],
  ...(scheme !== highResolution ? [['dispersion', schemeIds[scheme] + 'DispersionView'], ['dissipation', schemeIds[scheme] + 'DissipationView']] : []),
  ['solution', schemeIds[scheme] + 'SolutionView'],
  ['sweby', 'swebyView'],
  ['total-variation', 'totalVariationView'],
  ['order', 'orderView'],
];

describe('the charts against the desktop program', () => {
  for (const [name, query] of settingsTable)
    test(`${name}: every chart's CSV, after a whole run, is the desktop's`, async () => {
      const { page, problems } = await open(query + '&run');
      await studyDrawn(page);
      const state = await hooks(page, 'state');
      for (const [chart, view] of chartsOf(state.scheme)) {
        // The desktop brings the chart into view: the limiter's charts on
        // their tab, which the settings lines then name.
        const tab = chart === 'sweby' || chart === 'total-variation' ? highResolution : state.scheme;
        await page.click('#' + schemeIds[tab] + 'Tab');
        const ours = await hooks(page, 'csv', view);
        const differing = assertSameCsv(ours, desktopVelmoraCsv(query + '&run', chart), `${name}, ${chart}`);
        if (differing) console.log(`# ${name}, ${chart}: ${differing} values differ in their last bits`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

  // Numbers of the guide for a class (experiments 1 and 7), read by its test
  // from the desktop window: the page's readouts must say the same.
  test('the order readouts of the guide: exact to round-off at α = 1, and the orders of the Gauss pulse', async () => {
    const { page } = await open('?pulse=super-gauss&intervals=64&steps=32');
    await studyDrawn(page);
    for (const { prefix, title } of schemeRows)
      assert.equal(await text(page, prefix + 'OrderLabel'), `${title}: exact to round-off`);
    await page.close();
    const gauss = await open('?pulse=gauss&intervals=64&steps=40&scheme=high-resolution&limiter=superbee');
    await studyDrawn(gauss.page);
    for (const [word, readout] of [['upwind', 'Upwind: 0.99'], ['lax-friedrichs', 'Lax-Friedrichs: 0.97'],
      ['lax-wendroff', 'Lax-Wendroff: 1.91'], ['high-resolution', 'High resolution: 1.91'],
      ['leapfrog', 'Leapfrog: 1.08, grids still too coarse for the order to show']])
      assert.equal(await text(gauss.page, schemeId(word) + 'OrderLabel'), readout);
    await gauss.page.close();
  });

  // A packet the schemes wipe out measures no order (the error is its own L1
  // norm on every grid, 1.128 against 1.136 held); the window's words, as the
  // core's verdict gives them through the bindings.
  test('the order readouts of a wave packet wiped out: words, not orders', async () => {
    const large = 'error as large as the solution';
    const early = 'not yet in the asymptotic range';
    for (const [query, words] of [
      ['?pulse=wave-packet&packet-wave-number=0.45&intervals=128&steps=80',
        { upwind: large, 'lax-friedrichs': large, 'lax-wendroff': large, 'high-resolution': large, leapfrog: large }],
      ['?pulse=wave-packet&packet-wave-number=0.25&boundary=periodic&intervals=128&steps=80',
        { upwind: large, 'lax-friedrichs': large, 'lax-wendroff': early, 'high-resolution': early, leapfrog: early }]]) {
      const { page } = await open(query);
      await studyDrawn(page);
      for (const [word, said] of Object.entries(words)) {
        const { prefix, title } = schemeRows.find((row) => row.word === word);
        assert.equal(await text(page, prefix + 'OrderLabel'), `${title}: ${said}`);
      }
      await page.close();
    }
  });
});

describe('a run', () => {
  test('Start animates one step per tick to the end, with the status of the desktop', async () => {
    const { page } = await open('?pulse=rectangle&intervals=32&steps=20&scheme=lax-wendroff&exact=1');
    await freezeClock(page);
    await press(page, 'startButton');
    assert.equal(await hooks(page, 'going'), true);
    // The inputs are locked, the exact solution's box is not.
    const locked = ['startButton', 'pulseComboBox', 'nxSpinBox', 'nxSlider', 'ntSpinBox', 'ntSlider', 'limiterComboBox',
      ...schemeIds.map((id) => id + 'Tab')];
    assert.deepEqual(await page.evaluate((ids) => ids.map((id) => document.getElementById(id).disabled), locked),
      locked.map(() => true));
    assert.equal(await page.$eval('#exactCheckBox', (e) => e.disabled), false);
    assert.equal(await text(page, 'statusLabel'), 't = 0.00 of 5.00 · step 0 of 20');
    assert.equal(await text(page, 'solutionErrorLabel'), 'L1 error at t = 0.00: 0.00e+00');
    await hooks(page, 'tick');
    assert.equal(await text(page, 'statusLabel'), 't = 0.25 of 5.00 · step 1 of 20');
    assert.match(await text(page, 'solutionErrorLabel'), /^L1 error at t = 0\.25: \d\.\d\de-0\d$/);
    // The exact curve follows the run's time: the rectangle moved by 0.25.
    const exact = (await hooks(page, 'csv', 'laxWendroffSolutionView')).split('\r\n')
      .filter((l) => l.startsWith('laxWendroffExactSolution,'));
    assert.equal(exact.length, 321);
    let ticks = 1;
    while (await hooks(page, 'going')) {
      await hooks(page, 'tick');
      ++ticks;
    }
    // 21 steps take the run past t = 5; the tick after the last finds it over.
    assert.equal(ticks, 22);
    assert.equal(await text(page, 'statusLabel'), 'Lax-Wendroff: finished at t = 5.25 after 21 steps');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'startButton');
    assert.equal(await page.$eval('#pulseComboBox', (e) => e.disabled), false);
    // Snapshots at t = 0 and as t passes 1, 2, 3, 4, 5; the older ones dimmed.
    const csv = await hooks(page, 'csv', 'laxWendroffSolutionView');
    // Each named by its time, as the window names them: the first step past
    // each whole time, steps of 0.25.
    const snapshotNames = [...new Set(csv.split('\r\n').filter((l) => l.startsWith('t = ')).map((l) => l.split(',')[0]))];
    assert.deepEqual(snapshotNames, ['t = 0.00', 't = 1.25', 't = 2.25', 't = 3.25', 't = 4.25', 't = 5.25']);
    assert.deepEqual(await Promise.all([0, 4, 5].map((s) => hooks(page, 'opacity', 'laxWendroffSolutionView', s))),
      [0.5, 0.5, 1]);
    // Six snapshots in six colours, as the window draws them: the first and
    // the last no longer both the theme's blue.
    assert.deepEqual(await Promise.all([0, 1, 2, 3, 4, 5].map((s) => hooks(page, 'colour', 'laxWendroffSolutionView', s))),
      ['#209fdf', '#99ca53', '#f6a625', '#6d5fd5', '#bf593e', '#d43f8d']);
    // Another tab has no run of its own.
    await press(page, 'upwindTab');
    assert.equal(await text(page, 'solutionErrorLabel'), 'Upwind: no run yet with these settings');
    await press(page, 'laxWendroffTab');
    assert.match(await text(page, 'solutionErrorLabel'), /^L1 error at t = 5\.25: /);
    await page.close();
  });

  // The guide's experiment 6: Gauss, 128 intervals, 50 steps (α = 1.28).
  for (const [tab, scheme, time] of [['upwindTab', 'Upwind', '2.90'], ['laxTab', 'Lax-Friedrichs', '4.90'],
    ['laxWendroffTab', 'Lax-Wendroff', '1.70']])
    test(`α > 1: ${scheme} stops when the solution leaves −10 … 10, and says so`, async () => {
      const { page } = await open('?pulse=gauss&intervals=128&steps=50');
      assert.equal(await text(page, 'alphaValueLabel'), '1.280');
      assert.equal(await page.$eval('#alphaValueLabel', (e) => e.classList.contains('unstable')), true);
      // The desktop's red, darkened to 5.0:1 on white for WCAG AA's 4.5:1.
      assert.equal(await page.$eval('#alphaValueLabel', (e) => getComputedStyle(e).color), 'rgb(224, 0, 0)');
      // The reason of every scheme whose limit α = 1.28 is past, as the rows give it.
      const reason = ['α = 1.280 is a time step longer than the grid allows for some schemes:',
        ...schemeRows.filter((row) => row.limit.highest < 1.28).map((row) => row.limit.reason)].join('\n');
      assert.ok(reason.includes('Upwind is stable for 0 ≤ α ≤ 1'));
      assert.equal(await text(page, 'alphaReasonLabel'), reason);
      assert.equal(await page.$eval('#alphaValueLabel', (e) => e.title), reason);
      await freezeClock(page);
      await press(page, tab);
      await press(page, 'startButton');
      await runToEnd(page);
      assert.equal(await text(page, 'statusLabel'),
        `${scheme}: stopped at t = ${time}: the solution left −10 … 10 (α > 1: unstable)`);
      await page.close();
    });

  test('Pause, Step and Resume: the buttons pause a run, step it by one step and resume it to the end', async () => {
    const { page } = await open('?steps=10');
    const clock = await freezeClock(page);
    assert.deepEqual(await runButtons(page), [['Pause', true], ['Step', true]]);
    await press(page, 'startButton');
    await hooks(page, 'tick');
    await press(page, 'pauseButton');
    assert.equal(await text(page, 'statusLabel'), 't = 0.50 of 5.00 · step 1 of 10 · paused — Right steps, Space resumes');
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    await press(page, 'stepButton');
    assert.equal(await text(page, 'statusLabel'), 't = 1.00 of 5.00 · step 2 of 10 · paused — Right steps, Space resumes');
    await press(page, 'pauseButton');
    // The clock itself runs it to the end, one step every 30 ms.
    await clock.advance(12 * 30);
    assert.equal(await text(page, 'statusLabel'), 'Upwind: finished at t = 5.50 after 11 steps');
    assert.deepEqual(await runButtons(page), [['Pause', true], ['Step', true]]);
    await page.close();
  });
});

describe('the order study in its Worker', () => {
  test('a control changed while a study runs is taken at once, and the stale study is never drawn', async () => {
    // 16 intervals and 100 steps: the study's finest grid runs 6400 steps on 1025 points, for four schemes.
    const { page, problems } = await open('?pulse=rectangle&intervals=16&steps=100');
    await studyDrawn(page);
    const drawnBefore = (await hooks(page, 'orderDrawn')).length;
    // A new study is asked for; while it runs, the page takes three changes.
    await page.select('#pulseComboBox', '3');
    assert.equal(await hooks(page, 'orderPending'), true);
    assert.equal(await text(page, 'upwindOrderLabel'), 'Upwind: …');
    const taken = [];
    for (const steps of ['99', '98', '97']) {
      await page.$eval('#ntSlider', (e, v) => {
        e.value = v;
        e.dispatchEvent(new Event('input'));
      }, steps);
      taken.push([await text(page, 'dtValueLabel'), await hooks(page, 'orderPending')]);
    }
    assert.deepEqual(taken, [['0.051', true], ['0.051', true], ['0.052', true]]);
    const generation = await hooks(page, 'orderGeneration');
    await studyDrawn(page);
    // Only the newest study was drawn, and it is that of the final inputs.
    assert.deepEqual((await hooks(page, 'orderDrawn')).slice(drawnBefore), [generation]);
    const query = '?pulse=step&intervals=16&steps=97&scheme=upwind';
    assertSameCsv(await hooks(page, 'csv', 'orderView'), desktopVelmoraCsv(query, 'order'), 'order');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('the page answers while the Worker computes', async () => {
    const { page } = await open('?pulse=gauss&intervals=16&steps=100');
    await studyDrawn(page);
    await page.select('#pulseComboBox', '2');
    // Round trips to the page's thread take no longer than a frame or so
    // while the study runs; a study on that thread would hold them for its
    // whole length.
    const delays = [];
    while (await hooks(page, 'orderPending')) {
      delays.push(await page.evaluate(() => new Promise((done) => {
        const start = performance.now();
        setTimeout(() => done(performance.now() - start), 0);
      })));
    }
    assert.ok(delays.length >= 2, `${delays.length} round trips while the study ran`);
    assert.ok(Math.max(...delays) < 100, `the page waited ${Math.max(...delays).toFixed(1)} ms`);
    await page.close();
  });
});

// Qt's "e" format with two decimals: a two-digit exponent, 1.46e-02.
const qtScientific = (v) => v.toExponential(2).replace(/e([+-])(\d)$/, 'e$10$2');

describe('the periodic domain and leapfrog', () => {
  // The readouts under the orders are log2(e(2h)/e(h)) of the two finest
  // grids of the desktop's own order chart, on the periodic domain too.
  test('the order readouts are the desktop order chart\'s two finest grids, periodic', async () => {
    const query = '?pulse=gauss&boundary=periodic&intervals=64&steps=40&scheme=leapfrog';
    const { page } = await open(query);
    await studyDrawn(page);
    const rows = desktopVelmoraCsv(query, 'order').split('\r\n').filter((l) => l.includes('OrderSeries,'));
    for (const id of schemeIds) {
      const errors = rows.filter((l) => l.startsWith(id + 'OrderSeries,')).map((l) => Number(l.split(',')[2]));
      const order = Math.log2(errors.at(-2) / errors.at(-1)).toFixed(2);
      assert.match(await text(page, id + 'OrderLabel'), new RegExp(`^[^:]+: ${order.replace('.', '\\.')}(,|$)`), id);
      assert.equal(errors.length, 5, `${id}: 64 … 1024 intervals`);
      if (id === schemeId('lax-wendroff')) assert.equal(order, '1.69', 'Lax-Wendroff on the periodic Gauss pulse');
    }
    await page.close();
  });

  test('a leapfrog run on the periodic domain: the ends locked, the readouts the native core\'s, the run cleared by the ends', async () => {
    const query = '?pulse=gauss&boundary=periodic&intervals=128&steps=80&scheme=leapfrog&exact=1';
    const { page, problems } = await open(query);
    await freezeClock(page);
    assert.deepEqual([await value(page, 'boundaryComboBox'), await page.$eval('#leapFrogPage', (e) => e.hidden)],
      ['1', false]);
    assert.equal(await text(page, 'solutionErrorLabel'), 'Leapfrog: no run yet with these settings');
    await press(page, 'startButton');
    const locked = () => page.evaluate(() => ['boundaryComboBox', 'pulseComboBox', 'leapFrogTab', 'upwindTab']
      .map((id) => document.getElementById(id).disabled));
    assert.deepEqual(await locked(), [true, true, true, true]);
    // A change of the ends while the run goes is not taken.
    await page.$eval('#boundaryComboBox', (e) => {
      e.value = '0';
      e.dispatchEvent(new Event('change'));
    });
    assert.equal((await hooks(page, 'state')).boundary, 1);
    await runToEnd(page);
    assert.deepEqual(await locked(), [false, false, false, false]);
    // dt = 0.0625, α = 0.8: NT + 1 = 81 steps to t = 5.0625.
    assert.equal(await text(page, 'statusLabel'), 'Leapfrog: finished at t = 5.06 after 81 steps');
    const [native] = nativeCore(['runScheme 4 0 0 0.125 128 80 1'], 'velmora_core_reference');
    assert.equal(native.finalTime, 5.0625);
    assert.equal(await text(page, 'solutionErrorLabel'), `L1 error at t = 5.06: ${qtScientific(native.l1Error)}`);
    assert.equal(await hooks(page, 'fileName', 'leapFrogSolutionView'),
      'velmora-gauss-periodic-leapfrog-solution-nx128-nt80');
    // Held ends again: the run belongs to the periodic domain and is taken off.
    await page.select('#boundaryComboBox', '0');
    assert.equal(await text(page, 'solutionErrorLabel'), 'Leapfrog: no run yet with these settings');
    assert.equal(await page.evaluate(() => location.search),
      '?pulse=gauss&intervals=128&steps=80&scheme=leapfrog&limiter=minmod&exact=1');
    assert.equal(await hooks(page, 'fileName', 'leapFrogSolutionView'), 'velmora-gauss-leapfrog-solution-nx128-nt80');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('the wave packet', () => {
  test('κ₀\'s box: enabled for the packet only and not during a run, held to its range and three decimals', async () => {
    const { page, problems } = await open('?pulse=gauss&intervals=128&steps=80');
    await freezeClock(page);
    const disabled = () => page.$eval('#packetWaveNumberSpinBox', (e) => e.disabled);
    assert.deepEqual([await value(page, 'packetWaveNumberSpinBox'), await disabled()], ['0.125', true]);
    assert.equal(await page.$eval('#packetSpeedLabel', (e) => e.hidden), true);
    await page.select('#pulseComboBox', '4');
    assert.equal(await disabled(), false);
    // The speeds readout under the controls, above the order chart.
    const top = (id) => page.$eval('#' + id, (e) => e.getBoundingClientRect().top);
    assert.equal(await page.$eval('#packetSpeedLabel', (e) => e.hidden), false);
    assert.ok((await top('controls')) < (await top('packetSpeedLabel')));
    assert.ok((await top('packetSpeedLabel')) < (await top('orderView')));
    const commit = (typed) => page.$eval('#packetWaveNumberSpinBox', (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('change'));
    }, typed);
    for (const [typed, shown] of [['0.3333', '0.333'], ['0.9', '0.450'], ['0.001', '0.025'], ['', '0.025'], ['0.25', '0.250']]) {
      await commit(typed);
      assert.equal(await value(page, 'packetWaveNumberSpinBox'), shown, `typed "${typed}"`);
    }
    assert.equal(await page.evaluate(() => location.search),
      '?pulse=wave-packet&packet-wave-number=0.25&intervals=128&steps=80&scheme=upwind&limiter=minmod');
    await press(page, 'startButton');
    assert.equal(await disabled(), true, 'locked during a run');
    await runToEnd(page);
    assert.equal(await disabled(), false);
    await page.select('#pulseComboBox', '2');
    assert.equal(await disabled(), true);
    assert.equal(await page.evaluate(() => location.search), '?pulse=rectangle&intervals=128&steps=80&scheme=upwind&limiter=minmod');
    assert.deepEqual(problems, []);
    await page.close();
  });

  // The periodic runs of the packet's lesson: 128 intervals, 80 steps, α = 0.8, t = 5.0625 at the end.
  test('the speeds of the current tab\'s scheme, and the group line where they put the packet', async () => {
    const { page, problems } = await open('?pulse=wave-packet&boundary=periodic&intervals=128&steps=80&scheme=lax-wendroff');
    await freezeClock(page);
    const speedsOf = async (tab) => {
      await press(page, tab + 'Tab');
      return text(page, 'packetSpeedLabel');
    };
    assert.equal(await speedsOf('laxWendroff'), 'κ₀ = 0.125: phase speed 0.97, group speed 0.91 (exact 1)');
    assert.equal(await speedsOf('leapFrog'), 'κ₀ = 0.125: phase speed 0.96, group speed 0.86 (exact 1)');
    assert.equal(await speedsOf('highResolution'),
      'κ₀ = 0.125: the scheme is not linear, no single speed exists');
    const lineAtEnd = async (tab) => {
      await press(page, tab + 'Tab');
      await press(page, 'startButton');
      await runToEnd(page);
      const csv = await hooks(page, 'csv', tab + 'SolutionView');
      return csv.split('\r\n').filter((l) => l.startsWith('groupPositionSeries,')).map((l) => l.split(',').slice(1).map(Number));
    };
    const [[x, low], [x2, high]] = await lineAtEnd('laxWendroff');
    assert.deepEqual([x.toFixed(2), x2 === x, low, high], ['7.12', true, -1.5, 1.5]);
    assert.equal((await lineAtEnd('leapFrog'))[0][0].toFixed(2), '6.84');
    // Four points per wavelength: leapfrog's packet stands still.
    await page.$eval('#packetWaveNumberSpinBox', (e) => {
      e.value = '0.25';
      e.dispatchEvent(new Event('change'));
    });
    assert.equal(await text(page, 'packetSpeedLabel'), 'κ₀ = 0.25: phase speed 0.74, group speed 0.00 (exact 1)');
    // Named as the desktop names the figure: κ₀ after the pulse, then the ends.
    assert.equal(await hooks(page, 'fileName', 'leapFrogSolutionView'),
      'velmora-wave-packet-k0.25-periodic-leapfrog-solution-nx128-nt80');
    assert.deepEqual(await lineAtEnd('leapFrog'), [[2.5, -1.5], [2.5, 1.5]]);
    // The text alternative names the line it draws.
    assert.match(await page.$eval('#leapFrogSolutionView [role=img]', (e) => e.getAttribute('aria-label')),
      /A thin green line where the group speed puts the wave packet\.$/);
    // The nonlinear scheme has no line, and its text none.
    assert.deepEqual(await lineAtEnd('highResolution'), []);
    assert.doesNotMatch(await page.$eval('#highResolutionSolutionView [role=img]', (e) => e.getAttribute('aria-label')),
      /green line/);
    // Every text the packet brings has its Russian.
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // Leapfrog at α = 1 moves every wave one point per step: phase and group speed 1 at every κ₀. Above α = 1
  // the run blows up (128 / 10: α = 6.4, out of the band within 3 steps): no speed, no line, as on the desktop.
  test('leapfrog at α = 1 goes at 1; above α = 1 the readout says the run blows up and draws no line', async () => {
    const exact = await open('?pulse=wave-packet&boundary=periodic&packet-wave-number=0.3&intervals=128&steps=64&scheme=leapfrog');
    assert.equal(await text(exact.page, 'packetSpeedLabel'), 'κ₀ = 0.3: phase speed 1.00, group speed 1.00 (exact 1)');
    await exact.page.close();
    const { page, problems } = await open('?pulse=wave-packet&boundary=periodic&packet-wave-number=0.25&intervals=128&steps=10&scheme=leapfrog');
    await freezeClock(page);
    assert.equal(await text(page, 'packetSpeedLabel'), 'κ₀ = 0.25: unstable at α = 6.400 > 1, the run blows up; no speed');
    await press(page, 'startButton');
    await runToEnd(page);
    const csv = await hooks(page, 'csv', 'leapFrogSolutionView');
    assert.deepEqual(csv.split('\r\n').filter((l) => l.startsWith('groupPositionSeries,')), []);
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('with held ends the line goes once it has left the domain', async () => {
    // Lax-Friedrichs at κ₀ = 0.25, α = 0.8: group speed 1.56, past x = 10 at t = 4.8.
    const { page } = await open('?pulse=wave-packet&packet-wave-number=0.25&intervals=16&steps=10&scheme=lax-friedrichs');
    await freezeClock(page);
    await press(page, 'startButton');
    const line = async () => (await hooks(page, 'csv', 'laxSolutionView')).split('\r\n')
      .filter((l) => l.startsWith('groupPositionSeries,')).map((l) => Number(l.split(',')[1]));
    const seen = [];
    while (await hooks(page, 'going')) {
      seen.push(await line());
      await hooks(page, 'tick');
    }
    assert.equal(seen[0][0], 2.5);
    assert.ok(seen.some((l) => l.length === 2 && l[0] > 9), 'the line reaches the right end');
    assert.deepEqual(seen.at(-1), [], 'and is gone after it');
    await page.close();
  });
});

describe('keys', () => {
  test('Space starts, pauses and resumes; Right steps a paused run', async () => {
    const { page } = await open('?steps=40');
    const clock = await freezeClock(page);
    await page.focus('body');
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'going'), true);
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'paused'), true);
    const before = await text(page, 'statusLabel');
    assert.match(before, / · paused — Right steps, Space resumes$/);
    const step = Number(before.match(/step (\d+)/)[1]);
    await page.keyboard.press('ArrowRight');
    assert.match(await text(page, 'statusLabel'), new RegExp(`step ${step + 1} of 40 · paused`));
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'paused'), false);
    await clock.advance(43 * 30);
    assert.equal(await text(page, 'statusLabel'), 'Upwind: finished at t = 5.13 after 41 steps');
    await page.close();
  });

  test('every control is reached with Tab', async () => {
    const { page } = await open();
    const reached = [];
    for (let i = 0; i < 30; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    // The row of tabs is one stop, the selected tab; the arrows move along it.
    for (const id of ['languageComboBox', 'copyLinkButton', 'pulseComboBox', 'nxSpinBox', 'nxSlider', 'ntSpinBox',
      'ntSlider', 'exactCheckBox', 'startButton', 'upwindTab', 'boundaryComboBox'])
      assert.ok(reached.includes(id), `${id} in ${reached}`);
    for (const id of ['laxTab', 'laxWendroffTab', 'highResolutionTab', 'leapFrogTab'])
      assert.ok(!reached.includes(id), `${id} in ${reached}`);
    await page.close();
  });
});

describe('the controls', () => {
  test('the grid box snaps to powers of two, its arrows double and halve, the slider holds 16 … 128', async () => {
    const { page } = await open();
    const commit = (typed) => page.$eval('#nxSpinBox', (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('change'));
    }, typed);
    const shown = async () => [await value(page, 'nxSpinBox'), await value(page, 'nxSlider'), await text(page, 'dxValueLabel'),
      (await hooks(page, 'state')).intervals];
    // Typed numbers, snapped on a logarithmic scale as the window snaps them.
    for (const [typed, expected] of [['100', ['128', '4', '0.078', 128]], ['45', ['32', '2', '0.313', 32]],
      ['3', ['4', '1', '2.500', 4]], ['1', ['1', '1', '10.000', 1]], ['500', ['128', '4', '0.078', 128]]]) {
      await commit(typed);
      assert.deepEqual(await shown(), expected, `typed ${typed}`);
    }
    // The arrows: the step is the value, so up doubles; down leaves 0, which halves (never below 16).
    await commit('32');
    await page.focus('#nxSpinBox');
    await page.keyboard.press('ArrowUp');
    await page.$eval('#nxSpinBox', (e) => e.dispatchEvent(new Event('change')));
    assert.deepEqual(await shown(), ['64', '3', '0.156', 64]);
    for (const expected of [['32', '2', '0.313', 32], ['16', '1', '0.625', 16], ['16', '1', '0.625', 16]]) {
      await page.keyboard.press('ArrowDown');
      await page.$eval('#nxSpinBox', (e) => e.dispatchEvent(new Event('change')));
      assert.deepEqual(await shown(), expected);
    }
    await page.$eval('#nxSlider', (e) => {
      e.value = '3';
      e.dispatchEvent(new Event('input'));
    });
    assert.deepEqual(await shown(), ['64', '3', '0.156', 64]);
    assert.equal(await page.evaluate(() => location.search), '?pulse=gauss&intervals=64&steps=10&scheme=upwind&limiter=minmod');
    await page.close();
  });
});

describe('typed grid numbers', () => {
  // Typed key by key and committed with Return: a whole number is taken (NX
  // snapped to a power of two as the window snaps it); what the box cannot
  // mean is refused in words, and the value from before the typing stays.
  const rows = [
    ['NT in range', 'ntSpinBox', '50', { intervals: 128, steps: 50 }, null],
    ['NT above 100', 'ntSpinBox', '150', { intervals: 128, steps: 40 }, 'NT takes a whole number from 10 to 100, not "150"'],
    ['NX 0', 'nxSpinBox', '0', { intervals: 128, steps: 40 }, 'NX takes a power of two from 1 to 128, not "0"'],
    ['NX negative', 'nxSpinBox', '-5', { intervals: 128, steps: 40 }, 'NX takes a power of two from 1 to 128, not "-5"'],
    ['NX snapped', 'nxSpinBox', '100', { intervals: 128, steps: 40 }, null],
    ['NX 4', 'nxSpinBox', '4', { intervals: 4, steps: 40 }, null],
  ];
  for (const [name, id, typed, taken, message] of rows)
    test(name, async () => {
      const { page, problems } = await open('?intervals=128&steps=40');
      await page.click('#' + id, { clickCount: 3 });
      await page.keyboard.type(typed);
      await page.keyboard.press('Enter');
      const state = await hooks(page, 'state');
      assert.deepEqual({ intervals: state.intervals, steps: state.steps }, taken);
      assert.equal(await value(page, id), String(taken[id === 'ntSpinBox' ? 'steps' : 'intervals']));
      assert.equal(await page.$eval('#numberMessageLabel', (e) => e.hidden), message === null);
      if (message !== null) assert.equal(await text(page, 'numberMessageLabel'), message);
      assert.deepEqual(problems, []);
      await page.close();
    });
});

describe('Russian', () => {
  test('a browser that prefers Russian gets the desktop catalogue\'s texts, and English on the switch', async () => {
    const { page, problems } = await open('?pulse=gauss&intervals=128&steps=50&scheme=lax-wendroff&bogus=1',
      { languages: ['ru-RU', 'en'] });
    await freezeClock(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
    assert.equal(await text(page, 'pulseLabel'), 'Форма импульса');
    await press(page, 'startButton');
    await hooks(page, 'tick');
    await page.keyboard.press('Space');
    assert.deepEqual(await runButtons(page), [['Продолжить', false], ['Шаг', false]]);
    await page.keyboard.press('Space');
    await runToEnd(page);
    // The unstable end, the α readout's reason, the order verdicts and every other text: Russian.
    assert.match(await text(page, 'statusLabel'), /^Лакс/);
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    const catalogue = JSON.parse(readFileSync(join(root, 'web/src/generated/velmora_rus.json'), 'utf8'));
    const shown = await page.evaluate(() => {
      const texts = [];
      const walker = document.createTreeWalker(document.getElementById('app'), NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) if (walker.currentNode.textContent.trim()) texts.push(walker.currentNode.textContent);
      for (const e of document.querySelectorAll('[aria-label], [title]'))
        texts.push(e.getAttribute('aria-label') ?? '', e.getAttribute('title') ?? '');
      return texts;
    });
    assert.deepEqual(shown.filter((t) => t in catalogue && catalogue[t] !== t), []);
    // The axis titles are painted on the canvas: painted again in the new language.
    assert.deepEqual(await hooks(page, 'axisTitles', 'orderView'), ['dx', 'Ошибка в L1']);
    await page.select('#languageComboBox', 'en');
    assert.deepEqual(await hooks(page, 'axisTitles', 'orderView'), ['dx', 'L1 error']);
    assert.equal(await text(page, 'pulseLabel'), 'Pulse form');
    assert.equal(await text(page, 'statusLabel'),
      'Lax-Wendroff: stopped at t = 1.70: the solution left −10 … 10 (α > 1: unstable)');
    assert.equal(await text(page, 'addressNotes'), 'bogus: this page has no such setting; ignored');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('the address', () => {
  test('a changed setup, opened again from its address, is the same setup', async () => {
    const { page } = await open('?pulse=rectangle&intervals=64&steps=80&scheme=lax-wendroff&exact=1');
    assert.deepEqual(await hooks(page, 'state'),
      { pulse: 2, packetWaveNumber: 0.125, boundary: 0, intervals: 64, steps: 80, scheme: 2, limiter: 0, exact: true });
    assert.equal(await page.$eval('#exactCheckBox', (e) => e.checked), true);
    await page.click('#highResolutionTab');
    await page.select('#limiterComboBox', '3');
    await page.select('#pulseComboBox', '1');
    await page.click('#exactCheckBox');
    const address = await page.evaluate(() => location.href);
    assert.match(address, /\?pulse=super-gauss&intervals=64&steps=80&scheme=high-resolution&limiter=van-leer$/);
    const readouts = await Promise.all(['dxValueLabel', 'dtValueLabel', 'alphaValueLabel'].map((id) => text(page, id)));
    const again = await open(address.slice(address.indexOf('?')));
    assert.deepEqual(await hooks(again.page, 'state'),
      { pulse: 1, packetWaveNumber: 0.125, boundary: 0, intervals: 64, steps: 80, scheme: 3, limiter: 3, exact: false });
    assert.deepEqual(await Promise.all(['dxValueLabel', 'dtValueLabel', 'alphaValueLabel'].map((id) => text(again.page, id))),
      readouts);
    assert.deepEqual([await value(again.page, 'nxSlider'), await value(again.page, 'ntSpinBox'),
      await value(again.page, 'limiterComboBox'), await again.page.$eval('#highResolutionPage', (e) => e.hidden)],
    ['3', '80', '3', false]);
    await page.close();
    await again.page.close();
  });

  // The flag's words: present alone or 1 for on, 0 for off (the start value is off).
  for (const [query, exact] of [['?exact', true], ['?exact=1', true], ['?exact=0', false]])
    test(`${query}: the exact solution ${exact ? 'on' : 'off'}`, async () => {
      const { page, problems } = await open(query);
      assert.deepEqual(problems, []);
      assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), true);
      assert.equal((await hooks(page, 'state')).exact, exact);
      assert.equal(await page.$eval('#exactCheckBox', (e) => e.checked), exact);
      await page.close();
    });

  test('each experiment of the guide, opened from index.html, sets the page\'s controls', async () => {
    const links = experimentLinks(readFileSync(join(root, 'web/pages/index.html'), 'utf8'));
    const index = await chromium.browser.newPage();
    await index.goto(site.url + 'index.html');
    const hrefs = await index.$$eval('.experiments a', (as) => as.map((a) => a.getAttribute('href')));
    await index.close();
    assert.equal(hrefs.length, links.length);
    const controlOf = {
      pulse: ['pulseComboBox', ['gauss', 'super-gauss', 'rectangle', 'step', 'wave-packet']],
      'packet-wave-number': ['packetWaveNumberSpinBox', null],
      intervals: ['nxSpinBox', null],
      steps: ['ntSpinBox', null],
      boundary: ['boundaryComboBox', ['held', 'periodic']],
      scheme: ['schemeTabs', schemeRows.map((row) => row.word)],
      limiter: ['limiterComboBox', ['minmod', 'superbee', 'mc', 'van-leer', 'beam-warming', 'fromm', 'upwind', 'lax-wendroff']],
      exact: ['exactCheckBox', null],
      equation: ['equationComboBox', ['decay', 'growth', 'oscillation', 'custom']],
      time: ['tSpinBox', null],
      // Quenlith's tabs in the order of the core's rows.
      method: ['methodTabs', nativeCore(['methodRows'])[0].map((row) => row.word)],
      // λ's two boxes, read back as the command line writes λ: "-50", "-1,2".
      lambda: ['lambdaBoxes', null],
    };
    for (const [i, href] of hrefs.entries()) {
      const [program, settings] = links[i];
      const { page, problems } = await openPage(chromium.browser, site.url + href);
      assert.deepEqual(problems, [], href);
      assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), true, href);
      for (const [name, word] of Object.entries(settings)) {
        const [id, words] = controlOf[name];
        // A tab is shown by its selected tab, a choice by its list's value, a number by its box,
        // a flag by its tick.
        const shown = id.endsWith('Tabs')
          ? await page.$eval(`#${id} [aria-selected=true]`, (e) => [...e.parentNode.children].indexOf(e))
          : id.endsWith('CheckBox') ? await page.$eval(`#${id}`, (e) => (e.checked ? '1' : '0'))
          : id === 'lambdaBoxes'
            ? await page.$$eval('#lambdaBoxes input', ([re, im]) => String(Number(re.value)) + (Number(im.value) ? `,${Number(im.value)}` : ''))
            : await value(page, id);
        // κ₀'s box shows three decimals: 0.25 of the address is its 0.250.
        if (id.endsWith('SpinBox')) assert.equal(Number(shown), Number(word), `${program}: ${name} of ${href}`);
        else assert.equal(String(shown), words ? String(words.indexOf(word)) : word, `${program}: ${name} of ${href}`);
      }
      await page.close();
    }
  });
});

describe('bad addresses', () => {
  // Each is ignored with its note; the good setting beside it is taken.
  const cases = [
    ['unknown name', '?colour=red&steps=20', 'colour: this page has no such setting; ignored'],
    ['intervals not a power of two', '?intervals=100&steps=20', 'intervals takes a power of two from 1 to 128, not "100"; ignored'],
    ['intervals out of range', '?intervals=256&steps=20', 'intervals takes a power of two from 1 to 128, not "256"; ignored'],
    ['NT out of range', '?steps=5&intervals=32', 'steps takes a whole number from 10 to 100, not "5"; ignored'],
    ['NT not a number', '?steps=ten&intervals=32', 'steps takes a whole number from 10 to 100, not "ten"; ignored'],
    ['unknown pulse', '?pulse=triangle&steps=20', 'pulse takes gauss, super-gauss, rectangle, step, wave-packet, not "triangle"; ignored'],
    ['κ₀ out of range', '?packet-wave-number=0.5&steps=20', 'packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not "0.5"; ignored'],
    ['κ₀ with four decimals', '?packet-wave-number=0.1255&steps=20', 'packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not "0.1255"; ignored'],
    ['a flag with a value', '?exact=maybe&steps=20', 'exact takes 1, 0, not "maybe"; ignored'],
    ['a script as a value', '?scheme=%3Cscript%3Ewindow.hacked%3D1%3C%2Fscript%3E&steps=20',
      `scheme takes ${schemeRows.map((row) => row.word).join(', ')}, not "<script>window.hacked=1</script>"; ignored`],
    ['unknown ends', '?boundary=open&steps=20', 'boundary takes held, periodic, not "open"; ignored'],
    ['markup as a name', '?%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E=1&steps=20',
      '<img src=x onerror=window.hacked=1>: this page has no such setting; ignored'],
    ['quotes', '?limiter=%22%27%3E%3Cb%3Ebold&steps=20',
      'limiter takes minmod, superbee, mc, van-leer, beam-warming, fromm, upwind, lax-wendroff, not ""\'><b>bold"; ignored'],
  ];
  for (const [name, query, note] of cases)
    test(`${name}: ignored, with the note shown as text`, async () => {
      const { page, problems } = await open(query);
      assert.deepEqual(problems, []);
      assert.equal(await page.$$eval('#addressNotes li', (items) => items.map((e) => e.textContent).join('\n')), note);
      assert.equal(await page.$$eval('#addressNotes *', (e) => e.length), 1);
      assert.equal(await page.evaluate(() => window.hacked), undefined);
      // Its scripts are the page's own: the module and the one that shows the note of a page opened as a file.
      assert.deepEqual(await page.$$eval('script', (e) => e.map((s) => (s.src ? new URL(s.src).pathname : 'inline'))),
        ['/velmora.js', 'inline']);
      const state = await hooks(page, 'state');
      assert.ok(state.steps === 20 || state.intervals === 32, JSON.stringify(state));
      await freezeClock(page);
      await press(page, 'startButton');
      await runToEnd(page);
      assert.match(await text(page, 'statusLabel'), /: finished at /);
      assert.doesNotMatch(await page.evaluate(() => location.search), /[<>"']/);
      await page.close();
    });
});

describe('a narrow screen', () => {
  for (const languages of [['en'], ['ru']])
    test(`at 360 px nothing is cut off, the controls above the charts (${languages[0]})`, async () => {
      const { page } = await open('?pulse=gauss&intervals=128&steps=50&scheme=high-resolution',
        { width: 360, height: 740, languages });
      await freezeClock(page);
      await press(page, 'startButton');
      await hooks(page, 'tick');
      await page.keyboard.press('Space');
      const overflow = await page.evaluate(() => {
        const wide = [];
        for (const e of document.querySelectorAll('#app *')) {
          const r = e.getBoundingClientRect();
          // (a chart's table of values is read, not drawn: it lies in a box of 1 px)
          if (e.closest('.visually-hidden')) continue;
          if (r.width > 0 && (r.right > window.innerWidth + 0.5 || r.left < -0.5)) wide.push(e.id || e.className || e.tagName);
        }
        return { scroll: document.documentElement.scrollWidth, wide };
      });
      assert.deepEqual(overflow, { scroll: 360, wide: [] });
      // (the controls' grid: the run's buttons are a bar at the window's foot, every-screen's test)
      const top = (id) => page.$eval('#' + id, (e) => e.getBoundingClientRect().top);
      assert.ok((await top('controls')) < (await top('schemeTabs')));
      for (const id of ['startButton', 'pauseButton', 'stepButton']) {
        const box = await page.$eval('#' + id, (e) => {
          const r = e.getBoundingClientRect();
          return { height: r.height, left: r.left, right: r.right, clipped: e.scrollWidth > e.clientWidth };
        });
        assert.ok(box.height >= 44 && box.left >= 0 && box.right <= 360 && !box.clipped, `${id}: ${JSON.stringify(box)}`);
      }
      await page.close();
    });
});

describe('saving', () => {
  test('Save data and Save image download the desktop\'s file names and contents', async () => {
    const query = '?pulse=rectangle&intervals=64&steps=40&scheme=high-resolution&limiter=superbee';
    const { page } = await open(query);
    await studyDrawn(page);
    const folder = mkdtempSync(join(tmpdir(), 'velmora-downloads-'));
    try {
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
      await page.click('#swebyViewSaveData');
      await page.click('#highResolutionSolutionViewSaveImage');
      await page.click('#profileViewSaveData');
      const names = ['velmora-rectangle-superbee-sweby-nx64-nt40.csv',
        'velmora-rectangle-high-resolution-superbee-solution-nx64-nt40.png',
        'velmora-rectangle-profile-nx64-nt40.csv'];
      for (let i = 0; i < 1200 && readdirSync(folder).filter((f) => names.includes(f)).length < 3; ++i)
        await new Promise((r) => setTimeout(r, 50));
      assert.deepEqual(readdirSync(folder).sort(), [...names].sort());
      assertSameCsv(readFileSync(join(folder, names[0]), 'utf8'), desktopVelmoraCsv(query, 'sweby'), 'sweby');
      assertSameCsv(readFileSync(join(folder, names[2]), 'utf8'), desktopVelmoraCsv(query, 'profile'), 'profile');
      assert.deepEqual([...readFileSync(join(folder, names[1])).subarray(1, 4)], [0x50, 0x4e, 0x47]); // "PNG"
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    await page.close();
  });
});
