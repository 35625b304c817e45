// SPDX-License-Identifier: GPL-3.0-or-later
// The two pictures below Quenlith's controls, read from the real window: the
// stability map with z = λΔt marked and each method's growth factor, and the
// order chart of the end error against Δt with each method's observed order.
#include <QtTest>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <complex>
#include <cstring>

#include "method_rows.h"
#include "method_run.h"
#include "order_study.h"
#include "stability.h"
#include "window_probe.h"

using probe::methodNames;

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QString labelText(const QObject &window, const QString &name)
{
    return probe::child<QLabel>(window, name)->text();
}

// |R(z)| of the three one-step methods, written out as the polynomials.
double modulusOf(const QString &method, std::complex<double> z)
{
    if (method == "euler")
        return std::abs(1.0 + z);
    if (method == "twoStep")
        return std::abs(1.0 + z + z * z / 2.0);
    return std::abs(1.0 + z + z * z / 2.0 + z * z * z / 6.0 + z * z * z * z / 24.0);
}

} // namespace

class TestQuenlithStabilityAndOrder : public QObject
{
    Q_OBJECT

private slots:
    void chartsLook()
    {
        Form window;
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::magenta};

        QChart *map = probe::view(window, "stabilityView")->chart();
        QCOMPARE(map->title(), QStringLiteral("Stability regions"));
        auto *real = qobject_cast<QValueAxis *>(map->axes(Qt::Horizontal).value(0));
        auto *imaginary = qobject_cast<QValueAxis *>(map->axes(Qt::Vertical).value(0));
        QVERIFY(real && imaginary);
        QCOMPARE(real->titleText(), QStringLiteral("Re z"));
        QCOMPARE(imaginary->titleText(), QStringLiteral("Im z"));
        QCOMPARE(qMakePair(real->min(), real->max()), qMakePair(-3.0, 3.0));
        QCOMPARE(qMakePair(imaginary->min(), imaginary->max()), qMakePair(-3.0, 3.0));
        QVERIFY(real->labelsVisible() && imaginary->labelsVisible());

        QChart *order = probe::view(window, "orderView")->chart();
        QCOMPARE(order->title(), QStringLiteral("Order of accuracy"));
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            auto *axis = qobject_cast<QLogValueAxis *>(order->axes(orientation).value(0));
            QVERIFY(axis);
            QVERIFY(axis->labelsVisible());
        }

        for (int i = 0; i < 4; ++i) {
            for (const char *kind : {"StabilitySeries", "OrderSeries"}) {
                auto *curve = qobject_cast<QLineSeries *>(probe::xySeries(window, methodNames[i] + kind));
                QVERIFY2(curve, kind);
                QCOMPARE(curve->pen().color(), colours[i]);
                QCOMPARE(curve->pen().width(), 3);
                QCOMPARE(curve->attachedAxes().size(), 2);
            }
            // The readouts take the darkened colour of the tab titles.
            for (const char *kind : {"AmplificationLabel", "OrderLabel"}) {
                const QColor text = probe::child<QLabel>(window, methodNames[i] + kind)->palette().color(QPalette::WindowText);
                QCOMPARE(text, QColor(colours[i].red() / 2, colours[i].green() / 2, colours[i].blue() / 2));
            }
        }
        for (const char *marker : {"stabilityMarkerSeries", "orderMarkerSeries"}) {
            auto *scatter = qobject_cast<QScatterSeries *>(probe::xySeries(window, marker));
            QVERIFY2(scatter, marker);
            QCOMPARE(scatter->attachedAxes().size(), 2);
        }
        // The leapfrog region is the segment from -i to i.
        QCOMPARE(probe::points(window, "leapFrogStabilitySeries"), (QList<QPointF>{{0, -1}, {0, 1}}));
    }

    // The numbers a student checks by hand at Δt = 0.5: R(-0.5) = 0.5,
    // 0.625, 0.60677; leapfrog's roots 0.618 and -1.618; on y' = iy
    // |1 + 0.5i| = 1.1180 and |R| of Runge-Kutta just under 1.
    void amplificationReadout_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("y' = -y, T 1, NT 2")
            << 0 << 1 << 2
            << QStringList{"Euler: |R(z)| = 0.5000", "Leapfrog: max |\u03b6| = 1.6180 > 1, grows",
                           "Two-step: |R(z)| = 0.6250", "Runge-Kutta: |R(z)| = 0.6068"};
        QTest::newRow("y' = iy, T 1, NT 2")
            << 2 << 1 << 2
            << QStringList{"Euler: |R(z)| = 1.1180 > 1, grows", "Leapfrog: max |\u03b6| = 1.0000",
                           "Two-step: |R(z)| = 1.0078 > 1, grows", "Runge-Kutta: |R(z)| = 0.9999"};
        // z = -10: 1 - 10 = -9, 1 - 10 + 50 = 41, 291; leapfrog -10 - √101.
        QTest::newRow("y' = -y, T 20, NT 2")
            << 0 << 20 << 2
            << QStringList{"Euler: |R(z)| = 9.0000 > 1, grows", "Leapfrog: max |\u03b6| = 20.0499 > 1, grows",
                           "Two-step: |R(z)| = 41.0000 > 1, grows", "Runge-Kutta: |R(z)| = 291.0000 > 1, grows"};
        // z = i: both leapfrog roots are i, |ζ| = 1 to the last digit, yet
        // a double root grows like n (the run reaches ±12 by T = 20).
        QTest::newRow("y' = iy, T 20, NT 20")
            << 2 << 20 << 20
            << QStringList{"Euler: |R(z)| = 1.4142 > 1, grows",
                           "Leapfrog: max |\u03b6| = 1.0000, a double root: grows linearly",
                           "Two-step: |R(z)| = 1.1180 > 1, grows", "Runge-Kutta: |R(z)| = 0.9939"};
        // z = 1.5i, outside the segment: one root 2.618.
        QTest::newRow("y' = iy, T 15, NT 10")
            << 2 << 15 << 10
            << QStringList{"Euler: |R(z)| = 1.8028 > 1, grows", "Leapfrog: max |\u03b6| = 2.6180 > 1, grows",
                           "Two-step: |R(z)| = 1.5052 > 1, grows", "Runge-Kutta: |R(z)| = 0.9414"};
        // z = 0.5 > 0: every method grows, as the solution does.
        QTest::newRow("y' = y, T 1, NT 2")
            << 1 << 1 << 2
            << QStringList{"Euler: |R(z)| = 1.5000 > 1, grows", "Leapfrog: max |\u03b6| = 1.6180 > 1, grows",
                           "Two-step: |R(z)| = 1.6250 > 1, grows", "Runge-Kutta: |R(z)| = 1.6484 > 1, grows"};
    }
    void amplificationReadout()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QStringList, texts);
        Form window;
        probe::setInputs(window, equation, T, NT);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(labelText(window, methodNames[i] + "AmplificationLabel"), texts[i]);
    }

    // The marker sits at z = λΔt; outside the map it stops at the map's edge
    // on the ray from 0 towards z, and the readout says so.
    void markerAtZ_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QPointF>("marker");
        QTest::addColumn<QString>("readout");
        QTest::newRow("y' = -y, Δt 0.5") << 0 << 1 << 2 << QPointF(-0.5, 0) << "z = \u03bb\u2206t = -0.500";
        QTest::newRow("y' = y, Δt 0.5") << 1 << 1 << 2 << QPointF(0.5, 0) << "z = \u03bb\u2206t = 0.500";
        QTest::newRow("y' = iy, Δt 0.5") << 2 << 1 << 2 << QPointF(0, 0.5) << "z = \u03bb\u2206t = 0.500i";
        QTest::newRow("y' = -y, Δt 3, on the edge") << 0 << 6 << 2 << QPointF(-3, 0) << "z = \u03bb\u2206t = -3.000";
        QTest::newRow("y' = -y, Δt 10, outside")
            << 0 << 20 << 2 << QPointF(-3, 0)
            << "z = \u03bb\u2206t = -10.000, outside the map: marked at its edge";
        QTest::newRow("y' = y, Δt 1.5") << 1 << 3 << 2 << QPointF(1.5, 0) << "z = \u03bb\u2206t = 1.500";
        QTest::newRow("y' = y, Δt 5, outside")
            << 1 << 10 << 2 << QPointF(3, 0) << "z = \u03bb\u2206t = 5.000, outside the map: marked at its edge";
        QTest::newRow("y' = iy, Δt 10, outside")
            << 2 << 20 << 2 << QPointF(0, 3) << "z = \u03bb\u2206t = 10.000i, outside the map: marked at its edge";
        QTest::newRow("y' = iy, Δt 0.07") << 2 << 7 << 100 << QPointF(0, 0.07) << "z = \u03bb\u2206t = 0.070i";
    }
    void markerAtZ()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QPointF, marker);
        QFETCH(QString, readout);
        Form window;
        probe::setInputs(window, equation, T, NT);
        const QList<QPointF> drawn = probe::points(window, "stabilityMarkerSeries");
        QCOMPARE(drawn.size(), 1);
        QVERIFY2(std::abs(drawn[0].x() - marker.x()) <= 1e-15 && std::abs(drawn[0].y() - marker.y()) <= 1e-15,
                 qPrintable(QStringLiteral("(%1, %2)").arg(drawn[0].x()).arg(drawn[0].y())));
        QCOMPARE(labelText(window, "stabilityMarkerLabel"), readout);
    }

    // The map draws the boundaries the build traced (stability_boundaries.h):
    // for every method the very doubles the core's stabilityBoundary gives
    // now, in its order, so a table left from another core or written with
    // fewer digits than a double holds shows here.
    void stabilityCurvesAreTheCoresBoundaries()
    {
        Form window;
        for (const MethodRow &row : methodRows()) {
            const QList<QPointF> drawn = probe::points(window, row.objectName("StabilitySeries"));
            const std::vector<integrator::Complex> traced = integrator::stabilityBoundary(row.method);
            QCOMPARE(drawn.size(), int(traced.size()));
            for (std::size_t k = 0; k < traced.size(); ++k)
                QVERIFY2(drawn[int(k)].x() == traced[k].real() && drawn[int(k)].y() == traced[k].imag(),
                         qPrintable(QStringLiteral("%1, point %2").arg(QLatin1String(row.name)).arg(k)));
        }
    }

    // Every point of the three closed curves lies on |R(z)| = 1; the
    // Runge-Kutta curve meets the real axis at -2.7853 and the imaginary one
    // at ±2√2.
    void stabilityCurvesOnUnitModulus()
    {
        Form window;
        for (const QString method : {"euler", "twoStep", "rungeKutta"}) {
            const QList<QPointF> curve = probe::points(window, method + "StabilitySeries");
            QVERIFY2(curve.size() > 100, qPrintable(method));
            QCOMPARE(curve.first(), curve.last());
            for (const QPointF &p : curve)
                QVERIFY2(std::abs(modulusOf(method, {p.x(), p.y()}) - 1.0) <= 1e-9,
                         qPrintable(QStringLiteral("%1 at (%2, %3)").arg(method).arg(p.x()).arg(p.y())));
        }
        const QList<QPointF> rungeKutta = probe::points(window, "rungeKuttaStabilitySeries");
        double leftmost = 0;
        QList<double> imaginaryCrossings;
        for (int k = 0; k + 1 < rungeKutta.size(); ++k) {
            const QPointF a = rungeKutta[k];
            const QPointF b = rungeKutta[k + 1];
            if (a.y() == 0)
                leftmost = std::min(leftmost, a.x());
            // Away from z = 0, where the curve starts on the axis.
            if (a.x() * b.x() < 0 && std::abs(a.y()) > 1)
                imaginaryCrossings << a.y() + (b.y() - a.y()) * (0 - a.x()) / (b.x() - a.x());
        }
        QCOMPARE(QString::number(leftmost, 'f', 4), QStringLiteral("-2.7853"));
        QCOMPARE(imaginaryCrossings.size(), 2);
        // A chord bulges at most 1e-4 from its arc.
        for (double crossing : imaginaryCrossings)
            QVERIFY2(std::abs(std::abs(crossing) - 2 * std::sqrt(2.0)) <= 2e-4, qPrintable(QString::number(crossing)));
    }

    // One unit is as long across as up, whatever the window's shape: Euler's
    // disc stays round.
    void equalScaleAtAnyWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize();
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1100 x 1000") << QSize(1100, 1000);
        QTest::newRow("narrow and tall, 700 x 1200") << QSize(700, 1200);
        QTest::newRow("wide and low, 1800 x 700") << QSize(1800, 700);
    }
    void equalScaleAtAnyWindowSize()
    {
        QFETCH(QSize, size);
        Form window;
        if (size.isValid())
            window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QChart *map = probe::view(window, "stabilityView")->chart();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        const QRectF area = map->plotArea();
        const double across = area.width() / 6.0;
        const double up = area.height() / 6.0;
        // At the window's smallest height, the one it opens with on a
        // laptop's screen, the map's six units across take about 100 pixels.
        QVERIFY2(area.width() > 40, qPrintable(QString::number(area.width())));
        // Margins are whole pixels: within one pixel over the 6 units across.
        QVERIFY2(std::abs(across - up) <= 0.5,
                 qPrintable(QStringLiteral("%1 x %2 pixels").arg(area.width()).arg(area.height())));

        // The axes and their grid stand around that same area: the grid
        // lines at Re z = -3 and Re z = 1 are drawn where the curves place
        // those values (between Im z = 2 and 3 no curve comes near them).
        const QImage drawn = probe::view(window, "stabilityView")->grab().toImage();
        for (double re : {-3.0, 1.0}) {
            const int x = qRound(map->mapToPosition(QPointF(re, 0.0)).x());
            const int top = qRound(map->mapToPosition(QPointF(re, 3.0)).y());
            const int bottom = qRound(map->mapToPosition(QPointF(re, 2.0)).y());
            int gridPixels = 0;
            for (int y = top + 2; y <= bottom - 2; ++y)
                if (qGray(drawn.pixel(x, y)) < 230)
                    ++gridPixels;
            QVERIFY2(gridPixels > (bottom - top - 4) / 2,
                     qPrintable(QStringLiteral("Re z = %1: %2 of %3 pixels of the grid line at x = %4")
                                    .arg(re).arg(gridPixels).arg(bottom - top - 3).arg(x)));
        }
    }

    void currentTabHighlighted_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Euler") << 0;
        QTest::newRow("Leapfrog") << 1;
        QTest::newRow("Two-step") << 2;
        QTest::newRow("Runge-Kutta") << 3;
    }
    void currentTabHighlighted()
    {
        QFETCH(int, tab);
        Form window;
        probe::child<QTabWidget>(window, "methodTabs")->setCurrentIndex(tab);
        for (const char *kind : {"StabilitySeries", "OrderSeries"})
            for (int i = 0; i < 4; ++i)
                QCOMPARE(probe::xySeries(window, methodNames[i] + kind)->opacity(), i == tab ? 1.0 : 0.4);
    }

    // Faded means faded on the screen, not only in the series' opacity: Qt
    // draws a solid curve segment by segment, and the 513 short segments of
    // Euler's edge, each at opacity 0.4, added up to an opaque circle on
    // every tab. Read off the drawn map on each tab: red over white at 0.4
    // is (255, 153, 153), red less green 102 (a little more over a shaded
    // stable set); opaque red gives 255.
    void eulerEdgeFadesOnTheOtherTabs_data()
    {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < static_cast<int>(methodNames.size()); ++tab)
            QTest::addRow("%s", qPrintable(methodNames[tab])) << tab;
    }
    void eulerEdgeFadesOnTheOtherTabs()
    {
        QFETCH(int, tab);
        Form window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        probe::child<QTabWidget>(window, "methodTabs")->setCurrentIndex(tab);
        QChartView *map = probe::view(window, QStringLiteral("stabilityView"));
        const QImage drawn = map->grab().toImage();
        // On Euler's circle |z + 1| = 1 at 135°, off the grid's crossings.
        const QPointF z(-1.0 - std::sqrt(0.5), std::sqrt(0.5));
        const QPoint at = map->mapFromScene(
            map->chart()->mapToScene(map->chart()->mapToPosition(z, probe::xySeries(window, "eulerStabilitySeries"))));
        int reddest = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = drawn.pixelColor(at + QPoint(dx, dy));
                reddest = std::max(reddest, c.red() - c.green());
            }
        if (tab == 0)
            QVERIFY2(reddest >= 200, qPrintable(QString::number(reddest)));
        else
            QVERIFY2(reddest <= 160, qPrintable(QString::number(reddest)));
    }

    // The observed order log₂(e(T/50) / e(T/100)), two decimals; the
    // textbook orders are 1, 2, 2, 4. Where the order from T/25 → T/50
    // differs from it by more than 0.1 ("coarse" below) the readout says Δt
    // is still too coarse for the order to show. Where the error is no small
    // part of |e^{λT}| the readout has words instead of a number: "as large"
    // at T/100 half the solution or more, "not yet" at T/50 a quarter or more.
    void orderReadout_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("T");
        QTest::addColumn<QStringList>("orders");
        const QString large = QStringLiteral("error as large as the solution");
        const QString early = QStringLiteral("not yet in the asymptotic range");
        // Leapfrog's start values still show at T/25 (-0.43, then 2.02).
        QTest::newRow("y' = -y, T 1") << 0 << 0.0 << 0.0 << 1 << QStringList{"1.01", "2.02 coarse", "2.01", "4.01"};
        QTest::newRow("y' = iy, T 1") << 2 << 0.0 << 0.0 << 1 << QStringList{"1.00", "1.99 coarse", "2.00", "4.00"};
        // Δt = 0.2 is far from small on y' = -y over T = 20: Euler's error is
        // e^{-20} itself (90 % of it at T/100; its ratio read 0.14), leapfrog's
        // parasitic root -1.22 makes it 2.8e14 times the solution (1.55), and
        // two-step's is the solution's size at T/50 (2.65).
        QTest::newRow("y' = -y, T 20") << 0 << 0.0 << 0.0 << 20 << QStringList{large, large, early, "4.25 coarse"};
        // Euler's |1 + 0.2i|^100 = 7.1 against |e^{20i}| = 1 (its ratio read
        // 2.71); leapfrog and two-step are 56 % and 57 % off at T/50.
        QTest::newRow("y' = iy, T 20") << 2 << 0.0 << 0.0 << 20 << QStringList{large, early, early, "4.00"};
        // Euler's 5.4e-05 and 5.4e-15 are its own |R|^NT against e^{-40} =
        // 4.2e-18 (their ratio read 33.26); two-step's error is the solution's
        // size at T/50 and T/100 (it read "not converging").
        QTest::newRow("y' = (-2 + 2i)y, T 20") << 3 << -2.0 << 2.0 << 20 << QStringList{large, large, large, early};
        // Euler's error is 98 % of e^{-25} at T/100 (it read 0.03).
        QTest::newRow("y' = -5y, T 5") << 3 << -5.0 << 0.0 << 5 << QStringList{large, large, early, "4.32 coarse"};
        // 24 % and 12 % of e^{-5}: still an order, a little below 1.
        QTest::newRow("y' = -5y, T 1") << 3 << -5.0 << 0.0 << 1 << QStringList{"0.95", large, "2.06", "4.06"};
    }
    void orderReadout()
    {
        QFETCH(int, equation);
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, T);
        QFETCH(QStringList, orders);
        Form window;
        probe::setInputs(window, equation, T, 37);
        const auto type = static_cast<integrator::EquationType>(equation);
        const integrator::ModelEquation model =
            type == integrator::EquationType::Custom ? integrator::ModelEquation::custom({re, im}) : type;
        if (type == integrator::EquationType::Custom) {
            probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaRealSpinBox"))->setValue(re);
            probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaImagSpinBox"))->setValue(im);
        }
        const integrator::OrderStudy study = integrator::studyOrder(model, T);
        const double size = std::abs(integrator::exactComplexSolution(model, T));
        const QStringList titles{"Euler", "Leapfrog", "Two-step", "Runge-Kutta"};
        for (int i = 0; i < 4; ++i) {
            const auto method = static_cast<integrator::MethodType>(i);
            const bool measured = orders[i].front().isDigit();
            const bool coarse = orders[i].endsWith(QLatin1String("coarse"));
            QString expected = measured ? QStringLiteral("%1: observed order %2").arg(titles[i], orders[i].left(4))
                                        : QStringLiteral("%1: %2").arg(titles[i], orders[i]);
            if (coarse)
                expected += QLatin1Char('*');
            QCOMPARE(labelText(window, methodNames[i] + "OrderLabel"), expected);
            // The words say what the errors of this study do.
            const double coarser = integrator::endError(study, method, 50) / size;
            const double finer = integrator::endError(study, method, 100) / size;
            if (orders[i].startsWith(QLatin1String("error as large")))
                QVERIFY2(finer >= 0.5, qPrintable(QString::number(finer)));
            else
                QVERIFY2(finer < 0.5 && finer < coarser && (coarser >= 0.25) != measured,
                         qPrintable(QStringLiteral("%1 %2").arg(coarser).arg(finer)));
            // The whole verdict behind the asterisk, when pointed at.
            QCOMPARE(window.findChild<QLabel *>(methodNames[i] + "OrderLabel")->toolTip(),
                     coarse ? QStringLiteral("%1: observed order %2, steps still too coarse for the order to show")
                                  .arg(titles[i], orders[i].left(4))
                            : QString());
        }
        // The footnote says what the asterisk means, while a readout of any
        // of the six methods has one.
        bool anyMarked = false;
        for (int method = 0; method < integrator::methodCount; ++method) {
            const integrator::OrderReading reading =
                integrator::readOrder(study, static_cast<integrator::MethodType>(method), model, T);
            anyMarked = anyMarked || (reading.verdict == integrator::OrderVerdict::Measured && reading.stillTooCoarse);
        }
        const QLabel *footnote = window.findChild<QLabel *>(QStringLiteral("orderFootnoteLabel"));
        QCOMPARE(footnote->text(), QStringLiteral("* steps still too coarse for the order to show"));
        QCOMPARE(footnote->isVisibleTo(&window), anyMarked);
    }

    // The readout's verdict is the core's, for every method on every
    // equation and T the window offers: an order only where the core
    // measured one, and the warning exactly where the core raised it.
    void orderReadoutFollowsTheCoresVerdict_data()
    {
        QTest::addColumn<int>("equation");
        for (int equation = 0; equation < 3; ++equation)
            QTest::addRow("%s", equation == 0 ? "y' = -y" : equation == 1 ? "y' = y" : "y' = iy") << equation;
    }
    void orderReadoutFollowsTheCoresVerdict()
    {
        QFETCH(int, equation);
        Form window;
        const QStringList titles{"Euler", "Leapfrog", "Two-step", "Runge-Kutta"};
        const auto type = static_cast<integrator::EquationType>(equation);
        for (int T = 1; T <= 20; ++T) {
            probe::setInputs(window, equation, T, 37);
            const integrator::OrderStudy study = integrator::studyOrder(type, T);
            for (int i = 0; i < 4; ++i) {
                const integrator::OrderReading reading =
                    integrator::readOrder(study, static_cast<integrator::MethodType>(i), type, T);
                QString expected;
                switch (reading.verdict) {
                case integrator::OrderVerdict::Measured:
                    expected = QStringLiteral("%1: observed order %2").arg(titles[i]).arg(reading.order, 0, 'f', 2);
                    if (reading.stillTooCoarse)
                        expected += QLatin1Char('*');
                    break;
                case integrator::OrderVerdict::ExactToRoundOff:
                    expected = titles[i] + QStringLiteral(": exact to round-off");
                    break;
                case integrator::OrderVerdict::NotConverging:
                    expected = titles[i] + QStringLiteral(": not converging");
                    break;
                case integrator::OrderVerdict::AsLargeAsSolution:
                    expected = titles[i] + QStringLiteral(": error as large as the solution");
                    break;
                case integrator::OrderVerdict::NotYetAsymptotic:
                    expected = titles[i] + QStringLiteral(": not yet in the asymptotic range");
                    break;
                case integrator::OrderVerdict::NoOrder:
                    expected = titles[i] + QStringLiteral(": observed order \u2014");
                    break;
                }
                QCOMPARE(labelText(window, methodNames[i] + "OrderLabel"), expected);
            }
        }
    }

    // The order chart's point at the current NT is the error at step NT of
    // the animation's run. Where the global error chart's running maximum is
    // reached at step NT itself (it rose at that step), its point at t/T = 1
    // is that error, and the two agree to the last bit; elsewhere the point
    // is the distance of the core's run at step NT, and lies below the
    // running maximum. Every row has methods of the first kind.
    void orderPointIsTheRunsGlobalError_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<int>("risingAtNT");
        QTest::newRow("y' = -y, T 1, NT 2") << 0 << 1 << 2 << 4;
        QTest::newRow("y' = -y, T 1, NT 50") << 0 << 1 << 50 << 4;
        QTest::newRow("y' = y, T 7, NT 3") << 1 << 7 << 3 << 4;
        QTest::newRow("y' = iy, T 20, NT 100") << 2 << 20 << 100 << 4;
        // Leapfrog's error on y' = iy swings with the parasitic mode.
        QTest::newRow("y' = iy, T 5, NT 40") << 2 << 5 << 40 << 3;
    }
    void orderPointIsTheRunsGlobalError()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(int, risingAtNT);
        Form window;
        probe::setInputs(window, equation, T, NT);
        probe::runToEnd(window);
        const auto type = static_cast<integrator::EquationType>(equation);
        const integrator::MethodRun run = integrator::runMethods(type, double(T), NT);
        const double dt = double(T) / NT;
        const QList<QPointF> markers = probe::points(window, "orderMarkerSeries");
        QCOMPARE(markers.size(), integrator::methodCount);
        int rising = 0;
        for (int i = 0; i < 4; ++i) {
            const QList<QPointF> global = probe::points(window, methodNames[i] + "GlobalErrorSeries");
            QCOMPARE(global.size(), NT + 1);
            const QPointF atT = global[NT - 1];
            QVERIFY(std::abs(atT.x() - 1.0) <= 1e-12);
            const QList<QPointF> curve = probe::points(window, methodNames[i] + "OrderSeries");
            QCOMPARE(curve.size(), 99);
            const QPointF point = curve[NT - 2];
            QVERIFY(sameBits(point.x(), dt));
            QVERIFY(sameBits(markers[i].x(), dt) && sameBits(markers[i].y(), point.y()));
            const double distance = std::abs(run.values[i][NT] - integrator::exactComplexSolution(type, run.times[NT]));
            QVERIFY2(sameBits(point.y(), distance), qPrintable(methodNames[i]));
            if (atT.y() > global[NT - 2].y()) {
                ++rising;
                QVERIFY2(sameBits(point.y(), atT.y()),
                         qPrintable(QStringLiteral("%1: %2 against %3").arg(methodNames[i])
                                        .arg(point.y(), 0, 'g', 17).arg(atT.y(), 0, 'g', 17)));
            } else {
                QVERIFY(point.y() <= atT.y());
            }
        }
        QCOMPARE(rising, risingAtNT);
    }

    // The curves depend on the equation and T only: NT moves the markers.
    void whatRedrawsTheOrderChart_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("curveRefills");
        QTest::newRow("NT") << "ntSpinBox" << 40 << 0;
        QTest::newRow("T") << "tSpinBox" << 5 << 1;
        QTest::newRow("equation") << "equationComboBox" << 2 << 1;
    }
    void whatRedrawsTheOrderChart()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, curveRefills);
        Form window;
        QSignalSpy curve(probe::xySeries(window, "eulerOrderSeries"), &QXYSeries::pointsReplaced);
        QSignalSpy markers(probe::xySeries(window, "orderMarkerSeries"), &QXYSeries::pointsReplaced);
        QSignalSpy map(probe::xySeries(window, "rungeKuttaStabilitySeries"), &QXYSeries::pointsReplaced);
        if (auto *spinBox = window.findChild<QSpinBox *>(control))
            spinBox->setValue(value);
        else
            probe::child<QComboBox>(window, control)->setCurrentIndex(value);
        QCOMPARE(curve.count(), curveRefills);
        QCOMPARE(markers.count(), 1);
        QCOMPARE(map.count(), 0);
        const QList<QPointF> drawn = probe::points(window, "orderMarkerSeries");
        const double dt = double(probe::child<QSpinBox>(window, "tSpinBox")->value())
                          / probe::child<QSpinBox>(window, "ntSpinBox")->value();
        for (const QPointF &p : drawn)
            QVERIFY(sameBits(p.x(), dt));
    }
};

QTEST_MAIN(TestQuenlithStabilityAndOrder)
#include "tst_quenlith_stability_and_order.moc"
