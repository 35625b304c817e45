// SPDX-License-Identifier: GPL-3.0-or-later
// The guide for a class (docs/experiments.md), read as the pages read an
// address: each experiment's number, title, program and the settings its
// "Settings." paragraph names, in the command line's words. The site's guide
// page and the tests of index.html's links both read the guide through this.
import fs from 'node:fs';

// Quenlith's methods, title to word, as the core's rows state them
// (integrator/core/method_table.h): read from that file, so a new row is
// found in the guide without a word here.
function methodWords() {
  const table = fs.readFileSync(new URL('../../integrator/core/method_table.h', import.meta.url), 'utf8');
  const rows = [...table.matchAll(/\{MethodType::\w+, "([^"]+)", "[^"]+", QT_TRANSLATE_NOOP\("Form", "([^"]+)"\)/g)];
  return Object.fromEntries(rows.map(([, word, title]) => [title, word]));
}

export const words = {
  pulse: { Gauss: 'gauss', SuperGauss: 'super-gauss', Rectangle: 'rectangle', Step: 'step', 'Wave packet': 'wave-packet' },
  boundary: { 'Held ends': 'held', Periodic: 'periodic' },
  scheme: {}, // the tabs' titles and words of Velmora's rows (takeSchemeRows)
  limiter: { Minmod: 'minmod', Superbee: 'superbee', MC: 'mc', 'van Leer': 'van-leer', 'Beam-Warming': 'beam-warming',
    Fromm: 'fromm', 'Upwind (φ = 0)': 'upwind', 'Lax-Wendroff (φ = 1)': 'lax-wendroff' },
  equation: { "y' = −y": 'decay', "y' = y": 'growth', "y' = iy": 'oscillation', "y' = λy": 'custom' },
  method: methodWords(),
};
// Velmora's tabs, by the titles and words of the core's rows
// (velmora_rows.mjs), before any guide is read.
export function takeSchemeRows(rows) {
  words.scheme = Object.fromEntries(rows.map((row) => [row.title, row.word]));
}
const alternatives = (table) => Object.keys(table).map((k) => k.replace(/[()]/g, '\\$&')).join('|');

// The settings a "Settings." paragraph names; a setting it asks to vary
// ("Run with NT = 32, then NT = 40") is taken at its first value. The names
// come in the order the pages write an address.
export function guideSettings(paragraph, velmora) {
  const text = paragraph.replace(/\s+/g, ' ');
  const settings = {};
  const take = (name, pattern, value = (m) => m[1]) => {
    const m = text.match(pattern);
    if (m) settings[name] = value(m);
  };
  if (velmora) {
    if (Object.keys(words.scheme).length === 0) throw new Error('Velmora\'s rows of schemes are not taken yet (takeSchemeRows)');
    take('pulse', new RegExp(`Pulse (${alternatives(words.pulse)})`), (m) => words.pulse[m[1]]);
    take('packet-wave-number', /κ₀ = (\d*\.\d+)/);
    // The ends a paragraph names first: "run once with Held ends, then choose Periodic" is held.
    take('boundary', new RegExp(`\\b(${alternatives(words.boundary)})\\b`), (m) => words.boundary[m[1]]);
    take('intervals', /NX = (\d+)/);
    take('steps', /NT = (\d+)/);
    take('scheme', new RegExp(`tab (${alternatives(words.scheme)})|(${alternatives(words.scheme)}) tab`),
      (m) => words.scheme[m[1] ?? m[2]]);
    take('limiter', new RegExp(`limiter (${alternatives(words.limiter)})`), (m) => words.limiter[m[1]]);
    take('exact', /"Exact solution" ticked/, () => '1');
  } else {
    take('equation', new RegExp(`Equation (${alternatives(words.equation)})[,. ]`), (m) => words.equation[m[1]]);
    // λ of y' = λy, in the command line's word: "λ = −50" is lambda=-50.
    if (settings.equation === 'custom') take('lambda', /λ = (−?\d+(?:\.\d+)?)/, (m) => m[1].replace('−', '-'));
    take('time', /\bT = (\d+)/);
    take('steps', /NT = (\d+)/);
    take('method', new RegExp(`tab (${alternatives(words.method)})`), (m) => words.method[m[1]]);
  }
  return settings;
}

// The guide's experiments: number, title, program and settings, and whether
// the settings mark it as the desktop program's only (no page can open it).
// An experiment belongs to the program whose section heading ("## Velmora…",
// "## Quenlith…") stands last before it.
export function allGuideExperiments(text) {
  const sections = [...text.matchAll(/^## (Velmora|Quenlith)\b.*$/gm)];
  return [...text.matchAll(/^## (\d+)\. (.*)$/gm)].map((m) => {
    const velmora = sections.filter((s) => s.index < m.index).at(-1)[1] === 'Velmora';
    const rest = text.slice(m.index);
    const paragraph = rest.match(/\*\*Settings\.\*\*([\s\S]*?)\n\n/)[1];
    return { number: Number(m[1]), title: m[2], program: velmora ? 'Velmora' : 'Quenlith',
      page: velmora ? 'velmora.html' : 'quenlith.html',
      settings: guideSettings(paragraph, velmora), desktopOnly: /The desktop program only/.test(paragraph) };
  });
}

// The experiments a page can open.
export function guideExperiments(text) {
  return allGuideExperiments(text).filter((e) => !e.desktopOnly);
}

// The address that opens an experiment: its page, its settings as the query.
export function experimentAddress(experiment) {
  const query = new URLSearchParams(experiment.settings).toString();
  return query ? `${experiment.page}?${query}` : experiment.page;
}
