// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the core and the window's animated run are the same computation:
// every point the window draws, solution and both errors, comes to the last
// bit from the core's whole run over the same T and NT.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "method_run.h"
#include "window_probe.h"

using probe::methodNames;

namespace {

// Plays a run in a Form, repeats it with integrator::runMethods and demands identical bits for
// each drawn coordinate. The core supplies times and complex values; the test derives the
// abscissas and both errors from them, in the same loop that checks the window's series. Since no
// tolerance absorbs rounding, even a reordered sum on one side can fail the test.
bool sameBits(double a, double b)
{
    // Comparing bytes tells 0.0 from -0.0, which == would not, and accepts two NaNs with the same
    // bits, which == would reject.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString mismatch(const QString &series, int n, const QPointF &drawn, double x, double y)
{
    // Seventeen significant digits distinguish any two different doubles, so a difference in the
    // last bit shows in the message.
    return QStringLiteral("%1, point %2: (%3, %4) against (%5, %6)")
        .arg(series).arg(n)
        .arg(drawn.x(), 0, 'g', 17).arg(drawn.y(), 0, 'g', 17).arg(x, 0, 'g', 17).arg(y, 0, 'g', 17);
}

} // namespace

class TestQuenlithRunAgreement : public QObject
{
    Q_OBJECT

private slots:
    void windowRunIsTheCoreRun_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("decay, T 1, NT 2 (start-up)") << 0 << 1 << 2;
        // Here Δt = 10, so Euler multiplies by 1 - 10 = -9 at each step and the values run 1, -9,
        // 81, -729.
        QTest::newRow("decay, T 20, NT 2 (unstable steps)") << 0 << 20 << 2;
        QTest::newRow("grow, T 7, NT 3") << 1 << 7 << 3;
        QTest::newRow("oscillate, T 13, NT 97") << 2 << 13 << 97;
        QTest::newRow("oscillate, T 20, NT 100") << 2 << 20 << 100;
    }
    void windowRunIsTheCoreRun()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);

        Form window;
        probe::setInputs(window, equation, T, NT);
        const int ticks = probe::runToEnd(window);

        // The cast relies on EquationType numbering its values in the order of the window's
        // equation input.
        const auto type = static_cast<integrator::EquationType>(equation);
        const integrator::MethodRun run = integrator::runMethods(type, double(T), NT);
        // times includes the start, so it holds one entry more than there are steps.
        const int steps = int(run.times.size()) - 1;
        QCOMPARE(ticks, steps + 1);

        for (int method = 0; method < integrator::methodCount; ++method) {
            const std::vector<integrator::Complex> &values = run.values[method];
            const QList<QPointF> solution = probe::points(window, methodNames[method] + QStringLiteral("Series"));
            const QList<QPointF> local = probe::points(window, methodNames[method] + QStringLiteral("LocalErrorSeries"));
            const QList<QPointF> global = probe::points(window, methodNames[method] + QStringLiteral("GlobalErrorSeries"));
            QCOMPARE(solution.size(), steps + 1);
            // The error series have no point for the start, which is why step n is found at index
            // n - 1 below.
            QCOMPARE(local.size(), steps);
            QCOMPARE(global.size(), steps);
            double largest = 0.0;
            for (int n = 0; n <= steps; ++n) {
                const double t = run.times[n];
                // The quotient is formed from the core's own t; computing n / NT instead could
                // differ in the last bit.
                const double x = t / T;
                QVERIFY2(sameBits(solution[n].x(), x) && sameBits(solution[n].y(), values[n].real()),
                         qPrintable(mismatch(QStringLiteral("solution"), n, solution[n], x, values[n].real())));
                if (n == 0)
                    continue;
                // The local error compares real parts, the global one the whole
                // complex values, so it pins the imaginary parts as well.
                const double localError = std::abs(values[n].real() - integrator::exactSolution(type, t));
                // The maximum has to take in step n before it is compared, and it restarts at zero
                // for each method.
                largest = std::max(largest, std::abs(values[n] - integrator::exactComplexSolution(type, t)));
                QVERIFY2(sameBits(local[n - 1].x(), x) && sameBits(local[n - 1].y(), localError),
                         qPrintable(mismatch(QStringLiteral("local error"), n, local[n - 1], x, localError)));
                QVERIFY2(sameBits(global[n - 1].x(), x) && sameBits(global[n - 1].y(), largest),
                         qPrintable(mismatch(QStringLiteral("global error"), n, global[n - 1], x, largest)));
            }
        }
    }
};

QTEST_MAIN(TestQuenlithRunAgreement)
#include "tst_quenlith_run_agreement.moc"
