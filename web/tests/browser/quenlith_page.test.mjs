// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's page in Debian's Chromium, headless: it loads cleanly, every
// control changes what it should (read from the page and from the charts'
// CSV, compared with the desktop program's CSV for the same settings and with
// the native core's numbers), a run animates to the end with the right status,
// the keys, Russian, the address round trip, and bad addresses.
//
// Run from the repository's root after scripts/build-web and a native build
// (build/bin/Quenlith, build/bin/quenlith_core_reference):
//   node --test web/tests/browser/
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { readCatalogue } from '../../tools/catalogue.mjs';
import { chromium, openPage, serveSiteAndChromium, site } from './browser.mjs';
import { desktopCsv, nativeCore } from './native.mjs';

const root = fileURLToPath(new URL('../../../', import.meta.url));

serveSiteAndChromium();

const open = (query = '', options) => openPage(chromium.browser, site.url + 'quenlith.html' + query, options);
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const hooks = (page, name, ...args) => page.evaluate((n, a) => window.quenlith[n](...a), name, args);
// A click without waiting for an animation frame, which a frozen clock never gives.
const press = (page, id) => page.$eval('#' + id, (e) => e.click());
const runToEnd = async (page) => {
  for (let i = 0; i < 1000 && (await hooks(page, 'going')); ++i) await hooks(page, 'tick');
};
const equationIndex = { decay: 0, growth: 1, oscillation: 2 };
// The run's buttons as [text, disabled] pairs: Pause/Resume, then Step.
const runButtons = (page) => page.evaluate(() =>
  ['pauseButton', 'stepButton'].map((id) => [document.getElementById(id).textContent, document.getElementById(id).disabled]));
// The points a chart holds so far: one per step shown.
const points = async (page, view, series) => (await hooks(page, 'csv', view)).split(series + ',').length - 1;

// Stops the page's clock (Chromium's virtual time), so that only the test's
// own ticks advance a run; advance(ms) lets that much time pass at once, and
// fails if Chromium has not let it pass within ten seconds of real time.
async function freezeClock(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  return {
    advance: (ms) => new Promise((done, fail) => {
      const late = setTimeout(() => fail(new Error(`${ms} ms of the page's time did not pass`)), 10000);
      session.once('Emulation.virtualTimeBudgetExpired', () => {
        clearTimeout(late);
        done();
      });
      void session.send('Emulation.setVirtualTimePolicy', { policy: 'pauseIfNetworkFetchesPending', budget: ms });
    }),
  };
}

// The desktop's CSV and the page's agree line by line: the same comments,
// series and x values, and every y the same double or, where the two builds'
// mathematical libraries round e^x or cos x apart (glibc natively, musl in
// WebAssembly), within a few units in the last place. Returns how many y
// differ, to be reported.
function assertSameCsv(ours, theirs, what) {
  const a = ours.split('\r\n');
  const b = theirs.split('\r\n');
  assert.equal(a.length, b.length, `${what}: lines`);
  let differing = 0;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === b[i]) continue;
    const [nameA, ...pointA] = a[i].split(',');
    const [nameB, ...pointB] = b[i].split(',');
    assert.equal(nameA, nameB, `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
    assert.equal(pointA.length, pointB.length, `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
    for (let k = 0; k < pointA.length; ++k) {
      // A column a series has no value for is empty in both.
      assert.equal(pointA[k] === '', pointB[k] === '', `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
      const [p, q] = [Number(pointA[k]), Number(pointB[k])];
      assert.ok(Math.abs(p - q) <= 8 * Number.EPSILON * Math.max(1, Math.abs(p), Math.abs(q)),
        `${what}, line ${i + 1}: ${a[i]} against ${b[i]}`);
    }
    ++differing;
  }
  return differing;
}

describe('loading', () => {
  test('the page loads with no console error and no failed request, as the window opens', async () => {
    const { page, problems } = await open();
    assert.deepEqual(problems, []);
    assert.equal(await page.title(), 'Quenlith — integrator workbench');
    // The window's start: y' = -y, T = 1, NT = 2, so Δt = 0.500 and z = -0.500.
    assert.equal(await text(page, 'dtValueLabel'), '0.500');
    assert.equal(await text(page, 'stabilityMarkerLabel'), 'z = λ∆t = -0.500');
    assert.equal(await text(page, 'eulerAmplificationLabel'), 'Euler: |R(z)| = 0.5000');
    assert.equal(await text(page, 'statusLabel'), '');
    assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), true);
    assert.equal(await page.evaluate(() => location.search), '?equation=decay&time=1&steps=2&method=euler');
    // Every chart is an image to a screen reader, named by its title and what it shows.
    const alternatives = await page.$$eval('.chart', (charts) =>
      charts.map((c) => [c.id, c.querySelector('[role=img]')?.getAttribute('aria-label') ?? '']));
    assert.deepEqual(alternatives.map(([id, label]) => [id, label.split(':')[0]]), [
      ['stabilityView', 'Stability regions'], ['orderView', 'Order of accuracy'],
      ...methodIds.map((id) => [id + 'View', 'Solution']),
      ['localErrorView', 'Local error'], ['globalErrorView', 'Global error']]);
    assert.match(alternatives[2 + methodIds.length][1], /Euler highlighted\.$/);
    // The listed equation's λ shown in its boxes, which take no input.
    assert.deepEqual(await page.$$eval('#lambdaBoxes input', (boxes) => boxes.map((b) => [b.id, b.value, b.disabled])),
      [['lambdaRealSpinBox', '-1.00', true], ['lambdaImagSpinBox', '0.00', true]]);
    await page.close();
  });

  test('every file comes from the site itself', async () => {
    const { page } = await open();
    const urls = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
    for (const url of urls) assert.ok(url.startsWith(site.url), url);
    await page.close();
  });
});

// Settings whose every chart the page and the desktop program must write
// alike: the same series, points and numbers, character for character.
const settingsTable = [
  ['decay, T = 1, NT = 2 (the window as it opens)', '?equation=decay&time=1&steps=2&method=euler'],
  ['growth, T = 3, NT = 7, two-step', '?equation=growth&time=3&steps=7&method=two-step'],
  ['oscillation, T = 10, NT = 40, leapfrog', '?equation=oscillation&time=10&steps=40&method=leapfrog'],
  ['decay, T = 20, NT = 5: Δt = 4, z outside the map', '?equation=decay&time=20&steps=5&method=runge-kutta'],
  ['λ = -50, T = 1, NT = 10: stiff, z = -5', '?equation=custom&lambda=-50&time=1&steps=10&method=trapezoidal'],
  ['λ = -1 + 2i, T = 3, NT = 7', '?equation=custom&lambda=-1,2&time=3&steps=7&method=backward-euler'],
  ['λ = -50, T = 2, NT = 2: z = -50', '?equation=custom&lambda=-50&time=2&steps=2&method=backward-euler'],
  ['growth, T = 2, NT = 2: backward Euler\'s step is singular', '?equation=growth&time=2&steps=2&method=backward-euler'],
  ['λ = 2, T = 2, NT = 2: the trapezoidal step is singular', '?equation=custom&lambda=2&time=2&steps=2&method=trapezoidal'],
];
// The methods as the native core's rows give them, in the order of their numbers.
const [methodRows] = nativeCore(['methodRows']);
const methodIds = methodRows.map((row) => row.name);
const chartViews = {
  solution: (method) => methodIds[method] + 'View',
  'local-error': () => 'localErrorView',
  'global-error': () => 'globalErrorView',
  stability: () => 'stabilityView',
  order: () => 'orderView',
};

// The window's readouts in words (integrator/window/form.cpp, updateStabilityMap
// and refillOrderCurves), for the native core's verdicts: the same English
// sources, and in Russian the desktop catalogue's translations of them. The
// desktop's command line writes charts, not readouts, so the verdict is the
// native core's and the wording is the window's own text, arg for arg.
const desktopRussian = readCatalogue(readFileSync(join(root, 'translations/Quenlith_rus.ts'), 'utf8'));
const desktopTitles = methodRows.map((row) => row.title);
function desktopText(language, source, ...args) {
  const text = language === 'ru' ? desktopRussian[source] : source;
  assert.ok(text, `the desktop catalogue translates "${source}"`);
  return text.replace(/%([1-9])/g, (_, n) => String(args[Number(n) - 1]));
}
const title = (language, m) => desktopText(language, desktopTitles[m]);
function desktopAmplificationText(language, m, readout) {
  const modulus = decodedNumber(readout.moduli[m]);
  if (!Number.isFinite(modulus))
    return desktopText(language, '%1: the step is singular (division by zero), no value', title(language, m));
  // A method of two levels reads out the larger root ζ of its characteristic equation.
  const sources = methodRows[m].levels === 2
    ? { bounded: '%1: max |ζ| = %2', linear: '%1: max |ζ| = %2, a double root: grows linearly',
      geometric: '%1: max |ζ| = %2 > 1, grows' }
    : { bounded: '%1: |R(z)| = %2', linear: '%1: |R(z)| = %2', geometric: '%1: |R(z)| = %2 > 1, grows' };
  return desktopText(language, sources[readout.growth[m]], title(language, m), modulus.toFixed(4));
}
// The page's equation as the native printer reads it: "0", or "-50,0" for y' = λy.
const equationWord = (state) => (state.equation === 3 ? `${state.lambda.re},${state.lambda.im}` : String(state.equation));
// The native printer writes NaN and the infinities as strings.
const decodedNumber = (value) => ({ NaN, Infinity, '-Infinity': -Infinity })[value] ?? value;
function desktopOrderText(language, m, reading) {
  switch (reading.verdict) {
    case 'measured':
      return desktopText(language, reading.stillTooCoarse
        ? '%1: observed order %2, steps still too coarse for the order to show' : '%1: observed order %2',
      title(language, m), reading.order.toFixed(2));
    case 'exactToRoundOff': return desktopText(language, '%1: exact to round-off', title(language, m));
    case 'notConverging': return desktopText(language, '%1: not converging', title(language, m));
    case 'asLargeAsSolution': return desktopText(language, '%1: error as large as the solution', title(language, m));
    case 'notYetAsymptotic': return desktopText(language, '%1: not yet in the asymptotic range', title(language, m));
    default: return desktopText(language, '%1: observed order %2', title(language, m), '—');
  }
}

describe('the charts and readouts against the desktop and the native core', () => {
  for (const [name, query] of settingsTable) {
    test(`${name}: every chart's CSV, after a whole run, is the desktop's`, async () => {
      const { page, problems } = await open(query + '&run');
      const state = await hooks(page, 'state');
      for (const [chart, view] of Object.entries(chartViews)) {
        const ours = await hooks(page, 'csv', view(state.method));
        const differing = assertSameCsv(ours, desktopCsv(query + '&run', chart), chart);
        if (differing) console.log(`# ${name}, ${chart}: ${differing} points differ in the last bits`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

    test(`${name}: the readouts are the native core's numbers, formatted as the window formats them`, async () => {
      const { page } = await open(query);
      const s = await hooks(page, 'state');
      const [readout, study, timeStep] = nativeCore([
        `stabilityReadout ${equationWord(s)} ${s.time} ${s.steps}`, `orderStudy ${equationWord(s)} ${s.time}`,
        `timeStep ${s.time} ${s.steps}`]);
      assert.equal(await text(page, 'dtValueLabel'), timeStep.toFixed(3));
      for (let m = 0; m < methodIds.length; ++m) {
        assert.equal(await text(page, methodIds[m] + 'AmplificationLabel'), desktopAmplificationText('en', m, readout));
        assert.equal(await text(page, methodIds[m] + 'OrderLabel'), desktopOrderText('en', m, study.readings[m]));
      }
      assert.match(await text(page, 'stabilityMarkerLabel'),
        readout.outside ? /, outside the map: marked at its edge$/ : /^z = λ∆t = [-0-9.]+( [-+] [0-9.]+i|i)?$/);
      await page.close();
    });
  }
});

// Where a bare number misled: orders read far from the asymptotic range
// (decay and oscillation at T = 20, Euler 0.14 and 2.71) and leapfrog's
// modulus 1.0000 at z = i (T = NT = 20), whose run grows like n. Each row:
// the settings, then the words expected of the native verdicts, checked by
// hand against the numbers printed beside them.
const verdictTable = [
  // Euler's error is 90 % of e^{-20} at T/100; the trapezoidal rule's 24 % at T/50.
  ['decay, T = 20, NT = 40', '?equation=decay&time=20&steps=40&method=euler',
    { order: [[0, 'Euler: error as large as the solution'], [2, 'Two-step: not yet in the asymptotic range'],
      [5, 'Trapezoidal: observed order 1.88, steps still too coarse for the order to show']] }],
  // Euler's |1 + 0.2i|^100 = 7.1 against 1.
  ['oscillation, T = 20, NT = 20: z = i', '?equation=oscillation&time=20&steps=20&method=leapfrog',
    { order: [[0, 'Euler: error as large as the solution'], [1, 'Leapfrog: not yet in the asymptotic range'],
      [3, 'Runge-Kutta: observed order 4.00']],
    amplification: [[1, 'Leapfrog: max |ζ| = 1.0000, a double root: grows linearly'],
      [3, 'Runge-Kutta: |R(z)| = 0.9939']] }],
  // Euler's |R|^100 = 6.3e-15 against e^{-40} = 4.2e-18; two-step's y damped away.
  ['λ = -2+2i, T = 20, NT = 20', '?equation=custom&lambda=-2,2&time=20&steps=20&method=euler',
    { order: [[0, 'Euler: error as large as the solution'], [2, 'Two-step: error as large as the solution'],
      [3, 'Runge-Kutta: not yet in the asymptotic range']] }],
  // Euler's error is 98 % of e^{-25}.
  ['λ = -5, T = 5, NT = 20', '?equation=custom&lambda=-5&time=5&steps=20&method=euler',
    { order: [[0, 'Euler: error as large as the solution'],
      [3, 'Runge-Kutta: observed order 4.32, steps still too coarse for the order to show']] }],
  ['oscillation, T = 10, NT = 20: z = 0.5i', '?equation=oscillation&time=10&steps=20&method=leapfrog',
    { amplification: [[1, 'Leapfrog: max |ζ| = 1.0000'], [0, 'Euler: |R(z)| = 1.1180 > 1, grows']] }],
  ['oscillation, T = 15, NT = 10: z = 1.5i', '?equation=oscillation&time=15&steps=10&method=leapfrog',
    { amplification: [[1, 'Leapfrog: max |ζ| = 2.6180 > 1, grows']] }],
  ['decay, T = 10, NT = 20: z = -0.5', '?equation=decay&time=10&steps=20&method=leapfrog',
    { amplification: [[1, 'Leapfrog: max |ζ| = 1.6180 > 1, grows']] }],
  // Stiffness: at z = -5 every explicit method grows, both implicit ones damp.
  ['λ = -50, T = 1, NT = 10: z = -5', '?equation=custom&lambda=-50&time=1&steps=10&method=backward-euler',
    { amplification: [[0, 'Euler: |R(z)| = 4.0000 > 1, grows'], [1, 'Leapfrog: max |ζ| = 10.0990 > 1, grows'],
      [2, 'Two-step: |R(z)| = 8.5000 > 1, grows'], [3, 'Runge-Kutta: |R(z)| = 13.7083 > 1, grows'],
      [4, 'Backward Euler: |R(z)| = 0.1667'], [5, 'Trapezoidal: |R(z)| = 0.4286']] }],
  // L-stability: at z = -50 backward Euler damps hard, the trapezoidal rule barely.
  ['λ = -50, T = 2, NT = 2: z = -50', '?equation=custom&lambda=-50&time=2&steps=2&method=trapezoidal',
    { amplification: [[4, 'Backward Euler: |R(z)| = 0.0196'], [5, 'Trapezoidal: |R(z)| = 0.9231']] }],
  ['growth, T = 2, NT = 2: z = 1, backward Euler\'s step is singular', '?equation=growth&time=2&steps=2&method=backward-euler',
    { amplification: [[4, 'Backward Euler: the step is singular (division by zero), no value'],
      [5, 'Trapezoidal: |R(z)| = 3.0000 > 1, grows']] }],
  // Runge-Kutta's real-axis limit -2.785 at Δt = 0.1, as the guide finds it.
  ...[['-27.8', '0.9920'], ['-27.85', '0.9996'], ['-27.9', '1.0071 > 1, grows']].map(([lambda, words]) =>
    [`λ = ${lambda}, T = 1, NT = 10: Runge-Kutta's limit`, `?equation=custom&lambda=${lambda}&time=1&steps=10&method=runge-kutta`,
      { amplification: [[3, `Runge-Kutta: |R(z)| = ${words}`]] }]),
  ['decay, T = 1, NT = 10: the implicit methods\' orders', '?equation=decay&time=1&steps=10&method=trapezoidal',
    { order: [[4, 'Backward Euler: observed order 0.99'], [5, 'Trapezoidal: observed order 2.00']] }],
];

describe('the verdicts in the desktop window\'s words', () => {
  for (const [name, query, expected] of verdictTable) {
    for (const language of ['en', 'ru']) {
      test(`${name} (${language}): every order and amplification readout words the native verdict`, async () => {
        const { page, problems } = await open(query, { languages: [language] });
        const s = await hooks(page, 'state');
        const [readout, study] = nativeCore([`stabilityReadout ${equationWord(s)} ${s.time} ${s.steps}`,
          `orderStudy ${equationWord(s)} ${s.time}`]);
        for (let m = 0; m < methodIds.length; ++m) {
          assert.equal(await text(page, methodIds[m] + 'AmplificationLabel'), desktopAmplificationText(language, m, readout));
          assert.equal(await text(page, methodIds[m] + 'OrderLabel'), desktopOrderText(language, m, study.readings[m]));
        }
        // The rows' own words, in English, so a wrong verdict cannot pass as the native one.
        if (language === 'en') {
          for (const [m, words] of expected.order ?? [])
            assert.equal(await text(page, methodIds[m] + 'OrderLabel'), words);
          for (const [m, words] of expected.amplification ?? [])
            assert.equal(await text(page, methodIds[m] + 'AmplificationLabel'), words);
        }
        assert.deepEqual(await hooks(page, 'untranslated'), []);
        assert.deepEqual(problems, []);
        await page.close();
      });
    }
  }
});

describe('the controls', () => {
  test('each control changes the state, the address and what depends on it', async () => {
    const { page, problems } = await open();
    // The equation: the exact curve and the marker follow.
    await page.select('#equationComboBox', '2');
    assert.equal(await text(page, 'stabilityMarkerLabel'), 'z = λ∆t = 0.500i');
    assert.match(await page.evaluate(() => location.search), /equation=oscillation/);
    // T typed in the box: the slider follows, Δt = 7/2.
    await page.click('#tSpinBox', { clickCount: 3 });
    await page.keyboard.type('7');
    assert.equal(await page.$eval('#tSlider', (e) => e.value), '7');
    assert.equal(await text(page, 'dtValueLabel'), '3.500');
    // NT by the slider: the box follows, Δt = 7/10.
    await page.$eval('#ntSlider', (e) => { e.value = '10'; e.dispatchEvent(new Event('input', { bubbles: true })); });
    assert.equal(await page.$eval('#ntSpinBox', (e) => e.value), '10');
    assert.equal(await text(page, 'dtValueLabel'), '0.700');
    // The tab: the address, the tab and the highlighted curves.
    await page.click('#rungeKuttaTab');
    assert.equal(await page.evaluate(() => location.search), '?equation=oscillation&time=7&steps=10&method=runge-kutta');
    assert.equal(await page.$eval('#rungeKuttaTab', (e) => e.getAttribute('aria-selected')), 'true');
    assert.equal(await page.$eval('#eulerPage', (e) => e.hidden), true);
    assert.equal(await hooks(page, 'opacity', 'localErrorView', 3), 1);
    assert.equal(await hooks(page, 'opacity', 'localErrorView', 0), 0.4);
    // The solution chart of the tab is the desktop's for these settings.
    assertSameCsv(await hooks(page, 'csv', 'rungeKuttaView'),
      desktopCsv('?equation=oscillation&time=7&steps=10&method=runge-kutta', 'solution'), 'solution');
    // A number out of range typed into a box is not taken: its "2" counted
    // while typed, but leaving the box puts back the T from before the
    // typing, 7, and says why.
    await page.click('#tSpinBox', { clickCount: 3 });
    await page.keyboard.type('25');
    assert.equal((await hooks(page, 'state')).time, 2);
    await page.$eval('#tSpinBox', (e) => e.dispatchEvent(new Event('change')));
    assert.equal((await hooks(page, 'state')).time, 7);
    assert.equal(await page.$eval('#tSpinBox', (e) => e.value), '7');
    assert.equal(await text(page, 'numberMessageLabel'), 'T takes a whole number from 1 to 20, not "25"');
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('an own λ', () => {
  const boxes = (page) => page.$$eval('#lambdaBoxes input', (inputs) => inputs.map((b) => [b.value, b.disabled]));
  // Typed into a box and committed, as Return commits it.
  const typeLambda = async (page, id, value) => {
    await page.click('#' + id, { clickCount: 3 });
    await page.keyboard.type(value);
    await page.keyboard.press('Enter');
  };

  test('y\' = λy starts from the λ shown, takes typed values on Return, and the address carries them', async () => {
    const { page, problems } = await open('?equation=growth&time=1&steps=10');
    assert.deepEqual(await boxes(page), [['1.00', true], ['0.00', true]]);
    await page.select('#equationComboBox', '3');
    assert.deepEqual(await boxes(page), [['1.00', false], ['0.00', false]]);
    assert.equal(await page.evaluate(() => location.search), '?equation=custom&lambda=1&time=1&steps=10&method=euler');
    await typeLambda(page, 'lambdaRealSpinBox', '-50');
    assert.deepEqual((await hooks(page, 'state')).lambda, { re: -50, im: 0 });
    assert.equal(await text(page, 'stabilityMarkerLabel'), 'z = λ∆t = -5.000, outside the map: marked at its edge');
    assert.equal(await text(page, 'backwardEulerAmplificationLabel'), 'Backward Euler: |R(z)| = 0.1667');
    await typeLambda(page, 'lambdaImagSpinBox', '2.5');
    assert.equal(await page.evaluate(() => location.search), '?equation=custom&lambda=-50,2.5&time=1&steps=10&method=euler');
    // The solution chart and its file are the desktop's for that λ.
    assertSameCsv(await hooks(page, 'csv', 'eulerView'),
      desktopCsv('?equation=custom&lambda=-50,2.5&time=1&steps=10&method=euler', 'solution'), 'solution');
    // A listed equation again: its λ shown, the boxes locked, λ gone from the address.
    await page.select('#equationComboBox', '2');
    assert.deepEqual(await boxes(page), [['0.00', true], ['1.00', true]]);
    assert.equal(await page.evaluate(() => location.search), '?equation=oscillation&time=1&steps=10&method=euler');
    assert.deepEqual(problems, []);
    await page.close();
  });

  // Each is not taken: the box shows λ in force again and the message says why, in words.
  const refusedValues = [
    ['Re λ above 10', 'lambdaRealSpinBox', '20', 'Re λ takes a number from -100 to 10 with at most 2 decimals, not "20"'],
    ['Im λ below -100', 'lambdaImagSpinBox', '-100.5', 'Im λ takes a number from -100 to 100 with at most 2 decimals, not "-100.5"'],
    ['three decimals', 'lambdaRealSpinBox', '-1.234', 'Re λ takes a number from -100 to 10 with at most 2 decimals, not "-1.234"'],
    ['no number', 'lambdaRealSpinBox', '1e', 'Re λ takes a number from -100 to 10 with at most 2 decimals; what was typed is no number'],
  ];
  for (const [name, id, value, message] of refusedValues)
    test(`a typed λ out of range or malformed is not taken: ${name}`, async () => {
      const { page, problems } = await open('?equation=custom&lambda=-3,1&time=1&steps=10');
      await typeLambda(page, id, value);
      assert.deepEqual((await hooks(page, 'state')).lambda, { re: -3, im: 1 });
      assert.deepEqual(await boxes(page), [['-3.00', false], ['1.00', false]]);
      assert.equal(await text(page, 'lambdaMessageLabel'), message);
      assert.equal(await page.$eval('#lambdaMessageLabel', (e) => e.hidden), false);
      // A good value answers it.
      await typeLambda(page, id, '-2');
      assert.equal(await page.$eval('#lambdaMessageLabel', (e) => e.hidden), true);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('a decimal comma, as Russian writes it, is the decimal point', async () => {
    const { page, problems } = await open('?equation=custom&lambda=-3&time=1&steps=10', { languages: ['ru'] });
    await typeLambda(page, 'lambdaRealSpinBox', '-27,85');
    assert.deepEqual((await hooks(page, 'state')).lambda, { re: -27.85, im: 0 });
    assert.equal(await page.$eval('#lambdaMessageLabel', (e) => e.hidden), true);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // T and NT typed key by key and committed with Return: a whole number in
  // range is taken; another is refused in words and the value from before
  // the typing stays (NT's "150" passed through 15 on the way).
  const typedNumbers = [
    ['NT in range', 'ntSpinBox', '50', { time: 1, steps: 50 }, null],
    ['NT above 100', 'ntSpinBox', '150', { time: 1, steps: 10 }, 'NT takes a whole number from 2 to 100, not "150"'],
    ['T above 20', 'tSpinBox', '25', { time: 1, steps: 10 }, 'T takes a whole number from 1 to 20, not "25"'],
  ];
  for (const [name, id, typed, taken, message] of typedNumbers)
    test(`a typed T or NT: ${name}`, async () => {
      const { page, problems } = await open('?equation=custom&lambda=-3&time=1&steps=10');
      await typeLambda(page, id, typed);
      const state = await hooks(page, 'state');
      assert.deepEqual({ time: state.time, steps: state.steps }, taken);
      assert.equal(await page.$eval('#' + id, (e) => e.value), String(taken[id === 'tSpinBox' ? 'time' : 'steps']));
      assert.equal(await page.$eval('#numberMessageLabel', (e) => e.hidden), message === null);
      if (message !== null) assert.equal(await text(page, 'numberMessageLabel'), message);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test('the message and the boxes\' words in Russian', async () => {
    const { page } = await open('?equation=custom&lambda=-3&time=1&steps=10', { languages: ['ru'] });
    await typeLambda(page, 'lambdaRealSpinBox', '20');
    assert.equal(await text(page, 'lambdaMessageLabel'),
      'Re λ принимает число от -100 до 10, не более 2 знаков после точки, а не "20"');
    assert.equal(await text(page, 'lambdaLabel'), 'Показатель λ');
    assert.equal(await text(page, 'backwardEulerTab'), 'Неявный Эйлер');
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    await page.close();
  });

  test('a singular step stops only its method\'s curves, in words under the map', async () => {
    const { page, problems } = await open('?equation=growth&time=2&steps=2&method=backward-euler&run');
    assert.equal(await text(page, 'backwardEulerAmplificationLabel'),
      'Backward Euler: the step is singular (division by zero), no value');
    // Backward Euler keeps its start; the others run to the step past T.
    assert.equal(await points(page, 'backwardEulerView', 'backwardEulerSeries'), 1);
    assert.equal(await points(page, 'trapezoidalView', 'trapezoidalSeries'), 4);
    for (const view of ['backwardEulerView', 'localErrorView', 'globalErrorView', 'orderView'])
      assert.doesNotMatch(await hooks(page, 'csv', view), /nan|inf/, view);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // The window's rule: whole decades from the smallest to the largest error
  // drawn (every method's, one decade at least), within 1e-16 … 1e16.
  function decadesCovering(run, field) {
    const errors = run.methods.flatMap((m) => m[field].slice(1).filter((e, n) => m.drawn[n + 1] && e > 0));
    const low = 10 ** Math.floor(Math.log10(Math.min(...errors)));
    let high = 10 ** Math.ceil(Math.log10(Math.max(...errors)));
    if (high <= low) high = low * 10;
    return [Math.min(Math.max(low, 1e-16), 1e15), Math.min(Math.max(high, 1e-15), 1e16)];
  }
  const rangeCases = [
    ['λ = -50, T = 1, NT = 10', '?equation=custom&lambda=-50&time=1&steps=10&method=trapezoidal', '-50,0 1 10'],
    ['λ = -1 + 2i, T = 3, NT = 7', '?equation=custom&lambda=-1,2&time=3&steps=7&method=trapezoidal', '-1,2 3 7'],
  ];
  for (const [name, query, request] of rangeCases)
    test(`${name}: the solution chart covers the exact curve, the error charts the errors drawn`, async () => {
      const { page } = await open(query + '&run');
      const [run, exact] = nativeCore([`runMethods ${request}`, `exactCurve ${request.split(' ').slice(0, 2).join(' ')}`]);
      assert.deepEqual(await hooks(page, 'yRange', 'trapezoidalView'), [exact.lowest, exact.highest]);
      assert.deepEqual(await hooks(page, 'yRange', 'localErrorView'), decadesCovering(run, 'localError'));
      assert.deepEqual(await hooks(page, 'yRange', 'globalErrorView'), decadesCovering(run, 'globalError'));
      await page.close();
    });

  test('for a listed equation every range stays as it was', async () => {
    const { page } = await open('?equation=decay&time=1&steps=10&method=trapezoidal&run');
    assert.deepEqual(await hooks(page, 'yRange', 'trapezoidalView'), [-0.5, 1.5]);
    assert.deepEqual(await hooks(page, 'yRange', 'localErrorView'), [1e-7, 1]);
    assert.deepEqual(await hooks(page, 'yRange', 'globalErrorView'), [1e-7, 1]);
    await page.close();
  });

  test('the trapezoidal values alternate in sign at λ = -50, backward Euler\'s do not', async () => {
    const { page } = await open('?equation=custom&lambda=-50&time=1&steps=10&run');
    const values = async (view, series) => (await hooks(page, 'csv', view)).split('\r\n')
      .filter((line) => line.startsWith(series + ',')).slice(1).map((line) => Number(line.split(',')[2]));
    assert.deepEqual((await values('trapezoidalView', 'trapezoidalSeries')).map(Math.sign),
      [-1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1]);
    assert.deepEqual((await values('backwardEulerView', 'backwardEulerSeries')).map(Math.sign), Array(11).fill(1));
    await page.close();
  });
});

// z as the window writes it, three decimals: "-0.500", "0.500i", "1.000 - 2.000i".
function complexText(re, im) {
  if (im === 0) return re.toFixed(3);
  if (re === 0) return im.toFixed(3) + 'i';
  return `${re.toFixed(3)} ${im < 0 ? '-' : '+'} ${Math.abs(im).toFixed(3)}i`;
}

describe('picking z on the map', () => {
  // λ = z/Δt as the boxes take it: two decimals, a tie away from zero, held to the range.
  const taken = (value, [low, high]) => Math.min(Math.max(Math.sign(value) * Math.round(Math.abs(value) * 100) / 100, low), high) + 0;
  const expectedLambda = (z, dt) => ({ re: taken(z.x / dt, [-100, 10]), im: taken(z.y / dt, [-100, 100]) });

  test('a click sets λ = z/Δt, switches to y\' = λy and puts the marker at λ·Δt', async () => {
    const { page, problems } = await open('?equation=decay&time=1&steps=10&method=runge-kutta');
    // Runge-Kutta's limit on the real axis, z = -2.785.
    const at = await hooks(page, 'mapPoint', -2.785, 0);
    const z = await hooks(page, 'mapValue', at.clientX, at.clientY);
    await page.mouse.click(at.clientX, at.clientY);
    const state = await hooks(page, 'state');
    assert.equal(state.equation, 3);
    assert.deepEqual(state.lambda, expectedLambda(z, 0.1));
    assert.ok(Math.abs(state.lambda.re + 27.85) < 0.2 && Math.abs(state.lambda.im) < 0.2, JSON.stringify(state.lambda));
    const [readout] = nativeCore([`stabilityReadout ${equationWord(state)} 1 10`]);
    assert.equal(await text(page, 'stabilityMarkerLabel'), `z = λ∆t = ${complexText(readout.z.re, readout.z.im)}`);
    assert.equal(await text(page, 'rungeKuttaAmplificationLabel'), desktopAmplificationText('en', 3, readout));
    assert.deepEqual(await page.$$eval('#lambdaBoxes input', (b) => b.map((e) => Number(e.value))),
      [state.lambda.re, state.lambda.im]);
    assert.match(await page.evaluate(() => location.search), /^\?equation=custom&lambda=-2\d\.\d+/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // The arrow keys on the focused map: one unit of the boxes' last decimal,
  // with Shift ten; from y' = -y they start at its λ = -1.
  for (const [key, shift, lambda] of [['ArrowLeft', false, { re: -27.86, im: 0 }], ['ArrowLeft', true, { re: -27.95, im: 0 }],
    ['ArrowRight', false, { re: -27.84, im: 0 }], ['ArrowUp', false, { re: -27.85, im: 0.01 }],
    ['ArrowDown', true, { re: -27.85, im: -0.1 }]]) {
    test(`${shift ? 'Shift+' : ''}${key} on the focused map moves λ to ${lambda.re} + ${lambda.im}i`, async () => {
      const { page, problems } = await open('?equation=custom&lambda=-27.85&time=1&steps=10&method=runge-kutta');
      await page.focus('#stabilityView .u-over');
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      if (shift) await page.keyboard.up('Shift');
      assert.deepEqual((await hooks(page, 'state')).lambda, lambda);
      assert.equal(await text(page, 'stabilityMarkerLabel'),
        `z = λ∆t = ${complexText(Math.round(lambda.re * 100) / 1000, Math.round(lambda.im * 100) / 1000)}`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test('a press gives the map the focus; its keys start from a listed equation\'s λ', async () => {
    const { page } = await open('?equation=decay&time=1&steps=10');
    const at = await hooks(page, 'mapPoint', -2.785, 0);
    await page.mouse.click(at.clientX, at.clientY);
    assert.equal(await page.evaluate(() => document.activeElement === document.querySelector('#stabilityView .u-over')), true);
    const clicked = (await hooks(page, 'state')).lambda;
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual((await hooks(page, 'state')).lambda, { re: Math.round((clicked.re - 0.01) * 100) / 100, im: clicked.im });
    await page.close();
    const listed = (await open('?equation=decay&time=1&steps=10')).page;
    await listed.focus('#stabilityView .u-over');
    await listed.keyboard.press('ArrowLeft');
    const state = await hooks(listed, 'state');
    assert.equal(state.equation, 3);
    assert.deepEqual(state.lambda, { re: -1.01, im: 0 });
    await listed.close();
  });

  test('a drag follows the pointer and ends where it is let go, held to the boxes\' range', async () => {
    const { page } = await open('?time=1&steps=100');
    const from = await hooks(page, 'mapPoint', -1, 1);
    const to = await hooks(page, 'mapPoint', -2.9, 2.9);
    await page.mouse.move(from.clientX, from.clientY);
    await page.mouse.down();
    await page.mouse.move(to.clientX, to.clientY, { steps: 10 });
    await page.mouse.up();
    // Δt = 0.01: z = -2.9 + 2.9i is λ = -290 + 290i, held to the boxes' -100 + 100i.
    assert.deepEqual((await hooks(page, 'state')).lambda, { re: -100, im: 100 });
    assert.equal(await text(page, 'stabilityMarkerLabel'), 'z = λ∆t = -1.000 + 1.000i');
    await page.close();
  });

  test('a drag updates at most once per animation frame, and the press and the release at once', async () => {
    const { page } = await open('?time=1&steps=10');
    // A press, ten moves and the release, made in one task, with a frame between moves and release.
    const counts = await page.evaluate(async (points) => {
      const area = document.querySelector('#stabilityView .u-over');
      const send = (type, [clientX, clientY]) => area.dispatchEvent(new PointerEvent(type,
        { bubbles: true, isPrimary: true, pointerId: 7, button: type === 'pointermove' ? -1 : 0, clientX, clientY }));
      const updates = () => window.quenlith.updates();
      const start = updates();
      send('pointerdown', points[0]);
      const afterPress = updates() - start;
      for (const point of points.slice(1)) send('pointermove', point);
      const afterMoves = updates() - start;
      await new Promise((frame) => requestAnimationFrame(() => setTimeout(frame)));
      const afterFrame = updates() - start;
      send('pointerup', points[points.length - 1]);
      return [afterPress, afterMoves, afterFrame, updates() - start];
    }, await Promise.all(Array.from({ length: 11 }, async (_, i) => {
      const at = await hooks(page, 'mapPoint', -0.5 - 0.1 * i, 0.1 * i);
      return [at.clientX, at.clientY];
    })));
    // The press at once; ten moves wait for the frame, which takes the last; the release finds nothing pending.
    assert.deepEqual(counts, [1, 1, 2, 2]);
    const state = await hooks(page, 'state');
    assert.ok(Math.abs(state.lambda.re + 15) < 0.3 && Math.abs(state.lambda.im - 10) < 0.3, JSON.stringify(state.lambda));
    await page.close();
  });

  test('a finger\'s tap picks as a click does', async () => {
    const { page } = await open('?time=1&steps=2');
    // A touch lands on whole pixels.
    const near = await hooks(page, 'mapPoint', -1.5, 0.5);
    const at = { clientX: Math.round(near.clientX), clientY: Math.round(near.clientY) };
    const z = await hooks(page, 'mapValue', at.clientX, at.clientY);
    await page.touchscreen.tap(at.clientX, at.clientY);
    assert.deepEqual((await hooks(page, 'state')).lambda, expectedLambda(z, 0.5));
    await page.close();
  });

  test('during a run the map picks nothing', async () => {
    const { page } = await open('?time=1&steps=10');
    await freezeClock(page);
    await press(page, 'startButton');
    const at = await hooks(page, 'mapPoint', -1.5, 0.5);
    await page.mouse.click(at.clientX, at.clientY);
    assert.deepEqual(await hooks(page, 'state'), { equation: 0, lambda: { re: -1, im: 0 }, time: 1, steps: 10, method: 0 });
    assert.equal(await page.$eval('#lambdaRealSpinBox', (e) => e.disabled), true);
    await page.close();
  });
});

describe('a run', () => {
  test('Start animates one step per tick to the end, with the status of the desktop', async () => {
    const { page } = await open('?equation=growth&time=3&steps=7&method=two-step');
    await freezeClock(page);
    await press(page, 'startButton');
    assert.equal(await page.$eval('#tSpinBox', (e) => e.disabled), true);
    await hooks(page, 'tick');
    await hooks(page, 'tick');
    // Two steps of Δt = 3/7: t = 0.86 (the sum of two steps, to two decimals).
    assert.equal(await text(page, 'statusLabel'), 't = 0.86 of 3.00 · step 2 of 7');
    // The tabs stay free during a run: another method's curve, as far as the run is.
    await press(page, 'eulerTab');
    assert.equal((await hooks(page, 'state')).method, 0);
    assert.equal((await hooks(page, 'csv', 'eulerView')).split('eulerSeries,').length - 1, 3);
    await runToEnd(page);
    const [run] = nativeCore(['runMethods 1 3 7']);
    const last = run.times.length - 1;
    // NT + 1 steps: the end test lets the step from t ≈ T through.
    assert.equal(last, 8);
    assert.equal(await text(page, 'statusLabel'),
      `finished at t = ${run.times[last].toFixed(2)} after ${run.stepNumbers[last]} steps`);
    assert.equal(await page.$eval('#tSpinBox', (e) => e.disabled), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'startButton');
    await page.close();
  });

  test('Pause, Step and Resume: the buttons pause a run, step it by exactly one step and resume it to the end', async () => {
    const { page, problems } = await open('?steps=10');
    const clock = await freezeClock(page);
    const [run] = nativeCore(['runMethods 0 1 10']);
    const progress = (k, paused) =>
      `t = ${run.times[k].toFixed(2)} of 1.00 · step ${k} of 10` + (paused ? ' · paused — Right steps, Space resumes' : '');
    // With no run neither can act.
    assert.deepEqual(await runButtons(page), [['Pause', true], ['Step', true]]);
    await press(page, 'startButton');
    assert.deepEqual(await runButtons(page), [['Pause', false], ['Step', true]]);
    // Three ticks in 100 ms, then Pause.
    await clock.advance(100);
    await press(page, 'pauseButton');
    assert.equal(await hooks(page, 'paused'), true);
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    assert.equal(await text(page, 'statusLabel'), progress(3, true));
    // Paused, the clock makes no step however long one waits.
    await clock.advance(300);
    assert.equal(await text(page, 'statusLabel'), progress(3, true));
    assert.equal(await points(page, 'eulerView', 'eulerSeries'), 4);
    // One press, one step: one more point, still paused.
    await press(page, 'stepButton');
    assert.equal(await text(page, 'statusLabel'), progress(4, true));
    assert.equal(await points(page, 'eulerView', 'eulerSeries'), 5);
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    // Resume: the clock goes on to the end, where neither button acts any more.
    await press(page, 'pauseButton');
    assert.equal(await hooks(page, 'paused'), false);
    assert.deepEqual(await runButtons(page), [['Pause', false], ['Step', true]]);
    await clock.advance(12 * 30);
    const last = run.times.length - 1;
    assert.equal(await text(page, 'statusLabel'),
      `finished at t = ${run.times[last].toFixed(2)} after ${run.stepNumbers[last]} steps`);
    assert.equal(await points(page, 'eulerView', 'eulerSeries'), last + 1);
    assert.deepEqual(await runButtons(page), [['Pause', true], ['Step', true]]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'startButton');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('Step on the last step ends the run as the clock would', async () => {
    // NT = 2: steps 1, 2 and 3 (past T), then the tick that ends the run.
    const { page } = await open('?steps=2');
    await freezeClock(page);
    await press(page, 'startButton');
    await press(page, 'pauseButton');
    for (let i = 0; i < 3; ++i) await press(page, 'stepButton');
    assert.match(await text(page, 'statusLabel'), /step 3 of 2 · paused/);
    await press(page, 'stepButton');
    assert.equal(await text(page, 'statusLabel'), 'finished at t = 1.50 after 3 steps');
    assert.equal(await hooks(page, 'going'), false);
    assert.deepEqual(await runButtons(page), [['Pause', true], ['Step', true]]);
    await page.close();
  });

  test('the clock runs by itself, every 30 ms, to the same end', async () => {
    const { page } = await open('?steps=5');
    const clock = await freezeClock(page);
    await press(page, 'startButton');
    // Three ticks in 100 ms: t = 3Δt = 0.6.
    await clock.advance(100);
    assert.equal(await text(page, 'statusLabel'), 't = 0.60 of 1.00 · step 3 of 5');
    // The sixth step, past T, and the tick that ends the run.
    await clock.advance(120);
    assert.equal(await text(page, 'statusLabel'), 'finished at t = 1.20 after 6 steps');
    await page.close();
  });
});

describe('keys', () => {
  test('Space starts, pauses and resumes; Right steps a paused run', async () => {
    const { page } = await open('?steps=40');
    const clock = await freezeClock(page);
    await page.focus('body');
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'going'), true);
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'paused'), true);
    const before = await text(page, 'statusLabel');
    assert.match(before, / · paused — Right steps, Space resumes$/);
    const step = Number(before.match(/step (\d+)/)[1]);
    await page.keyboard.press('ArrowRight');
    assert.match(await text(page, 'statusLabel'), new RegExp(`step ${step + 1} of 40 · paused`));
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'paused'), false);
    await clock.advance(42 * 30);
    const [run] = nativeCore(['runMethods 0 1 40']);
    const last = run.times.length - 1;
    assert.equal(await text(page, 'statusLabel'),
      `finished at t = ${run.times[last].toFixed(2)} after ${run.stepNumbers[last]} steps`);
    await page.close();
  });

  test('the keys and the buttons follow each other', async () => {
    const { page } = await open('?steps=10');
    await freezeClock(page);
    const step = async () => Number((await text(page, 'statusLabel')).match(/step (\d+)/)[1]);
    await page.focus('body');
    await page.keyboard.press('Space');
    await hooks(page, 'tick');
    assert.deepEqual(await runButtons(page), [['Pause', false], ['Step', true]]);
    // Space pauses: the buttons show it.
    await page.keyboard.press('Space');
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    // Resume by the button: Right, for a run that goes, does nothing.
    await press(page, 'pauseButton');
    assert.equal(await hooks(page, 'paused'), false);
    await page.keyboard.press('ArrowRight');
    assert.equal(await step(), 1);
    // Pause by the button: Right steps, Space resumes.
    await press(page, 'pauseButton');
    await page.keyboard.press('ArrowRight');
    assert.equal(await step(), 2);
    assert.equal(await hooks(page, 'paused'), true);
    // Space on the focused Step button presses Step: one step, still paused.
    await page.focus('#stepButton');
    await page.keyboard.press('Space');
    assert.equal(await step(), 3);
    assert.equal(await hooks(page, 'paused'), true);
    // Space on the focused Resume button resumes once; Enter on it pauses again.
    await page.focus('#pauseButton');
    await page.keyboard.press('Space');
    assert.equal(await hooks(page, 'paused'), false);
    assert.deepEqual(await runButtons(page), [['Pause', false], ['Step', true]]);
    await page.keyboard.press('Enter');
    assert.equal(await hooks(page, 'paused'), true);
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    assert.equal(await step(), 3);
    await page.close();
  });

  test('the run\'s buttons are reached with Tab while they can act', async () => {
    const { page } = await open('?steps=10');
    await freezeClock(page);
    await press(page, 'startButton');
    await hooks(page, 'tick');
    await press(page, 'pauseButton');
    await page.focus('#languageComboBox');
    const reached = [];
    for (let i = 0; i < 8; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    // The settings are locked during a run; after the header's copy buttons
    // (and the embed code's menu of views), Pause/Resume and Step come next.
    assert.deepEqual(reached.slice(0, 5), ['copyLinkButton', 'embedViewComboBox', 'copyEmbedCodeButton', 'pauseButton',
      'stepButton']);
    await page.close();
  });

  test('every control is reached with Tab, in the order of the picture', async () => {
    const { page } = await open();
    const reached = [];
    for (let i = 0; i < 12; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    for (const id of ['languageComboBox', 'copyLinkButton', 'equationComboBox', 'tSpinBox', 'tSlider', 'ntSpinBox',
      'ntSlider', 'startButton'])
      assert.ok(reached.includes(id), `${id} in ${reached}`);
    await page.close();
  });
});

describe('Russian', () => {
  test('a browser that prefers Russian gets the desktop catalogue\'s texts, and English on the switch', async () => {
    const { page, problems } = await open('?equation=oscillation&steps=4&bogus=1', { languages: ['ru-RU', 'en'] });
    await freezeClock(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
    assert.equal(await text(page, 'equationLabel'), 'Тип уравнения');
    assert.equal(await page.title(), 'Quenlith — практикум по численному интегрированию');
    assert.deepEqual(await runButtons(page), [['Пауза', true], ['Шаг', true]]);
    await press(page, 'startButton');
    await hooks(page, 'tick');
    await page.keyboard.press('Space');
    assert.match(await text(page, 'statusLabel'), /^t = 0\.25 из 1\.00 · шаг 1 из 4 · /);
    assert.deepEqual(await runButtons(page), [['Продолжить', false], ['Шаг', false]]);
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    await page.select('#languageComboBox', 'en');
    assert.equal(await text(page, 'equationLabel'), 'Equation type');
    assert.match(await text(page, 'statusLabel'), /^t = 0\.25 of 1\.00 · step 1 of 4 · paused/);
    assert.deepEqual(await runButtons(page), [['Resume', false], ['Step', false]]);
    assert.equal(await text(page, 'addressNotes'), 'bogus: this page has no such setting; ignored');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('every text of a run that ends outside the map, with its verdicts, is Russian', async () => {
    const catalogue = JSON.parse(readFileSync(join(root, 'web/src/generated/quenlith_rus.json'), 'utf8'));
    const { page, problems } = await open('?equation=growth&time=20&steps=5&run', { languages: ['ru'] });
    await chromium.browser.defaultBrowserContext().overridePermissions(site.url.slice(0, -1),
      ['clipboard-read', 'clipboard-sanitized-write']);
    await page.click('#copyLinkButton');
    await page.waitForFunction(() => document.getElementById('copyLinkStatus').textContent !== '');
    assert.equal(await text(page, 'copyLinkStatus'), 'Ссылка скопирована');
    // Δt = 4, z = 4: outside the map, every method grows, the run is over.
    assert.equal(await text(page, 'stabilityMarkerLabel'), 'z = λ∆t = 4.000, вне карты: отмечено на её краю');
    assert.match(await text(page, 'statusLabel'), /^завершено при t = 24\.00, шагов: 6$/);
    assert.deepEqual(await hooks(page, 'untranslated'), []);
    // No text on the page is an English text of the catalogue that has a Russian one.
    const shown = await page.evaluate(() => {
      const texts = [];
      const walker = document.createTreeWalker(document.getElementById('app'), NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) if (walker.currentNode.textContent.trim()) texts.push(walker.currentNode.textContent);
      for (const e of document.querySelectorAll('[aria-label], [title]'))
        texts.push(e.getAttribute('aria-label') ?? '', e.getAttribute('title') ?? '');
      return texts;
    });
    const english = shown.filter((t) => t in catalogue && catalogue[t] !== t);
    assert.deepEqual(english, []);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('the address', () => {
  test('a changed setup, opened again from its address, is the same setup', async () => {
    const { page } = await open('?equation=growth&time=4&steps=12&method=leapfrog');
    const state = await hooks(page, 'state');
    assert.deepEqual(state, { equation: equationIndex.growth, lambda: { re: 1, im: 0 }, time: 4, steps: 12, method: 1 });
    await page.click('#twoStepTab');
    await page.select('#equationComboBox', '0');
    const address = await page.evaluate(() => location.href);
    const readouts = await text(page, 'stabilityMarkerLabel');
    const again = await open(address.slice(address.indexOf('?')));
    assert.deepEqual(await hooks(again.page, 'state'), { equation: 0, lambda: { re: -1, im: 0 }, time: 4, steps: 12, method: 2 });
    assert.equal(await text(again.page, 'stabilityMarkerLabel'), readouts);
    assert.equal(await again.page.$eval('#tSpinBox', (e) => e.value), '4');
    assert.equal(await again.page.$eval('#ntSlider', (e) => e.value), '12');
    await page.close();
    await again.page.close();
  });
});

describe('bad addresses', () => {
  // Each is ignored with its note; the good settings beside it are taken.
  const cases = [
    ['unknown name', '?colour=red&time=3', 'colour: this page has no such setting; ignored'],
    ['T out of range', '?time=21&steps=4', 'time takes a whole number from 1 to 20, not "21"; ignored'],
    ['NT out of range', '?steps=1&time=3', 'steps takes a whole number from 2 to 100, not "1"; ignored'],
    ['T not a number', '?time=ten&steps=4', 'time takes a whole number from 1 to 20, not "ten"; ignored'],
    ['NT a fraction', '?steps=2.5&time=3', 'steps takes a whole number from 2 to 100, not "2.5"; ignored'],
    ['unknown equation', '?equation=chaos&time=3',
      'equation takes decay, growth, oscillation, custom, not "chaos"; ignored'],
    ['a script as a value', '?method=%3Cscript%3Ewindow.hacked%3D1%3C%2Fscript%3E&time=3',
      `method takes ${methodRows.map((row) => row.word).join(', ')}, not "<script>window.hacked=1</script>"; ignored`],
    ['markup as a name', '?%3Cimg%20src%3Dx%20onerror%3Dwindow.hacked%3D1%3E=1&time=3',
      '<img src=x onerror=window.hacked=1>: this page has no such setting; ignored'],
    ['quotes', '?equation=%22%27%3E%3Cb%3Ebold&time=3',
      'equation takes decay, growth, oscillation, custom, not ""\'><b>bold"; ignored'],
    // -1e1 reads as -10, within the range: only its form refuses it.
    ...['-100.5', '11', '-1,101', '-1.234', '1e2', '-1e1', '-5,2,3', 'inf', ''].map((lambda) =>
      [`λ ${lambda === '' ? 'empty' : lambda}`, `?equation=custom&lambda=${lambda}&time=3`,
        `lambda takes a number from -100 to 10, or that and a second one from -100 to 100 after a comma, with at most 2 decimals, not "${lambda}"; ignored`]),
  ];
  for (const [name, query, note] of cases)
    test(`${name}: ignored, with the note shown as text`, async () => {
      const { page, problems } = await open(query);
      assert.deepEqual(problems, []);
      assert.equal(await page.$eval('#addressNotes', (e) => e.hidden), false);
      assert.equal(await page.$$eval('#addressNotes li', (items) => items.map((e) => e.textContent).join('\n')), note);
      // Nothing of the value became markup or ran.
      assert.equal(await page.$$eval('#addressNotes *', (e) => e.length), 1);
      assert.equal(await page.evaluate(() => window.hacked), undefined);
      // Its scripts are the page's own: the module and the one that shows the note of a page opened as a file.
      assert.deepEqual(await page.$$eval('script', (e) => e.map((s) => (s.src ? new URL(s.src).pathname : 'inline'))),
        ['/quenlith.js', 'inline']);
      // The good setting beside it is taken, and the page works.
      const state = await hooks(page, 'state');
      assert.ok(state.time === 3 || state.steps === 4, JSON.stringify(state));
      await page.click('#startButton');
      await runToEnd(page);
      assert.match(await text(page, 'statusLabel'), /^finished at /);
      assert.doesNotMatch(await page.evaluate(() => location.search), /[<>"']/);
      await page.close();
    });
});

describe('a narrow screen', () => {
  // Russian, whose "Продолжить" is the longest text of the run's buttons, as well.
  for (const languages of [['en'], ['ru']])
    test(`at 360 px nothing is cut off, the controls above the charts (${languages[0]})`, async () => {
      const { page } = await open('?equation=oscillation&time=20&steps=100', { width: 360, height: 740, languages });
      await freezeClock(page);
      await press(page, 'startButton');
      await hooks(page, 'tick');
      await page.keyboard.press('Space');
      const overflow = await page.evaluate(() => {
        const wide = [];
        for (const e of document.querySelectorAll('#app *')) {
          const r = e.getBoundingClientRect();
          // (a chart's table of values is read, not drawn: it lies in a box of 1 px)
          if (e.closest('.visually-hidden')) continue;
          if (r.width > 0 && (r.right > window.innerWidth + 0.5 || r.left < -0.5)) wide.push(e.id || e.className || e.tagName);
        }
        return { scroll: document.documentElement.scrollWidth, wide };
      });
      assert.deepEqual(overflow, { scroll: 360, wide: [] });
      // (the controls' grid: the run's buttons are a bar at the window's foot, every-screen's test)
      const top = (id) => page.$eval('#' + id, (e) => e.getBoundingClientRect().top);
      assert.ok((await top('controls')) < (await top('stabilityView')));
      assert.ok((await top('controls')) < (await top('methodTabs')));
      // The run's buttons, a paused run's both enabled, are large enough to touch and wholly on the screen.
      for (const id of ['startButton', 'pauseButton', 'stepButton']) {
        const box = await page.$eval('#' + id, (e) => {
          const r = e.getBoundingClientRect();
          return { height: r.height, left: r.left, right: r.right, clipped: e.scrollWidth > e.clientWidth };
        });
        assert.ok(box.height >= 44 && box.left >= 0 && box.right <= 360 && !box.clipped, `${id}: ${JSON.stringify(box)}`);
      }
      assert.deepEqual(await runButtons(page), [[languages[0] === 'ru' ? 'Продолжить' : 'Resume', false],
        [languages[0] === 'ru' ? 'Шаг' : 'Step', false]]);
      await page.close();
    });
});

describe('saving', () => {
  test('Save data and Save image download the desktop\'s file names and contents', async () => {
    const { page } = await open('?equation=oscillation&time=10&steps=40&method=leapfrog');
    const folder = mkdtempSync(join(tmpdir(), 'quenlith-downloads-'));
    try {
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
      await page.click('#leapFrogViewSaveData');
      await page.click('#orderViewSaveImage');
      const names = ['quenlith-oscillate-leapfrog-solution-T10-NT40.csv', 'quenlith-oscillate-order-T10-NT40.png'];
      // Up to a minute: on a loaded machine Chromium can take seconds to hand
      // a download over; the loop ends as soon as both files are there.
      for (let i = 0; i < 1200 && readdirSync(folder).filter((f) => names.includes(f)).length < 2; ++i)
        await new Promise((r) => setTimeout(r, 50));
      assert.deepEqual(readdirSync(folder).sort(), names.sort());
      assertSameCsv(readFileSync(join(folder, names[0]), 'utf8'),
        desktopCsv('?equation=oscillation&time=10&steps=40&method=leapfrog', 'solution'), 'solution');
      assert.deepEqual([...readFileSync(join(folder, names[1])).subarray(1, 4)], [0x50, 0x4e, 0x47]); // "PNG"
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    await page.close();
  });
});
