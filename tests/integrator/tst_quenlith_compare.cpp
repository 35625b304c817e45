// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare methods" in the real window: every method's curves are, to the
// last bit, what its own tab draws at the end of a run (Re y, and Im y for
// y' = iy); the table's numbers are recomputed here from those points; the
// window follows the settings, the palette and the two grids.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QTableWidget>

#include <cmath>
#include <complex>
#include <cstring>

#include "compare_window.h"
#include "compare_window_view.h"
#include "method_rows.h"
#include "model_problem.h"
#include "order_study.h"
#include "stability.h"
#include "window_probe.h"

namespace {

bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const double ax = a[i].x(), ay = a[i].y(), bx = b[i].x(), by = b[i].y();
        if (std::memcmp(&ax, &bx, sizeof ax) != 0 || std::memcmp(&ay, &by, sizeof ay) != 0)
            return false;
    }
    return true;
}

CompareWindow *openComparison(Form &window)
{
    probe::child<QPushButton>(window, QStringLiteral("compareButton"))->click();
    auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
    // The job runs on the thread pool; its result comes back through the event loop.
    if (compare && !QTest::qWaitFor([compare] { return compare->isUpToDate(); }, 10000))
        return nullptr;
    return compare;
}

QLineSeries *curveNamed(QChartView *view, const QString &name)
{
    for (QAbstractSeries *series : view->chart()->series())
        if (series->name() == name)
            return qobject_cast<QLineSeries *>(series);
    return nullptr;
}

// The series a chart view holds but no chart of the window's tabs does: the
// imaginary parts, which are children of the window.
QList<QPointF> ownedPoints(const Form &window, const QString &name)
{
    return probe::child<QLineSeries>(window, name)->points();
}

} // namespace

class TestQuenlithCompare : public QObject
{
    Q_OBJECT

private slots:
    void curvesAndTableAreTheTabsRuns_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("decay, T = 5, NT = 40") << 0 << 0.0 << 0.0 << 5 << 40;
        QTest::newRow("grow, T = 3, NT = 17") << 1 << 0.0 << 0.0 << 3 << 17;
        QTest::newRow("oscillate, T = 20, NT = 100") << 2 << 0.0 << 0.0 << 20 << 100;
        // Δt = 2.5: Euler, two-step and Runge-Kutta grow, leapfrog's roots leave the unit circle.
        QTest::newRow("oscillate, T = 20, NT = 8") << 2 << 0.0 << 0.0 << 20 << 8;
        // z = -5: the explicit methods grow, the implicit ones decay.
        QTest::newRow("own λ = -50, T = 1, NT = 10") << 3 << -50.0 << 0.0 << 1 << 10;
        QTest::newRow("own λ = -1 + 2i, T = 4, NT = 12") << 3 << -1.0 << 2.0 << 4 << 12;
        // z = 1: backward Euler's step divides by 1 - z = 0; its curve is
        // only y(0), the others run on.
        QTest::newRow("grow, T = 2, NT = 2: a singular step") << 1 << 0.0 << 0.0 << 2 << 2;
    }
    void curvesAndTableAreTheTabsRuns()
    {
        QFETCH(int, equation);
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, T);
        QFETCH(int, NT);
        Form window;
        probe::setInputs(window, equation, T, NT);
        const auto type = static_cast<integrator::EquationType>(equation);
        integrator::ModelEquation model = type;
        if (type == integrator::EquationType::Custom) {
            probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaRealSpinBox"))->setValue(re);
            probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaImagSpinBox"))->setValue(im);
            model = integrator::ModelEquation::custom({re, im});
        }
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        const bool complex = integrator::rightHandSide(model, 1.0).imag() != 0.0;
        QCOMPARE(compare->compareSecondView->isHidden(), !complex);
        QCOMPARE(compare->compareTable->rowCount(), int(methodRows().size()));

        probe::runToEnd(window);
        const integrator::OrderStudy study = integrator::studyOrder(model, T);
        const double dt = double(T) / NT;
        for (const MethodRow &row : methodRows()) {
            const QString title = row.translatedTitle();
            const QList<QPointF> real = probe::points(window, row.objectName("Series"));
            QVERIFY2(samePoints(curveNamed(compare->compareView, title)->points(), real), qPrintable(title));
            const QList<QPointF> imaginary = ownedPoints(window, row.objectName("ImaginarySeries"));
            if (complex)
                QVERIFY2(samePoints(curveNamed(compare->compareSecondView, title)->points(), imaginary),
                         qPrintable(title));

            // The table's line, recomputed from the tab's points and the exact e^{λt}.
            const int line = static_cast<int>(row.method);
            const auto cell = [&](int column) { return compare->compareTable->item(line, column)->text(); };
            QCOMPARE(cell(0), title);
            const std::complex<double> z = integrator::rightHandSide(model, 1.0) * dt;
            QCOMPARE(cell(3), QString::number(integrator::amplificationModulus(row.method, z), 'f', 4));
            if (real.size() < NT + 2) {
                // A curve cut short: the run met a value that is no number.
                QCOMPARE(cell(1), tr("no value (singular step or overflow)"));
                QCOMPARE(cell(2), tr("no value (singular step or overflow)"));
                continue;
            }
            double atT = 0.0, largest = 0.0;
            for (int n = 0; n < real.size(); ++n) {
                const double t = real[n].x() * T;
                const std::complex<double> y(real[n].y(), imaginary[n].y());
                const double error = std::abs(y - integrator::exactComplexSolution(model, t));
                largest = std::max(largest, error);
                if (n == NT)
                    atT = error;
            }
            // t = (t/T)·T may miss the summed t by the last bit: four digits agree.
            QCOMPARE(cell(1), QString::number(atT, 'e', 3));
            QCOMPARE(cell(2), QString::number(largest, 'e', 3));
            const integrator::OrderReading order = integrator::readOrder(study, row.method, model, T);
            if (order.verdict == integrator::OrderVerdict::Measured)
                QVERIFY(cell(4).startsWith(QString::number(order.order, 'f', 2)));
            // The window's own order readout states the same verdict.
            const QString readout = probe::child<QLabel>(window, row.objectName("OrderLabel"))->text();
            QVERIFY2(readout.contains(cell(4).section(QLatin1Char(','), 0, 0)), qPrintable(readout + " / " + cell(4)));
        }
        // The exact curve is the tabs' exact curve.
        QVERIFY(samePoints(curveNamed(compare->compareView, tr("Exact solution"))->points(),
                           probe::points(window, QStringLiteral("eulerExactSeries"))));
    }

    // A change of any setting while the window is open computes anew; a
    // hidden window computes nothing until it is opened again.
    void followsTheSettings()
    {
        Form window;
        probe::setInputs(window, 0, 5, 10);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        const QString euler = methodRows()[0].translatedTitle();
        QCOMPARE(curveNamed(compare->compareView, euler)->count(), 12);
        probe::child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->setValue(30);
        QVERIFY(!compare->isUpToDate());
        QTRY_VERIFY(compare->isUpToDate());
        QCOMPARE(curveNamed(compare->compareView, euler)->count(), 32);
        probe::child<QComboBox>(window, QStringLiteral("equationComboBox"))->setCurrentIndex(2);
        QTRY_VERIFY(compare->isUpToDate());
        QVERIFY(!compare->compareSecondView->isHidden());
        // |1 + iΔt| with Δt = 5/30.
        QCOMPARE(compare->compareTable->item(0, 3)->text(), QString::number(std::hypot(1.0, 5.0 / 30), 'f', 4));

        compare->close();
        probe::child<QSpinBox>(window, QStringLiteral("tSpinBox"))->setValue(15);
        QVERIFY(compare->isUpToDate());
        probe::child<QAction>(window, QStringLiteral("compareAction"))->trigger();
        QVERIFY(compare->isVisible());
        QTRY_VERIFY(compare->isUpToDate());
        QCOMPARE(compare->compareTable->item(0, 3)->text(), QString::number(std::hypot(1.0, 15.0 / 30), 'f', 4));
        probe::child<QComboBox>(window, QStringLiteral("equationComboBox"))->setCurrentIndex(0);
        QTRY_VERIFY(compare->isUpToDate());
        QVERIFY(compare->compareSecondView->isHidden());
    }

    // Each curve in its row's colour and dash, following the palette.
    void curvesTakeTheRowsLooks()
    {
        Form window;
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        for (bool safe : {false, true}) {
            if (safe) {
                probe::child<QAction>(window, QStringLiteral("colourBlindSafeAction"))->trigger();
                QTRY_VERIFY(compare->isUpToDate());
            }
            for (const MethodRow &row : methodRows()) {
                const CurveLook look =
                    curveLook(row.colours, safe ? CurvePalette::ColourBlindSafe : CurvePalette::Standard);
                QLineSeries *curve = curveNamed(compare->compareView, row.translatedTitle());
                QCOMPARE(curve->pen().color(), look.colour);
                QCOMPARE(curve->pen().style(), look.dash);
                // The long dash and the patterns after it too, not a solid line.
                QCOMPARE(curve->pen().dashPattern(), compareView::dashPatternOf(look));
            }
        }
    }

    // Two grids: every method again on half the steps, dashed and lighter,
    // in both charts, with its own table line; Euler's error at T about doubles.
    void twoGridsAddTheCoarserCurves()
    {
        Form window;
        probe::setInputs(window, 2, 2, 100);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        compare->twoGridsCheckBox->setChecked(true);
        QTRY_VERIFY(compare->isUpToDate());
        const int methods = int(methodRows().size());
        QCOMPARE(compare->compareView->chart()->series().size(), 1 + 2 * methods);
        QCOMPARE(compare->compareSecondView->chart()->series().size(), 1 + 2 * methods);
        QCOMPARE(compare->compareTable->rowCount(), 2 * methods);
        for (const MethodRow &row : methodRows()) {
            const QString name = QStringLiteral("%1, NT = 50").arg(row.translatedTitle());
            QLineSeries *coarse = curveNamed(compare->compareView, name);
            QVERIFY2(coarse, qPrintable(name));
            QCOMPARE(coarse->count(), 52);
            QCOMPARE(coarse->pen().style(), Qt::DashLine);
            QCOMPARE(compare->compareTable->item(methods + int(row.method), 0)->text(), name);
        }
        const double fine = compare->compareTable->item(0, 1)->text().toDouble();
        const double coarse = compare->compareTable->item(methods, 1)->text().toDouble();
        QVERIFY2(coarse / fine > 1.8 && coarse / fine < 2.2, qPrintable(QString::number(coarse / fine)));
    }

    // At the size it opens with, every row and column of the table is in
    // sight beside charts of at least 640 x 280, and the axes tick at round
    // values: t/T every 0.2, y at a round step, in powers of ten once the
    // values pass 10^5.
    void opensWithEverythingInSight_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<double>("valueStep");
        QTest::addColumn<QString>("valueFormat");
        // Leapfrog's parasitic root swings it to -1.85 by T.
        QTest::newRow("the opening settings") << 0 << 5 << 10 << 0.5 << "%.1f";
        QTest::newRow("oscillate, T = 20, NT = 100: two charts") << 2 << 20 << 100 << 2.0 << "%.0f";
        // y(20) = e^20 = 4.9e8; the methods' values reach 2.0e9.
        QTest::newRow("grow, T = 20, NT = 10") << 1 << 20 << 10 << 5e8 << "%.1e";
    }
    void opensWithEverythingInSight()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(double, valueStep);
        QFETCH(QString, valueFormat);
        Form window;
        probe::setInputs(window, equation, T, NT);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        QCOMPARE(compare->compareTable->rowCount(), int(methodRows().size()));
        QTRY_COMPARE_WITH_TIMEOUT(compareView::tableOutOfSight(*compare->compareTable), QString(), 5000);
        for (QChartView *view : {compare->compareView, compare->compareSecondView}) {
            if (view->isHidden())
                continue;
            QVERIFY(view->width() >= 640);
            QVERIFY(view->height() >= 280);
            QCOMPARE(compareView::unroundTicks(*view), QString());
            auto *time = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
            QCOMPARE(compareView::tickLabels(*time), (QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
        }
        auto *y = qobject_cast<QValueAxis *>(compare->compareView->chart()->axes(Qt::Vertical).value(0));
        QCOMPARE(y->tickInterval(), valueStep);
        QCOMPARE(y->labelFormat(), valueFormat);
    }

    // Escape and Ctrl+W close it, as the desktop's other windows close.
    void keysCloseIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysCloseIt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form window;
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        QVERIFY(QTest::qWaitForWindowActive(compare));
        QTest::keyClick(compare->compareTable, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!compare->isVisible());
    }

    // Ctrl+K and the View menu open it too.
    void menuAndKeyOpenIt()
    {
        Form window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *action = probe::child<QAction>(window, QStringLiteral("compareAction"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QVERIFY(probe::child<QMenu>(window, QStringLiteral("viewMenu"))->actions().contains(action));
        QVERIFY(!window.findChild<CompareWindow *>());
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QCOMPARE(compare->windowTitle(), action->text());
    }
};

QTEST_MAIN(TestQuenlithCompare)
#include "tst_quenlith_compare.moc"
