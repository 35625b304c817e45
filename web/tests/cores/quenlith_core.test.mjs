// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's core in WebAssembly against the same core built natively: every
// computation the page asks of the module, for a table of cases, compared
// number by number with what the native program web/reference/ prints for the
// same request. The two builds share every source line and differ only in
// compiler and libraries (clang, musl's libm and libc++ against gcc, glibc and
// libstdc++), so any difference is theirs; see libraryRounding below.
//
// Run from the repository's root, after building both (see web/README-build.md):
//   node --test web/tests/cores/
// QUENLITH_CORE_REFERENCE and QUENLITH_WASM_DIR name other places for the
// native program (default build/bin/quenlith_core_reference) and the module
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
const referenceProgram = process.env.QUENLITH_CORE_REFERENCE
  ?? path.join(root, 'build/bin/quenlith_core_reference');
const wasmDir = process.env.QUENLITH_WASM_DIR ?? path.join(root, 'build-web/wasm');

// The page's own loader, web/src/core/quenlith_core.ts, with its types
// stripped: the test loads the module exactly as the page does, handing it
// the .wasm's bytes since Node's fetch cannot read a file.
async function importLoader() {
  const source = fs.readFileSync(path.join(root, 'web/src/core/quenlith_core.ts'), 'utf8');
  const { code } = transformSync(source, { loader: 'ts', format: 'esm' });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quenlith-core-'));
  const file = path.join(dir, 'quenlith_core.mjs');
  fs.writeFileSync(file, code);
  try {
    return await import(pathToFileURL(file).href);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const { loadQuenlithCore, Equation } = await importLoader();
const core = await loadQuenlithCore({
  moduleUrl: pathToFileURL(path.join(wasmDir, 'quenlith_core.js')).href,
  wasmBinary: fs.readFileSync(path.join(wasmDir, 'quenlith_core.wasm')),
});

// The methods as the core's rows give them, by number: Method.Euler is 0,
// Method.RungeKutta 3 … (each row's name with a capital), so every case
// below walks the rows and a new row is in them.
const rows = core.methodRows();
const methodCount = rows.length;
const Method = Object.fromEntries(rows.map((row, i) => [row.name[0].toUpperCase() + row.name.slice(1), i]));

// The listed equations by their numbers, [['Decay', 0], …], and y' = λy by
// its λ: the issue's stiff λ = -50, an oscillating decay, a λ at the boxes'
// corner, the fastest growth they allow, and λ = 0, whose exact curve is flat.
const listed = Object.entries(Equation).filter(([, e]) => e !== Equation.Custom);
const ownLambdas = [
  ['λ = -50', { re: -50, im: 0 }],
  ['λ = -1 + 2i', { re: -1, im: 2 }],
  ['λ = -100 + 100i', { re: -100, im: 100 }],
  ['λ = 10', { re: 10, im: 0 }],
  ['λ = 0', { re: 0, im: 0 }],
];
const equations = [...listed, ...ownLambdas];
const methods = Object.entries(Method);
// An equation as the native program reads it: "2", or "-50,0" for y' = λy.
const requestWord = (arg) => (typeof arg === 'object' ? `${arg.re},${arg.im}` : String(arg));
const isOwn = (equation) => typeof equation === 'object';

// The cases: every equation and method; T and NT at the desktop's corners
// (1 … 20, 2 … 100) and between, where runs end on either side of T; z on the
// regions' edges, where the readouts' verdicts turn, and outside the map.
const grids = [[1, 2], [1, 100], [3, 7], [10, 40], [20, 2], [20, 100]];
const times = [1, 3, 4, 10, 20];
const cases = [];
const add = (fn, args, name) => cases.push({ fn, args, name: `${fn}: ${name}` });
for (const [T, NT] of [[1, 2], [3, 7], [10, 40], [20, 3], [7, 100]])
  add('timeStep', [T, NT], `T = ${T}, NT = ${NT}`);
for (const [equation, e] of equations) {
  for (const [T, NT] of grids)
    add('runMethods', [e, T, NT], `${equation}, T = ${T}, NT = ${NT}`);
  for (const T of times)
    add('exactCurve', [e, T], `${equation}, T = ${T}`);
  // NT = 2 at T = 20: z = ±10 or 10i, far outside the map; T = NT = 20:
  // z = ±1 or i, leapfrog's double root on y' = iy.
  for (const [T, NT] of [...grids, [2, 2], [4, 2], [20, 20]])
    add('stabilityReadout', [e, T, NT], `${equation}, T = ${T}, NT = ${NT}`);
  for (const T of [1, 5, 10, 20])
    add('orderStudy', [e, T], `${equation}, T = ${T}`);
}
// Singular steps: z = 1 stops backward Euler (y' = y, or λ = 1, at T = 2,
// NT = 2), z = 2 the trapezoidal rule (λ = 2 at T = 2, NT = 2).
for (const [name, equation, T, NT] of [['growth', Equation.Grow, 2, 2], ['λ = 1', { re: 1, im: 0 }, 2, 2],
  ['λ = 2', { re: 2, im: 0 }, 2, 2], ['λ = -50', { re: -50, im: 0 }, 1, 10]]) {
  add('runMethods', [equation, T, NT], `${name}, T = ${T}, NT = ${NT}`);
  add('stabilityReadout', [equation, T, NT], `${name}, T = ${T}, NT = ${NT}`);
  add('orderStudy', [equation, T], `${name}, T = ${T}`);
}
for (const [method, m] of methods) {
  add('stabilityBoundary', [m], method);
  add('stableRegion', [m], method);
}
add('stabilityFrame', [], 'the map');
const points = {
  'z = 0': [0, 0],
  'z = -1, the regions\' centre': [-1, 0],
  'z = -2, Euler and two-step\'s edge': [-2, 0],
  'z = -2.7853, Runge-Kutta\'s edge': [-2.7853, 0],
  'z = 2√2 i, Runge-Kutta\'s edge': [0, 2 * Math.SQRT2],
  'z = i, leapfrog\'s end': [0, 1],
  'z = 0.9i, leapfrog\'s segment': [0, 0.9],
  'z = 0.5i, inside leapfrog\'s segment': [0, 0.5],
  'z = 1.5i, past leapfrog\'s end': [0, 1.5],
  'z = -i, leapfrog\'s other end': [0, -1],
  'z = -0.5, off leapfrog\'s segment': [-0.5, 0],
  'z = -1 + i': [-1, 1],
  'z = 0.5 - 0.5i': [0.5, -0.5],
  'z = -5, leapfrog\'s small root': [-5, 0],
  'z = 3 + 4i, outside': [3, 4],
  'z = -10 - 10i, outside at a corner': [-10, -10],
  'z = 1e-300i': [0, 1e-300],
  'z = 1, backward Euler singular': [1, 0],
  'z = 2, trapezoidal singular': [2, 0],
  'z = 1 + i, on backward Euler\'s circle': [1, 1],
  'z = 0.5i, on the trapezoidal rule\'s edge': [0, 0.5],
  'z = -50, stiff': [-50, 0],
};
for (const [name, [re, im]] of Object.entries(points))
  add('amplificationAt', [re, im], name);

// All requests to one run of the native program, one line each.
const reference = spawnSync(referenceProgram, {
  input: cases.map((c) => [c.fn, ...c.args.map(requestWord)].join(' ')).join('\n') + '\n',
  encoding: 'utf8',
  maxBuffer: 256 * 1024 * 1024,
});
if (reference.error || reference.status !== 0)
  throw new Error(`${referenceProgram} failed: ${reference.error ?? reference.stderr}`);
const answers = reference.stdout.trimEnd().split('\n').map((line) => JSON.parse(line));

test('the rows of methods are the native core\'s, in the order of its numbers', () => {
  const native = spawnSync(referenceProgram, { input: 'methodRows\n', encoding: 'utf8' });
  const facts = ({ word, name, title, dash, order, implicit, levels }) => ({ word, name, title, dash, order, implicit, levels });
  assert.deepEqual(rows.map(facts), JSON.parse(native.stdout));
  for (const row of rows) assert.match(row.colour + row.colourBlindSafeColour, /^(#[0-9a-f]{6}){2}$/, row.name);
});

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

// Every step of every method is + - × on doubles, which IEEE 754 rounds the
// same everywhere: the runs, the grids, the study's steps, the markers and
// the verdicts must agree to the bit. What passes through the C library's
// exp, cos, sin, hypot (|z|) or complex square root does not: glibc and
// emscripten's musl round some results to neighbouring doubles (in every case
// checked glibc's is the correctly rounded one). Those numbers may differ by
// what that rounding explains and no more; each bound below is the one the
// formula allows.
const epsilon = Number.EPSILON; // 2^-52, one ulp of 1
const oneUlp = (native) => ulp(native);
// |e^{λt}|: how large the exact solution is at t.
const exactSize = (equation, t) => (isOwn(equation) ? Math.exp(equation.re * t) : [Math.exp(-t), Math.exp(t), 1][equation]);

// Per function, the fields that touch the C library, named by their path with
// the indices left out, and the largest difference each may show.
const libraryRounding = {
  // e^{-t}, e^t or cos t: the function's own rounding, one ulp.
  runMethods: {
    // For y' = λy, e^{Re λ t} cos(Im λ t): two roundings of the library and
    // the product's, at the size e^{Re λ t}.
    'exact[]': (native, [n], root, equation) =>
      (isOwn(equation) ? 3 * epsilon * exactSize(equation, root.times[n]) : oneUlp(native)),
    // |Re y_n - Re e^{λt_n}| inherits the exact value's last bits: ε·|e^{λt_n}|
    // (three of them for y' = λy), doubled for the rounding of the difference.
    'methods[].localError[]': (native, [, n], root, equation) =>
      (isOwn(equation) ? 6 * epsilon * exactSize(equation, root.times[n]) : 2 * epsilon * Math.abs(root.exact[n])),
    // |y_k - e^{λt_k}| = hypot(…): the exact value's last bit and hypot's, at
    // the size of the larger of y_k and e^{λt_k}, over k <= n for the maximum.
    'methods[].globalError[]': (native, [m, n], root, equation) => {
      let size = 0;
      for (let k = 0; k <= n; ++k)
        size = Math.max(size, Math.hypot(root.methods[m].real[k], root.methods[m].imag[k]),
          exactSize(equation, root.times[k]));
      return (isOwn(equation) ? 4 : 2) * epsilon * size;
    },
  },
  exactCurve: {
    'y[]': (native, [i], root, equation, T) => (isOwn(equation) ? 3 * epsilon * exactSize(equation, (T / 200) * i) : oneUlp(native)),
    'imag[]': (native, [i], root, equation, T) => (isOwn(equation) ? 3 * epsilon * exactSize(equation, (T / 200) * i) : oneUlp(native)),
    // For y' = λy the ends of the curve and a tenth of its span beyond them.
    lowest: (native, indices, root, equation, T) => rangeBound(native, equation, T),
    highest: (native, indices, root, equation, T) => (isOwn(equation) ? rangeBound(native, equation, T) : oneUlp(native)),
  },
  // The rays' directions (cos, sin) differ in the last bit; the bisection
  // along a ray of length up to 4 then lands within a few ε·4 of the same point.
  stabilityBoundary: {
    'x[]': () => 4 * epsilon * 4,
    'y[]': () => 4 * epsilon * 4,
  },
  // The explicit methods' stable sets are their edges; backward Euler's
  // circle passes through cos and sin too.
  stableRegion: {
    'x[]': () => 4 * epsilon * 4,
    'y[]': () => 4 * epsilon * 4,
  },
  // |R(z)| is hypot of a polynomial computed alike; leapfrog's roots pass
  // through a complex square root and a complex division as well.
  stabilityReadout: { 'moduli[]': (native) => 2 * ulp(native) },
  amplificationAt: { 'moduli[]': (native) => 2 * ulp(native) },
  orderStudy: {
    // As the global error, at t_NT ≈ T, where |y| <= |e^{λT}| + the error.
    'errors[][]': (native, indices, root, equation, T) => 2 * epsilon * (exactSize(equation, T) + native),
    'observedOrders[]': (...args) => observedOrderBound(...args),
    // The reading's order is the same log₂, where it was measured.
    'readings[].order': (...args) => observedOrderBound(...args),
  },
};

// The curve's largest value, e^{Re λ t} at most, rounded as its points are,
// and the margin's rounding of the span.
function rangeBound(native, equation, T) {
  const size = Math.max(1, exactSize(equation, 0), exactSize(equation, T));
  return 8 * epsilon * size + 2 * ulp(native);
}

// log₂(e(T/50)/e(T/100)) moves by the relative changes of both errors / ln 2.
function observedOrderBound(native, [m], root, equation, T) {
  const relative = (steps) => {
    const error = decoded(root.errors[m][steps - 2]);
    return (2 * epsilon * (exactSize(equation, T) + error)) / error;
  };
  return (relative(50) + relative(100)) / Math.LN2 + 2 * ulp(native);
}

// Compares the module's answer with the native one: every number the same
// double (0 and -0 differ; NaN equals NaN) unless its field is one of the
// function's library-rounded fields, where it may differ within that field's
// bound. Returns the mismatches, and counts the library-rounded last bits.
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

test('the module computes what the native core computes: to the bit, but for the C library\'s rounding', async (t) => {
  assert.equal(answers.length, cases.length, 'one native answer per request');
  const rounded = { differing: 0, compared: 0, bitwise: 0 };
  for (const [i, c] of cases.entries()) {
    await t.test(c.name, () => {
      const result = compare(c.fn, c.args, core[c.fn](...c.args), answers[i]);
      rounded.differing += result.rounded.differing;
      rounded.compared += result.rounded.compared;
      rounded.bitwise += result.rounded.bitwise;
      assert.deepEqual(result.mismatches, [], `${result.mismatches.length} differences`);
    });
  }
  t.diagnostic(`${rounded.bitwise} values the same to the bit`);
  t.diagnostic(`values through exp, cos, sin, hypot or a complex square root: ${rounded.differing} of `
    + `${rounded.compared} differ from the native ones in the last bits, within their bounds`);
});

// The bounds are not loose enough to pass a real fault: a value off by the
// smallest step a method could make, or an exact value one step too far.
test('the comparison tells a fault from the library\'s rounding', () => {
  const native = answers[cases.findIndex((c) => c.fn === 'runMethods')];
  const args = cases.find((c) => c.fn === 'runMethods').args;
  const copy = () => JSON.parse(JSON.stringify(native), (key, value) => decoded(value));
  assert.deepEqual(compare('runMethods', args, copy(), native).mismatches, []);

  const lastBit = copy();
  lastBit.exact[1] += ulp(lastBit.exact[1]);
  assert.deepEqual(compare('runMethods', args, lastBit, native).mismatches, [], 'one ulp of exp passes');

  const valueOff = copy();
  valueOff.methods[Method.RungeKutta].real[1] += ulp(valueOff.methods[Method.RungeKutta].real[1]);
  assert.equal(compare('runMethods', args, valueOff, native).mismatches.length, 1, 'a method\'s value must be bitwise');

  const exactOff = copy();
  exactOff.exact[1] += 4 * ulp(exactOff.exact[1]);
  assert.equal(compare('runMethods', args, exactOff, native).mismatches.length, 1, 'four ulps of exp do not pass');

  const errorOff = copy();
  errorOff.methods[Method.Euler].localError[1] *= 1 + 1e-12;
  assert.equal(compare('runMethods', args, errorOff, native).mismatches.length, 1, 'an error off by 1e-12 does not pass');
});

// The library's last bits never reach a readout: at the decimals the window
// shows (|R(z)| and max |ζ| to four, the observed orders to two, Δt to three)
// the module and the native core read the same.
test('every readout reads the same to the decimals shown', async (t) => {
  const shown = { stabilityReadout: ['moduli', 4], amplificationAt: ['moduli', 4], orderStudy: ['observedOrders', 2] };
  for (const [i, c] of cases.entries()) {
    if (c.fn === 'timeStep') {
      assert.equal(core.timeStep(...c.args).toFixed(3), answers[i].toFixed(3), c.name);
      continue;
    }
    if (!(c.fn in shown))
      continue;
    const [field, decimals] = shown[c.fn];
    await t.test(c.name, () => {
      const text = (values) => Array.from(values, (value) => decoded(value).toFixed(decimals));
      assert.deepEqual(text(core[c.fn](...c.args)[field]), text(answers[i][field]));
    });
  }
});

// The shapes the page relies on, with numbers a reader can check by hand.
test('a run holds NT + 2 points, from t = 0 to the step past T', () => {
  const run = core.runMethods(Equation.Oscillate, 10, 40);
  assert.equal(run.timeStep, 0.25);
  assert.equal(run.times.length, 42);
  assert.ok(run.times instanceof Float64Array && run.stepNumbers instanceof Int32Array);
  assert.deepEqual([run.stepNumbers[0], run.stepNumbers[41]], [0, 41]);
  assert.equal(run.methods.length, methodCount);
  for (const curves of run.methods) {
    for (const field of ['real', 'imag', 'localError', 'globalError'])
      assert.equal(curves[field].length, 42, field);
    assert.deepEqual([curves.real[0], curves.imag[0]], [1, 0], 'y(0) = 1');
  }
  // Euler on y' = iy gains the factor |1 + 0.25i| = 1.0308 a step.
  const euler = run.methods[Method.Euler];
  assert.ok(euler.globalError[41] >= euler.globalError[40], 'the global error never falls');
});

test('the order study spans NT = 2 … 100 and sees each method\'s order', () => {
  const study = core.orderStudy(Equation.Decay, 5);
  assert.equal(study.steps.length, 99);
  assert.deepEqual([study.steps[0], study.steps[98]], [2, 100]);
  assert.equal(study.timeSteps[48], 0.1); // T/50
  const rounded = Array.from(study.observedOrders, (order) => Math.round(order));
  // Every method at its row's order: Euler first, leapfrog and two-step
  // second, Runge-Kutta fourth, backward Euler first, the trapezoidal rule second.
  assert.deepEqual(rounded, rows.map((row) => row.order));
});

test('the readouts at z = 0.25i: Euler and two-step grow, the others do not', () => {
  const readout = core.stabilityReadout(Equation.Oscillate, 10, 40);
  assert.deepEqual(readout.z, { re: 0, im: 0.25 });
  assert.equal(readout.outside, false);
  // Backward Euler 1/|1 - 0.25i| = 0.9701, the trapezoidal rule exactly 1 on the axis.
  const growing = [Method.Euler, Method.TwoStep];
  assert.deepEqual(readout.growth, rows.map((_, m) => (growing.includes(m) ? 'geometric' : 'bounded')));
});

// The stiffness lesson's numbers, |R(z)| to the four decimals shown: at
// λ = -50, T = 1, NT = 10 (z = -5) every explicit method grows and both
// implicit ones damp; at T = 2, NT = 2 (z = -50) backward Euler damps hard,
// the trapezoidal rule barely (1/51 = 0.0196, 24/26 = 0.9231).
// Per method by its row's name; every row must have its number here.
const stiffCases = {
  'λ = -50, T = 1, NT = 10: z = -5': [1, 10, { euler: '4.0000', leapFrog: '10.0990', twoStep: '8.5000',
    rungeKutta: '13.7083', backwardEuler: '0.1667', trapezoidal: '0.4286', bdf2: '0.2774' }],
  'λ = -50, T = 2, NT = 2: z = -50': [2, 2, { euler: '49.0000', leapFrog: '100.0100', twoStep: '1201.0000',
    rungeKutta: '240784.3333', backwardEuler: '0.0196', trapezoidal: '0.9231', bdf2: '0.0985' }],
};
test('y\' = λy at λ = -50: the explicit methods grow, the implicit ones damp', async (t) => {
  for (const [name, [T, NT, moduli]] of Object.entries(stiffCases)) {
    await t.test(name, () => {
      const readout = core.stabilityReadout({ re: -50, im: 0 }, T, NT);
      assert.deepEqual(Array.from(readout.moduli, (m) => m.toFixed(4)), rows.map((row) => moduli[row.name]));
      assert.deepEqual(readout.growth, rows.map((row) => (row.implicit ? 'bounded' : 'geometric')));
    });
  }
  // On the solution chart the trapezoidal values alternate in sign, (1 - 2.5)/(1 + 2.5) = -0.4286
  // a step; backward Euler's, 1/6 a step, do not.
  const run = core.runMethods({ re: -50, im: 0 }, 1, 10);
  const signs = (m) => Array.from(run.methods[m].real.subarray(1), Math.sign);
  assert.deepEqual(signs(Method.Trapezoidal), [-1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1]);
  assert.deepEqual(signs(Method.BackwardEuler), Array(11).fill(1));
  assert.equal(run.methods[Method.BackwardEuler].real[1].toFixed(4), '0.1667');
});

// A singular step, z = 1 for backward Euler (y' = y, T = 2, NT = 2): its
// readout is infinite, its run stops being drawn after the start, and every
// other method runs on and is drawn to the end.
test('a singular step stops only its own method', () => {
  const readout = core.stabilityReadout(Equation.Grow, 2, 2);
  assert.deepEqual(readout.z, { re: 1, im: 0 });
  assert.equal(readout.moduli[Method.BackwardEuler], Infinity);
  assert.equal(readout.moduli[Method.Trapezoidal].toFixed(4), '3.0000');
  const run = core.runMethods(Equation.Grow, 2, 2);
  assert.deepEqual(Array.from(run.methods[Method.BackwardEuler].drawn), [1, 0, 0, 0]);
  for (const [name, m] of methods)
    if (m !== Method.BackwardEuler) assert.deepEqual(Array.from(run.methods[m].drawn), [1, 1, 1, 1], name);
  assert.ok(run.methods[Method.Trapezoidal].real.every(Number.isFinite));
  // λ = 2 at the same grid: z = 2, the trapezoidal rule's turn.
  const trapezoidal = core.runMethods({ re: 2, im: 0 }, 2, 2).methods;
  assert.deepEqual(Array.from(trapezoidal[Method.Trapezoidal].drawn), [1, 0, 0, 0]);
  assert.deepEqual(Array.from(trapezoidal[Method.BackwardEuler].drawn), [1, 1, 1, 1]);
});

// The observed orders on y' = -y at T = 1, and for the same λ typed as y' = λy.
test('the implicit methods\' observed orders: backward Euler 0.99, trapezoidal 2.00', () => {
  for (const equation of [Equation.Decay, { re: -1, im: 0 }]) {
    const orders = core.orderStudy(equation, 1).observedOrders;
    assert.deepEqual([orders[Method.BackwardEuler].toFixed(2), orders[Method.Trapezoidal].toFixed(2)], ['0.99', '2.00']);
  }
});

// For y' = λy the solution chart's range is the exact curve's with a tenth
// of its span beyond either end, at least 0.1: e^{-50t} spans 0 … 1.
test('the solution chart\'s range for an own λ covers the exact curve', () => {
  const decay = core.exactCurve({ re: -50, im: 0 }, 1);
  assert.equal(decay.highest, 1.1);
  assert.ok(Math.abs(decay.lowest - (Math.exp(-50) - 0.1)) < 1e-15, String(decay.lowest));
  const flat = core.exactCurve({ re: 0, im: 0 }, 5);
  assert.deepEqual([flat.lowest, flat.highest], [0.9, 1.1]);
});

// The verdicts the readouts word, in the cases where a bare number misled:
// orders read far from the asymptotic range, errors as large as the solution
// (Euler's |R|^NT against e^{-40} = 4.2e-18 read 33.26, its 98 % of e^{-25}
// read 0.03, two-step's damped-away y read "not converging"), and leapfrog's
// modulus 1.0000 at z = i, where its run grows like n.
const orderCases = {
  'decay, T = 20: Euler\'s error as large as the solution':
    [Equation.Decay, null, 20, Method.Euler, 'asLargeAsSolution', '0.00', false],
  'oscillation, T = 20: Euler\'s error as large as the solution':
    [Equation.Oscillate, null, 20, Method.Euler, 'asLargeAsSolution', '0.00', false],
  'λ = -2+2i, T = 20: Euler\'s error as large as the solution':
    [Equation.Custom, { re: -2, im: 2 }, 20, Method.Euler, 'asLargeAsSolution', '0.00', false],
  'λ = -2+2i, T = 20: two-step\'s error as large as the solution':
    [Equation.Custom, { re: -2, im: 2 }, 20, Method.TwoStep, 'asLargeAsSolution', '0.00', false],
  'λ = -2+2i, T = 20: Runge-Kutta not yet in the asymptotic range':
    [Equation.Custom, { re: -2, im: 2 }, 20, Method.RungeKutta, 'notYetAsymptotic', '0.00', false],
  'λ = -5, T = 5: Euler\'s error as large as the solution':
    [Equation.Custom, { re: -5, im: 0 }, 5, Method.Euler, 'asLargeAsSolution', '0.00', false],
  'decay, T = 20: trapezoidal 1.88, steps still too coarse':
    [Equation.Decay, null, 20, Method.Trapezoidal, 'measured', '1.88', true],
  'oscillation, T = 20: Runge-Kutta 4.00, settled':
    [Equation.Oscillate, null, 20, Method.RungeKutta, 'measured', '4.00', false],
  'decay, T = 1: Euler 1.01, settled': [Equation.Decay, null, 1, Method.Euler, 'measured', '1.01', false],
};
test('the order readings: measured, whether the steps are still too coarse, or why not', async (t) => {
  for (const [name, [equation, lambda, T, method, verdict, order, coarse]] of Object.entries(orderCases)) {
    await t.test(name, () => {
      const reading = core.orderStudy(lambda ?? equation, T).readings[method];
      assert.deepEqual([reading.verdict, reading.order.toFixed(2), reading.stillTooCoarse], [verdict, order, coarse]);
    });
  }
});

// Leapfrog's verdict at z = iy·Δt against what a long run at that z does:
// bounded inside (-i, i), linear growth at its ends, geometric beyond and off
// the imaginary axis. Each z is reached as y' = iy (or y' = -y) with Δt = T/NT.
const leapFrogCases = {
  'z = 0.5i (T = 10, NT = 20): bounded': [Equation.Oscillate, 10, 20, 'bounded'],
  'z = i (T = 20, NT = 20): a double root, grows linearly': [Equation.Oscillate, 20, 20, 'linear'],
  'z = 1.5i (T = 15, NT = 10): grows': [Equation.Oscillate, 15, 10, 'geometric'],
  'z = -0.5 (T = 10, NT = 20): the parasitic root grows': [Equation.Decay, 10, 20, 'geometric'],
};
test('leapfrog\'s growth verdict is what its run does', async (t) => {
  for (const [name, [equation, T, NT, growth]] of Object.entries(leapFrogCases)) {
    await t.test(name, () => {
      assert.equal(core.stabilityReadout(equation, T, NT).growth[Method.LeapFrog], growth);
      const { real, imag } = core.runMethods(equation, T, NT).methods[Method.LeapFrog];
      const size = Array.from(real, (re, n) => Math.hypot(re, imag[n]));
      const largest = Math.max(...size);
      if (growth === 'bounded')
        assert.ok(largest < 1.5, `|y| stays near 1: ${largest}`);
      else if (growth === 'linear')
        // n ζⁿ: about 12 after 21 steps, far from bounded and far from 1.0000^n.
        assert.ok(largest > 10 && largest < 25, `|y| grows like n: ${largest}`);
      else
        assert.ok(largest > 100, `|y| grows like |ζ|ⁿ: ${largest}`);
    });
  }
  assert.equal(core.stabilityReadout(Equation.Oscillate, 20, 20).moduli[Method.LeapFrog].toFixed(4), '1.0000',
    'at z = i the modulus alone reads as stable');
});

// Arguments a page could send that the desktop's controls never do: each is
// thrown back, and the module stays usable after it.
const refused = {
  'NT = 0': ['runMethods', [Equation.Decay, 10, 0]],
  'NT = -5, a run that would never end': ['runMethods', [Equation.Decay, 10, -5]],
  'NT = 2000000': ['runMethods', [Equation.Decay, 10, 2000000]],
  'T = 0': ['runMethods', [Equation.Decay, 0, 10]],
  'T = NaN': ['exactCurve', [Equation.Grow, NaN]],
  'T = Infinity': ['orderStudy', [Equation.Grow, Infinity]],
  'T = -1 for the Δt readout': ['timeStep', [-1, 10]],
  'equation 3, y\' = λy without its λ': ['stabilityReadout', [3, 10, 40]],
  'equation 0.5': ['runMethods', [0.5, 10, 40]],
  'λ = NaN': ['runMethods', [{ re: NaN, im: 0 }, 10, 40]],
  'λ without its imaginary part': ['exactCurve', [{ re: -50 }, 10]],
  'λ = ∞': ['orderStudy', [{ re: -Infinity, im: 0 }, 10]],
  'an equation that is a word': ['orderStudy', ['decay', 10]],
  'equation -1': ['orderStudy', [-1, 10]],
  'a method past the last row': ['stabilityBoundary', [methodCount]],
  'z = NaN': ['amplificationAt', [NaN, 0]],
  'z = ∞i': ['amplificationAt', [0, Infinity]],
};
test('arguments out of range are refused with a RangeError', async (t) => {
  for (const [name, [fn, args]] of Object.entries(refused)) {
    await t.test(name, () => {
      assert.throws(() => core[fn](...args), RangeError);
      assert.equal(core.timeStep(10, 40), 0.25, 'still usable');
    });
  }
});
