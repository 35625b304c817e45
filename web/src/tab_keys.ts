// SPDX-License-Identifier: GPL-3.0-or-later
// A row of tabs as the keyboard knows them from a desktop's tab bar: one
// stop in the Tab order (the selected tab), Left and Right to the tab before
// and after (round the ends), Home and End to the first and last; the tab
// reached is selected at once and takes the focus.
export function followTabKeys(tabs: HTMLElement[], select: (index: number) => void): void {
  tabs.forEach((tab, i) => tab.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const count = tabs.length;
    const next = { ArrowLeft: (i + count - 1) % count, ArrowRight: (i + 1) % count, Home: 0, End: count - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    // The run's keys (Right steps a paused run) stay with the rest of the page.
    event.stopPropagation();
    select(next);
    tabs[next].focus();
  }));
}

// The selected tab is the row's one stop in the Tab order.
export function showSelectedTab(tabs: HTMLElement[], selected: number): void {
  tabs.forEach((tab, i) => {
    tab.setAttribute('aria-selected', String(i === selected));
    tab.tabIndex = i === selected ? 0 : -1;
  });
}
