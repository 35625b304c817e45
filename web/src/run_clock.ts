// SPDX-License-Identifier: GPL-3.0-or-later
// "Start": the whole run is computed at once by the core, exactly as the
// window's animation steps it, and one more step of it is shown every 30 ms,
// with the status line. Space pauses and resumes a run, Right advances a
// paused one by the very tick the clock would have made, so a stepped run
// ends by the same rule; Space with no run going starts one. The page's
// Pause/Resume and Step buttons call the same two functions, and every change
// of going or paused is told to the views, so keys and buttons agree.
import { MethodRun } from './core/quenlith_core';
import { fixed } from './format';
import { tr } from './i18n';

// The animation clock: one step of every method per tick.
export const tickInterval = 30; // ms

export interface RunViews {
  // The run's points up to index `last` drawn.
  show(run: MethodRun, last: number): void;
  // The run is over: the controls back, Start focused.
  finished(): void;
  status(text: () => string): void;
  // Whether a run goes and whether it is paused, after every change of either.
  runState(going: boolean, paused: boolean): void;
}

export class RunClock {
  private run: MethodRun | null = null;
  private shown = 0;
  private timer: number | undefined;
  private paused = false;

  constructor(private readonly views: RunViews, private readonly grid: () => { time: number; steps: number }) {}

  get going(): boolean {
    return this.run !== null;
  }

  get isPaused(): boolean {
    return this.paused;
  }

  start(run: MethodRun, animate = true): void {
    this.run = run;
    this.shown = 0;
    this.paused = false;
    this.views.show(run, 0);
    this.showProgress();
    this.views.runState(true, false);
    if (animate) this.timer = window.setInterval(() => this.tick(), tickInterval);
  }

  // One step, or the end of the run when the last step is shown.
  tick(): void {
    const run = this.run;
    if (!run) return;
    const last = run.times.length - 1;
    if (this.shown >= last) {
      this.stopTimer();
      this.run = null;
      this.paused = false;
      const t = run.times[last];
      const step = run.stepNumbers[last];
      this.views.status(() => tr('finished at t = %1 after %2 steps', fixed(t, 2), step));
      this.views.runState(false, false);
      this.views.finished();
      return;
    }
    this.shown += 1;
    this.views.show(run, this.shown);
    this.showProgress();
  }

  pauseOrResume(): void {
    if (!this.run) return;
    this.paused = !this.paused;
    if (this.paused) this.stopTimer();
    else this.timer = window.setInterval(() => this.tick(), tickInterval);
    this.showProgress();
    this.views.runState(true, this.paused);
  }

  // A paused run's next step.
  step(): void {
    if (this.run && this.paused) this.tick();
  }

  private stopTimer(): void {
    if (this.timer !== undefined) window.clearInterval(this.timer);
    this.timer = undefined;
  }

  private showProgress(): void {
    const run = this.run!;
    const t = run.times[this.shown];
    const { time: T, steps } = this.grid();
    const step = run.stepNumbers[this.shown];
    const paused = this.paused;
    this.views.status(() => {
      let text = tr('t = %1 of %2 \u00b7 step %3 of %4', fixed(t, 2), fixed(T, 2), step, steps);
      if (paused) text += ' \u00b7 ' + tr('paused \u2014 Right steps, Space resumes');
      return text;
    });
  }
}
