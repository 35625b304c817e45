// SPDX-License-Identifier: GPL-3.0-or-later
// Axis titles with a subscript ("ϰ / ϰ_N"), as the charts draw them on their
// canvas: the pieces in reading order, the subscript at 70 % of the size and
// a quarter of the size lower, the whole centred where plain text would be.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { transformSync } from 'esbuild';

const source = readFileSync(new URL('../../src/formula_text.ts', import.meta.url), 'utf8');
const { code } = transformSync(source, { loader: 'ts', format: 'esm' });
const { drawFormula, formulaPieces, hasSubscript } = await import('data:text/javascript,' + encodeURIComponent(code));

// A context whose glyphs are each 10 px wide per 14 px of font size.
function recorder(font, textAlign) {
  const calls = [];
  const ctx = {
    font,
    textAlign,
    measureText(text) {
      return { width: [...text].length * 10 * Number(/([\d.]+)px/.exec(this.font)[1]) / 14 };
    },
  };
  const draw = (text, x, y) => calls.push([text, x, y, ctx.font, ctx.textAlign]);
  return { ctx, calls, draw };
}

test('the titles of the error charts: N after an underscore is the subscript, nothing else', () => {
  const rows = [
    ['\u03f0 / \u03f0_N', [['\u03f0 / \u03f0', false], ['N', true]]],
    ['\u03a9 / (c\u22c5\u03f0_N)', [['\u03a9 / (c\u22c5\u03f0', false], ['N', true], [')', false]]],
    ['L1 error', [['L1 error', false]]],
  ];
  for (const [title, pieces] of rows) {
    assert.deepEqual(formulaPieces(title), pieces, title);
    assert.equal(hasSubscript(title), pieces.length > 1, title);
  }
});

test('centred as plain text: 5 glyphs of 10 px and one of 7 px around x = 100, the N 3.5 px lower', () => {
  const { ctx, calls, draw } = recorder('bold 14px sans-serif', 'center');
  drawFormula(ctx, draw, '\u03f0 / \u03f0_N', 100, 50);
  // 50 + 7 = 57 px wide, from 100 − 28.5 = 71.5.
  assert.deepEqual(calls, [
    ['\u03f0 / \u03f0', 71.5, 50, 'bold 14px sans-serif', 'left'],
    ['N', 121.5, 53.5, 'bold 9.799999999999999px sans-serif', 'left'],
  ]);
  // The context is left as it was found.
  assert.equal(ctx.font, 'bold 14px sans-serif');
  assert.equal(ctx.textAlign, 'center');
});
