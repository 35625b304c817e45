// SPDX-License-Identifier: GPL-3.0-or-later
// The site without a network, in Debian's Chromium, headless: after one visit
// through the project's server, with the server stopped and the browser
// offline, both pages, the guide and the index open and draw from the
// service worker's cache, which holds every file of the site under a name
// made of their contents' hash; the worker is asked for only after the first
// visit's load and paint; each program's page is installable with its icon;
// opened as a file, a page says in both languages how to open it.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch, openPage, serve, waitUntilReady } from './browser.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const siteDir = process.env.WORKBENCH_SITE ?? process.env.QUENLITH_SITE ?? join(root, 'build-web/site');

let chromium;
before(async () => {
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
});

// Until the service worker has taken the page over, its cache filled (bounded: 20 s).
const workerActive = async (page) => {
  await page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', { timeout: 20000 });
  return page.evaluate(() => navigator.serviceWorker.controller.state);
};

describe('offline after one visit', () => {
  test('both pages, the guide and the index open from the cache, with the server gone', async () => {
    const site = await serve(siteDir);
    let page;
    try {
      // The first visit: the worker is asked for after the load and the first paint.
      const first = await openPage(chromium.browser, site.url + 'velmora.html?pulse=rectangle', { width: 1366 });
      page = first.page;
      assert.equal(await workerActive(page), 'activated');
      const [registered, loaded, painted, ready] = await page.evaluate(() => [
        performance.getEntriesByName('service-worker-registered')[0]?.startTime,
        performance.getEntriesByType('navigation')[0].loadEventEnd,
        performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        performance.getEntriesByName('velmora-ready')[0]?.startTime]);
      assert.ok(painted > 0 && loaded > 0 && ready > 0, `painted ${painted}, loaded ${loaded}, ready ${ready}`);
      for (const [what, time] of [['the load', loaded], ['the first paint', painted], ['the page drawn', ready]])
        assert.ok(registered >= time, `the worker asked for at ${registered} ms, after ${what} at ${time} ms`);
      assert.deepEqual(first.problems, []);
      // The cache: one, named workbench- and 16 hex digits, holding every file of the site.
      const [names, cached] = await page.evaluate(async () => {
        const keys = await caches.keys();
        const cache = await caches.open(keys[0]);
        return [keys, (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1))];
      });
      assert.equal(names.length, 1);
      assert.match(names[0], /^workbench-[0-9a-f]{16}$/);
      const files = readdirSync(siteDir).filter((f) => f !== 'service_worker.js');
      assert.deepEqual([...cached].sort(), ['', ...files].sort());
      assert.ok(readFileSync(join(siteDir, 'service_worker.js'), 'utf8').includes(names[0]));
    } finally {
      await site.close();
    }
    await page.setOfflineMode(true);
    // Nothing comes from the network any more: a file the site does not have cannot be fetched.
    assert.equal(await page.evaluate(() => fetch('no-such-file.txt').then(() => 'fetched', () => 'failed')), 'failed');
    const origin = new URL(page.url()).origin + '/';
    const workbench = async (address, charts) => {
      await page.goto(origin + address, { waitUntil: 'load' });
      await waitUntilReady(page);
      assert.equal(await page.$('.failure'), null, `${address}: no failure`);
      assert.ok(await page.$$eval('#app canvas', (c) => c.length) >= charts, `${address}: its charts`);
    };
    await page.reload({ waitUntil: 'load' });
    await waitUntilReady(page);
    assert.equal(await page.$('.failure'), null, 'the reloaded page');
    await workbench('velmora.html?pulse=gauss&scheme=leapfrog', 6);
    await workbench('quenlith.html?equation=oscillation&time=10&steps=40&run', 5);
    assert.equal(await page.evaluate(() => document.body.dataset.ready), 'true');
    await page.goto(origin + 'experiments.html', { waitUntil: 'load' });
    assert.ok(await page.$$eval('h2[id^=experiment-]', (h) => h.length) >= 19, 'the guide with its experiments');
    for (const address of ['index.html', '']) {
      await page.goto(origin + address, { waitUntil: 'load' });
      assert.ok(await page.$$eval('a[href^="velmora.html"]', (a) => a.length) > 0, `${address || 'the site'}: the index`);
    }
    await page.close();
  });

  test('each program\'s page is installable, with its own icon', async () => {
    const site = await serve(siteDir);
    try {
      for (const [program, icon] of [['velmora', 'Velmora.svg'], ['quenlith', 'Quenlith.svg']]) {
        const { page, problems } = await openPage(chromium.browser, site.url + program + '.html');
        assert.equal(await workerActive(page), 'activated');
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], program);
        const manifest = await (await fetch(site.url + program + '.webmanifest')).json();
        assert.equal(manifest.start_url, program + '.html');
        assert.deepEqual(manifest.icons.map((i) => i.src), [icon]);
        assert.equal(readFileSync(join(siteDir, icon), 'utf8'), readFileSync(join(root, 'data/icons', icon), 'utf8'));
        assert.deepEqual(problems, []);
        await page.close();
      }
    } finally {
      await site.close();
    }
  });
});

describe('opened as a file', () => {
  for (const program of ['velmora', 'quenlith'])
    test(`${program}: the page says in English and Russian how to open it`, async () => {
      const page = await chromium.browser.newPage();
      await page.goto(pathToFileURL(join(siteDir, program + '.html')).href, { waitUntil: 'load' });
      const shown = await page.evaluate(() => {
        const note = document.getElementById('fileNote');
        const box = note.getBoundingClientRect();
        return { visible: !note.hidden && box.height > 0,
          texts: [...note.querySelectorAll('p[lang]')].map((p) => [p.lang, p.textContent.replace(/\s+/g, ' ')]) };
      });
      assert.equal(shown.visible, true);
      assert.deepEqual(shown.texts.map(([lang]) => lang), ['en', 'ru']);
      for (const [lang, text] of shown.texts) assert.ok(text.includes('./run web') && text.includes(program + '.html'), lang);
      assert.ok(shown.texts[0][1].includes('web server'));
      assert.ok(shown.texts[1][1].includes('веб-сервер'));
      await page.close();
    });

  test('served, the note stays hidden', async () => {
    const site = await serve(siteDir);
    try {
      const { page } = await openPage(chromium.browser, site.url + 'velmora.html');
      assert.equal(await page.$eval('#fileNote', (e) => e.hidden), true);
      await page.close();
    } finally {
      await site.close();
    }
  });
});
