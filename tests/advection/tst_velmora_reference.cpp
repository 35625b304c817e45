// SPDX-License-Identifier: GPL-3.0-or-later
// Every value the Velmora window draws, recomputed here from the formulas
// alone: the pulse sampled directly, the spectrum as a DFT summed term by
// term (no FFTW), the amplification factors with std::complex, and the runs
// stepped by a loop of their own. The window is driven through its controls.
#include <QtTest>

#include <QLineEdit>
#include <cmath>
#include <complex>
#include <vector>

#include "window_probe.h"

namespace {

// Drives the window through one grid and pulse per row and compares what it draws with the helper
// functions here. everyChartValue first sets the pulse and the grid, checks the profile and the
// bars, then sweeps the step count for the error curves, and last replays one run per scheme
// against referenceRun. The helpers name pulses and schemes by plain numbers, which are also the
// indexes of the combo box entries and of the tabs, so the order of the cases must follow the
// order in the window.
constexpr double pi = 3.141592653589793;

double pulseAt(int pulse, double x)
{
    switch (pulse) {
    case 0: return std::exp(-(x - 2.5) * (x - 2.5));
    case 1: return std::exp(-std::pow(x - 2.5, 8.0));
    // Both comparisons are strict. On 16 intervals nodes 2 and 6 lie exactly at 1.25 and 3.75 and
    // give 0, so the ones sit at nodes 3, 4 and 5.
    case 2: return (1.25 < x && x < 3.75) ? 1.0 : 0.0;
    default: return x >= 2.5 ? 1.0 : 0.0;
    }
}

// Returns intervals + 1 values, both ends included. Each position is a product i * dx and not a
// running sum, so rounding does not build up along the grid.
std::vector<double> samples(int pulse, int intervals)
{
    std::vector<double> u;
    for (int i = 0; i <= intervals; ++i)
        u.push_back(pulseAt(pulse, i * (10.0 / intervals)));
    return u;
}

// X_j = sum_n u_n e^{-2 pi i j n / M} over the first M = intervals samples.
std::vector<double> barHeights(const std::vector<double> &u)
{
    // The last sample is left out because x = 10 is x = 0 again for a periodic transform. Half of
    // the bins are kept: 16 intervals give 8 bars, 1 interval gives none.
    const int M = int(u.size()) - 1;
    const int H = M / 2;
    std::vector<double> amplitude(H);
    for (int j = 0; j < H; ++j) {
        std::complex<double> sum = 0.0;
        // std::polar wants a magnitude that is not negative, which holds because no pulse goes
        // below 0.
        for (int n = 0; n < M; ++n)
            sum += std::polar(u[n], -2.0 * pi * j * n / M);
        amplitude[j] = std::abs(sum);
    }
    // The search starts at bin 1, so the constant bin does not set the scale and may rise above
    // 1.5. With H at 0 or 1 nothing is searched, largest stays 0 and the heights remain 0 without
    // a division.
    double largest = 0.0;
    for (int j = 1; j < H; ++j)
        largest = std::max(largest, amplitude[j]);
    std::vector<double> heights(H, 0.0);
    if (largest > 0.0)
        for (int j = 0; j < H; ++j)
            heights[j] = amplitude[j] / largest * 1.5;
    return heights;
}

// The factors are the conjugates of what one step does to a wave: c - a * (c - l) gives 1 - a + a
// e^{-i theta}, here with +i. The modulus is the same, and a wave moving to the right gets a
// positive phase. At a = 1 upwind gives e^{i theta}, whose phase is theta itself.
std::complex<double> amplification(int scheme, double theta, double a)
{
    const std::complex<double> i(0.0, 1.0);
    switch (scheme) {
    case 0: return 1.0 - a + a * std::polar(1.0, theta);
    case 1: return std::cos(theta) + i * a * std::sin(theta);
    default: return 1.0 - a * a * (1.0 - std::cos(theta)) + i * a * std::sin(theta);
    }
}

// One run as the window's rules have it: steps while t < 5 + dt/1000, a
// snapshot when t first passes 1, 2, ...; stop once |u| > 10.
QList<std::vector<double>> referenceRun(int scheme, std::vector<double> u, double a, double dt)
{
    QList<std::vector<double>> snapshots{u};
    double t = 0.0;
    int nextWhole = 1;
    const int last = int(u.size()) - 1;
    // The margin of dt/1000 keeps rounding in the summed t from deciding the number of steps. With
    // dt = 0.5 the test still passes at t = 5.0, so the run makes 11 steps and ends at 5.5.
    while (t < 5.0 + 0.001 * dt) {
        t += dt;
        // Starting from a copy keeps the two end values, since the loop writes the inner nodes
        // only. With one interval there is no inner node and the level never changes.
        std::vector<double> next = u;
        for (int i = 1; i < last; ++i) {
            const double l = u[i - 1], c = u[i], r = u[i + 1];
            if (scheme == 0)
                next[i] = c - a * (c - l);
            else if (scheme == 1)
                next[i] = 0.5 * (r + l) - (0.5 * a) * (r - l);
            else // the grouping the window uses, so unstable runs agree to the last bit
                next[i] = ((1.0 - a * a) * c - (0.5 * a) * (r - l)) + (0.5 * a * a) * (r + l);
        }
        u = next;
        // Strictly greater: with dt = 0.5 the level at t = 1.0 is passed over and the one at 1.5
        // is taken. One check per step is enough because dt is at most 0.5 here.
        if (t > nextWhole) {
            ++nextWhole;
            snapshots.append(u);
        }
        // Tested after the snapshot, so a step that both passes a whole time and leaves the band
        // is still recorded.
        if (*std::max_element(u.begin(), u.end()) > 10.0 || *std::min_element(u.begin(), u.end()) < -10.0)
            break;
    }
    return snapshots;
}

// 1e-9 relative, with an absolute floor of 1e-9 for values near 0.
bool close(double actual, double expected)
{
    // A NaN on either side makes the comparison false, so it counts as a mismatch.
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

QString mismatch(const char *what, int index, double actual, double expected)
{
    return QStringLiteral("%1[%2]: %3 instead of %4")
        .arg(QLatin1String(what)).arg(index).arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17);
}

// QVERIFY2 returns from the function it stands in, so this belongs directly in a test function and
// ends the row at the first mismatch. The values are used twice in the expansion and must have no
// side effects.
#define COMPARE_CLOSE(what, index, actual, expected)                                        \
    QVERIFY2(close((actual), (expected)), qPrintable(mismatch((what), (index), (actual), (expected))))

} // namespace

class TestVelmoraReference : public QObject
{
    Q_OBJECT

private slots:
    void everyChartValue_data()
    {
        QTest::addColumn<int>("intervals");
        QTest::addColumn<bool>("bySlider");
        QTest::addColumn<int>("pulse");
        QTest::addColumn<int>("runSteps");
        const char *pulses[] = {"gauss", "super-gauss", "rectangle", "step"};
        const int runSteps[] = {10, 16, 37, 100};
        int row = 0;
        // Grids below 16 are typed because the slider starts at 16. Each grid adds four rows, so
        // row % 4 equals the pulse: gauss runs 10 steps, super-gauss 16, rectangle 37 and step
        // 100.
        for (int intervals : {16, 32, 64, 128, 1, 2, 4, 8})
            for (int pulse = 0; pulse < 4; ++pulse, ++row)
                QTest::addRow("%s, %d intervals", pulses[pulse], intervals)
                    << intervals << (intervals >= 16) << pulse << runSteps[row % 4];
    }
    void everyChartValue()
    {
        QFETCH(int, intervals);
        QFETCH(bool, bySlider);
        QFETCH(int, pulse);
        QFETCH(int, runSteps);

        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(pulse);
        // The slider holds log2(intervals) - 3, so 16 becomes 1 and 128 becomes 4.
        if (bySlider)
            part<QSlider>(window, "nxSlider")->setValue(int(std::lround(std::log2(intervals))) - 3);
        else {
            QLineEdit *editor = part<QSpinBox>(window, "nxSpinBox")->findChild<QLineEdit *>();
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(intervals));
            // The box takes a typed number on Return.
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCOMPARE(part<QSpinBox>(window, "nxSpinBox")->value(), intervals);

        const int NX = intervals + 1;
        const double dx = 10.0 / intervals;
        const std::vector<double> u0 = samples(pulse, intervals);

        const QList<QPointF> profile = pointsOf(window, "profileSeries");
        QCOMPARE(profile.size(), NX);
        for (int i = 0; i < NX; ++i) {
            COMPARE_CLOSE("profile x", i, profile[i].x(), i * dx);
            COMPARE_CLOSE("profile", i, profile[i].y(), u0[i]);
        }

        const std::vector<double> heights = barHeights(u0);
        for (const char *name : barSeriesNames) {
            QBarSet *set = barSetOf(window, name);
            QCOMPARE(set->count(), int(heights.size()));
            for (int j = 0; j < set->count(); ++j)
                COMPARE_CLOSE(name, j, set->at(j), heights[j]);
        }

        const char *schemes[] = {"upwind", "lax", "laxWendroff"};
        // No run is needed for the error curves, they follow the step count at once. Courant
        // numbers range from 0.005 (1 interval, 100 steps) to 6.4 (128 intervals, 10 steps).
        for (int steps : {10, 16, 37, 100}) {
            part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
            const double a = (5.0 / steps) / dx;
            for (int s = 0; s < 3; ++s) {
                const QString prefix = QString::fromLatin1(schemes[s]);
                const QList<QPointF> exact = pointsOf(window, qPrintable(prefix + "ExactDispersionSeries"));
                QCOMPARE(exact, (QList<QPointF>{{0.0, 0.0}, {0.5, 1.0}}));
                const QList<QPointF> dispersion = pointsOf(window, qPrintable(prefix + "DispersionSeries"));
                const QList<QPointF> dissipation = pointsOf(window, qPrintable(prefix + "DissipationSeries"));
                QCOMPARE(dispersion.size(), NX / 2 + 1);
                QCOMPARE(dissipation.size(), NX / 2 + 1);
                for (int k = 0; k <= NX / 2; ++k) {
                    const double kappa = double(k) / intervals;
                    const std::complex<double> G = amplification(s, 2.0 * pi * kappa, a);
                    COMPARE_CLOSE("kappa", k, dispersion[k].x(), kappa);
                    COMPARE_CLOSE("kappa", k, dissipation[k].x(), kappa);
                    // Dividing by pi * a puts a perfect scheme on the line to (0.5, 1): at a = 1
                    // the phase 2 pi kappa becomes 2 kappa.
                    COMPARE_CLOSE(schemes[s], k, dispersion[k].y(), std::arg(G) / (pi * a));
                    COMPARE_CLOSE(schemes[s], k, dissipation[k].y(), -std::log(std::abs(G)));
                }
            }
        }

        // The sweep above left the box at 100 steps, so the run's own count has to be set again.
        part<QSpinBox>(window, "ntSpinBox")->setValue(runSteps);
        const double dt = 5.0 / runSteps;
        const double a = dt / dx;
        for (int s = 0; s < 3; ++s) {
            part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(s);
            const RunRecord run = runToEnd(window, 200);
            const QList<std::vector<double>> expected = referenceRun(s, u0, a, dt);
            QCOMPARE(run.snapshots.size(), expected.size());
            for (int n = 0; n < expected.size(); ++n) {
                QCOMPARE(run.snapshots[n].size(), NX);
                QCOMPARE(run.opacities[n], n + 1 == expected.size() ? 1.0 : 0.5);
                for (int i = 0; i < NX; ++i) {
                    COMPARE_CLOSE("snapshot x", i, run.snapshots[n][i].x(), i * dx);
                    // The index packs snapshot and node into one number: 3045 is node 45 of
                    // snapshot 3. A grid has at most 129 nodes, so the two cannot overlap.
                    COMPARE_CLOSE(schemes[s], n * 1000 + i, run.snapshots[n][i].y(), expected[n][i]);
                }
            }
        }
    }
};

QTEST_MAIN(TestVelmoraReference)
#include "tst_velmora_reference.moc"
