// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of Quenlith's page, taken by headless Chromium: the
// leapfrog on y' = iy, T = 10, NT = 40, after a whole run, at a laptop's width.
//
//   node web/tools/screenshot.mjs <picture.png>     (after scripts/build-web)
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, openPage, serve } from '../tests/browser/browser.mjs';

const [output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node web/tools/screenshot.mjs <picture.png>');
  process.exit(2);
}
const site = await serve(process.env.QUENLITH_SITE ?? join(fileURLToPath(new URL('../..', import.meta.url)), 'build-web/site'));
const chromium = await launch();
try {
  const { page, problems } = await openPage(chromium.browser,
    site.url + 'quenlith.html?equation=oscillation&time=10&steps=40&method=leapfrog&run', { width: 1280, height: 800 });
  if (problems.length) throw new Error(problems.join('\n'));
  await page.screenshot({ path: output, fullPage: true });
  console.log(`wrote ${output}`);
} finally {
  await chromium.close();
  await site.close();
}
