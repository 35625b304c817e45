// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora against the exact solution, from the real window: the live and exact
// curves and the error under the tabs, ticked by hand; the order-of-accuracy
// chart filled by studies on Qt's thread pool, of which only the newest inputs'
// may ever be drawn.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QThreadPool>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <cmath>
#include <memory>
#include <vector>

#include "exact_solution.h"
#include "initial_profile.h"
#include "order_study.h"
#include "scheme_run.h"
#include "window_probe.h"

using advection::Pulse;
using advection::Scheme;

Q_DECLARE_METATYPE(Pulse)
Q_DECLARE_METATYPE(advection::Boundary)
// Readouts pinned by the scheme's command-line word.
using Readouts = QHash<QString, QString>;
Q_DECLARE_METATYPE(Readouts)

namespace {

const int schemeCount = int(schemeRows().size());

// A part of a scheme's row: "laxWendroff" + "OrderLabel".
QByteArray named(int scheme, const char *suffix)
{
    return schemeRows()[std::size_t(scheme)].prefix.toLatin1() + suffix;
}


// Waits until the study of the current inputs has been drawn: every readout
// shows a value instead of the ellipsis of a study under way.
bool studyDrawn(const Form &window)
{
    for (int scheme = 0; scheme < schemeCount; ++scheme)
        if (part<QLabel>(window, named(scheme, "OrderLabel"))->text().endsWith(QChar(0x2026)))
            return false;
    return true;
}

// The value after "Title: " in a readout.
QString readout(const Form &window, int scheme)
{
    const QString text = part<QLabel>(window, named(scheme, "OrderLabel"))->text();
    return text.mid(text.lastIndexOf(QStringLiteral(": ")) + 2);
}

struct Inputs
{
    Pulse pulse;
    int intervals;
    int timeSteps;
    bool operator==(const Inputs &o) const
    {
        return pulse == o.pulse && intervals == o.intervals && timeSteps == o.timeSteps;
    }
};

Inputs inputsOf(const Form &window)
{
    return {static_cast<Pulse>(part<QComboBox>(window, "pulseComboBox")->currentIndex()),
            part<QSpinBox>(window, "nxSpinBox")->value(), part<QSpinBox>(window, "ntSpinBox")->value()};
}

// The upwind curve of the order chart as the core's study of these inputs gives it.
QList<QPointF> upwindCurveOf(const Inputs &inputs)
{
    const advection::OrderStudy study = advection::studyOrder(advection::stepOf(Scheme::Upwind), inputs.pulse,
                                                              inputs.intervals, inputs.timeSteps);
    QList<QPointF> points;
    for (const advection::GridError &grid : study.grids)
        if (grid.error)
            points.append(QPointF(grid.spatialStep, *grid.error));
    return points;
}

QString exactWords()
{
    return QStringLiteral("exact to round-off");
}

} // namespace

class TestVelmoraOrder : public QObject
{
    Q_OBJECT

private slots:
    void controlsAndChartAtStart()
    {
        Form window;
        auto *exact = part<QCheckBox>(window, "exactCheckBox");
        QCOMPARE(exact->text(), QStringLiteral("Exact solution"));
        QVERIFY(!exact->isChecked());
        QCOMPARE(part<QLabel>(window, "solutionErrorLabel")->text(),
                 QStringLiteral("Upwind: no run yet with these settings"));
        QChart *chart = chartOf(window, "orderView");
        QCOMPARE(chart->title(), QStringLiteral("Order of accuracy"));
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const QList<QAbstractAxis *> axes = chart->axes(orientation);
            QCOMPARE(axes.size(), 1);
            QVERIFY(qobject_cast<QLogValueAxis *>(axes.first()));
            QVERIFY(axes.first()->labelsVisible());
        }
        for (int scheme = 0; scheme < schemeCount; ++scheme)
            QVERIFY(part<QLineSeries>(window, named(scheme, "OrderSeries")));
        // The check box may be used during a run; the grid controls may not.
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(exact->isEnabled());
        QVERIFY(!part<QSpinBox>(window, "nxSpinBox")->isEnabled());
        // The keyboard reaches it too (Space during a run still pauses it:
        // tst_window_menus).
        QVERIFY(exact->focusPolicy() & Qt::TabFocus);
    }

    // Every tick redraws the live curve with the newest level and, with the
    // check box on, the exact solution at its time; the label gives the L1
    // error of that level. All as the core computes them.
    void liveAndExactCurvesFollowEveryTick_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("steps");
        QTest::newRow("upwind, gauss") << 0 << Pulse::Gauss << 10;
        QTest::newRow("lax-friedrichs, rectangle") << 1 << Pulse::Rectangle << 20;
        QTest::newRow("lax-wendroff, step") << 2 << Pulse::Step << 37;
    }
    void liveAndExactCurvesFollowEveryTick()
    {
        QFETCH(int, scheme);
        QFETCH(Pulse, pulse);
        QFETCH(int, steps);
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
        part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);

        // The core's run of the same grid, level after level.
        const double dx = 10.0 / 16;
        std::vector<std::vector<double>> levels;
        std::vector<double> times;
        advection::runScheme(static_cast<Scheme>(scheme), pulse, 16, steps,
                             [&](double t, const std::vector<double> &u) {
                                 levels.push_back(u);
                                 times.push_back(t);
                             });

        part<QPushButton>(window, "startButton")->click();
        auto *live = part<QLineSeries>(window, named(scheme, "CurrentSolution"));
        auto *exact = part<QLineSeries>(window, named(scheme, "ExactSolution"));
        QCOMPARE(live->count(), 17);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            QSignalSpy replaced(live, &QXYSeries::pointsReplaced);
            QVERIFY(invokeSlot(window, "Tick"));
            QCOMPARE(replaced.size(), 1); // one replace per tick
            const QList<QPointF> points = live->points();
            QCOMPARE(points.size(), 17);
            for (int i = 0; i < 17; ++i)
                QCOMPARE(points[i].y(), levels[k][i]);
            for (const QPointF &p : exact->points())
                QCOMPARE(p.y(), advection::exactSolution(pulse, p.x(), times[k]));
            const double error = advection::l1Error(pulse, levels[k], dx, times[k]);
            QCOMPARE(part<QLabel>(window, "solutionErrorLabel")->text(),
                     QStringLiteral("L1 error at t = %1: %2").arg(times[k], 0, 'f', 2).arg(error, 0, 'e', 2));
        }
        // One more tick finds the run over and changes nothing.
        QVERIFY(invokeSlot(window, "Tick"));
        QVERIFY(!part<QTimer>(window, "timer")->isActive());
        // The run is over; the live curve stays, the snapshots as always.
        QCOMPARE(live->points().last().y(), levels.back().back());
        QCOMPARE(snapshotsOf(window, scheme).size(), 6);
        // Only the current tab's chart holds the curves.
        for (int other = 0; other < 3; ++other)
            if (other != scheme) {
                QCOMPARE(part<QLineSeries>(window, named(other, "CurrentSolution"))->count(), 0);
                QCOMPARE(part<QLineSeries>(window, named(other, "ExactSolution"))->count(), 0);
            }
        // A new grid clears the error and the live curve.
        part<QSpinBox>(window, "nxSpinBox")->setValue(32);
        QVERIFY(part<QLabel>(window, "solutionErrorLabel")->text().endsWith(QLatin1String(": no run yet with these settings")));
        QCOMPARE(live->count(), 0);
    }

    void exactCurveIsDashedBlackAndTogglesDuringARun()
    {
        Form window;
        auto *exactBox = part<QCheckBox>(window, "exactCheckBox");
        auto *exact = part<QLineSeries>(window, "upwindExactSolution");
        QCOMPARE(exact->pen().style(), Qt::DashLine);
        QCOMPARE(exact->color(), QColor(Qt::black));
        QVERIFY(part<QLineSeries>(window, "upwindCurrentSolution")->pen().widthF() < 3.0);
        QCOMPARE(exact->count(), 0);

        part<QPushButton>(window, "startButton")->click();
        for (int tick = 0; tick < 4; ++tick)
            QVERIFY(invokeSlot(window, "Tick"));
        exactBox->setChecked(true); // t = 2 after four steps of 0.5
        QVERIFY(exact->count() > 0);
        for (const QPointF &p : exact->points())
            QCOMPARE(p.y(), advection::exactSolution(Pulse::Gauss, p.x(), 2.0));
        exactBox->setChecked(false);
        QCOMPARE(exact->count(), 0);
        QVERIFY(part<QTimer>(window, "timer")->isActive());
    }

    // From the window as it opens, each pulse picked: the readouts give the
    // observed orders from 512 and 1024 intervals at a = 0.8. Measured:
    // Gauss 0.988, 0.971, 1.909; rectangle 0.503, 0.502, 0.600; step 0.500,
    // 0.499, 0.607. The readouts show two decimals, hence 0.006.
    void readoutsShowTextbookOrders_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<QList<double>>("orders");
        QTest::newRow("gauss") << Pulse::Gauss << QList<double>{0.988, 0.971, 1.909};
        QTest::newRow("rectangle") << Pulse::Rectangle << QList<double>{0.503, 0.502, 0.600};
        QTest::newRow("step") << Pulse::Step << QList<double>{0.500, 0.499, 0.607};
    }
    void readoutsShowTextbookOrders()
    {
        QFETCH(Pulse, pulse);
        QFETCH(QList<double>, orders);
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        for (int scheme = 0; scheme < 3; ++scheme) {
            bool ok = false;
            const double shown = readout(window, scheme).toDouble(&ok);
            QVERIFY2(ok, qPrintable(readout(window, scheme)));
            QVERIFY2(std::abs(shown - orders[scheme]) <= 0.006, qPrintable(readout(window, scheme)));
            // Seven grids, 16 to 1024 intervals, all stable.
            QCOMPARE(part<QLineSeries>(window, named(scheme, "OrderSeries"))->count(), 7);
        }
        QCOMPARE(part<QLabel>(window, "upwindOrderLabel")->text().left(8), QStringLiteral("Upwind: "));
        // The current tab's curve in full, the others faded, the marker on
        // its current grid.
        QCOMPARE(part<QLineSeries>(window, "upwindOrderSeries")->opacity(), 1.0);
        QVERIFY(part<QLineSeries>(window, "laxOrderSeries")->opacity() < 1.0);
        const QList<QPointF> marker = part<QScatterSeries>(window, "orderMarker")->points();
        QCOMPARE(marker.size(), 1);
        QCOMPARE(marker.first(), part<QLineSeries>(window, "upwindOrderSeries")->at(0));
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(2);
        QCOMPARE(part<QLineSeries>(window, "laxWendroffOrderSeries")->opacity(), 1.0);
        QVERIFY(part<QLineSeries>(window, "upwindOrderSeries")->opacity() < 1.0);
        QCOMPARE(part<QScatterSeries>(window, "orderMarker")->points().first(),
                 part<QLineSeries>(window, "laxWendroffOrderSeries")->at(0));
    }

    // Each scheme's order curve with its own dash and colour, its readout in
    // that colour darkened, the marker in the current scheme's colour; the
    // colour-blind-safe palette switches them all and back.
    void orderCurvesTellSchemesApart_data()
    {
        QTest::addColumn<int>("switches");
        QTest::addColumn<bool>("safe");
        QTest::newRow("as the window opens") << 0 << false;
        QTest::newRow("colour-blind-safe") << 1 << true;
        QTest::newRow("switched back") << 2 << false;
    }

    void orderCurvesTellSchemesApart()
    {
        QFETCH(int, switches);
        QFETCH(bool, safe);
        // The first schemes' colours as the window has always drawn them:
        // Qt's red, dark green, blue and magenta and an orange; Okabe-Ito's
        // vermillion, bluish green, blue, sky blue and black.
        const QHash<QString, QColor> standard{{"upwind", Qt::red}, {"lax-friedrichs", Qt::darkGreen},
                                              {"lax-wendroff", Qt::blue}, {"high-resolution", Qt::magenta},
                                              {"leapfrog", QColor(255, 140, 0)}};
        const QHash<QString, QColor> okabeIto{{"upwind", QColor(213, 94, 0)}, {"lax-friedrichs", QColor(0, 158, 115)},
                                              {"lax-wendroff", QColor(0, 114, 178)},
                                              {"high-resolution", QColor(86, 180, 233)}, {"leapfrog", Qt::black}};
        const CurvePalette palette = safe ? CurvePalette::ColourBlindSafe : CurvePalette::Standard;
        QList<QColor> colours;
        for (const SchemeRow &row : schemeRows()) {
            colours << curveLook(row.colours, palette).colour;
            const QHash<QString, QColor> &known = safe ? okabeIto : standard;
            if (known.contains(row.word))
                QCOMPARE(colours.last(), known[row.word]);
        }
        Form window;
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        auto *action = part<QAction>(window, "colourBlindSafeAction");
        QVERIFY(action->isCheckable());
        QCOMPARE(action->text(), QStringLiteral("Colour-blind-safe colours"));
        QVERIFY(window.actions().contains(action));
        for (int i = 0; i < switches; ++i)
            action->trigger();

        // Every curve its own dash: Qt's five in row order, then the long dash.
        const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                       Qt::CustomDashLine};
        QVERIFY(schemeCount <= int(std::size(dashes)));
        for (int scheme = 0; scheme < schemeCount; ++scheme) {
            const QPen pen = part<QLineSeries>(window, named(scheme, "OrderSeries"))->pen();
            QCOMPARE(pen.color(), colours[scheme]);
            QCOMPARE(pen.style(), dashes[scheme]);
            QCOMPARE(pen.widthF(), 2.0);
            // Halfway to black, or less where that comes too near black (curve_looks.h).
            const QColor text = readoutColour(colours[scheme]);
            QCOMPARE(part<QLabel>(window, named(scheme, "OrderLabel"))->palette().color(QPalette::WindowText), text);
        }
        for (int scheme : {0, 2}) {
            part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
            QCOMPARE(part<QScatterSeries>(window, "orderMarker")->color(), colours[scheme]);
        }
    }

    // a = 6.4: every run leaves the band, every readout says so, no curve.
    void unstableSchemesSaySo()
    {
        Form window;
        part<QSpinBox>(window, "nxSpinBox")->setValue(128);
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        for (int scheme = 0; scheme < schemeCount; ++scheme) {
            QCOMPARE(readout(window, scheme), QStringLiteral("unstable"));
            QCOMPARE(part<QLineSeries>(window, named(scheme, "OrderSeries"))->count(), 0);
        }
        QCOMPARE(part<QScatterSeries>(window, "orderMarker")->count(), 0);
    }

    // Orders that measure nothing say so in words, as the core judges them.
    // At a = 1 every scheme shifts the grid values exactly: the super-Gauss
    // errors are 1e-17 ... 1e-25 (their ratios would read 8.40 and -0.27),
    // the rectangle's 0. Where the order of the two finest grid pairs
    // differs by more than 0.1 the grids are still too coarse. Where the
    // error on the finest grid is half the solution's L1 norm or more, or on
    // the grid before a quarter of it, the ratio is no order either.
    void readoutsSayWhatTheStudyMeasured_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<advection::Boundary>("boundary");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        // Each readout by the scheme's word; "*" for every scheme alike.
        QTest::addColumn<Readouts>("readouts");
        const QString exact = QStringLiteral("exact to round-off");
        const QString large = QStringLiteral("error as large as the solution");
        const QString early = QStringLiteral("not yet in the asymptotic range");
        const QString coarse = QStringLiteral("*");
        const advection::Boundary held = advection::Boundary::Held;
        QTest::newRow("super-Gauss, 64 intervals, 32 steps (a = 1)")
            << Pulse::SuperGauss << 0.0 << held << 64 << 32 << Readouts{{"*", exact}};
        QTest::newRow("rectangle, 128 intervals, 64 steps (a = 1)")
            << Pulse::Rectangle << 0.0 << held << 128 << 64 << Readouts{{"*", exact}};
        // Lax-Wendroff 1.87, then 1.99.
        QTest::newRow("super-Gauss, 16 intervals, 10 steps")
            << Pulse::SuperGauss << 0.0 << held << 16 << 10
            << Readouts{{"upwind", "0.87"}, {"lax-friedrichs", "0.80"}, {"lax-wendroff", "1.99" + coarse},
                        {"high-resolution", "1.71"}, {"leapfrog", "2.04"}};
        // Lax-Friedrichs's errors are 43 % and 27 % of the norm (0.66 after 0.50).
        QTest::newRow("Gauss, 16 intervals, 64 steps")
            << Pulse::Gauss << 0.0 << held << 16 << 64
            << Readouts{{"upwind", "0.94"}, {"lax-friedrichs", early}, {"lax-wendroff", "1.88"},
                        {"high-resolution", "1.86"}, {"leapfrog", "1.50" + coarse}};
        // Every scheme's error is about the packet's own norm, 1.136 (upwind
        // and Lax-Friedrichs read 0.01 and 0.00).
        QTest::newRow("wave packet 0.45, 128 intervals, 80 steps, held")
            << Pulse::WavePacket << 0.45 << held << 128 << 80
            << Readouts{{"upwind", large}, {"lax-friedrichs", large}, {"lax-wendroff", large},
                        {"high-resolution", large}, {"leapfrog", large}};
        // Lax-Friedrichs read 0.01; Lax-Wendroff's 82 % and 23 % read 1.80.
        QTest::newRow("wave packet 0.25, 128 intervals, 80 steps, periodic")
            << Pulse::WavePacket << 0.25 << advection::Boundary::Periodic << 128 << 80
            << Readouts{{"upwind", large}, {"lax-friedrichs", large}, {"lax-wendroff", early},
                        {"high-resolution", early}, {"leapfrog", early}};
    }
    void readoutsSayWhatTheStudyMeasured()
    {
        QFETCH(Pulse, pulse);
        QFETCH(double, waveNumber);
        QFETCH(advection::Boundary, boundary);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(Readouts, readouts);
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
        if (pulse == Pulse::WavePacket)
            part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(waveNumber);
        part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(static_cast<int>(boundary));
        part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
        part<QSpinBox>(window, "ntSpinBox")->setValue(timeSteps);
        const advection::PulseShape shape = pulse == Pulse::WavePacket
                                                ? advection::wavePacket(waveNumber, advection::domainLength / intervals)
                                                : advection::PulseShape(pulse);
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        const QString coarse = QStringLiteral("*");
        const QString large = QStringLiteral("error as large as the solution");
        const QString early = QStringLiteral("not yet in the asymptotic range");
        for (int scheme = 0; scheme < schemeCount; ++scheme) {
            const SchemeRow &row = schemeRows()[std::size_t(scheme)];
            const QString shown = readout(window, scheme);
            QCOMPARE(part<QLabel>(window, named(scheme, "OrderLabel"))->text(), row.title() + QStringLiteral(": ") + shown);
            if (readouts.contains(row.word) || readouts.contains(QStringLiteral("*")))
                QCOMPARE(shown, readouts.value(row.word, readouts.value(QStringLiteral("*"))));
            // The words are the core's verdict on the same study.
            const advection::OrderStudy study = advection::studyOrder(
                advection::studyStepOf(row.scheme, advection::Limiter::Minmod, boundary), shape,
                intervals, timeSteps, {}, boundary);
            QCOMPARE(study.verdict == advection::OrderVerdict::ExactToRoundOff, shown == exactWords());
            // The words say what the errors of this study do: the finest
            // grid's error against the norm, and the one before.
            const std::size_t count = study.grids.size();
            const double finer = *study.grids[count - 1].error / study.solutionSize;
            const double coarser = *study.grids[count - 2].error / study.solutionSize;
            QCOMPARE(shown == large, finer >= 0.5);
            QCOMPARE(shown == early, finer < 0.5 && finer < coarser && coarser >= 0.25);
            QCOMPARE(study.stillTooCoarse, shown.endsWith(coarse));
            // A marked readout says the whole verdict when pointed at.
            QCOMPARE(part<QLabel>(window, named(scheme, "OrderLabel"))->toolTip(),
                     study.stillTooCoarse ? row.title() + QStringLiteral(": ") + shown.chopped(1)
                                                + QStringLiteral(", grids still too coarse for the order to show")
                                          : QString());
        }
        // The footnote under the readouts says what the asterisk means,
        // while a readout carries one.
        auto *footnote = part<QLabel>(window, "orderFootnoteLabel");
        QCOMPARE(footnote->text(), QStringLiteral("* grids still too coarse for the order to show"));
        bool marked = false;
        for (int scheme = 0; scheme < schemeCount; ++scheme)
            marked = marked || readout(window, scheme).endsWith(coarse);
        QVERIFY(marked == QStringList(readouts.values()).join(QString()).contains(coarse) || readouts.contains("*"));
        QCOMPARE(footnote->isVisibleTo(&window), marked);
        // A new study marks nothing until it is drawn.
        part<QSpinBox>(window, "ntSpinBox")->setValue(timeSteps + 1);
        QVERIFY(!studyDrawn(window));
        QVERIFY(!footnote->isVisibleTo(&window));
        QCOMPARE(part<QLabel>(window, "upwindOrderLabel")->toolTip(), QString());
    }

    // Every readout and curve on a tab is that tab's scheme's, or the tab
    // says it has none. A run of one scheme, then another tab (or, for the
    // high-resolution scheme, another limiter): the error line, the
    // solution chart, the exact curve and the total variation belong to the
    // tab shown; the status line names the scheme that ran.
    void tabsShowOnlyTheirOwnRun_data()
    {
        QTest::addColumn<int>("ran");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("otherLimiter");
        QTest::newRow("Lax-Friedrichs run, Lax-Wendroff tab") << 1 << 2 << false;
        QTest::newRow("Lax-Wendroff run, high-resolution tab") << 2 << 3 << false;
        QTest::newRow("high-resolution run, upwind tab") << 3 << 0 << false;
        QTest::newRow("high-resolution run, then Superbee") << 3 << 3 << true;
        QTest::newRow("leapfrog run, high-resolution tab") << 4 << 3 << false;
    }
    void tabsShowOnlyTheirOwnRun()
    {
        QFETCH(int, ran);
        QFETCH(int, shown);
        QFETCH(bool, otherLimiter);
        const QStringList titles{"Upwind", "Lax-Friedrichs", "Lax-Wendroff", "High resolution", "Leapfrog"};
        Form window;
        auto *tabs = part<QTabWidget>(window, "schemeTabs");
        auto *error = part<QLabel>(window, "solutionErrorLabel");
        auto *status = part<QLabel>(window, "statusLabel");
        auto *variation = part<QLineSeries>(window, "totalVariationSeries");
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
        tabs->setCurrentIndex(ran);
        runToEnd(window);
        // 10 steps of 0.5 and the one past t = 5.
        const QString ranError = error->text();
        QVERIFY2(ranError.startsWith(QLatin1String("L1 error at t = 5.50: ")), qPrintable(ranError));
        QCOMPARE(status->text(), titles[ran] + QStringLiteral(": finished at t = 5.50 after 11 steps"));
        QCOMPARE(variation->count() > 0, ran == 3);

        if (otherLimiter)
            part<QComboBox>(window, "limiterComboBox")->setCurrentIndex(1);
        else
            tabs->setCurrentIndex(shown);
        QCOMPARE(error->text(), titles[shown] + QStringLiteral(": no run yet with these settings"));
        QCOMPARE(snapshotsOf(window, shown).size(), 0);
        QCOMPARE(part<QLineSeries>(window, named(shown, "CurrentSolution"))->count(), 0);
        // The exact solution of no run is the pulse at t = 0.
        for (const QPointF &p : part<QLineSeries>(window, named(shown, "ExactSolution"))->points())
            QCOMPARE(p.y(), advection::exactSolution(Pulse::Gauss, p.x(), 0.0));
        // The high-resolution tab's total variation and Sweby points belong
        // to its own run with its limiter alone.
        if (shown == 3) {
            QCOMPARE(variation->count(), 0);
            QCOMPARE(part<QScatterSeries>(window, "swebyPointSeries")->count(), 0);
        }
        QCOMPARE(status->text(), titles[ran] + QStringLiteral(": finished at t = 5.50 after 11 steps"));

        // Back on the tab that ran, its own run again (not after a new limiter).
        if (!otherLimiter) {
            tabs->setCurrentIndex(ran);
            QCOMPARE(error->text(), ranError);
            QCOMPARE(snapshotsOf(window, ran).size(), 6);
            for (const QPointF &p : part<QLineSeries>(window, named(ran, "ExactSolution"))->points())
                QCOMPARE(p.y(), advection::exactSolution(Pulse::Gauss, p.x(), 5.5));
        }
    }

    // Whatever order the studies end in, each drawing of a curve is the study
    // of the inputs the window shows at that moment. Inputs change while a
    // study runs and after one has finished but before it is reported.
    void noStudyOfOlderInputsIsEverDrawn()
    {
        Form window;
        QList<Inputs> drawnFor;
        QList<QList<QPointF>> drawn;
        auto *upwind = part<QLineSeries>(window, "upwindOrderSeries");
        connect(upwind, &QXYSeries::pointsReplaced, &window, [&] {
            drawnFor.append(inputsOf(window));
            drawn.append(upwind->points());
        });
        auto *nx = part<QSpinBox>(window, "nxSpinBox");
        auto *nt = part<QSpinBox>(window, "ntSpinBox");
        auto *pulse = part<QComboBox>(window, "pulseComboBox");

        // Changed while the study of the start runs.
        nt->setValue(100);
        pulse->setCurrentIndex(Form::Step);
        QCoreApplication::processEvents();
        // A study finished but not yet reported when the inputs change.
        nx->setValue(32);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        nt->setValue(37);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        nx->setValue(64);
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        // And once more from a drawn study.
        pulse->setCurrentIndex(Form::Rectangle);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        nt->setValue(50);
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);

        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawnFor.last(), inputsOf(window));
        for (int k = 0; k < drawn.size(); ++k)
            QCOMPARE(drawn[k], upwindCurveOf(drawnFor[k]));
    }

    // Closing the window stops the study under way: close() returns with
    // it over (it gives up at its next question to the core, within one
    // grid's run) and none of it is drawn, then or later. Shown again, the
    // window studies the inputs on screen anew.
    void closingTheWindowStopsItsStudy()
    {
        Form window;
        window.show();
        auto *watcher = window.findChild<QFutureWatcherBase *>(QStringLiteral("orderWatcher"));
        QVERIFY(watcher);
        // NT = 100: the longest study, some tenths of a second, still
        // running when the window closes.
        part<QSpinBox>(window, "ntSpinBox")->setValue(100);
        window.close();
        // The watcher learns of the end by a posted event, sent here alone.
        QCoreApplication::sendPostedEvents(watcher);
        QVERIFY(watcher->isFinished());
        QCoreApplication::processEvents();
        QVERIFY(!studyDrawn(window));
        for (int scheme = 0; scheme < schemeCount; ++scheme)
            QCOMPARE(part<QLineSeries>(window, named(scheme, "OrderSeries"))->count(), 0);

        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        QCOMPARE(part<QLineSeries>(window, "upwindOrderSeries")->points(), upwindCurveOf(inputsOf(window)));
    }

    // Windows destroyed while their studies run: each study stops, nothing
    // is reported to a window that is gone.
    void windowClosedWhileAStudyRuns()
    {
        for (int k = 0; k < 5; ++k) {
            auto window = std::make_unique<Form>();
            part<QSpinBox>(*window, "ntSpinBox")->setValue(100);
            window.reset();
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestVelmoraOrder)
#include "tst_velmora_order.moc"
