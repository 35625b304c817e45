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

import { guideExperiments, guideSettings, takeSchemeRows } from '../../tools/guide_experiments.mjs';
import { velmoraSchemeRows } from '../../tools/velmora_rows.mjs';
import { experimentLinks } from './experiment_links.mjs';

takeSchemeRows(await velmoraSchemeRows());
const guide = readFileSync(new URL('../../../docs/experiments.md', import.meta.url), 'utf8');
const index = readFileSync(new URL('../../pages/index.html', import.meta.url), 'utf8');

test('every experiment of the guide has its link, in order, to its program', () => {
  const experiments = guideExperiments(guide);
  const links = experimentLinks(index);
  assert.equal(experiments.length, 21);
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
