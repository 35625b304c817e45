// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments of docs/experiments.md with y' = λy, the student's own λ
// (14 to 16), run in Quenlith's real window: every number the guide quotes
// is read off the window and found in that experiment's text.

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include "form.h"
#include "guide_text.h"
#include "invoke_slot.h"

QT_CHARTS_USE_NAMESPACE

namespace {

// y' = λy with λ = re (real), T and NT, through the controls.
void apply(Form &window, double re, int T, int NT)
{
    window.findChild<QComboBox *>(QStringLiteral("equationComboBox"))->setCurrentIndex(3);
    window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaRealSpinBox"))->setValue(re);
    window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaImagSpinBox"))->setValue(0.0);
    window.findChild<QSpinBox *>(QStringLiteral("tSpinBox"))->setValue(T);
    window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(NT);
}

// The number in a readout, "Euler: |R(z)| = 4.0000 > 1, grows" gives "4.0000".
QString readoutNumber(const Form &window, const QString &label)
{
    const QString text = window.findChild<QLabel *>(label)->text();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= ([0-9.]+)")).match(text);
    return m.captured(1);
}

QXYSeries *seriesOf(const Form &window, const QString &name)
{
    for (QChartView *view : window.findChildren<QChartView *>())
        for (QAbstractSeries *s : view->chart()->series())
            if (s->objectName() == name)
                return qobject_cast<QXYSeries *>(s);
    qFatal("no series %s", qPrintable(name));
}

// "−0.43" as the guide writes it: two decimals and a true minus sign.
QString asGuideWrites(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

} // namespace

class TestStiffnessExperiments : public QObject
{
    Q_OBJECT

private slots:
    // The readouts under the stability map; `phrase` holds the number as
    // the guide quotes it.
    void readouts_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("phrase");
        const auto row = [](const char *name, int experiment, double lambda, int T, int NT, const char *label,
                            const char *phrase) {
            QTest::newRow(name) << experiment << lambda << T << NT << QString::fromLatin1(label)
                                << QString::fromUtf8(phrase);
        };
        row("14 z = -5: Euler", 14, -50, 1, 10, "eulerAmplificationLabel", "Euler 4.0000");
        row("14 z = -5: leapfrog", 14, -50, 1, 10, "leapFrogAmplificationLabel", "leapfrog 10.0990");
        row("14 z = -5: two-step", 14, -50, 1, 10, "twoStepAmplificationLabel", "two-step 8.5000");
        row("14 z = -5: Runge-Kutta", 14, -50, 1, 10, "rungeKuttaAmplificationLabel", "Runge-Kutta 13.7083");
        row("14 z = -5: backward Euler", 14, -50, 1, 10, "backwardEulerAmplificationLabel", "backward Euler 0.1667");
        row("14 z = -5: trapezoidal", 14, -50, 1, 10, "trapezoidalAmplificationLabel", "trapezoidal 0.4286");
        row("14 Runge-Kutta at NT = 17", 14, -50, 1, 17, "rungeKuttaAmplificationLabel", "NT = 17 (1.2616)");
        row("14 Runge-Kutta at NT = 18", 14, -50, 1, 18, "rungeKuttaAmplificationLabel", "NT = 18 (0.9887)");
        row("14 Euler at NT = 25", 14, -50, 1, 25, "eulerAmplificationLabel", "NT = 25 (1.0000");
        row("14 two-step at NT = 25", 14, -50, 1, 25, "twoStepAmplificationLabel", "NT = 25 (1.0000");
        row("14 Euler at NT = 24", 14, -50, 1, 24, "eulerAmplificationLabel", "NT = 24 (Euler 1.0833)");
        row("15 z = -50: backward Euler", 15, -50, 2, 2, "backwardEulerAmplificationLabel", "backward Euler reads 0.0196");
        row("15 z = -50: trapezoidal", 15, -50, 2, 2, "trapezoidalAmplificationLabel", "trapezoidal rule 0.9231");
        row("16 λ = -27.80", 16, -27.80, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.80 gives 0.9920");
        row("16 λ = -27.85", 16, -27.85, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.85 gives 0.9996");
        row("16 λ = -27.90", 16, -27.90, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.90 gives 1.0071");
    }
    void readouts()
    {
        QFETCH(int, experiment);
        QFETCH(double, lambda);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QString, label);
        QFETCH(QString, phrase);
        Form window;
        apply(window, lambda, T, NT);
        const QString number = readoutNumber(window, label);
        QVERIFY2(!number.isEmpty() && phrase.contains(number), qPrintable(number + QStringLiteral(" in ") + phrase));
        checkSays(experiment, phrase);
    }

    // Experiment 15: the first steps of a whole run, as the solution tabs
    // draw them; the trapezoidal values alternate in sign.
    void ringingAndDamping()
    {
        Form window;
        apply(window, -50, 1, 10);
        invokeSlot(window, "Solve");
        for (int step = 0; step < 3; ++step)
            QVERIFY(invokeSlot(window, "Tick"));
        const QList<QPointF> trapezoidal = seriesOf(window, QStringLiteral("trapezoidalSeries"))->points();
        const QList<QPointF> backward = seriesOf(window, QStringLiteral("backwardEulerSeries"))->points();
        QCOMPARE(trapezoidal.size(), 4);
        QStringList ringing;
        QStringList damping;
        for (int n = 1; n <= 3; ++n) {
            ringing << asGuideWrites(trapezoidal[n].y());
            damping << asGuideWrites(backward[n].y());
        }
        checkSays(15, ringing.join(QStringLiteral(", ")) + QStringLiteral(" …"));
        checkSays(15, damping.join(QStringLiteral(", ")) + QStringLiteral(" …"));
    }
};

QTEST_MAIN(TestStiffnessExperiments)
#include "tst_experiments_stiffness.moc"
