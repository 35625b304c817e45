// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a run the charts draw, method by method. The window leaves
// out a step whose value or errors are not finite (a singular step of an
// implicit method, an overflow), so that method's curves stop at their last
// finite point while the others run on; the core marks those steps (drawn).
// Each method's drawn points are gathered once per run, and a tick shows the
// first upTo[n] of them, those of the steps 0 … n.
import { MethodRun } from './core/quenlith_core';

export interface DrawnCurves {
  x: Float64Array;
  real: Float64Array;
  imag: Float64Array;
  localError: Float64Array;
  globalError: Float64Array;
  // How many of the points above belong to the steps 0 … n.
  upTo: Int32Array;
}

export function drawnCurves(run: MethodRun): DrawnCurves[] {
  return run.methods.map((curves) => {
    const steps: number[] = [];
    curves.drawn.forEach((drawn, n) => drawn && steps.push(n));
    const gather = (values: Float64Array) => Float64Array.from(steps, (n) => values[n]);
    const upTo = new Int32Array(run.times.length);
    let count = 0;
    for (let n = 0; n < upTo.length; ++n) upTo[n] = count += curves.drawn[n];
    return {
      x: gather(run.x), real: gather(curves.real), imag: gather(curves.imag),
      localError: gather(curves.localError), globalError: gather(curves.globalError), upTo,
    };
  });
}
