// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's rows of schemes as its core holds them (the bindings'
// schemeRows), for the tools and tests that run in Node.js: the module of
// <wasm folder> (default build-web/wasm, or VELMORA_WASM_DIR) is loaded as the
// page loads it, handed the .wasm's bytes since Node's fetch cannot read a file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));

export async function velmoraSchemeRows(wasmDir = process.env.VELMORA_WASM_DIR ?? path.join(root, 'build-web/wasm')) {
  const factory = (await import(pathToFileURL(path.join(wasmDir, 'velmora_core.js')).href)).default;
  const core = await factory({ wasmBinary: fs.readFileSync(path.join(wasmDir, 'velmora_core.wasm')) });
  return core.schemeRows();
}
