// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on Velmora's window; after every one of
// them the window must still tell the truth about its own state.

#include "curve_looks.h"
#include "dispersion_analysis.h"
#include "flux_limiter.h"
#include "form.h"
#include "packet_position.h"
#include "random_user.h"
#include "scheme_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSlider>
#include <QThreadPool>
#include <QTimer>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

QT_CHARTS_USE_NAMESPACE

namespace {

struct VelmoraWindow
{
    Form form;
    QSpinBox *nxSpinBox = find<QSpinBox>("nxSpinBox");
    QSpinBox *ntSpinBox = find<QSpinBox>("ntSpinBox");
    QSlider *nxSlider = find<QSlider>("nxSlider");
    QSlider *ntSlider = find<QSlider>("ntSlider");
    QComboBox *pulseComboBox = find<QComboBox>("pulseComboBox");
    QComboBox *boundaryComboBox = find<QComboBox>("boundaryComboBox");
    QComboBox *limiterComboBox = find<QComboBox>("limiterComboBox");
    QTabWidget *schemeTabs = find<QTabWidget>("schemeTabs");
    QPushButton *startButton = find<QPushButton>("startButton");
    QTimer *timer = find<QTimer>("timer");
    QShortcut *pauseShortcut = find<QShortcut>("pauseShortcut");
    QLabel *dxValueLabel = find<QLabel>("dxValueLabel");
    QLabel *dtValueLabel = find<QLabel>("dtValueLabel");
    QLabel *alphaValueLabel = find<QLabel>("alphaValueLabel");
    QLabel *statusLabel = find<QLabel>("statusLabel");
    QCheckBox *exactCheckBox = find<QCheckBox>("exactCheckBox");
    QLabel *solutionErrorLabel = find<QLabel>("solutionErrorLabel");
    QObject *orderWatcher = find<QObject>("orderWatcher");
    QAction *colourBlindSafeAction = find<QAction>("colourBlindSafeAction");
    QDoubleSpinBox *packetWaveNumberSpinBox = find<QDoubleSpinBox>("packetWaveNumberSpinBox");
    QLabel *packetSpeedLabel = find<QLabel>("packetSpeedLabel");

    template <class T>
    T *find(const char *name)
    {
        T *child = form.findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no %s in the window", name);
        return child;
    }

    void tick() { invokeSlot(form, "Tick"); }

    QList<QLineSeries *> orderCurves()
    {
        QList<QLineSeries *> curves;
        for (QAbstractSeries *series : find<QChartView>("orderView")->chart()->series())
            if (auto *curve = qobject_cast<QLineSeries *>(series))
                if (series->objectName().endsWith(QLatin1String("OrderSeries")))
                    curves.append(curve);
        return curves;
    }

    QList<QChart *> solutionCharts()
    {
        // One per tab, in row order.
        QList<QChart *> charts;
        for (const SchemeRow &row : schemeRows())
            charts << find<QChartView>(qPrintable(row.prefix + QStringLiteral("SolutionView")))->chart();
        return charts;
    }

    template <class T>
    T *seriesOf(const char *viewName, const char *seriesName)
    {
        for (QAbstractSeries *series : find<QChartView>(viewName)->chart()->series())
            if (series->objectName() == QLatin1String(seriesName))
                return qobject_cast<T *>(series);
        qFatal("no %s in %s", seriesName, viewName);
        return nullptr;
    }
};

QString describe(const QString &what, const QString &actual, const QString &expected)
{
    return QStringLiteral("%1: %2, expected %3").arg(what, actual, expected);
}

// The wave packet: its box enabled exactly for it (and never during a run),
// its speeds readout the core's for the current tab, and the group line, on
// the chart of the run it belongs to, at x = 2.5 + c_g t for a time t = n dt
// the run reached (the time under the tabs, when that run's tab is shown).
QString brokenPacket(VelmoraWindow &w, bool running, const QList<QChart *> &charts, int runChart)
{
    const bool packet = w.pulseComboBox->currentData().toInt() == int(advection::Pulse::WavePacket);
    if (w.packetWaveNumberSpinBox->isEnabled() != (packet && !running))
        return describe("packetWaveNumberSpinBox enabled", w.packetWaveNumberSpinBox->isEnabled() ? "yes" : "no",
                        packet && !running ? "yes" : "no");
    if (w.packetSpeedLabel->isHidden() == packet)
        return describe("packetSpeedLabel shown", packet ? "no" : "yes", packet ? "yes" : "no");
    const double waveNumber = w.packetWaveNumberSpinBox->value();
    const int intervals = w.nxSpinBox->value();
    const double dx = 10.0 / intervals;
    const double dt = 5.0 / w.ntSpinBox->value();
    const double a = dt / dx;
    const SchemeRow &current = schemeRows()[static_cast<std::size_t>(w.schemeTabs->currentIndex())];
    if (packet) {
        const QString kappa = QString::number(waveNumber, 'f', 3).remove(QRegularExpression(QStringLiteral("0+$")));
        // Above the stability limit a linear scheme's run blows up: no speed.
        const QString expected =
            current.isLinear() && !advection::withinLimit(current.scheme, a)
                ? QStringLiteral("κ₀ = %1: unstable at α = %2 > %3, the run blows up; no speed")
                      .arg(kappa)
                      .arg(a, 0, 'f', 3)
                      .arg(current.facts->limit.highest)
            : current.isLinear()
                ? QStringLiteral("κ₀ = %1: phase speed %2, group speed %3 (exact 1)")
                      .arg(kappa)
                      .arg(advection::phaseSpeed(current.scheme, waveNumber, a), 0, 'f', 2)
                      .arg(advection::groupSpeed(current.scheme, waveNumber, a), 0, 'f', 2)
                : QStringLiteral("κ₀ = %1: the scheme is not linear, no single speed exists").arg(kappa);
        if (w.packetSpeedLabel->text() != expected)
            return describe("packetSpeedLabel", w.packetSpeedLabel->text(), expected);
    }

    QLineSeries *line = nullptr;
    int lineChart = -1;
    for (int scheme = 0; scheme < charts.size(); ++scheme)
        for (QAbstractSeries *series : charts[scheme]->series())
            if (series->objectName() == QLatin1String("groupPositionSeries")) {
                if (line)
                    return QStringLiteral("groupPositionSeries on two charts");
                line = static_cast<QLineSeries *>(series);
                lineChart = scheme;
            }
    const bool periodic = w.boundaryComboBox->currentIndex() == 1;
    const bool drawn = line && line->isVisible();
    // A run of the packet under a linear scheme within the stability limit
    // since the settings changed, on the periodic domain, always has its line.
    const bool runOfPacket = packet && runChart >= 0 && schemeRows()[static_cast<std::size_t>(runChart)].isLinear()
                             && advection::withinLimit(static_cast<advection::Scheme>(runChart), a);
    if (runOfPacket && periodic && !drawn)
        return QStringLiteral("no group line for the packet's run");
    if (!drawn)
        return QString();
    if (!runOfPacket || lineChart != runChart)
        return describe("groupPositionSeries on chart", QString::number(lineChart),
                        runOfPacket ? QString::number(runChart) : QStringLiteral("none shown"));
    const QList<QPointF> points = line->points();
    if (points.size() != 2 || points[0].x() != points[1].x() || points[0].y() != -1.5 || points[1].y() != 1.5)
        return QStringLiteral("groupPositionSeries is no vertical line across the chart");
    const double x = points[0].x();
    if (!periodic && !(x >= 0.0 && x <= 10.0))
        return describe("groupPositionSeries with held ends", QString::number(x), "in 0 ... 10");
    const advection::Boundary boundary = periodic ? advection::Boundary::Periodic : advection::Boundary::Held;
    const double speed = advection::groupSpeed(schemeRows()[static_cast<std::size_t>(runChart)].scheme, waveNumber, a);
    // The time under the tabs, to two places, when the run's tab is shown.
    const QString error = w.solutionErrorLabel->text();
    double shownTime = std::nan("");
    if (runChart == w.schemeTabs->currentIndex() && error.startsWith(QStringLiteral("L1 error at t = ")))
        shownTime = error.mid(16, error.indexOf(QLatin1Char(':'), 16) - 16).toDouble();
    for (int n = 0; n <= w.ntSpinBox->value() + 1; ++n) {
        if (std::abs(advection::groupPosition(speed, n * dt, boundary) - x) < 1e-9
            && (std::isnan(shownTime) || std::abs(n * dt - shownTime) <= 0.0051))
            return QString();
    }
    return describe("groupPositionSeries at", QString::number(x, 'f', 6),
                    QStringLiteral("2.5 + %1 t at a time of the run").arg(speed, 0, 'f', 6));
}

// Every invariant a user could see; the empty string when all hold. A
// paused run (known from the keys the test pressed) is a run going.
QString brokenInvariant(VelmoraWindow &w, bool paused)
{
    // Every order curve in its scheme's colour and dash of the palette chosen.
    const CurvePalette palette =
        w.colourBlindSafeAction->isChecked() ? CurvePalette::ColourBlindSafe : CurvePalette::Standard;
    const QList<QLineSeries *> curves = w.orderCurves();
    for (int scheme = 0; scheme < curves.size(); ++scheme) {
        const CurveLook look = curveLook(schemeRows()[static_cast<std::size_t>(scheme)].colours, palette);
        if (curves[scheme]->pen().color() != look.colour || curves[scheme]->pen().style() != look.dash)
            return describe(curves[scheme]->objectName() + " colour", curves[scheme]->pen().color().name(),
                            look.colour.name());
    }

    const int intervals = w.nxSpinBox->value();
    if (intervals < 1 || intervals > 128 || (intervals & (intervals - 1)) != 0)
        return describe("intervals", QString::number(intervals), "a power of two from 1 to 128");
    if (w.nxSpinBox->singleStep() != intervals)
        return describe("single step", QString::number(w.nxSpinBox->singleStep()), QString::number(intervals));
    const int exponentSlider = qBound(1, int(std::lround(std::log2(intervals))) - 3, 4);
    if (w.nxSlider->value() != exponentSlider)
        return describe("nxSlider", QString::number(w.nxSlider->value()), QString::number(exponentSlider));
    if (w.ntSlider->value() != w.ntSpinBox->value())
        return describe("ntSlider", QString::number(w.ntSlider->value()), QString::number(w.ntSpinBox->value()));

    const double dx = 10.0 / intervals;
    const double dt = 5.0 / w.ntSpinBox->value();
    const struct { QLabel *label; double value; } labels[] = {
        {w.dxValueLabel, dx}, {w.dtValueLabel, dt}, {w.alphaValueLabel, dt / dx}};
    for (const auto &shown : labels)
        if (shown.label->text() != QString::number(shown.value, 'f', 3))
            return describe(shown.label->objectName(), shown.label->text(), QString::number(shown.value, 'f', 3));

    // The schemes are stable only for alpha <= 1; above it the value is red.
    const bool unstable = dt / dx > 1.0;
    if ((w.alphaValueLabel->palette().color(QPalette::WindowText) == QColor(Qt::red)) != unstable)
        return describe("alphaValueLabel red", unstable ? "no" : "yes", unstable ? "yes" : "no");

    if (paused && w.timer->isActive())
        return QStringLiteral("the timer runs while paused");
    const bool running = w.timer->isActive() || paused;
    // How a run ended names the scheme that ran; a run under way (the tabs
    // locked on its scheme) does not.
    QString status = w.statusLabel->text();
    if (!running && !status.isEmpty()) {
        const int colon = status.indexOf(QStringLiteral(": "));
        const QString scheme = status.left(colon);
        bool known = false;
        for (int tab = 0; tab < w.schemeTabs->count(); ++tab)
            known = known || w.schemeTabs->tabText(tab) == scheme;
        if (colon < 0 || !known)
            return QStringLiteral("status line \"%1\" names no scheme").arg(status);
        status = status.mid(colon + 2);
    }
    const QString brokenStatus = brokenStatusLine(status, running, paused, 5.0, w.ntSpinBox->value(), dt);
    if (!brokenStatus.isEmpty())
        return brokenStatus;
    // A run that left the band says whether alpha was above 1, and only then.
    if (status.startsWith(QStringLiteral("stopped")) && status.contains(QStringLiteral("unstable")) != unstable)
        return QStringLiteral("status line \"%1\" with alpha %2").arg(status, w.alphaValueLabel->text());
    for (QWidget *control : {static_cast<QWidget *>(w.startButton), static_cast<QWidget *>(w.schemeTabs),
                             static_cast<QWidget *>(w.pulseComboBox), static_cast<QWidget *>(w.boundaryComboBox),
                             static_cast<QWidget *>(w.nxSpinBox),
                             static_cast<QWidget *>(w.ntSpinBox), static_cast<QWidget *>(w.nxSlider),
                             static_cast<QWidget *>(w.ntSlider), static_cast<QWidget *>(w.limiterComboBox)})
        if (control->isEnabled() == running)
            return describe(control->objectName() + " enabled", control->isEnabled() ? "yes" : "no",
                            running ? "no, a run is going" : "yes, no run is going");

    // Every value drawn is finite: the bound check ends a run before the
    // solution can overflow, and the dissipation of a factor of modulus 0 is
    // never reached by these grids (the imaginary part a sin θ stays nonzero).
    for (QChartView *view : w.form.findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series()) {
            if (auto *line = qobject_cast<QXYSeries *>(series)) {
                for (const QPointF &point : line->points())
                    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                        return QStringLiteral("non-finite point in ") + view->objectName();
            } else if (auto *bars = qobject_cast<QBarSeries *>(series)) {
                for (QBarSet *set : bars->barSets())
                    for (int i = 0; i < set->count(); ++i)
                        if (!std::isfinite(set->at(i)))
                            return QStringLiteral("non-finite bar in ") + view->objectName();
            }
        }

    // Snapshots (the unnamed series): at most six curves, all in one chart,
    // the one of the run.
    const QList<QChart *> charts = w.solutionCharts();
    int chartsWithCurves = 0;
    for (int scheme = 0; scheme < charts.size(); ++scheme) {
        int curves = 0;
        for (QAbstractSeries *series : charts[scheme]->series())
            if (series->objectName().isEmpty())
                ++curves;
        if (curves > 6)
            return describe("curves in solution chart " + QString::number(scheme), QString::number(curves), "at most 6");
        if (curves > 0) {
            ++chartsWithCurves;
            if (running && scheme != w.schemeTabs->currentIndex())
                return QStringLiteral("a run draws outside the current scheme's chart");
        }
    }
    if (chartsWithCurves > 1)
        return describe("solution charts with curves", QString::number(chartsWithCurves), "at most 1");
    int runChart = -1;
    for (int scheme = 0; scheme < charts.size(); ++scheme)
        for (QAbstractSeries *series : charts[scheme]->series())
            if (series->objectName().isEmpty())
                runChart = scheme;
    const QString brokenWavePacket = brokenPacket(w, running, charts, runChart);
    if (!brokenWavePacket.isEmpty())
        return brokenWavePacket;

    // The error under the tabs is the current tab's run, or says it has
    // none; a tab without a run draws none.
    const QString error = w.solutionErrorLabel->text();
    const int current = w.schemeTabs->currentIndex();
    const QString none = w.schemeTabs->tabText(current) + QStringLiteral(": no run yet with these settings");
    if (error != none && !error.startsWith(QStringLiteral("L1 error at t = ")))
        return QStringLiteral("solutionErrorLabel: ") + error;
    if (error == none)
        for (QAbstractSeries *series : charts[current]->series())
            if (series->objectName().isEmpty() || series->objectName().endsWith(QStringLiteral("CurrentSolution")))
                if (static_cast<QXYSeries *>(series)->count() > 0)
                    return QStringLiteral("a run drawn on a tab that says it has none");

    // The Sweby diagram's points lie on the chosen limiter's curve: none are
    // left from a run with another limiter.
    const auto limiter = static_cast<advection::Limiter>(w.limiterComboBox->currentData().toInt());
    for (const QPointF &point : w.seriesOf<QScatterSeries>("swebyView", "swebyPointSeries")->points())
        if (point.y() != advection::limiterValue(limiter, point.x()))
            return QStringLiteral("a Sweby point off the curve of ") + w.limiterComboBox->currentText();

    // Total variation: one point per step from t = 0, at most NT + 2 (the
    // start and NT + 1 steps), times increasing.
    const QList<QPointF> variation =
        w.seriesOf<QLineSeries>("totalVariationView", "totalVariationSeries")->points();
    if (variation.size() > w.ntSpinBox->value() + 2)
        return describe("total variation points", QString::number(variation.size()), "at most NT + 2");
    if (!variation.isEmpty() && variation.first().x() != 0.0)
        return QStringLiteral("the total variation does not start at t = 0");
    for (int k = 1; k < variation.size(); ++k)
        if (!(variation[k].x() > variation[k - 1].x()))
            return QStringLiteral("total variation times do not increase");
    // On the periodic domain x = 10 is x = 0: every drawn level and the
    // exact curve close, their last point the first.
    if (w.boundaryComboBox->currentIndex() == 1)
        for (QChart *chart : charts)
            for (QAbstractSeries *series : chart->series()) {
                if (series->objectName() == QLatin1String("groupPositionSeries"))
                    continue; // a vertical line at one x, no level
                const QList<QPointF> points = static_cast<QLineSeries *>(series)->points();
                if (points.size() > 1 && points.last().y() != points.first().y())
                    return describe(series->objectName() + " at x = 10", QString::number(points.last().y()),
                                    QString::number(points.first().y()));
            }
    // The exact curve: only with the check box on, only in the current tab.
    for (int scheme = 0; scheme < charts.size(); ++scheme)
        for (QAbstractSeries *series : charts[scheme]->series())
            if (series->objectName().endsWith(QLatin1String("ExactSolution"))) {
                const bool shown = static_cast<QLineSeries *>(series)->count() > 0;
                const bool expected = w.exactCheckBox->isChecked() && scheme == w.schemeTabs->currentIndex();
                if (shown != expected)
                    return describe(series->objectName() + " shown", shown ? "yes" : "no", expected ? "yes" : "no");
            }

    // The order chart holds nothing of older inputs: a drawn curve starts
    // at the current grid's dx and has at most one point per grid up to 1024.
    int grids = 0;
    for (int n = intervals; n <= 1024; n *= 2)
        ++grids;
    for (QLineSeries *curve : w.orderCurves()) {
        if (curve->count() > grids)
            return describe(curve->objectName() + " points", QString::number(curve->count()), QString::number(grids));
        if (curve->count() > 0 && curve->count() == grids && curve->at(0).x() != dx)
            return describe(curve->objectName() + " first dx", QString::number(curve->at(0).x()), QString::number(dx));
    }
    return QString();
}

} // namespace

class TestVelmoraRandomUser : public QObject
{
    Q_OBJECT

private slots:
    void anythingTheUserDoesKeepsTheWindowTruthful()
    {
        VelmoraWindow w;
        w.form.show();
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        const QList<QWidget *> focusable{w.startButton, w.nxSlider, w.ntSlider, w.nxSpinBox,
                                         w.ntSpinBox, w.pulseComboBox, w.limiterComboBox, w.schemeTabs->tabBar(),
                                         w.exactCheckBox, w.form.findChild<QChartView *>("profileView"),
                                         w.form.findChild<QChartView *>("orderView"),
                                         w.form.findChild<QChartView *>("upwindSolutionView")};
        const MenuStandIns standIns;
        bool paused = false;
        RandomUser user;
        const int actions = actionCount();
        qInfo("%d actions", actions);

        QString action;
        for (int i = 0; i < actions; ++i) {
            const bool wasRunning = w.timer->isActive() || paused;
            switch (user.below(21)) {
            case 0: action = "move nxSlider"; user.moveSlider(w.nxSlider); break;
            case 1: action = "move ntSlider"; user.moveSlider(w.ntSlider); break;
            case 2: action = "type into nxSpinBox"; user.typeInto(w.nxSpinBox); break;
            case 3: action = "type into ntSpinBox"; user.typeInto(w.ntSpinBox); break;
            case 4: action = "arrow on nxSpinBox"; user.pressArrow(w.nxSpinBox); break;
            case 5: action = "arrow on ntSpinBox"; user.pressArrow(w.ntSpinBox); break;
            case 6:
                switch (user.below(4)) {
                case 0: action = "pick a boundary"; user.pickItem(w.boundaryComboBox); break;
                case 1: {
                    // The packet's wave number, typed (in range or not, more
                    // places than the box keeps) or stepped; a disabled box
                    // takes no key.
                    static const char *const texts[] = {"0.025", "0.125", "0.25", "0.45", "0.5", "0.0125",
                                                        "0.3", "abc", "0", "0.1375"};
                    if (user.below(2) == 0) {
                        action = "arrow on packetWaveNumberSpinBox";
                        QTest::keyClick(w.packetWaveNumberSpinBox, user.below(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
                    } else {
                        const QString text = QString::fromLatin1(texts[user.below(int(std::size(texts)))]);
                        action = QStringLiteral("type %1 into packetWaveNumberSpinBox").arg(text);
                        QTest::keyClick(w.packetWaveNumberSpinBox, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(w.packetWaveNumberSpinBox, text);
                        QTest::keyClick(w.packetWaveNumberSpinBox, Qt::Key_Return);
                    }
                    break;
                }
                default: action = "pick a pulse"; user.pickItem(w.pulseComboBox); break;
                }
                break;
            case 7: action = "switch tab"; user.switchTab(w.schemeTabs); break;
            case 8: action = "click Start"; QTest::mouseClick(w.startButton, Qt::LeftButton); break;
            case 9: action = "focus a control"; user.focusOneOf(focusable); break;
            case 12: action = "pick a limiter"; user.pickItem(w.limiterComboBox); break;
            case 10:
                // During a run Space pauses or resumes it; otherwise it goes
                // to the focused control.
                action = "press Space";
                if (w.timer->isActive() || paused)
                    paused = !paused;
                RandomUser::pressKey(&w.form, Qt::Key_Space);
                break;
            case 13: action = "zoom key"; user.pressZoomKey(&w.form); break;
            case 19: action = user.useMenus(&w.form); break;
            case 20: action = user.useCompareWindow(&w.form); break;
            case 11:
                // While paused Right is one tick, which may end the run.
                action = "press Right";
                RandomUser::pressKey(&w.form, Qt::Key_Right);
                if (paused && !w.pauseShortcut->isEnabled())
                    paused = false;
                break;
            case 14: action = "toggle the exact solution"; QTest::mouseClick(w.exactCheckBox, Qt::LeftButton); break;
            case 16: action = "switch the colour-blind-safe colours"; w.colourBlindSafeAction->trigger(); break;
            case 15:
                // Let the order studies under way finish, and deliver the
                // watcher's report alone (the event loop does not run here).
                // A study on the finest grids takes up to a few tenths of a
                // second: one in five of these draws waits, the rest tick.
                action = "wait for the order study";
                if (user.below(5) != 0) {
                    action = "tick";
                    if (!paused) // the timer makes none while paused
                        w.tick();
                    break;
                }
                QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
                QCoreApplication::sendPostedEvents(w.orderWatcher);
                deliverComparisons(&w.form);
                break;
            default: {
                // The timer's ticks: none come while paused.
                const int ticks = user.below(4) == 0 ? user.between(50, 130) : user.between(1, 20);
                action = QStringLiteral("%1 ticks").arg(ticks);
                for (int k = 0; k < ticks && !paused; ++k)
                    w.tick();
                break;
            }
            }
            QString broken = brokenInvariant(w, paused);
            if (broken.isEmpty())
                broken = brokenAxisLabels(&w.form);
            if (broken.isEmpty())
                broken = brokenComparison(&w.form, int(schemeRows().size()), w.nxSpinBox->value() + 1);
            // A run that ends gives the focus to Start, so Space starts the next.
            if (broken.isEmpty() && wasRunning && !(w.timer->isActive() || paused)
                && QApplication::focusWidget() != w.startButton)
                broken = QStringLiteral("the focus is not on Start after the run");
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("after action %1 (%2), seed %3: %4")
                                     .arg(i).arg(action).arg(user.seed).arg(broken)));
        }
    }
};

QTEST_MAIN(TestVelmoraRandomUser)
#include "tst_velmora_random_user.moc"
