// SPDX-License-Identifier: GPL-3.0-or-later
// The page writes numbers as the desktop does. Every expected text below is
// what Qt 5.15 writes for the same double (QString::number with 'f' and 3, 4
// or 2 decimals for the readouts, 'g' with QLocale::FloatingPointShortest for
// the CSV), copied from a run of Qt.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { transformSync } from 'esbuild';

const source = readFileSync(new URL('../../src/format.ts', import.meta.url), 'utf8');
const { code } = transformSync(source, { loader: 'ts', format: 'esm' });
const { fixed, shortest, complexText, scientific } = await import('data:text/javascript,' + encodeURIComponent(code));

test('readouts: fixed decimals, a tie rounded away from zero as Qt rounds it', () => {
  const rows = [
    // value, 'f' 3, 'f' 4, 'f' 2
    [0.0625, '0.063', '0.0625', '0.06'], // Δt = 1/16: the tie at the third decimal goes up
    [0.125, '0.125', '0.1250', '0.13'],
    [-0.0625, '-0.063', '-0.0625', '-0.06'],
    [-0.0001, '-0.000', '-0.0001', '-0.00'], // the sign of a negative that rounds to zero stays
    [0.0005, '0.001', '0.0005', '0.00'],
    [1 / 3, '0.333', '0.3333', '0.33'],
    [-0, '0.000', '0.0000', '0.00'],
    [123456789, '123456789.000', '123456789.0000', '123456789.00'],
  ];
  for (const [value, three, four, two] of rows)
    assert.deepEqual([fixed(value, 3), fixed(value, 4), fixed(value, 2)], [three, four, two], String(value));
});

test('CSV: the shortest digits, plain or with an exponent as Qt chooses', () => {
  const rows = [
    [0.0625, '0.0625'], [1 / 3, '0.3333333333333333'], [0.1, '0.1'], [0.0001, '0.0001'],
    [1e-5, '1e-05'], [1e-7, '1e-07'], [1.5e-10, '1.5e-10'], [-2.5e-8, '-2.5e-08'], [5e-324, '5e-324'],
    [100, '100'], [100000, '100000'], [1e6, '1e+06'], [1234567, '1234567'], [12345678, '12345678'],
    // Ten digits before the point: 1.234e+09 is shorter than 1234000000, and Qt takes it.
    [1234000000, '1.234e+09'], [1234567890, '1234567890'], [12340000000, '1.234e+10'],
    [123456789012, '123456789012'], [1e16, '1e+16'], [12345678901234568, '12345678901234568'],
    [1.2345678901234567e19, '12345678901234567000'], [1e21, '1e+21'], [0, '0'], [-0, '0'],
  ];
  for (const [value, text] of rows) assert.equal(shortest(value), text, String(value));
});

test('z = λΔt with three decimals, as the map\'s readout writes it', () => {
  assert.equal(complexText(-0.5, 0), '-0.500');
  assert.equal(complexText(0, 0.25), '0.250i');
  assert.equal(complexText(1, -2), '1.000 - 2.000i');
  assert.equal(complexText(-0.5, 0.5), '-0.500 + 0.500i');
});

test('the L1 error line: two decimals with an exponent of at least two digits, as QString::number(x, \'e\', 2)', () => {
  const rows = [
    [1.2345e-5, '1.23e-05'], [0, '0.00e+00'], [123.456, '1.23e+02'], [-0.000999, '-9.99e-04'],
    [9.995, '9.99e+00'], // 9.995 is stored just below the tie
    [1e-100, '1.00e-100'], [2.5e-17, '2.50e-17'], [1 / 3, '3.33e-01'], [6.25e-3, '6.25e-03'],
  ];
  for (const [value, text] of rows) assert.equal(scientific(value, 2), text, String(value));
});
