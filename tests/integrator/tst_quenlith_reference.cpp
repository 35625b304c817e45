// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window through complete runs over a grid of equations, T
// and NT, and checks every drawn value against a computation written here from
// scratch: each method as a multiplication by its amplification factor in
// z = λΔt, the exact solution as std::exp of a complex argument.
#include <QtTest>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <complex>

#include "form.h"
#include "window_probe.h"

using probe::methodNames;
using Complex = std::complex<double>;

namespace {

// Computes the curves and axis limits that a finished run should show, plays the same run in a
// Form and compares the two within a rounding tolerance. referenceRun steps all four methods side
// by side and fills an Expected whose arrays follow the order of methodNames. compareCurves then
// describes the first point that disagrees, and a non-empty description ends that test row. Inputs
// and tab are set before the run, and the series are read only after it has ended.
struct Expected
{
    QList<QPointF> exact;
    QList<QPointF> solution[4];
    QList<QPointF> local[4];
    QList<QPointF> global[4];
    // An error is the difference of two values of this size, so it is known
    // only to the rounding of max(1, |y_k|, |e^{λt_k}|).
    QVector<double> scale[4];
    double lo = 0;
    double hi = 0;
};

Complex lambdaOf(int equation)
{
    // Indexed by the same number that is passed to the window as its equation, so the order has to
    // stay decay, growth, oscillation. Valid indices are 0 to 2.
    const Complex lambdas[] = {Complex(-1, 0), Complex(1, 0), Complex(0, 1)};
    return lambdas[equation];
}

Expected referenceRun(int equation, int T, int NT)
{
    const Complex lambda = lambdaOf(equation);
    const double dt = double(T) / NT;
    const Complex z = lambda * dt;
    Expected e;

    for (int i = 0; i <= 200; ++i) {
        const double t = (T / 200.0) * i;
        e.exact.append(QPointF(t / T, std::exp(lambda * t).real()));
    }

    const Complex eulerFactor = 1.0 + z;
    const Complex midpointFactor = 1.0 + z + z * z / 2.0;
    const Complex rungeKuttaFactor = 1.0 + z + z * z / 2.0 + z * z * z / 6.0 + z * z * z * z / 24.0;
    const Complex subStepFactor = 1.0 + 0.1 * z;

    Complex y[4] = {1.0, 1.0, 1.0, 1.0};
    // Leapfrog needs a second start value, y_1. It comes from ten Euler steps of Δt/10: for z =
    // -0.5 that is 0.95^10, about 0.5987.
    Complex leapFrogAhead = 1.0;
    for (int i = 0; i < 10; ++i)
        leapFrogAhead *= subStepFactor;
    double largest[4] = {0, 0, 0, 0};

    for (int m = 0; m < 4; ++m)
        e.solution[m].append(QPointF(0, 1));
    double t = 0;
    // The margin of 0.001 Δt keeps the rounding of the summed t from deciding whether a step is
    // taken at t = T. One step beyond T is always made: T = 1, NT = 2 steps to 0.5, 1.0 and 1.5,
    // so there are NT + 1 steps and, with the start, NT + 2 solution points.
    while (T + 0.001 * dt > t) {
        y[0] *= eulerFactor;
        // y[1] trails leapFrogAhead by one step, so the new value needs both before either is
        // overwritten. With z = -0.5 the first pass gives 1 - 0.5987 = 0.4013 as y_2, while y_1 =
        // 0.5987 is the value recorded.
        const Complex leapFrogNew = y[1] + 2.0 * z * leapFrogAhead;
        y[1] = leapFrogAhead;
        leapFrogAhead = leapFrogNew;
        y[2] *= midpointFactor;
        y[3] *= rungeKuttaFactor;
        t += dt;
        const Complex exact = std::exp(lambda * t);
        for (int m = 0; m < 4; ++m) {
            // The global error is a running maximum over whole complex values, so it never falls;
            // the local error below takes real parts only.
            largest[m] = std::max(largest[m], std::abs(y[m] - exact));
            e.solution[m].append(QPointF(t / T, y[m].real()));
            e.local[m].append(QPointF(t / T, std::abs(y[m].real() - exact.real())));
            e.global[m].append(QPointF(t / T, largest[m]));
            e.scale[m].append(std::max({1.0, std::abs(y[m]), std::abs(exact)}));
        }
    }

    switch (equation) {
    case 0:
        e.lo = -0.5;
        e.hi = 1.5;
        break;
    case 1:
        e.lo = 0;
        // The upper limit follows e^T up to 50: T = 3 gives about 20.09, T = 4 would give 54.6 and
        // is cut to 50.
        e.hi = std::min(std::exp(double(T)), 50.0);
        break;
    default:
        e.lo = -2;
        e.hi = 2;
        break;
    }
    return e;
}

bool agrees(double actual, double expected, double scale = 1.0)
{
    // The relative part covers ordinary values, the absolute part differences that nearly cancel.
    // With scale 1e6 an error may be off by 1e-6 even if it is itself almost zero. A NaN on either
    // side makes the comparison false and so counts as disagreement.
    return std::abs(actual - expected)
        <= 1e-9 * std::max(std::abs(actual), std::abs(expected)) + 1e-12 * scale;
}

QString compareCurves(const QString &name, const QList<QPointF> &actual, const QList<QPointF> &expected,
                      const QVector<double> &scale = QVector<double>())
{
    // Equal lengths are settled first because the loop indexes both lists, and scale if given, by
    // the same k.
    if (actual.size() != expected.size())
        return QStringLiteral("%1: %2 points, expected %3").arg(name).arg(actual.size()).arg(expected.size());
    for (int k = 0; k < actual.size(); ++k)
        if (!agrees(actual[k].x(), expected[k].x())
            || !agrees(actual[k].y(), expected[k].y(), scale.isEmpty() ? 1.0 : scale[k]))
            return QStringLiteral("%1[%2]: (%3, %4), expected (%5, %6)")
                .arg(name)
                .arg(k)
                .arg(actual[k].x(), 0, 'g', 17)
                .arg(actual[k].y(), 0, 'g', 17)
                .arg(expected[k].x(), 0, 'g', 17)
                .arg(expected[k].y(), 0, 'g', 17);
    return QString();
}

} // namespace

class TestQuenlithReference : public QObject
{
    Q_OBJECT

private slots:
    void completeRunMatchesReference_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<int>("tab");
        const char *equations[] = {"decay", "grow", "oscillate"};
        // Cycling the tab through five NT values per block lets every pair of equation and T meet
        // all four tabs without multiplying the 90 rows.
        int row = 0;
        for (int equation = 0; equation < 3; ++equation)
            for (int T : {1, 2, 3, 4, 7, 20})
                for (int NT : {2, 3, 10, 37, 100})
                    QTest::addRow("%s, T %d, NT %d", equations[equation], T, NT)
                        << equation << T << NT << row++ % 4;
    }
    void completeRunMatchesReference()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(int, tab);
        const Expected expected = referenceRun(equation, T, NT);
        QCOMPARE(expected.solution[0].size(), NT + 2);

        Form window;
        probe::setInputs(window, equation, T, NT);
        probe::child<QTabWidget>(window, "methodTabs")->setCurrentIndex(tab);
        QCOMPARE(probe::child<QLabel>(window, "dtValueLabel")->text(),
                 QString::asprintf("%.3f", double(T) / NT));
        QCOMPARE(probe::runToEnd(window), NT + 2);

        for (int m = 0; m < 4; ++m) {
            const QString method = methodNames[m];
            QString fault = compareCurves(method + "ExactSeries",
                                          probe::points(window, method + "ExactSeries"), expected.exact);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            fault = compareCurves(method + "Series", probe::points(window, method + "Series"),
                                  expected.solution[m]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            fault = compareCurves(method + "LocalErrorSeries",
                                  probe::points(window, method + "LocalErrorSeries"), expected.local[m],
                                  expected.scale[m]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            fault = compareCurves(method + "GlobalErrorSeries",
                                  probe::points(window, method + "GlobalErrorSeries"), expected.global[m],
                                  expected.scale[m]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));

            const auto range = probe::verticalRange(probe::view(window, method + "View"));
            QVERIFY(agrees(range.first, expected.lo));
            QVERIFY(agrees(range.second, expected.hi));

            // Tabs and methods share one index, so only the selected method's error curves are
            // expected at full opacity.
            const double opacity = m == tab ? 1.0 : 0.4;
            QCOMPARE(probe::series(window, method + "LocalErrorSeries")->opacity(), opacity);
            QCOMPARE(probe::series(window, method + "GlobalErrorSeries")->opacity(), opacity);
        }
    }
};

QTEST_MAIN(TestQuenlithReference)
#include "tst_quenlith_reference.moc"
