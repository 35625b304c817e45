// SPDX-License-Identifier: GPL-3.0-or-later
// How fast Quenlith's page is in headless Chromium, beside a bare page that
// draws one empty uPlot chart, both served from this machine in one run:
//  - load to first contentful paint, the median of several fresh loads;
//  - a run's step (the computed step shown: three charts given new points)
//    against a redraw of the same three charts with the points they hold;
//  - everything the page downloads.
// A measurement, not a test: it prints the figures (the README records them)
// and fails only when the page does not load.
//
//   node web/benchmarks/page_speed.mjs [--loads N] [--steps N]   (after scripts/build-web)
import { build } from 'esbuild';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { launch, serve } from '../tests/browser/browser.mjs';

const { values } = parseArgs({ options: { loads: { type: 'string', default: '9' }, steps: { type: 'string', default: '100' } } });
const loads = Number(values.loads);
const steps = Number(values.steps);
const web = fileURLToPath(new URL('..', import.meta.url));
const siteDir = process.env.QUENLITH_SITE ?? join(web, '../build-web/site');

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

async function firstPaint(url) {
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
    ready.push(await page.evaluate(() => performance.getEntriesByName('quenlith-ready')[0]?.startTime ?? NaN));
    bytes = received;
    await context.close();
  }
  return { paint: median(times), ready: median(ready), bytes };
}

try {
  const bare = await firstPaint(site.url + 'bare.html');
  const quenlith = await firstPaint(site.url + 'quenlith.html?equation=oscillation&time=20&steps=100');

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

  const ms = (x) => x.toFixed(2) + ' ms';
  console.log(`first contentful paint: quenlith.html ${ms(quenlith.paint)}, bare page ${ms(bare.paint)}, `
    + `ratio ${(quenlith.paint / bare.paint).toFixed(2)} (goal <= 2); every chart drawn at ${ms(quenlith.ready)}`);
  console.log(`a run's step ${ms(step)}, a redraw of the same charts ${ms(redraw)}, ratio ${(step / redraw).toFixed(2)} (goal <= 1.5)`);
  console.log(`downloaded by quenlith.html: ${(quenlith.bytes / 1024).toFixed(1)} KiB (goal < 1 MB); `
    + `bare page ${(bare.bytes / 1024).toFixed(1)} KiB`);
} finally {
  await chromium.close();
  await site.close();
  rmSync(folder, { recursive: true, force: true });
}
