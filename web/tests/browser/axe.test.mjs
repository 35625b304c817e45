// SPDX-License-Identifier: GPL-3.0-or-later
// Both pages, the guide and the index under axe-core (its WCAG 2.0–2.2 A and
// AA rules and its best practices), in Debian's Chromium, headless, in the
// states where something new is shown: the start, α > 1 with its reason in
// red, the address's notes, Russian, a paused run and a finished one, a
// phone's width with the run's bar at the window's foot, and embedded in a
// course page (embed=) with the charts' tables of values. No violation.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium, openPage, serveSiteAndChromium, site } from './browser.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const axeScript = join(root, 'web/node_modules/axe-core/axe.min.js');

serveSiteAndChromium();

// Each state: its page and address, what is done on it, and the window's width.
const runToEnd = async (page, program) => {
  await page.$eval('#startButton', (e) => e.click());
  for (let i = 0; i < 1000 && (await page.evaluate((p) => window[p].going(), program)); ++i)
    await page.evaluate((p) => window[p].tick(), program);
};
const pause = async (page, program) => {
  await page.$eval('#startButton', (e) => e.click());
  await page.evaluate((p) => window[p].tick(), program);
  await page.$eval('#pauseButton', (e) => e.click());
};
const states = [
  ['velmora.html', ''],
  ['velmora.html', '?pulse=gauss&intervals=128&steps=50', 'α > 1'],
  ['velmora.html', '?bogus=1&steps=500', 'the address\'s notes'],
  ['velmora.html', '?lang=ru&pulse=wave-packet&boundary=periodic', 'Russian, the packet'],
  ['velmora.html', '?pulse=rectangle&intervals=64&steps=40&scheme=high-resolution', 'a paused run', pause],
  ['velmora.html', '?pulse=rectangle&intervals=64&steps=40&exact=1', 'after a run', runToEnd],
  ['velmora.html', '?lang=ru', 'a phone, Russian', pause, 360],
  ['quenlith.html', ''],
  ['quenlith.html', '?bogus=1&time=500', 'the address\'s notes'],
  ['quenlith.html', '?lang=ru&equation=custom&lambda=-50&time=1&steps=10', 'Russian, an own λ'],
  ['quenlith.html', '?equation=oscillation&time=10&steps=40&method=leapfrog', 'a paused run', pause],
  ['quenlith.html', '?equation=oscillation&time=10&steps=40', 'after a run', runToEnd],
  ['quenlith.html', '?lang=ru', 'a phone, Russian', pause, 360],
  ['velmora.html', '?pulse=rectangle&intervals=64&steps=40&exact=1&embed=solution', 'embedded, after a run', runToEnd, 900],
  ['velmora.html', '?lang=ru&pulse=wave-packet&embed=dispersion', 'embedded, Russian', undefined, 900],
  ['quenlith.html', '?equation=oscillation&time=10&steps=40&embed=solution', 'embedded, a paused run', pause, 900],
  ['quenlith.html', '?equation=custom&lambda=-1,2&embed=stability', 'embedded, the map', undefined, 900],
  ['index.html', ''],
  ['index.html', '?lang=ru', 'Russian'],
  ['experiments.html', ''],
];

describe('axe-core', () => {
  for (const [file, query, name = 'at the start', act, width = 1366] of states)
    test(`${file}, ${name}: no violation`, async () => {
      const workbench = !['index.html', 'experiments.html'].includes(file);
      const program = file.replace('.html', '');
      const { page, problems } = await openPage(chromium.browser, site.url + file + query, { width, workbench });
      // (on the page's own clock: axe-core waits on timers of its own)
      if (act) await act(page, program);
      await page.addScriptTag({ path: axeScript });
      const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, []);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('the rules see what the issue saw: the desktop\'s red for α, a status role on the notes\' list', async () => {
    const { page } = await openPage(chromium.browser, site.url + 'velmora.html?pulse=gauss&intervals=128&steps=50&bogus=1');
    await page.addStyleTag({ content: '.controls .unstable { color: #ff0000 !important; }' });
    await page.$eval('#addressNotes', (e) => e.setAttribute('role', 'status'));
    await page.addScriptTag({ path: axeScript });
    const found = await page.evaluate(async () => (await window.axe.run(document)).violations.map((v) => v.id).sort());
    assert.deepEqual(found, ['aria-allowed-role', 'color-contrast', 'listitem']);
    await page.close();
  });
});
