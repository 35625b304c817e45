// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the pages, taken by headless Chromium after a
// whole run, at a laptop's width:
//   quenlith       the leapfrog on y' = iy, T = 10, NT = 40;
//   velmora        Lax-Wendroff on the rectangle, 64 intervals, 40 steps, with
//                  the exact solution (its overshoot behind the edges);
// and on a phone (360 × 740, touch), the window as it is after Start was
// tapped and the run went to its end, the chart brought into view above the
// run's bar:
//   velmora-phone  the same run as velmora's.
//
//   node web/tools/screenshot.mjs quenlith|velmora|velmora-phone <picture.png>     (after scripts/build-web)
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve, waitUntilReady } from '../tests/browser/browser.mjs';

const velmoraRun = 'velmora.html?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1';
const pages = {
  quenlith: { address: 'quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog&run' },
  velmora: { address: velmoraRun + '&run' },
  'velmora-phone': { address: velmoraRun, phone: true },
};
const [program, output] = process.argv.slice(2);
if (!(program in pages) || !output) {
  console.error('usage: node web/tools/screenshot.mjs quenlith|velmora|velmora-phone <picture.png>');
  process.exit(2);
}
const { address, phone } = pages[program];
const site = await serve(process.env.WORKBENCH_SITE ?? join(fileURLToPath(new URL('../..', import.meta.url)), 'build-web/site'));
const chromium = await launch();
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
