// SPDX-License-Identifier: GPL-3.0-or-later
// The run's keys, as in the desktop windows: Space starts a run (when the
// focus is on no input or button), pauses and resumes it whatever has the
// focus; Right makes one step while paused. Space on a focused Pause/Resume
// or Step button presses that button instead.

export interface RunKeyClock {
  readonly going: boolean;
  readonly isPaused: boolean;
  pauseOrResume(): void;
  step(): void;
}

export function listenToRunKeys(clock: RunKeyClock, runButtons: HTMLElement[], start: () => void): void {
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target as HTMLElement;
    const typing = target.matches('input, select, textarea');
    if ((event.key === ' ' || event.code === 'Space') && !runButtons.includes(target)) {
      if (clock.going) {
        event.preventDefault();
        clock.pauseOrResume();
      } else if (!typing && !target.matches('button')) {
        event.preventDefault();
        start();
      }
    } else if (event.key === 'ArrowRight' && clock.isPaused) {
      event.preventDefault();
      clock.step();
    }
  });
}
