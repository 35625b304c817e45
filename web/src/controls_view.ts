// SPDX-License-Identifier: GPL-3.0-or-later
// The controls, as the window's grid lays them out: the equation, its λ
// (typed for y' = λy, shown for the listed ones), T and NT (each a box and a
// slider showing the same value, the same ranges as the window), the Δt
// readout, and Start with Pause/Resume and Step beside it:
// the run's keys (Space, Right) as buttons, for a tablet or phone that has
// no keyboard.
import { fixed } from './format';
import { Language, language, tr } from './i18n';
import { element } from './methods';
import { Equation } from './core/quenlith_core';
import { lambdaDecimals, lambdaImagRange, lambdaPart, lambdaRealRange, QuenlithState, stepsRange, timeRange } from './state';

// The languages whose numbers have a decimal comma.
const writesDecimalComma: Record<Language, boolean> = { en: false, ru: true };

const equationTexts = ["y' = -y", "y' = y", "y' = iy", "y' = \u03bby"];

interface LambdaBox {
  box: HTMLInputElement;
  name: string; // "Re λ", "Im λ": the message's name for it
  range: { minimum: number; maximum: number };
  part: 're' | 'im';
}

export interface ControlsEvents {
  change(next: Partial<QuenlithState>): void;
  start(): void;
  pauseOrResume(): void;
  step(): void;
}

interface LinkedNumber {
  box: HTMLInputElement;
  slider: HTMLInputElement;
}

export class ControlsView {
  readonly equationComboBox: HTMLSelectElement;
  readonly startButton: HTMLButtonElement;
  readonly pauseButton: HTMLButtonElement;
  readonly stepButton: HTMLButtonElement;
  readonly lambdaRealSpinBox: HTMLInputElement;
  readonly lambdaImagSpinBox: HTMLInputElement;
  // Why a typed λ was not taken, until the next one is.
  readonly lambdaMessageLabel: HTMLElement;
  readonly numberMessageLabel: HTMLElement;
  private readonly lambdaBoxes: LambdaBox[];
  private readonly t: LinkedNumber;
  private readonly nt: LinkedNumber;
  private enabled = true;
  private readonly dtValueLabel: HTMLElement;
  private readonly texts: [HTMLElement, string][] = [];
  // The run as the buttons last showed it: Pause reads "Resume" while paused.
  private runPaused = false;

  constructor(parent: HTMLElement, events: ControlsEvents) {
    const grid = element('div', { id: 'controls', class: 'controls' }, parent);
    // A row's caption stands on its own line on a narrow screen ("row").
    const label = (id: string, source: string, forId?: string, row = false) => {
      const e = element(forId ? 'label' : 'span', { id, for: forId, class: row ? 'row' : undefined }, grid);
      this.texts.push([e, source]);
      return e;
    };

    label('equationLabel', 'Equation type', 'equationComboBox', true);
    this.equationComboBox = element('select', { id: 'equationComboBox', class: 'wide' }, grid);
    equationTexts.forEach((_, i) => element('option', { value: String(i) }, this.equationComboBox));
    this.equationComboBox.addEventListener('change', () =>
      events.change({ equation: Number(this.equationComboBox.value) }));

    // λ: two boxes of two decimals, single step 0.1, enabled for y' = λy only.
    // A typed value counts on Return or when the box is left ("change"), as
    // the window's boxes without keyboard tracking; a value out of range or
    // not a number is not taken, and the message under the boxes says why.
    label('lambdaLabel', 'Rate \u03bb', undefined, true);
    label('lambdaPartsLabel', 'Re, Im = ', 'lambdaRealSpinBox').className = 'name';
    const boxes = element('div', { id: 'lambdaBoxes', class: 'lambda' }, grid);
    const lambdaBox = (id: string, name: string, range: { minimum: number; maximum: number }, part: 're' | 'im') => {
      // No inputmode: a phone's decimal pad may lack the minus sign that
      // Re λ mostly needs; type number gives a keyboard with it.
      const box = element('input', {
        id, type: 'number', min: String(range.minimum), max: String(range.maximum), step: '0.1', 'aria-label': name,
      }, boxes);
      return { box, name, range, part };
    };
    this.lambdaBoxes = [lambdaBox('lambdaRealSpinBox', 'Re \u03bb', lambdaRealRange, 're'),
      lambdaBox('lambdaImagSpinBox', 'Im \u03bb', lambdaImagRange, 'im')];
    [this.lambdaRealSpinBox, this.lambdaImagSpinBox] = this.lambdaBoxes.map((b) => b.box);
    const suffix = element('span', { id: 'lambdaImagSuffix' }, boxes);
    this.texts.push([suffix, ' i']);
    this.lambdaMessageLabel = element('p', { id: 'lambdaMessageLabel', class: 'message wide', role: 'alert' }, grid);
    this.lambdaMessageLabel.hidden = true;
    for (const b of this.lambdaBoxes) {
      b.box.addEventListener('change', () => this.commitLambda(b, events));
      // Russian writes a decimal comma ("-27,85"); a number box in a browser
      // of another language would drop it and read -2785, so it is typed as
      // the point the box reads.
      b.box.addEventListener('keydown', (e) => {
        if (e.key !== ',' || !writesDecimalComma[language()]) return;
        e.preventDefault();
        document.execCommand('insertText', false, '.');
      });
    }

    const linked = (row: string, caption: string, name: string, prefix: string, range: { minimum: number; maximum: number },
                    key: 'time' | 'steps', tickStep: number): LinkedNumber => {
      label(row, caption, undefined, true);
      label(prefix + 'Label', name + ' = ', prefix + 'SpinBox').className = 'name';
      const box = element('input', {
        id: prefix + 'SpinBox', type: 'number', min: String(range.minimum), max: String(range.maximum), step: '1',
        inputmode: 'numeric',
      }, grid);
      const slider = element('input', {
        id: prefix + 'Slider', type: 'range', min: String(range.minimum), max: String(range.maximum), step: '1',
        'aria-label': name, list: prefix + 'Ticks',
      }, grid);
      const ticks = element('datalist', { id: prefix + 'Ticks' }, grid);
      for (let v = range.minimum; v <= range.maximum; v += tickStep) element('option', { value: String(v) }, ticks);
      this.takeTyped(box, name, range, key, events);
      slider.addEventListener('input', () => {
        this.showNumberMessage(null);
        events.change({ [key]: Number(slider.value) });
      });
      return { box, slider };
    };
    this.t = linked('timeLabel', 'Integration time', 'T', 't', timeRange, 'time', 1);
    this.nt = linked('pointsLabel', 'Integration points', 'NT', 'nt', stepsRange, 'steps', 10);
    // Why a typed T or NT was not taken, until the next one is.
    this.numberMessageLabel = element('p', { id: 'numberMessageLabel', class: 'message wide', role: 'alert' }, grid);
    this.numberMessageLabel.hidden = true;

    label('stepLabel', 'Integration step', undefined, true);
    label('dtLabel', '\u2206t = ').className = 'name';
    this.dtValueLabel = element('output', { id: 'dtValueLabel' }, grid);

    const run = element('div', { class: 'run' }, grid);
    this.startButton = element('button', { id: 'startButton', type: 'button' }, run);
    this.texts.push([this.startButton, 'Start']);
    // Start is locked while the run goes, which would drop the focus on the
    // page's body: Pause, which acts in its place, takes it.
    this.startButton.addEventListener('click', () => {
      events.start();
      if (this.startButton.disabled) this.pauseButton.focus();
    });
    this.pauseButton = element('button', { id: 'pauseButton', type: 'button', 'aria-keyshortcuts': 'Space' }, run);
    this.pauseButton.addEventListener('click', () => events.pauseOrResume());
    this.stepButton = element('button', { id: 'stepButton', type: 'button', 'aria-keyshortcuts': 'ArrowRight' }, run);
    this.texts.push([this.stepButton, 'Step']);
    this.stepButton.addEventListener('click', () => events.step());
    this.showRun(false, false);
    this.translate();
  }

  private state: QuenlithState | null = null;
  private lambdaMessage: (() => string) | null = null;

  private refreshBoxes(): void {
    if (!this.state) return;
    this.t.box.value = String(this.state.time);
    this.nt.box.value = String(this.state.steps);
  }

  // A typed part of λ: taken when it is a number in range with at most two
  // decimals; otherwise the box shows the value in force again and the
  // message names the range and what was typed. A box of type number holds
  // no text for what is not a number ("1e", "--2"): that is said in words.
  private commitLambda(b: LambdaBox, events: ControlsEvents): void {
    if (!this.state) return;
    const text = b.box.value;
    const value = b.box.validity.badInput ? null : lambdaPart(text, b.range);
    if (value === null) {
      const { minimum, maximum } = b.range;
      this.showLambdaMessage(text === ''
        ? () => tr('%1 takes a number from %2 to %3 with at most %4 decimals; what was typed is no number', b.name, minimum,
          maximum, lambdaDecimals)
        : () => tr('%1 takes a number from %2 to %3 with at most %4 decimals, not "%5"', b.name, minimum, maximum,
          lambdaDecimals, text));
      b.box.value = this.state.lambda[b.part].toFixed(2);
      return;
    }
    this.showLambdaMessage(null);
    events.change({ lambda: { ...this.state.lambda, [b.part]: value } });
  }

  // A box commits every whole number in range as it is typed, as the
  // window's spin box does. What is in the box when it is committed
  // (Return, leaving it) must be such a number: otherwise ("150" for NT,
  // whose "15" was taken on the way) the value from before the typing
  // comes back and the message under the controls says why.
  private takeTyped(box: HTMLInputElement, name: string, range: { minimum: number; maximum: number },
                    key: 'time' | 'steps', events: ControlsEvents): void {
    const inRange = (text: string) => {
      const n = Number(text);
      return text !== '' && Number.isInteger(n) && n >= range.minimum && n <= range.maximum;
    };
    let before: number | null = null;
    box.addEventListener('input', () => {
      if (before === null && this.state) before = this.state[key];
      if (inRange(box.value)) events.change({ [key]: Number(box.value) });
    });
    box.addEventListener('change', () => {
      const text = box.value;
      const taken = before;
      before = null;
      if (inRange(text) || (text === '' && !box.validity.badInput)) {
        this.showNumberMessage(null);
      } else {
        this.showNumberMessage(box.validity.badInput
          ? () => tr('%1 takes a whole number from %2 to %3; what was typed is no number', name, range.minimum, range.maximum)
          : () => tr('%1 takes a whole number from %2 to %3, not "%4"', name, range.minimum, range.maximum, text));
        if (taken !== null && this.state && this.state[key] !== taken) events.change({ [key]: taken });
      }
      this.refreshBoxes();
    });
  }

  private numberMessage: (() => string) | null = null;

  private showNumberMessage(message: (() => string) | null): void {
    this.numberMessage = message;
    this.numberMessageLabel.textContent = message ? message() : '';
    this.numberMessageLabel.hidden = message === null;
  }

  private showLambdaMessage(message: (() => string) | null): void {
    this.lambdaMessage = message;
    this.lambdaMessageLabel.textContent = message ? message() : '';
    this.lambdaMessageLabel.hidden = message === null;
  }

  // Shows the state; a box being typed in keeps what it holds while that
  // is the value in force.
  show(state: QuenlithState, timeStep: number): void {
    // A λ taken otherwise (picked on the map, another equation) answers the message.
    if (this.state && (state.lambda.re !== this.state.lambda.re || state.lambda.im !== this.state.lambda.im))
      this.showLambdaMessage(null);
    this.state = state;
    this.equationComboBox.value = String(state.equation);
    // The boxes show λ to two decimals, "-1.00", as the window's boxes do.
    for (const b of this.lambdaBoxes) b.box.value = state.lambda[b.part].toFixed(2);
    this.enableLambda();
    for (const [linked, value] of [[this.t, state.time], [this.nt, state.steps]] as const) {
      if (Number(linked.box.value) !== value || linked.box.value === '') linked.box.value = String(value);
      linked.slider.value = String(value);
    }
    this.dtValueLabel.textContent = fixed(timeStep, 3);
  }

  // The inputs of a run; locked while it goes, so they cannot change under it.
  setEnabled(enabled: boolean): void {
    this.enabled = enabled;
    for (const control of [this.startButton, this.equationComboBox, this.t.box, this.t.slider, this.nt.box, this.nt.slider])
      control.disabled = !enabled;
    this.enableLambda();
  }

  // The λ boxes take input for y' = λy alone, and not during a run.
  private enableLambda(): void {
    const own = this.state?.equation === Equation.Custom;
    for (const b of this.lambdaBoxes) b.box.disabled = !(own && this.enabled);
  }

  // Pause/Resume acts only while a run goes, Step only while it is paused.
  showRun(going: boolean, paused: boolean): void {
    this.runPaused = paused;
    this.pauseButton.disabled = !going;
    this.stepButton.disabled = !paused;
    this.pauseButton.textContent = tr(paused ? 'Resume' : 'Pause');
  }

  translate(): void {
    for (const [e, source] of this.texts) e.textContent = tr(source);
    this.pauseButton.textContent = tr(this.runPaused ? 'Resume' : 'Pause');
    Array.from(this.equationComboBox.options).forEach((option, i) => (option.textContent = tr(equationTexts[i])));
    this.startButton.title = tr('Space pauses and resumes a run; \u2192 advances one step while paused.');
    if (this.lambdaMessage) this.lambdaMessageLabel.textContent = this.lambdaMessage();
    if (this.numberMessage) this.numberMessageLabel.textContent = this.numberMessage();
  }
}
