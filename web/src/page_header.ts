// SPDX-License-Identifier: GPL-3.0-or-later
// The top of either page: the program's title, the links to the guide and
// the front page, the language menu, "Copy link" with what it did, and under
// them the notes on what the address asked for and did not get. The page
// retranslates the texts (texts) with its own.
import { Language, languageNames, languages, tr } from './i18n';
import { element } from './methods';
import { siteLinks } from './site_links';

export class PageHeader {
  // Each element with its English text.
  readonly texts: [HTMLElement, string][] = [];
  readonly siteLinks: [HTMLElement, string][];
  readonly languageBox: HTMLSelectElement;
  // The language menu and the copy buttons.
  readonly tools: HTMLElement;
  // "Link copied", until the address changes.
  readonly copyLinkStatus: HTMLElement;
  readonly notes: HTMLElement;

  constructor(root: HTMLElement, title: string, chooseLanguage: (language: Language) => void) {
    const top = element('header', { class: 'top' }, root);
    this.texts.push([element('h1', { id: 'title' }, top), title]);
    this.siteLinks = siteLinks(top);
    this.texts.push(...this.siteLinks);
    const tools = element('div', { class: 'tools' }, top);
    this.tools = tools;
    this.texts.push([element('label', { for: 'languageComboBox' }, tools), 'Language']);
    const languageBox = element('select', { id: 'languageComboBox' }, tools);
    for (const l of languages) element('option', { value: l, text: languageNames[l], lang: l }, languageBox);
    languageBox.addEventListener('change', () => chooseLanguage(languageBox.value as Language));
    this.languageBox = languageBox;
    const copyButton = element('button', { id: 'copyLinkButton', type: 'button' }, tools);
    this.texts.push([copyButton, 'Copy link']);
    const copied = element('span', { id: 'copyLinkStatus', role: 'status' }, tools);
    this.copyLinkStatus = copied;
    // Without a clipboard (a page served over plain http from another
    // machine has none), the address is shown to be copied by hand.
    copyButton.addEventListener('click', () => {
      const showAddress = () => (copied.textContent = location.href);
      if (!navigator.clipboard) return showAddress();
      navigator.clipboard.writeText(location.href).then(() => (copied.textContent = tr('Link copied')), showAddress);
    });
    // A list of notes in a live region: the list keeps its role for its items.
    const notesStatus = element('div', { id: 'addressNotesStatus', role: 'status' }, root);
    this.notes = element('ul', { id: 'addressNotes', class: 'notes' }, notesStatus);
  }

  // One line per note, in the page's language; none hides the list.
  showNotes(notes: string[]): void {
    this.notes.replaceChildren();
    for (const note of notes) element('li', { text: note }, this.notes);
    this.notes.hidden = this.notes.childElementCount === 0;
  }
}
