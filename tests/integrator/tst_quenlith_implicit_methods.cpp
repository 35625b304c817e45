// SPDX-License-Identifier: GPL-3.0-or-later
// The implicit methods in the window: a singular step stops only that
// method's curves, and its readout says why.
#include <QtTest>

#include <QLabel>

#include <cmath>

#include "form.h"
#include "window_probe.h"

class TestQuenlithImplicitMethods : public QObject
{
    Q_OBJECT

private slots:
    // y' = y, T = 2, NT = 2: Δt = 1, z = 1, and backward Euler's 1 - z = 0.
    // Its curves keep the start point only; every other method draws its
    // whole run of NT + 1 steps; no series holds a non-finite point.
    void singularStepStopsOnlyThatMethod()
    {
        Form window;
        probe::setInputs(window, 1, 2, 2);
        probe::runToEnd(window);
        for (const QString &name : probe::methodNames) {
            const QList<QPointF> solution = probe::points(window, name + QStringLiteral("Series"));
            const QList<QPointF> local = probe::points(window, name + QStringLiteral("LocalErrorSeries"));
            const QList<QPointF> global = probe::points(window, name + QStringLiteral("GlobalErrorSeries"));
            const bool singular = name == QStringLiteral("backwardEuler");
            QCOMPARE(solution.size(), singular ? 1 : 4);
            QCOMPARE(local.size(), singular ? 0 : 3);
            QCOMPARE(global.size(), singular ? 0 : 3);
            for (const QList<QPointF> &points : {solution, local, global})
                for (const QPointF &p : points)
                    QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(name));
        }
        const QString singular = probe::child<QLabel>(window, "backwardEulerAmplificationLabel")->text();
        QVERIFY2(singular.contains(QStringLiteral("singular")), qPrintable(singular));
        // z = 1 for the trapezoidal rule: (3/2)/(1/2) = 3, a finite factor.
        QCOMPARE(probe::child<QLabel>(window, "trapezoidalAmplificationLabel")->text(),
                 QStringLiteral("Trapezoidal: |R(z)| = 3.0000 > 1, grows"));
    }
};

QTEST_MAIN(TestQuenlithImplicitMethods)
#include "tst_quenlith_implicit_methods.moc"
