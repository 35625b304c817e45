// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's numeric core (advection/), the same C++ sources as the desktop
// program's, compiled to WebAssembly. Each function is one whole computation
// of the desktop window, returned as plain objects of arrays: the grid
// readouts, the pulse and its spectrum, the dispersion curves, a whole run,
// the limiter curves, the order study. Nothing here computes a number; it only
// names what the module returns and loads it.

// The starting pulses, in the order of the window's list; the numbers are the
// core's enumeration. The wave packet exp(-(x - 2.5)²)·cos(2π·κ₀·(x - 2.5)/dx)
// takes its wave number κ₀ (in units of κ_N: 0.5 is two points per
// wavelength) beside it, on the grid of the call's intervals; the other
// pulses leave that number unread.
export const Pulse = { Gauss: 0, SuperGauss: 1, Rectangle: 2, Step: 3, WavePacket: 4 } as const;
export type PulseType = (typeof Pulse)[keyof typeof Pulse];
export const pulseCount = 5;

// The schemes are the core's rows (schemeRows below), in the order of the
// window's tabs; a scheme is its row's index, and every per-scheme array
// below is indexed by it.
export type SchemeType = number;

// One scheme's row as the core holds it (advection/core/scheme_table.h):
// its word on the command line and in addresses ("lax-wendroff"), the first
// word of its parts' names ("laxWendroff"), its English title, its colours
// ("#rrggbb", standard and colour-blind safe), its dash, formal order,
// whether it is linear (has an amplification factor), how many points its
// step reads back and forward, the Courant numbers it is stable for with the
// reason it is not beyond (English), and the row whose amplification factor
// it has.
export interface SchemeFacts {
  word: string;
  prefix: string;
  title: string;
  colour: string;
  colourBlindSafe: string;
  dash: 'solid' | 'dash' | 'dot' | 'dashDot' | 'dashDotDot' | 'longDash';
  order: number;
  linear: boolean;
  reach: { back: number; forward: number };
  limit: { lowest: number; highest: number; reason: string };
  amplification: number;
}

// The ends of the domain 0 … 10: held (the inflow value u0(0) at x = 0, the
// outflow point frozen) or periodic (x = 10 is x = 0: every scheme takes its
// neighbours across the seam, the last grid point repeats the first).
export const Boundary = { Held: 0, Periodic: 1 } as const;
export type BoundaryType = (typeof Boundary)[keyof typeof Boundary];

// The limiters φ(θ) of the high-resolution scheme, in the order of the
// window's list: the first four are second-order TVD, the last four linear.
export const Limiter = {
  Minmod: 0,
  Superbee: 1,
  MC: 2,
  VanLeer: 3,
  BeamWarming: 4,
  Fromm: 5,
  Upwind: 6,
  LaxWendroff: 7,
} as const;
export type LimiterType = (typeof Limiter)[keyof typeof Limiter];
export const limiterCount = 8;

// The fixed problem: u_t + u_x = 0 on 0 ≤ x ≤ 10, run to t = 5; a value
// outside -10 … 10 means the scheme has gone unstable.
export const domainLength = 10;
export const integrationTime = 5;
export const solutionBound = 10;

// What the core's input check refused, the first fault it found (null when
// the computation ran): not 1 … 4096 intervals; not 1 … 131072 time steps (an
// order study: the finest grid's steps above that); dx or dt not finite and
// positive; a start that is not one finite value per point. "runTooLarge" is
// the module's own: a run whose every level (points × steps) would not fit in
// 2^24 numbers. A refused result holds empty arrays and NaN numbers.
export type Refusal =
  | 'intervals'
  | 'timeSteps'
  | 'spatialStep'
  | 'timeStep'
  | 'initialValues'
  | 'stepFunction'
  | 'runTooLarge';

// A curve in the plane; x and y have the same length.
export interface Curve {
  x: Float64Array;
  y: Float64Array;
}

// The readouts under the grid controls: NX = intervals + 1 points,
// dx = 10 / intervals, dt = 5 / NT, α = dt/dx, and the verdict on α: every
// scheme here is stable only for α ≤ 1 (the window shows α red above 1).
export interface GridReadout {
  refused: Refusal | null;
  points: number;
  dx: number;
  dt: number;
  alpha: number;
  alphaAboveOne: boolean;
}

// The pulse sampled on the grid, x_i = i·dx (periodic: u0(x mod 10), so the
// last point is the first), and its spectrum, the same for both ends: |X_j| of the
// DFT of the first NX - 1 samples, j = 0 … floor((NX-1)/2) - 1, and the bars
// drawn behind the dispersion charts, a_j / max(a_1 …) · 1.5. Bar j stands at
// κ = j / (NX - 1).
export interface PulseView {
  refused: Refusal | null;
  x: Float64Array;
  u: Float64Array;
  amplitudes: Float64Array;
  bars: Float64Array;
  totalVariation: number; // Σ|u_{i+1} - u_i| of the pulse on the grid
}

// One analysed scheme's curves against κ = k / (NX - 1), k = 0 … floor(NX/2):
// the phase per step divided by π·α (exact transport: the line from (0, 0) to
// (0.5, 1), which the page draws itself) and the damping -ln|G| per step as it is.
export interface DispersionCurves {
  dispersion: Float64Array;
  dissipation: Float64Array;
}

// The dispersion and dissipation charts of a grid. schemes is indexed by
// SchemeType; the high-resolution scheme is nonlinear and has no such curve
// (null there); leapfrog's are those of its physical root (the one of larger
// modulus where α·sin θ > 1). They describe a periodic grid: one for both ends.
export interface DispersionView {
  refused: Refusal | null;
  kappa: Float64Array;
  schemes: (DispersionCurves | null)[];
}

// The end of a run: 'finished' past t = 5 (NT + 1 steps: the end test lets
// the step from t ≈ 5 through), or 'leftTheBand' at the step whose level
// left -10 … 10 (that level is still the last one, and drawn).
export type StopReason = 'finished' | 'leftTheBand';

// A whole run exactly as the window's animation makes it, one tick per step:
// index n is the level after n steps (n = 0 the pulse), t_n summed step by
// step. Every level is kept, so the page animates by showing them in turn.
// On the periodic domain every level closes (its last point is its first),
// and the L1 errors sum over the distinct points against u0((x - t) mod 10).
export interface SchemeRun {
  refused: Refusal | null;
  scheme: SchemeType;
  limiter: LimiterType; // the high-resolution scheme's; kept as given for the others
  points: number; // NX, the length of one level
  dx: number;
  dt: number;
  alpha: number;
  steps: number; // steps made; levels has steps + 1 rows
  x: Float64Array; // x_i = i·dx
  times: Float64Array; // t_n, length steps + 1
  stepNumbers: Int32Array; // round(t_n / dt), the step the status line names
  levels: Float64Array; // (steps + 1) × points, row n = level n
  // The rows the window keeps as snapshots: 0 (the pulse) and each first step
  // whose time has passed a whole time 1, 2, … (t_n > k); older ones are dimmed.
  snapshotSteps: Int32Array;
  final: Float64Array; // the last level, row `steps`
  finalTime: number;
  // The L1 error dx·Σ|u_i - u(x_i, t_n)| after each step (index 0: 0 against
  // the pulse itself), the readout "L1 error at t = …".
  l1Errors: Float64Array;
  // The total variation Σ|u_{i+1} - u_i| of each level (the high-resolution
  // tab's chart; a level that overflowed gives a value that is not finite,
  // which the window leaves out).
  totalVariation: Float64Array;
  // The high-resolution scheme's (θ, φ(θ)) pairs of every interface whose
  // correction a step used, left to right, finite θ only: step n's pairs
  // (n = 1 … steps) are pairStart[n - 1] … pairStart[n] - 1 of theta and phi.
  // Empty for the other schemes. The Sweby diagram shows those of the step
  // drawn, within its frame θ, φ ∈ [-1, 3] and with a finite φ.
  theta: Float64Array;
  phi: Float64Array;
  pairStart: Int32Array; // length steps + 1, pairStart[0] = 0
  stopReason: StopReason;
  leftBandAt: number | null; // the time of the step that left the band
  exact: Curve; // the exact solution at finalTime, as exactSolution gives it
  l1Error: number; // at finalTime
  // The wave packet under a linear scheme: at each level's time where its
  // group speed puts it, 2.5 + c·t (mod 10 when periodic; NaN once it has
  // left through a held end). Empty for the other pulses and the
  // high-resolution scheme.
  groupPositions: Float64Array;
}

// The wave packet's speeds at κ₀ relative to the exact speed 1, indexed by
// SchemeType: phase speed arg G/(α·θ) and group speed (1/α)·d(arg G)/dθ at
// θ = 2π·κ₀; NaN for the high-resolution scheme, which has no single speed.
// Above a scheme's stability limit (unstable, per scheme) its run blows up
// and the readout gives α instead of a speed.
export interface PacketSpeeds {
  refused: Refusal | null;
  alpha: number;
  unstable: boolean[];
  phase: Float64Array;
  group: Float64Array;
}

// The frame of the Sweby diagram, θ and φ both from swebyLeft to swebyRight.
export const swebyLeft = -1;
export const swebyRight = 3;

// A limiter's φ(θ) on the diagram's frame: 401 points, θ = -1 … 3 in 400 chords.
export interface LimiterCurve extends Curve {
  totalVariationDiminishing: boolean;
}

// The core's verdict on a study's order from its two finest grids:
// 'measured' (observedOrder is the order; stillTooCoarse when the pair of grids
// before disagrees by more than 0.1), 'exactToRoundOff' (an error below 1e-10
// of the solution's L1 norm), 'notConverging' (the error did not fall as h
// halved), 'unstable' (a run left the band), 'noOrder' (fewer than two grids),
// 'asLargeAsSolution' (the finer grid's error at least half the solution's L1
// norm), 'notYetAsymptotic' (the coarser grid's error at least a quarter of it).
export type OrderVerdict = 'measured' | 'exactToRoundOff' | 'notConverging' | 'unstable' | 'noOrder'
  | 'asLargeAsSolution' | 'notYetAsymptotic';

// One scheme's order study: the grids from the chosen one, doubling both
// counts up to 1024 intervals (a = dt/dx fixed), coarsest first, with the L1
// error at the end of each grid's complete run (NaN where the run left the
// band). The window's order chart draws (spatialSteps, errors) where the
// error is above 0, and its marker on the first grid.
export interface OrderStudy {
  refused: Refusal | null;
  intervals: Int32Array;
  timeSteps: Int32Array;
  spatialSteps: Float64Array;
  errors: Float64Array;
  leftTheBand: boolean;
  observedOrder: number | null; // log2(e(2h)/e(h)) of the two finest grids
  verdict: OrderVerdict;
  stillTooCoarse: boolean;
}

export interface VelmoraCore {
  schemeRows(): SchemeFacts[];
  gridReadout(intervals: number, timeSteps: number): GridReadout;
  // The pulse on the grid of `intervals` (it does not depend on the steps).
  initialPulse(pulse: PulseType, packetWaveNumber: number, intervals: number, boundary: BoundaryType): PulseView;
  dispersionCurves(intervals: number, timeSteps: number): DispersionView;
  // The limiter matters to the high-resolution scheme only.
  runScheme(
    scheme: SchemeType,
    limiter: LimiterType,
    pulse: PulseType,
    packetWaveNumber: number,
    intervals: number,
    timeSteps: number,
    boundary: BoundaryType,
  ): SchemeRun;
  // The exact solution at time t on 321 points x = 10/320 · i (the wave
  // packet's on at least 16 points per wavelength, up to 4097), the curve the
  // solution chart overlays (t ≥ 0 and finite; otherwise empty arrays):
  // u0(x - t) with the inflow held, u0((x - t) mod 10) when periodic; the
  // packet's wavelength that of the grid of `intervals`.
  exactSolution(pulse: PulseType, packetWaveNumber: number, intervals: number, time: number,
    boundary: BoundaryType): Curve;
  packetSpeeds(packetWaveNumber: number, intervals: number, timeSteps: number): PacketSpeeds;
  limiterCurve(limiter: LimiterType): LimiterCurve;
  // One scheme's study (the limiter for the high-resolution scheme), or the
  // studies of every scheme of the window's order chart, indexed by SchemeType; every grid's
  // run on the chosen ends.
  orderStudy(
    scheme: SchemeType,
    limiter: LimiterType,
    pulse: PulseType,
    packetWaveNumber: number,
    intervals: number,
    timeSteps: number,
    boundary: BoundaryType,
  ): OrderStudy;
  orderStudies(limiter: LimiterType, pulse: PulseType, packetWaveNumber: number, intervals: number,
    timeSteps: number, boundary: BoundaryType): OrderStudy[];
}

// Numbers that are not one of the enumerations above (a scheme 7, a limiter
// 1.5, a boundary 2), and a wave packet's wave number that is not finite and
// positive, are not computed: the call throws a RangeError.

export interface LoadOptions {
  // Where the module's JavaScript is: by default velmora_core.js beside the
  // page. Its velmora_core.wasm is fetched from beside it, unless given below.
  moduleUrl?: string;
  // The .wasm's bytes, when there is no fetch to read it with (Node.js).
  wasmBinary?: ArrayBuffer | Uint8Array;
}

type ModuleFactory = (settings: Record<string, unknown>) => Promise<VelmoraCore>;

// Loads the module once per call. The import is not bundled: the site serves
// velmora_core.js and velmora_core.wasm as files of their own.
export async function loadVelmoraCore(options: LoadOptions = {}): Promise<VelmoraCore> {
  // A page resolves against its own address, a Worker against its script's.
  const base =
    typeof document !== 'undefined'
      ? document.baseURI
      : (globalThis as { location?: { href: string } }).location?.href;
  const moduleUrl = options.moduleUrl ?? new URL('velmora_core.js', base).href;
  const imported = (await import(moduleUrl)) as { default: ModuleFactory };
  const settings: Record<string, unknown> = {};
  if (options.wasmBinary !== undefined)
    settings.wasmBinary = options.wasmBinary;
  else
    settings.locateFile = (file: string) => new URL(file, moduleUrl).href;
  return imported.default(settings);
}
