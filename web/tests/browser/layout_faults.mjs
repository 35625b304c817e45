// SPDX-License-Identifier: GPL-3.0-or-later
// What goes wrong when a page is laid out in too little width, found from
// the boxes the browser laid out: a control narrower than its content (a
// menu's chosen text, a button's or a name's one line, a slider's room to be
// dragged), two controls over each other, a control over a chart, a chart
// too narrow to be read, the page wider than the screen. Run inside the page
// (page.evaluate(layoutFaults)); each fault is one line naming the element.
export function layoutFaults() {
  const faults = [];
  const slack = 1; // CSS px of rounding between a box and its content
  const name = (e) => e.id ? '#' + e.id : `${e.tagName.toLowerCase()}${e.className ? '.' + String(e.className).split(' ')[0] : ''}`
    + `("${(e.textContent || e.value || '').trim().slice(0, 20)}")`;
  const shown = (e) => {
    if (e.closest('[hidden], .visually-hidden, datalist, option')) return false;
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  // The controls: what a student reads or works, each its own box.
  const controls = [...document.querySelectorAll('#app input, #app select, #app button, #app output, #app a, '
    + '#app label, #app .controls > span, #app [role=tab]')].filter(shown)
    .filter((e) => !(e.tagName === 'LABEL' && e.querySelector('input, select, button')));
  // The lines a text takes, counted from its line boxes' tops.
  const lines = (e) => {
    const range = document.createRange();
    range.selectNodeContents(e);
    return new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size;
  };
  const canvas = document.createElement('canvas').getContext('2d');
  const textWidth = (e, text) => {
    const s = getComputedStyle(e);
    canvas.font = `${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
    return canvas.measureText(text).width;
  };
  const inner = (e) => {
    const s = getComputedStyle(e);
    return e.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
  };
  for (const e of controls) {
    const width = e.getBoundingClientRect().width;
    if (e.tagName === 'SELECT') {
      // The chosen entry's text and the menu's arrow (about 16 px).
      const text = e.selectedOptions[0]?.textContent ?? '';
      const needed = textWidth(e, text) + 16;
      if (inner(e) + slack < needed) faults.push(`${name(e)} ${width.toFixed(0)} px wide, its text needs ${needed.toFixed(0)}`);
    } else if (e.type === 'range') {
      if (width < 60) faults.push(`${name(e)} slider ${width.toFixed(0)} px wide, under 60`);
    } else if (e.type === 'number') {
      // The value and the spin arrows (about 15 px).
      const needed = textWidth(e, e.value || e.placeholder || '0') + 15;
      if (inner(e) + slack < needed) faults.push(`${name(e)} ${width.toFixed(0)} px wide, its value needs ${needed.toFixed(0)}`);
    } else if (e.type === 'checkbox' || e.type === 'radio') {
      if (width < 12) faults.push(`${name(e)} ${width.toFixed(0)} px wide`);
    } else if (e.tagName !== 'INPUT') {
      if (e.scrollWidth > e.clientWidth + slack && getComputedStyle(e).display !== 'inline')
        faults.push(`${name(e)} content ${e.scrollWidth} px in ${e.clientWidth} px`);
      // A button, a tab, a value or a control's name reads on one line.
      const oneLine = ['BUTTON', 'OUTPUT'].includes(e.tagName) || e.matches('[role=tab], .name, .check > span');
      if (oneLine && !e.closest('.notes') && lines(e) > 1) faults.push(`${name(e)} breaks onto ${lines(e)} lines`);
    }
  }
  // A bar fixed to the window lies over the page by design (the page keeps
  // room for it under its end): its controls are weighed among themselves.
  const layer = (e) => {
    for (let a = e; a; a = a.parentElement) if (getComputedStyle(a).position === 'fixed') return a;
    return null;
  };
  const boxes = controls.map((e) => [e, e.getBoundingClientRect(), layer(e)]);
  const meet = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack
    && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
  for (let i = 0; i < boxes.length; ++i)
    for (let j = i + 1; j < boxes.length; ++j) {
      const [a, ra, la] = boxes[i];
      const [b, rb, lb] = boxes[j];
      if (a.contains(b) || b.contains(a) || la !== lb) continue;
      if (meet(ra, rb)) faults.push(`${name(a)} overlaps ${name(b)}`);
    }
  // The charts: none under a control or a line of text that is not its own
  // (its axis titles are drawn inside its box), none too narrow to read.
  const texts = [...document.querySelectorAll('#app p, #app h1, #app li')].filter(shown)
    .map((e) => [e, e.getBoundingClientRect(), layer(e)]);
  const charts = [...document.querySelectorAll('#app figure.chart')].filter(shown);
  for (const c of charts) {
    const rc = c.getBoundingClientRect();
    if (rc.width < 200) faults.push(`${name(c)} chart ${rc.width.toFixed(0)} px wide, under 200`);
    for (const [e, r, l] of [...boxes, ...texts]) if (!c.contains(e) && !l && meet(r, rc)) faults.push(`${name(e)} lies over ${name(c)}`);
  }
  // The run's buttons side by side; the tabs on two rows at most once the window is a tablet's
  // or wider (as the windows' wrapping tab bars, six or seven titles in Russian need about 850 px),
  // and on one row from a laptop's 1366 px up.
  // (a row's boxes start within half a box's height: the chosen tab stands 1 px lower)
  const rows = (list) => {
    const tops = list.filter(shown).map((e) => e.getBoundingClientRect()).sort((a, b) => a.top - b.top);
    return tops.filter((r, i) => i === 0 || r.top - tops[i - 1].top > r.height / 2).length;
  };
  const run = [...document.querySelectorAll('#app .run button')];
  if (rows(run) > 1) faults.push(`the run's buttons take ${rows(run)} rows`);
  const tabs = [...document.querySelectorAll('#app [role=tab]')];
  const tabRows = window.innerWidth >= 1366 ? 1 : 2;
  if (window.innerWidth >= 768 && rows(tabs) > tabRows) faults.push(`the tabs take ${rows(tabs)} rows`);
  const overflow = document.documentElement.scrollWidth - window.innerWidth;
  if (overflow > 0) faults.push(`the page is ${overflow} px wider than the window`);
  return faults;
}
