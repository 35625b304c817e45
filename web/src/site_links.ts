// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from a page to the rest of the site: the guide for a class
// (experiments.html) and the front page (index.html), as two links in the
// page's header. The header retranslates their texts with its own.
import { Language } from './i18n';
import { element } from './methods';

export function siteLinks(header: HTMLElement): [HTMLElement, string][] {
  const nav = element('nav', { class: 'site' }, header);
  return [
    [element('a', { id: 'guideLink', href: 'experiments.html' }, nav), 'Guide of experiments'],
    [element('a', { id: 'indexLink', href: 'index.html' }, nav), 'Numerics workbenches'],
  ];
}

// A language chosen in the address or on the page goes on with the links,
// so that the guide and the front page open in it as the page's own address
// keeps it; a language the browser chose is left to the browser there too.
export function carryLanguage(links: [HTMLElement, string][], language: Language | null): void {
  for (const [link] of links) {
    const page = (link.getAttribute('href') ?? '').split('?')[0];
    link.setAttribute('href', language === null ? page : `${page}?lang=${language}`);
  }
}
