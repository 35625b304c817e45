// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's page: u_t + u_x = 0 on 0 ≤ x ≤ 10, held at its ends or periodic,
// a pulse carried to the right at speed 1 until t = 5 by the difference
// schemes, one tab each, as the desktop window shows it. One state (velmora_state.ts) holds the settings;
// every view redraws from it, and the address is its serialised form,
// rewritten at every change.
import { withLanguage, withView } from './address_reading';
import { Chart } from './chart';
import { chartCsv } from './chart_export';
import { ChartTables } from './chart_tables';
import { offerEmbedCode } from './embed_code';
import { offerExport } from './export_bar';
import { BoundaryType, Curve, GridReadout, loadVelmoraCore, LimiterType, PacketSpeeds, PulseType, SchemeRun,
  SchemeType, VelmoraCore } from './core/velmora_core';
import { AdvectionClock } from './advection_clock';
import { AdvectionOrderView } from './advection_order_view';
import { fixed, scientific } from './format';
import russian from './generated/velmora_rus.json';
import { hasTranslation, Language, preferredLanguage, setLanguage, shownSources, tr, useCatalogue } from './i18n';
import { LimiterViews } from './limiter_views';
import { limiterStepOf } from './limiter_step';
import { element } from './methods';
import { ProfileView } from './profile_view';
import { createSchemeTabs, SchemeTab } from './scheme_tabs';
import { schemeTable, takeSchemeRows } from './schemes';
import { VelmoraControls } from './velmora_controls';
import { embedVelmora, velmoraViews } from './velmora_embed';
import { figureName, figureSettings, limiterTab, packetWaveNumberText, parseAddress, serialise, VelmoraState,
  wavePacket } from './velmora_state';
import { showRunInView } from './run_in_view';
import { registerServiceWorker } from './service_worker_registration';
import { listenToRunKeys } from './run_keys';
import { packetSpeedText } from './packet_speed_text';
import { PageHeader } from './page_header';
import { carryLanguage } from './site_links';
import { RunAnnouncer, showText } from './run_announcer';
import { followTabKeys, showSelectedTab } from './tab_keys';

const title = 'Velmora \u2014 advection workbench';

// A chart with what the desktop's file name and CSV say of it.
interface Exported {
  chart: Chart;
  name: string;
  tab: number | null;
  subject: 'pulse' | 'limiter' | null;
}

class VelmoraPage {
  private state: VelmoraState;
  private readonly controls: VelmoraControls;
  private readonly profile: ProfileView;
  private readonly tabs: SchemeTab[];
  private readonly limiter: LimiterViews;
  private readonly order: AdvectionOrderView;
  private readonly clock: AdvectionClock;
  private readonly solutionErrorLabel: HTMLElement;
  private readonly packetSpeedLabel: HTMLElement;
  private readonly statusLabel: HTMLElement;
  private readonly announcer: RunAnnouncer;
  private readonly top: PageHeader;
  private readonly exportButtons: [HTMLElement, string][] = [];
  private readonly tables = new ChartTables();
  private readonly exported: Exported[] = [];
  private status: () => string = () => '';
  // The language the address or the language menu chose; null: the browser's.
  private chosenLanguage: Language | null;
  private readonly embed: string | null; // the view shown alone in a course page's frame (embed=), or null

  constructor(root: HTMLElement, private readonly core: VelmoraCore, private readonly query: string, workerUrl: string) {
    const parsed = parseAddress(query);
    this.state = parsed.state;
    this.chosenLanguage = parsed.language;
    this.embed = parsed.embed;

    this.top = new PageHeader(root, title, (language) => this.setLanguage(language));
    offerEmbedCode(this.top, velmoraViews, title);

    const page = element('main', { class: 'page' }, root);
    const left = element('div', { class: 'column left' }, page);
    const right = element('div', { class: 'column right' }, page);
    this.profile = new ProfileView(left);
    this.controls = new VelmoraControls(left, {
      change: (next) => this.change(next),
      start: () => this.start(true),
      pauseOrResume: () => this.clock.pauseOrResume(),
      step: () => this.clock.step(),
    });
    // Under the controls, shown with the wave packet only.
    this.packetSpeedLabel = element('p', { id: 'packetSpeedLabel', class: 'status', hidden: '' }, left);
    this.order = new AdvectionOrderView(left, workerUrl);

    // The tabs, index = the core's scheme.
    const schemeTabs = createSchemeTabs(right, (i) => this.change({ scheme: i }), (l) => this.change({ limiter: l }));
    this.tabs = schemeTabs.tabs;
    this.limiter = schemeTabs.limiter;
    followTabKeys(this.tabs.map((t) => t.tab), (i) => this.change({ scheme: i }));
    // The L1 error is read out when it changes, but not tick by tick: it
    // is quiet while a run goes and read once at its end.
    this.solutionErrorLabel = element('p', { id: 'solutionErrorLabel', class: 'status', 'aria-live': 'polite' }, right);
    this.statusLabel = element('p', { id: 'statusLabel', class: 'status' }, right);
    this.announcer = new RunAnnouncer(right);

    // Save image… and Save data… under every chart, named as the desktop names its files.
    this.offerExport(this.profile.chart, 'profile', null, 'pulse');
    this.tabs.forEach((t, i) => {
      if (t.errors) {
        this.offerExport(t.errors.dispersion, 'dispersion', i, null);
        this.offerExport(t.errors.dissipation, 'dissipation', i, null);
      }
      this.offerExport(t.solution.chart, 'solution', i, null);
    });
    this.offerExport(this.limiter.sweby, 'sweby', null, 'limiter');
    this.offerExport(this.limiter.totalVariation, 'total-variation', null, 'limiter');
    this.offerExport(this.order.chart, 'order', null, null);

    this.clock = new AdvectionClock({
      show: (run, n, snapshot) => this.showLevel(run, n, snapshot),
      finished: (_run, status) => {
        // How the run ended, with its scheme: still true when another tab is chosen.
        const scheme = schemeTable[this.state.scheme].title;
        this.showStatus(() => tr('%1: %2', tr(scheme), status()));
        this.announcer.finished(this.status());
        this.setInputsEnabled(true);
        this.solutionErrorLabel.setAttribute('aria-live', 'polite');
        this.solutionErrorLabel.textContent = this.solutionErrorText();
        // Space starts the next run.
        this.controls.startButton.focus();
      },
      status: (text) => this.showStatus(text),
      runState: (going, paused) => {
        this.controls.showRun(going, paused);
        this.announcer.runState(going, paused);
        this.tables.follow(going, paused);
      },
    });
    listenToRunKeys(this.clock, [this.controls.pauseButton, this.controls.stepButton], () => this.start(true));

    this.top.languageBox.value = document.documentElement.lang;
    this.translate();
    this.showNotes();
    this.showLimiter();
    this.initiateState(true);
    this.selectScheme();
    if (this.embed) embedVelmora(root, this.embed, this.tabs, this.order,
      [this.solutionErrorLabel, this.statusLabel, this.packetSpeedLabel, this.announcer.element]);
    this.writeAddress();
    if (parsed.run) {
      this.start(false);
      while (this.clock.going) this.clock.tick();
    }
  }

  // The settings changed: what depends on them is drawn anew, the address follows.
  private change(next: Partial<VelmoraState>): void {
    // While a run goes only the exact solution's box may change, as in the window.
    if (this.clock.going) next = next.exact === undefined ? {} : { exact: next.exact };
    const before = this.state;
    this.state = { ...this.state, ...next };
    this.writeAddress();
    const s = this.state;
    const newPulse = s.pulse !== before.pulse || s.packetWaveNumber !== before.packetWaveNumber
      || s.boundary !== before.boundary || s.intervals !== before.intervals;
    if (newPulse || s.steps !== before.steps) this.initiateState(newPulse);
    if (s.limiter !== before.limiter) this.showLimiter();
    if (s.scheme !== before.scheme) this.selectScheme();
    if (s.exact !== before.exact) this.drawExactSolution();
    this.controls.show(this.state, this.grid());
  }

  // The grid's readouts: dx, dt, α and whether α is above 1, from the core.
  private grid(): GridReadout {
    return this.core.gridReadout(this.state.intervals, this.state.steps);
  }

  // The window's initiateState: the grid's readouts, the pulse (and, when the
  // pulse, its ends or the grid changed, its spectrum), the dispersion curves,
  // every run taken off, and the order study of these inputs asked for.
  private initiateState(newSpectrum: boolean): void {
    const { pulse, packetWaveNumber, boundary, intervals, steps, limiter } = this.state;
    this.controls.show(this.state, this.grid());
    const pulseView = this.core.initialPulse(pulse as PulseType, packetWaveNumber, intervals, boundary as BoundaryType);
    this.profile.show(pulseView, pulse === wavePacket);
    const curves = this.core.dispersionCurves(intervals, steps);
    this.tabs.forEach((t, i) => {
      if (!t.errors) return;
      if (newSpectrum) t.errors.showSpectrum(pulseView);
      t.errors.showCurves(curves.kappa, curves.schemes[i]!);
    });
    for (const t of this.tabs) this.clearRunOf(t);
    this.showSolutionError();
    this.drawExactSolution();
    this.showStatus(() => '');
    this.limiter.setPulse(pulse, pulseView.totalVariation);
    this.limiter.clearRun();
    this.packetSpeeds = pulse === wavePacket ? this.core.packetSpeeds(packetWaveNumber, intervals, steps) : null;
    this.showPacketSpeeds();
    this.tabs.forEach((t) => t.solution.setPacket(pulse === wavePacket));
    this.order.request(limiter, pulse, packetWaveNumber, intervals, steps, boundary);
  }

  // The wave packet's speeds at κ₀ under every scheme, on the current grid.
  private packetSpeeds: PacketSpeeds | null = null;
  private packetSpeedText: () => string = () => '';

  // The packet's speeds readout (packet_speed_text.ts), shown only with the wave packet.
  private showPacketSpeeds(): void {
    const speeds = this.packetSpeeds;
    this.packetSpeedLabel.hidden = speeds === null;
    this.packetSpeedText = speeds === null ? () => ''
      : packetSpeedText(speeds, this.state.scheme, packetWaveNumberText(this.state));
    this.packetSpeedLabel.textContent = this.packetSpeedText();
  }

  // The limiter's curve; the points, the variation and the run of the
  // high-resolution tab belong to the limiter it ran with.
  private showLimiter(): void {
    const { limiter, pulse, packetWaveNumber, intervals, steps, boundary } = this.state;
    this.limiter.showLimiter(limiter, this.core.limiterCurve(limiter as LimiterType));
    this.clearRunOf(this.tabs[limiterTab()]);
    this.showSolutionError();
    this.drawExactSolution();
    this.order.request(limiter, pulse, packetWaveNumber, intervals, steps, boundary);
  }

  private clearRunOf(tab: SchemeTab): void {
    tab.solution.clear();
    tab.runTime = 0;
    tab.runError = null;
  }

  private selectScheme(): void {
    const scheme = this.state.scheme;
    showSelectedTab(this.tabs.map((t) => t.tab), scheme);
    this.tabs.forEach((t, i) => (t.page.hidden = i !== scheme));
    // A chart hidden while its column changed width takes the width now.
    window.dispatchEvent(new Event('resize'));
    this.drawExactSolution();
    this.showSolutionError();
    this.showPacketSpeeds();
    this.order.emphasize(scheme);
  }

  // The exact solution on the current tab's chart at the time of its own
  // run (t = 0, the pulse, before one), when the box asks for it.
  private drawExactSolution(): void {
    const current = this.tabs[this.state.scheme];
    const { exact: shown, pulse, packetWaveNumber, intervals, boundary } = this.state;
    const exact = shown
      ? this.core.exactSolution(pulse as PulseType, packetWaveNumber, intervals, current.runTime, boundary as BoundaryType)
      : null;
    this.tabs.forEach((t) => {
      t.solution.showExact(t === current ? exact : null);
      t.solution.redraw();
    });
  }

  private solutionErrorText: () => string = () => '';

  private showSolutionError(): void {
    const t = this.tabs[this.state.scheme];
    const scheme = schemeTable[this.state.scheme];
    const { runTime, runError } = t;
    this.solutionErrorText = runError !== null
      ? () => tr('L1 error at t = %1: %2', fixed(runTime, 2), scientific(runError, 2))
      : () => tr('%1: no run yet with these settings', tr(scheme.title));
    showText(this.solutionErrorLabel, this.solutionErrorText());
  }

  // Start: the inputs locked, the state made anew, the run from its start.
  private start(animate: boolean): void {
    if (this.clock.going) return;
    this.solutionErrorLabel.setAttribute('aria-live', 'off');
    this.setInputsEnabled(false);
    this.initiateState(false);
    const { scheme, limiter, pulse, packetWaveNumber, intervals, steps, boundary } = this.state;
    const run = this.core.runScheme(scheme as SchemeType, limiter as LimiterType, pulse as PulseType, packetWaveNumber,
      intervals, steps, boundary as BoundaryType);
    if (this.state.exact) for (let n = 0; n <= run.steps; ++n) this.exactOfLevel(run, n);
    this.clock.start(run, animate);
    if (animate) showRunInView(this.tabs[scheme].solution.chart.element, this.controls.startButton.parentElement!);
  }

  // The exact solution at the time of each level of the run going on, asked
  // of the core once per level: at Start for the whole run when the exact
  // solution is drawn (so a tick only shows it), else when first shown.
  private exactCurves: { run: SchemeRun; curves: (Curve | undefined)[] } | null = null;

  private exactOfLevel(run: SchemeRun, n: number): Curve {
    if (this.exactCurves?.run !== run) this.exactCurves = { run, curves: [] };
    const curves = this.exactCurves.curves;
    const { pulse, packetWaveNumber, intervals, boundary } = this.state;
    curves[n] ??= this.core.exactSolution(pulse as PulseType, packetWaveNumber, intervals, run.times[n],
      boundary as BoundaryType);
    return curves[n]!;
  }

  private setInputsEnabled(enabled: boolean): void {
    this.controls.setEnabled(enabled);
    this.limiter.setEnabled(enabled);
    this.tabs.forEach((t) => (t.tab.disabled = !enabled));
  }

  // Level n of the run on its tab: a snapshot when one is due, the live
  // curve, the L1 error against the exact solution at its time; on the
  // high-resolution tab the step's (θ, φ) pairs and the total variation so far.
  private showLevel(run: SchemeRun, n: number, snapshot: boolean): void {
    const t = this.tabs[run.scheme];
    const level = { x: run.x, y: run.levels.subarray(n * run.points, (n + 1) * run.points) };
    if (snapshot) t.solution.addSnapshot(level, run.times[n]);
    t.solution.showCurrent(level);
    t.runTime = run.times[n];
    t.runError = run.l1Errors[n];
    this.showSolutionError();
    // The run's tab is the current one (the tabs are locked during a run):
    // its exact curve follows the run's time, the other tabs show none.
    t.solution.showExact(this.state.exact ? this.exactOfLevel(run, n) : null);
    // The wave packet: where the dispersion relation says its envelope must be.
    t.solution.showGroupPosition(run.groupPositions.length > 0 ? run.groupPositions[n] : NaN);
    t.solution.redraw();
    if (run.scheme !== limiterTab()) return;
    const step = limiterStepOf(run, n);
    this.limiter.showStep(step.pairs, step.variation);
  }

  private showStatus(text: () => string): void {
    this.status = text;
    this.statusLabel.textContent = text();
  }

  private showNotes(): void {
    this.top.showNotes(parseAddress(this.query).notes);
  }

  private offerExport(chart: Chart, name: string, tab: number | null, subject: 'pulse' | 'limiter' | null): void {
    this.exported.push({ chart, name, tab, subject });
    offerExport(chart, () => figureName(this.state, name, tab, subject), { program: 'Velmora',
      settings: () => figureSettings(this.state, this.grid()), tables: this.tables, texts: this.exportButtons });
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
    document.title = tr(title);
    this.controls.translate();
    this.profile.translate();
    schemeTable.forEach((s, i) => {
      this.tabs[i].tab.textContent = tr(s.title);
      this.tabs[i].errors?.translate();
      this.tabs[i].solution.translate();
    });
    this.limiter.translate();
    this.order.translate();
    this.solutionErrorLabel.textContent = this.solutionErrorText();
    this.packetSpeedLabel.textContent = this.packetSpeedText();
    this.statusLabel.textContent = this.status();
    this.tables.translate();
  }

  // What the browser tests and the benchmark drive and read.
  testHooks() {
    return {
      tick: () => this.clock.tick(),
      // The charts a tick draws, drawn again with the points they hold.
      redraw: () => {
        this.tabs[this.state.scheme].solution.redraw();
        if (this.state.scheme === limiterTab()) {
          this.limiter.sweby.redraw();
          this.limiter.totalVariation.redraw();
        }
      },
      state: () => ({ ...this.state }),
      going: () => this.clock.going,
      paused: () => this.clock.isPaused,
      csv: (id: string) => {
        const chart = this.exported.find((e) => e.chart.element.id === id)?.chart;
        return chart ? chartCsv(chart, 'Velmora', figureSettings(this.state, this.grid())) : null;
      },
      fileName: (id: string) => {
        const e = this.exported.find((x) => x.chart.element.id === id);
        return e ? figureName(this.state, e.name, e.tab, e.subject) : null;
      },
      // The order study: whether one is being computed, the newest asked for, the one drawn.
      orderPending: () => this.order.pending,
      orderGeneration: () => this.order.currentGeneration(),
      orderShown: () => this.order.shownGeneration,
      orderDrawn: () => [...this.order.drawn],
      untranslated: () => [...shownSources].filter((source) => !hasTranslation('ru', source)),
      opacity: (id: string, series: number) => this.exported.find((e) => e.chart.element.id === id)?.chart.opacity(series),
      colour: (id: string, series: number) => this.exported.find((e) => e.chart.element.id === id)?.chart.colour(series),
      axisTitles: (id: string) => this.exported.find((e) => e.chart.element.id === id)?.chart.axisTitles(),
      pointOf: (id: string, x: number, y: number) => this.exported.find((e) => e.chart.element.id === id)?.chart.clientPointOf(x, y),
    };
  }
}

async function main(): Promise<void> {
  useCatalogue(russian);
  // The address's lang= over the browser's preferred languages.
  setLanguage(parseAddress(location.search).language ?? preferredLanguage(navigator.languages ?? [navigator.language]));
  const root = document.getElementById('app')!;
  // The program's name is shown while the core loads and compiles.
  document.title = tr(title);
  const loading = element('h1', { class: 'loading', text: document.title }, root);
  try {
    const core = await loadVelmoraCore();
    takeSchemeRows(core.schemeRows());
    loading.remove();
    const page = new VelmoraPage(root, core, location.search, new URL('velmora_order_worker.js', document.baseURI).href);
    (window as unknown as { velmora: unknown }).velmora = page.testHooks();
    document.body.dataset.ready = 'true';
    performance.mark('velmora-ready');
    registerServiceWorker();
  } catch (error) {
    element('p', { class: 'failure', text: tr('The page could not start: %1', String(error)) }, root);
    throw error;
  }
}

void main();
