// SPDX-License-Identifier: GPL-3.0-or-later
// Both pages' addresses read as the desktop reads its command line: a number
// is taken only when its box shows it exactly, a setting is read once, a flag
// takes 1 or 0, a setting that belongs to another choice is noted, and a note
// repeats a long value cut short. Each row: the query, the settings taken,
// whether it runs, and the notes, in English.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { buildSync } from 'esbuild';

import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';

async function load(file) {
  const { outputFiles } = buildSync({
    entryPoints: [new URL(`../../src/${file}`, import.meta.url).pathname],
    bundle: true, write: false, format: 'esm', platform: 'neutral',
  });
  return import('data:text/javascript,' + encodeURIComponent(outputFiles[0].text));
}

// Quenlith's page reads its methods' words from the core's rows: the state
// module is loaded with the rows of the WebAssembly core, as the page does
// (QUENLITH_WASM_DIR, by default build-web/wasm).
async function loadQuenlithState() {
  const src = new URL('../../src/', import.meta.url).pathname;
  const bundle = (contents) => {
    const { outputFiles } = buildSync({
      stdin: { contents, resolveDir: src, loader: 'ts' }, bundle: true, write: false, format: 'esm', platform: 'neutral',
    });
    return import('data:text/javascript,' + encodeURIComponent(outputFiles[0].text));
  };
  const state = await bundle("export * from './state'; export { takeMethodRows } from './methods';");
  const { loadQuenlithCore } = await bundle("export { loadQuenlithCore } from './core/quenlith_core';");
  const wasmDir = process.env.QUENLITH_WASM_DIR ?? new URL('../../../build-web/wasm/', import.meta.url).pathname;
  const core = await loadQuenlithCore({
    moduleUrl: pathToFileURL(path.join(wasmDir, 'quenlith_core.js')).href,
    wasmBinary: fs.readFileSync(path.join(wasmDir, 'quenlith_core.wasm')),
  });
  state.takeMethodRows(core);
  return state;
}

const quenlith = await loadQuenlithState();
const velmora = await load('velmora_state.ts');
// The schemes' words are the core's rows, handed over as the page hands them.
velmora.takeSchemeRows(await velmoraSchemeRows());

const lambdaNote = (value) => 'lambda takes a number from -100 to 10, or that and a second one from -100 to 100 after '
  + `a comma, with at most 2 decimals, not "${value}"; ignored`;
const kappaNote = (value) => `packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not "${value}"; ignored`;
const long = '1'.repeat(6000);

const quenlithRows = [
  ['λ with zeros after the last place', '?equation=custom&lambda=-1.500,2.00', { equation: 3, lambda: { re: -1.5, im: 2 } }, false, []],
  ['λ just below a shown value', '?equation=custom&lambda=-1.0000000001', { equation: 3, lambda: { re: -1, im: 0 } }, false,
    [lambdaNote('-1.0000000001')]],
  ['λ just below the top of the range', '?equation=custom&lambda=9.9999999999', { equation: 3, lambda: { re: -1, im: 0 } }, false,
    [lambdaNote('9.9999999999')]],
  ['λ with a third place', '?equation=custom&lambda=0.125', { equation: 3, lambda: { re: -1, im: 0 } }, false, [lambdaNote('0.125')]],
  ['λ beside a listed equation', '?equation=decay&lambda=-3', { equation: 0, lambda: { re: -1, im: 0 } }, false,
    ['lambda is taken with equation=custom only; ignored']],
  ['run without a value', '?run', {}, true, []],
  ['run=1', '?run=1', {}, true, []],
  ['run=0', '?run=0', {}, false, []],
  ['run=please', '?run=please', {}, false, ['run takes 1, 0, not "please"; ignored']],
  ['a setting given twice', '?steps=10&steps=20', { steps: 10 }, false,
    ['steps is set twice; the second value, "20", is ignored']],
  ['a 6000-character value', `?time=${long}`, { time: 1 }, false,
    [`time takes a whole number from 1 to 20, not "${'1'.repeat(40)}\u2026"; ignored`]],
];

const velmoraRows = [
  ['κ0 with zeros after the last place', '?pulse=wave-packet&packet-wave-number=0.12500', { pulse: 4, packetWaveNumber: 0.125 }, false, []],
  ['κ0 with a digit in the twelfth place', '?pulse=wave-packet&packet-wave-number=0.125000000001',
    { pulse: 4, packetWaveNumber: 0.125 }, false, [kappaNote('0.125000000001')]],
  ['κ0 as an exponent', '?pulse=wave-packet&packet-wave-number=2.5e-1', { pulse: 4, packetWaveNumber: 0.125 }, false,
    [kappaNote('2.5e-1')]],
  ['κ0 beside another pulse', '?pulse=gauss&packet-wave-number=0.25', { pulse: 0, packetWaveNumber: 0.125 }, false,
    ['packet-wave-number is taken with pulse=wave-packet only; ignored']],
  ['run=0', '?run=0&steps=20', { steps: 20 }, false, []],
  ['run=please', '?run=please', {}, false, ['run takes 1, 0, not "please"; ignored']],
  ['run without a value', '?run', {}, true, []],
  ['a setting given twice', '?intervals=999&intervals=16', { intervals: 16 }, false,
    ['intervals is set twice; the second value, "16", is ignored',
      'intervals takes a power of two from 1 to 128, not "999"; ignored']],
  ['a 6000-character name', `?${long}=1`, {}, false, [`${'1'.repeat(40)}\u2026: this page has no such setting; ignored`]],
];

for (const [page, module, rows] of [['Quenlith', quenlith, quenlithRows], ['Velmora', velmora, velmoraRows]])
  for (const [name, query, taken, run, notes] of rows)
    test(`${page}: ${name}`, () => {
      const parsed = module.parseAddress(query);
      assert.deepEqual(parsed.state, { ...module.initialState, ...taken });
      assert.equal(parsed.run, run);
      assert.deepEqual(parsed.notes, notes);
    });

// lang= on both pages: en or ru is taken (over the browser's preferred
// languages, which the page asks only without one), another word is noted and
// the browser's choice stands; read once, as every setting.
const languageRows = [
  ['lang=ru', '?steps=10&lang=ru', 'ru', []],
  ['lang=en', '?lang=en&steps=10', 'en', []],
  ['no lang', '?steps=10', null, []],
  ['lang=fr', '?steps=10&lang=fr', null, ['lang takes en, ru, not "fr"; ignored']],
  ['lang=RU, a word in capitals', '?lang=RU', null, ['lang takes en, ru, not "RU"; ignored']],
  ['lang=ru-RU, a region', '?lang=ru-RU', null, ['lang takes en, ru, not "ru-RU"; ignored']],
  ['lang given twice', '?lang=ru&lang=en', 'ru', ['lang is set twice; the second value, "en", is ignored']],
];

for (const [page, module] of [['Quenlith', quenlith], ['Velmora', velmora]])
  for (const [name, query, language, notes] of languageRows)
    test(`${page}: ${name}`, () => {
      const parsed = module.parseAddress(query);
      assert.equal(parsed.language, language);
      assert.deepEqual(parsed.notes, notes);
      // The language beside a setting leaves the setting as it is.
      if (query.includes('steps=10')) assert.equal(parsed.state.steps, 10);
    });

// The written address: the settings as serialised, the chosen language after
// them; none while the browser's holds. Read again, it is the same choice.
const reading = await load('address_reading.ts');
for (const [page, module, settings] of [
  ['Quenlith', quenlith, '?equation=decay&time=1&steps=2&method=euler'],
  ['Velmora', velmora, '?pulse=gauss&intervals=16&steps=10&scheme=upwind&limiter=minmod']])
  for (const [language, address] of [['ru', settings + '&lang=ru'], ['en', settings + '&lang=en'], [null, settings]])
    test(`${page}: the address with the language ${language ?? 'of the browser'}`, () => {
      const written = reading.withLanguage(module.serialise(module.initialState), language);
      assert.equal(written, address);
      const again = module.parseAddress(written);
      assert.deepEqual([again.state, again.language, again.notes], [module.initialState, language, []]);
    });

// embed= on both pages: a view's word (the command line's chart words) is
// taken and written back after the settings and the language, so a reload
// keeps the embedded form; another word is noted and the whole page shows.
// Velmora's high-resolution scheme, nonlinear, has no dispersion or
// dissipation chart to show.
const embedRows = [
  ['Quenlith', quenlith, '?equation=oscillation&time=10&steps=40&method=leapfrog', 'stability', []],
  ['Quenlith', quenlith, '?equation=decay&time=1&steps=2&method=euler', 'local-error', []],
  ['Quenlith', quenlith, '?equation=decay&time=1&steps=2&method=euler', 'dispersion',
    ['embed takes solution, local-error, global-error, stability, order, not "dispersion"; ignored']],
  ['Velmora', velmora, '?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&limiter=minmod&exact=1', 'solution', []],
  ['Velmora', velmora, '?pulse=gauss&intervals=16&steps=10&scheme=leapfrog&limiter=minmod', 'dissipation', []],
  ['Velmora', velmora, '?pulse=gauss&intervals=16&steps=10&scheme=high-resolution&limiter=minmod', 'dispersion',
    ['embed takes solution, order, not "dispersion"; ignored']],
  ['Velmora', velmora, '?pulse=gauss&intervals=16&steps=10&scheme=upwind&limiter=minmod', 'Solution',
    ['embed takes solution, dispersion, dissipation, order, not "Solution"; ignored']],
];
for (const [page, module, settings, view, notes] of embedRows)
  test(`${page}: embed=${view} after ${settings}`, () => {
    const parsed = module.parseAddress(settings + '&lang=ru&embed=' + view);
    assert.deepEqual(parsed.notes, notes);
    const taken = notes.length === 0 ? view : null;
    assert.equal(parsed.embed, taken);
    // Written again: the settings, the language, the view, in that order; read again, the same.
    const written = reading.withView(reading.withLanguage(module.serialise(parsed.state), 'ru'), parsed.embed);
    assert.equal(written, settings + '&lang=ru' + (taken ? '&embed=' + view : ''));
    const again = module.parseAddress(written);
    assert.deepEqual([again.state, again.embed, again.notes], [parsed.state, taken, []]);
  });
