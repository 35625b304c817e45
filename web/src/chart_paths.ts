// SPDX-License-Identifier: GPL-3.0-or-later
// How each kind of series of a chart (chart.ts) is drawn: uPlot's series
// options for a series' look, and the paths uPlot has no option for, each
// drawn from the series' own x and y in their order: a broken line (with
// rings at its points), bars standing on zero at their x, a filled region or
// shade, discs and round markers.
import uPlot from 'uplot';
import type { SeriesLook } from './chart';

// Joins a series' points by straight lines in their order, leaving a gap at a
// point that cannot be drawn (not finite, or not positive on a log axis).
function polyline(u: uPlot, seriesIndex: number) {
  const [xs, ys] = (u.data as unknown as number[][][])[seriesIndex];
  const facets = u.series[seriesIndex].facets!;
  const xKey = facets[0].scale;
  const yKey = facets[1].scale;
  const drawable = (v: number, key: string) =>
    Number.isFinite(v) && (u.scales[key].distr !== 3 || v > 0);
  const stroke = new Path2D();
  let joined = false;
  for (let i = 0; i < xs.length; ++i) {
    if (!drawable(xs[i], xKey) || !drawable(ys[i], yKey)) {
      joined = false;
      continue;
    }
    const px = u.valToPos(xs[i], xKey, true);
    const py = u.valToPos(ys[i], yKey, true);
    if (joined) stroke.lineTo(px, py);
    else stroke.moveTo(px, py);
    joined = true;
  }
  return { stroke, fill: null, clip: null, band: null, gaps: null, flags: 0 } as unknown as uPlot.Series.Paths;
}

// A line as polyline draws it, with a ring of 5 pixels at every point drawn.
function polylineWithPoints(u: uPlot, seriesIndex: number) {
  const paths = polyline(u, seriesIndex) as unknown as { stroke: Path2D };
  const [xs, ys] = (u.data as unknown as number[][][])[seriesIndex];
  const facets = u.series[seriesIndex].facets!;
  const radius = 2.5 * uPlot.pxRatio;
  for (let i = 0; i < xs.length; ++i) {
    if (!Number.isFinite(xs[i]) || !Number.isFinite(ys[i])) continue;
    const px = u.valToPos(xs[i], facets[0].scale, true);
    const py = u.valToPos(ys[i], facets[1].scale, true);
    paths.stroke.moveTo(px + radius, py);
    paths.stroke.arc(px, py, radius, 0, 2 * Math.PI);
  }
  return paths as unknown as uPlot.Series.Paths;
}

// Bars standing on y = 0, centred at their x, `width` x units wide.
function barsOf(width: () => number) {
  return (u: uPlot, seriesIndex: number) => {
    const [xs, ys] = (u.data as unknown as number[][][])[seriesIndex];
    const facets = u.series[seriesIndex].facets!;
    const shape = new Path2D();
    const half = width() / 2;
    for (let i = 0; i < xs.length; ++i) {
      if (!Number.isFinite(ys[i])) continue;
      const left = u.valToPos(xs[i] - half, facets[0].scale, true);
      const right = u.valToPos(xs[i] + half, facets[0].scale, true);
      const base = u.valToPos(0, facets[1].scale, true);
      const top = u.valToPos(ys[i], facets[1].scale, true);
      shape.rect(left, Math.min(base, top), Math.max(right - left, 1), Math.abs(top - base));
    }
    return { stroke: null, fill: shape, clip: null, band: null, gaps: null, flags: 3 } as unknown as uPlot.Series.Paths;
  };
}

// The points as one closed polygon, filled and outlined in the colour.
function region(u: uPlot, seriesIndex: number) {
  const [xs, ys] = (u.data as unknown as number[][][])[seriesIndex];
  const facets = u.series[seriesIndex].facets!;
  const shape = new Path2D();
  for (let i = 0; i < xs.length; ++i) {
    const px = u.valToPos(xs[i], facets[0].scale, true);
    const py = u.valToPos(ys[i], facets[1].scale, true);
    if (i === 0) shape.moveTo(px, py);
    else shape.lineTo(px, py);
  }
  shape.closePath();
  return { stroke: shape, fill: shape, clip: null, band: null, gaps: null, flags: 3 } as unknown as uPlot.Series.Paths;
}

// The points as one closed polygon, filled and not outlined. The fill's
// nonzero rule leaves a hole out where the polygon goes round it the other
// way, as the core's stable set of backward Euler goes round its disc.
function shade(u: uPlot, seriesIndex: number) {
  const paths = region(u, seriesIndex) as unknown as { fill: Path2D };
  return { stroke: null, fill: paths.fill, clip: null, band: null, gaps: null, flags: 3 } as unknown as uPlot.Series.Paths;
}

// Discs of the given diameter in CSS pixels, filled (and ringed) in the series' colours.
function discsOf(diameter: number) {
  return (u: uPlot, seriesIndex: number) => {
    const [xs, ys] = (u.data as unknown as number[][][])[seriesIndex];
    const facets = u.series[seriesIndex].facets!;
    const radius = (diameter / 2) * uPlot.pxRatio;
    const shape = new Path2D();
    for (let i = 0; i < xs.length; ++i) {
      const px = u.valToPos(xs[i], facets[0].scale, true);
      const py = u.valToPos(ys[i], facets[1].scale, true);
      shape.moveTo(px + radius, py);
      shape.arc(px, py, radius, 0, 2 * Math.PI);
    }
    return { stroke: shape, fill: shape, clip: null, band: null, gaps: null, flags: 3 } as unknown as uPlot.Series.Paths;
  };
}

// uPlot's options for one series of that look.
export function seriesOptions(s: SeriesLook): uPlot.Series {
  const filled = s.marker || s.dots !== undefined || s.barWidth !== undefined || s.region || s.shade;
  // A marker is a disc of 11 pixels: black ringed in white, or filled in
  // the series' colour (the stroke and fill below).
  const paths = s.marker ? discsOf(11)
    : s.dots !== undefined ? discsOf(s.dots)
    : s.barWidth ? barsOf(s.barWidth)
    : s.region ? region
    : s.shade ? shade
    : s.pointsShown ? polylineWithPoints : polyline;
  return {
    label: s.name,
    facets: [
      { scale: 'x', auto: false },
      { scale: 'y', auto: false },
    ],
    stroke: s.marker && !s.filledMarker ? 'white' : s.colour,
    fill: s.marker && !s.filledMarker ? 'black' : filled ? s.colour : undefined,
    width: s.marker ? 1.5 : s.dots !== undefined || s.region ? 1 : s.barWidth || s.shade ? 0 : s.width ?? 2,
    dash: s.dash,
    paths,
    points: { show: false },
  };
}
