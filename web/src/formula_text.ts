// SPDX-License-Identifier: GPL-3.0-or-later
// Axis titles written as in the data columns, "ϰ / ϰ_N", drawn with the
// letter after an underscore as a subscript: 70 % of the font's size, its
// baseline lowered by a quarter of the size, as a typesetter sets ϰ_N.

// The part of a canvas context a title is drawn with.
export interface TitleContext {
  font: string;
  textAlign: string;
  measureText(text: string): { width: number };
  fillText(text: string, x: number, y: number): void;
}

const subscriptScale = 0.7;
const subscriptDrop = 0.25;

// The pieces of a title: [text, subscript?] in reading order.
export function formulaPieces(text: string): [string, boolean][] {
  const parts = text.split(/_(\w)/);
  return parts.map((part, i): [string, boolean] => [part, i % 2 === 1]).filter(([part]) => part !== '');
}

export function hasSubscript(text: string): boolean {
  return /_\w/.test(text);
}

// Draws `text` at (x, y) as fillText would with the context's alignment
// (left, center or right), the subscripts set smaller and lower.
export function drawFormula(ctx: TitleContext, draw: (text: string, x: number, y: number) => void,
  text: string, x: number, y: number): void {
  const font = ctx.font;
  const align = ctx.textAlign;
  const size = Number(/(\d+(?:\.\d+)?)px/.exec(font)?.[1] ?? 10);
  const subscriptFont = font.replace(/(\d+(?:\.\d+)?)px/, `${size * subscriptScale}px`);
  const pieces = formulaPieces(text);
  const widths = pieces.map(([piece, sub]) => {
    ctx.font = sub ? subscriptFont : font;
    return ctx.measureText(piece).width;
  });
  const total = widths.reduce((a, b) => a + b, 0);
  let left = align === 'center' ? x - total / 2 : align === 'right' || align === 'end' ? x - total : x;
  ctx.textAlign = 'left';
  pieces.forEach(([piece, sub], i) => {
    ctx.font = sub ? subscriptFont : font;
    draw(piece, left, sub ? y + size * subscriptDrop : y);
    left += widths[i];
  });
  ctx.font = font;
  ctx.textAlign = align;
}
