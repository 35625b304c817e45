// SPDX-License-Identifier: GPL-3.0-or-later
// Both pages from a phone to a wide screen, in Debian's Chromium, headless:
// at every width no control is narrower than its content, none lies over
// another or over a chart, no chart is too narrow to read and the tabs take
// two rows at most from a tablet's width up, one from a laptop's (layout_faults.mjs says what is
// weighed); on a phone and a tablet the run's chart comes into view with
// Start, Pause and Step at Start; on a phone every target is 24 × 24 CSS px
// at the least (WCAG 2.2, 2.5.8), and no control reached with Tab is hidden
// under the run's bar (2.4.11).
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium, openPage, serveSiteAndChromium, site, waitUntilReady } from './browser.mjs';
import { layoutFaults } from './layout_faults.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));

serveSiteAndChromium();

// Each page with the settings that show its widest texts (Velmora: the
// packet's κ₀ box enabled and α > 1 with its reason; Quenlith: the
// student's own λ in its two boxes), and the id of the run's chart.
const pages = [
  { name: 'velmora', busy: '?pulse=packet&intervals=128&steps=10', chart: 'upwindSolutionView' },
  { name: 'quenlith', busy: '?equation=custom&lambda=-50.25,-99.75&time=10&steps=40', chart: 'eulerView' },
];
// A phone, a tablet upright, the middle widths (a projector, a
// tablet sideways, half a wide screen), a laptop and a wide screen.
const widths = [360, 600, 768, 925, 1000, 1024, 1100, 1150, 1240, 1300, 1331, 1366, 1920];

// Two frames: the resize observers have sized the charts to their columns.
const settled = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

describe('every width from a phone to a wide screen', () => {
  for (const p of pages)
    for (const [language, query, paused] of [['English', p.busy, false], ['Russian, a paused run', p.busy + '&lang=ru', true]])
      test(`${p.name}, ${language}: nothing narrower than its content, nothing over anything`, async () => {
        const { page, problems } = await openPage(chromium.browser, site.url + p.name + '.html' + query);
        // Paused: "Продолжить" (Resume), the longest text of the run's buttons.
        if (paused) {
          await page.$eval('#startButton', (e) => e.click());
          await page.$eval('#pauseButton', (e) => e.click());
          assert.equal(await page.$eval('#pauseButton', (e) => e.textContent), 'Продолжить');
        }
        const faults = [];
        for (const width of widths) {
          await page.setViewport({ width, height: 900 });
          await settled(page);
          faults.push(...(await page.evaluate(layoutFaults)).map((f) => `${width} px: ${f}`));
        }
        assert.deepEqual(faults, []);
        assert.deepEqual(problems, []);
        await page.close();
      });

  test('the fault finder sees what the issue saw: a sliver of a menu, a control over a chart', async () => {
    const { page } = await openPage(chromium.browser, site.url + 'velmora.html?pulse=packet', { width: 1024 });
    // The controls' grid as it was: the last column might shrink to nothing.
    await page.addStyleTag({ content: '.controls { grid-template-columns: auto auto 5rem minmax(0, 1fr) !important; }'
      + '.controls select, .controls input[type=range] { min-width: 0 !important; }'
      + '.page { display: grid !important; grid-template-columns: minmax(0, 4fr) minmax(0, 7fr) !important; }'
      + '.page > .column { display: block !important; }' });
    await settled(page);
    const faults = await page.evaluate(layoutFaults);
    assert.ok(faults.some((f) => /^#boundaryComboBox \d+ px wide/.test(f)), faults.join('\n'));
    assert.ok(faults.some((f) => /lies over #upwindDispersionView/.test(f)), faults.join('\n'));
    await page.close();
  });
});

// A page as a phone or a tablet shows it: touch, a small window, less motion
// asked for (the scroll to the chart is then at once).
async function openTouch(p, width, height, query = '') {
  const { page, problems } = await openPage(chromium.browser, site.url + p.name + '.html' + query, { width, height });
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.setViewport({ width, height, isMobile: true, hasTouch: true });
  await page.reload({ waitUntil: 'load' });
  await waitUntilReady(page);
  return { page, problems };
}

// Whether an element's box lies wholly inside the window.
const inWindow = (page, id) => page.$eval('#' + id, (e) => {
  const r = e.getBoundingClientRect();
  return r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth;
});

describe('a run in view', () => {
  const screens = [['a phone', 360, 740], ['a tablet', 768, 1024], ['a projector', 1024, 768]];
  for (const p of pages)
    for (const [screen, width, height] of screens)
      test(`${p.name} on ${screen} (${width}\u00d7${height}): at Start the chart and the run's buttons are in view`, async () => {
        const { page, problems } = await openTouch(p, width, height);
        // The premise: the chart starts out of sight (not on the projector, where it must stay in sight).
        if (width < 1024) assert.equal(await inWindow(page, p.chart), false, 'the chart is below the window at first');
        await page.tap('#startButton');
        for (const id of [p.chart, 'startButton', 'pauseButton', 'stepButton'])
          assert.ok(await inWindow(page, id), `#${id} in the window after Start`);
        // Nothing the bar covers: the chart lies above it.
        const [chartBottom, barTop] = await page.evaluate((id) => [document.getElementById(id).getBoundingClientRect().bottom,
          document.getElementById('startButton').parentElement.getBoundingClientRect().top], p.chart);
        assert.ok(chartBottom <= barTop, `the chart's foot ${chartBottom} above the bar's top ${barTop}`);
        assert.deepEqual(problems, []);
        await page.close();
      });
});

describe('a run in view, gliding', () => {
  test('velmora on a phone, motion not reduced: the scroll glides and ends with the chart above the bar', async () => {
    const p = pages[0];
    const { page, problems } = await openPage(chromium.browser, site.url + p.name + '.html?steps=100', { width: 360, height: 740 });
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'no-preference' }]);
    // The order study drawn first: its readouts, coming in later, would move the chart down while it glides.
    await page.waitForFunction(() => window.velmora.orderShown() > 0, { timeout: 60000 });
    await page.$eval('#startButton', (e) => e.click());
    // Gliding: just after Start the chart is still on its way.
    assert.equal(await inWindow(page, p.chart), false);
    await page.waitForFunction((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.top >= 0 && r.bottom <= document.getElementById('startButton').parentElement.getBoundingClientRect().top;
    }, { timeout: 5000 }, p.chart);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('targets for a finger', () => {
  for (const p of pages)
    test(`${p.name} on a phone: every box, menu, button, check box, tab and link at least 24 \u00d7 24 CSS px`, async () => {
      const { page, problems } = await openTouch(p, 360, 740, p.busy);
      const small = await page.evaluate(() => [...document.querySelectorAll(
        '#app a[href], #app button, #app input, #app select, #app textarea, #app [role=tab], #app [tabindex]')]
        .filter((e) => !e.closest('[hidden], .visually-hidden') && e.getClientRects().length > 0)
        .map((e) => [e.id || e.textContent.trim() || e.tagName, e.getBoundingClientRect()])
        .filter(([, r]) => r.width < 24 || r.height < 24)
        .map(([name, r]) => `${name}: ${r.width.toFixed(1)} \u00d7 ${r.height.toFixed(1)}`));
      assert.deepEqual(small, []);
      // The walk found the targets: the pages have more than 20 each.
      assert.ok(await page.evaluate(() => document.querySelectorAll('#app button, #app input, #app select').length) > 20);
      assert.deepEqual(problems, []);
      await page.close();
    });
});

describe('the keyboard\'s focus on a phone', () => {
  for (const p of pages)
    test(`${p.name}: every control reached with Tab is in sight, none hidden under the run's bar`, async () => {
      const { page, problems } = await openPage(chromium.browser, site.url + p.name + '.html' + p.busy,
        { width: 360, height: 740 });
      const hidden = [];
      const seen = new Set();
      for (let i = 0; i < 300; ++i) {
        await page.keyboard.press('Tab');
        const at = await page.evaluate(() => {
          const e = document.activeElement;
          const bar = document.getElementById('startButton').parentElement;
          const r = e.getBoundingClientRect();
          return { name: e.id || e.className || e.tagName, inBar: bar.contains(e), top: r.top, bottom: r.bottom,
            barTop: bar.getBoundingClientRect().top };
        });
        if (at.name === 'BODY' || seen.has(at.name)) break;
        seen.add(at.name);
        if (!at.inBar && (at.top >= at.barTop || at.bottom <= 0)) hidden.push(`${at.name} at ${at.top}–${at.bottom}, the bar at ${at.barTop}`);
      }
      assert.ok(seen.size > 20, `Tab reached ${seen.size} controls`);
      assert.deepEqual(hidden, []);
      assert.deepEqual(problems, []);
      await page.close();
    });
});
