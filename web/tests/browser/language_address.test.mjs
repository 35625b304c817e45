// SPDX-License-Identifier: GPL-3.0-or-later
// The language follows the link, on both pages and index.html, in Debian's
// Chromium, headless: lang= in the address chooses it over the browser's
// preferred languages, the language menu writes it into the address, a
// reload and a copied link keep it, a change of the settings keeps it,
// index.html carries it into every link, and another word is noted and
// ignored.
//
// Run from the repository's root after scripts/build-web:
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve, waitUntilReady } from './browser.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const siteDir = process.env.QUENLITH_SITE ?? join(root, 'build-web/site');

let site;
let chromium;
before(async () => {
  site = await serve(siteDir);
  chromium = await launch();
  await chromium.browser.defaultBrowserContext().overridePermissions(site.url.slice(0, -1),
    ['clipboard-read', 'clipboard-sanitized-write']);
});
after(async () => {
  await chromium?.close();
  await site?.close();
});

// Each page with the settings it opens with (as it writes them back), a label
// and its two texts, and a change of a setting with the address it leads to.
const pages = [
  { file: 'quenlith.html', settings: '?equation=oscillation&time=10&steps=20&method=leapfrog', label: 'equationLabel',
    texts: { en: 'Equation type', ru: 'Тип уравнения' },
    change: ['equationComboBox', '0', '?equation=decay&time=10&steps=20&method=leapfrog'] },
  { file: 'velmora.html', settings: '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&limiter=minmod',
    label: 'pulseLabel', texts: { en: 'Pulse form', ru: 'Форма импульса' },
    change: ['pulseComboBox', '1', '?pulse=super-gauss&intervals=64&steps=40&scheme=lax-wendroff&limiter=minmod'] },
];

const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const search = (page) => page.evaluate(() => location.search);
const notes = (page) => page.$$eval('#addressNotes li', (items) => items.map((e) => e.textContent));
// What the page shows: its language, and the label's text.
const shownLanguage = async (page, label) =>
  [await page.evaluate(() => document.documentElement.lang), await text(page, label)];

// [case, lang= of the address (null: none), the browser's languages, the language shown,
//  the lang= the page writes back (null: none), the notes]
const openings = [
  ['lang=ru over a browser that prefers English', 'ru', ['en-GB', 'en'], 'ru', 'ru', []],
  ['lang=en over a browser that prefers Russian', 'en', ['ru-RU', 'ru'], 'en', 'en', []],
  ['no lang: the browser\'s Russian, not written into the address', null, ['ru-RU', 'en'], 'ru', null, []],
  ['lang=fr: noted, the browser\'s English', 'fr', ['en'], 'en', null, ['lang takes en, ru, not "fr"; ignored']],
  ['lang=fr: noted in the browser\'s Russian', 'fr', ['ru'], 'ru', null, ['lang принимает en, ru, а не "fr"; пропущено']],
];

describe('lang= in the address', () => {
  for (const { file, settings, label, texts } of pages)
    for (const [name, lang, languages, shown, written, expectedNotes] of openings)
      test(`${file}: ${name}`, async () => {
        const query = settings + (lang === null ? '' : '&lang=' + lang);
        const { page, problems } = await openPage(chromium.browser, site.url + file + query, { languages });
        assert.deepEqual(await shownLanguage(page, label), [shown, texts[shown]]);
        assert.equal(await page.$eval('#languageComboBox', (e) => e.value), shown);
        assert.equal(await search(page), settings + (written === null ? '' : '&lang=' + written));
        assert.deepEqual(await notes(page), expectedNotes);
        assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), expectedNotes.length === 0);
        assert.deepEqual(problems, []);
        await page.close();
      });
});

describe('the language menu', () => {
  for (const { file, settings, label, texts, change } of pages)
    test(`${file}: the chosen language in the address, through a copied link, a reload and a change`, async () => {
      const { page, problems } = await openPage(chromium.browser, site.url + file + settings, { languages: ['en'] });
      assert.equal(await search(page), settings);
      await page.select('#languageComboBox', 'ru');
      assert.equal(await search(page), settings + '&lang=ru');
      assert.deepEqual(await shownLanguage(page, label), ['ru', texts.ru]);
      // "Copy link" copies the address with its language.
      await page.bringToFront();
      await page.click('#copyLinkButton');
      await page.waitForFunction(() => document.getElementById('copyLinkStatus').textContent !== '', { timeout: 5000 });
      assert.equal(await text(page, 'copyLinkStatus'), 'Ссылка скопирована');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), site.url + file + settings + '&lang=ru');
      // A reload by a browser that prefers English opens in the chosen Russian.
      await page.reload({ waitUntil: 'load' });
      await waitUntilReady(page);
      assert.deepEqual(await shownLanguage(page, label), ['ru', texts.ru]);
      assert.equal(await search(page), settings + '&lang=ru');
      // English chosen on the page is written too, and kept by a change of a setting.
      await page.select('#languageComboBox', 'en');
      assert.equal(await search(page), settings + '&lang=en');
      assert.equal(await text(page, 'copyLinkStatus'), '');
      const [id, value, changed] = change;
      await page.select('#' + id, value);
      assert.equal(await search(page), changed + '&lang=en');
      assert.deepEqual(await shownLanguage(page, label), ['en', texts.en]);
      assert.deepEqual(problems, []);
      await page.close();
    });
});

describe('index.html', () => {
  // [case, index.html's query, the browser's languages, the descriptions shown (by language),
  //  the lang= every link to a page gains (null: none), the language the linked pages open in]
  const cases = [
    ['lang=ru over a browser that prefers English', '?lang=ru', ['en'], ['ru', 'ru'], 'ru', 'ru'],
    ['lang=en over a browser that prefers Russian', '?lang=en', ['ru'], ['en', 'en'], 'en', 'en'],
    ['no lang: both texts, the links as written', '', ['ru'], ['en', 'ru', 'en', 'ru'], null, 'ru'],
    ['lang=fr: as without one', '?lang=fr', ['en'], ['en', 'ru', 'en', 'ru'], null, 'en'],
  ];
  for (const [name, query, languages, descriptions, lang, opened] of cases)
    test(name, async () => {
      const { page, problems } = await openPage(chromium.browser, site.url + 'index.html' + query,
        { languages, workbench: false });
      assert.deepEqual(await page.$$eval('.programs .description', (all) => all.filter((e) => e.offsetHeight > 0)
        .map((e) => e.lang)), descriptions);
      // Every link to a page, as index.html writes it, with the language after its settings.
      const written = await page.evaluate(async () => [...new DOMParser()
        .parseFromString(await (await fetch('index.html')).text(), 'text/html').querySelectorAll('a[href]')]
        .map((a) => a.getAttribute('href')));
      const hrefs = await page.$$eval('a[href]', (links) => links.map((a) => a.getAttribute('href')));
      assert.deepEqual(hrefs, written.map((href) =>
        lang === null ? href : href + (href.includes('?') ? '&' : '?') + 'lang=' + lang));
      // Followed: Velmora's page, and experiment 14 (Quenlith, λ = −50), open in the language.
      for (const [selector, { label, texts }] of [['.programs a[href^="velmora.html"]', pages[1]],
        ['.experiments li:nth-child(14) a', pages[0]]]) {
        const href = await page.$eval(selector, (a) => a.getAttribute('href'));
        await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: 15000 }), page.click(selector)]);
        await waitUntilReady(page);
        assert.deepEqual(await shownLanguage(page, label), [opened, texts[opened]], href);
        assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), true, href);
        assert.equal((await search(page)).endsWith('&lang=' + lang), lang !== null, href);
        await page.goBack({ waitUntil: 'load', timeout: 15000 });
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
});
