// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two languages. Every text the page shows is an English source of
// the desktop catalogue (or of the page's own few texts) passed through tr();
// in Russian it is replaced by the catalogue's translation. Each page brings
// its own program's catalogue (useCatalogue), built from the desktop's.

export type Language = 'en' | 'ru';
export const languages: readonly Language[] = ['en', 'ru'];
// Each language under its own name, as a language menu shows it.
export const languageNames: Record<Language, string> = { en: 'English', ru: 'Русский' };

const catalogues: Record<Language, Record<string, string>> = { en: {}, ru: {} };

// The Russian texts of the page's program: its desktop catalogue and the
// page's own few texts, English source → Russian.
export function useCatalogue(russian: Record<string, string>): void {
  catalogues.ru = russian;
}

let current: Language = 'en';

// The first of the browser's preferred languages that the page speaks.
export function preferredLanguage(preferred: readonly string[]): Language {
  for (const tag of preferred) {
    const primary = tag.toLowerCase().split('-')[0];
    if ((languages as readonly string[]).includes(primary)) return primary as Language;
  }
  return 'en';
}

export function setLanguage(language: Language): void {
  current = language;
  document.documentElement.lang = language;
}

export function language(): Language {
  return current;
}

// A source may carry what it means after a \u0004, where one English word
// has two Russian ones ("Step" the pulse, "Step\u0004run" the run's button):
// the catalogue knows the whole source, English shows the word before it.
export const meaning = '\u0004';

// The text in the current language, its %1, %2 … replaced by the arguments
// as QString::arg replaces them (in one pass, so an argument that itself
// holds "%2" stays as it is).
export function tr(source: string, ...args: (string | number)[]): string {
  shownSources.add(source);
  const text = catalogues[current][source] ?? source.split(meaning)[0];
  return text.replace(/%([1-9])/g, (marker, n: string) => {
    const i = Number(n) - 1;
    return i < args.length ? String(args[i]) : marker;
  });
}

// Every text asked for since the page opened, so a test can check that each
// has its translation.
export const shownSources = new Set<string>();

// Whether the catalogue of the language has the text (the test asks).
export function hasTranslation(language: Language, source: string): boolean {
  return language === 'en' || source in catalogues[language];
}
