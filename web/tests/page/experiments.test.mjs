// SPDX-License-Identifier: GPL-3.0-or-later
// index.html links every experiment of the guide (docs/experiments.md) with
// its settings in the address: one link per experiment, in the guide's
// order, to the program of its section, and the settings the guide's
// "Settings." paragraph names are exactly those of the link, in the
// command line's words. (The browser test opens each link and reads the
// controls.)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { experimentLinks } from './experiment_links.mjs';

const guide = readFileSync(new URL('../../../docs/experiments.md', import.meta.url), 'utf8');
const index = readFileSync(new URL('../../pages/index.html', import.meta.url), 'utf8');


const words = {
  pulse: { Gauss: 'gauss', SuperGauss: 'super-gauss', Rectangle: 'rectangle', Step: 'step', 'Wave packet': 'wave-packet' },
  boundary: { 'Held ends': 'held', Periodic: 'periodic' },
  scheme: { Upwind: 'upwind', 'Lax-Friedrichs': 'lax-friedrichs', 'Lax-Wendroff': 'lax-wendroff',
    'High resolution': 'high-resolution', Leapfrog: 'leapfrog' },
  limiter: { Minmod: 'minmod', Superbee: 'superbee', MC: 'mc', 'van Leer': 'van-leer', 'Beam-Warming': 'beam-warming',
    Fromm: 'fromm', 'Upwind (φ = 0)': 'upwind', 'Lax-Wendroff (φ = 1)': 'lax-wendroff' },
  equation: { "y' = −y": 'decay', "y' = y": 'growth', "y' = iy": 'oscillation', "y' = λy": 'custom' },
  method: { Euler: 'euler', Leapfrog: 'leapfrog', 'Two-step': 'two-step', 'Runge-Kutta': 'runge-kutta',
    'Backward Euler': 'backward-euler', Trapezoidal: 'trapezoidal' },
};
const alternatives = (table) => Object.keys(table).map((k) => k.replace(/[()]/g, '\\$&')).join('|');

// The settings a "Settings." paragraph names; a setting it asks to vary
// ("Run with NT = 32, then NT = 40") is taken at its first value.
function guideSettings(paragraph, velmora) {
  const text = paragraph.replace(/\s+/g, ' ');
  const settings = {};
  const take = (name, pattern, value = (m) => m[1]) => {
    const m = text.match(pattern);
    if (m) settings[name] = value(m);
  };
  if (velmora) {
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

// The guide's experiments: number, title, program and settings; those its
// settings mark as the desktop program's only have no link. An experiment
// belongs to the program whose section heading ("## Velmora…", "## Quenlith…")
// stands last before it.
function guideExperiments(text) {
  const sections = [...text.matchAll(/^## (Velmora|Quenlith)\b.*$/gm)];
  return [...text.matchAll(/^## (\d+)\. (.*)$/gm)].map((m) => {
    const velmora = sections.filter((s) => s.index < m.index).at(-1)[1] === 'Velmora';
    const rest = text.slice(m.index);
    const paragraph = rest.match(/\*\*Settings\.\*\*([\s\S]*?)\n\n/)[1];
    return { number: Number(m[1]), title: m[2], page: velmora ? 'velmora.html' : 'quenlith.html',
      settings: guideSettings(paragraph, velmora), desktopOnly: /The desktop program only/.test(paragraph) };
  }).filter((e) => !e.desktopOnly);
}

test('every experiment of the guide has its link, in order, to its program', () => {
  const experiments = guideExperiments(guide);
  const links = experimentLinks(index);
  assert.equal(experiments.length, 19);
  assert.deepEqual(links.map(([page]) => page), experiments.map((e) => e.page));
});

test('each link holds exactly the settings its experiment names', () => {
  const links = experimentLinks(index);
  for (const [i, e] of guideExperiments(guide).entries())
    assert.deepEqual(links[i][1], e.settings, `experiment ${e.number}, ${e.title}`);
});

test('the settings are read from the guide\'s words, not assumed', () => {
  // Two paragraphs of the guide, read as the test reads them.
  assert.deepEqual(guideSettings('Pulse Rectangle, NX = 64, NT = 40 (α = 0.800), tab High resolution. Run with the '
    + 'limiter Lax-Wendroff (φ = 1), then Superbee.', true),
  { pulse: 'rectangle', intervals: '64', steps: '40', scheme: 'high-resolution', limiter: 'lax-wendroff' });
  assert.deepEqual(guideSettings('Periodic, Pulse Wave packet with κ₀ = 0.125 in its box beside the pulse, NX = 128, '
    + 'NT = 80 (α = 0.800), tab Lax-Wendroff, "Exact solution" ticked. Then the same on the tab Leapfrog.', true),
  { boundary: 'periodic', pulse: 'wave-packet', 'packet-wave-number': '0.125', intervals: '128', steps: '80',
    scheme: 'lax-wendroff', exact: '1' });
  // A run that changes the ends: the first run's.
  assert.deepEqual(guideSettings('Pulse Gauss, NX = 64, NT = 32 (α = 1.000), tab Upwind; run once with Held ends, '
    + 'then choose Periodic and run again.', true),
  { pulse: 'gauss', intervals: '64', steps: '32', scheme: 'upwind', boundary: 'held' });
  assert.deepEqual(guideSettings("Equation y' = iy, T = 10, NT = 20 (Δt = 0.500), tab Euler.", false),
    { equation: 'oscillation', time: '10', steps: '20', method: 'euler' });
  assert.deepEqual(guideSettings("Equation y' = λy with λ = −50 (Re −50, Im 0), T = 1, NT = 10, tab Backward Euler.", false),
    { equation: 'custom', lambda: '-50', time: '1', steps: '10', method: 'backward-euler' });
});
