// SPDX-License-Identifier: GPL-3.0-or-later
// "Fit to data" and "Axis labels" for a chart, as the desktop's View menu and
// chart menu have them. A fitted linear axis spans the finite values the
// curves draw, and up it leaves a twentieth of their spread on both sides, so
// a curve at its extreme is not drawn on the frame; a fitted logarithmic axis
// takes whole decades (2.0e-8 … 0.3 gives 1e-8 … 1). Non-finite values (a
// blown-up run's inf) and, on a log axis, values ≤ 0 cannot be drawn and are
// left out of the extent.
import { Points } from './chart';
import { fixed } from './format';

const spareShare = 0.05;

export function fittedRange(drawn: { points: Points }[], horizontal: boolean, log: boolean,
  fixedRange: [number, number]): [number, number] {
  let low = Infinity;
  let high = -Infinity;
  for (const { points } of drawn) {
    const values = horizontal ? points.x : points.y;
    for (let i = 0; i < values.length; ++i) {
      const v = values[i];
      if (!Number.isFinite(v) || (log && v <= 0)) continue;
      if (v < low) low = v;
      if (v > high) high = v;
    }
  }
  if (!(low <= high)) return fixedRange;
  if (log) {
    const lowest = Math.floor(Math.log10(low));
    let highest = Math.ceil(Math.log10(high));
    if (highest <= lowest) highest = lowest + 1;
    return [Number(`1e${lowest}`), Number(`1e${highest}`)];
  }
  let spread = high - low;
  if (!(spread > 0)) spread = low !== 0 ? Math.abs(low) * 0.2 : 1;
  const spare = !horizontal || high === low ? spread * spareShare : 0;
  return [low - spare, high + spare];
}

// Grid lines of a fitted axis: every decade on a log axis; on a linear one
// at a round step (1, 2 or 5 times a power of ten) that gives four to ten
// intervals, from the first multiple of it in the range.
export function fittedSplits(min: number, max: number, log: boolean): number[] {
  if (log) {
    const splits: number[] = [];
    for (let e = Math.ceil(Math.log10(min) - 1e-9); e <= Math.floor(Math.log10(max) + 1e-9); ++e)
      splits.push(Number(`1e${e}`));
    return splits;
  }
  const rough = (max - min) / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= rough) ?? 10 * power;
  const splits: number[] = [];
  for (let v = Math.ceil(min / step - 1e-9) * step; v <= max + step * 1e-9; v += step)
    splits.push(Math.abs(v) < step * 1e-9 ? 0 : v);
  return splits;
}

// A linear axis's tick label: the decimals the grid's spacing needs
// ("2.5", "0.50", "-0.15"), as a value axis labels its ticks.
export function tickLabel(value: number, splits: number[]): string {
  const spacing = splits.length > 1 ? Math.abs(splits[1] - splits[0]) : Math.abs(value) || 1;
  const digits = Math.max(0, -Math.floor(Math.log10(spacing) + 1e-9));
  const decimals = Number(fixed(spacing, digits)) === Number(spacing.toPrecision(12)) ? digits : digits + 1;
  return fixed(value, decimals);
}

// tickLabel as an axis's label function (value, index, splits).
export function splitLabel(value: number, _index: number, splits: number[]): string {
  return tickLabel(value, splits);
}
