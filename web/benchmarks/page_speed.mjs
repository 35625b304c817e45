// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the pages are in headless Chromium, beside a bare page that draws
// one empty uPlot chart, all served from this machine in one run:
//  - load to first contentful paint, the median of several fresh loads;
//  - a run's step (the computed step shown: Quenlith's three charts given a
//    new point; Velmora's solution, limiter and total-variation charts of the
//    high-resolution tab given a new level, the exact curve at its time and
//    the step's (θ, φ) pairs) against a redraw of the same charts with the
//    points they hold; Velmora's steps that keep a snapshot apart;
//  - a run's step on a phone (360 × 740, touch, the CPU slowed 4× as a
//    phone's is against this machine's): its mean and its worst, each against
//    one 16.7 ms frame;
//  - everything the page downloads.
// A measurement, not a test: it prints the figures (the README records them)
// and fails only when a page does not load.
//
//   node web/benchmarks/page_speed.mjs [--loads N] [--steps N] [--page quenlith|velmora]   (after scripts/build-web)
import { build } from 'esbuild';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { launch, serve } from '../tests/browser/browser.mjs';

const { values } = parseArgs({ options: { loads: { type: 'string', default: '9' }, steps: { type: 'string', default: '100' },
  page: { type: 'string', multiple: true, default: ['quenlith', 'velmora'] } } });
const loads = Number(values.loads);
const steps = Number(values.steps);
const web = fileURLToPath(new URL('..', import.meta.url));
const siteDir = process.env.WORKBENCH_SITE ?? process.env.QUENLITH_SITE ?? join(web, '../build-web/site');

// The site and, beside it, the bare page.
const folder = mkdtempSync(join(tmpdir(), 'quenlith-speed-'));
cpSync(siteDir, folder, { recursive: true });
await build({ entryPoints: [join(web, 'benchmarks/bare.ts')], outfile: join(folder, 'bare.js'), bundle: true,
  format: 'esm', minify: true, logLevel: 'warning' });
writeFileSync(join(folder, 'bare.html'), '<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="stylesheet" '
  + 'href="uPlot.min.css"><script type="module" src="bare.js"></script></head><body></body></html>');

const site = await serve(folder);
const chromium = await launch();
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function firstPaint(url, readyMark) {
  const times = [];
  const ready = [];
  let bytes = 0;
  for (let i = 0; i < loads; ++i) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1366, height: 900 });
    let received = 0;
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    session.on('Network.loadingFinished', (e) => (received += e.encodedDataLength));
    await page.goto(url, { waitUntil: 'networkidle0' });
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
    times.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
    ready.push(await page.evaluate((mark) => performance.getEntriesByName(mark)[0]?.startTime ?? NaN, readyMark));
    bytes = received;
    await context.close();
  }
  return { paint: median(times), ready: median(ready), bytes };
}

const ms = (x) => x.toFixed(2) + ' ms';

async function measureQuenlith(bare) {
  const quenlith = await firstPaint(site.url + 'quenlith.html?equation=oscillation&time=20&steps=100', 'quenlith-ready');

  // Steps and redraws, alternately in blocks, on the largest run (NT = 100).
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 1366, height: 900 });
  await page.goto(site.url + 'quenlith.html?equation=oscillation&time=20&steps=100', { waitUntil: 'networkidle0' });
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const [step, redraw] = await page.evaluate(async (count) => {
    const q = window.quenlith;
    // uPlot draws at the end of the task's microtasks: each measured call waits for that.
    const time = async (f) => {
      const start = performance.now();
      for (let i = 0; i < count; ++i) {
        f();
        await Promise.resolve();
      }
      return (performance.now() - start) / count;
    };
    // One whole run first, unmeasured, so that the measured ones run compiled code.
    document.getElementById('startButton').click();
    while (q.going()) {
      q.tick();
      q.redraw();
      await Promise.resolve();
    }
    const stepTimes = [];
    const redrawTimes = [];
    for (let block = 0; block < 5; ++block) {
      document.getElementById('startButton').click();
      // A run of NT = 100 has 102 ticks: the measured ones stay inside it.
      stepTimes.push(await time(() => q.tick()));
      redrawTimes.push(await time(() => q.redraw()));
      while (q.going()) q.tick();
    }
    const mid = (xs) => [...xs].sort((a, b) => a - b)[2];
    return [mid(stepTimes), mid(redrawTimes)];
  }, Math.min(steps, 100));
  await page.close();

  console.log(`first contentful paint: quenlith.html ${ms(quenlith.paint)}, bare page ${ms(bare.paint)}, `
    + `ratio ${(quenlith.paint / bare.paint).toFixed(2)} (goal <= 2); every chart drawn at ${ms(quenlith.ready)}`);
  console.log(`a run's step ${ms(step)}, a redraw of the same charts ${ms(redraw)}, ratio ${(step / redraw).toFixed(2)} (goal <= 1.5)`);
  console.log(`downloaded by quenlith.html: ${(quenlith.bytes / 1024).toFixed(1)} KiB (goal < 1 MB); `
    + `bare page ${(bare.bytes / 1024).toFixed(1)} KiB`);
}

// Velmora's heaviest step: the high-resolution tab on 128 intervals and 100
// steps with the exact solution drawn, so a tick refills the solution chart
// (and its exact curve), the limiter's pairs and the total variation.
async function measureVelmora(bare) {
  const address = 'velmora.html?pulse=rectangle&intervals=128&steps=100&scheme=high-resolution&limiter=superbee&exact=1';
  const velmora = await firstPaint(site.url + address, 'velmora-ready');
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 1366, height: 900 });
  await page.goto(site.url + address, { waitUntil: 'networkidle0' });
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const [step, redraw, snapshotStep, singleRedraw] = await page.evaluate(async (count) => {
    const v = window.velmora;
    // uPlot draws at the end of the task's microtasks: each measured call waits for that.
    const block = async (f, n) => {
      const start = performance.now();
      for (let i = 0; i < n; ++i) {
        f();
        await Promise.resolve();
      }
      return (performance.now() - start) / n;
    };
    // The lines of the snapshots, named by their time ("t = 1.50"): more of
    // them after a step that kept one.
    const snapshots = () => (v.csv('highResolutionSolutionView').match(/^t = [\d.]+,/gm) ?? []).length;
    // One whole run first, unmeasured, so that the measured ones run compiled code.
    document.getElementById('startButton').click();
    while (v.going()) {
      v.tick();
      await Promise.resolve();
    }
    // In the first half of each run, steps and redraws alternately in blocks
    // of ten, the quietest block of each kept: on a shared machine the others
    // measure the neighbours. In the second half, one step at a time; those
    // that keep a snapshot (t passing 3, 4 and 5) beside single redraws,
    // medians of all.
    let steps = Infinity;
    let redraws = Infinity;
    const kept = [];
    const single = [];
    for (let run = 0; run < 10; ++run) {
      document.getElementById('startButton').click();
      for (let b = 0; b < Math.max(1, Math.floor(count / 20)) && v.going(); ++b) {
        steps = Math.min(steps, await block(() => v.tick(), 10));
        redraws = Math.min(redraws, await block(() => v.redraw(), 10));
      }
      while (v.going()) {
        const before = snapshots();
        const took = await block(() => v.tick(), 1);
        if (snapshots() > before) {
          kept.push(took);
          single.push(await block(() => v.redraw(), 1));
        }
      }
    }
    const mid = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    return [steps, redraws, mid(kept), mid(single)];
  }, Math.min(steps, 100));
  await page.close();

  console.log(`first contentful paint: velmora.html ${ms(velmora.paint)}, bare page ${ms(bare.paint)}, `
    + `ratio ${(velmora.paint / bare.paint).toFixed(2)} (goal <= 2); every chart drawn at ${ms(velmora.ready)}`);
  console.log(`Velmora: a run's step ${ms(step)}, a redraw of the same charts ${ms(redraw)}, ratio `
    + `${(step / redraw).toFixed(2)} (goal <= 1.5); a step keeping a snapshot ${ms(snapshotStep)}, a single redraw `
    + `${ms(singleRedraw)}, ratio ${(snapshotStep / singleRedraw).toFixed(2)} (goal <= 3)`);
  console.log(`downloaded by velmora.html: ${(velmora.bytes / 1024).toFixed(1)} KiB (goal < 1 MB)`);
}

// A whole run's steps, each with the drawing it asks for, on a phone-sized
// page with the CPU slowed 4×, after one unmeasured run.
async function measurePhone(name, address) {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.goto(site.url + address, { waitUntil: 'networkidle0' });
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const [mean, worst] = await page.evaluate(async (hook) => {
    const p = window[hook];
    const run = async (times) => {
      document.getElementById('startButton').click();
      while (p.going()) {
        const start = performance.now();
        p.tick();
        await Promise.resolve();
        times?.push(performance.now() - start);
      }
    };
    await run(null);
    const times = [];
    await run(times);
    return [times.reduce((a, b) => a + b, 0) / times.length, Math.max(...times)];
  }, name);
  await page.close();
  console.log(`${name} on a phone (360 × 740, CPU slowed 4×): a run's step ${ms(mean)} on average, `
    + `the worst ${ms(worst)} (goal: both within one 16.7 ms frame)`);
}

try {
  const bare = await firstPaint(site.url + 'bare.html', 'none');
  if (values.page.includes('quenlith')) await measureQuenlith(bare);
  if (values.page.includes('velmora')) await measureVelmora(bare);
  if (values.page.includes('quenlith')) await measurePhone('quenlith', 'quenlith.html?equation=oscillation&time=20&steps=100');
  if (values.page.includes('velmora'))
    await measurePhone('velmora', 'velmora.html?pulse=rectangle&intervals=128&steps=100&scheme=high-resolution&limiter=superbee&exact=1');
} finally {
  await chromium.close();
  await site.close();
  rmSync(folder, { recursive: true, force: true });
}
