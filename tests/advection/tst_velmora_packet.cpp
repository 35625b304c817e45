// SPDX-License-Identifier: GPL-3.0-or-later
// The wave packet in Velmora's window: its wave-number box, enabled exactly
// for it; the speeds readout of the current tab; the group line moved by
// every tick to x = 2.5 + c_g t, through the seam or out through a held end;
// the charts' frames and the spectrum that follow the packet.
#include <QtTest>

#include <QDoubleSpinBox>

#include <QCheckBox>

#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "packet_position.h"
#include "scheme_rows.h"
#include "scheme_run.h"
#include "window_probe.h"

namespace {

QDoubleSpinBox *waveNumberBox(const Form &window)
{
    return part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox");
}

// The packet on the grid of the experiments: 128 intervals, 80 steps
// (a = 0.8), periodic, on the scheme's tab.
void setUpPacket(Form &window, int scheme, double waveNumber, int boundary = 1, int intervals = 128, int steps = 80)
{
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::WavePacket);
    waveNumberBox(window)->setValue(waveNumber);
    part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(boundary);
    part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
    part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
    part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
}

// The line's one x, or NaN when it is not drawn (nor yet on any chart, as
// before the first run that draws it).
double lineAt(const Form &window)
{
    QLineSeries *line = nullptr;
    for (QChartView *view : window.findChildren<QChartView *>())
        for (QAbstractSeries *series : view->chart()->series())
            if (series->objectName() == QLatin1String("groupPositionSeries"))
                line = qobject_cast<QLineSeries *>(series);
    if (!line)
        return std::nan("");
    const QList<QPointF> points = line->points();
    if (!line->isVisible() || points.size() != 2)
        return std::nan("");
    if (points[0].x() != points[1].x() || points[0].y() != -1.5 || points[1].y() != 1.5)
        return std::nan("");
    return points[0].x();
}

} // namespace

class TestVelmoraPacket : public QObject
{
    Q_OBJECT

private slots:
    // 0.025 to 0.45 by 0.025, three places, 0.125 first; enabled for the
    // packet only, and locked while a run goes (free again after it, but
    // only for the packet).
    void boxIsEnabledExactlyForThePacket()
    {
        Form window;
        QDoubleSpinBox *box = waveNumberBox(window);
        QCOMPARE(box->minimum(), 0.025);
        QCOMPARE(box->maximum(), 0.45);
        QCOMPARE(box->singleStep(), 0.025);
        QCOMPARE(box->decimals(), 3);
        QCOMPARE(box->value(), 0.125);
        QVERIFY(!box->keyboardTracking());
        auto *pulse = part<QComboBox>(window, "pulseComboBox");
        for (int form = 0; form < pulse->count(); ++form) {
            pulse->setCurrentIndex(form);
            QCOMPARE(box->isEnabled(), form == Form::WavePacket);
            QCOMPARE(!part<QLabel>(window, "packetSpeedLabel")->isHidden(), form == Form::WavePacket);
        }
        pulse->setCurrentIndex(Form::WavePacket);
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(!box->isEnabled());
        runToEnd(window);
        QVERIFY(box->isEnabled());
        pulse->setCurrentIndex(Form::Gauss);
        runToEnd(window);
        QVERIFY(!box->isEnabled());
    }

    // The speeds of the experiments' table, as the readout says them; the
    // high-resolution tab says there is no single speed.
    void readoutSaysTheSpeedsOfTheCurrentTab_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<QString>("text");
        QTest::newRow("Lax-Wendroff, 0.125")
            << static_cast<int>(advection::Scheme::LaxWendroff) << 0.125 << "κ₀ = 0.125: phase speed 0.97, group speed 0.91 (exact 1)";
        QTest::newRow("leapfrog, 0.125")
            << static_cast<int>(advection::Scheme::LeapFrog) << 0.125 << "κ₀ = 0.125: phase speed 0.96, group speed 0.86 (exact 1)";
        QTest::newRow("leapfrog, 0.25")
            << static_cast<int>(advection::Scheme::LeapFrog) << 0.25 << "κ₀ = 0.25: phase speed 0.74, group speed 0.00 (exact 1)";
        QTest::newRow("Lax-Wendroff, 0.25")
            << static_cast<int>(advection::Scheme::LaxWendroff) << 0.25 << "κ₀ = 0.25: phase speed 0.91, group speed 0.83 (exact 1)";
        QTest::newRow("high resolution")
            << static_cast<int>(advection::Scheme::HighResolution) << 0.125
            << "κ₀ = 0.125: the scheme is not linear, no single speed exists";
    }
    void readoutSaysTheSpeedsOfTheCurrentTab()
    {
        QFETCH(int, scheme);
        QFETCH(double, waveNumber);
        QFETCH(QString, text);
        Form window;
        setUpPacket(window, scheme, waveNumber);
        QCOMPARE(part<QLabel>(window, "packetSpeedLabel")->text(), text);
    }

    // Above the stability limit a = 1 the readout says the run blows up
    // instead of giving a speed, and the run draws no line; at or below it,
    // speeds and a line. Each linear scheme's tab at kappa0 = 0.25, held
    // against its own run at that setting: it leaves the band -10 ... 10
    // exactly where the readout says it blows up (at a = 6.4 within 3 steps;
    // at a = 1.6 leapfrog's |G| = 1.6 + sqrt(1.56) = 2.85 per step at
    // theta = pi/2, kappa0 itself).
    void readoutSaysWhenTheRunBlowsUp_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("alpha");
        QTest::newRow("a = 6.4") << 128 << 10 << "6.400";
        QTest::newRow("a = 1.6") << 128 << 40 << "1.600";
        QTest::newRow("a = 1") << 128 << 64 << "1.000";
        QTest::newRow("a = 0.8") << 128 << 80 << "0.800";
    }
    void readoutSaysWhenTheRunBlowsUp()
    {
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(QString, alpha);
        for (const SchemeRow &row : schemeRows()) {
            if (!row.isLinear())
                continue;
            Form window;
            setUpPacket(window, row.index(), 0.25, 1, intervals, steps);
            const QString text = part<QLabel>(window, "packetSpeedLabel")->text();
            const advection::RunResult run = advection::runScheme(
                advection::stepOf(row.scheme, advection::Limiter::Minmod, nullptr, advection::Boundary::Periodic),
                advection::wavePacket(0.25, 10.0 / intervals), intervals, steps, {}, {},
                advection::Boundary::Periodic);
            // Past the row's limit, and there only, the run blows up.
            const double limit = row.facts->limit.highest;
            QVERIFY2(bool(run.leftBandAt) == (alpha.toDouble() > limit), qPrintable(row.word));
            if (run.leftBandAt)
                QCOMPARE(text, QStringLiteral("κ₀ = 0.25: unstable at α = %1 > %2, the run blows up; no speed")
                                   .arg(alpha)
                                   .arg(limit));
            else
                QVERIFY2(text.startsWith(QStringLiteral("κ₀ = 0.25: phase speed ")), qPrintable(text));
            runToEnd(window);
            QCOMPARE(std::isnan(lineAt(window)), bool(run.leftBandAt));
        }
    }

    // A complete run (81 steps to t = 5.0625) leaves the line where the
    // group speed puts the envelope: the numbers of the experiments.
    void lineEndsWhereTheGroupSpeedSays_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<double>("line");
        QTest::newRow("Lax-Wendroff, 0.125") << static_cast<int>(advection::Scheme::LaxWendroff) << 0.125 << 7.12;
        QTest::newRow("leapfrog, 0.125") << static_cast<int>(advection::Scheme::LeapFrog) << 0.125 << 6.84;
        // The packet that stands still.
        QTest::newRow("leapfrog, 0.25") << static_cast<int>(advection::Scheme::LeapFrog) << 0.25 << 2.50;
    }
    void lineEndsWhereTheGroupSpeedSays()
    {
        QFETCH(int, scheme);
        QFETCH(double, waveNumber);
        QFETCH(double, line);
        Form window;
        setUpPacket(window, scheme, waveNumber);
        const double speed = advection::groupSpeed(static_cast<advection::Scheme>(scheme), waveNumber, 0.8);
        part<QPushButton>(window, "startButton")->click();
        // On the running scheme's chart, at 2.5 when the run starts and
        // c_g dt further on after each tick.
        QVERIFY(chartOf(window, solutionViewNames[scheme])->series().contains(part<QLineSeries>(window, "groupPositionSeries")));
        QCOMPARE(lineAt(window), 2.5);
        invokeSlot(window, "Tick");
        QCOMPARE(lineAt(window), advection::groupPosition(speed, 0.0625, advection::Boundary::Periodic));
        const RunRecord run = runToEnd(window);
        // 80 steps more, and the tick that finds the run over.
        QCOMPARE(run.ticks, 81);
        QVERIFY2(std::abs(lineAt(window) - line) < 0.005, qPrintable(QString::number(lineAt(window), 'f', 4)));
        QCOMPARE(lineAt(window), advection::groupPosition(speed, 5.0625, advection::Boundary::Periodic));
        // New settings take it off the picture.
        waveNumberBox(window)->setValue(0.2);
        QVERIFY(std::isnan(lineAt(window)));
    }

    // Lax-Friedrichs at kappa0 = 0.25, a = 0.8 (16 intervals, 10 steps):
    // c_g = 1/a^2 = 1.5625, faster than the exact speed. The line reaches
    // x = 10 at t = 4.8: held ends lose it there, the periodic domain takes
    // it round to 2.5 + 1.5625 * 5.5 - 10 = 1.09375.
    void lineLeavesTheHeldDomainAndGoesRoundThePeriodicOne()
    {
        Form held;
        setUpPacket(held, static_cast<int>(advection::Scheme::Lax), 0.25, 0, 16, 10);
        part<QPushButton>(held, "startButton")->click();
        for (int tick = 0; tick < 9; ++tick)
            invokeSlot(held, "Tick");
        // c_g by differencing arg G: within 1e-10 of 1/a^2.
        QVERIFY(std::abs(lineAt(held) - (2.5 + 1.5625 * 4.5)) < 1e-8);
        invokeSlot(held, "Tick");
        QVERIFY(std::isnan(lineAt(held)));
        QVERIFY(part<QLineSeries>(held, "groupPositionSeries")->points().isEmpty());

        Form periodic;
        setUpPacket(periodic, static_cast<int>(advection::Scheme::Lax), 0.25, 1, 16, 10);
        runToEnd(periodic);
        QVERIFY(std::abs(lineAt(periodic) - 1.09375) < 1e-8);
    }

    // No group speed, no line: the high-resolution scheme's run draws none,
    // nor does a run of another pulse.
    void noLineWithoutAGroupSpeed()
    {
        Form window;
        setUpPacket(window, static_cast<int>(advection::Scheme::LaxWendroff), 0.125);
        runToEnd(window);
        QVERIFY(!std::isnan(lineAt(window)));
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(static_cast<int>(advection::Scheme::HighResolution));
        runToEnd(window);
        QVERIFY(std::isnan(lineAt(window)));
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Gauss);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(static_cast<int>(advection::Scheme::LaxWendroff));
        runToEnd(window);
        QVERIFY(std::isnan(lineAt(window)));
    }

    // The exact packet drawn smooth: 16 points per wavelength at least. At
    // kappa0 = 0.45 on 128 intervals the wavelength is (10/128)/0.45, and
    // 10 / that * 16 = 921.6, so 922 intervals; 0.125 keeps the 320 of the
    // other pulses (a wavelength of 0.625: 16 * 16 = 256 points are fewer).
    void exactPacketIsDrawnSmooth_data()
    {
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<int>("points");
        QTest::newRow("kappa0 = 0.45") << 0.45 << 923;
        QTest::newRow("kappa0 = 0.125") << 0.125 << 321;
    }
    void exactPacketIsDrawnSmooth()
    {
        QFETCH(double, waveNumber);
        QFETCH(int, points);
        Form window;
        setUpPacket(window, static_cast<int>(advection::Scheme::LeapFrog), waveNumber);
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
        runToEnd(window);
        const QList<QPointF> exact = pointsOf(window, "leapFrogExactSolution");
        QCOMPARE(exact.size(), points);
        const advection::PulseShape packet = advection::wavePacket(waveNumber, 10.0 / 128);
        for (const QPointF &point : exact)
            QCOMPARE(point.y(), advection::exactSolution(packet, point.x(), 5.0625, advection::Boundary::Periodic));
    }

    // The packet swings from -1 to 1: the profile and the solution charts
    // reach down for it, and come back to their frames for the other pulses.
    // Its spectrum's largest bar stands at kappa0: bar 128 * 0.25 = 32.
    void chartsFollowThePacket()
    {
        Form window;
        const auto range = [&window](const char *view) {
            auto *axis = static_cast<QValueAxis *>(chartOf(window, view)->axes(Qt::Vertical).first());
            return QPair<double, double>(axis->min(), axis->max());
        };
        setUpPacket(window, static_cast<int>(advection::Scheme::LeapFrog), 0.25);
        QCOMPARE(range("profileView"), (QPair<double, double>(-1.003, 1.003)));
        for (const char *view : solutionViewNames)
            QCOMPARE(range(view), (QPair<double, double>(-1.5, 1.5)));
        const QList<qreal> bars = barValues(barSetOf(window, "leapFrogDispersionBars"));
        QCOMPARE(bars.size(), 64);
        QCOMPARE(std::max_element(bars.begin(), bars.end()) - bars.begin(), 32);

        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Gauss);
        QCOMPARE(range("profileView"), (QPair<double, double>(0.0, 1.003)));
        for (const char *view : solutionViewNames)
            QCOMPARE(range(view), (QPair<double, double>(-0.5, 1.5)));
    }
};

QTEST_MAIN(TestVelmoraPacket)
#include "tst_velmora_packet.moc"
