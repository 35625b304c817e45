// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's page: the model equation y' = λy, y(0) = 1, for a listed λ or
// the student's own (typed, or picked on the stability map as z/Δt),
// integrated over [0, T] in NT steps by every method of the core's rows side
// by side, as the desktop window shows it. One state (state.ts) holds the settings; every view redraws from
// it, and the address is its serialised form, rewritten at every change.
import { withLanguage, withView } from './address_reading';
import { Chart } from './chart';
import { figureName, figureSettings, chartCsv } from './chart_export';
import { ChartTables } from './chart_tables';
import { offerEmbedCode } from './embed_code';
import { offerExport } from './export_bar';
import { embedQuenlith, quenlithViews } from './quenlith_embed';
import { ControlsView } from './controls_view';
import { Complex, Equation, loadQuenlithCore, MethodRun, OrderStudy, QuenlithCore } from './core/quenlith_core';
import { DrawnCurves, drawnCurves } from './drawn_run';
import { ErrorView } from './error_views';
import russian from './generated/quenlith_rus.json';
import { hasTranslation, Language, preferredLanguage, setLanguage, shownSources, tr, useCatalogue } from './i18n';
import { MapPicking } from './map_picking';
import { element, takeMethodRows } from './methods';
import { OrderView } from './order_view';
import { RunClock } from './run_clock';
import { SolutionView } from './solution_view';
import { StabilityView } from './stability_view';
import { lambdaImagRange, lambdaRealRange, listedLambdas, modelEquation, parseAddress, QuenlithState, serialise,
  takenLambdaPart } from './state';
import { showRunInView } from './run_in_view';
import { registerServiceWorker } from './service_worker_registration';
import { listenToRunKeys } from './run_keys';
import { PageHeader } from './page_header';
import { carryLanguage } from './site_links';

class QuenlithPage {
  private state: QuenlithState;
  private readonly controls: ControlsView;
  private readonly solution: SolutionView;
  private readonly localError: ErrorView;
  private readonly globalError: ErrorView;
  private readonly stability: StabilityView;
  private readonly order: OrderView;
  private readonly clock: RunClock;
  private readonly top: PageHeader;
  private readonly exportButtons: [HTMLElement, string][] = [];
  private readonly tables = new ChartTables();
  private status: () => string = () => '';
  // The language the address or the language menu chose; null: the browser's.
  private chosenLanguage: Language | null;
  // The view shown alone in a course page's frame (embed=), or null.
  private readonly embed: string | null;
  // The study of the equation (λ included) and T it was made for; a change
  // of NT alone reads another entry of the same study.
  private study: { equation: string; time: number; result: OrderStudy } | null = null;
  // The run shown and its drawn points, gathered once per run.
  private drawn: { run: MethodRun; curves: DrawnCurves[] } | null = null;
  // How often the settings' pictures were drawn anew (the tests count a drag's updates).
  private updates = 0;

  constructor(root: HTMLElement, private readonly core: QuenlithCore, private readonly query: string) {
    const parsed = parseAddress(query);
    this.state = parsed.state;
    this.chosenLanguage = parsed.language;
    this.embed = parsed.embed;

    this.top = new PageHeader(root, 'Quenlith \u2014 integrator workbench', (language) => this.setLanguage(language));
    offerEmbedCode(this.top, quenlithViews, 'Quenlith \u2014 integrator workbench');

    const page = element('main', { class: 'page' }, root);
    const left = element('div', { class: 'column left' }, page);
    const right = element('div', { class: 'column right' }, page);
    this.controls = new ControlsView(left, {
      change: (next) => this.change(next),
      start: () => this.start(true),
      pauseOrResume: () => this.clock.pauseOrResume(),
      step: () => this.clock.step(),
    });
    const pictures = element('div', { class: 'pictures' }, left);
    const stabilityColumn = element('section', { class: 'picture' }, pictures);
    this.stability = new StabilityView(stabilityColumn, core);
    // A pick at z is λ = z/Δt, each part rounded to the boxes' two decimals
    // and held to their range, with the equation y' = λy.
    new MapPicking(this.stability.chart, (z) => this.pick(z), (change) => this.nudge(change), () => this.clock.going);
    const orderColumn = element('section', { class: 'picture' }, pictures);
    this.order = new OrderView(orderColumn);
    this.solution = new SolutionView(right, (method) => this.change({ method }));
    const errors = element('section', { class: 'errors' }, right);
    this.localError = new ErrorView(errors, 'localErrorView', 'Local error', 'LocalErrorSeries',
      () => this.state.method, 'localError');
    this.globalError = new ErrorView(errors, 'globalErrorView', 'Global error', 'GlobalErrorSeries',
      () => this.state.method, 'globalError');

    // Save image… and Save data… under every chart, named as the desktop names its files.
    this.solution.charts.forEach((c) => this.offerExport(c, 'solution', true));
    this.offerExport(this.localError.chart, 'local-error', false);
    this.offerExport(this.globalError.chart, 'global-error', false);
    this.offerExport(this.stability.chart, 'stability', false);
    this.offerExport(this.order.chart, 'order', false);

    this.clock = new RunClock({
      show: (run, last) => {
        const curves = this.drawnOf(run);
        this.solution.showRun(curves, last, false);
        this.localError.showRun(curves, last);
        this.globalError.showRun(curves, last);
      },
      finished: () => {
        this.solution.announcer.finished(this.status());
        this.controls.setEnabled(true);
        // Space starts the next run.
        this.controls.startButton.focus();
      },
      status: (text) => this.showStatus(text),
      runState: (going, paused) => {
        this.controls.showRun(going, paused);
        this.solution.announcer.runState(going, paused);
        this.tables.follow(going, paused);
      },
    }, () => this.state);
    listenToRunKeys(this.clock, [this.controls.pauseButton, this.controls.stepButton], () => this.start(true));

    this.top.languageBox.value = document.documentElement.lang;
    this.translate();
    this.showNotes();
    this.updateAll();
    this.selectMethod();
    if (this.embed) embedQuenlith(root, this.embed, { solution: this.solution.charts, localError: this.localError.chart,
      globalError: this.globalError.chart, stability: this.stability.chart, order: this.order.chart },
    [this.solution.statusLabel, this.solution.announcer.element]);
    // The address from now on names every setting, and only those taken.
    this.writeAddress();
    if (parsed.run) {
      this.start(false);
      while (this.clock.going) this.clock.tick();
    }
  }

  // The settings changed: what depends on them is drawn anew, the address follows.
  private change(next: Partial<QuenlithState>): void {
    // While a run goes only the tab may change, as in the window.
    if (this.clock.going) next = next.method === undefined ? {} : { method: next.method };
    const before = this.state;
    // A listed equation brings its own λ into the boxes; y' = λy starts from
    // the λ they showed.
    if (next.equation !== undefined && next.equation !== Equation.Custom) next = { ...next, lambda: listedLambdas[next.equation] };
    this.state = { ...this.state, ...next };
    this.writeAddress();
    if (next.method !== undefined && next.method !== before.method) this.selectMethod();
    if (this.state.equation !== before.equation || this.state.time !== before.time || this.state.steps !== before.steps
      || this.state.lambda.re !== before.lambda.re || this.state.lambda.im !== before.lambda.im)
      this.updateAll();
    else this.controls.show(this.state, this.timeStep());
  }

  private timeStep(): number {
    return this.core.timeStep(this.state.time, this.state.steps);
  }

  // z picked on the map: y' = λy with λ = z/Δt as the boxes take it.
  private pick(z: Complex): void {
    const dt = this.timeStep();
    const lambda = { re: takenLambdaPart(z.re / dt, lambdaRealRange), im: takenLambdaPart(z.im / dt, lambdaImagRange) };
    this.change({ equation: Equation.Custom, lambda });
  }

  // λ moved by the map's arrow keys, from the λ shown (a listed equation's own).
  private nudge(change: Complex): void {
    const { re, im } = this.state.lambda;
    const lambda = { re: takenLambdaPart(re + change.re, lambdaRealRange), im: takenLambdaPart(im + change.im, lambdaImagRange) };
    this.change({ equation: Equation.Custom, lambda });
  }

  private drawnOf(run: MethodRun): DrawnCurves[] {
    if (this.drawn?.run !== run) this.drawn = { run, curves: drawnCurves(run) };
    return this.drawn.curves;
  }

  // The window's updateGUI: the exact curve on the equation's range, the
  // run's curves emptied, the readouts, the stability marker and the order chart.
  private updateAll(): void {
    ++this.updates;
    const { time, steps } = this.state;
    const equation = modelEquation(this.state);
    const ownLambda = this.state.equation === Equation.Custom;
    this.controls.show(this.state, this.timeStep());
    this.solution.showExact(this.core.exactCurve(equation, time));
    // For y' = λy the error charts' ranges follow what they draw.
    this.localError.coverDrawnErrors(ownLambda);
    this.globalError.coverDrawnErrors(ownLambda);
    this.localError.showRun(null, 0);
    this.globalError.showRun(null, 0);
    this.showStatus(() => '');
    this.stability.show(this.core.stabilityReadout(equation, time, steps));
    const studied = JSON.stringify(equation);
    if (!this.study || this.study.equation !== studied || this.study.time !== time) {
      this.study = { equation: studied, time, result: this.core.orderStudy(equation, time) };
      this.order.showStudy(this.study.result, time);
    }
    this.order.showMarkers(steps, this.timeStep());
  }

  private selectMethod(): void {
    const method = this.state.method;
    this.solution.selectTab(method);
    this.localError.highlight(method);
    this.globalError.highlight(method);
    this.stability.highlight(method);
    this.order.highlight(method);
  }

  // Start: the controls locked, the curves emptied, the run from its start.
  private start(animate: boolean): void {
    if (this.clock.going) return;
    this.controls.setEnabled(false);
    this.updateAll();
    const { time, steps } = this.state;
    this.clock.start(this.core.runMethods(modelEquation(this.state), time, steps), animate);
    if (animate) showRunInView(this.solution.charts[this.state.method].element, this.controls.startButton.parentElement!);
  }

  private showStatus(text: () => string): void {
    this.status = text;
    this.solution.statusLabel.textContent = text();
  }

  private showNotes(): void {
    this.top.showNotes(parseAddress(this.query).notes);
  }

  private offerExport(chart: Chart, name: string, perTab: boolean): void {
    offerExport(chart, () => figureName(this.state, name, perTab), { program: 'Quenlith',
      settings: () => figureSettings(this.state, this.timeStep()), tables: this.tables, texts: this.exportButtons });
  }

  // The settings' address with the language chosen in it or on the page
  // (none while the browser's holds); "Link copied" holds until it changes.
  private writeAddress(): void {
    history.replaceState(null, '', withView(withLanguage(serialise(this.state), this.chosenLanguage), this.embed));
    carryLanguage(this.top.siteLinks, this.chosenLanguage);
    this.top.copyLinkStatus.textContent = '';
  }

  private setLanguage(language: Language): void {
    setLanguage(language);
    this.chosenLanguage = language;
    this.writeAddress();
    this.translate();
    this.showNotes();
  }

  private translate(): void {
    for (const [e, source] of [...this.top.texts, ...this.exportButtons]) e.textContent = tr(source);
    document.title = tr('Quenlith \u2014 integrator workbench');
    this.controls.translate();
    this.solution.translate();
    this.localError.chart.describe();
    this.globalError.chart.describe();
    this.stability.translate();
    this.order.translate();
    this.solution.statusLabel.textContent = this.status();
    this.tables.translate();
  }

  // What the browser tests drive and read: a tick without waiting for the
  // clock, and a chart's points as its CSV.
  testHooks() {
    return {
      tick: () => this.clock.tick(),
      // The charts a tick draws, drawn again with the points they hold (the benchmark's yardstick).
      redraw: () => {
        this.solution.charts[this.state.method].redraw();
        this.localError.chart.redraw();
        this.globalError.chart.redraw();
      },
      state: () => ({ ...this.state, lambda: { ...this.state.lambda } }),
      going: () => this.clock.going,
      updates: () => this.updates,
      // Where z lies on the screen on the stability map, and the z of a point of the screen.
      mapPoint: (re: number, im: number) => this.stability.chart.clientPointOf(re, im),
      mapValue: (clientX: number, clientY: number) => this.stability.chart.valueAt(clientX, clientY),
      // Where a point of a chart's values lies on the screen.
      pointOf: (id: string, x: number, y: number) => [...this.solution.charts, this.localError.chart,
        this.globalError.chart, this.stability.chart, this.order.chart].find((c) => c.element.id === id)?.clientPointOf(x, y),
      paused: () => this.clock.isPaused,
      csv: (id: string) => {
        const charts = [...this.solution.charts, this.localError.chart, this.globalError.chart, this.stability.chart,
          this.order.chart];
        const chart = charts.find((c) => c.element.id === id);
        return chart ? chartCsv(chart, 'Quenlith', figureSettings(this.state, this.timeStep())) : null;
      },
      // The texts shown so far that the Russian catalogue lacks.
      untranslated: () => [...shownSources].filter((source) => !hasTranslation('ru', source)),
      // The vertical range a chart draws (the solution and error charts follow an own λ).
      yRange: (id: string) =>
        [...this.solution.charts, this.localError.chart, this.globalError.chart].find((c) => c.element.id === id)?.yRange(),
      opacity: (id: string, series: number) =>
        [this.localError.chart, this.globalError.chart, this.stability.chart, this.order.chart]
          .find((c) => c.element.id === id)?.opacity(series),
      colour: (id: string, series: number) =>
        [this.localError.chart, this.globalError.chart, this.stability.chart, this.order.chart]
          .find((c) => c.element.id === id)?.colour(series),
    };
  }
}

async function main(): Promise<void> {
  useCatalogue(russian);
  // The address's lang= over the browser's preferred languages.
  setLanguage(parseAddress(location.search).language ?? preferredLanguage(navigator.languages ?? [navigator.language]));
  const root = document.getElementById('app')!;
  // The program's name is shown while the core loads and compiles.
  document.title = tr('Quenlith \u2014 integrator workbench');
  const loading = element('h1', { class: 'loading', text: document.title }, root);
  try {
    const core = await loadQuenlithCore();
    // The methods' rows before the address is read and the views are made.
    takeMethodRows(core);
    loading.remove();
    const page = new QuenlithPage(root, core, location.search);
    (window as unknown as { quenlith: unknown }).quenlith = page.testHooks();
    document.body.dataset.ready = 'true';
    performance.mark('quenlith-ready');
    registerServiceWorker();
  } catch (error) {
    element('p', { class: 'failure', text: tr('The page could not start: %1', String(error)) }, root);
    throw error;
  }
}

void main();
