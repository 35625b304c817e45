// SPDX-License-Identifier: GPL-3.0-or-later
// The site's service worker: after one visit every page of the site opens
// without a network. The build (tools/offline_site.mjs) writes above this
// text the list of every file of the site (`assets`) and the name of their
// cache (`cacheName`), which ends in a hash of all their contents: a new
// build that changes any file is a new worker with a new cache, and the old
// cache is deleted once the new worker has taken over (when no tab of the
// site is open any more, so that no page mixes the files of two builds).
/* global assets, cacheName */

// Every file at once, fetched past the browser's HTTP cache, or none: a
// worker whose cache misses a file does not install.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(assets.map((file) => new Request(file, { cache: 'reload' })))));
});

// The caches of older builds are deleted; the open pages are taken over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('workbench-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file of the site comes from the cache; its settings in the address
// (velmora.html?pulse=…) do not name another file. Anything else goes to the
// network as without the worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
