// SPDX-License-Identifier: GPL-3.0-or-later
// The wave packet in the numeric core: its shape and spectrum, the phase and
// group speeds of the schemes at its wave number, and whole periodic runs in
// which the envelope goes where the group speed says (128 intervals, 80
// steps, a = 0.8: the runs of the experiments with the packet).
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dispersion_analysis.h"
#include "exact_solution.h"
#include "initial_profile.h"
#include "order_study.h"
#include "packet_position.h"
#include "scheme_run.h"
#include "spectrum.h"

using advection::Boundary;
using advection::Limiter;
using advection::Pulse;
using advection::PulseShape;
using advection::Scheme;

Q_DECLARE_METATYPE(Scheme)

namespace {

constexpr double pi = 3.141592653589793;
constexpr int intervals = 128;
constexpr int timeSteps = 80;
constexpr double dx = 10.0 / intervals;
constexpr double a = 0.8; // (5/80) / (10/128)

} // namespace

class TestWavePacketCore : public QObject
{
    Q_OBJECT

private slots:
    // exp(-(x - 2.5)^2) cos(2 pi (x - 2.5) / wavelength), the wavelength
    // dx / kappa: at kappa = 0.125 on 128 intervals eight points, 0.625 in x.
    void packetHasTheWavelengthOfItsWaveNumber()
    {
        const PulseShape packet = advection::wavePacket(0.125, dx);
        QCOMPARE(packet.form, Pulse::WavePacket);
        QCOMPARE(packet.packetWavelength, 0.625);
        QCOMPARE(advection::pulseValue(packet, 2.5), 1.0);
        // Half a wavelength on: a trough under the envelope, -exp(-0.3125^2).
        QCOMPARE(advection::pulseValue(packet, 2.5 + 0.3125), -std::exp(-0.3125 * 0.3125));
        // A quarter on: a node.
        QVERIFY(std::abs(advection::pulseValue(packet, 2.5 + 0.15625)) < 1e-15);
        // A bare pulse is a shape with the wavelength unread; two packets
        // differ by their wavelength, two Gauss pulses never.
        QVERIFY(PulseShape(Pulse::Gauss, 3.0) == PulseShape(Pulse::Gauss));
        QVERIFY(advection::wavePacket(0.125, dx) != advection::wavePacket(0.25, dx));
        QCOMPARE(advection::samplePulse(Pulse::Gauss, 17, 0.625),
                 advection::samplePulse(PulseShape(Pulse::Gauss, 0.0), 17, 0.625));
    }

    // A wavelength that is no length gives no values, and a run from it is refused.
    void packetWithoutAWavelengthIsRefused()
    {
        for (double wavelength : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
            const PulseShape packet(Pulse::WavePacket, wavelength);
            QVERIFY(std::isnan(advection::pulseValue(packet, 2.5)));
            QCOMPARE(advection::runScheme(Scheme::LaxWendroff, packet, 16, 10).refused,
                     advection::Refused::InitialValues);
        }
    }

    // The bars stand around kappa0: the strongest bin of the spectrum of
    // the packet on 128 intervals is j = 128 kappa0.
    void spectrumPeaksAtTheWaveNumber_data()
    {
        QTest::addColumn<double>("waveNumber");
        QTest::newRow("kappa0 = 0.025") << 0.025;
        QTest::newRow("kappa0 = 0.125") << 0.125;
        QTest::newRow("kappa0 = 0.25") << 0.25;
        QTest::newRow("kappa0 = 0.45") << 0.45;
    }
    void spectrumPeaksAtTheWaveNumber()
    {
        QFETCH(double, waveNumber);
        const std::vector<double> u = advection::sampleExactSolution(advection::wavePacket(waveNumber, dx),
                                                                     intervals + 1, dx, 0.0, Boundary::Periodic);
        const std::vector<double> amplitudes = advection::amplitudeSpectrum(u);
        const auto peak = std::max_element(amplitudes.begin(), amplitudes.end()) - amplitudes.begin();
        QCOMPARE(static_cast<double>(peak), std::round(waveNumber * intervals));
    }

    // The speeds of the experiments (two decimals, as the window shows them).
    void speedsOfTheTable_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("group");
        QTest::newRow("Lax-Wendroff, 0.125") << Scheme::LaxWendroff << 0.125 << 0.97 << 0.91;
        QTest::newRow("leapfrog, 0.125") << Scheme::LeapFrog << 0.125 << 0.96 << 0.86;
        // Four points per wavelength: leapfrog's packet stands still.
        QTest::newRow("leapfrog, 0.25") << Scheme::LeapFrog << 0.25 << 0.74 << 0.00;
        QTest::newRow("Lax-Wendroff, 0.25") << Scheme::LaxWendroff << 0.25 << 0.91 << 0.83;
    }
    void speedsOfTheTable()
    {
        QFETCH(Scheme, scheme);
        QFETCH(double, waveNumber);
        QFETCH(double, phase);
        QFETCH(double, group);
        QVERIFY(std::abs(advection::phaseSpeed(scheme, waveNumber, a) - phase) < 0.005);
        QVERIFY(std::abs(advection::groupSpeed(scheme, waveNumber, a) - group) < 0.005);
    }

    // Leapfrog: arg G = arcsin(a sin theta), so d(arg G)/d theta / a =
    // cos theta / sqrt(1 - a^2 sin^2 theta), and the phase speed
    // arcsin(a sin theta) / (a theta). The differencing must give both.
    void leapfrogSpeedsHaveTheirClosedForm_data()
    {
        QTest::addColumn<double>("courantNumber");
        QTest::newRow("a = 0.25") << 0.25;
        QTest::newRow("a = 0.8") << 0.8;
        QTest::newRow("a = 0.95") << 0.95;
    }
    void leapfrogSpeedsHaveTheirClosedForm()
    {
        QFETCH(double, courantNumber);
        for (int k = 1; k <= 18; ++k) {
            const double kappa = 0.025 * k; // the box's values, 0.025 ... 0.45
            const double theta = 2.0 * pi * kappa;
            const double s = courantNumber * std::sin(theta);
            const double group = std::cos(theta) / std::sqrt(1.0 - s * s);
            const double phase = std::asin(s) / (courantNumber * theta);
            QVERIFY2(std::abs(advection::groupSpeed(Scheme::LeapFrog, kappa, courantNumber) - group) < 1e-8,
                     qPrintable(QString::number(kappa)));
            QVERIFY(std::abs(advection::phaseSpeed(Scheme::LeapFrog, kappa, courantNumber) - phase) < 1e-14);
        }
    }

    // Long waves travel at the exact speed under every consistent scheme;
    // Lax-Wendroff at a = 1 is exact transport at every wave number (its
    // group speed 1 right through arg G's cut at pi, kappa = 0.5).
    void speedsTendToTheExactOne()
    {
        for (const advection::SchemeFacts &row : advection::schemeTable) {
            if (!row.linear)
                continue;
            QVERIFY2(std::abs(advection::phaseSpeed(row.scheme, 1e-4, a) - 1.0) < 1e-3, row.word);
            QVERIFY2(std::abs(advection::groupSpeed(row.scheme, 1e-4, a) - 1.0) < 1e-3, row.word);
        }
        for (double kappa : {0.1, 0.3, 0.49, 0.5})
            QVERIFY(std::abs(advection::groupSpeed(Scheme::LaxWendroff, kappa, 1.0) - 1.0) < 1e-8);
    }

    // No G, no speed: the flux-limited scheme; nor for a step that is no
    // step, or a phase speed at kappa = 0 (0/0).
    void noSpeedWithoutAnAmplificationFactor()
    {
        QVERIFY(std::isnan(advection::phaseSpeed(Scheme::HighResolution, 0.125, a)));
        QVERIFY(std::isnan(advection::groupSpeed(Scheme::HighResolution, 0.125, a)));
        for (double courantNumber : {0.0, -0.8, std::nan("")}) {
            QVERIFY(std::isnan(advection::phaseSpeed(Scheme::LaxWendroff, 0.125, courantNumber)));
            QVERIFY(std::isnan(advection::groupSpeed(Scheme::LaxWendroff, 0.125, courantNumber)));
        }
        QVERIFY(std::isnan(advection::phaseSpeed(Scheme::LaxWendroff, 0.0, a)));
        QVERIFY(std::isnan(advection::groupSpeed(Scheme::LaxWendroff, std::nan(""), a)));
    }

    // Whole periodic runs: 81 steps to t = 5.0625 (the run goes on while
    // t < 5 + dt/1000, and 80 steps of 1/16 reach 5 exactly). The exact
    // packet's centre is then 2.5 + 5.0625 = 7.5625; the numerical one
    // lags where the group speed is below 1, about where 2.5 + c t says.
    void packetGoesWhereTheGroupSpeedSays_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<double>("waveNumber");
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("line");
        QTest::addColumn<double>("largest");
        QTest::newRow("Lax-Wendroff, 0.125") << Scheme::LaxWendroff << 0.125 << 7.156 << 7.120 << 0.4285;
        QTest::newRow("leapfrog, 0.125") << Scheme::LeapFrog << 0.125 << 6.830 << 6.841 << 0.9401;
        // It stands still: the line stays at 2.5, the centre a little
        // ahead of it (the part of the packet off kappa0 does move).
        QTest::newRow("leapfrog, 0.25") << Scheme::LeapFrog << 0.25 << 2.554 << 2.500 << 0.5294;
        // Damped away: |G| = 0.71 per step at kappa = 0.25, from 1 to 2.5e-4.
        QTest::newRow("Lax-Wendroff, 0.25") << Scheme::LaxWendroff << 0.25 << 6.493 << 6.710 << 2.498e-4;
    }
    void packetGoesWhereTheGroupSpeedSays()
    {
        QFETCH(Scheme, scheme);
        QFETCH(double, waveNumber);
        QFETCH(double, centre);
        QFETCH(double, line);
        QFETCH(double, largest);
        const PulseShape packet = advection::wavePacket(waveNumber, dx);
        const advection::RunResult run =
            advection::runScheme(advection::stepOf(scheme, Limiter::Minmod, nullptr, Boundary::Periodic), packet,
                                 intervals, timeSteps, {}, {}, Boundary::Periodic);
        QCOMPARE(run.steps, 81);
        QCOMPARE(run.finalTime, 5.0625);
        QVERIFY(!run.leftBandAt);
        const double found = advection::energyCentre(run.solution, dx, Boundary::Periodic);
        QVERIFY2(std::abs(found - centre) < 0.001, qPrintable(QString::number(found, 'f', 4)));
        const double predicted = advection::groupPosition(advection::groupSpeed(scheme, waveNumber, a),
                                                          run.finalTime, Boundary::Periodic);
        QVERIFY2(std::abs(predicted - line) < 0.001, qPrintable(QString::number(predicted, 'f', 4)));
        double top = 0.0;
        for (double v : run.solution)
            top = std::max(top, std::abs(v));
        QVERIFY2(std::abs(top - largest) < 1e-3 * largest, qPrintable(QString::number(top, 'e', 4)));
        const std::vector<double> exact =
            advection::sampleExactSolution(packet, intervals + 1, dx, run.finalTime, Boundary::Periodic);
        QVERIFY(std::abs(advection::energyCentre(exact, dx, Boundary::Periodic) - 7.5625) < 0.001);
    }

    // The order study keeps the packet's wavelength in x while it refines:
    // the same function on every grid, so Lax-Wendroff's error falls as
    // h^2 (from 64 intervals, kappa0 = 0.125 there, 0.0078 on 1024). A study
    // that kept kappa0 instead would sample shorter and shorter waves.
    void orderStudyKeepsTheWavelength()
    {
        const advection::OrderStudy study =
            advection::studyOrder(advection::studyStepOf(Scheme::LaxWendroff, Limiter::Minmod, Boundary::Periodic),
                                  advection::wavePacket(0.125, 10.0 / 64), 64, 80, {}, Boundary::Periodic);
        QCOMPARE(study.verdict, advection::OrderVerdict::Measured);
        QCOMPARE(study.grids.size(), std::size_t(5));
        QVERIFY2(std::abs(*study.observedOrder - 1.99) < 0.01, qPrintable(QString::number(*study.observedOrder)));
        QVERIFY(!study.stillTooCoarse);
    }

    // The centre over the distinct points, the line taken round or dropped.
    void centreAndLineAtTheEnds()
    {
        // Energy at x = 1 and x = 3 alike: centre 2. Periodic: the last
        // point (x = 10, the first's image) is not counted again.
        std::vector<double> level(11, 0.0);
        level[1] = 1.0;
        level[3] = -1.0;
        QCOMPARE(advection::energyCentre(level, 1.0), 2.0);
        level[10] = level[0] = 0.5;
        QCOMPARE(advection::energyCentre(level, 1.0, Boundary::Periodic), 4.0 / 2.25);
        QVERIFY(std::isnan(advection::energyCentre(std::vector<double>(11, 0.0), 1.0)));
        QVERIFY(std::isnan(advection::energyCentre(level, 0.0)));

        QCOMPARE(advection::groupPosition(1.0, 9.0, Boundary::Periodic), 1.5);
        QCOMPARE(advection::groupPosition(-1.0, 3.0, Boundary::Periodic), 9.5);
        QCOMPARE(advection::groupPosition(1.0, 7.5), 10.0);
        QVERIFY(std::isnan(advection::groupPosition(1.0, 7.6)));
        QVERIFY(std::isnan(advection::groupPosition(-1.0, 2.6)));
        QVERIFY(std::isnan(advection::groupPosition(std::nan(""), 1.0, Boundary::Periodic)));
    }
};

QTEST_APPLESS_MAIN(TestWavePacketCore)
#include "tst_wave_packet_core.moc"
