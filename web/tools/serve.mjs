// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny static server for the built site, on 127.0.0.1 only: what a
// lecturer's laptop needs to try the pages, and what the browser tests serve
// them with. Any other static server does as well (the README says how).
//
//   node tools/serve.mjs <site folder> [port]     (port 8000, or a free one when it is taken)
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves a folder on the port (0: a free one); resolves to { url, close() }.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    let file = join(root, path);
    if (!file.startsWith(root)) file = root;
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () =>
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        // Closed with the connections a browser keeps open.
        close: () => new Promise((closed) => {
          server.close(closed);
          server.closeAllConnections();
        }),
      }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8000'] = process.argv.slice(2);
  const site = await serve(folder, Number(port)).catch(() => serve(folder, 0));
  console.log(`Serving ${resolve(folder)} at ${site.url}  (Velmora: ${site.url}velmora.html, Quenlith: ${site.url}quenlith.html; Ctrl+C stops)`);
}
