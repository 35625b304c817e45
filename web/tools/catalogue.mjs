// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Russian texts: every message of the desktop catalogue
// (translations/Quenlith_rus.ts, the one Qt Linguist keeps), and beside them
// the few texts only the page shows (src/page_texts_rus.json). Written as one
// JSON object, English source → Russian, that the bundle imports.
//
//   node tools/catalogue.mjs <Quenlith_rus.ts> <page_texts_rus.json> <out.json>
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname } from 'node:path';

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescape = (text) =>
  text.replace(/&(#x[0-9a-f]+|#[0-9]+|amp|lt|gt|quot|apos);/gi, (_, name) =>
    name[0] === '#'
      ? String.fromCodePoint(name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : Number(name.slice(1)))
      : entities[name]);

// The catalogue's messages: a source and a translation that is neither empty
// nor marked unfinished or obsolete.
export function readCatalogue(text) {
  const messages = {};
  for (const [, body] of text.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = body.match(/<source>([\s\S]*?)<\/source>/);
    const translation = body.match(/<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/);
    if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(translation[1] ?? '')) continue;
    if (translation[2] === '') continue;
    messages[unescape(source[1])] = unescape(translation[2]);
  }
  return messages;
}

if (process.argv.length === 5) {
  const [catalogueFile, pageFile, outFile] = process.argv.slice(2);
  const catalogue = readCatalogue(readFileSync(catalogueFile, 'utf8'));
  const page = JSON.parse(readFileSync(pageFile, 'utf8'));
  // The desktop's word wins where both have a text.
  const merged = { ...page, ...catalogue };
  mkdirSync(dirname(outFile), { recursive: true });
  writeFileSync(outFile, JSON.stringify(merged, null, 1) + '\n');
}
