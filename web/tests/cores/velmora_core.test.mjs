// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's core in WebAssembly against the same core built natively: every
// computation the page asks of the module, for a table of cases, compared
// number by number with what the native program web/reference/ prints for the
// same request. The two builds share every source line but the spectrum's
// transform (KissFFT in the module, FFTW natively) and differ in compiler and
// libraries (clang, musl's libm and libc++ against gcc, glibc and libstdc++);
// see libraryRounding below for what that may change and by how much.
//
// Run from the repository's root, after building both (see web/README-build.md):
//   node --test web/tests/cores/
// VELMORA_CORE_REFERENCE and VELMORA_WASM_DIR name other places for the
// native program (default build/bin/velmora_core_reference) and the module
// (default build-web/wasm).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { transformSync } from 'esbuild';

const root = fileURLToPath(new URL('../../../', import.meta.url));
const referenceProgram = process.env.VELMORA_CORE_REFERENCE
  ?? path.join(root, 'build/bin/velmora_core_reference');
const wasmDir = process.env.VELMORA_WASM_DIR ?? path.join(root, 'build-web/wasm');

// The page's own loader, web/src/core/velmora_core.ts, with its types
// stripped: the test loads the module exactly as the page does, handing it
// the .wasm's bytes since Node's fetch cannot read a file.
async function importLoader() {
  const source = fs.readFileSync(path.join(root, 'web/src/core/velmora_core.ts'), 'utf8');
  const { code } = transformSync(source, { loader: 'ts', format: 'esm' });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-core-'));
  const file = path.join(dir, 'velmora_core.mjs');
  fs.writeFileSync(file, code);
  try {
    return await import(pathToFileURL(file).href);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const { loadVelmoraCore, Pulse, Limiter, Boundary } = await importLoader();
const core = await loadVelmoraCore({
  moduleUrl: pathToFileURL(path.join(wasmDir, 'velmora_core.js')).href,
  wasmBinary: fs.readFileSync(path.join(wasmDir, 'velmora_core.wasm')),
});

// The schemes are the core's rows; the cases pinned to one scheme name it by
// its word.
const schemeRows = core.schemeRows();
const schemeOf = (word) => schemeRows.findIndex((row) => row.word === word);
const Scheme = { Upwind: schemeOf('upwind'), Lax: schemeOf('lax-friedrichs'), LaxWendroff: schemeOf('lax-wendroff'),
  HighResolution: schemeOf('high-resolution'), LeapFrog: schemeOf('leapfrog') };

// Every pulse with the wave number κ₀ beside it that the calls take (read for
// the wave packet only): the packet at eight points per wavelength, the
// window's start, and at four, where leapfrog's group speed is zero.
const pulses = [...Object.entries(Pulse).filter(([, p]) => p !== Pulse.WavePacket).map(([name, p]) => [name, p, 0.125]),
  ['WavePacket κ₀ = 0.125', Pulse.WavePacket, 0.125], ['WavePacket κ₀ = 0.25', Pulse.WavePacket, 0.25]];
const limiters = Object.entries(Limiter);
const boundaries = Object.entries(Boundary); // [['Held', 0], ['Periodic', 1]]
// The schemes with an amplification factor (leapfrog makes a level from two),
// and the flux-limited one, run with every limiter.
const linearSchemes = schemeRows.flatMap((row, s) => (row.linear ? [s] : []));
const limitedSchemes = schemeRows.flatMap((row, s) => (row.linear ? [] : [s]));
const { Held, Periodic } = Boundary;

// The cases: every pulse, scheme and limiter on both ends; grids of 16 … 128
// intervals with time steps that give α = 0.8 (the window's start), α = 1
// (an exact shift for the linear schemes), α = 1.28 and 6.4 (unstable runs
// that stop), α = 0.64 over the window's most steps, and α = 0.4. A pulse
// is followed by κ₀; the boundary is every ends-dependent function's last
// argument.
const grids = [[16, 10], [32, 16], [64, 25], [128, 10], [128, 100], [64, 80]];
const cases = [];
const add = (fn, args, name) => cases.push({ fn, args, name: `${fn}: ${name}` });
for (const [I, NT] of grids) {
  add('gridReadout', [I, NT], `${I} intervals, NT = ${NT}`);
  add('dispersionCurves', [I, NT], `${I} intervals, NT = ${NT}`);
  for (const K of [0.025, 0.125, 0.25, 0.45])
    add('packetSpeeds', [K, I, NT], `κ₀ = ${K}, ${I} intervals, NT = ${NT}`);
}
for (const [ends, b] of boundaries) {
  for (const [pulse, p, K] of pulses) {
    for (const I of [16, 32, 64, 128])
      add('initialPulse', [p, K, I, b], `${pulse}, ${I} intervals, ${ends}`);
    for (const [I, t] of [[64, 0], [64, 1.5], [16, 2.4], [128, 5.05], [32, 12.3]])
      add('exactSolution', [p, K, I, t, b], `${pulse}, ${I} intervals, t = ${t}, ${ends}`);
    for (const [I, NT] of grids) {
      const where = `${pulse}, ${I} intervals, NT = ${NT}, ${ends}`;
      for (const s of linearSchemes)
        add('runScheme', [s, Limiter.Minmod, p, K, I, NT, b], `scheme ${s}, ${where}`);
      for (const s of limitedSchemes)
        for (const [limiter, l] of limiters)
          add('runScheme', [s, l, p, K, I, NT, b], `scheme ${s}, ${limiter}, ${where}`);
    }
  }
}
for (const [limiter, l] of limiters)
  add('limiterCurve', [l], limiter);
// The window's start (Gauss, 16 intervals, 10 steps), an exact shift (α = 1)
// and an unstable study (α = 1.28), on both ends; one scheme alone on the step.
for (const [ends, b] of boundaries) {
  add('orderStudies', [Limiter.Minmod, Pulse.Gauss, 0.125, 16, 10, b], `Gauss, minmod, 16 intervals, NT = 10, ${ends}`);
  add('orderStudies', [Limiter.MC, Pulse.Rectangle, 0.125, 32, 16, b], `rectangle, MC, 32 intervals, NT = 16, ${ends}`);
  add('orderStudies', [Limiter.Superbee, Pulse.SuperGauss, 0.125, 64, 25, b], `super-Gauss, superbee, 64 intervals, NT = 25, ${ends}`);
  add('orderStudies', [Limiter.VanLeer, Pulse.WavePacket, 0.125, 32, 20, b], `wave packet κ₀ = 0.125, van Leer, 32 intervals, NT = 20, ${ends}`);
  add('orderStudies', [Limiter.Minmod, Pulse.WavePacket, 0.45, 128, 80, b], `wave packet κ₀ = 0.45, minmod, 128 intervals, NT = 80, ${ends}`);
  add('orderStudy', [Scheme.HighResolution, Limiter.VanLeer, Pulse.Step, 0.125, 16, 20, b], `step, van Leer, 16 intervals, NT = 20, ${ends}`);
  add('orderStudy', [Scheme.LeapFrog, Limiter.Minmod, Pulse.Rectangle, 0.125, 64, 80, b], `leapfrog, rectangle, 64 intervals, NT = 80, ${ends}`);
}

// What the module answers, computed once. A run is compared with the native
// run from the module's own start (runSchemeFrom): the start is where exp and
// pow enter, and is checked against the native pulse on its own below, so a
// run's arithmetic is held to the bit.
const modules = cases.map((c) => core[c.fn](...c.args));
const requestOf = (c, i) => {
  if (c.fn !== 'runScheme')
    return [c.fn, ...c.args].join(' ');
  const run = modules[i];
  const start = Array.from(run.levels.subarray(0, run.points), String);
  return ['runSchemeFrom', ...c.args, ...start].join(' ');
};
const reference = spawnSync(referenceProgram, {
  input: cases.map(requestOf).join('\n') + '\n',
  encoding: 'utf8',
  maxBuffer: 1024 * 1024 * 1024,
});
if (reference.error || reference.status !== 0)
  throw new Error(`${referenceProgram} failed: ${reference.error ?? reference.stderr}`);
const answers = reference.stdout.trimEnd().split('\n').map((line) => JSON.parse(line));

// JSON has no NaN or infinities; the native program writes them as strings.
const specials = { NaN: NaN, Infinity: Infinity, '-Infinity': -Infinity };
const decoded = (value) => (typeof value === 'string' && value in specials ? specials[value] : value);

function bits(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return `0x${view.getBigUint64(0).toString(16).padStart(16, '0')}`;
}

// The distance from |x| to the next double up: one unit in the last place.
function ulp(x) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, Math.abs(x));
  view.setBigUint64(0, view.getBigUint64(0) + 1n);
  return view.getFloat64(0) - Math.abs(x);
}

const epsilon = Number.EPSILON; // 2^-52, one ulp of 1

// A value of the pulse, u = exp(-p): Gauss p = (x - 2.5)², super-Gauss
// p = pow(x - 2.5, 8). glibc's exp and pow and musl's may each round to a
// neighbouring double: u itself by an ulp or two, and pow's last bit of p
// becomes a relative change of ulp(p) in u, magnified by exp (p = 52 at
// u = 1.6e-23, where the two differ by 39 ulps of u). The rectangle and the
// step are comparisons only: to the bit.
// The wave packet u = e·c, e = exp(-s²), c = cos(2π s/λ), s = x - 2.5: exp
// and cos may each round to a neighbour (the argument 2π s/λ is the same
// double in both builds), so u moves by ulp(e)·|c| + e·ulp(c), twice that
// for the bits either side, plus its own rounding.
function pulseValueBound(pulse, u, x) {
  if (pulse === Pulse.Gauss)
    return 2 * ulp(u);
  if (pulse === Pulse.SuperGauss)
    return 2 * ulp(u) + (u > 0 ? 2 * u * ulp(-Math.log(u)) : 0);
  if (pulse === Pulse.WavePacket) {
    const e = Math.exp(-(x - 2.5) * (x - 2.5));
    const c = e > 0 ? Math.min(1, Math.abs(u / e)) : 1;
    return 2 * (ulp(e) * c + e * ulp(c)) + 2 * ulp(u);
  }
  return 0;
}
// Through exp or cos of the C library: the pulses whose values, errors and
// studies are held to bounds rather than to the bit.
const throughLibm = (pulse) => pulse === Pulse.Gauss || pulse === Pulse.SuperGauss || pulse === Pulse.WavePacket;

// The spectrum: FFTW natively, KissFFT in the module (with twiddles from
// musl's cos and sin). Either transform's error is within log2(M) roundings
// of the norm, |ΔX_j| <= ‖ΔX‖₂ <= c log2(M) ε ‖X‖₂, and ‖X‖₂ = √M ‖u‖₂
// (Parseval); c = 2 for each side. A difference of the start (the Gauss
// pulses) adds at most Σ|Δu_n|.
function amplitudeBound(nativePulse, pulse) {
  const u = nativePulse.u.slice(0, -1).map(decoded);
  const M = u.length;
  const norm = Math.sqrt(M * u.reduce((sum, v) => sum + v * v, 0));
  const start = u.reduce((sum, v, n) => sum + pulseValueBound(pulse, v, decoded(nativePulse.x[n])), 0);
  return 4 * Math.log2(M) * epsilon * norm + start;
}

// A bar is 1.5 a_j / A with A the largest of a_1 …: both may move by δ.
function barBound(native, [j], nativePulse, pulse) {
  const delta = amplitudeBound(nativePulse, pulse);
  const amplitudes = nativePulse.amplitudes.map(decoded);
  const largest = Math.max(...amplitudes.slice(1));
  return 1.5 * (delta / largest) * (1 + amplitudes[j] / largest) + 2 * ulp(native);
}

// The dispersion charts: ω = -i ln G with G from cos θ and sin θ (or e^{iθ}),
// each of which may differ in its last bit: |ΔG| <= 4ε(1 + a). The complex
// logarithm differs in method as well: glibc computes ln|G| near |G| = 1
// from |G|² - 1 without cancellation, musl as log(hypot), which is exact only
// to an ulp of 1; arg G is atan2, to an ulp of π. So -ln|G| may move by
// |ΔG|/|G| + 2ε and the phase by |ΔG|/|G| + 4ε, divided by π a for the chart.
const courantNumber = (I, NT) => (5 / NT) / (10 / I);
const gainOf = (root, s, k) => Math.exp(-decoded(root.schemes[s].dissipation[k]));
function dissipationBound(native, [s, k], root, I, NT) {
  const a = courantNumber(I, NT);
  return (4 * epsilon * (1 + a)) / gainOf(root, s, k) + 2 * epsilon + ulp(native);
}
function dispersionBound(native, [s, k], root, I, NT) {
  const a = courantNumber(I, NT);
  return ((4 * epsilon * (1 + a)) / gainOf(root, s, k) + 4 * epsilon) / (Math.PI * a) + ulp(native);
}

// The L1 error dx Σ|u_i - u(x_i, t)| of the same level: each exact value may
// differ by its pulse's bound (at most 3ε: u ulp(p) <= ε u p <= ε/e; the
// packet's at most 6ε), each term's and each partial sum's rounding by an ulp
// of the sum S = error/dx.
function l1Bound(native, indices, root, scheme, limiter, pulse) {
  if (!throughLibm(pulse))
    return 0;
  const dx = decoded(root.dx);
  const value = pulse === Pulse.WavePacket ? 6 * epsilon : 3 * epsilon;
  return dx * root.points * (value + 2 * epsilon * (native / dx));
}

// The packet's speeds: arg G through cos, sin and atan2 as in the dispersion
// charts, the group speed a difference quotient over θ ± 1e-5 of two such
// phases, so their last bits become some 1e-11 of it. Held to 1e-9, far below
// the 0.005 its readout rounds to; the line 2.5 + c·t to 1e-9 of t more.
const speedBound = () => 1e-9;
const groupPositionBound = (native, [n], root) => 1e-9 * (1 + decoded(root.times[n])) + 2 * ulp(native);

// An order study samples the pulse on every grid, so exp and pow's last bits
// reach its errors through whole runs of up to 100 × 64 steps. They are held
// to 1e-9 of themselves: a tenth of the core's round-off level, so no verdict
// can turn on them (the verdicts compare errors at 1e-10 of the solution and
// orders at 0.1), yet far beyond what the last bits made in every case here
// (3.6e-13). The rectangle and the step use no libm: to the bit.
const studyErrorBound = (native, pulse) => (throughLibm(pulse) ? 1e-9 * native : 0);
const studyOrderBound = (native, pulse) => (throughLibm(pulse) ? (2e-9 / Math.LN2) + 2 * ulp(native) : 0);

// Per function, the fields that touch the C library or the transform, named by
// their path with the indices left out, and the largest difference each may
// show; everything else is + - × / on doubles and must agree to the bit.
const libraryRounding = {
  initialPulse: {
    'u[]': (native, [i], root, pulse) => pulseValueBound(pulse, native, decoded(root.x[i])),
    'amplitudes[]': (native, indices, root, pulse) => amplitudeBound(root, pulse),
    'bars[]': (native, indices, root, pulse) => barBound(native, indices, root, pulse),
    // Σ|u_{i+1} - u_i|: each value's bound counts in two terms, each sum rounds once.
    totalVariation: (native, indices, root, pulse) => root.u.map(decoded)
      .reduce((sum, u, i) => sum + 2 * pulseValueBound(pulse, u, decoded(root.x[i])), root.u.length * ulp(native)),
  },
  exactSolution: {
    'y[]': (native, [i], root, pulse) => pulseValueBound(pulse, native, decoded(root.x[i])),
  },
  packetSpeeds: {
    'phase[]': speedBound,
    'group[]': speedBound,
  },
  dispersionCurves: {
    'schemes[].dispersion[]': dispersionBound,
    'schemes[].dissipation[]': dissipationBound,
  },
  runScheme: {
    'l1Errors[]': l1Bound,
    l1Error: l1Bound,
    'exact.y[]': (native, [i], root, scheme, limiter, pulse) => pulseValueBound(pulse, native, decoded(root.exact.x[i])),
    'groupPositions[]': groupPositionBound,
  },
  orderStudies: {
    '[].errors[]': (native, indices, root, limiter, pulse) => studyErrorBound(native, pulse),
    '[].observedOrder': (native, indices, root, limiter, pulse) => studyOrderBound(native, pulse),
  },
  orderStudy: {
    'errors[]': (native, indices, root, scheme, limiter, pulse) => studyErrorBound(native, pulse),
    observedOrder: (native, indices, root, scheme, limiter, pulse) => studyOrderBound(native, pulse),
  },
};

// Compares the module's answer with the native one: every number the same
// double (0 and -0 differ; NaN equals NaN) unless its field is one of the
// function's rounded fields, where it may differ within that field's bound.
// Returns the mismatches, and counts the values compared either way.
function compare(fn, args, wasm, native) {
  const rules = libraryRounding[fn] ?? {};
  const mismatches = [];
  const rounded = { differing: 0, compared: 0, bitwise: 0 };
  const walk = (w, n, path, indices) => {
    n = decoded(n);
    const where = `${fn}.${path}`;
    if (typeof n === 'number') {
      const rule = rules[path.replace(/\[\d+\]/g, '[]')];
      if (typeof w !== 'number') {
        mismatches.push(`${where}: ${typeof w}, native a number`);
        return;
      }
      if (rule)
        ++rounded.compared;
      else
        ++rounded.bitwise;
      if (Object.is(w, n))
        return;
      if (rule && Number.isFinite(n) && Number.isFinite(w)) {
        ++rounded.differing;
        const allowed = rule(n, indices, native, ...args);
        if (Math.abs(w - n) <= allowed)
          return;
        mismatches.push(`${where}: ${w} (${bits(w)}), native ${n} (${bits(n)}), more than ${allowed} apart`);
        return;
      }
      mismatches.push(`${where}: ${w} (${bits(w)}), native ${n} (${bits(n)})`);
    } else if (Array.isArray(n)) {
      if (!(Array.isArray(w) || ArrayBuffer.isView(w)))
        mismatches.push(`${where}: not an array`);
      else if (w.length !== n.length)
        mismatches.push(`${where}: length ${w.length}, native ${n.length}`);
      else
        n.forEach((value, i) => walk(w[i], value, `${path}[${i}]`, [...indices, i]));
    } else if (typeof n === 'object' && n !== null) {
      if (typeof w !== 'object' || w === null || Array.isArray(w) || ArrayBuffer.isView(w)) {
        mismatches.push(`${where}: not an object`);
        return;
      }
      const keys = Object.keys(n).sort();
      const wasmKeys = Object.keys(w).sort();
      if (wasmKeys.join() !== keys.join())
        mismatches.push(`${where}: fields ${wasmKeys}, native ${keys}`);
      for (const key of keys)
        walk(w[key], n[key], path ? `${path}.${key}` : key, indices);
    } else if (w !== n) {
      mismatches.push(`${where}: ${w}, native ${n}`);
    }
  };
  walk(wasm, native, '', []);
  return { mismatches, rounded };
}

test('the module computes what the native core computes: to the bit, but for libm and the transform', async (t) => {
  assert.equal(answers.length, cases.length, 'one native answer per request');
  const rounded = { differing: 0, compared: 0, bitwise: 0 };
  for (const [i, c] of cases.entries()) {
    await t.test(c.name, () => {
      const result = compare(c.fn, c.args, modules[i], answers[i]);
      rounded.differing += result.rounded.differing;
      rounded.compared += result.rounded.compared;
      rounded.bitwise += result.rounded.bitwise;
      assert.deepEqual(result.mismatches, [], `${result.mismatches.length} differences`);
    });
  }
  t.diagnostic(`${rounded.bitwise} values the same to the bit`);
  t.diagnostic(`values through exp, pow, cos, sin, log, atan2 or the transform: ${rounded.differing} of `
    + `${rounded.compared} differ from the native ones in the last bits, within their bounds`);
});

// The module's runs start from its own pulse; that start is the native pulse
// (on the periodic domain u0(x mod 10), closing at x = 10) but for exp and
// pow's last bits.
test('every run starts from the pulse the native core samples', async (t) => {
  const nativePulse = new Map();
  cases.forEach((c, i) => {
    if (c.fn === 'initialPulse')
      nativePulse.set(c.args.join(), answers[i]);
  });
  for (const [i, c] of cases.entries()) {
    if (c.fn !== 'runScheme')
      continue;
    const [, , pulse, K, intervals, , boundary] = c.args;
    await t.test(c.name, () => {
      const run = modules[i];
      const start = { u: Array.from(run.levels.subarray(0, run.points)), x: Array.from(run.x) };
      const native = nativePulse.get([pulse, K, intervals, boundary].join());
      const { mismatches } = compare('initialPulse', [pulse, K, intervals, boundary], start, { u: native.u, x: native.x });
      assert.deepEqual(mismatches, []);
    });
  }
});

// The bounds are not loose enough to pass a real fault.
test('the comparison tells a fault from the library\'s rounding', () => {
  const find = (fn, args) => cases.findIndex((c) => c.fn === fn && c.args.join() === args.join());
  const copy = (i) => JSON.parse(JSON.stringify(answers[i]), (key, value) => decoded(value));
  const mismatches = (i, changed) => compare(cases[i].fn, cases[i].args, changed, answers[i]).mismatches.length;

  const run = find('runScheme', [Scheme.HighResolution, Limiter.VanLeer, Pulse.Gauss, 0.125, 64, 80, Held]);
  assert.equal(mismatches(run, copy(run)), 0);
  const levelOff = copy(run);
  levelOff.levels[40 * 65 + 20] += ulp(levelOff.levels[40 * 65 + 20]);
  assert.equal(mismatches(run, levelOff), 1, 'one level value an ulp off');
  const pairOff = copy(run);
  pairOff.theta[100] += ulp(pairOff.theta[100]);
  assert.equal(mismatches(run, pairOff), 1, 'one θ an ulp off');
  const errorOff = copy(run);
  errorOff.l1Errors[50] *= 1 + 1e-12;
  assert.equal(mismatches(run, errorOff), 1, 'an L1 error off by 1e-12');

  const rectangleRun = find('runScheme', [Scheme.LaxWendroff, Limiter.Minmod, Pulse.Rectangle, 0.125, 64, 80, Held]);
  const exactOff = copy(rectangleRun);
  exactOff.l1Errors[10] += ulp(exactOff.l1Errors[10]);
  assert.equal(mismatches(rectangleRun, exactOff), 1, 'the rectangle\'s L1 error is held to the bit');
  // Leapfrog's second level onwards reads two levels: one off shows.
  const leapfrogRun = find('runScheme', [Scheme.LeapFrog, Limiter.Minmod, Pulse.Gauss, 0.125, 64, 80, Periodic]);
  assert.equal(mismatches(leapfrogRun, copy(leapfrogRun)), 0);
  const seamOff = copy(leapfrogRun);
  seamOff.levels[30 * 65 + 64] += ulp(seamOff.levels[30 * 65 + 64]);
  assert.equal(mismatches(leapfrogRun, seamOff), 1, 'a periodic level\'s closing point an ulp off');

  // The wave packet's bounds (exp and cos) pass no real fault either.
  const packetRun = find('runScheme', [Scheme.LeapFrog, Limiter.Minmod, Pulse.WavePacket, 0.25, 128, 100, Periodic]);
  assert.equal(mismatches(packetRun, copy(packetRun)), 0);
  const packetErrorOff = copy(packetRun);
  packetErrorOff.l1Errors[60] *= 1 + 1e-12;
  assert.equal(mismatches(packetRun, packetErrorOff), 1, 'a packet run\'s L1 error off by 1e-12');
  const lineOff = copy(packetRun);
  lineOff.groupPositions[60] += 1e-6;
  assert.equal(mismatches(packetRun, lineOff), 1, 'the group line off by 1e-6');
  const packetStart = find('initialPulse', [Pulse.WavePacket, 0.125, 64, Held]);
  const packetValueOff = copy(packetStart);
  packetValueOff.u[20] += 1e-14;
  assert.equal(mismatches(packetStart, packetValueOff), 1, 'a packet value off by 1e-14');

  const spectrum = find('initialPulse', [Pulse.Rectangle, 0.125, 128, Held]);
  const barOff = copy(spectrum);
  barOff.bars[7] *= 1 + 1e-12;
  assert.equal(mismatches(spectrum, barOff), 1, 'a bar off by 1e-12 of itself');

  const curves = find('dispersionCurves', [64, 80]);
  const phaseOff = copy(curves);
  phaseOff.schemes[Scheme.LaxWendroff].dispersion[10] += 1e-13;
  assert.equal(mismatches(curves, phaseOff), 1, 'a phase off by 1e-13');

  const study = find('orderStudies', [Limiter.Minmod, Pulse.Gauss, 0.125, 16, 10, Held]);
  const studyOff = copy(study);
  studyOff[Scheme.Upwind].errors[3] *= 1 + 1e-8;
  assert.equal(mismatches(study, studyOff), 1, 'a study\'s error off by 1e-8 of itself');
});

// The library's last bits never reach a readout: at the decimals the window
// shows (dx, dt and α to three, the L1 error to three significant digits, the
// orders to two) the module and the native core read the same.
test('every readout reads the same to the decimals shown', async (t) => {
  for (const [i, c] of cases.entries()) {
    const wasm = modules[i];
    const native = answers[i];
    if (c.fn === 'gridReadout') {
      for (const field of ['dx', 'dt', 'alpha'])
        assert.equal(wasm[field].toFixed(3), native[field].toFixed(3), `${c.name}: ${field}`);
    } else if (c.fn === 'runScheme') {
      assert.equal(wasm.l1Error.toExponential(2), decoded(native.l1Error).toExponential(2), c.name);
    } else if (c.fn === 'orderStudies') {
      await t.test(c.name, () => {
        const text = (studies) => studies.map((s) => [s.verdict, s.observedOrder === null ? '–' : s.observedOrder.toFixed(2)]);
        assert.deepEqual(text(wasm), text(native.map((s) => ({ ...s, observedOrder: decoded(s.observedOrder) }))));
      });
    }
  }
});

// The shapes the page relies on, with numbers a reader can check by hand.
test('the window\'s start: 16 intervals and 10 steps, a run of 11 steps with its snapshots', () => {
  const grid = core.gridReadout(16, 10);
  assert.deepEqual(grid, { refused: null, points: 17, dx: 0.625, dt: 0.5, alpha: 0.8, alphaAboveOne: false });
  const run = core.runScheme(Scheme.Upwind, Limiter.Minmod, Pulse.Gauss, 0.125, 16, 10, Held);
  assert.equal(run.steps, 11, 'NT + 1 steps, to t = 5.5');
  assert.equal(run.finalTime, 5.5);
  assert.equal(run.levels.length, 12 * 17);
  assert.ok(run.levels instanceof Float64Array && run.snapshotSteps instanceof Int32Array);
  // dt = 0.5: the first times past 1, 2, 3, 4, 5 are 1.5, 2.5, 3.5, 4.5, 5.5.
  assert.deepEqual(Array.from(run.snapshotSteps), [0, 3, 5, 7, 9, 11]);
  assert.deepEqual(Array.from(run.stepNumbers), [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
  assert.deepEqual(Array.from(run.final), Array.from(run.levels.subarray(11 * 17)));
  assert.equal(run.stopReason, 'finished');
  assert.equal(run.leftBandAt, null);
  assert.equal(run.l1Errors[0], 0, 'the pulse against itself');
  assert.equal(run.exact.x.length, 321);
  assert.equal(run.pairStart.length, 12);
  assert.equal(run.theta.length, 0, 'no (θ, φ) pairs but the high-resolution scheme\'s');
});

test('at α = 1 the linear schemes shift the rectangle exactly, on either ends', () => {
  // 32 intervals and 16 steps: dt = dx = 0.3125, one point a step; the run
  // ends at t = 17 dt, and the level is the pulse moved by 17 points: with
  // the inflow value u0(0) coming in at x = 0 when held, round the seam when
  // periodic (the 32 distinct points, the 33rd repeating the first).
  for (const s of linearSchemes) {
    for (const [ends, b] of boundaries) {
      const run = core.runScheme(s, Limiter.Minmod, Pulse.Rectangle, 0.125, 32, 16, b);
      assert.equal(run.alpha, 1);
      const start = run.levels.subarray(0, 33);
      const moved = Array.from(start, (value, i) =>
        b === Periodic ? start[(i + 32 - 17) % 32] : i >= 17 ? start[i - 17] : start[0]);
      assert.deepEqual(Array.from(run.final), moved, `scheme ${s}, ${ends}`);
      assert.equal(run.l1Error, 0, `scheme ${s}, ${ends}`);
    }
  }
});

// On the periodic domain x = 10 is x = 0: every level of every scheme
// closes, and the exact solution is u0((x - t) mod 10), so at t = 10 the
// pulse is back where it started and at t = 12.3 it stands where t = 2.3 has it.
test('the periodic domain: every level closes, the exact solution goes round', async (t) => {
  for (const [I, NT] of grids)
    await t.test(`${I} intervals, NT = ${NT}`, () => {
      const runs = [...linearSchemes.map((s) => core.runScheme(s, Limiter.Minmod, Pulse.Step, 0.125, I, NT, Periodic)),
        ...limiters.map(([, l]) => core.runScheme(Scheme.HighResolution, l, Pulse.Step, 0.125, I, NT, Periodic))];
      for (const run of runs) {
        for (let n = 0; n <= run.steps; ++n)
          assert.equal(run.levels[n * run.points + run.points - 1], run.levels[n * run.points], `level ${n}`);
        assert.equal(run.exact.y[320], run.exact.y[0]);
      }
      // The step pulse, periodic, starts as 0 at x = 0 and at x = 10 too.
      assert.equal(runs[0].levels[I], 0);
      assert.equal(core.initialPulse(Pulse.Step, 0.125, I, Held).u[I], 1);
    });
  for (const [pulse, p, K] of pulses) {
    const exact = (t) => core.exactSolution(p, K, 64, t, Periodic).y;
    const start = exact(0);
    assert.deepEqual(exact(10), start, `${pulse}: once round`);
    // 320 points over 10: t = 2.5 is 80 points, and the curve at t = 12.5 the same.
    assert.deepEqual(exact(12.5), exact(2.5), pulse);
    assert.equal(exact(2.5)[40], start[40 + 320 - 80], `${pulse}: from across the seam`);
  }
});

// Leapfrog keeps every wave's height for α <= 1: its dissipation is zero at
// every wave number (to rounding). Below α = 1 its dispersion falls back to
// zero at the shortest wave (κ = 0.5), which stands still; at α = 1 it moves
// every wave one point per step, and its dispersion is the exact line 2κ
// (the shortest wave turning by π each step). Above α = 1 it amplifies
// where α·sin θ > 1, the damping negative there.
test('leapfrog: no damping for α up to 1, the shortest wave standing; growth above', async (t) => {
  for (const [I, NT] of grids)
    await t.test(`${I} intervals, NT = ${NT}`, () => {
      const { kappa, schemes } = core.dispersionCurves(I, NT);
      const { alpha } = core.gridReadout(I, NT);
      const { dispersion, dissipation } = schemes[Scheme.LeapFrog];
      assert.equal(dispersion[0], 0);
      if (alpha <= 1) {
        assert.ok(dissipation.every((d) => Math.abs(d) < 1e-15), `${Math.max(...dissipation.map(Math.abs))}`);
        if (alpha === 1)
          assert.ok(dispersion.every((d, k) => Math.abs(d - 2 * kappa[k]) < 1e-15), 'the exact line');
        else if (kappa.at(-1) === 0.5)
          assert.ok(Math.abs(dispersion.at(-1)) < 1e-15, `${dispersion.at(-1)}`);
      } else {
        assert.ok(Math.min(...dissipation) < -0.1, `${Math.min(...dissipation)}`);
      }
    });
});

// The wave packet on the periodic domain, 128 intervals, 80 steps (α = 0.8,
// a run ends at t = 5.0625): its envelope goes where the group speed puts it,
// 2.5 + c·t, while the exact packet's centre reaches 2.5 + t = 7.5625. The
// centre is the energy-weighted one, Σ x u² / Σ u² over the distinct points.
// Under leapfrog a packet of four points per wavelength has group speed 0:
// it stands still. Lax-Wendroff damps that packet to some 2.5e-4 of its height.
const energyCentre = (u, dx, points) => {
  let moment = 0;
  let energy = 0;
  for (let i = 0; i < points; ++i) {
    moment += i * dx * u[i] * u[i];
    energy += u[i] * u[i];
  }
  return moment / energy;
};
test('the wave packet: phase and group speeds, and the packet where the group speed puts it', async (t) => {
  for (const [name, scheme, K, phase, group, centre, line, highest] of [
    ['Lax-Wendroff, κ₀ = 0.125', Scheme.LaxWendroff, 0.125, '0.97', '0.91', 7.16, '7.12', null],
    ['leapfrog, κ₀ = 0.125', Scheme.LeapFrog, 0.125, '0.96', '0.86', 6.83, '6.84', null],
    ['leapfrog, κ₀ = 0.25', Scheme.LeapFrog, 0.25, '0.74', '0.00', 2.55, '2.50', null],
    ['Lax-Wendroff, κ₀ = 0.25', Scheme.LaxWendroff, 0.25, '0.91', '0.83', null, '6.71', 2.5e-4],
  ])
    await t.test(name, () => {
      const speeds = core.packetSpeeds(K, 128, 80);
      assert.deepEqual([speeds.phase[scheme].toFixed(2), speeds.group[scheme].toFixed(2)], [phase, group]);
      const run = core.runScheme(scheme, Limiter.Minmod, Pulse.WavePacket, K, 128, 80, Periodic);
      assert.equal(run.finalTime, 5.0625);
      assert.equal(run.groupPositions.length, run.steps + 1);
      assert.equal(run.groupPositions[0], 2.5);
      assert.equal(run.groupPositions.at(-1).toFixed(2), line);
      if (centre !== null)
        assert.ok(Math.abs(energyCentre(run.final, run.dx, 128) - centre) < 0.005, `${energyCentre(run.final, run.dx, 128)}`);
      else
        assert.ok(Math.abs(Math.max(...run.final.map(Math.abs)) / highest - 1) < 0.01, 'damped away');
      const exactIntervals = run.exact.x.length - 1;
      assert.ok(Math.abs(energyCentre(run.exact.y, 10 / exactIntervals, exactIntervals) - 7.5625) < 0.005, 'the exact packet');
    });
  // The packet's exact curve has at least 16 points per wavelength: at κ₀ = 0.45 on 128
  // intervals the wavelength is 0.174, 922 intervals; at κ₀ = 0.125 the 320 of every pulse.
  assert.equal(core.exactSolution(Pulse.WavePacket, 0.45, 128, 1, Periodic).x.length, 923);
  assert.equal(core.exactSolution(Pulse.WavePacket, 0.125, 128, 1, Periodic).x.length, 321);
  // No single speed for the nonlinear scheme, and no line for it or for another pulse.
  assert.ok(Number.isNaN(core.packetSpeeds(0.125, 128, 80).group[Scheme.HighResolution]));
  assert.equal(core.runScheme(Scheme.HighResolution, Limiter.MC, Pulse.WavePacket, 0.125, 128, 80, Periodic)
    .groupPositions.length, 0);
  assert.equal(core.runScheme(Scheme.LeapFrog, Limiter.Minmod, Pulse.Gauss, 0.125, 128, 80, Periodic)
    .groupPositions.length, 0);
  // With held ends a line that has left 0 … 10 is gone (NaN): Lax-Friedrichs at κ₀ = 0.25 on
  // 16 intervals (α = 0.8) runs at group speed 1.56 and passes x = 10 at t = 4.8.
  const held = core.runScheme(Scheme.Lax, Limiter.Minmod, Pulse.WavePacket, 0.25, 16, 10, Held);
  const c = core.packetSpeeds(0.25, 16, 10).group[Scheme.Lax];
  held.groupPositions.forEach((x, n) => {
    const expected = 2.5 + c * held.times[n];
    if (expected <= 10) assert.ok(Math.abs(x - expected) < 1e-12, `level ${n}`);
    else assert.ok(Number.isNaN(x), `level ${n}: ${x}`);
  });
  assert.ok(held.groupPositions.some(Number.isNaN), 'the line leaves through x = 10');
});

// The α readout's verdict against what the runs do: below 1 every scheme
// runs to the end; above 1 the linear schemes and the high-resolution scheme
// with every TVD limiter leave the band and stop with the time they did.
test('α above 1 is the runs that leave the band', async (t) => {
  for (const [I, NT] of grids) for (const [ends, b] of boundaries) {
    await t.test(`${I} intervals, NT = ${NT}, ${ends}`, () => {
      const { alpha, alphaAboveOne } = core.gridReadout(I, NT);
      // Red above the smallest of the rows' limits; each run leaves the band
      // above its own row's.
      assert.equal(alphaAboveOne, schemeRows.some((row) => alpha > row.limit.highest));
      const runs = [
        ...linearSchemes.map((s) => core.runScheme(s, Limiter.Minmod, Pulse.Rectangle, 0.125, I, NT, b)),
        ...limitedSchemes.flatMap((s) => [Limiter.Minmod, Limiter.Superbee, Limiter.MC, Limiter.VanLeer, Limiter.Upwind]
          .map((l) => core.runScheme(s, l, Pulse.Rectangle, 0.125, I, NT, b))),
      ];
      for (const run of runs) {
        const unstable = alpha > schemeRows[run.scheme].limit.highest;
        assert.equal(run.stopReason, unstable ? 'leftTheBand' : 'finished');
        if (!unstable) {
          assert.equal(run.steps, NT + 1);
          continue;
        }
        assert.equal(run.leftBandAt, run.finalTime);
        assert.ok(run.final.some((v) => Math.abs(v) > 10), 'the last level is outside -10 … 10');
        const before = run.levels.subarray((run.steps - 1) * run.points, run.steps * run.points);
        assert.ok(before.every((v) => Math.abs(v) <= 10), 'the level before is inside');
      }
    });
  }
});

// The α readout's one exception, as its reason says: with φ(θ) = θ the
// high-resolution step is Beam-Warming's scheme, stable up to α = 2.
test('the Beam-Warming limiter runs to the end up to α = 2, and leaves the band above', () => {
  for (const [I, NT, alpha, stopReason] of [[128, 50, 1.28, 'finished'], [128, 40, 1.6, 'finished'],
    [128, 26, 128 / 52, 'leftTheBand']]) {
    const run = core.runScheme(Scheme.HighResolution, Limiter.BeamWarming, Pulse.Rectangle, 0.125, I, NT, Held);
    assert.ok(Math.abs(run.alpha - alpha) < 1e-12, `α = ${run.alpha}`);
    assert.equal(run.stopReason, stopReason, `α = ${alpha}`);
  }
});

// The limiter curve's TVD verdict against a run: with a TVD limiter at α <= 1
// the total variation of the rectangle (2) never grows, and every pair used
// lies in the TVD region; Beam-Warming's grows.
test('the TVD limiters keep the total variation, the verdict says which', async (t) => {
  for (const [limiter, l] of limiters) {
    await t.test(limiter, () => {
      const { totalVariationDiminishing } = core.limiterCurve(l);
      const run = core.runScheme(Scheme.HighResolution, l, Pulse.Rectangle, 0.125, 64, 80, Held);
      assert.equal(run.totalVariation[0], 2);
      const grows = run.totalVariation.some((tv, n) => n > 0 && tv > run.totalVariation[n - 1] + 1e-12);
      if (totalVariationDiminishing) {
        assert.equal(grows, false);
        for (let k = 0; k < run.theta.length; ++k) {
          const theta = run.theta[k];
          const phi = run.phi[k];
          assert.ok(phi >= 0 && phi <= Math.max(0, Math.min(2 * theta, 2)) + 1e-15, `(${theta}, ${phi})`);
        }
      }
      if (l === Limiter.BeamWarming)
        assert.ok(Math.max(...run.totalVariation) > 3, 'Beam-Warming oscillates');
    });
  }
  const run = core.runScheme(Scheme.HighResolution, Limiter.VanLeer, Pulse.Rectangle, 0.125, 64, 80, Held);
  assert.equal(run.pairStart[0], 0);
  assert.equal(run.pairStart[run.steps], run.theta.length);
  assert.ok(run.pairStart.every((start, n) => n === 0 || start >= run.pairStart[n - 1]));
});

// The orders the order chart's readouts show at the window's start, on either
// ends. Leapfrog's Gauss pulse reaches only 1.08 with held ends (the frozen
// outflow point and the inflow value e^-6.25 that a two-level step carries
// as an odd-even wiggle); periodic, the pulse u0(x mod 10) jumps by that
// e^-6.25 ≈ 1.9e-3 at the seam, which Lax-Wendroff (1.69) and leapfrog
// (1.26) carry round as a small jump of their own.
test('the order study of the window\'s start: first order, first order, second, second, and leapfrog', async (t) => {
  const words = ['upwind', 'lax-friedrichs', 'lax-wendroff', 'high-resolution', 'leapfrog'];
  for (const [ends, b, orders] of [['held', Held, ['0.99', '0.97', '1.91', '1.86', '1.08']],
    ['periodic', Periodic, ['0.99', '0.97', '1.69', '1.78', '1.26']]])
    await t.test(ends, () => {
      const studies = core.orderStudies(Limiter.Minmod, Pulse.Gauss, 0.125, 16, 10, b);
      assert.equal(studies.length, schemeRows.length);
      for (const study of studies) {
        assert.deepEqual(Array.from(study.intervals), [16, 32, 64, 128, 256, 512, 1024]);
        assert.deepEqual(Array.from(study.timeSteps), [10, 20, 40, 80, 160, 320, 640]);
        assert.equal(study.verdict, 'measured');
      }
      // The orders pinned by the scheme's word.
      assert.deepEqual(words.map((w) => studies[schemeOf(w)].observedOrder.toFixed(2)), orders);
      // At α = 1 the linear schemes shift exactly: rounding, not truncation.
      const exact = core.orderStudies(Limiter.MC, Pulse.Rectangle, 0.125, 32, 16, b);
      assert.deepEqual(linearSchemes.map((s) => exact[s].verdict), linearSchemes.map(() => 'exactToRoundOff'));
      // At α = 1.28 every scheme past its row's limit is unstable, and only those.
      const unstable = core.orderStudies(Limiter.Superbee, Pulse.SuperGauss, 0.125, 64, 25, b);
      assert.deepEqual(unstable.map((s) => s.verdict === 'unstable' && s.leftTheBand && s.observedOrder === null),
        schemeRows.map((row) => 1.28 > row.limit.highest));
    });
});

// Orders that measure nothing, as the window words them: a packet of 4.5
// points per wavelength is damped to nothing on every grid (the error is the
// packet's own L1 norm, 1.136 held), and at κ₀ = 0.25 Lax-Wendroff's 82 % and
// 23 % of the norm on 512 and 1024 intervals are not yet in the asymptotic range.
test('the order study of a wave packet a scheme wipes out: no order, in words', async (t) => {
  const large = 'asLargeAsSolution';
  const early = 'notYetAsymptotic';
  // The verdicts pinned by the scheme's word.
  for (const [name, b, K, verdicts] of [
    ['κ₀ = 0.45, held', Held, 0.45,
      { upwind: large, 'lax-friedrichs': large, 'lax-wendroff': large, 'high-resolution': large, leapfrog: large }],
    ['κ₀ = 0.25, periodic', Periodic, 0.25,
      { upwind: large, 'lax-friedrichs': large, 'lax-wendroff': early, 'high-resolution': early, leapfrog: early }]])
    await t.test(name, () => {
      const studies = core.orderStudies(Limiter.Minmod, Pulse.WavePacket, K, 128, 80, b);
      assert.equal(studies.length, schemeRows.length);
      for (const [word, verdict] of Object.entries(verdicts))
        assert.equal(studies[schemeOf(word)].verdict, verdict, word);
      assert.deepEqual(studies.map((s) => s.stillTooCoarse), studies.map(() => false));
    });
  assert.equal(core.orderStudies(Limiter.Minmod, Pulse.WavePacket, 0.45, 128, 80, Held)[Scheme.Lax].errors.at(-1)
    .toFixed(3), '1.128');
});

// What the core's input check refuses comes back by name, with nothing
// computed; numbers that are not an enumerator are thrown back.
const refusals = {
  'no interval': ['gridReadout', [0, 10], 'intervals'],
  '4097 intervals': ['gridReadout', [4097, 10], 'intervals'],
  '1.5 intervals': ['dispersionCurves', [1.5, 10], 'intervals'],
  'NaN intervals': ['initialPulse', [Pulse.Gauss, 0.125, NaN, Held], 'intervals'],
  'no time step': ['gridReadout', [16, 0], 'timeSteps'],
  '131073 time steps': ['runScheme', [Scheme.Upwind, Limiter.Minmod, Pulse.Gauss, 0.125, 16, 131073, Held], 'timeSteps'],
  '-5 time steps': ['runScheme', [Scheme.Lax, Limiter.Minmod, Pulse.Step, 0.125, 16, -5, Periodic], 'timeSteps'],
  'a run too large to keep whole': ['runScheme', [Scheme.Upwind, Limiter.Minmod, Pulse.Gauss, 0.125, 4096, 131072, Held], 'runTooLarge'],
  'a leapfrog run too large to keep whole': ['runScheme', [Scheme.LeapFrog, Limiter.Minmod, Pulse.Gauss, 0.125, 4096, 131072, Periodic], 'runTooLarge'],
  'a study whose finest grid needs too many steps': ['orderStudy', [Scheme.Upwind, Limiter.Minmod, Pulse.Gauss, 0.125, 16, 4096, Held], 'timeSteps'],
  'a study of no interval': ['orderStudy', [Scheme.LeapFrog, Limiter.Minmod, Pulse.Gauss, 0.125, 0, 10, Periodic], 'intervals'],
  'a packet of no interval': ['initialPulse', [Pulse.WavePacket, 0.25, 0, Periodic], 'intervals'],
  'packet speeds of no time step': ['packetSpeeds', [0.25, 16, 0], 'timeSteps'],
};
test('input the core refuses comes back as a refusal by name', async (t) => {
  for (const [name, [fn, args, refusal]] of Object.entries(refusals)) {
    await t.test(name, () => {
      const result = core[fn](...args);
      assert.equal(result.refused, refusal);
      for (const value of Object.values(result))
        if (ArrayBuffer.isView(value))
          assert.equal(value.length, 0, 'nothing computed');
    });
  }
  // The largest grid the core takes is computed.
  assert.equal(core.gridReadout(4096, 131072).refused, null);
  assert.equal(core.runScheme(Scheme.Upwind, Limiter.Minmod, Pulse.Gauss, 0.125, 4096, 40, Held).refused, null);
  assert.equal(core.runScheme(Scheme.LeapFrog, Limiter.Minmod, Pulse.Gauss, 0.125, 4096, 40, Periodic).refused, null);
});

const thrown = {
  [`scheme ${schemeRows.length}`]: ['runScheme', [schemeRows.length, 0, 0, 0.125, 16, 10, 0]],
  'limiter 8': ['limiterCurve', [8]],
  'limiter 1.5': ['orderStudies', [1.5, 0, 0.125, 16, 10, 0]],
  'pulse -1': ['initialPulse', [-1, 0.125, 16, 0]],
  'pulse 5': ['initialPulse', [5, 0.125, 16, 0]],
  'pulse NaN': ['exactSolution', [NaN, 0.125, 16, 1, 0]],
  'boundary 2': ['runScheme', [0, 0, 0, 0.125, 16, 10, 2]],
  'boundary 0.5': ['exactSolution', [0, 0.125, 16, 1, 0.5]],
  'boundary -1': ['orderStudy', [4, 0, 0, 0.125, 16, 10, -1]],
  'a packet of wave number 0': ['runScheme', [4, 0, 4, 0, 16, 10, 1]],
  'a packet of wave number NaN': ['orderStudies', [0, 4, NaN, 16, 10, 0]],
  'a packet of wave number -0.1': ['exactSolution', [4, -0.1, 16, 1, 0]],
};
test('numbers that are not an enumerator are thrown back as a RangeError', async (t) => {
  for (const [name, [fn, args]] of Object.entries(thrown)) {
    await t.test(name, () => {
      assert.throws(() => core[fn](...args), RangeError);
      assert.equal(core.gridReadout(16, 10).dx, 0.625, 'still usable');
    });
  }
  assert.deepEqual(core.exactSolution(Pulse.Gauss, 0.125, 64, -1, Held), { x: new Float64Array(), y: new Float64Array() },
    'no exact solution before t = 0');
});
