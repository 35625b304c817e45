// SPDX-License-Identifier: GPL-3.0-or-later
// The site's guide page (experiments.html), made from docs/experiments.md:
// the guide's whole text, and each experiment that a page can open with the
// link index.html gives it, right under its "Settings." paragraph. (The
// browser test opens the built page and follows a link.)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { guidePage } from '../../tools/guide_page.mjs';
import { guideExperiments, takeSchemeRows } from '../../tools/guide_experiments.mjs';
import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';

takeSchemeRows(await velmoraSchemeRows());
const guide = readFileSync(new URL('../../../docs/experiments.md', import.meta.url), 'utf8');
const index = readFileSync(new URL('../../pages/index.html', import.meta.url), 'utf8');
const page = guidePage(guide);

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };
const decode = (html) => html.replace(/&(amp|lt|gt|quot|#39);/g, (_, name) => entities[name]);
// A piece of the page as its reader sees it: no tags, single spaces.
const plain = (html) => decode(html.replace(/<[^>]*>/g, '')).replace(/\s+/g, ' ').trim();
// The links under the experiments' settings: [number, address, text].
const openLinks = (html) => [...html.matchAll(/<h2 id="experiment-(\d+)">[\s\S]*?(?=<h2|$)/g)].flatMap(([section, n]) =>
  [...section.matchAll(/<p class="open"><a href="([^"]*)">([^<]*)<\/a><\/p>/g)].map(([, href, text]) =>
    [Number(n), decode(href), text]));
const indexHrefs = (html) => [...html.match(/<ol class="experiments">([\s\S]*?)<\/ol>/)[1]
  .matchAll(/<a href="([^"]*)">/g)].map(([, href]) => decode(href));

test('each experiment has its anchor, its title and the address index.html opens it with', () => {
  const hrefs = indexHrefs(index);
  const experiments = guideExperiments(guide);
  assert.equal(hrefs.length, experiments.length);
  assert.deepEqual(openLinks(page), experiments.map((e, i) =>
    [e.number, hrefs[i], e.page === 'velmora.html' ? "Open in Velmora's page" : "Open in Quenlith's page"]));
  for (const e of experiments)
    assert.equal(plain(page.match(new RegExp(`<h2 id="experiment-${e.number}">.*?</h2>`))[0]), `${e.number}. ${e.title}`);
});

test('each experiment\'s link stands after its settings, before its question, what one sees and why', () => {
  for (const [number] of openLinks(page)) {
    const section = page.match(new RegExp(`<h2 id="experiment-${number}">[\\s\\S]*?(?=<h2|$)`))[0];
    const at = ['<strong>Settings.</strong>', '<p class="open">', '<strong>Predict.</strong>',
      '<strong>What you see.</strong>', '<strong>Why.</strong>'].map((mark) => section.indexOf(mark));
    assert.ok(at.every((position, i) => position >= 0 && (i === 0 || position > at[i - 1])), `experiment ${number}: ${at}`);
  }
});

test('the guide\'s whole text, in order: every heading, the tables, the last words', () => {
  const text = plain(page.slice(page.indexOf('<main>')));
  let from = 0;
  for (const [, heading] of guide.matchAll(/^#+ (.*)$/gm)) {
    const at = text.indexOf(heading, from);
    assert.ok(at >= 0, heading);
    from = at;
  }
  // Experiment 2's table: NT 40, α 0.800, top 0.87, dissipation 0.51.
  assert.match(page, /<tr>\n<td>40<\/td>\n<td>0\.800<\/td>\n<td>0\.87<\/td>\n<td>0\.51<\/td>\n<\/tr>/);
  assert.ok(text.endsWith('its ringing first value is the price, paid once.'), text.slice(-80));
  assert.equal(plain(page.match(/<title>(.*)<\/title>/)[1]), 'Experiments with Velmora and Quenlith');
});

test('the page links the front page and both programs', () => {
  const nav = page.match(/<nav[^>]*>([\s\S]*?)<\/nav>/)[1];
  assert.deepEqual([...nav.matchAll(/href="([^"]*)"/g)].map((m) => m[1]), ['index.html', 'velmora.html', 'quenlith.html']);
});

// A guide of two experiments, one the pages cannot open: the link is where
// the settings are, and the desktop-only experiment has none.
test('a desktop-only experiment has no link; the other, its own', () => {
  const small = guidePage(['# Two experiments', '## Velmora', '## 1. Only on the desktop',
    '**Settings.** Pulse Gauss, NX = 64. The desktop program only.', '**Predict.** What?',
    '## Quenlith', "## 2. Euler on y' = iy", "**Settings.** Equation y' = iy, T = 10, NT = 20, tab Euler.",
    '**Predict.** Growth?', ''].join('\n\n'));
  assert.deepEqual(openLinks(small),
    [[2, 'quenlith.html?equation=oscillation&time=10&steps=20&method=euler', "Open in Quenlith's page"]]);
  assert.match(small, /<title>Two experiments<\/title>/);
});
