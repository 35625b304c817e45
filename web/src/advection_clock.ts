// SPDX-License-Identifier: GPL-3.0-or-later
// "Start": the whole run is computed at once by the core, exactly as the
// window's animation steps it (time t + dt, advance, band check), and one
// more level of it is shown every 30 ms. A tick on the last level ends the run
// as the window's tick does: past t = 5 with "finished at t = … after … steps"
// (one tick later, as the window finds the run over only on its next tick),
// or at once with "stopped at t = …: the solution left −10 … 10" when that
// level left the band. Space pauses and resumes a run, Right advances a paused
// one by the very tick the clock would have made; the Pause/Resume and Step
// buttons call the same two functions.
import { integrationTime, SchemeRun, solutionBound } from './core/velmora_core';
import { fixed } from './format';
import { tr } from './i18n';
import { schemeTable } from './schemes';

export const tickInterval = 30; // ms

export interface AdvectionRunViews {
  // Level `n` of the run shown; `snapshot` when it is kept as one.
  show(run: SchemeRun, n: number, snapshot: boolean): void;
  // The run is over: the controls back, Start focused; the status says how.
  finished(run: SchemeRun, status: () => string): void;
  status(text: () => string): void;
  runState(going: boolean, paused: boolean): void;
}

export class AdvectionClock {
  private run: SchemeRun | null = null;
  private shown = 0;
  private timer: number | undefined;
  private paused = false;

  constructor(private readonly views: AdvectionRunViews) {}

  get going(): boolean {
    return this.run !== null;
  }

  get isPaused(): boolean {
    return this.paused;
  }

  start(run: SchemeRun, animate = true): void {
    this.run = run;
    this.shown = 0;
    this.paused = false;
    this.views.show(run, 0, true);
    this.showProgress();
    this.views.runState(true, false);
    if (animate) this.timer = window.setInterval(() => this.tick(), tickInterval);
  }

  tick(): void {
    const run = this.run;
    if (!run) return;
    if (this.shown >= run.steps) {
      // The window's next tick finds the run over (t past 5).
      const t = run.times[this.shown];
      const step = run.stepNumbers[this.shown];
      this.end(run, () => tr('finished at t = %1 after %2 steps', fixed(t, 2), step));
      return;
    }
    this.shown += 1;
    const n = this.shown;
    this.views.show(run, n, run.snapshotSteps.includes(n));
    if (n === run.steps && run.stopReason === 'leftTheBand') {
      const t = run.times[n];
      const limit = schemeTable[run.scheme].limit.highest;
      const unstable = run.alpha > limit;
      this.end(run, () => {
        let text = tr('stopped at t = %1: the solution left \u2212%2 \u2026 %2', fixed(t, 2), solutionBound);
        if (unstable) text += ' ' + tr('(\u03b1 > %1: unstable)', limit);
        return text;
      });
      return;
    }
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

  step(): void {
    if (this.run && this.paused) this.tick();
  }

  private end(run: SchemeRun, status: () => string): void {
    this.stopTimer();
    this.run = null;
    this.paused = false;
    this.views.runState(false, false);
    this.views.finished(run, status);
  }

  private stopTimer(): void {
    if (this.timer !== undefined) window.clearInterval(this.timer);
    this.timer = undefined;
  }

  // Where the run is: time and step reached of the whole, and whether paused.
  // No scheme named while it goes: the tabs are locked on it.
  private showProgress(): void {
    const run = this.run!;
    const t = run.times[this.shown];
    const step = run.stepNumbers[this.shown];
    const steps = Math.round(integrationTime / run.dt);
    const paused = this.paused;
    this.views.status(() => {
      let text = tr('t = %1 of %2 \u00b7 step %3 of %4', fixed(t, 2), fixed(integrationTime, 2), step, steps);
      if (paused) text += ' \u00b7 ' + tr('paused \u2014 Right steps, Space resumes');
      return text;
    });
  }
}
