// SPDX-License-Identifier: GPL-3.0-or-later
// What makes the built site open without a network and install as two
// apps: each program's web-app manifest (its name, its page, its icon from
// data/icons), and the service worker (pages/service_worker.js) with the
// list of every file of the site and a cache named after a hash of all
// their contents, so that each build's files are one version.
import { createHash } from 'node:crypto';
import { copyFileSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// The two programs' apps: the page each opens, its name and colour (the
// icon's background).
const programs = [
  { page: 'velmora.html', name: 'Velmora \u2014 advection workbench', short: 'Velmora', icon: 'Velmora.svg',
    colour: '#2f5a9e' },
  { page: 'quenlith.html', name: 'Quenlith \u2014 integrator workbench', short: 'Quenlith', icon: 'Quenlith.svg',
    colour: '#23806a' },
];

export const serviceWorkerFile = 'service_worker.js';

// Writes the manifests and the icons, then the service worker over every file
// of the site folder; returns the cache's name.
export function writeOfflineSite(siteDir, iconsDir, workerSource) {
  for (const p of programs) {
    copyFileSync(join(iconsDir, p.icon), join(siteDir, p.icon));
    const manifest = {
      id: p.page,
      name: p.name,
      short_name: p.short,
      start_url: p.page,
      // The whole site: the guide and the other program open in the app's window.
      scope: './',
      display: 'standalone',
      background_color: '#ffffff',
      theme_color: p.colour,
      icons: [{ src: p.icon, sizes: 'any', type: 'image/svg+xml', purpose: 'any' }],
    };
    writeFileSync(join(siteDir, p.page.replace('.html', '.webmanifest')), JSON.stringify(manifest, null, 2) + '\n');
  }
  const files = readdirSync(siteDir).filter((f) => f !== serviceWorkerFile).sort();
  const hash = createHash('sha256');
  for (const f of files) hash.update(f).update('\0').update(readFileSync(join(siteDir, f))).update('\0');
  const cacheName = 'workbench-' + hash.digest('hex').slice(0, 16);
  // './' too: the site's address without a file name is its index.html.
  const assets = ['./', ...files];
  writeFileSync(join(siteDir, serviceWorkerFile), `const cacheName = ${JSON.stringify(cacheName)};\n`
    + `const assets = ${JSON.stringify(assets)};\n` + readFileSync(workerSource, 'utf8'));
  return cacheName;
}
