// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's controls, as the window's grid lays them out: the pulse (with
// the wave packet's wave number κ₀ beside it, enabled for the packet only:
// 0.025 … 0.45 in steps of 0.025, three decimals), the fixed L with the ends of the domain beside it (held or periodic), T, the grid intervals NX (a box and a slider: the slider holds
// 2^(m+3) = 16 … 128; the box takes a typed number when it is committed and
// snaps it to the nearest power of two, its arrows double and halve), the
// time steps NT (box and slider, 10 … 100), the dx, dt and CFL readouts, the
// exact solution's box, and Start with Pause/Resume and Step beside it.
import { fixed } from './format';
import { tr } from './i18n';
import { element } from './methods';
import { boundaryTitles, pulseTitles, schemeTable } from './schemes';
import { GridReadout } from './core/velmora_core';
import { domainLength, integrationTime, intervalsRange, packetWaveNumberOf, packetWaveNumberRange, snapIntervals,
  stepsRange, VelmoraState, wavePacket } from './velmora_state';

export interface ControlsEvents {
  change(next: Partial<VelmoraState>): void;
  start(): void;
  pauseOrResume(): void;
  step(): void;
}

// Past the stability limit of any scheme (its row's) the readout turns red
// and says, for each scheme whose limit α = c·dt/dx is past, why.
export function alphaWarning(alpha: number): string {
  const reasons = schemeTable.filter((row) => alpha < row.limit.lowest || alpha > row.limit.highest)
    .map((row) => tr(row.limit.reason));
  if (reasons.length === 0) return '';
  return [tr('\u03b1 = %1 is a time step longer than the grid allows for some schemes:', fixed(alpha, 3)),
    ...reasons].join('\n');
}

// The slider's exponent m of 2^(m+3) intervals, held to its range 1 … 4.
const sliderOf = (intervals: number) => Math.min(4, Math.max(1, Math.round(Math.log2(intervals)) - 3));

// The wave packet's κ₀ box with its label, in the pulse's row. A value is
// taken when committed (Enter, leaving the box, an arrow), as NX's box:
// every keystroke would ask for a study of a half-typed number. `committed`
// gets the number, or null for none; the caller holds it to the range and
// three decimals, as the window's box holds it.
function createPacketWaveNumberBox(grid: HTMLElement, texts: [HTMLElement, string][],
  committed: (k: number | null) => void): HTMLInputElement {
  const packetRow = element('span', { id: 'packetWaveNumberRow', class: 'packet' }, grid);
  const packetLabel = element('label', { id: 'packetWaveNumberLabel', for: 'packetWaveNumberSpinBox', class: 'name' },
    packetRow);
  texts.push([packetLabel, '\u03ba\u2080 = ']);
  const { minimum, maximum, step } = packetWaveNumberRange;
  const box = element('input', { id: 'packetWaveNumberSpinBox', type: 'number', min: String(minimum),
    max: String(maximum), step: String(step), inputmode: 'decimal' }, packetRow);
  box.addEventListener('change', () => {
    const k = Number(box.value);
    committed(box.value !== '' && Number.isFinite(k) ? k : null);
  });
  return box;
}

// Start with Pause/Resume and Step beside it.
function createRunButtons(grid: HTMLElement, texts: [HTMLElement, string][], events: ControlsEvents):
  { start: HTMLButtonElement; pause: HTMLButtonElement; step: HTMLButtonElement } {
  const run = element('div', { class: 'run' }, grid);
  const start = element('button', { id: 'startButton', type: 'button' }, run);
  texts.push([start, 'Start']);
  const pause = element('button', { id: 'pauseButton', type: 'button', 'aria-keyshortcuts': 'Space' }, run);
  // Start is locked while the run goes, which would drop the focus on the
  // page's body: Pause, which acts in its place, takes it.
  start.addEventListener('click', () => {
    events.start();
    if (start.disabled) pause.focus();
  });
  pause.addEventListener('click', () => events.pauseOrResume());
  const step = element('button', { id: 'stepButton', type: 'button', 'aria-keyshortcuts': 'ArrowRight' }, run);
  // "Step" alone is the step pulse in Velmora's catalogue.
  texts.push([step, 'Step\u0004run']);
  step.addEventListener('click', () => events.step());
  return { start, pause, step };
}

export class VelmoraControls {
  readonly pulseComboBox: HTMLSelectElement;
  readonly packetWaveNumberSpinBox: HTMLInputElement;
  readonly boundaryComboBox: HTMLSelectElement;
  readonly nxSpinBox: HTMLInputElement;
  readonly nxSlider: HTMLInputElement;
  readonly ntSpinBox: HTMLInputElement;
  readonly ntSlider: HTMLInputElement;
  readonly exactCheckBox: HTMLInputElement;
  readonly startButton: HTMLButtonElement;
  readonly pauseButton: HTMLButtonElement;
  readonly stepButton: HTMLButtonElement;
  private readonly dxValueLabel: HTMLElement;
  private readonly dtValueLabel: HTMLElement;
  private readonly alphaValueLabel: HTMLElement;
  private readonly alphaReasonLabel: HTMLElement;
  // Why a typed NX or NT was not taken, until the next one is.
  readonly numberMessageLabel: HTMLElement;
  private numberMessage: (() => string) | null = null;
  private readonly texts: [HTMLElement, string][] = [];
  private state: VelmoraState | null = null;
  private alpha = 0;
  private runPaused = false;
  private inputsEnabled = true;

  constructor(parent: HTMLElement, events: ControlsEvents) {
    const grid = element('div', { id: 'controls', class: 'controls' }, parent);
    const label = (id: string, source: string, forId?: string, className?: string) => {
      const e = element(forId ? 'label' : 'span', { id, for: forId, class: className }, grid);
      this.texts.push([e, source]);
      return e;
    };
    const value = (id: string, text: string) => element('output', { id, text }, grid);

    label('pulseLabel', 'Pulse form', 'pulseComboBox', 'row');
    this.pulseComboBox = element('select', { id: 'pulseComboBox', class: 'pulse' }, grid);
    pulseTitles.forEach((_, i) => element('option', { value: String(i) }, this.pulseComboBox));
    this.pulseComboBox.addEventListener('change', () => events.change({ pulse: Number(this.pulseComboBox.value) }));
    // κ₀ in the pulse's row, where the list used to reach across: no row is added.
    this.packetWaveNumberSpinBox = createPacketWaveNumberBox(grid, this.texts, (k) => {
      if (k !== null) events.change({ packetWaveNumber: packetWaveNumberOf(k) });
      this.refreshBoxes();
    });

    label('gridSizeLabel', 'Grid size', undefined, 'row');
    label('lLabel', ' L = ', undefined, 'name');
    value('lValueLabel', fixed(domainLength, 1));
    // The ends of the domain beside its length, in a cell that was empty.
    this.boundaryComboBox = element('select', { id: 'boundaryComboBox' }, grid);
    boundaryTitles.forEach((_, i) => element('option', { value: String(i) }, this.boundaryComboBox));
    this.boundaryComboBox.addEventListener('change', () =>
      events.change({ boundary: Number(this.boundaryComboBox.value) }));
    label('timeLabel', 'Integration time', undefined, 'row');
    label('tLabel', ' T = ', undefined, 'name');
    value('tValueLabel', fixed(integrationTime, 1)).classList.add('rest');

    label('spatialPointsLabel', 'Number of spatial points', undefined, 'row');
    label('nxLabel', 'NX = ', 'nxSpinBox', 'name');
    // The box's step is its value, so its arrows double it, or (through 0,
    // which it snaps to half the current number) halve it.
    this.nxSpinBox = element('input', { id: 'nxSpinBox', type: 'number', min: '0', max: '128', step: '16',
      inputmode: 'numeric' }, grid);
    this.nxSlider = element('input', { id: 'nxSlider', type: 'range', min: '1', max: '4', step: '1',
      'aria-label': 'NX', list: 'nxTicks' }, grid);
    const nxTicks = element('datalist', { id: 'nxTicks' }, grid);
    for (let m = 1; m <= 4; ++m) element('option', { value: String(m) }, nxTicks);
    // Taken when committed (Enter, leaving the box, an arrow), never keystroke
    // by keystroke: snapping each prefix ("1" to 1, "12" to 16) would turn a
    // typed 128 into something else.
    this.takeTypedGrid(events);
    this.nxSlider.addEventListener('input', () => {
      this.showNumberMessage(null);
      events.change({ intervals: Math.round(Math.pow(2, Number(this.nxSlider.value) + 3)) });
    });

    label('temporalPointsLabel', 'Number of temporal points', undefined, 'row');
    label('ntLabel', 'NT = ', 'ntSpinBox', 'name');
    this.ntSpinBox = element('input', { id: 'ntSpinBox', type: 'number', min: String(stepsRange.minimum),
      max: String(stepsRange.maximum), step: '1', inputmode: 'numeric' }, grid);
    this.ntSlider = element('input', { id: 'ntSlider', type: 'range', min: String(stepsRange.minimum),
      max: String(stepsRange.maximum), step: '1', 'aria-label': 'NT', list: 'ntTicks' }, grid);
    const ntTicks = element('datalist', { id: 'ntTicks' }, grid);
    for (let v = stepsRange.minimum; v <= stepsRange.maximum; v += 10) element('option', { value: String(v) }, ntTicks);
    this.takeTypedSteps(events);
    this.ntSlider.addEventListener('input', () => {
      this.showNumberMessage(null);
      events.change({ steps: Number(this.ntSlider.value) });
    });

    label('spatialStepLabel', 'Spatial step', undefined, 'row');
    label('dxLabel', 'dx = ', undefined, 'name');
    this.dxValueLabel = value('dxValueLabel', '');
    const exact = element('label', { class: 'check' }, grid);
    this.exactCheckBox = element('input', { id: 'exactCheckBox', type: 'checkbox' }, exact);
    const exactText = element('span', { id: 'exactCheckBoxText' }, exact);
    this.texts.push([exactText, 'Exact solution']);
    this.exactCheckBox.addEventListener('change', () => events.change({ exact: this.exactCheckBox.checked }));

    label('timeStepLabel', 'Time step', undefined, 'row');
    label('dtLabel', 'dt = ', undefined, 'name');
    this.dtValueLabel = value('dtValueLabel', '');
    element('span', {}, grid);
    label('cflLabel', 'CFL number', undefined, 'row');
    label('alphaLabel', '\u03b1 = ', undefined, 'name formula');
    this.alphaValueLabel = value('alphaValueLabel', '');
    element('span', {}, grid);
    this.alphaReasonLabel = element('p', { id: 'alphaReasonLabel', class: 'reason' }, grid);
    this.numberMessageLabel = element('p', { id: 'numberMessageLabel', class: 'reason', role: 'alert' }, grid);
    this.numberMessageLabel.hidden = true;

    const run = createRunButtons(grid, this.texts, events);
    this.startButton = run.start;
    this.pauseButton = run.pause;
    this.stepButton = run.step;
    this.showRun(false, false);
  }

  private refreshBoxes(): void {
    if (!this.state) return;
    this.packetWaveNumberSpinBox.value = fixed(this.state.packetWaveNumber, packetWaveNumberRange.decimals);
    this.nxSpinBox.value = String(this.state.intervals);
    this.ntSpinBox.value = String(this.state.steps);
  }

  // Shows the state and the core's readouts of its grid; the NT box being
  // typed in keeps what it holds while that is the value in force.
  show(state: VelmoraState, grid: GridReadout): void {
    this.state = state;
    this.pulseComboBox.value = String(state.pulse);
    this.packetWaveNumberSpinBox.value = fixed(state.packetWaveNumber, packetWaveNumberRange.decimals);
    this.packetWaveNumberSpinBox.disabled = !this.inputsEnabled || state.pulse !== wavePacket;
    this.boundaryComboBox.value = String(state.boundary);
    this.nxSpinBox.value = String(state.intervals);
    this.nxSpinBox.step = String(state.intervals);
    this.nxSlider.value = String(sliderOf(state.intervals));
    // The slider holds the exponent m (1 … 4); a screen reader says NX = 2^(m+3).
    this.nxSlider.setAttribute('aria-valuetext', String(state.intervals));
    if (Number(this.ntSpinBox.value) !== state.steps || this.ntSpinBox.value === '')
      this.ntSpinBox.value = String(state.steps);
    this.ntSlider.value = String(state.steps);
    this.exactCheckBox.checked = state.exact;
    this.dxValueLabel.textContent = fixed(grid.dx, 3);
    this.dtValueLabel.textContent = fixed(grid.dt, 3);
    this.alphaValueLabel.textContent = fixed(grid.alpha, 3);
    this.alpha = grid.alpha;
    this.showAlphaVerdict();
  }

  private showAlphaVerdict(): void {
    const reason = alphaWarning(this.alpha);
    const unstable = reason !== '';
    this.alphaValueLabel.classList.toggle('unstable', unstable);
    this.alphaValueLabel.title = reason;
    this.alphaReasonLabel.textContent = reason;
    this.alphaReasonLabel.hidden = !unstable;
  }

  // The inputs of a run; locked while it goes. The exact solution's box
  // stays free, as in the window.
  setEnabled(enabled: boolean): void {
    this.inputsEnabled = enabled;
    this.packetWaveNumberSpinBox.disabled = !enabled || this.state?.pulse !== wavePacket;
    for (const control of [this.startButton, this.pulseComboBox, this.boundaryComboBox, this.nxSpinBox, this.nxSlider, this.ntSpinBox,
      this.ntSlider])
      control.disabled = !enabled;
  }

  // Pause/Resume acts only while a run goes, Step only while it is paused.
  showRun(going: boolean, paused: boolean): void {
    this.runPaused = paused;
    this.pauseButton.disabled = !going;
    this.stepButton.disabled = !paused;
    this.pauseButton.textContent = tr(paused ? 'Resume' : 'Pause');
  }

  // An arrow's step, and a whole number typed from 1 to 128, is snapped as
  // the window's box snaps it (100 to 128). What else is typed (a key or a
  // paste since the last commit) is refused in words: "0" or "-5" typed at
  // 128 is no halving to 64, though the down arrow's 0 is.
  private takeTypedGrid(events: ControlsEvents): void {
    let typedNx = false;
    this.nxSpinBox.addEventListener('keydown', (e) => {
      if (e.key.length === 1 || e.key === 'Backspace' || e.key === 'Delete') typedNx = true;
    });
    this.nxSpinBox.addEventListener('paste', () => (typedNx = true));
    this.nxSpinBox.addEventListener('change', () => {
      const text = this.nxSpinBox.value;
      const typed = typedNx;
      typedNx = false;
      const n = Number(text);
      if (!this.state || (text === '' && !this.nxSpinBox.validity.badInput)) return this.refreshBoxes();
      const { minimum, maximum } = intervalsRange;
      if (typed && !(Number.isInteger(n) && n >= minimum && n <= maximum)) {
        this.showNumberMessage(text === ''
          ? () => tr('%1 takes a power of two from %2 to %3; what was typed is no number', 'NX', minimum, maximum)
          : () => tr('%1 takes a power of two from %2 to %3, not "%4"', 'NX', minimum, maximum, text));
        return this.refreshBoxes();
      }
      this.showNumberMessage(null);
      if (Number.isFinite(n)) events.change({ intervals: snapIntervals(Math.min(128, Math.max(0, Math.round(n))), this.state.intervals) });
      this.refreshBoxes();
    });
  }

  // The box commits every whole number in range as it is typed, as the
  // window's spin box does. What is in it when it is committed (Return,
  // leaving it) must be such a number: otherwise the value from before the
  // typing comes back and the message under the controls says why.
  private takeTypedSteps(events: ControlsEvents): void {
    const inRange = (text: string) => {
      const n = Number(text);
      return text !== '' && Number.isInteger(n) && n >= stepsRange.minimum && n <= stepsRange.maximum;
    };
    let stepsBefore: number | null = null;
    this.ntSpinBox.addEventListener('input', () => {
      if (stepsBefore === null && this.state) stepsBefore = this.state.steps;
      if (inRange(this.ntSpinBox.value)) events.change({ steps: Number(this.ntSpinBox.value) });
    });
    this.ntSpinBox.addEventListener('change', () => {
      const text = this.ntSpinBox.value;
      const taken = stepsBefore;
      stepsBefore = null;
      const { minimum, maximum } = stepsRange;
      if (inRange(text) || (text === '' && !this.ntSpinBox.validity.badInput)) {
        this.showNumberMessage(null);
      } else {
        this.showNumberMessage(text === ''
          ? () => tr('%1 takes a whole number from %2 to %3; what was typed is no number', 'NT', minimum, maximum)
          : () => tr('%1 takes a whole number from %2 to %3, not "%4"', 'NT', minimum, maximum, text));
        if (taken !== null && this.state && this.state.steps !== taken) events.change({ steps: taken });
      }
      this.refreshBoxes();
    });
  }

  private showNumberMessage(message: (() => string) | null): void {
    this.numberMessage = message;
    this.numberMessageLabel.textContent = message ? message() : '';
    this.numberMessageLabel.hidden = message === null;
  }

  translate(): void {
    for (const [e, source] of this.texts) e.textContent = tr(source);
    if (this.numberMessage) this.numberMessageLabel.textContent = this.numberMessage();
    this.pauseButton.textContent = tr(this.runPaused ? 'Resume' : 'Pause');
    Array.from(this.pulseComboBox.options).forEach((option, i) => (option.textContent = tr(pulseTitles[i])));
    Array.from(this.boundaryComboBox.options).forEach((option, i) => (option.textContent = tr(boundaryTitles[i])));
    // Its name to a screen reader, the line the desktop's --help gives it.
    const ends = tr('Ends of the domain: held or periodic.');
    this.boundaryComboBox.title = ends;
    this.boundaryComboBox.setAttribute('aria-label', ends);
    this.startButton.title = tr('Space pauses and resumes a run; \u2192 advances one step while paused.');
    this.packetWaveNumberSpinBox.title =
      tr('Wave number \u03ba\u2080 of the wave packet in units of \u03f0_N (0.5: two points per wavelength)');
    this.showAlphaVerdict();
  }
}
