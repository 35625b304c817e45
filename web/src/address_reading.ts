// SPDX-License-Identifier: GPL-3.0-or-later
// What both pages' addresses share: the query's settings each read once, a
// flag's words, a value shown in a note at a length a note can hold, and the
// language the address chooses.
import { Language, languages, tr } from './i18n';

// A value or name as a note repeats it: a long one is cut, so that a pasted
// page of text does not fill the page again.
export function shownInNote(text: string): string {
  const longest = 40;
  return text.length > longest ? text.slice(0, longest) + '\u2026' : text;
}

// The words a flag takes in the address: present with no value or 1 for on,
// 0 for off.
export const flagWords: Record<string, boolean> = { '': true, '1': true, '0': false };

// The query's settings in order, each name once: a name given again is noted
// and its later values are ignored (the command line and a setup refuse a
// setting given twice; a page has nobody to refuse to, so it says so).
export function settingsOnce(query: string, notes: string[]): [string, string][] {
  const seen = new Set<string>();
  const settings: [string, string][] = [];
  for (const [name, value] of new URLSearchParams(query)) {
    if (seen.has(name)) {
      notes.push(tr('%1 is set twice; the second value, "%2", is ignored', shownInNote(name), shownInNote(value)));
      continue;
    }
    seen.add(name);
    settings.push([name, value]);
  }
  return settings;
}

// A word of `words` for the setting `name`, or null: another word is noted.
function takenWord(name: string, value: string, words: readonly string[], notes: string[]): string | null {
  if (words.includes(value)) return value;
  notes.push(tr('%1 takes %2, not "%3"; ignored', name, words.join(', '), shownInNote(value)));
  return null;
}

// The query with name=value after its settings.
function appended(query: string, name: string, value: string): string {
  const separator = query === '' ? '?' : query === '?' ? '' : '&';
  return query + separator + name + '=' + value;
}

// The address's lang=en or lang=ru chooses the page's language over the
// browser's preferred ones; another word is noted and the browser's choice
// stands. Returns the language taken, or null.
export function takenLanguage(value: string, notes: string[]): Language | null {
  return takenWord('lang', value, languages, notes) as Language | null;
}

// The address of the settings with the language chosen in the address or on
// the page after them, so that a reload and a copied link keep it; a
// language the browser chose is left to the next reader's browser.
export function withLanguage(query: string, language: Language | null): string {
  return language === null ? query : appended(query, 'lang', language);
}

// The address's embed=VIEW (a page embedded in a course page shows that view
// alone): a word of the page's views, or null; another word is noted and
// the whole page shows.
export function takenView(value: string, views: readonly string[], notes: string[]): string | null {
  return takenWord('embed', value, views, notes);
}

// The address with embed=VIEW after the rest, so that a reload and a copied
// link keep the embedded form; none for the whole page.
export function withView(query: string, view: string | null): string {
  return view === null ? query : appended(query, 'embed', view);
}
