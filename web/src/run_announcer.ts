// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a run: that it started, paused, resumed and
// how it ended, in a live region of its own that is not drawn. The status
// line on screen changes at every tick (about 33 times a second) and is not
// live, so a run is never read out step by step.
import { element } from './methods';
import { tr } from './i18n';

export class RunAnnouncer {
  readonly element: HTMLElement;
  private wasGoing = false;

  constructor(parent: HTMLElement) {
    this.element = element('p', { id: 'runAnnouncement', class: 'visually-hidden', role: 'status' }, parent);
  }

  // After every change of going or paused: a run that starts or resumes,
  // or pauses (with what the keys do then). The end is told by finished().
  runState(going: boolean, paused: boolean): void {
    if (going && paused) this.say(tr('paused \u2014 Right steps, Space resumes'));
    else if (going) this.say(tr(this.wasGoing ? 'Run resumed' : 'Run started'));
    this.wasGoing = going;
  }

  finished(status: string): void {
    this.say(status);
  }

  private say(text: string): void {
    this.element.textContent = text;
  }
}

// A readout that is a live region takes a new text only when it differs, so
// that redrawing the same values (a Start on unchanged inputs) is not read out again.
export function showText(e: HTMLElement, text: string): void {
  if (e.textContent !== text) e.textContent = text;
}
