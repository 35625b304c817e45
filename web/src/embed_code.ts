// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy embed code" beside "Copy link": the <iframe> that shows the view
// chosen in the menu beside it, with the current settings, in a frame of
// 900 × 600 (the size the embedded form is laid out for), for a course page
// or a slide. What it did is said where "Link copied" is, until the address changes.
import { withView } from './address_reading';
import { tr } from './i18n';
import { element } from './methods';
import { PageHeader } from './page_header';

export const embedWidth = 900;
export const embedHeight = 600;

// An attribute's value as HTML writes it: & " < > escaped.
const attribute = (text: string) =>
  text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// The snippet for the page at `address` (its settings' full address) showing `view`, titled `title`.
export function embedCode(address: string, view: string, title: string): string {
  const url = new URL(address);
  const src = url.origin + url.pathname + withView(url.search, view);
  return `<iframe src="${attribute(src)}" width="${embedWidth}" height="${embedHeight}" title="${attribute(title)}"></iframe>`;
}

// The menu of views (each the command line's word and its chart's English
// title) and the button, in the header's tools; their texts translated with
// the header's. `title` is the page's title, the frame's title before the view's.
export function offerEmbedCode(top: PageHeader, views: readonly (readonly [string, string])[], title: string): void {
  const label = element('label', { for: 'embedViewComboBox' }, top.tools);
  top.texts.push([label, 'Embedded view']);
  const menu = element('select', { id: 'embedViewComboBox' }, top.tools);
  for (const [word, chartTitle] of views) top.texts.push([element('option', { value: word }, menu), chartTitle]);
  const button = element('button', { id: 'copyEmbedCodeButton', type: 'button' }, top.tools);
  top.texts.push([button, 'Copy embed code']);
  // The status span follows the button, as "Link copied" follows its own.
  top.tools.appendChild(top.copyLinkStatus);
  button.addEventListener('click', () => {
    const chartTitle = views.find(([word]) => word === menu.value)?.[1] ?? '';
    const code = embedCode(location.href, menu.value, tr(title) + ': ' + tr(chartTitle));
    const showCode = () => (top.copyLinkStatus.textContent = code);
    if (!navigator.clipboard) return showCode();
    navigator.clipboard.writeText(code).then(() => (top.copyLinkStatus.textContent = tr('Embed code copied')), showCode);
  });
}
