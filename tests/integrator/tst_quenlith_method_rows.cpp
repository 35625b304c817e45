// SPDX-License-Identifier: GPL-3.0-or-later
// The method table both halves of the program share: the core's dispatch
// from a method to its step, and the window's row per method with its names,
// words and colours.
#include <QtTest>

#include <QComboBox>

#include <algorithm>
#include <cmath>

#include "combo_choice.h"
#include "method_rows.h"
#include "methods.h"
#include "model_problem.h"
#include "stability.h"

using integrator::Complex;
using integrator::EquationType;
using integrator::MethodType;

Q_DECLARE_METATYPE(EquationType)
Q_DECLARE_METATYPE(MethodType)

class TestQuenlithMethodRows : public QObject
{
    Q_OBJECT

private slots:
    // One step through the dispatch multiplies y by the factor whose modulus
    // the stability map reads out for that method: a method wired to
    // another's step function shows here. Leapfrog from the levels 1, ζ (a
    // root of ζ² - 2zζ - 1 = 0) steps to ζ, ζ².
    void dispatchedStepIsTheMethodsFactor_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        const struct
        {
            const char *name;
            MethodType method;
        } methods[] = {{"Euler", MethodType::Euler},
                       {"leapfrog", MethodType::LeapFrog},
                       {"two-step", MethodType::TwoStep},
                       {"Runge-Kutta", MethodType::RungeKutta}};
        const struct
        {
            const char *name;
            EquationType type;
        } equations[] = {{"decay", EquationType::Decay},
                         {"grow", EquationType::Grow},
                         {"oscillate", EquationType::Oscillate}};
        for (const auto &method : methods)
            for (const auto &equation : equations)
                for (double dt : {0.1, 1.5})
                    QTest::addRow("%s, %s, dt %g", method.name, equation.name, dt)
                        << method.method << equation.type << dt;
    }
    void dispatchedStepIsTheMethodsFactor()
    {
        QFETCH(MethodType, method);
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        const Complex z = integrator::rightHandSide(type, Complex(1.0, 0.0)) * dt;
        const double modulus = integrator::amplificationModulus(method, z);
        const Complex one(1.0, 0.0);
        if (method == MethodType::LeapFrog) {
            const integrator::LeapFrogRoots roots = integrator::leapFrogRoots(z);
            const Complex root =
                std::abs(roots.principal) >= std::abs(roots.parasitic) ? roots.principal : roots.parasitic;
            const integrator::MethodState after = integrator::advance(method, type, {one, root}, dt);
            QVERIFY(std::abs(after.current - root) <= 1e-12 * std::abs(root));
            QVERIFY(std::abs(after.next - root * root) <= 1e-12 * std::abs(root * root));
            QVERIFY(std::abs(std::abs(root) - modulus) <= 1e-12 * modulus);
            return;
        }
        const Complex y(0.6, -0.8);
        const integrator::MethodState after = integrator::advance(method, type, {y, one}, dt);
        QVERIFY2(std::abs(std::abs(after.current) - modulus) <= 1e-12 * std::max(1.0, modulus),
                 qPrintable(QStringLiteral("|y1| = %1, |R(z)| = %2").arg(std::abs(after.current)).arg(modulus)));
        // A one-step method carries no second level: it is left as it was.
        QCOMPARE(after.next, one);
    }

    // The start: y(0) = 1 for all; leapfrog's second level is ten Euler
    // sub-steps of Δt/10, (1 + 0.1 λΔt)^10 = 0.9^10 = 0.34868 for decay at Δt = 1.
    void startStates()
    {
        for (MethodType method : {MethodType::Euler, MethodType::TwoStep, MethodType::RungeKutta})
            QCOMPARE(integrator::startState(method, EquationType::Decay, 1.0).current, Complex(1.0, 0.0));
        const integrator::MethodState leapFrog = integrator::startState(MethodType::LeapFrog, EquationType::Decay, 1.0);
        QCOMPARE(leapFrog.current, Complex(1.0, 0.0));
        QVERIFY(std::abs(leapFrog.next - std::pow(0.9, 10)) < 1e-15);
    }

    // Every row in tab order (index = MethodType), with the names the window's
    // parts and the command line use, and the colours each palette gives it.
    void rows_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("standard");
        QTest::addColumn<QColor>("colourBlindSafe");
        QTest::addColumn<Qt::PenStyle>("dash");
        // Okabe-Ito: vermillion, bluish green, blue, sky blue.
        QTest::newRow("Euler") << MethodType::Euler << "euler" << "euler" << QColor(255, 0, 0)
                               << QColor(213, 94, 0) << Qt::SolidLine;
        QTest::newRow("leapfrog") << MethodType::LeapFrog << "leapFrog" << "leapfrog" << QColor(0, 255, 0)
                                  << QColor(0, 158, 115) << Qt::DashLine;
        QTest::newRow("two-step") << MethodType::TwoStep << "twoStep" << "two-step" << QColor(0, 0, 255)
                                  << QColor(0, 114, 178) << Qt::DotLine;
        QTest::newRow("Runge-Kutta") << MethodType::RungeKutta << "rungeKutta" << "runge-kutta"
                                     << QColor(255, 0, 255) << QColor(86, 180, 233) << Qt::DashDotLine;
        // Beyond Okabe-Ito: dark red and plum; the trapezoidal rule's long dash.
        QTest::newRow("backward Euler") << MethodType::BackwardEuler << "backwardEuler" << "backward-euler"
                                        << QColor(200, 120, 0) << QColor(135, 0, 0) << Qt::DashDotDotLine;
        QTest::newRow("trapezoidal") << MethodType::Trapezoidal << "trapezoidal" << "trapezoidal"
                                     << QColor(0, 128, 128) << QColor(120, 15, 75) << Qt::CustomDashLine;
    }
    void rows()
    {
        QFETCH(MethodType, method);
        QFETCH(QString, prefix);
        QFETCH(QString, word);
        QFETCH(QColor, standard);
        QFETCH(QColor, colourBlindSafe);
        QFETCH(Qt::PenStyle, dash);
        const MethodRow &row = methodRows()[static_cast<std::size_t>(method)];
        QCOMPARE(row.method, method);
        QCOMPARE(QString::fromLatin1(row.name), prefix);
        QCOMPARE(QString::fromLatin1(row.word), word);
        QCOMPARE(curveLook(row.colours, CurvePalette::Standard).colour, standard);
        QCOMPARE(curveLook(row.colours, CurvePalette::ColourBlindSafe).colour, colourBlindSafe);
        QCOMPARE(curveLook(row.colours, CurvePalette::Standard).dash, dash);
    }

    // The equation combo box's items carry the enum as a whole number; an
    // item without one reads as the fallback, as no selection does.
    void comboChoice()
    {
        QComboBox box;
        QCOMPARE(selectedChoice(&box, EquationType::Decay), EquationType::Decay);
        addChoice(&box, QStringLiteral("y' = iy"), EquationType::Oscillate);
        box.addItem(QStringLiteral("no data"));
        QCOMPARE(box.currentData().toInt(), static_cast<int>(EquationType::Oscillate));
        QCOMPARE(selectedChoice(&box, EquationType::Decay), EquationType::Oscillate);
        box.setCurrentIndex(1);
        QCOMPARE(selectedChoice(&box, EquationType::Grow), EquationType::Grow);
    }
};

QTEST_MAIN(TestQuenlithMethodRows)
#include "tst_quenlith_method_rows.moc"
