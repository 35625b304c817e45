// SPDX-License-Identifier: GPL-3.0-or-later
// The links of index.html's list of experiments, as [page, settings] pairs
// in order (settings: the address's names and values).
export function experimentLinks(html) {
  const list = html.match(/<ol class="experiments">([\s\S]*?)<\/ol>/)[1];
  return [...list.matchAll(/<a href="([a-z]+\.html)(?:\?([^"]*))?">/g)].map(([, page, query = '']) =>
    [page, Object.fromEntries(new URLSearchParams(query.replace(/&amp;/g, '&')))]);
}
