// SPDX-License-Identifier: GPL-3.0-or-later
// The implicit methods in the window: a singular step stops only that
// method's curves, and its readout says why; the observed orders; the map
// shades the stable set.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <cmath>

#include "curve_looks.h"
#include "form.h"
#include "method_rows.h"
#include "stability.h"
#include "window_probe.h"

QT_CHARTS_USE_NAMESPACE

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

    // The readouts under the order chart, y' = -y, T = 1: the errors at
    // T/50 and T/100 halve for backward Euler, fall by four for the
    // trapezoidal rule.
    void observedOrderReadouts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backward Euler") << "backwardEulerOrderLabel" << "Backward Euler: observed order 0.99";
        QTest::newRow("trapezoidal") << "trapezoidalOrderLabel" << "Trapezoidal: observed order 2.00";
    }
    void observedOrderReadouts()
    {
        QFETCH(QString, label);
        QFETCH(QString, shown);
        Form window;
        probe::setInputs(window, 0, 1, 37);
        QCOMPARE(probe::child<QLabel>(window, label)->text(), shown);
    }

    // The map shades the current tab's stable set in that method's colour,
    // lightly, under the edges; Euler's disc in a new window, none for
    // leapfrog's segment, and the shade follows the palette.
    void stableRegionFollowsTheTab()
    {
        Form window;
        auto *tabs = probe::child<QTabWidget>(window, "methodTabs");
        auto *shade = qobject_cast<QAreaSeries *>(probe::view(window, "stabilityView")->chart()->series().first());
        QVERIFY(shade);
        QCOMPARE(shade->objectName(), QStringLiteral("stableRegionSeries"));
        const auto check = [&](int tab, CurvePalette palette) {
            const auto method = static_cast<integrator::MethodType>(tab);
            QList<QPointF> expected;
            for (const integrator::Complex &z : integrator::stableRegion(method))
                expected.append(QPointF(z.real(), z.imag()));
            QCOMPARE(shade->upperSeries()->points(), expected);
            const QColor curve = curveLook(methodRows()[static_cast<std::size_t>(tab)].colours, palette).colour;
            QCOMPARE(shade->brush().color().rgb(), curve.rgb());
            QVERIFY(shade->brush().color().alpha() > 0 && shade->brush().color().alpha() < 64);
        };
        check(0, CurvePalette::Standard);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            check(tab, CurvePalette::Standard);
        }
        tabs->setCurrentIndex(static_cast<int>(integrator::MethodType::Trapezoidal));
        QCOMPARE(shade->upperSeries()->count(), 5); // the trapezoidal rule's half frame, closed
        probe::child<QAction>(window, "colourBlindSafeAction")->setChecked(true);
        check(tabs->currentIndex(), CurvePalette::ColourBlindSafe);
        tabs->setCurrentIndex(1);
        QCOMPARE(shade->upperSeries()->count(), 0);
    }
};

QTEST_MAIN(TestQuenlithImplicitMethods)
#include "tst_quenlith_implicit_methods.moc"
