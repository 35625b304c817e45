// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the pages, taken by headless Chromium after a
// whole run, at a laptop's width:
//   quenlith  the leapfrog on y' = iy, T = 10, NT = 40;
//   velmora   Lax-Wendroff on the rectangle, 64 intervals, 40 steps, with
//             the exact solution (its overshoot behind the edges).
//
//   node web/tools/screenshot.mjs quenlith|velmora <picture.png>     (after scripts/build-web)
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve } from '../tests/browser/browser.mjs';

const pages = {
  quenlith: 'quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog&run',
  velmora: 'velmora.html?pulse=rectangle&intervals=64&steps=40&scheme=lax-wendroff&exact=1&run',
};
const [program, output] = process.argv.slice(2);
if (!(program in pages) || !output) {
  console.error('usage: node web/tools/screenshot.mjs quenlith|velmora <picture.png>');
  process.exit(2);
}
const site = await serve(process.env.WORKBENCH_SITE ?? join(fileURLToPath(new URL('../..', import.meta.url)), 'build-web/site'));
const chromium = await launch();
try {
  const { page, problems } = await openPage(chromium.browser, site.url + pages[program], { width: 1280, height: 800 });
  // Velmora's order chart comes from its Worker: the picture waits for it.
  if (program === 'velmora') await page.waitForFunction(() => window.velmora.orderShown() > 0, { timeout: 60000 });
  if (problems.length) throw new Error(problems.join('\n'));
  await page.screenshot({ path: output, fullPage: true });
  console.log(`wrote ${output}`);
} finally {
  await chromium.close();
  await site.close();
}
