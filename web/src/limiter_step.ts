// SPDX-License-Identifier: GPL-3.0-or-later
// What the high-resolution tab draws of level n of its run: the (θ, φ) pairs
// of the step that reached it, on the Sweby diagram, and the total variation
// of every level so far.
import { Points } from './chart';
import { SchemeRun } from './core/velmora_core';

export function limiterStepOf(run: SchemeRun, n: number): { pairs: Points; variation: Points } {
  const times: number[] = [];
  const variation: number[] = [];
  for (let k = 0; k <= n; ++k)
    if (Number.isFinite(run.totalVariation[k]) && Number.isFinite(run.times[k])) {
      times.push(run.times[k]);
      variation.push(run.totalVariation[k]);
    }
  // Pairs outside the diagram's frame could not be seen.
  const theta: number[] = [];
  const phi: number[] = [];
  if (n > 0)
    for (let p = run.pairStart[n - 1]; p < run.pairStart[n]; ++p)
      if (run.theta[p] >= -1 && run.theta[p] <= 3 && Number.isFinite(run.phi[p])) {
        theta.push(run.theta[p]);
        phi.push(run.phi[p]);
      }
  return { pairs: { x: theta, y: phi }, variation: { x: times, y: variation } };
}
