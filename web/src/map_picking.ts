// SPDX-License-Identifier: GPL-3.0-or-later
// Picking z on the stability map, as the window does: a press of the primary
// button (a mouse's left button, a finger, a pen) at a point of the plot area
// picks z there; dragging with it held follows the pointer, at most once per
// animation frame, and letting go picks the last point. Pointer events, so a
// phone's touch works as a mouse does; nothing is picked while a run goes.
// The map takes the focus (Tab, or a press on it) and then the arrow keys:
// Left and Right move Re λ by the boxes' last decimal, 0.01, Down and Up
// Im λ, with Shift by ten of them; a pixel of the map is about 0.04 in z.
import { Chart } from './chart';
import { Complex } from './core/quenlith_core';

// One unit of the λ boxes' last decimal.
const lambdaUnit = 0.01;

export class MapPicking {
  private dragging = false;
  private pending: { clientX: number; clientY: number } | null = null;
  private frame: number | null = null;

  constructor(private readonly chart: Chart, private readonly picked: (z: Complex) => void,
              private readonly nudged: (change: Complex) => void, private readonly locked: () => boolean) {
    const area = chart.plotArea;
    area.tabIndex = 0;
    area.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey || this.locked()) return;
      const by = event.shiftKey ? 10 * lambdaUnit : lambdaUnit;
      const change = ({ ArrowLeft: { re: -by, im: 0 }, ArrowRight: { re: by, im: 0 },
        ArrowDown: { re: 0, im: -by }, ArrowUp: { re: 0, im: by } } as Record<string, Complex>)[event.key];
      if (!change) return;
      event.preventDefault();
      this.nudged(change);
    });
    area.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0 || this.locked()) return;
      this.dragging = true;
      // The drag goes on outside the map; what lies outside its plot area is
      // not picked. A pointer the browser does not hold as active (an event a
      // script made) cannot be captured, and is followed while it stays over the map.
      try {
        area.setPointerCapture(event.pointerId);
      } catch {
        // not captured
      }
      event.preventDefault();
      // The press gives the map the focus, as a click does in the window.
      area.focus({ preventScroll: true });
      this.pickAt(event.clientX, event.clientY);
    });
    area.addEventListener('pointermove', (event) => {
      if (!this.dragging || !event.isPrimary) return;
      this.pending = { clientX: event.clientX, clientY: event.clientY };
      if (this.frame === null) this.frame = requestAnimationFrame(() => this.pickPending());
    });
    const release = (event: PointerEvent) => {
      if (!this.dragging || !event.isPrimary) return;
      this.dragging = false;
      if (this.frame !== null) cancelAnimationFrame(this.frame);
      this.pickPending();
    };
    area.addEventListener('pointerup', release);
    area.addEventListener('pointercancel', release);
  }

  private pickPending(): void {
    this.frame = null;
    const at = this.pending;
    this.pending = null;
    if (at) this.pickAt(at.clientX, at.clientY);
  }

  private pickAt(clientX: number, clientY: number): void {
    if (this.locked()) return;
    const value = this.chart.valueAt(clientX, clientY);
    if (value) this.picked({ re: value.x, im: value.y });
  }
}
