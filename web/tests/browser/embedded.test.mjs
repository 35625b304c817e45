// SPDX-License-Identifier: GPL-3.0-or-later
// Both pages inside a course page: each view of embed= in a cross-origin
// frame of 900 × 600 (the size "Copy embed code" gives) shows that view, its
// settings and, for a view a run draws, Start, Pause and Step, with nothing
// to scroll; a run goes inside the frame. The embed code opens the settings
// it was copied with. Each chart's table holds its data file's rows, follows
// the chart at a pause and at a run's end but not tick by tick, and a
// solution chart's text alternative names only what it draws.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve } from './browser.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const siteDir = process.env.WORKBENCH_SITE ?? process.env.QUENLITH_SITE ?? join(root, 'build-web/site');

let site;
let course; // a course page on another origin (another port) that frames the pages
let courseDir;
let chromium;
before(async () => {
  site = await serve(siteDir);
  courseDir = mkdtempSync(join(tmpdir(), 'course-'));
  writeFileSync(join(courseDir, 'lesson.html'), '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">'
    + '<title>A lesson</title><link rel="icon" href="data:,"></head><body><h1>A lesson</h1><p>Watch the pulse.</p></body></html>');
  course = await serve(courseDir);
  chromium = await launch();
  await chromium.browser.defaultBrowserContext().overridePermissions(site.url.slice(0, -1),
    ['clipboard-read', 'clipboard-sanitized-write']);
});
after(async () => {
  await chromium?.close();
  await site?.close();
  await course?.close();
  rmSync(courseDir, { recursive: true, force: true });
});

// The lesson with the page at `address` in a frame of 900 × 600, and the frame once its page is ready.
async function framed(address) {
  const { page, problems } = await openPage(chromium.browser, course.url + 'lesson.html', { workbench: false });
  await page.evaluate((src) => {
    const frame = document.createElement('iframe');
    Object.assign(frame, { id: 'lesson', src, width: 900, height: 600, title: 'Lesson' });
    document.body.appendChild(frame);
  }, address);
  const frame = await (await page.waitForSelector('#lesson')).contentFrame();
  await frame.waitForFunction(() => document.body?.dataset.ready === 'true' || document.querySelector('.failure'),
    { timeout: 15000 });
  return { page, frame, problems };
}

// What the frame shows: whether anything scrolls, the charts in sight (each
// wholly inside the frame), the header, and which run buttons are in sight.
const layoutOf = (frame) => frame.evaluate(() => {
  const d = document.documentElement;
  const inFrame = (e) => {
    const r = e.getBoundingClientRect();
    return e.checkVisibility() && r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
  };
  const charts = [...document.querySelectorAll('.chart')].filter((c) => c.checkVisibility());
  return {
    scrolls: d.scrollHeight > d.clientHeight || d.scrollWidth > d.clientWidth,
    size: [innerWidth, innerHeight],
    charts: charts.map((c) => c.id),
    chartsInFrame: charts.every(inFrame),
    chartHeights: charts.map((c) => Math.round(c.getBoundingClientRect().height)),
    header: document.querySelector('header.top').checkVisibility(),
    runButtons: ['startButton', 'pauseButton', 'stepButton'].filter((id) => inFrame(document.getElementById(id))),
  };
});

const runToEnd = async (frame, program) => {
  await frame.$eval('#startButton', (e) => e.click());
  for (let i = 0; i < 1000 && (await frame.evaluate((p) => window[p].going(), program)); ++i)
    await frame.evaluate((p) => window[p].tick(), program);
  assert.equal(await frame.evaluate((p) => window[p].going(), program), false);
};

// A data file's header and rows (its comments left out), each field unquoted.
function csvRows(csv) {
  return csv.split('\r\n').filter((line) => line !== '' && !line.startsWith('#')).map((line) => {
    const fields = [];
    for (const match of line.matchAll(/("(?:[^"]|"")*"|[^,]*)(,|$)/g)) {
      const field = match[1];
      fields.push(field.startsWith('"') ? field.slice(1, -1).replace(/""/g, '"') : field);
      if (match[2] === '') break;
    }
    return fields;
  });
}

// Every chart in sight: its table's header and rows, beside its data file's.
const tablesAndFiles = (target, program) => target.evaluate((p) =>
  [...document.querySelectorAll('.chart')].filter((c) => c.checkVisibility()).map((c) => {
    const table = c.querySelector('table.chart-values');
    return {
      id: c.id,
      caption: table.caption?.textContent ?? '',
      rows: [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
      csv: window[p].csv(c.id),
      language: document.documentElement.lang,
    };
  }), program);

async function assertTablesHoldFiles(target, program) {
  const charts = await tablesAndFiles(target, program);
  assert.ok(charts.length > 0);
  for (const { id, caption, rows, csv, language } of charts) {
    assert.notEqual(csv, null, id);
    const file = csvRows(csv);
    // Every value as the file has it; the columns' names in the page's language.
    assert.deepEqual(rows.slice(1), file.slice(1), id);
    assert.equal(rows[0].length, file[0].length, id);
    if (language === 'en') assert.deepEqual(rows[0], file[0], id);
    assert.ok(caption !== '', id);
  }
}

// Each view of embed= with the chart it shows (the desktop's object name of
// its view) for the settings before it, and whether a run draws it.
const views = [
  ['velmora.html', '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1', 'solution',
    'laxWendroffSolutionView', true],
  ['velmora.html', '?pulse=wave-packet&scheme=leapfrog', 'dispersion', 'leapFrogDispersionView', false],
  ['velmora.html', '?scheme=upwind', 'dissipation', 'upwindDissipationView', false],
  ['velmora.html', '?lang=ru', 'order', 'orderView', false],
  ['quenlith.html', '?equation=oscillation&time=10&steps=40&method=leapfrog', 'solution', 'leapFrogView', true],
  ['quenlith.html', '?equation=custom&lambda=-50&time=1&steps=10', 'local-error', 'localErrorView', true],
  ['quenlith.html', '?equation=growth&time=5&steps=20', 'global-error', 'globalErrorView', true],
  ['quenlith.html', '?equation=custom&lambda=-1,2&lang=ru', 'stability', 'stabilityView', false],
  ['quenlith.html', '', 'order', 'orderView', false],
];

describe('embedded in a course page', () => {
  test('the table of views holds every view the embed code offers, on both pages', async () => {
    for (const file of ['velmora.html', 'quenlith.html']) {
      const { page } = await openPage(chromium.browser, site.url + file);
      const offered = await page.$$eval('#embedViewComboBox option', (options) => options.map((o) => o.value));
      assert.deepEqual(offered, views.filter(([f]) => f === file).map(([, , view]) => view));
      await page.close();
    }
  });

  for (const [file, settings, view, chart, runs] of views)
    test(`${file}, embed=${view}: the view and its controls fill 900 × 600, nothing scrolls`, async () => {
      const program = file.replace('.html', '');
      const address = site.url + file + (settings || '?') + (settings ? '&' : '') + 'embed=' + view;
      const { page, frame, problems } = await framed(address);
      const shown = await layoutOf(frame);
      assert.deepEqual(shown.size, [900, 600]);
      assert.equal(shown.scrolls, false);
      assert.equal(shown.header, false);
      assert.deepEqual(shown.charts, [chart]);
      assert.equal(shown.chartsInFrame, true);
      // The view takes the frame's height, more than any chart of the whole page (200 to 300 px).
      assert.ok(shown.chartHeights[0] >= 380, `${chart} is ${shown.chartHeights[0]} px high`);
      assert.deepEqual(shown.runButtons, runs ? ['startButton', 'pauseButton', 'stepButton'] : []);
      // The frame's page keeps its embedded form in its address.
      assert.equal(await frame.evaluate(() => new URLSearchParams(location.search).get('embed')), view);
      if (runs) {
        await runToEnd(frame, program);
        const after = await layoutOf(frame);
        assert.equal(after.scrolls, false);
        assert.deepEqual(after.charts, [chart]);
        // The run's end is told in the status line, in sight.
        assert.equal(await frame.$eval('#statusLabel', (e) => {
          const r = e.getBoundingClientRect();
          return e.textContent !== '' && r.bottom <= innerHeight && e.checkVisibility();
        }), true);
      }
      await assertTablesHoldFiles(frame, program);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('an unknown view is noted and the whole page shows', async () => {
    const { page, frame } = await framed(site.url + 'velmora.html?scheme=high-resolution&embed=dispersion');
    assert.deepEqual(await frame.$$eval('#addressNotes li', (items) => items.map((li) => li.textContent)),
      ['embed takes solution, order, not "dispersion"; ignored']);
    const shown = await layoutOf(frame);
    assert.equal(shown.header, true);
    assert.equal(shown.scrolls, true);
    assert.equal(await frame.evaluate(() => location.search.includes('embed')), false);
    await page.close();
  });

  for (const [file, settings, view] of [
    ['velmora.html', '?pulse=wave-packet&packet-wave-number=0.25&boundary=periodic&intervals=128&steps=80&scheme=leapfrog&limiter=minmod&exact=1&lang=ru', 'solution'],
    ['quenlith.html', '?equation=custom&lambda=-1,2&time=1&steps=10&method=trapezoidal', 'stability']])
    test(`${file}: "Copy embed code" gives a frame of 900 × 600 that opens the same settings`, async () => {
      const program = file.replace('.html', '');
      const { page, problems } = await openPage(chromium.browser, site.url + file + settings);
      await page.select('#embedViewComboBox', view);
      await page.bringToFront();
      await page.click('#copyEmbedCodeButton');
      await page.waitForFunction(() => document.getElementById('copyLinkStatus').textContent !== '', { timeout: 5000 });
      const code = await page.evaluate(() => navigator.clipboard.readText());
      const frameOf = await page.evaluate((html) => {
        const frame = new DOMParser().parseFromString(html, 'text/html').querySelector('iframe');
        return { src: frame.getAttribute('src'), width: frame.width, height: frame.height, title: frame.title,
          count: new DOMParser().parseFromString(html, 'text/html').body.children.length };
      }, code);
      assert.deepEqual([frameOf.count, frameOf.width, frameOf.height], [1, '900', '600']);
      assert.equal(frameOf.src, site.url + file + settings + '&embed=' + view);
      assert.ok(frameOf.title.length > 0);
      assert.equal(await page.$eval('#copyLinkStatus', (e) => e.textContent),
        settings.includes('lang=ru') ? 'Код для встраивания скопирован' : 'Embed code copied');
      const settingsShown = await page.evaluate((p) => window[p].state(), program);
      // The copied frame, opened in a course page, has the same settings and shows the view alone.
      const { page: lesson, frame } = await framed(frameOf.src);
      assert.deepEqual(await frame.evaluate((p) => window[p].state(), program), settingsShown);
      assert.equal(await frame.evaluate(() => document.body.dataset.embed), view);
      assert.equal(await frame.evaluate(() => location.search), settings + '&embed=' + view);
      assert.deepEqual(problems, []);
      await lesson.close();
      await page.close();
    });
});

describe('each chart\'s values as a table', () => {
  for (const [file, settings] of [
    ['velmora.html', '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1'],
    ['velmora.html', '?pulse=wave-packet&boundary=periodic&intervals=128&steps=80&scheme=high-resolution&limiter=superbee&lang=ru'],
    ['quenlith.html', '?equation=oscillation&time=10&steps=40&method=leapfrog'],
    ['quenlith.html', '?equation=custom&lambda=-50&time=1&steps=10&method=backward-euler&lang=ru']])
    test(`${file}${settings}: every chart's table holds its data file's rows, before and after a run`, async () => {
      const program = file.replace('.html', '');
      const { page, problems } = await openPage(chromium.browser, site.url + file + settings);
      if (program === 'velmora') await page.waitForFunction(() => window.velmora.orderShown() > 0, { timeout: 60000 });
      await page.waitForFunction(() => [...document.querySelectorAll('.chart')].filter((c) => c.checkVisibility())
        .every((c) => c.querySelector('table.chart-values').rows.length > 0), { timeout: 5000 });
      await assertTablesHoldFiles(page, program);
      await page.$eval('#startButton', (e) => e.click());
      for (let i = 0; i < 1000 && (await page.evaluate((p) => window[p].going(), program)); ++i)
        await page.evaluate((p) => window[p].tick(), program);
      await assertTablesHoldFiles(page, program);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('a table waits while a run goes and takes the run at a pause and at its end', async () => {
    const { page } = await openPage(chromium.browser, site.url
      + 'velmora.html?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1');
    // The table's rows, counted by series.
    const rowsOf = () => page.$eval('#laxWendroffSolutionViewValues', (t) => {
      const count = {};
      for (const row of t.tBodies[0].rows) count[row.cells[0].textContent] = (count[row.cells[0].textContent] ?? 0) + 1;
      return count;
    });
    const label = () => page.$eval('#laxWendroffSolutionView [role=img]', (e) => e.getAttribute('aria-label'));
    // Before a run: the exact solution at t = 0 (drawn on a grid five times
    // finer than the run's 65 points), and a text that says so and no more.
    await page.waitForFunction(() => document.querySelector('#laxWendroffSolutionViewValues').rows.length > 0,
      { timeout: 5000 });
    const exact = { laxWendroffExactSolution: 321 };
    assert.deepEqual(await rowsOf(), exact);
    assert.equal(await label(), 'Solution of Lax-Wendroff: u against x. The exact solution dashed black.');
    await page.$eval('#startButton', (e) => e.click());
    for (let i = 0; i < 5; ++i) await page.evaluate(() => window.velmora.tick());
    // Running: the chart has its snapshot at t = 0 and the live curve, the table not yet.
    await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(await rowsOf(), exact);
    await page.$eval('#pauseButton', (e) => e.click());
    // Paused: the t = 0 snapshot, the live curve and the exact solution.
    assert.deepEqual(await rowsOf(), { 't = 0.00': 65, laxWendroffCurrentSolution: 65, ...exact });
    assert.equal(await label(), 'Solution of Lax-Wendroff: u against x. Snapshots at t = 0.00, the older ones dimmed. '
      + 'The live curve in red. The exact solution dashed black.');
    await page.$eval('#pauseButton', (e) => e.click());
    for (let i = 0; i < 1000 && (await page.evaluate(() => window.velmora.going())); ++i)
      await page.evaluate(() => window.velmora.tick());
    // At the end: a snapshot at the start and each time t passed a whole
    // number (dt = 5/40 = 0.125: at 1.125 … 5.125), the live curve and the exact solution.
    const snapshots = ['t = 0.00', 't = 1.13', 't = 2.13', 't = 3.13', 't = 4.13', 't = 5.13'];
    const atEnd = { ...Object.fromEntries(snapshots.map((t) => [t, 65])), laxWendroffCurrentSolution: 65 };
    assert.deepEqual(await rowsOf(), { ...atEnd, ...exact });
    assert.match(await label(), new RegExp(`Snapshots at ${snapshots.join(', ')}, the older ones dimmed\\.`));
    // Without the exact solution its rows and its words go too.
    await page.$eval('#exactCheckBox', (e) => e.click());
    await page.waitForFunction(() => !document.querySelector('#laxWendroffSolutionView [role=img]')
      .getAttribute('aria-label').includes('exact'), { timeout: 5000 });
    assert.deepEqual(await rowsOf(), atEnd);
    await page.close();
  });
});
