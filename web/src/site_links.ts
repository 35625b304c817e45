// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from a page to the rest of the site: the guide for a class
// (experiments.html) and the front page (index.html), as two links in the
// page's header. The header retranslates their texts with its own.
import { element } from './methods';

export function siteLinks(header: HTMLElement): [HTMLElement, string][] {
  const nav = element('nav', { class: 'site' }, header);
  return [
    [element('a', { id: 'guideLink', href: 'experiments.html' }, nav), 'Guide of experiments'],
    [element('a', { id: 'indexLink', href: 'index.html' }, nav), 'Numerics workbenches'],
  ];
}
