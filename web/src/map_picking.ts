// SPDX-License-Identifier: GPL-3.0-or-later
// Picking z on the stability map, as the window does: a press of the primary
// button (a mouse's left button, a finger, a pen) at a point of the plot area
// picks z there; dragging with it held follows the pointer, at most once per
// animation frame, and letting go picks the last point. Pointer events, so a
// phone's touch works as a mouse does; nothing is picked while a run goes.
import { Chart } from './chart';
import { Complex } from './core/quenlith_core';

export class MapPicking {
  private dragging = false;
  private pending: { clientX: number; clientY: number } | null = null;
  private frame: number | null = null;

  constructor(private readonly chart: Chart, private readonly picked: (z: Complex) => void,
              private readonly locked: () => boolean) {
    const area = chart.plotArea;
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
