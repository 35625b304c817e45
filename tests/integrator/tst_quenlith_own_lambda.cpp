// SPDX-License-Identifier: GPL-3.0-or-later
// The student's own λ in the real window: the fourth equation y' = λy, its
// two boxes, the numbers of the stiff lesson read off the readouts and the
// solution chart, the ranges of the charts for any λ, and λ picked on the map
// (a click, a drag, the arrow keys).
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <QtCharts/QLogValueAxis>

#include <algorithm>
#include <cmath>

#include "form.h"
#include "method_rows.h"
#include "model_problem.h"
#include "stability.h"
#include "window_probe.h"

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int customIndex = 3;

QDoubleSpinBox *realBox(const Form &w) { return probe::child<QDoubleSpinBox>(w, QStringLiteral("lambdaRealSpinBox")); }
QDoubleSpinBox *imagBox(const Form &w) { return probe::child<QDoubleSpinBox>(w, QStringLiteral("lambdaImagSpinBox")); }

// y' = λy with λ = re + im·i, T and NT, set through the controls.
void setOwnLambda(Form &w, double re, double im, int T, int NT)
{
    probe::setInputs(w, customIndex, T, NT);
    realBox(w)->setValue(re);
    imagBox(w)->setValue(im);
}

QString readout(const Form &w, const QString &method)
{
    return probe::child<QLabel>(w, method + QStringLiteral("AmplificationLabel"))->text();
}

// The viewport point of the stability map where z is drawn.
QPoint pointOf(const Form &w, integrator::Complex z)
{
    QChartView *view = probe::view(w, QStringLiteral("stabilityView"));
    QXYSeries *marker = probe::xySeries(w, QStringLiteral("stabilityMarkerSeries"));
    const QPointF inChart = view->chart()->mapToPosition(QPointF(z.real(), z.imag()), marker);
    return view->mapFromScene(view->chart()->mapToScene(inChart));
}

// The λ a pick at that viewport point gives: z under it over Δt, each part
// rounded to two decimals.
integrator::Complex lambdaPickedAt(const Form &w, QPoint point, double dt)
{
    QChartView *view = probe::view(w, QStringLiteral("stabilityView"));
    QXYSeries *marker = probe::xySeries(w, QStringLiteral("stabilityMarkerSeries"));
    const QPointF z = view->chart()->mapToValue(view->chart()->mapFromScene(view->mapToScene(point)), marker);
    return {std::round(z.x() / dt * 100.0) / 100.0, std::round(z.y() / dt * 100.0) / 100.0};
}

integrator::Complex boxesLambda(const Form &w) { return {realBox(w)->value(), imagBox(w)->value()}; }

QWidget *mapViewport(const Form &w) { return probe::view(w, QStringLiteral("stabilityView"))->viewport(); }

void shown(Form &w)
{
    w.resize(1366, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

class TestQuenlithOwnLambda : public QObject
{
    Q_OBJECT

private slots:
    void theFourthEquationAndItsBoxes()
    {
        Form w;
        auto *equation = probe::child<QComboBox>(w, QStringLiteral("equationComboBox"));
        QCOMPARE(equation->count(), 4);
        QCOMPARE(equation->itemText(customIndex), QStringLiteral("y' = \u03bby"));
        QCOMPARE(equation->itemData(customIndex).toInt(), static_cast<int>(Form::EquationType::Custom));
        QCOMPARE(static_cast<int>(Form::EquationType::Custom), 3);
        for (QDoubleSpinBox *box : {realBox(w), imagBox(w)}) {
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->singleStep(), 0.1);
            QVERIFY(!box->keyboardTracking());
            QCOMPARE(box->maximum(), box == realBox(w) ? 10.0 : 100.0);
            QCOMPARE(box->minimum(), -100.0);
        }
    }

    // Each listed equation shows its λ in disabled boxes; switching to
    // y' = λy enables them with that λ, and the marker stays where it was.
    void boxesShowTheListedLambda_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::newRow("y' = -y") << 0 << -1.0 << 0.0;
        QTest::newRow("y' = y") << 1 << 1.0 << 0.0;
        QTest::newRow("y' = iy") << 2 << 0.0 << 1.0;
    }
    void boxesShowTheListedLambda()
    {
        QFETCH(int, index);
        QFETCH(double, re);
        QFETCH(double, im);
        Form w;
        probe::setInputs(w, index, 2, 5);
        QCOMPARE(realBox(w)->value(), re);
        QCOMPARE(imagBox(w)->value(), im);
        QVERIFY(!realBox(w)->isEnabled() && !imagBox(w)->isEnabled());
        const QList<QPointF> marker = probe::points(w, QStringLiteral("stabilityMarkerSeries"));
        probe::child<QComboBox>(w, QStringLiteral("equationComboBox"))->setCurrentIndex(customIndex);
        QVERIFY(realBox(w)->isEnabled() && imagBox(w)->isEnabled());
        QCOMPARE(realBox(w)->value(), re);
        QCOMPARE(imagBox(w)->value(), im);
        QCOMPARE(probe::points(w, QStringLiteral("stabilityMarkerSeries")), marker);
        // A run locks them, its end gives them back.
        probe::child<QPushButton>(w, QStringLiteral("startButton"))->click();
        QVERIFY(!realBox(w)->isEnabled());
        probe::runToEnd(w);
        QVERIFY(realBox(w)->isEnabled() && imagBox(w)->isEnabled());
    }

    // λ = -50: at T = 1, NT = 10 (z = -5) every explicit method grows and
    // both implicit ones damp; at T = 2, NT = 2 (z = -50) backward Euler
    // damps hard and the trapezoidal rule barely.
    // Typed as a student types, key by key, then Return: a value the box
    // holds is taken; one outside its range or with a third decimal stays
    // visible while typed and is then refused in words, λ kept as it was
    // (a plain spin box swallowed the 0 of "20" and took 2).
    void typedLambda_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("taken");   // the box's value after Return
        QTest::addColumn<QString>("message"); // under the charts, or empty
        QTest::newRow("Re λ in range") << "lambdaRealSpinBox" << "-27.85" << -27.85 << "";
        QTest::newRow("Re λ above 10") << "lambdaRealSpinBox" << "20" << -3.0
                                       << "Re \u03bb takes a number from -100 to 10 with at most 2 decimals, not \"20\"";
        QTest::newRow("Re λ below -100") << "lambdaRealSpinBox" << "-150" << -3.0
                                         << "Re \u03bb takes a number from -100 to 10 with at most 2 decimals, not \"-150\"";
        QTest::newRow("Re λ with three decimals") << "lambdaRealSpinBox" << "-1.234" << -3.0
                                                  << "Re \u03bb takes a number from -100 to 10 with at most 2 decimals, not \"-1.234\"";
        QTest::newRow("Im λ above 100") << "lambdaImagSpinBox" << "150" << 1.0
                                        << "Im \u03bb takes a number from -100 to 100 with at most 2 decimals, not \"150\"";
    }
    void typedLambda()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, taken);
        QFETCH(QString, message);
        Form w;
        setOwnLambda(w, -3, 1, 1, 10);
        shown(w);
        auto *spinBox = probe::child<QDoubleSpinBox>(w, box);
        auto *lineEdit = spinBox->findChild<QLineEdit *>();
        QVERIFY(lineEdit);
        spinBox->setFocus();
        lineEdit->selectAll();
        QTest::keyClicks(lineEdit, typed);
        QVERIFY2(lineEdit->text().startsWith(typed), qPrintable(lineEdit->text()));
        QTest::keyClick(lineEdit, Qt::Key_Return);
        QCOMPARE(spinBox->value(), taken);
        QCOMPARE(probe::child<QLabel>(w, QStringLiteral("statusLabel"))->text(), message);
    }

    void stiffReadouts_data()
    {
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::newRow("z = -5, Euler") << 1 << 10 << "euler" << "Euler: |R(z)| = 4.0000 > 1, grows";
        QTest::newRow("z = -5, leapfrog") << 1 << 10 << "leapFrog" << "Leapfrog: max |\u03b6| = 10.0990 > 1, grows";
        QTest::newRow("z = -5, two-step") << 1 << 10 << "twoStep" << "Two-step: |R(z)| = 8.5000 > 1, grows";
        QTest::newRow("z = -5, Runge-Kutta") << 1 << 10 << "rungeKutta" << "Runge-Kutta: |R(z)| = 13.7083 > 1, grows";
        QTest::newRow("z = -5, backward Euler") << 1 << 10 << "backwardEuler" << "Backward Euler: |R(z)| = 0.1667";
        QTest::newRow("z = -5, trapezoidal") << 1 << 10 << "trapezoidal" << "Trapezoidal: |R(z)| = 0.4286";
        QTest::newRow("z = -50, backward Euler") << 2 << 2 << "backwardEuler" << "Backward Euler: |R(z)| = 0.0196";
        QTest::newRow("z = -50, trapezoidal") << 2 << 2 << "trapezoidal" << "Trapezoidal: |R(z)| = 0.9231";
    }
    void stiffReadouts()
    {
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QString, method);
        QFETCH(QString, text);
        Form w;
        setOwnLambda(w, -50.0, 0.0, T, NT);
        QCOMPARE(readout(w, method), text);
    }

    // λ = -50, T = 1, NT = 10: the trapezoidal values change sign every step
    // (R(-5) = -3/7), backward Euler's stay positive (R(-5) = 1/6) and fall.
    void trapezoidalAlternatesBackwardEulerDoesNot()
    {
        Form w;
        setOwnLambda(w, -50.0, 0.0, 1, 10);
        probe::runToEnd(w);
        const QList<QPointF> trapezoidal = probe::points(w, QStringLiteral("trapezoidalSeries"));
        const QList<QPointF> backward = probe::points(w, QStringLiteral("backwardEulerSeries"));
        QCOMPARE(trapezoidal.size(), 12);
        QCOMPARE(backward.size(), 12);
        for (int n = 1; n < trapezoidal.size(); ++n) {
            QVERIFY2(trapezoidal[n].y() * trapezoidal[n - 1].y() < 0.0, qPrintable(QString::number(n)));
            QVERIFY(backward[n].y() > 0.0 && backward[n].y() < backward[n - 1].y());
        }
        QCOMPARE(trapezoidal[1].y(), -3.0 / 7.0);
        QCOMPARE(backward[1].y(), 1.0 / 6.0);
    }

    // The solution chart covers Re e^{λt} over [0, T] and the values of the
    // methods bounded at λΔt, with a tenth of the span beyond it (at least
    // 0.1); the error charts whole decades around
    // what they draw.
    void rangesFollowLambda_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // e^{-50t} from 1 to 1.9e-22, and the trapezoidal rule, bounded at
        // z = -5, steps to R = (1 - 5/2)/(1 + 5/2) = -3/7: span 10/7, margin
        // 1/7. Backward Euler stays within [0, 1]; the others grow.
        QTest::newRow("λ = -50") << -50.0 << 0.0 << -4.0 / 7.0 << 8.0 / 7.0;
        // e^{2t} over [0, 1]: 1 … e², margin (e² - 1)/10.
        QTest::newRow("λ = 2") << 2.0 << 0.0 << 1.0 - (std::exp(2.0) - 1.0) / 10.0 << std::exp(2.0) * 1.1 - 0.1;
        // λ = 0: y = 1, no span; the least margin.
        QTest::newRow("λ = 0") << 0.0 << 0.0 << 0.9 << 1.1;
    }
    void rangesFollowLambda()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(double, low);
        QFETCH(double, high);
        Form w;
        setOwnLambda(w, re, im, 1, 10);
        const QPair<double, double> range = probe::verticalRange(probe::view(w, QStringLiteral("eulerView")));
        QVERIFY2(std::abs(range.first - low) < 1e-12, qPrintable(QString::number(range.first)));
        QVERIFY2(std::abs(range.second - high) < 1e-12, qPrintable(QString::number(range.second)));

        probe::runToEnd(w);
        for (const QString &chart : {QStringLiteral("LocalError"), QStringLiteral("GlobalError")}) {
            double lowest = HUGE_VAL;
            double highest = 0.0;
            for (const QString &method : probe::methodNames)
                for (const QPointF &p : probe::points(w, method + chart + QStringLiteral("Series")))
                    if (p.y() > 0.0) {
                        lowest = std::min(lowest, p.y());
                        highest = std::max(highest, p.y());
                    }
            const QString view = chart.at(0).toLower() + chart.mid(1) + QStringLiteral("View");
            const QPair<double, double> errors = probe::verticalRange(probe::view(w, view));
            if (highest == 0.0) {
                // λ = 0: every method is exact, no error to cover; the
                // seven decades of the listed equations stay.
                QCOMPARE(errors, qMakePair(1e-7, 1.0));
                continue;
            }
            const double lowDecade = std::log10(errors.first);
            const double highDecade = std::log10(errors.second);
            QVERIFY(std::abs(lowDecade - std::round(lowDecade)) < 1e-9);
            QVERIFY(std::abs(highDecade - std::round(highDecade)) < 1e-9);
            QVERIFY(errors.first >= 1e-16 * (1 - 1e-9) && errors.second <= 1e16 * (1 + 1e-9));
            QVERIFY(errors.first <= std::max(lowest, 1e-16) && errors.second >= std::min(highest, 1e16));
            // Whole decades, the least that cover: one decade less would not.
            QVERIFY(errors.first * 10.0 > std::max(lowest, 1e-16) || errors.first <= 1e-16 * (1 + 1e-9));
        }
    }

    // Whatever λ, a method that stays bounded at λΔt draws every point of
    // its run inside the fixed range; only a growing one leaves it.
    void boundedRunsStayInSight_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addRow("z = -5") << -50.0 << 0.0 << 1 << 10;
        QTest::addRow("z = -50") << -50.0 << 0.0 << 2 << 2;
        QTest::addRow("z = -2.785") << -27.85 << 0.0 << 1 << 10;
        QTest::addRow("z = -1 + 2i") << -10.0 << 20.0 << 1 << 10;
    }
    void boundedRunsStayInSight()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, T);
        QFETCH(int, NT);
        Form w;
        setOwnLambda(w, re, im, T, NT);
        probe::runToEnd(w);
        const integrator::Complex z = integrator::Complex(re, im) * (double(T) / NT);
        int bounded = 0;
        for (const MethodRow &row : methodRows()) {
            if (integrator::growthAt(row.method, z) != integrator::Growth::Bounded)
                continue;
            ++bounded;
            const QString name = row.objectName("View");
            const QPair<double, double> range = probe::verticalRange(probe::view(w, name));
            for (const QPointF &p : probe::points(w, row.objectName("Series")))
                if (p.x() <= 1.0 + 1e-9)
                    QVERIFY2(p.y() >= range.first && p.y() <= range.second,
                             qPrintable(QStringLiteral("%1 at %2: %3 outside %4 … %5")
                                            .arg(name).arg(p.x()).arg(p.y()).arg(range.first).arg(range.second)));
        }
        QVERIFY(bounded > 0);
    }

    // The listed equations keep today's ranges, also after a visit to y' = λy.
    void listedEquationsKeepTheirRanges()
    {
        Form w;
        setOwnLambda(w, 5.0, 0.0, 3, 10);
        probe::runToEnd(w);
        probe::setInputs(w, 0, 3, 10);
        QCOMPARE(probe::verticalRange(probe::view(w, QStringLiteral("eulerView"))), qMakePair(-0.5, 1.5));
        QCOMPARE(probe::verticalRange(probe::view(w, QStringLiteral("localErrorView"))), qMakePair(1e-7, 1.0));
        probe::runToEnd(w);
        QCOMPARE(probe::verticalRange(probe::view(w, QStringLiteral("globalErrorView"))), qMakePair(1e-7, 1.0));
    }

    // A click at z on the map: y' = λy with λ = z/Δt rounded to two
    // decimals, the marker at that λ·Δt. At Δt = 0.1, Runge-Kutta's real
    // limit -2.785 is λ = -27.85.
    void clickOnTheMapSetsLambda()
    {
        Form w;
        probe::setInputs(w, 0, 1, 10);
        shown(w);
        const QPoint at = pointOf(w, {-2.785, 0.5});
        QTest::mouseClick(mapViewport(w), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(probe::child<QComboBox>(w, QStringLiteral("equationComboBox"))->currentIndex(), customIndex);
        QVERIFY(realBox(w)->isEnabled());
        const integrator::Complex lambda = lambdaPickedAt(w, at, 0.1);
        QCOMPARE(boxesLambda(w), lambda);
        QVERIFY(std::abs(lambda - integrator::Complex(-27.85, 5.0)) < 0.5); // within a pixel or two
        const QList<QPointF> marker = probe::points(w, QStringLiteral("stabilityMarkerSeries"));
        QCOMPARE(marker, QList<QPointF>{QPointF(lambda.real() * 0.1, lambda.imag() * 0.1)});
        // Outside the plot area nothing changes.
        QTest::mouseClick(mapViewport(w), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(boxesLambda(w), lambda);
        // Clamped to the boxes' range: z = -3 at Δt = 0.01 is λ = -300, held at -100.
        probe::child<QSpinBox>(w, QStringLiteral("ntSpinBox"))->setValue(100);
        QTest::mouseClick(mapViewport(w), Qt::LeftButton, Qt::NoModifier, pointOf(w, {-2.99, 0.0}));
        QCOMPARE(realBox(w)->value(), -100.0);
        QCOMPARE(probe::points(w, QStringLiteral("stabilityMarkerSeries")).first().x(), -1.0);
    }

    // A drag follows the pointer, at most one pick per frame: the moves
    // between two frames count only by the last; the release picks where it
    // ends. During a run the map takes no pick.
    void dragFollowsOncePerFrame()
    {
        Form w;
        probe::setInputs(w, 2, 2, 4);
        shown(w);
        QWidget *viewport = mapViewport(w);
        const double dt = 0.5;
        const QPoint first = pointOf(w, {-0.5, 0.5});
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, first);
        QCOMPARE(boxesLambda(w), lambdaPickedAt(w, first, dt));
        const QPoint second = pointOf(w, {-1.0, 1.0});
        const QPoint third = pointOf(w, {-1.5, 1.5});
        for (const QPoint &p : {second, third}) {
            QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        auto *frame = probe::child<QTimer>(w, QStringLiteral("mapPickTimer"));
        QVERIFY(frame->isActive());
        QCOMPARE(boxesLambda(w), lambdaPickedAt(w, first, dt));
        QVERIFY(QMetaObject::invokeMethod(frame, "timeout"));
        QCOMPARE(boxesLambda(w), lambdaPickedAt(w, third, dt));
        const QPoint last = pointOf(w, {-2.0, -1.0});
        QMouseEvent move(QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, last);
        const integrator::Complex picked = lambdaPickedAt(w, last, dt);
        QCOMPARE(boxesLambda(w), picked);

        probe::child<QPushButton>(w, QStringLiteral("startButton"))->click();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, first);
        QCOMPARE(boxesLambda(w), picked);
    }

    // The focused map moves λ by the boxes' last decimal, 0.01, with Shift
    // by 0.1: what a pixel (0.04 in z, 0.4 in λ at Δt = 0.1) cannot. From a
    // listed equation the keys start from its λ (y' = -y: λ = -1).
    void arrowKeysMoveLambda_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addRow("Left") << customIndex << int(Qt::Key_Left) << false << -27.86 << 0.0;
        QTest::addRow("Shift+Left") << customIndex << int(Qt::Key_Left) << true << -27.95 << 0.0;
        QTest::addRow("Right") << customIndex << int(Qt::Key_Right) << false << -27.84 << 0.0;
        QTest::addRow("Shift+Right") << customIndex << int(Qt::Key_Right) << true << -27.75 << 0.0;
        QTest::addRow("Up") << customIndex << int(Qt::Key_Up) << false << -27.85 << 0.01;
        QTest::addRow("Shift+Down") << customIndex << int(Qt::Key_Down) << true << -27.85 << -0.1;
        QTest::addRow("Left from y' = -y") << 0 << int(Qt::Key_Left) << false << -1.01 << 0.0;
    }
    void arrowKeysMoveLambda()
    {
        QFETCH(int, equation);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(double, re);
        QFETCH(double, im);
        Form w;
        setOwnLambda(w, -27.85, 0.0, 1, 10);
        probe::child<QComboBox>(w, QStringLiteral("equationComboBox"))->setCurrentIndex(equation);
        shown(w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QChartView *map = probe::view(w, QStringLiteral("stabilityView"));
        map->setFocus(Qt::TabFocusReason);
        QVERIFY(map->hasFocus());
        // The focused map shows it by its frame.
        QVERIFY(probe::child<QWidget>(*map, QStringLiteral("focusFrame"))->isVisible());
        QTest::keyClick(map, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(probe::child<QComboBox>(w, QStringLiteral("equationComboBox"))->currentIndex(), customIndex);
        QCOMPARE(boxesLambda(w), integrator::Complex(re, im));
        QCOMPARE(probe::points(w, QStringLiteral("stabilityMarkerSeries")),
                 QList<QPointF>{QPointF(re * 0.1, im * 0.1)});
        // During a run the keys are the run's (Right steps a paused one): λ stays.
        probe::child<QPushButton>(w, QStringLiteral("startButton"))->click();
        QTest::keyClick(map, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(boxesLambda(w), integrator::Complex(re, im));
    }
};

QTEST_MAIN(TestQuenlithOwnLambda)
#include "tst_quenlith_own_lambda.moc"
