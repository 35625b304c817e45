// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments of docs/experiments.md, run in the real windows with the
// settings the guide gives: every number the guide quotes is read off the
// window here, formatted as the guide writes it, and looked up in the text of
// that experiment. A program that changes a number fails here, and so does a
// guide whose text no longer says what the program shows.
//
// Both programs' windows are a class Form, so one program cannot hold both:
// this file is built twice, once per program (GUIDE_VELMORA or
// GUIDE_QUENLITH), and each build runs the experiments of its program.

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QXYSeries>

#include <cmath>
#include <limits>

#include "form.h"
#include "curve_reading.h"
#include "guide_text.h"
#include "invoke_slot.h"

QT_CHARTS_USE_NAMESPACE

namespace {

template <class T>
T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("the window has no %s", qPrintable(name));
    return found;
}

// A series belongs to a chart, which is no QObject child of the window: the
// search goes through the charts of every view.
template <class T = QLineSeries>
T *seriesOf(const QWidget &window, const QString &name)
{
    for (QChartView *view : window.findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series())
            if (series->objectName() == name)
                if (auto *found = qobject_cast<T *>(series))
                    return found;
    qFatal("the window has no series %s", qPrintable(name));
    return nullptr;
}

// Presses Start and calls Tick until the run stops the timer; the number of
// ticks, the one that ended the run included. The cap only guards against a
// run that never ends.
int runToEnd(QWidget &window)
{
    QPushButton *start = child<QPushButton>(window, QStringLiteral("startButton"));
    if (!start->isEnabled())
        qFatal("Start is locked");
    start->click();
    QTimer *timer = child<QTimer>(window, QStringLiteral("timer"));
    int ticks = 0;
    while (timer->isActive() && ticks < 10000) {
        if (!invokeSlot(window, "Tick"))
            break;
        ++ticks;
    }
    return ticks;
}

QString labelText(const QWidget &window, const QString &name)
{
    return child<QLabel>(window, name)->text();
}

// The last number with a decimal point in a readout: "Upwind: 0.99" gives
// 0.99, "Euler: |R(z)| = 1.1180 > 1, grows" 1.1180, "L1 error at t = 5.16:
// 6.45e-18" 6.45e-18. NaN when there is none.
double readoutValue(const QString &text)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    QRegularExpressionMatchIterator numbers =
        QRegularExpression(QStringLiteral("-?[0-9]+\\.[0-9]+(e[-+][0-9]+)?")).globalMatch(text);
    while (numbers.hasNext())
        value = numbers.next().captured(0).toDouble();
    return value;
}

} // namespace

#if defined(GUIDE_VELMORA)

namespace {

// The settings of a Velmora experiment: the index of the pulse in its combo
// box (Gauss, SuperGauss, Rectangle, Step), intervals, time steps, the tab,
// and on the high-resolution tab the index of the limiter in its combo box.
struct VelmoraSettings
{
    int pulse;
    int intervals;
    int steps;
    int tab;
    int limiter = -1;
};

enum Pulse { Gauss, SuperGauss, Rectangle, Step };
enum Tab { Upwind, LaxFriedrichs, LaxWendroff, HighResolution };
enum Limiter { Minmod, Superbee, MonotonizedCentral, VanLeer, BeamWarming, Fromm, Phi0, Phi1 };

const char *const tabNames[] = {"upwind", "lax", "laxWendroff", "highResolution", "leapFrog"};

} // namespace

Q_DECLARE_METATYPE(VelmoraSettings)

namespace {

void apply(Form &window, const VelmoraSettings &settings)
{
    child<QComboBox>(window, QStringLiteral("pulseComboBox"))->setCurrentIndex(settings.pulse);
    child<QSpinBox>(window, QStringLiteral("nxSpinBox"))->setValue(settings.intervals);
    child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->setValue(settings.steps);
    child<QTabWidget>(window, QStringLiteral("schemeTabs"))->setCurrentIndex(settings.tab);
    if (settings.limiter >= 0)
        child<QComboBox>(window, QStringLiteral("limiterComboBox"))->setCurrentIndex(settings.limiter);
}

// The guide names the settings as the window shows them: the pulse, the tab
// and the limiter (the case of a first letter aside).
void checkSettingsNamed(int experiment, const Form &window, const VelmoraSettings &settings)
{
    const QString section = guideSection(experiment);
    QStringList names{child<QComboBox>(window, QStringLiteral("pulseComboBox"))->currentText(),
                      child<QTabWidget>(window, QStringLiteral("schemeTabs"))->tabText(settings.tab)};
    if (settings.limiter >= 0)
        names.append(child<QComboBox>(window, QStringLiteral("limiterComboBox"))->currentText());
    for (const QString &name : names)
        QVERIFY2(section.contains(name, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("experiment %1 does not name %2").arg(experiment).arg(name)));
}

// The order chart is computed off the GUI thread: waits until every readout
// shows its result instead of "…".
void waitForOrderReadouts(const Form &window)
{
    for (const char *name : tabNames) {
        const QLabel *label = child<QLabel>(window, QString::fromLatin1(name) + QStringLiteral("OrderLabel"));
        QTRY_VERIFY_WITH_TIMEOUT(!label->text().isEmpty() && !label->text().endsWith(QChar(0x2026)), 60000);
    }
}

// The snapshots of a tab's solution chart, oldest first: its series without
// an object name (the named ones are the live curve and the exact solution).
QList<QLineSeries *> snapshotsOf(const Form &window, int tab)
{
    QList<QLineSeries *> snapshots;
    const QString view = QString::fromLatin1(tabNames[tab]) + QStringLiteral("SolutionView");
    for (QAbstractSeries *series : child<QChartView>(window, view)->chart()->series())
        if (series->objectName().isEmpty())
            if (auto *line = qobject_cast<QLineSeries *>(series))
                snapshots.append(line);
    return snapshots;
}

// What an experiment reads off the last snapshot of a run, or off the run.
enum class RunReading { Top, Bottom, StopTime, TotalVariationAtStart, LargestTotalVariation };

} // namespace

Q_DECLARE_METATYPE(RunReading)

class TestVelmoraExperiments : public QObject
{
    Q_OBJECT

private slots:
    // The dispersion and dissipation charts read at one wave number, and the
    // Courant number the settings give.
    void chartReadings_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<VelmoraSettings>("settings");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<QString>("quoted");

        const VelmoraSettings gaussAt08{Gauss, 64, 40, Upwind};
        QTest::newRow("2 upwind with smaller steps: NT = 32, dissipation at 0.5")
            << 2 << VelmoraSettings{Gauss, 64, 32, Upwind} << "1.000" << "upwindDissipationSeries" << 0.5 << "0.00";
        QTest::newRow("2 upwind with smaller steps: NT = 40, dissipation at 0.5")
            << 2 << gaussAt08 << "0.800" << "upwindDissipationSeries" << 0.5 << "0.51";
        QTest::newRow("2 upwind with smaller steps: NT = 80, dissipation at 0.5")
            << 2 << VelmoraSettings{Gauss, 64, 80, Upwind} << "0.400" << "upwindDissipationSeries" << 0.5 << "1.61";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: upwind at 0.25")
            << 3 << gaussAt08 << "0.800" << "upwindDissipationSeries" << 0.25 << "0.193";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: upwind at 0.5")
            << 3 << gaussAt08 << "0.800" << "upwindDissipationSeries" << 0.5 << "0.511";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: Lax-Friedrichs at 0.25")
            << 3 << gaussAt08 << "0.800" << "laxDissipationSeries" << 0.25 << "0.223";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: Lax-Friedrichs at 0.5")
            << 3 << gaussAt08 << "0.800" << "laxDissipationSeries" << 0.5 << "0.000";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: Lax-Wendroff at 0.25")
            << 3 << gaussAt08 << "0.800" << "laxWendroffDissipationSeries" << 0.25 << "0.131";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: Lax-Wendroff at 0.5")
            << 3 << gaussAt08 << "0.800" << "laxWendroffDissipationSeries" << 0.5 << "1.273";
        const VelmoraSettings rectangleAt08{Rectangle, 64, 40, LaxWendroff};
        QTest::newRow("4 Lax-Wendroff overshoots: its dispersion at 0.25")
            << 4 << rectangleAt08 << "0.800" << "laxWendroffDispersionSeries" << 0.25 << "0.457";
        QTest::newRow("4 Lax-Wendroff overshoots: exact transport at 0.25")
            << 4 << rectangleAt08 << "0.800" << "laxWendroffExactDispersionSeries" << 0.25 << "0.500";
        QTest::newRow("6 α > 1: upwind's dissipation at 0.5")
            << 6 << VelmoraSettings{Gauss, 128, 50, Upwind} << "1.280" << "upwindDissipationSeries" << 0.5
            << "\u2212" "0.445";
    }
    void chartReadings()
    {
        QFETCH(int, experiment);
        QFETCH(VelmoraSettings, settings);
        QFETCH(QString, alpha);
        QFETCH(QString, series);
        QFETCH(double, waveNumber);
        QFETCH(QString, quoted);

        Form window;
        apply(window, settings);
        checkSettingsNamed(experiment, window, settings);
        QCOMPARE(labelText(window, QStringLiteral("alphaValueLabel")), alpha);
        QVERIFY(guideSection(experiment).contains(alpha));
        // Above 1 the α value turns red.
        const bool unstable = alpha.toDouble() > 1.0;
        const QColor shown = child<QLabel>(window, QStringLiteral("alphaValueLabel"))->palette().color(QPalette::WindowText);
        QCOMPARE(shown == QColor(Qt::red), unstable);
        if (unstable)
            QVERIFY(guideSection(experiment).contains(QStringLiteral("the \u03b1 value turns red")));
        checkQuoted(experiment, curveAt(seriesOf(window, series), waveNumber), quoted);
    }

    // What a whole run shows: the top or the bottom of the last snapshot, or
    // the time at which an unstable run stopped.
    void runReadings_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<VelmoraSettings>("settings");
        QTest::addColumn<RunReading>("reading");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");

        QTest::newRow("1 upwind at α = 1: the top stays")
            << 1 << VelmoraSettings{SuperGauss, 64, 32, Upwind} << RunReading::Top << "1.000" << "the same top, 1.000";
        QTest::newRow("2 upwind with smaller steps: NT = 32")
            << 2 << VelmoraSettings{Gauss, 64, 32, Upwind} << RunReading::Top << "1.00" << "| 32 | 1.000 | 1.00 |";
        QTest::newRow("2 upwind with smaller steps: NT = 40")
            << 2 << VelmoraSettings{Gauss, 64, 40, Upwind} << RunReading::Top << "0.87" << "| 40 | 0.800 | 0.87 |";
        QTest::newRow("2 upwind with smaller steps: NT = 80")
            << 2 << VelmoraSettings{Gauss, 64, 80, Upwind} << RunReading::Top << "0.71" << "| 80 | 0.400 | 0.71 |";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: its run")
            << 3 << VelmoraSettings{Gauss, 64, 40, LaxFriedrichs} << RunReading::Top << "0.76" << "top of 0.76";
        QTest::newRow("3 Lax-Friedrichs keeps the shortest waves: upwind's run")
            << 3 << VelmoraSettings{Gauss, 64, 40, Upwind} << RunReading::Top << "0.87" << "(upwind: 0.87)";
        QTest::newRow("4 Lax-Wendroff overshoots: above")
            << 4 << VelmoraSettings{Rectangle, 64, 40, LaxWendroff} << RunReading::Top << "1.15" << "rises to 1.15";
        QTest::newRow("4 Lax-Wendroff overshoots: below")
            << 4 << VelmoraSettings{Rectangle, 64, 40, LaxWendroff} << RunReading::Bottom << "\u2212" "0.15"
            << "dips to \u2212" "0.15";
        const VelmoraSettings withLaxWendroff{Rectangle, 64, 40, HighResolution, Phi1};
        const VelmoraSettings withSuperbee{Rectangle, 64, 40, HighResolution, Superbee};
        QTest::newRow("5 a limiter: with φ = 1 the top")
            << 5 << withLaxWendroff << RunReading::Top << "1.15" << "(top 1.15)";
        QTest::newRow("5 a limiter: with φ = 1 the total variation at the start")
            << 5 << withLaxWendroff << RunReading::TotalVariationAtStart << "2.00" << "climbs from 2.00 to 2.75";
        QTest::newRow("5 a limiter: with φ = 1 the total variation climbs")
            << 5 << withLaxWendroff << RunReading::LargestTotalVariation << "2.75" << "climbs from 2.00 to 2.75";
        QTest::newRow("5 a limiter: superbee's top")
            << 5 << withSuperbee << RunReading::Top << "1.00" << "the top stays at 1.00 and the bottom at 0.00";
        QTest::newRow("5 a limiter: superbee's bottom")
            << 5 << withSuperbee << RunReading::Bottom << "0.00" << "the top stays at 1.00 and the bottom at 0.00";
        QTest::newRow("5 a limiter: superbee's total variation at the start")
            << 5 << withSuperbee << RunReading::TotalVariationAtStart << "2.00" << "stays flat at 2.00";
        QTest::newRow("5 a limiter: superbee's total variation stays")
            << 5 << withSuperbee << RunReading::LargestTotalVariation << "2.00" << "stays flat at 2.00";
        QTest::newRow("6 α > 1: upwind stops")
            << 6 << VelmoraSettings{Gauss, 128, 50, Upwind} << RunReading::StopTime << "2.90"
            << "upwind \"stopped at t = 2.90\"";
        QTest::newRow("6 α > 1: Lax-Friedrichs stops")
            << 6 << VelmoraSettings{Gauss, 128, 50, LaxFriedrichs} << RunReading::StopTime << "4.90"
            << "Lax-Friedrichs \"stopped at t = 4.90\"";
        QTest::newRow("6 α > 1: Lax-Wendroff stops")
            << 6 << VelmoraSettings{Gauss, 128, 50, LaxWendroff} << RunReading::StopTime << "1.70"
            << "Lax-Wendroff \"stopped at t = 1.70\"";
    }
    void runReadings()
    {
        QFETCH(int, experiment);
        QFETCH(VelmoraSettings, settings);
        QFETCH(RunReading, reading);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        Form window;
        apply(window, settings);
        checkSettingsNamed(experiment, window, settings);
        const int ticks = runToEnd(window);
        const QList<QLineSeries *> snapshots = snapshotsOf(window, settings.tab);
        QVERIFY(!snapshots.isEmpty());
        const QList<QPointF> last = snapshots.last()->points();
        double top = -std::numeric_limits<double>::infinity();
        double bottom = std::numeric_limits<double>::infinity();
        for (const QPointF &point : last) {
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }

        double value = 0.0;
        switch (reading) {
        case RunReading::Top:
            value = top;
            break;
        case RunReading::Bottom:
            value = bottom;
            break;
        case RunReading::StopTime: {
            // The run stopped early, on the tick whose step left the band: its
            // time is ticks × dt, and the status line says so.
            const double dt = labelText(window, QStringLiteral("dtValueLabel")).toDouble();
            QVERIFY(ticks * dt < 5.0);
            value = ticks * dt;
            // The status line names the scheme that ran.
            const QString scheme = child<QTabWidget>(window, QStringLiteral("schemeTabs"))->tabText(settings.tab);
            QCOMPARE(labelText(window, QStringLiteral("statusLabel")),
                     QStringLiteral("%1: stopped at t = %2: the solution left \u2212" "10 \u2026 10 (\u03b1 > 1: unstable)")
                         .arg(scheme, quoted));
            QVERIFY(guideSection(experiment).contains(QStringLiteral("each with \"(\u03b1 > 1: unstable)\"")));
            break;
        }
        case RunReading::TotalVariationAtStart:
            value = seriesOf(window, QStringLiteral("totalVariationSeries"))->points().first().y();
            break;
        case RunReading::LargestTotalVariation:
            value = 0.0;
            for (const QPointF &point : seriesOf(window, QStringLiteral("totalVariationSeries"))->points())
                value = std::max(value, point.y());
            break;
        }
        checkQuoted(experiment, value, quoted, phrase);
    }

    // Experiment 1: at α = 1 upwind copies every value one cell to the right.
    // Every snapshot is the start moved by as many cells as steps were made
    // (the inflow value held on the left), and both error curves are exact.
    void upwindAtCourantOneIsExact()
    {
        Form window;
        apply(window, VelmoraSettings{SuperGauss, 64, 32, Upwind});
        QCOMPARE(labelText(window, QStringLiteral("alphaValueLabel")), QStringLiteral("1.000"));
        QVERIFY(guideSection(1).contains(QStringLiteral("α = 1.000")));

        for (const QPointF &point : seriesOf(window, QStringLiteral("upwindDispersionSeries"))->points())
            QVERIFY2(std::abs(point.y() - 2.0 * point.x()) < 1e-12, qPrintable(QString::number(point.x())));
        for (const QPointF &point : seriesOf(window, QStringLiteral("upwindDissipationSeries"))->points())
            QVERIFY2(std::abs(point.y()) < 1e-12, qPrintable(QString::number(point.x())));
        QVERIFY(guideSection(1).contains(QStringLiteral("lies on the blue line")));

        const QList<QPointF> start = seriesOf(window, QStringLiteral("profileSeries"))->points();
        child<QCheckBox>(window, QStringLiteral("exactCheckBox"))->setChecked(true);
        child<QPushButton>(window, QStringLiteral("startButton"))->click();
        QTimer *timer = child<QTimer>(window, QStringLiteral("timer"));
        int snapshotsSeen = snapshotsOf(window, Upwind).size();
        QCOMPARE(snapshotsSeen, 1);
        for (int steps = 1; steps < 100; ++steps) {
            invokeSlot(window, "Tick");
            // The tick that ends a complete run makes no step.
            if (!timer->isActive())
                break;
            const QString error = labelText(window, QStringLiteral("solutionErrorLabel"));
            QVERIFY2(error.startsWith(QStringLiteral("L1 error at t = ")) && readoutValue(error) < 1e-15,
                     qPrintable(error));
            // The dashed exact curve, drawn finer than the grid, passes through
            // every point of the live one.
            const QLineSeries *exact = seriesOf(window, QStringLiteral("upwindExactSolution"));
            for (const QPointF &point : seriesOf(window, QStringLiteral("upwindCurrentSolution"))->points())
                QVERIFY2(std::abs(curveAt(exact, point.x()) - point.y()) < 1e-15,
                         qPrintable(QStringLiteral("step %1, x = %2").arg(steps).arg(point.x())));
            const QList<QLineSeries *> snapshots = snapshotsOf(window, Upwind);
            if (snapshots.size() == snapshotsSeen)
                continue;
            snapshotsSeen = snapshots.size();
            const QList<QPointF> shown = snapshots.last()->points();
            QCOMPARE(shown.size(), start.size());
            for (int i = 0; i < shown.size(); ++i) {
                const double moved = start[std::max(0, i - steps)].y();
                QVERIFY2(std::abs(shown[i].y() - moved) < 1e-15,
                         qPrintable(QStringLiteral("step %1, point %2").arg(steps).arg(i)));
            }
        }
        QCOMPARE(snapshotsSeen, 6);
        QVERIFY(guideSection(1).contains(QStringLiteral("the L1 error under the tabs stays below 10\u207b\u00b9\u2075")));
    }

    // Experiment 1: at α = 1 the order study's errors are rounding alone, and
    // every readout says so instead of a ratio of rounding errors.
    void orderAtCourantOneIsRoundOff()
    {
        Form window;
        apply(window, VelmoraSettings{SuperGauss, 64, 32, Upwind});
        waitForOrderReadouts(window);
        for (const char *name : tabNames) {
            const QString readout = labelText(window, QString::fromLatin1(name) + QStringLiteral("OrderLabel"));
            QVERIFY2(readout.endsWith(QStringLiteral(": exact to round-off")), qPrintable(readout));
        }
        QVERIFY(guideSection(1).contains(QStringLiteral("say \"exact to round-off\" for all four schemes")));
    }

    // Experiment 6: the run that leaves the band blows up at the inflow end,
    // behind the pulse, which is still whole. Read off the live curve of the
    // step that stopped Lax-Wendroff: its largest |u| and where, and the
    // largest |u| within 2 of the pulse's centre 2.5 + t.
    void blowUpStartsAtTheInflowEnd()
    {
        Form window;
        apply(window, VelmoraSettings{Gauss, 128, 50, LaxWendroff});
        const int ticks = runToEnd(window);
        const double t = ticks * labelText(window, QStringLiteral("dtValueLabel")).toDouble();
        QPointF largest;
        double pulse = 0.0;
        for (const QPointF &point : seriesOf(window, QStringLiteral("laxWendroffCurrentSolution"))->points()) {
            if (std::abs(point.y()) > std::abs(largest.y()))
                largest = point;
            if (std::abs(point.x() - (2.5 + t)) <= 2.0)
                pulse = std::max(pulse, std::abs(point.y()));
        }
        QVERIFY(largest.x() < 2.5 + t - 2.0);
        const QString where = QStringLiteral("|u| = 20.1 at x = 0.78 at t = 1.70");
        checkQuoted(6, std::abs(largest.y()), QStringLiteral("20.1"), where);
        checkQuoted(6, largest.x(), QStringLiteral("0.78"), where);
        checkQuoted(6, t, QStringLiteral("1.70"), where);
        checkQuoted(6, pulse, QStringLiteral("1.0008"), QStringLiteral("the pulse itself is still \u2264 1.0008"));
    }

    // Experiment 5: every (θ, φ) pair a superbee step uses lies in the shaded
    // TVD region of the Sweby diagram: φ = 0 for θ <= 0, 0 <= φ <= min(2θ, 2)
    // above.
    void superbeeStaysInTheTvdRegion()
    {
        Form window;
        apply(window, VelmoraSettings{Rectangle, 64, 40, HighResolution, Superbee});
        child<QPushButton>(window, QStringLiteral("startButton"))->click();
        QTimer *timer = child<QTimer>(window, QStringLiteral("timer"));
        const QXYSeries *pairs = seriesOf<QXYSeries>(window, QStringLiteral("swebyPointSeries"));
        int pairsSeen = 0;
        for (int ticks = 0; timer->isActive() && ticks < 100; ++ticks) {
            invokeSlot(window, "Tick");
            for (const QPointF &pair : pairs->points()) {
                ++pairsSeen;
                const double theta = pair.x();
                const double phi = pair.y();
                const double ceiling = theta <= 0.0 ? 0.0 : std::min(2.0 * theta, 2.0);
                QVERIFY2(phi >= -1e-12 && phi <= ceiling + 1e-12,
                         qPrintable(QStringLiteral("θ = %1, φ = %2").arg(theta).arg(phi)));
            }
        }
        QVERIFY(pairsSeen > 0);
        QVERIFY(guideSection(5).contains(QStringLiteral("the superbee points all lie in the shaded region")));
    }

    // Experiment 7: the readouts of the order chart for the three classical
    // schemes and the superbee limiter on the three pulses.
    void orderReadouts_data()
    {
        QTest::addColumn<int>("pulse");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");
        const char *const gauss = "| Gauss | 0.99 | 0.97 | 1.91 | 1.91 |";
        const char *const rectangle = "| Rectangle | 0.50 | 0.50 | 0.60 | 0.97 |";
        const char *const step = "| Step | 0.50 | 0.50 | 0.61 | 0.97 |";
        QTest::newRow("7 order: Gauss, upwind") << int(Gauss) << int(Upwind) << "0.99" << gauss;
        QTest::newRow("7 order: Gauss, Lax-Friedrichs") << int(Gauss) << int(LaxFriedrichs) << "0.97" << gauss;
        QTest::newRow("7 order: Gauss, Lax-Wendroff") << int(Gauss) << int(LaxWendroff) << "1.91" << gauss;
        QTest::newRow("7 order: Gauss, superbee") << int(Gauss) << int(HighResolution) << "1.91" << gauss;
        QTest::newRow("7 order: rectangle, upwind") << int(Rectangle) << int(Upwind) << "0.50" << rectangle;
        QTest::newRow("7 order: rectangle, Lax-Friedrichs") << int(Rectangle) << int(LaxFriedrichs) << "0.50" << rectangle;
        QTest::newRow("7 order: rectangle, Lax-Wendroff") << int(Rectangle) << int(LaxWendroff) << "0.60" << rectangle;
        QTest::newRow("7 order: rectangle, superbee") << int(Rectangle) << int(HighResolution) << "0.97" << rectangle;
        QTest::newRow("7 order: step, upwind") << int(Step) << int(Upwind) << "0.50" << step;
        QTest::newRow("7 order: step, Lax-Friedrichs") << int(Step) << int(LaxFriedrichs) << "0.50" << step;
        QTest::newRow("7 order: step, Lax-Wendroff") << int(Step) << int(LaxWendroff) << "0.61" << step;
        QTest::newRow("7 order: step, superbee") << int(Step) << int(HighResolution) << "0.97" << step;
    }
    void orderReadouts()
    {
        QFETCH(int, pulse);
        QFETCH(int, tab);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        Form window;
        const VelmoraSettings settings{pulse, 64, 40, HighResolution, Superbee};
        apply(window, settings);
        checkSettingsNamed(7, window, settings);
        waitForOrderReadouts(window);
        const QString readout = labelText(window, QString::fromLatin1(tabNames[tab]) + QStringLiteral("OrderLabel"));
        checkQuoted(7, readoutValue(readout), quoted, phrase);
    }

    // Experiment 6: below the zero line the dissipation chart shows growth:
    // -ln|G| = -0.445 means |G| = 1.56 per step.
    void upwindGrowthAboveCourantOne()
    {
        Form window;
        apply(window, VelmoraSettings{Gauss, 128, 50, Upwind});
        const double damping = curveAt(seriesOf(window, QStringLiteral("upwindDissipationSeries")), 0.5);
        checkQuoted(6, std::exp(-damping), QStringLiteral("1.56"), QStringLiteral("that wave grows by 1.56 each step"));
    }

    // Experiment 4: the wiggles sit behind the edges. At the end (t = 5.125)
    // the rectangle spans 6.375 ... 8.875: the dip below 0 lies left of its
    // rear edge, the bump above 1 between the edges, left of the front one.
    void laxWendroffWigglesTrailTheEdges()
    {
        Form window;
        apply(window, VelmoraSettings{Rectangle, 64, 40, LaxWendroff});
        runToEnd(window);
        const QList<QPointF> last = snapshotsOf(window, LaxWendroff).last()->points();
        QPointF lowest = last.first();
        QPointF highest = last.first();
        for (const QPointF &point : last) {
            if (point.y() < lowest.y())
                lowest = point;
            if (point.y() > highest.y())
                highest = point;
        }
        const double time = 41 * 0.125;
        QVERIFY(lowest.x() < 1.25 + time);
        QVERIFY(highest.x() > 1.25 + time && highest.x() < 3.75 + time);
        QVERIFY(guideSection(4).contains(QStringLiteral("The wiggles sit behind the edges")));
    }
};

#elif defined(GUIDE_QUENLITH)

namespace {

// The settings of a Quenlith experiment: the index of the equation in its
// combo box (y' = −y, y' = y, y' = iy), T and NT.
struct QuenlithSettings
{
    int equation;
    int T;
    int NT;
};

enum Equation { Decay, Grow, Oscillate };

void apply(Form &window, const QuenlithSettings &settings)
{
    child<QComboBox>(window, QStringLiteral("equationComboBox"))->setCurrentIndex(settings.equation);
    child<QSpinBox>(window, QStringLiteral("tSpinBox"))->setValue(settings.T);
    child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->setValue(settings.NT);
}

// The first point of a curve beyond ±bound, or NaN when there is none.
double firstBeyond(const QLineSeries *series, double bound)
{
    for (const QPointF &point : series->points())
        if (std::abs(point.y()) > bound)
            return point.x();
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Q_DECLARE_METATYPE(QuenlithSettings)

class TestQuenlithExperiments : public QObject
{
    Q_OBJECT

private slots:
    // A curve read at the end time, t/T = 1, after a whole run: a method's
    // value on its tab, or its largest error so far on the global error chart.
    void valuesAtTheEnd_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<QuenlithSettings>("settings");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");

        QTest::newRow("8 Euler's step limit: NT = 6")
            << 8 << QuenlithSettings{Decay, 10, 6} << "1.667" << "eulerSeries" << "0.09" << "| 6 | 1.667 | 0.09 |";
        QTest::newRow("8 Euler's step limit: NT = 5")
            << 8 << QuenlithSettings{Decay, 10, 5} << "2.000" << "eulerSeries" << "\u2212" "1.00"
            << "| 5 | 2.000 | \u2212" "1.00 |";
        QTest::newRow("8 Euler's step limit: NT = 4")
            << 8 << QuenlithSettings{Decay, 10, 4} << "2.500" << "eulerSeries" << "5.06" << "| 4 | 2.500 | 5.06 |";

        const QuenlithSettings coarse{Decay, 1, 10};
        const QuenlithSettings fine{Decay, 1, 20};
        QTest::newRow("9 halve the step: Euler, NT = 10")
            << 9 << coarse << "0.100" << "eulerGlobalErrorSeries" << "1.9e-02" << "| Euler | 1.9e-02 |";
        QTest::newRow("9 halve the step: Euler, NT = 20")
            << 9 << fine << "0.050" << "eulerGlobalErrorSeries" << "9.4e-03" << "| 1.9e-02 | 9.4e-03 |";
        QTest::newRow("9 halve the step: two-step, NT = 10")
            << 9 << coarse << "0.100" << "twoStepGlobalErrorSeries" << "6.6e-04" << "| Two-step | 6.6e-04 |";
        QTest::newRow("9 halve the step: two-step, NT = 20")
            << 9 << fine << "0.050" << "twoStepGlobalErrorSeries" << "1.6e-04" << "| 6.6e-04 | 1.6e-04 |";
        QTest::newRow("9 halve the step: Runge-Kutta, NT = 10")
            << 9 << coarse << "0.100" << "rungeKuttaGlobalErrorSeries" << "3.3e-07" << "| Runge-Kutta | 3.3e-07 |";
        QTest::newRow("9 halve the step: Runge-Kutta, NT = 20")
            << 9 << fine << "0.050" << "rungeKuttaGlobalErrorSeries" << "2.0e-08" << "| 3.3e-07 | 2.0e-08 |";

        QTest::newRow("10 leapfrog on y' = -y: its value")
            << 10 << QuenlithSettings{Decay, 10, 20} << "0.500" << "leapFrogSeries" << "130.5"
            << "at t/T = 1 it reads 130.5";
        QTest::newRow("11 Euler on y' = iy: its value")
            << 11 << QuenlithSettings{Oscillate, 10, 20} << "0.500" << "eulerSeries" << "\u2212" "9.21"
            << "ends at \u2212" "9.21 at t/T = 1";

        QTest::newRow("12 leapfrog against two-step: leapfrog, NT = 20")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "0.500" << "leapFrogGlobalErrorSeries" << "0.473"
            << "is 0.473 (leapfrog) and 0.444 (two-step) at NT = 20";
        QTest::newRow("12 leapfrog against two-step: two-step, NT = 20")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "0.500" << "twoStepGlobalErrorSeries" << "0.444"
            << "is 0.473 (leapfrog) and 0.444 (two-step) at NT = 20";
        QTest::newRow("12 leapfrog against two-step: leapfrog, NT = 40")
            << 12 << QuenlithSettings{Oscillate, 10, 40} << "0.250" << "leapFrogGlobalErrorSeries" << "0.108"
            << "0.108 and 0.105 at NT = 40";
        QTest::newRow("12 leapfrog against two-step: two-step, NT = 40")
            << 12 << QuenlithSettings{Oscillate, 10, 40} << "0.250" << "twoStepGlobalErrorSeries" << "0.105"
            << "0.108 and 0.105 at NT = 40";
    }
    void valuesAtTheEnd()
    {
        QFETCH(int, experiment);
        QFETCH(QuenlithSettings, settings);
        QFETCH(QString, step);
        QFETCH(QString, series);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        Form window;
        apply(window, settings);
        QCOMPARE(labelText(window, QStringLiteral("dtValueLabel")), step);
        runToEnd(window);
        QLineSeries *curve = seriesOf(window, series);
        const double value = curveAt(curve, 1.0);
        checkQuoted(experiment, value, quoted, phrase);

        // Off the fixed range or not, the value lies inside once View's "Fit
        // to data" is on (5.06, 130.5 and -9.21 are off; so is 2.0e-8 under
        // the error charts' floor of 1e-7), and the fixed range comes back.
        QAbstractAxis *vertical = nullptr;
        for (QAbstractAxis *axis : curve->attachedAxes())
            if (axis->orientation() == Qt::Vertical)
                vertical = axis;
        QVERIFY(vertical);
        const auto range = [vertical] {
            return std::make_pair(vertical->property("min").toDouble(), vertical->property("max").toDouble());
        };
        const auto fixed = range();
        auto *fit = window.findChild<QAction *>(QStringLiteral("fitToDataAction"));
        QVERIFY(fit);
        fit->trigger();
        QVERIFY2(range().first <= value && value <= range().second,
                 qPrintable(QStringLiteral("%1 outside %2 … %3").arg(value).arg(range().first).arg(range().second)));
        fit->trigger();
        QVERIFY(range() == fixed);
    }

    // Experiment 9: halving the step divides each global error at t/T = 1 by
    // about 2^p.
    void errorRatios_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("9 halve the step: Euler") << "eulerGlobalErrorSeries" << "2.0" << "| 9.4e-03 | 2.0 |";
        QTest::newRow("9 halve the step: two-step") << "twoStepGlobalErrorSeries" << "4.2" << "| 1.6e-04 | 4.2 |";
        QTest::newRow("9 halve the step: Runge-Kutta")
            << "rungeKuttaGlobalErrorSeries" << "16.7" << "| 2.0e-08 | 16.7 |";
    }
    void errorRatios()
    {
        QFETCH(QString, series);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        double errors[2] = {};
        const int steps[2] = {10, 20};
        for (int i = 0; i < 2; ++i) {
            Form window;
            apply(window, QuenlithSettings{Decay, 1, steps[i]});
            runToEnd(window);
            errors[i] = curveAt(seriesOf(window, series), 1.0);
        }
        checkQuoted(9, errors[0] / errors[1], quoted, phrase);
    }

    // Where a curve first leaves its chart (the global error chart ends at
    // 1, the solution chart of y' = iy at ±2).
    void leavingTheChart_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<QuenlithSettings>("settings");
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("bound");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("10 leapfrog on y' = -y: its global error passes 1")
            << 10 << QuenlithSettings{Decay, 10, 20} << "leapFrogGlobalErrorSeries" << 1.0 << "0.50"
            << "passes 1, the top of its chart, at t/T = 0.50";
        QTest::newRow("11 Euler on y' = iy: it leaves the chart")
            << 11 << QuenlithSettings{Oscillate, 10, 20} << "eulerSeries" << 2.0 << "0.35"
            << "leaves the chart (\u2212" "2 … 2) at t/T = 0.35";
    }
    void leavingTheChart()
    {
        QFETCH(int, experiment);
        QFETCH(QuenlithSettings, settings);
        QFETCH(QString, series);
        QFETCH(double, bound);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        Form window;
        apply(window, settings);
        runToEnd(window);
        checkQuoted(experiment, firstBeyond(seriesOf(window, series), bound), quoted, phrase);
    }

    // The readouts under the stability map (|R(z)|, for leapfrog the larger
    // modulus of its roots) and under the order chart (the observed order).
    void readouts_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<QuenlithSettings>("settings");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("phrase");

        QTest::newRow("8 Euler's step limit: NT = 6")
            << 8 << QuenlithSettings{Decay, 10, 6} << "eulerAmplificationLabel" << "0.6667" << "| 0.09 | 0.6667 |";
        QTest::newRow("8 Euler's step limit: NT = 5")
            << 8 << QuenlithSettings{Decay, 10, 5} << "eulerAmplificationLabel" << "1.0000"
            << "| \u2212" "1.00 | 1.0000 |";
        QTest::newRow("8 Euler's step limit: NT = 4")
            << 8 << QuenlithSettings{Decay, 10, 4} << "eulerAmplificationLabel" << "1.5000" << "| 5.06 | 1.5000 |";
        QTest::newRow("10 leapfrog on y' = -y: the larger root")
            << 10 << QuenlithSettings{Decay, 10, 20} << "leapFrogAmplificationLabel" << "1.6180"
            << "the leapfrog readout is 1.6180";
        QTest::newRow("11 Euler on y' = iy: its factor")
            << 11 << QuenlithSettings{Oscillate, 10, 20} << "eulerAmplificationLabel" << "1.1180" << "|R| = 1.1180";
        QTest::newRow("12 leapfrog against two-step: leapfrog's amplitude")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "leapFrogAmplificationLabel" << "1.0000"
            << "leapfrog 1.0000 and two-step 1.0078";
        QTest::newRow("12 leapfrog against two-step: two-step's amplitude")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "twoStepAmplificationLabel" << "1.0078"
            << "leapfrog 1.0000 and two-step 1.0078";
        QTest::newRow("12 leapfrog against two-step: leapfrog's order")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "leapFrogOrderLabel" << "2.02"
            << "leapfrog 2.02, two-step 2.01";
        QTest::newRow("12 leapfrog against two-step: two-step's order")
            << 12 << QuenlithSettings{Oscillate, 10, 20} << "twoStepOrderLabel" << "2.01"
            << "leapfrog 2.02, two-step 2.01";
        const QuenlithSettings decayOverOne{Decay, 1, 10};
        QTest::newRow("13 Runge-Kutta's slope: Euler") << 13 << decayOverOne << "eulerOrderLabel" << "1.01"
                                                      << "Euler 1.01, leapfrog 2.02, two-step 2.01, Runge-Kutta 4.01";
        QTest::newRow("13 Runge-Kutta's slope: leapfrog") << 13 << decayOverOne << "leapFrogOrderLabel" << "2.02"
                                                         << "Euler 1.01, leapfrog 2.02, two-step 2.01, Runge-Kutta 4.01";
        QTest::newRow("13 Runge-Kutta's slope: two-step") << 13 << decayOverOne << "twoStepOrderLabel" << "2.01"
                                                         << "Euler 1.01, leapfrog 2.02, two-step 2.01, Runge-Kutta 4.01";
        QTest::newRow("13 Runge-Kutta's slope: Runge-Kutta")
            << 13 << decayOverOne << "rungeKuttaOrderLabel" << "4.01"
            << "Euler 1.01, leapfrog 2.02, two-step 2.01, Runge-Kutta 4.01";
    }
    void readouts()
    {
        QFETCH(int, experiment);
        QFETCH(QuenlithSettings, settings);
        QFETCH(QString, label);
        QFETCH(QString, quoted);
        QFETCH(QString, phrase);

        Form window;
        apply(window, settings);
        checkQuoted(experiment, readoutValue(labelText(window, label)), quoted, phrase);
    }

    // Experiment 11: after 20 steps Euler's amplitude is its factor to the
    // twentieth power.
    void eulerAmplitudeAfterTwentySteps()
    {
        Form window;
        apply(window, QuenlithSettings{Oscillate, 10, 20});
        const double factor = readoutValue(labelText(window, QStringLiteral("eulerAmplificationLabel")));
        checkQuoted(11, std::pow(factor, 20), QStringLiteral("9.3"),
                    QStringLiteral("1.1180\u00b2\u2070 \u2248 9.3"));
    }

    // Experiment 10: the marker of z = λΔt on the real axis, left of the
    // leapfrog segment from -i to i.
    void leapFrogMarkerOffTheSegment()
    {
        Form window;
        apply(window, QuenlithSettings{Decay, 10, 20});
        const QList<QPointF> marker =
            seriesOf<QXYSeries>(window, QStringLiteral("stabilityMarkerSeries"))->points();
        QCOMPARE(marker.size(), 1);
        QCOMPARE(marker.first().y(), 0.0);
        checkQuoted(10, marker.first().x(), QStringLiteral("\u2212" "0.5"),
                    QStringLiteral("the marker z = \u03bb\u0394t = \u2212" "0.5 sits on the real axis"));
    }

    // Experiment 13: the Runge-Kutta curve of the order chart at its smallest
    // step, Δt = T/100.
    void rungeKuttaErrorAtTheSmallestStep()
    {
        Form window;
        apply(window, QuenlithSettings{Decay, 1, 10});
        const double error = curveAt(seriesOf(window, QStringLiteral("rungeKuttaOrderSeries")), 0.01);
        checkQuoted(13, error, QStringLiteral("3.1e-11"), QStringLiteral("the Runge-Kutta error is 3.1e-11"));
    }

    // Experiment 13: leapfrog's halvings T/25 → T/50 and T/50 → T/100
    // disagree, and its readout says the steps are still too coarse; the
    // zigzag of its order curve between NT = 24 and 25 is why.
    void leapFrogStepsStillTooCoarse()
    {
        Form window;
        apply(window, QuenlithSettings{Decay, 1, 10});
        const QString readout = labelText(window, QStringLiteral("leapFrogOrderLabel"));
        QVERIFY2(readout.endsWith(QLatin1Char('*')), qPrintable(readout));
        QCOMPARE(labelText(window, QStringLiteral("orderFootnoteLabel")),
                 QStringLiteral("* steps still too coarse for the order to show"));
        QVERIFY(guideSection(13).contains(QStringLiteral(
            "Leapfrog's readout carries an asterisk, and the footnote under the readouts says \"* steps still too "
            "coarse for the order to show\"")));
        const QLineSeries *curve = seriesOf(window, QStringLiteral("leapFrogOrderSeries"));
        const double at24 = curveAt(curve, 1.0 / 24);
        const double at25 = curveAt(curve, 1.0 / 25);
        const double at50 = curveAt(curve, 1.0 / 50);
        checkQuoted(13, std::log2(at25 / at50), QStringLiteral("\u2212" "0.43"),
                    QStringLiteral("from NT = 25 to 50, gave \u2212" "0.43"));
        const QString zigzag = QStringLiteral("(3.7e-05 against 2.2e-04 at NT = 24)");
        checkQuoted(13, at25, QStringLiteral("3.7e-05"), zigzag);
        checkQuoted(13, at24, QStringLiteral("2.2e-04"), zigzag);
    }

    // Experiment 10: once the parasitic root has taken over, each leapfrog
    // step multiplies the value by it: the last two points of the run.
    void leapFrogParasiticFactor()
    {
        Form window;
        apply(window, QuenlithSettings{Decay, 10, 20});
        runToEnd(window);
        const QList<QPointF> points = seriesOf(window, QStringLiteral("leapFrogSeries"))->points();
        QCOMPARE(points.size(), 22); // the start and NT + 1 steps
        checkQuoted(10, points[21].y() / points[20].y(), QStringLiteral("\u2212" "1.618"),
                    QStringLiteral("each step multiplies it by \u2212" "1.618"));
    }
};

#endif

#if defined(GUIDE_VELMORA)
QTEST_MAIN(TestVelmoraExperiments)
#elif defined(GUIDE_QUENLITH)
QTEST_MAIN(TestQuenlithExperiments)
#endif
#include "tst_experiments.moc"
