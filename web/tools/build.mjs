// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the static site from the pages' sources: each program's Russian
// texts into src/generated/, the TypeScript bundles (each page's, and the
// Worker that computes Velmora's order study), the pages and styles, the
// guide for a class as experiments.html (from docs/experiments.md), and the
// cores' WebAssembly (built before by scripts/build-web) beside them, and
// what opens them offline (the manifests, the icons, the service worker).
// Every asset is local; nothing is fetched from elsewhere at run time.
//
//   node tools/build.mjs <wasm folder> <site folder>
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';

import { takeSchemeRows } from './guide_experiments.mjs';
import { guidePage } from './guide_page.mjs';
import { writeOfflineSite } from './offline_site.mjs';
import { velmoraSchemeRows } from './velmora_rows.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const root = resolve(web, '..');
const [wasmDir, siteDir] = process.argv.slice(2).map((p) => resolve(p));
if (!wasmDir || !siteDir) {
  console.error('usage: node tools/build.mjs <wasm folder> <site folder>');
  process.exit(2);
}

for (const [program, file] of [['Quenlith', 'quenlith_rus.json'], ['Velmora', 'velmora_rus.json']])
  execFileSync(process.execPath, [join(web, 'tools/catalogue.mjs'), join(root, `translations/${program}_rus.ts`),
    join(web, 'src/page_texts_rus.json'), join(web, 'src/generated', file)], { stdio: 'inherit' });

// The version the desktop programs write in their CSV files.
const version = readFileSync(join(root, 'CMakeLists.txt'), 'utf8').match(/project\([^)]*VERSION\s+([0-9.]+)/)[1];

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
await build({
  entryPoints: {
    quenlith: join(web, 'src/quenlith.ts'),
    velmora: join(web, 'src/velmora.ts'),
    velmora_order_worker: join(web, 'src/order_worker.ts'),
    site_page: join(web, 'src/site_page.ts'),
  },
  outdir: siteDir,
  bundle: true,
  format: 'esm',
  target: 'es2020',
  minify: true,
  sourcemap: false,
  define: { WORKBENCH_VERSION: JSON.stringify(version) },
  logLevel: 'warning',
});
for (const page of ['index.html', 'quenlith.html', 'quenlith.css', 'velmora.html', 'velmora.css', 'screens.css'])
  copyFileSync(join(web, 'pages', page), join(siteDir, page));
takeSchemeRows(await velmoraSchemeRows(wasmDir));
writeFileSync(join(siteDir, 'experiments.html'), guidePage(readFileSync(join(root, 'docs/experiments.md'), 'utf8')));
copyFileSync(join(web, 'node_modules/uplot/dist/uPlot.min.css'), join(siteDir, 'uPlot.min.css'));
for (const file of ['quenlith_core.js', 'quenlith_core.wasm', 'velmora_core.js', 'velmora_core.wasm'])
  copyFileSync(join(wasmDir, file), join(siteDir, file));
// Last, over every file above: the manifests, the icons and the service worker.
const cacheName = writeOfflineSite(siteDir, join(root, 'data/icons'), join(web, 'pages/service_worker.js'));
console.log(`site: ${siteDir} (cache ${cacheName})`);
