// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's numeric core (integrator/), the same C++ sources as the desktop
// program's, compiled to WebAssembly. Each function is one whole computation
// of the desktop window, returned as plain objects of arrays: a run, a curve,
// the stability readouts, the order study. Nothing here computes a number; it
// only names what the module returns and loads it.

// The model equation y' = λy, y(0) = 1: λ = -1, 1 or i, or the student's own
// λ (Custom). The numbers are the core's enumeration, in the order of the
// window's list.
export const Equation = { Decay: 0, Grow: 1, Oscillate: 2, Custom: 3 } as const;
export type EquationType = (typeof Equation)[keyof typeof Equation];
export type ListedEquation = Exclude<EquationType, 3>;

// A method by its number: its place in the core's rows (methodRows below),
// the order of the window's tabs; every per-method array below is indexed by
// these numbers.
export type MethodType = number;

// One row of the core's table of methods (integrator/core/method_table.h).
export interface CoreMethodRow {
  word: string; // in the address and figure names: method=leapfrog
  name: string; // the first word of its parts' ids: leapFrogView …
  title: string; // an English source text, shown through tr()
  colour: string; // "#rrggbb"
  colourBlindSafeColour: string;
  dash: number; // its dash's number in the sequence of shell/curve_looks.h
  order: number; // the formal order
  implicit: boolean;
  levels: number; // 1, or 2 for a method that carries y_n and y_{n+1}
}

export interface Complex {
  re: number;
  im: number;
}

// What every function below takes for an equation: a listed one by its
// number, or y' = λy by its λ (any finite λ computes; the window's boxes hold
// Re λ to -100 … 10 and Im λ to -100 … 100).
export type ModelEquation = ListedEquation | Complex;

// One method's share of a run: index n is the step n of the run's times.
export interface MethodCurves {
  // y_n, of which the solution chart draws the real part against x_n.
  real: Float64Array;
  imag: Float64Array;
  // The chart "Local error": |Re y_n - Re e^{λt_n}|, the real parts only, so
  // for y' = iy it misses the phase. Index 0 (the start) is 0 and not drawn:
  // the error charts begin with the first step.
  localError: Float64Array;
  // The chart "Global error": max over 1 <= k <= n of |y_k - e^{λt_k}|, the
  // complex distance over the drawn steps, which never falls. Index 0 is 0
  // and not drawn.
  globalError: Float64Array;
  // 1 where the window draws step n, 0 where it does not: a singular step of
  // an implicit method (1 - z = 0 or 1 - z/2 = 0) or an overflow leaves a
  // value or an error that is not finite, and the method's curves stop at
  // their last finite point while the others run on.
  drawn: Uint8Array;
}

// A whole run exactly as the window's animation makes it, one tick per index:
// from t = 0 to the step past T (NT + 1 steps, the end test lets the step from
// t ≈ T through), the time summed step by step.
export interface MethodRun {
  timeStep: number; // Δt = T / NT
  times: Float64Array; // t_n
  x: Float64Array; // t_n / T, the solution and error charts' horizontal axis
  exact: Float64Array; // Re e^{λt_n}
  stepNumbers: Int32Array; // round(t_n / Δt), the step the status line names
  methods: MethodCurves[]; // indexed by MethodType
}

// A curve in the plane; x and y have the same length.
export interface Curve {
  x: Float64Array;
  y: Float64Array;
}

// The exact solution as the solution charts draw it: 201 points
// (t/T, Re e^{λt}) at t = (T/200)·i, and the charts' fixed vertical range for
// the equation (for y' = y: 0 … e^T, capped at 50; for y' = λy the curve's
// span with a tenth of it, at least 0.1, beyond either end).
export interface ExactCurve extends Curve {
  imag: Float64Array; // Im e^{λt} at each x, for the data file
  lowest: number;
  highest: number;
}

// The part of the z-plane the stability map shows.
export interface StabilityFrame {
  realMin: number;
  realMax: number;
  imagMin: number;
  imagMax: number;
}

// What a long run at z does to |y|, the core's growthAt: bounded (every
// factor of modulus at most 1 + 5e-5, which four decimals show as 1.0000),
// "linear" (leapfrog at z = ±i, where its two roots meet on the unit circle:
// a double root ζ gives n ζⁿ) or "geometric" (a factor above 1, |y| ~ |ζ|ⁿ).
export type Growth = 'bounded' | 'linear' | 'geometric';

// The readouts below the map at one z: where the marker goes (z itself, or
// where the ray from 0 to z leaves the frame), and per method the modulus of
// its amplification factor, |R(z)| (leapfrog: the larger |ζ| of its two roots;
// Infinity where an implicit method's step is singular), with the window's
// verdict on it.
export interface Amplification {
  z: Complex;
  marker: Complex;
  outside: boolean;
  moduli: Float64Array; // indexed by MethodType
  growth: Growth[]; // indexed by MethodType
}

// What the errors at T/50 and T/100 say, the core's readOrder: "measured"
// (order is log2 of their ratio; stillTooCoarse when the halving T/25 → T/50
// gives an order more than 0.1 away), "exactToRoundOff" (an error below 1e-12
// of |e^{λT}|: rounding, not truncation), "notConverging" (the error did not
// fall as Δt halved), "noOrder" (an error missing or not finite),
// "asLargeAsSolution" (the error at T/100 at least half of |e^{λT}|) or
// "notYetAsymptotic" (the error at T/50 at least a quarter of it). order is
// 0 unless measured.
export type OrderVerdict = 'measured' | 'exactToRoundOff' | 'notConverging' | 'noOrder' | 'asLargeAsSolution'
  | 'notYetAsymptotic';
export interface OrderReading {
  verdict: OrderVerdict;
  order: number;
  stillTooCoarse: boolean;
}

// The order study of an equation and T: for every NT from 2 to 100 the step
// Δt = T/NT and each method's error at the end time after NT steps, the
// observed order log2(e(T/50) / e(T/100)) per method (NaN where an error is
// zero or not finite), and the window's reading of that order.
export interface OrderStudy {
  steps: Int32Array;
  timeSteps: Float64Array;
  errors: Float64Array[]; // indexed by MethodType, then like steps
  observedOrders: Float64Array; // indexed by MethodType
  readings: OrderReading[]; // indexed by MethodType
}

export interface QuenlithCore {
  // The methods, in the order of their numbers.
  methodRows(): CoreMethodRow[];
  // The Δt readout: T / NT, as the core's time grid forms it.
  timeStep(T: number, NT: number): number;
  runMethods(equation: ModelEquation, T: number, NT: number): MethodRun;
  exactCurve(equation: ModelEquation, T: number): ExactCurve;
  // The edge of the method's stability region, |R(z)| = 1, as x = Re z and
  // y = Im z, ready to be joined by straight lines (leapfrog: the segment -i, i;
  // backward Euler: the circle |z - 1| = 1; the trapezoidal rule: the
  // imaginary axis across the frame).
  stabilityBoundary(method: MethodType): Curve;
  // The method's stable set |R(z)| <= 1 within the frame as one polygon to
  // fill by the odd-even rule (backward Euler: the frame with the disc
  // |z - 1| < 1 cut out); empty for leapfrog, whose stable set has no area.
  stableRegion(method: MethodType): Curve;
  stabilityFrame(): StabilityFrame;
  // The readouts at z = λΔt of the equation, T and NT, as the window shows them.
  stabilityReadout(equation: ModelEquation, T: number, NT: number): Amplification;
  // The same readouts at any z, for a λ the student picks on the map.
  amplificationAt(re: number, im: number): Amplification;
  orderStudy(equation: ModelEquation, T: number): OrderStudy;
}

export interface LoadOptions {
  // Where the module's JavaScript is: by default quenlith_core.js beside the
  // page. Its quenlith_core.wasm is fetched from beside it, unless given below.
  moduleUrl?: string;
  // The .wasm's bytes, when there is no fetch to read it with (Node.js).
  wasmBinary?: ArrayBuffer | Uint8Array;
}

type ModuleFactory = (settings: Record<string, unknown>) => Promise<QuenlithCore>;

// Loads the module once per call. The import is not bundled: the site serves
// quenlith_core.js and quenlith_core.wasm as files of their own.
export async function loadQuenlithCore(options: LoadOptions = {}): Promise<QuenlithCore> {
  const base = typeof document !== 'undefined' ? document.baseURI : undefined;
  const moduleUrl = options.moduleUrl ?? new URL('quenlith_core.js', base).href;
  const imported = (await import(moduleUrl)) as { default: ModuleFactory };
  const settings: Record<string, unknown> = {};
  if (options.wasmBinary !== undefined)
    settings.wasmBinary = options.wasmBinary;
  else
    settings.locateFile = (file: string) => new URL(file, moduleUrl).href;
  return imported.default(settings);
}
