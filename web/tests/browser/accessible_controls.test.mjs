// SPDX-License-Identifier: GPL-3.0-or-later
// Both pages to a screen reader and the keyboard, in Debian's Chromium,
// headless: the order readouts in their curves' colours, readable on the
// page; NX's slider says the number of intervals; a run is announced when it
// starts, pauses, resumes and ends, never tick by tick; the readouts are live
// but quiet while the same values are drawn again; the tabs follow the arrow
// keys; the focus stays on the run's buttons after Start.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium, openPage, serveSiteAndChromium, site } from './browser.mjs';
import { nativeCore } from './native.mjs';
import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));

serveSiteAndChromium();

// The two pages: their hooks, their tabs in order, the state's field of the
// tab, and the order readouts with the order chart's series they belong to.
const pages = [
  { name: 'velmora', tabs: (await velmoraSchemeRows()).map((row) => row.prefix), field: 'scheme' },
  // Quenlith's tabs from the core's rows, in their order.
  { name: 'quenlith', tabs: nativeCore(['methodRows'])[0].map((row) => row.name),
    field: 'method' },
];

const open = (p, query = '') => openPage(chromium.browser, site.url + p.name + '.html' + query);
const hooks = (page, p, name, ...args) => page.evaluate((o, n, a) => window[o][n](...a), p.name, name, args);
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const press = (page, id) => page.$eval('#' + id, (e) => e.click());
const focused = (page) => page.evaluate(() => document.activeElement.id);
const runToEnd = async (page, p) => {
  for (let i = 0; i < 1000 && (await hooks(page, p, 'going')); ++i) await hooks(page, p, 'tick');
  assert.equal(await hooks(page, p, 'going'), false, 'the run ends within 1000 ticks');
};

// Stops the page's clock (Chromium's virtual time): only the test's ticks advance a run.
async function freezeClock(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
}

// Every text an element takes from now on, with its aria-live at that moment.
const record = (page, id) => page.$eval('#' + id, (e) => {
  const seen = [];
  new MutationObserver(() => seen.push([e.textContent, e.getAttribute('aria-live')]))
    .observe(e, { childList: true, characterData: true, subtree: true });
  window.recorded ??= {};
  window.recorded[e.id] = seen;
});
const recorded = (page, id) => page.evaluate((i) => window.recorded[i], id);

// WCAG's relative luminance and contrast ratio of two CSS rgb() colours.
const channels = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
const luminance = (css) => {
  const [r, g, b] = channels(css).map((c) => c / 255).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
};
// A curve's colour halved towards black (halves truncated), as rgb().
const halved = (hex) => `rgb(${[1, 3, 5].map((i) => Math.floor(parseInt(hex.slice(i, i + 2), 16) / 2)).join(', ')})`;

describe('the order readouts', () => {
  for (const p of pages)
    test(`${p.name}: each readout in its curve's colour halved, at least 4.5:1 on the page`, async () => {
      const { page, problems } = await open(p);
      const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(background, 'rgb(255, 255, 255)');
      for (const [i, tab] of p.tabs.entries()) {
        const curve = await hooks(page, p, 'colour', 'orderView', i);
        const shown = await page.$eval(`#${tab}OrderLabel`, (e) => getComputedStyle(e).color);
        assert.equal(shown, halved(curve), `${tab}: curve ${curve}`);
        assert.ok(contrast(shown, background) >= 4.5, `${tab}: ${shown} at ${contrast(shown, background).toFixed(2)}:1`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('velmora: the halved colours are the desktop readout colours', async () => {
    const { page } = await open(pages[0]);
    // By the first word of the tab's names.
    const desktop = { upwind: 'rgb(127, 0, 0)', lax: 'rgb(0, 64, 0)', laxWendroff: 'rgb(0, 0, 127)',
      highResolution: 'rgb(127, 0, 127)', leapFrog: 'rgb(127, 70, 0)' };
    for (const [id, colour] of Object.entries(desktop))
      assert.equal(await page.$eval(`#${id}OrderLabel`, (e) => getComputedStyle(e).color), colour, id);
    await page.close();
  });
});

describe('the NX slider', () => {
  test('says the number of intervals at each of its four places, and follows the box', async () => {
    const p = pages[0];
    const { page } = await open(p, '?intervals=128');
    const valueText = () => page.$eval('#nxSlider', (e) => e.getAttribute('aria-valuetext'));
    assert.equal(await valueText(), '128');
    for (const [place, intervals] of [['1', 16], ['2', 32], ['3', 64], ['4', 128]]) {
      await page.$eval('#nxSlider', (e, v) => {
        e.value = v;
        e.dispatchEvent(new Event('input'));
      }, place);
      assert.equal(await valueText(), String(intervals), `place ${place}`);
      assert.equal((await hooks(page, p, 'state')).intervals, intervals);
    }
    await page.$eval('#nxSpinBox', (e) => {
      e.value = '45';
      e.dispatchEvent(new Event('change'));
    });
    assert.equal(await valueText(), '32');
    await page.close();
  });
});

describe('a run to a screen reader', () => {
  // What is done during the run: nothing, or a pause and a resume after the first tick.
  const runs = [
    ['a whole run', false, ['Run started']],
    ['paused and resumed', true, ['Run started', 'paused \u2014 Right steps, Space resumes', 'Run resumed']],
  ];
  for (const p of pages)
    for (const [name, pausing, announced] of runs)
      test(`${p.name}, ${name}: the start, pause, resume and end are announced, the ticks are not`, async () => {
        const { page } = await open(p, '?steps=20');
        await freezeClock(page);
        assert.equal(await page.$eval('#runAnnouncement', (e) => e.getAttribute('role')), 'status');
        assert.deepEqual(await page.$eval('#statusLabel', (e) => [e.getAttribute('role'), e.getAttribute('aria-live')]),
          [null, null]);
        await record(page, 'runAnnouncement');
        await record(page, 'statusLabel');
        await press(page, 'startButton');
        await hooks(page, p, 'tick');
        if (pausing) {
          await press(page, 'pauseButton');
          await press(page, 'stepButton');
          await press(page, 'pauseButton');
        }
        await runToEnd(page, p);
        const end = await text(page, 'statusLabel');
        assert.match(end, /finished at t = 1?\d\.\d\d after \d+ steps$/);
        assert.deepEqual((await recorded(page, 'runAnnouncement')).map(([t]) => t), [...announced, end]);
        // The status line on screen did change at every tick.
        assert.ok((await recorded(page, 'statusLabel')).length > 20);
        await page.close();
      });
});

describe('the live readouts', () => {
  test('velmora: the L1 error is read once, at the end of a run', async () => {
    const p = pages[0];
    const { page } = await open(p, '?steps=20');
    await freezeClock(page);
    assert.equal(await page.$eval('#solutionErrorLabel', (e) => e.getAttribute('aria-live')), 'polite');
    await record(page, 'solutionErrorLabel');
    await press(page, 'startButton');
    await runToEnd(page, p);
    const seen = await recorded(page, 'solutionErrorLabel');
    const end = await text(page, 'solutionErrorLabel');
    assert.match(end, /^L1 error at t = 5\.\d\d: \d\.\d\de[-+]\d\d$/);
    assert.ok(seen.length > 20, `${seen.length} changes`);
    assert.deepEqual(seen.filter(([, live]) => live === 'polite'), [[end, 'polite']]);
    await page.close();
  });

  // The live readouts of each page, and what a Start on unchanged inputs
  // does to them: nothing, so nothing is read out again.
  const readouts = [
    [pages[0], ['upwindOrderLabel', 'laxOrderLabel', 'laxWendroffOrderLabel', 'highResolutionOrderLabel', 'leapFrogOrderLabel']],
    [pages[1], ['eulerOrderLabel', 'rungeKuttaOrderLabel', 'trapezoidalOrderLabel', 'eulerAmplificationLabel',
      'twoStepAmplificationLabel', 'backwardEulerAmplificationLabel']],
  ];
  for (const [p, ids] of readouts)
    test(`${p.name}: the order and amplification readouts are polite live regions, unchanged by a run`, async () => {
      const { page } = await open(p, '?steps=20');
      if (p.name === 'velmora')
        await page.waitForFunction(() => window.velmora.orderShown() === window.velmora.orderGeneration()
          && window.velmora.orderShown() > 0, { timeout: 60000 });
      await freezeClock(page);
      for (const id of ids) {
        assert.equal(await page.$eval('#' + id, (e) => e.getAttribute('aria-live')), 'polite', id);
        await record(page, id);
      }
      await press(page, 'startButton');
      await runToEnd(page, p);
      for (const id of ids) assert.deepEqual(await recorded(page, id), [], id);
      await page.close();
    });

  test('quenlith: a new NT changes each amplification readout once', async () => {
    const p = pages[1];
    const { page } = await open(p, '?steps=20');
    for (const tab of p.tabs) await record(page, tab + 'AmplificationLabel');
    await page.$eval('#ntSlider', (e) => {
      e.value = '40';
      e.dispatchEvent(new Event('input'));
    });
    for (const tab of p.tabs) {
      const seen = await recorded(page, tab + 'AmplificationLabel');
      assert.deepEqual(seen.map(([t]) => t), [await text(page, tab + 'AmplificationLabel')], tab);
    }
    await page.close();
  });
});

describe('the tabs', () => {
  // A key on the focused tab, and the tab it selects (from the first).
  const keys = (last) => [['ArrowRight', 1], ['ArrowLeft', 0], ['ArrowLeft', last], ['ArrowRight', 0], ['End', last],
    ['Home', 0]];
  for (const p of pages)
    test(`${p.name}: Left, Right, Home and End move the selection and the focus; one Tab stop`, async () => {
      const { page } = await open(p);
      await page.focus(`#${p.tabs[0]}Tab`);
      for (const [key, expected] of keys(p.tabs.length - 1)) {
        await page.keyboard.press(key);
        const tab = p.tabs[expected] + 'Tab';
        assert.equal(await focused(page), tab, key);
        assert.equal((await hooks(page, p, 'state'))[p.field], expected, key);
        const shown = await page.evaluate((ids) => ids.map((id) => {
          const e = document.getElementById(id + 'Tab');
          return [e.getAttribute('aria-selected'), e.tabIndex, document.getElementById(id + 'Page').hidden];
        }), p.tabs);
        assert.deepEqual(shown, p.tabs.map((_, i) => (i === expected ? ['true', 0, false] : ['false', -1, true])), key);
      }
      await page.close();
    });

  test('quenlith: Right on a focused tab moves the tab during a paused run, and does not step it', async () => {
    const p = pages[1];
    const { page } = await open(p, '?steps=10');
    await freezeClock(page);
    await press(page, 'startButton');
    await hooks(page, p, 'tick');
    await press(page, 'pauseButton');
    const before = await text(page, 'statusLabel');
    await page.focus('#eulerTab');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(page), 'leapFrogTab');
    assert.equal((await hooks(page, p, 'state')).method, 1);
    assert.equal(await text(page, 'statusLabel'), before);
    assert.match(before, /step 1 of 10 · paused/);
    await page.close();
  });
});

describe('the focus after Start', () => {
  for (const p of pages)
    for (const key of ['Enter', 'Space'])
      test(`${p.name}: ${key} on Start leaves the focus on Pause while the run goes, then on Start`, async () => {
        const { page } = await open(p, '?steps=10');
        await freezeClock(page);
        await page.focus('#startButton');
        await page.keyboard.press(key);
        assert.equal(await hooks(page, p, 'going'), true);
        assert.equal(await focused(page), 'pauseButton');
        await runToEnd(page, p);
        assert.equal(await focused(page), 'startButton');
        await page.close();
      });
});
