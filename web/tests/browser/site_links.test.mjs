// SPDX-License-Identifier: GPL-3.0-or-later
// The built site's links between its pages, in Debian's Chromium, headless:
// experiments.html is the guide as it stands, its links open the pages with
// the settings index.html opens them with, and each page's header leads back
// to the guide and to the front page, in either language.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { takeSchemeRows } from '../../tools/guide_experiments.mjs';
import { guidePage } from '../../tools/guide_page.mjs';
import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';
import { chromium, openPage, serveSiteAndChromium, site, siteDir } from './browser.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
takeSchemeRows(await velmoraSchemeRows());

serveSiteAndChromium();

// A page of the site without a program (index.html, experiments.html), with
// every console error and failed request it had.
async function openStatic(name) {
  const page = await chromium.browser.newPage();
  const problems = [];
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => r.status() >= 400 && problems.push(`HTTP ${r.status()}: ${r.url()}`));
  await page.goto(site.url + name, { waitUntil: 'load', timeout: 15000 });
  return { page, problems };
}
const hrefs = (page, selector) => page.$$eval(selector, (as) => as.map((a) => a.getAttribute('href')));
const follow = (page, selector) => Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 15000 }),
  page.$eval(selector, (a) => a.click())]);

test('the built guide page is the guide as it stands, and opens what index.html opens', async () => {
  assert.equal(readFileSync(join(siteDir, 'experiments.html'), 'utf8'),
    guidePage(readFileSync(join(root, 'docs/experiments.md'), 'utf8')));
  const index = await openStatic('index.html');
  const fromIndex = await hrefs(index.page, '.experiments a');
  assert.ok((await hrefs(index.page, 'main p a')).includes('experiments.html'));
  await index.page.close();

  const { page, problems } = await openStatic('experiments.html');
  assert.deepEqual(await hrefs(page, '.open a'), fromIndex);
  assert.deepEqual(await hrefs(page, 'nav a'), ['index.html', 'velmora.html', 'quenlith.html']);
  // Experiment 18's link opens Velmora's page with the packet of κ₀ = 0.125 on the periodic domain,
  // 128 intervals, 80 steps, the exact solution ticked.
  await follow(page, '#experiment-18 ~ .open a');
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  assert.equal(new URL(page.url()).pathname, '/velmora.html');
  assert.deepEqual(await page.evaluate(() => [pulseComboBox.selectedOptions[0].textContent, packetWaveNumberSpinBox.value,
    boundaryComboBox.selectedOptions[0].textContent, nxSpinBox.value, ntSpinBox.value, exactCheckBox.checked]),
  ['Wave packet', '0.125', 'Periodic', '128', '80', true]);
  assert.deepEqual(problems, []);
  await page.close();
});

for (const program of ['velmora', 'quenlith'])
  for (const [languages, guideText, indexText] of [
    [['en'], 'Guide of experiments', 'Numerics workbenches'],
    [['ru'], 'Руководство по опытам', 'Практикумы по численным методам']])
    test(`${program}.html leads back to the guide and the front page (${languages[0]})`, async () => {
      const { page, problems } = await openPage(chromium.browser, site.url + `${program}.html`, { languages });
      assert.deepEqual(await page.$$eval('header.top nav a', (as) => as.map((a) => [a.id, a.getAttribute('href'), a.textContent])),
        [['guideLink', 'experiments.html', guideText], ['indexLink', 'index.html', indexText]]);
      await follow(page, '#guideLink');
      assert.equal(await page.title(), 'Experiments with Velmora and Quenlith');
      await page.goBack({ waitUntil: 'load', timeout: 15000 });
      await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
      await follow(page, '#indexLink');
      assert.equal(await page.title(), 'Numerics workbenches');
      assert.deepEqual(problems, []);
      await page.close();
    });

// A language chosen in the address, or on the page, goes on with the header's
// links; one the browser chose does not (the test above: bare addresses).
for (const program of ['velmora', 'quenlith'])
  test(`${program}.html carries a chosen language to the guide and the front page`, async () => {
    const { page, problems } = await openPage(chromium.browser, site.url + `${program}.html?lang=ru`, { languages: ['en'] });
    const hrefs = () => page.$$eval('header.top nav a', (as) => as.map((a) => a.getAttribute('href')));
    assert.deepEqual(await hrefs(), ['experiments.html?lang=ru', 'index.html?lang=ru']);
    await page.select('#languageComboBox', 'en');
    assert.deepEqual(await hrefs(), ['experiments.html?lang=en', 'index.html?lang=en']);
    await follow(page, '#indexLink');
    assert.equal(new URL(page.url()).search, '?lang=en');
    assert.deepEqual(problems, []);
    await page.close();
  });
