// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the pages, taken by headless Chromium after a
// whole run, at a laptop's width:
//   quenlith       the leapfrog on y' = iy, T = 10, NT = 40;
//   velmora        Lax-Wendroff on the rectangle, 64 intervals, 40 steps, with
//                  the exact solution (its overshoot behind the edges);
// and on a phone (360 × 740, touch), the window as it is after Start was
// tapped and the run went to its end, the chart brought into view above the
// run's bar:
//   velmora-phone  the same run as velmora's;
// and embedded in a course page of another origin (embed=solution, the frame
// of 900 × 600 that "Copy embed code" gives), after Start and the whole run:
//   velmora-embedded  the same run as velmora's.
//
//   node web/tools/screenshot.mjs quenlith|velmora|velmora-phone|velmora-embedded <picture.png>     (after scripts/build-web)
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve, waitUntilReady } from '../tests/browser/browser.mjs';

const velmoraRun = 'velmora.html?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1';
const pages = {
  quenlith: { address: 'quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog&run' },
  velmora: { address: velmoraRun + '&run' },
  'velmora-phone': { address: velmoraRun, phone: true },
  'velmora-embedded': { address: velmoraRun + '&embed=solution', embedded: true },
};

// A course page that frames the page at `src` as the embed code does.
const lesson = (src) => `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Lesson</title>
<link rel="icon" href="data:,"><style>body { font: 15px/1.4 system-ui, sans-serif; margin: 16px 24px; }
h1 { font-size: 1.3rem; margin: 0 0 4px; } p { margin: 0 0 10px; } iframe { border: 1px solid #999; }</style></head>
<body><h1>Lesson 4: the overshoot of a second-order scheme</h1>
<p>Press Start and watch the edges of the rectangle under Lax-Wendroff.</p>
<iframe id="lesson" src="${src}" width="900" height="600" title="Velmora: Solution"></iframe></body></html>`;
const [program, output] = process.argv.slice(2);
if (!(program in pages) || !output) {
  console.error('usage: node web/tools/screenshot.mjs quenlith|velmora|velmora-phone|velmora-embedded <picture.png>');
  process.exit(2);
}
const { address, phone, embedded } = pages[program];
const site = await serve(process.env.WORKBENCH_SITE ?? join(fileURLToPath(new URL('../..', import.meta.url)), 'build-web/site'));
const chromium = await launch();
if (embedded) {
  const courseDir = mkdtempSync(join(tmpdir(), 'course-'));
  writeFileSync(join(courseDir, 'lesson.html'), lesson(site.url + address));
  const course = await serve(courseDir);
  try {
    const { page, problems } = await openPage(chromium.browser, course.url + 'lesson.html', { width: 950, height: 700,
      workbench: false });
    const frame = await (await page.waitForSelector('#lesson')).contentFrame();
    await frame.waitForFunction(() => document.body?.dataset.ready === 'true', { timeout: 15000 });
    await frame.$eval('#startButton', (e) => e.click());
    for (let i = 0; i < 1000 && (await frame.evaluate(() => window.velmora.going())); ++i)
      await frame.evaluate(() => window.velmora.tick());
    if (problems.length) throw new Error(problems.join('\n'));
    await page.screenshot({ path: output });
    console.log(`wrote ${output}`);
  } finally {
    await chromium.close();
    await site.close();
    await course.close();
    rmSync(courseDir, { recursive: true, force: true });
  }
  process.exit(0);
}
try {
  const [width, height] = phone ? [360, 740] : [1280, 800];
  const { page, problems } = await openPage(chromium.browser, site.url + address, { width, height });
  // Velmora's order chart comes from its Worker: the picture waits for it.
  if (program.startsWith('velmora')) await page.waitForFunction(() => window.velmora.orderShown() > 0, { timeout: 60000 });
  if (phone) {
    // A phone's touch and less motion (the scroll to the chart is then at once).
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await page.reload({ waitUntil: 'load' });
    await waitUntilReady(page);
    await page.waitForFunction(() => window.velmora.orderShown() > 0, { timeout: 60000 });
    await page.tap('#startButton');
    for (let i = 0; i < 1000 && (await page.evaluate(() => window.velmora.going())); ++i)
      await page.evaluate(() => window.velmora.tick());
  }
  if (problems.length) throw new Error(problems.join('\n'));
  await page.screenshot({ path: output, fullPage: !phone });
  console.log(`wrote ${output}`);
} finally {
  await chromium.close();
  await site.close();
}
