// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments of docs/experiments.md on Velmora's periodic domain, run
// in the real window with the settings the guide gives: every number the
// guide quotes is read off the window, formatted as the guide writes it, and
// looked up in the text of that experiment.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include <cmath>

#include "curve_reading.h"
#include "guide_text.h"
#include "scheme_rows.h"
#include "window_probe.h"

namespace {

enum Boundary { HeldEnds, Periodic };
enum Pulse { Gauss, SuperGauss, Rectangle, Step, WavePacket };

// The settings of an experiment: the pulse's index in its combo box (Gauss,
// SuperGauss, Rectangle, Step, Wave packet), the boundary, intervals, time
// steps, the tab.
struct Settings
{
    int pulse;
    int boundary;
    int intervals;
    int steps;
    int tab;
};

void apply(Form &window, const Settings &settings)
{
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(settings.pulse);
    part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(settings.boundary);
    part<QSpinBox>(window, "nxSpinBox")->setValue(settings.intervals);
    part<QSpinBox>(window, "ntSpinBox")->setValue(settings.steps);
    part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(settings.tab);
}

// The guide names the settings as the window shows them: the pulse, the
// boundary and the tab.
void checkSettingsNamed(int experiment, const Form &window)
{
    const auto *tabs = part<QTabWidget>(window, "schemeTabs");
    for (const QString &name : {part<QComboBox>(window, "pulseComboBox")->currentText(),
                                part<QComboBox>(window, "boundaryComboBox")->currentText(),
                                tabs->tabText(tabs->currentIndex())})
        checkSays(experiment, name);
}

QString prefixOf(int tab)
{
    return schemeRow(static_cast<advection::Scheme>(tab)).prefix;
}

QLineSeries *seriesOf(const Form &window, int tab, const char *suffix)
{
    return part<QLineSeries>(window, (prefixOf(tab) + QLatin1String(suffix)).toLatin1().constData());
}

QString labelText(const Form &window, const QString &name)
{
    return part<QLabel>(window, name.toLatin1().constData())->text();
}

// The order chart is computed off the GUI thread: waits until every readout
// shows its result instead of "…".
void waitForOrderReadouts(const Form &window)
{
    for (const SchemeRow &row : schemeRows()) {
        const QLabel *label = part<QLabel>(window, (row.prefix + QStringLiteral("OrderLabel")).toLatin1().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!label->text().isEmpty() && !label->text().endsWith(QChar(0x2026)), 60000);
    }
}

// The last number with a decimal point in a readout: "L1 error at t = 5.16:
// 6.43e-04" gives 6.43e-04.
double readoutValue(const QString &text)
{
    double value = std::nan("");
    QRegularExpressionMatchIterator numbers =
        QRegularExpression(QStringLiteral("-?[0-9]+\\.[0-9]+(e[-+][0-9]+)?")).globalMatch(text);
    while (numbers.hasNext())
        value = numbers.next().captured(0).toDouble();
    return value;
}

// The Gauss pulse u0(x) = exp(-(x - 2.5)^2).
double gauss(double x)
{
    return std::exp(-(x - 2.5) * (x - 2.5));
}

// The wave packet of wave number kappa0 on the periodic domain, 128
// intervals, 80 steps (α = 0.8, a run ends at t = 81 dt = 5.0625), on `tab`.
void applyPacket(Form &window, double kappa0, int tab)
{
    apply(window, Settings{WavePacket, Periodic, 128, 80, tab});
    part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(kappa0);
    part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
}

// The x of the vertical line of the group speed on the solution chart of
// `tab`; NaN when it is not shown there.
double groupLineAt(const Form &window, int tab)
{
    const QByteArray view = (prefixOf(tab) + QStringLiteral("SolutionView")).toLatin1();
    for (QAbstractSeries *series : chartOf(window, view.constData())->series())
        if (series->objectName() == QLatin1String("groupPositionSeries") && series->isVisible()) {
            const QList<QPointF> points = static_cast<QXYSeries *>(series)->points();
            if (!points.isEmpty() && points.first().x() == points.last().x())
                return points.first().x();
        }
    return std::nan("");
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestPeriodicExperiments : public QObject
{
    Q_OBJECT

private slots:
    // Experiment 17: at α = 1 upwind is the exact shift. With held ends the
    // outflow point x = 10 keeps u0(10) and is the only point off the exact
    // curve; leapfrog carries that point's error inside. Periodic, nothing is
    // off: the error stays rounding at every step.
    void exactShiftAtCourantOne_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("offAtTheEnd");
        QTest::addColumn<bool>("offInside");
        QTest::newRow("17 upwind, held ends: the last point only")
            << Settings{Gauss, HeldEnds, 64, 32, static_cast<int>(advection::Scheme::Upwind)} << true << false;
        QTest::newRow("17 upwind, periodic: nowhere")
            << Settings{Gauss, Periodic, 64, 32, static_cast<int>(advection::Scheme::Upwind)} << false << false;
        QTest::newRow("17 leapfrog, held ends: inside too")
            << Settings{Gauss, HeldEnds, 64, 32, static_cast<int>(advection::Scheme::LeapFrog)} << true << true;
    }
    void exactShiftAtCourantOne()
    {
        QFETCH(Settings, settings);
        QFETCH(bool, offAtTheEnd);
        QFETCH(bool, offInside);

        Form window;
        apply(window, settings);
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
        checkSettingsNamed(17, window);
        QCOMPARE(labelText(window, QStringLiteral("alphaValueLabel")), QStringLiteral("1.000"));
        checkSays(17, QStringLiteral("(\u03b1 = 1.000)"));
        part<QPushButton>(window, "startButton")->click();
        QTimer *timer = part<QTimer>(window, "timer");
        const bool periodic = settings.boundary == Periodic;
        for (int ticks = 0; timer->isActive() && ticks < 100; ++ticks) {
            invokeSlot(window, "Tick");
            const QString error = labelText(window, QStringLiteral("solutionErrorLabel"));
            if (periodic)
                QVERIFY2(readoutValue(error) < 1e-15, qPrintable(error));
        }
        QVERIFY(!timer->isActive());
        if (periodic)
            checkSays(17, QStringLiteral("Periodic: the error stays below 10\u207b\u00b9\u2075 to the end"));

        // The exact curve is drawn on 320 intervals, through every grid point.
        const QLineSeries *exact = seriesOf(window, settings.tab, "ExactSolution");
        const QList<QPointF> live = seriesOf(window, settings.tab, "CurrentSolution")->points();
        QCOMPARE(live.size(), 65);
        double inside = 0.0;
        for (int i = 0; i + 1 < live.size(); ++i)
            for (const QPointF &point : exact->points())
                if (std::abs(point.x() - live[i].x()) < 1e-12)
                    inside = std::max(inside, std::abs(point.y() - live[i].y()));
        const double atTheEnd = std::abs(exact->points().last().y() - live.last().y());
        QCOMPARE(exact->points().last().x(), 10.0);
        QCOMPARE(atTheEnd > 1e-4, offAtTheEnd);
        QCOMPARE(inside > 1e-4, offInside);
        QVERIFY2(offInside || inside < 1e-15, qPrintable(QString::number(inside)));
        if (settings.tab == static_cast<int>(advection::Scheme::Upwind) && !periodic) {
            checkSays(17, QStringLiteral("the live curve lies on the dashed exact one at every point but the "
                                         "last, x = 10"));
            // The whole error is that one point's: dx |u0(10) - u0(10 - t)| at t = 33 dt.
            const double t = 33 * 10.0 / 64;
            checkQuoted(17, t, QStringLiteral("5.16"),
                        QStringLiteral("at t = 5.16 the exact value is u\u2080(4.84) = 0.0041"));
            checkQuoted(17, 10.0 - t, QStringLiteral("4.84"), QStringLiteral("u\u2080(4.84) = 0.0041"));
            checkQuoted(17, exact->points().last().y(), QStringLiteral("0.0041"),
                        QStringLiteral("u\u2080(4.84) = 0.0041"));
            QCOMPARE(live.last().y(), gauss(10.0));
            const QString error = labelText(window, QStringLiteral("solutionErrorLabel"));
            QCOMPARE(error, QStringLiteral("L1 error at t = 5.16: 6.43e-04"));
            checkSays(17, QStringLiteral("\"") + error + QStringLiteral("\""));
            checkQuoted(17, 10.0 / 64 * atTheEnd, QStringLiteral("6.43e-04"),
                        QStringLiteral("dx \u00b7 0.0041 = 6.43e-04 is the whole error"));
        }
        if (offInside)
            checkSays(17, QStringLiteral("its live curve is off the exact one inside the domain too"));
    }

    // Experiment 17: the order readouts at α = 1 on the Gauss pulse, with
    // held ends (the held point's error, falling with dx) and periodic (no
    // error but rounding).
    void readoutsAtCourantOne_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("phrase");
        const QString asFirstOrder = QStringLiteral("the high-resolution scheme all read 1.07");
        QTest::newRow("17 held ends: upwind") << int(HeldEnds) << static_cast<int>(advection::Scheme::Upwind) << "1.07" << asFirstOrder;
        QTest::newRow("17 held ends: Lax-Friedrichs") << int(HeldEnds) << static_cast<int>(advection::Scheme::Lax) << "1.07" << asFirstOrder;
        QTest::newRow("17 held ends: Lax-Wendroff")
            << int(HeldEnds) << static_cast<int>(advection::Scheme::LaxWendroff) << "1.07" << asFirstOrder;
        QTest::newRow("17 held ends: high resolution")
            << int(HeldEnds) << static_cast<int>(advection::Scheme::HighResolution) << "1.07" << asFirstOrder;
        QTest::newRow("17 held ends: leapfrog")
            << int(HeldEnds) << static_cast<int>(advection::Scheme::LeapFrog) << "0.11*"
            << "leapfrog's reads 0.11*, and the footnote under the readouts says "
               "\"* grids still too coarse for the order to show\"";
        // "all five": the guide counts the readouts in words.
        const char *const counts[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
        const QString roundOff = QStringLiteral("all %1 order readouts say \"exact to round-off\"")
                                     .arg(QLatin1String(counts[schemeRows().size()]));
        for (const SchemeRow &row : schemeRows())
            QTest::addRow("17 periodic: %s", qPrintable(row.prefix))
                << int(Periodic) << int(row.scheme) << "exact to round-off" << roundOff;
    }
    void readoutsAtCourantOne()
    {
        QFETCH(int, boundary);
        QFETCH(int, tab);
        QFETCH(QString, readout);
        QFETCH(QString, phrase);

        Form window;
        apply(window, Settings{Gauss, boundary, 64, 32, static_cast<int>(advection::Scheme::Upwind)});
        waitForOrderReadouts(window);
        QCOMPARE(labelText(window, prefixOf(tab) + QStringLiteral("OrderLabel")),
                 schemeRow(static_cast<advection::Scheme>(tab)).title() + QStringLiteral(": ") + readout);
        checkSays(17, phrase);
    }

    // Experiment 17: Lax-Wendroff's order at α = 0.8 with either boundary,
    // and its error on the finest grid, read off the order chart.
    void laxWendroffOrder_data()
    {
        QTest::addColumn<int>("pulse");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("finest");
        QTest::newRow("17 Gauss, held ends") << int(Gauss) << int(HeldEnds) << "1.91" << "2.46e-04";
        QTest::newRow("17 Gauss, periodic")
            << int(Gauss) << int(Periodic) << "1.69*" << "3.10e-04";
        // Its finer grids disagree too (1.87, then 1.99), and the readout says so.
        QTest::newRow("17 SuperGauss, held ends")
            << int(SuperGauss) << int(HeldEnds) << "1.99*" << QString();
        QTest::newRow("17 SuperGauss, periodic")
            << int(SuperGauss) << int(Periodic) << "1.99*" << QString();
    }
    void laxWendroffOrder()
    {
        QFETCH(int, pulse);
        QFETCH(int, boundary);
        QFETCH(QString, readout);
        QFETCH(QString, finest);

        Form window;
        apply(window, Settings{pulse, boundary, 64, 40, static_cast<int>(advection::Scheme::LaxWendroff)});
        checkSettingsNamed(17, window);
        QCOMPARE(labelText(window, QStringLiteral("alphaValueLabel")), QStringLiteral("0.800"));
        checkSays(17, QStringLiteral("NT = 40 (\u03b1 = 0.800) on the tab Lax-Wendroff"));
        waitForOrderReadouts(window);
        QCOMPARE(labelText(window, QStringLiteral("laxWendroffOrderLabel")),
                 QStringLiteral("Lax-Wendroff: ") + readout);
        const QString row =
            pulse == Gauss
                ? QStringLiteral("| Gauss | 1.91 | 1.69* |")
                : QStringLiteral("| SuperGauss | 1.99* | the same |");
        checkSays(17, row);
        QVERIFY(row.contains(boundary == HeldEnds ? QStringLiteral("| ") + readout + QStringLiteral(" |")
                                                  : (pulse == Gauss ? readout : QStringLiteral("the same"))));
        const QList<QPointF> curve = seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "OrderSeries")->points();
        QCOMPARE(curve.size(), 5); // 64 ... 1024 intervals
        // The warning: the pair before the finest, 256 and 512 intervals.
        if (readout.contains(QStringLiteral("too coarse")))
            checkQuoted(17, std::log2(curve[2].y() / curve[3].y()), QStringLiteral("1.87"),
                        QStringLiteral("(256 and 512 intervals) gave another order, 1.87 in both"));
        if (finest.isEmpty())
            return;
        QCOMPARE(curve.last().x(), 10.0 / 1024);
        checkQuoted(17, curve.last().y(), finest,
                    QStringLiteral("the error on 1024 intervals is 2.46e-04 with held ends and 3.10e-04 periodic"));
    }

    // Experiment 17: the held outflow point's share of Lax-Wendroff's error
    // on the Gauss pulse, dx |u0(10) - u0(10 - t)| at the end t = 5 + dt of
    // each grid's run, falls only like dx; without it the two finest grids of
    // the order chart give 1.96.
    void laxWendroffWithoutTheHeldPoint()
    {
        Form window;
        apply(window, Settings{Gauss, HeldEnds, 64, 40, static_cast<int>(advection::Scheme::LaxWendroff)});
        waitForOrderReadouts(window);
        const QList<QPointF> curve = seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "OrderSeries")->points();
        QCOMPARE(curve.size(), 5); // 64 ... 1024 intervals
        const auto withoutHeldPoint = [](const QPointF &point) {
            const double dx = point.x();
            const double t = 5.0 + 0.8 * dx; // the steps keep α = 0.8
            return point.y() - dx * std::abs(gauss(10.0) - gauss(10.0 - t));
        };
        checkQuoted(17, std::log2(withoutHeldPoint(curve[3]) / withoutHeldPoint(curve[4])), QStringLiteral("1.96"),
                    QStringLiteral("without that one point's share of the error the two finest grids would give 1.96"));
    }

    // Experiment 17: the Gauss pulse is not periodic. Its profile on the
    // periodic domain closes at 0.0019 = u0(0), while the point before x = 10
    // is nothing; the super-Gauss pulse is 0 at both ends.
    void theSeamOfTheGaussPulse()
    {
        Form window;
        apply(window, Settings{Gauss, Periodic, 64, 40, static_cast<int>(advection::Scheme::LaxWendroff)});
        const QList<QPointF> profile = pointsOf(window, "profileSeries");
        QCOMPARE(profile.last().y(), profile.first().y());
        checkQuoted(17, profile.first().y(), QStringLiteral("0.0019"),
                    QStringLiteral("u\u2080(0) = e^{\u2212" "6.25} = 0.0019"));
        QVERIFY(profile[profile.size() - 2].y() < 1e-23);
        checkSays(17, QStringLiteral("makes a jump of 0.0019"));

        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(SuperGauss);
        const QList<QPointF> superGauss = pointsOf(window, "profileSeries");
        QCOMPARE(superGauss.first().y(), 0.0);
        QCOMPARE(superGauss[superGauss.size() - 2].y(), 0.0);
        checkSays(17, QStringLiteral("is 0 at both ends to the last digit"));
    }

    // Experiments 18 and 19: the packet's speeds under the box, and where a
    // whole run leaves it: its centre of energy beside the line of the group
    // speed, the exact packet's centre, and its largest value. An empty
    // quote is a number the guide does not give for that run.
    void packetRuns_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<double>("kappa0");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("speeds");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("centrePhrase");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("linePhrase");
        QTest::addColumn<QString>("largest");
        QTest::addColumn<QString>("largestPhrase");
        QTest::addColumn<QString>("exactPhrase");

        const QString exact18 = QStringLiteral("the exact packet is centred at 7.56");
        QTest::newRow("18 Lax-Wendroff, 0.125")
            << 18 << 0.125 << static_cast<int>(advection::Scheme::LaxWendroff) << "κ₀ = 0.125: phase speed 0.97, group speed 0.91 (exact 1)"
            << "7.16" << "energy is) is at 7.16" << "7.12" << "puts it, stands at 7.12" << "0.42"
            << "Its top has fallen from 1 to 0.42" << exact18;
        QTest::newRow("18 leapfrog, 0.125")
            << 18 << 0.125 << static_cast<int>(advection::Scheme::LeapFrog) << "κ₀ = 0.125: phase speed 0.96, group speed 0.86 (exact 1)"
            << "6.83" << "its centre at 6.83, beside its line at 6.84" << "6.84"
            << "its centre at 6.83, beside its line at 6.84" << "0.94" << "its top at 0.94" << exact18;
        QTest::newRow("20 Beam-Warming, 0.125")
            << 20 << 0.125 << static_cast<int>(advection::Scheme::BeamWarming)
            << "κ₀ = 0.125: phase speed 1.02, group speed 1.07 (exact 1)" << "7.91" << "its centre is at 7.91"
            << "7.92" << "beside the thin line at 7.92" << "0.77" << "its top has fallen from 1 to 0.77"
            << QStringLiteral("the exact packet is centred at 7.56");
        const QString exact19 = QStringLiteral("while the exact packet's is at 7.56");
        QTest::newRow("19 leapfrog, 0.25")
            << 19 << 0.25 << static_cast<int>(advection::Scheme::LeapFrog) << "κ₀ = 0.25: phase speed 0.74, group speed 0.00 (exact 1)"
            << "2.55" << "t = 5.06, it is at 2.55" << "2.50" << "The thin line stays at 2.50" << QString()
            << QString() << exact19;
        QTest::newRow("19 Lax-Wendroff, 0.25")
            << 19 << 0.25 << static_cast<int>(advection::Scheme::LaxWendroff) << "κ₀ = 0.25: phase speed 0.91, group speed 0.83 (exact 1)"
            << QString() << QString() << QString() << QString() << "2.5e-04"
            << "its largest value ends at 2.5e-04, from 1"
            << exact19;
    }
    void packetRuns()
    {
        QFETCH(int, experiment);
        QFETCH(double, kappa0);
        QFETCH(int, tab);
        QFETCH(QString, speeds);
        QFETCH(QString, centre);
        QFETCH(QString, centrePhrase);
        QFETCH(QString, line);
        QFETCH(QString, linePhrase);
        QFETCH(QString, largest);
        QFETCH(QString, largestPhrase);
        QFETCH(QString, exactPhrase);

        Form window;
        applyPacket(window, kappa0, tab);
        checkSettingsNamed(experiment, window);
        QCOMPARE(labelText(window, QStringLiteral("alphaValueLabel")), QStringLiteral("0.800"));
        checkSays(experiment, QStringLiteral("NX = 128, NT = 80 (α = 0.800)"));
        checkSays(experiment, QStringLiteral("κ₀ = %1 in its box").arg(kappa0));
        const QString readout = labelText(window, QStringLiteral("packetSpeedLabel"));
        QCOMPARE(readout, speeds);
        checkSays(experiment, QStringLiteral("\"") + speeds + QStringLiteral("\""));

        QCOMPARE(runToEnd(window).ticks, 82); // 81 steps, and the tick that ends the run
        checkSays(experiment, QStringLiteral("t = 5.06"));
        const QList<QPointF> level = seriesOf(window, tab, "CurrentSolution")->points();
        QCOMPARE(level.size(), 129);
        if (!centre.isEmpty())
            checkQuoted(experiment, energyCentre(level), centre, centrePhrase);
        if (!line.isEmpty())
            checkQuoted(experiment, groupLineAt(window, tab), line, linePhrase);
        if (!largest.isEmpty()) {
            // Its top, or (a packet damped to nothing) its largest |u|.
            const bool top = largestPhrase.contains(QStringLiteral("top"));
            double value = 0.0;
            for (const QPointF &point : level)
                value = std::max(value, top ? point.y() : std::abs(point.y()));
            checkQuoted(experiment, value, largest, largestPhrase);
        }
        checkQuoted(experiment, energyCentre(seriesOf(window, tab, "ExactSolution")->points()), QStringLiteral("7.56"),
                    exactPhrase);
    }

    // Experiment 19: under leapfrog at κ0 = 0.25 the line of the group speed
    // stands at 2.5 at every step, and the packet's centre stays near it: it
    // wobbles as the crests pass through the envelope, by about a tenth.
    void standingPacketNeverMoves()
    {
        Form window;
        applyPacket(window, 0.25, static_cast<int>(advection::Scheme::LeapFrog));
        part<QPushButton>(window, "startButton")->click();
        QTimer *timer = part<QTimer>(window, "timer");
        double lowest = 10.0;
        double highest = 0.0;
        int ticks = 0;
        for (; timer->isActive() && ticks < 100; ++ticks) {
            invokeSlot(window, "Tick");
            QCOMPARE(asQuoted(groupLineAt(window, static_cast<int>(advection::Scheme::LeapFrog)), QStringLiteral("2.50")), QStringLiteral("2.50"));
            const double centre = energyCentre(seriesOf(window, static_cast<int>(advection::Scheme::LeapFrog), "CurrentSolution")->points());
            lowest = std::min(lowest, centre);
            highest = std::max(highest, centre);
        }
        QCOMPARE(ticks, 82);
        checkSays(19, QStringLiteral("The thin line stays at 2.50 through the whole run, and so does the packet"));
        const QString range = QStringLiteral("Its centre never leaves 2.44 \u2026 2.65");
        checkQuoted(19, lowest, QStringLiteral("2.44"), range);
        checkQuoted(19, highest, QStringLiteral("2.65"), range);
    }

    // Experiment 18: the packet's spectrum bars stand around κ0 = 0.125, where
    // Lax-Wendroff's dispersion curve lies below exact transport's line 2κ.
    // Bar j stands at κ = j/128 on 128 intervals.
    void barsStandAroundTheWaveNumber()
    {
        Form window;
        applyPacket(window, 0.125, static_cast<int>(advection::Scheme::LaxWendroff));
        const QList<qreal> bars = barValues(barSetOf(window, "laxWendroffDispersionBars"));
        int tallest = 1;
        for (int j = 1; j < bars.size(); ++j)
            if (bars[j] > bars[tallest])
                tallest = j;
        QCOMPARE(tallest, 16);
        QVERIFY(curveAt(seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "DispersionSeries"), 0.125) < 0.25);
        checkSays(18, QStringLiteral("its bars on the dispersion chart stand around \u03ba/\u03ba_N = 0.125, where "
                                     "Lax-Wendroff's curve lies a little below the blue line"));
    }

    // Experiment 18: the envelope lags by t (1 - group speed), the crests by
    // t (1 - phase speed), the phase speed read off the dispersion chart
    // (arg G / (π α) against exact transport's 2 κ).
    void envelopeLagsMoreThanTheCrests()
    {
        Form window;
        applyPacket(window, 0.125, static_cast<int>(advection::Scheme::LaxWendroff));
        const double t = 81 * 5.0 / 80;
        const double phaseSpeed = curveAt(seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "DispersionSeries"), 0.125) / 0.25;
        checkQuoted(18, t * (1.0 - phaseSpeed), QStringLiteral("0.16"), QStringLiteral("its crests lag only 0.16"));
        runToEnd(window);
        const double line = groupLineAt(window, static_cast<int>(advection::Scheme::LaxWendroff));
        checkQuoted(18, 2.5 + t - line, QStringLiteral("0.44"),
                    QStringLiteral("line is 7.56 − 7.12 = 0.44 behind, which is 5.06 · (1 − group speed)"));
        const double groupSpeed = readoutValue(labelText(window, QStringLiteral("packetSpeedLabel")));
        QVERIFY(std::abs(t * (1.0 - groupSpeed) - (2.5 + t - line)) < 0.005 * t);
    }

    // Experiment 19: Lax-Wendroff's damping at κ = 0.25 on its dissipation
    // chart; and leapfrog's group speed turns negative for shorter waves.
    void dampingAndTheBackwardPacket()
    {
        Form window;
        applyPacket(window, 0.25, static_cast<int>(advection::Scheme::LaxWendroff));
        const double damping = curveAt(seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "DissipationSeries"), 0.25);
        checkQuoted(19, damping, QStringLiteral("0.131"),
                    QStringLiteral("The dissipation chart reads 0.131 at κ/κ_N = 0.25"));
        // 81 steps of it, and what they leave of the wave at exactly κ0.
        const QString left = QStringLiteral("81 steps take 10.6 off it and leave e^{−" "10.6} = 2.5e-05");
        checkQuoted(19, 81 * damping, QStringLiteral("10.6"), left);
        checkQuoted(19, std::exp(-81 * damping), QStringLiteral("2.5e-05"), left);
        runToEnd(window);
        double largest = 0.0;
        for (const QPointF &point : seriesOf(window, static_cast<int>(advection::Scheme::LaxWendroff), "CurrentSolution")->points())
            largest = std::max(largest, std::abs(point.y()));
        const double times = largest / std::exp(-81 * damping);
        QVERIFY2(times > 9.5 && times < 10.5, qPrintable(QString::number(times)));
        checkSays(19, QStringLiteral("What is left of the packet, ten times that, are the longer waves of its band"));
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(static_cast<int>(advection::Scheme::LeapFrog));
        part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(0.45);
        const QString readout = labelText(window, QStringLiteral("packetSpeedLabel"));
        QVERIFY2(readout.contains(QStringLiteral("group speed -0.98")), qPrintable(readout));
        checkSays(19, QStringLiteral("at \u03ba\u2080 = 0.45 the readout says \"group speed -0.98\""));
        // Most of the run is in the computational mode, which goes right:
        // after 40 steps (t = 2.5) its largest value is near 2.5 + 0.98 * 2.5.
        part<QPushButton>(window, "startButton")->click();
        for (int tick = 0; tick < 40; ++tick)
            invokeSlot(window, "Tick");
        QPointF top;
        for (const QPointF &point : seriesOf(window, static_cast<int>(advection::Scheme::LeapFrog), "CurrentSolution")->points())
            if (std::abs(point.y()) > std::abs(top.y()))
                top = point;
        checkQuoted(19, top.x(), QStringLiteral("5.00"),
                    QStringLiteral("the larger packet goes right (halfway, at t = 2.50, the largest value "
                                   "stands at x = 5.00)"));
        // At a = 1 (64 steps) every wave moves one point per step.
        part<QSpinBox>(window, "ntSpinBox")->setValue(64);
        for (int k = 1; k <= 18; ++k) {
            part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(0.025 * k);
            const QString exact = labelText(window, QStringLiteral("packetSpeedLabel"));
            QVERIFY2(exact.endsWith(QStringLiteral(": phase speed 1.00, group speed 1.00 (exact 1)")),
                     qPrintable(exact));
        }
        checkSays(19, QStringLiteral("the readout says \"phase speed 1.00, group speed 1.00\" at every \u03ba\u2080"));
    }
};

QTEST_MAIN(TestPeriodicExperiments)
#include "tst_experiments_periodic.moc"
