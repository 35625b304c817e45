// SPDX-License-Identifier: GPL-3.0-or-later
// The method table both halves of the program share: the core's dispatch
// from a method to its step, and the window's row per method with its names,
// words and colours.
#include <QtTest>

#include <QComboBox>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>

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
    // another's step function shows here. A method of two levels steps
    // linearly, y_{n+2} = a y_n + b y_{n+1}; a and b, read off two steps from
    // the levels (1, 0) and (0, 1), give its roots ζ² = a + bζ, whose larger
    // modulus is the readout, and from the levels 1, ζ it steps to ζ, ζ².
    // Every row, every equation, a small and a large Δt; where the step is
    // singular (BDF2 on y' = y at Δt = 1.5: 3 - 2z = 0) it gives NaN and the
    // readout infinity.
    void dispatchedStepIsTheMethodsFactor_data()
    {
        QTest::addColumn<MethodType>("method");
        QTest::addColumn<EquationType>("type");
        QTest::addColumn<double>("dt");
        const struct
        {
            const char *name;
            EquationType type;
        } equations[] = {{"decay", EquationType::Decay},
                         {"grow", EquationType::Grow},
                         {"oscillate", EquationType::Oscillate}};
        for (const integrator::MethodRow &row : integrator::methodTable)
            for (const auto &equation : equations)
                for (double dt : {0.1, 1.5})
                    QTest::addRow("%s, %s, dt %g", row.word, equation.name, dt) << row.method << equation.type << dt;
    }
    void dispatchedStepIsTheMethodsFactor()
    {
        QFETCH(MethodType, method);
        QFETCH(EquationType, type);
        QFETCH(double, dt);
        const Complex z = integrator::rightHandSide(type, Complex(1.0, 0.0)) * dt;
        const double modulus = integrator::amplificationModulus(method, z);
        const Complex one(1.0, 0.0);
        const Complex zero(0.0, 0.0);
        if (!std::isfinite(modulus)) {
            const integrator::MethodState after = integrator::advance(method, type, {one, one}, dt);
            QVERIFY(std::isnan(after.current.real()) || std::isnan(after.next.real()));
            return;
        }
        if (integrator::methodRow(method).levels == 2) {
            const Complex a = integrator::advance(method, type, {one, zero}, dt).next;
            const Complex b = integrator::advance(method, type, {zero, one}, dt).next;
            const Complex s = std::sqrt(b * b + 4.0 * a);
            const Complex first = 0.5 * (b + s);
            const Complex second = 0.5 * (b - s);
            const Complex root = std::abs(first) >= std::abs(second) ? first : second;
            const integrator::MethodState after = integrator::advance(method, type, {one, root}, dt);
            QVERIFY(std::abs(after.current - root) <= 1e-12 * std::abs(root));
            QVERIFY(std::abs(after.next - root * root) <= 1e-12 * std::max(1.0, std::abs(root * root)));
            QVERIFY2(std::abs(std::abs(root) - modulus) <= 1e-12 * std::max(1.0, modulus),
                     qPrintable(QStringLiteral("max |ζ| = %1, readout %2").arg(std::abs(root)).arg(modulus)));
            return;
        }
        const Complex y(0.6, -0.8);
        const integrator::MethodState after = integrator::advance(method, type, {y, one}, dt);
        QVERIFY2(std::abs(std::abs(after.current) - modulus) <= 1e-12 * std::max(1.0, modulus),
                 qPrintable(QStringLiteral("|y1| = %1, |R(z)| = %2").arg(std::abs(after.current)).arg(modulus)));
        // A one-step method carries no second level: it is left as it was.
        QCOMPARE(after.next, one);
    }

    // The start: y(0) = 1 for every row; a method of two levels has its
    // second level from its row's start step, for decay at Δt = 1: ten Euler
    // sub-steps of Δt/10 give (1 + 0.1 λΔt)^10 = 0.9^10 = 0.34868, one
    // trapezoidal step (1 + z/2)/(1 - z/2) = 1/3.
    void startStates()
    {
        for (const integrator::MethodRow &row : integrator::methodTable) {
            const integrator::MethodState start = integrator::startState(row.method, EquationType::Decay, 1.0);
            QCOMPARE(start.current, Complex(1.0, 0.0));
            QCOMPARE(row.levels == 2, row.start != integrator::StartStep::None);
            double second = 1.0;
            switch (row.start) {
            case integrator::StartStep::None:
                break;
            case integrator::StartStep::TenEulerSubSteps:
                second = std::pow(0.9, 10);
                break;
            case integrator::StartStep::OneTrapezoidalStep:
                second = 1.0 / 3.0; // (1 - 1/2)/(1 + 1/2)
                break;
            }
            QVERIFY2(std::abs(start.next - second) < 1e-15, row.word);
        }
    }

    // The rows that every setup file, figure name and test already uses keep
    // their words and the prefixes of their parts' names, in tab order; rows
    // added after them come after them.
    void establishedRowsKeepTheirNames()
    {
        const struct
        {
            const char *word;
            const char *prefix;
        } established[] = {{"euler", "euler"},
                           {"leapfrog", "leapFrog"},
                           {"two-step", "twoStep"},
                           {"runge-kutta", "rungeKutta"},
                           {"backward-euler", "backwardEuler"},
                           {"trapezoidal", "trapezoidal"}};
        QVERIFY(std::size(established) <= methodRows().size());
        for (std::size_t i = 0; i < std::size(established); ++i) {
            QCOMPARE(QString::fromLatin1(methodRows()[i].word), QString::fromLatin1(established[i].word));
            QCOMPARE(QString::fromLatin1(methodRows()[i].name), QString::fromLatin1(established[i].prefix));
        }
    }

    // The window reads every row as the core states it, and no two rows look
    // alike: each has a colour of its own in each palette and a dash of its
    // own, Qt's five styles for the first five dashes (the figures saved
    // before the sequence existed keep them), the long dash and the patterns
    // after it for the rest.
    void windowReadsTheCoreRows()
    {
        QSet<QString> words, names, colours, safeColours, dashes;
        for (const MethodRow &row : methodRows()) {
            const integrator::MethodRow &core = integrator::methodRow(row.method);
            QCOMPARE(row.facts, &core);
            QCOMPARE(QString::fromLatin1(row.word), QString::fromLatin1(core.word));
            QCOMPARE(QString::fromLatin1(row.name), QString::fromLatin1(core.name));
            const CurveLook standard = curveLook(row.colours, CurvePalette::Standard);
            const CurveLook safe = curveLook(row.colours, CurvePalette::ColourBlindSafe);
            QCOMPARE(standard.colour, QColor(core.colour.red, core.colour.green, core.colour.blue));
            QCOMPARE(safe.colour, QColor(core.colourBlindSafeColour.red, core.colourBlindSafeColour.green,
                                         core.colourBlindSafeColour.blue));
            QCOMPARE(standard.dash, core.dash < 5 ? dashStyle(core.dash) : Qt::CustomDashLine);
            QCOMPARE(standard.pattern, dashPattern(core.dash));
            words << QString::fromLatin1(row.word);
            names << QString::fromLatin1(row.name);
            colours << standard.colour.name();
            safeColours << safe.colour.name();
            QString dash = QString::number(standard.dash);
            for (qreal part : standard.pattern)
                dash += QLatin1Char(' ') + QString::number(part);
            dashes << dash;
        }
        const int count = integrator::methodCount;
        QCOMPARE(words.size(), count);
        QCOMPARE(names.size(), count);
        QCOMPARE(colours.size(), count);
        QCOMPARE(safeColours.size(), count);
        QCOMPARE(dashes.size(), count);
    }

    // The dash sequence: Qt's five, then the long dash (9 on, 3 off) and
    // after it one dot (1 on, 3 off) more for every number.
    void dashSequence_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Qt::PenStyle>("style");
        QTest::addColumn<QVector<qreal>>("pattern");
        QTest::newRow("0 solid") << 0 << Qt::SolidLine << QVector<qreal>{};
        QTest::newRow("1 dashed") << 1 << Qt::DashLine << QVector<qreal>{};
        QTest::newRow("2 dotted") << 2 << Qt::DotLine << QVector<qreal>{};
        QTest::newRow("3 dash-dotted") << 3 << Qt::DashDotLine << QVector<qreal>{};
        QTest::newRow("4 dash-dot-dotted") << 4 << Qt::DashDotDotLine << QVector<qreal>{};
        QTest::newRow("5 long dash") << 5 << Qt::CustomDashLine << QVector<qreal>{9, 3};
        QTest::newRow("6 long dash, dot") << 6 << Qt::CustomDashLine << QVector<qreal>{9, 3, 1, 3};
        QTest::newRow("8 long dash, three dots") << 8 << Qt::CustomDashLine << QVector<qreal>{9, 3, 1, 3, 1, 3, 1, 3};
    }
    void dashSequence()
    {
        QFETCH(int, number);
        QFETCH(Qt::PenStyle, style);
        QFETCH(QVector<qreal>, pattern);
        QCOMPARE(dashStyle(number), style);
        QCOMPARE(dashPattern(number), pattern);
        QCOMPARE(curveLook(numberedDashColours({}, {}, number), CurvePalette::Standard).pattern, pattern);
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
