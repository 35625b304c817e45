// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments of docs/experiments.md with y' = λy, the student's own λ
// (14 to 16 and 21), run in Quenlith's real window: every number the guide quotes
// is read off the window and found in that experiment's text.

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include "form.h"
#include "guide_text.h"
#include "invoke_slot.h"

// Each test opens a Form, sets its controls through apply, and reads back either an amplification
// label or the points of a chart series. What is read becomes text in the guide's notation, which
// checkSays then looks for inside one numbered section of the guide. A number therefore has to
// agree in two places, the window and the prose. The readout rows need only the controls set,
// while the series test must also call Solve and then Tick before there are points to read.
QT_CHARTS_USE_NAMESPACE

namespace {

// y' = λy with λ = re (real), T and NT, through the controls.
void apply(Form &window, double re, int T, int NT)
{
    // Index 3 has to remain the entry for y' = λy, since the equation is picked by position and
    // not by its text.
    window.findChild<QComboBox *>(QStringLiteral("equationComboBox"))->setCurrentIndex(3);
    // A QDoubleSpinBox rounds to its decimals and clamps to its range, so the rows with λ = -27.85
    // need at least two decimals here.
    window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaRealSpinBox"))->setValue(re);
    window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaImagSpinBox"))->setValue(0.0);
    window.findChild<QSpinBox *>(QStringLiteral("tSpinBox"))->setValue(T);
    window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(NT);
}

// The number in a readout, "Euler: |R(z)| = 4.0000 > 1, grows" gives "4.0000".
QString readoutNumber(const Form &window, const QString &label)
{
    const QString text = window.findChild<QLabel *>(label)->text();
    // The result stays text so that trailing zeros count, as in "4.0000". Without a match the
    // capture is empty, which the caller must test for.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= ([0-9.]+)")).match(text);
    return m.captured(1);
}

// Looks through the charts of every view in the window by object name. qFatal does not return, so
// no value is needed after it; a series that is not an XY series gives null.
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
    // QString::number writes an ASCII hyphen, which would never match the U+2212 in the guide.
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
        row("21 z = -50: trapezoidal", 21, -50, 20, 20, "trapezoidalAmplificationLabel", "|R(z)| = 0.9231");
        row("21 z = -50: BDF2", 21, -50, 20, 20, "bdf2AmplificationLabel", "BDF2: max |ζ| = 0.0985");
        row("16 λ = -27.80", 16, -27.80, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.80 gives 0.9920");
        row("16 λ = -27.85", 16, -27.85, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.85 gives 0.9996");
        row("16 λ = -27.86", 16, -27.86, 1, 10, "rungeKuttaAmplificationLabel", "λ = −27.86, gives 1.0011");
        row("16 λ = -52.92 at NT = 19", 16, -52.92, 1, 19, "rungeKuttaAmplificationLabel",
            "λ = −52.92: the readout reads 1.0000");
        row("16 λ = -52.93 at NT = 19", 16, -52.93, 1, 19, "rungeKuttaAmplificationLabel",
            "λ = −52.93 gives 1.0007");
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

    // The first three steps of a whole run at λ = -50, as the solution tabs
    // draw them and the guide writes them: in experiment 15 (z = -5) the
    // trapezoidal values alternate in sign and backward Euler's fall; in
    // experiment 21 (z = -50) the trapezoidal values ring and BDF2's, from
    // the same trapezoidal start step, are damped.
    void firstSteps_data()
    {
        QTest::addColumn<int>("experiment");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QString>("series");
        QTest::newRow("15 trapezoidal rings") << 15 << 1 << 10 << "trapezoidalSeries";
        QTest::newRow("15 backward Euler damps") << 15 << 1 << 10 << "backwardEulerSeries";
        QTest::newRow("21 trapezoidal rings") << 21 << 20 << 20 << "trapezoidalSeries";
        QTest::newRow("21 BDF2 damps") << 21 << 20 << 20 << "bdf2Series";
    }
    void firstSteps()
    {
        QFETCH(int, experiment);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QString, series);
        Form window;
        apply(window, -50, T, NT);
        invokeSlot(window, "Solve");
        for (int step = 0; step < 3; ++step)
            QVERIFY(invokeSlot(window, "Tick"));
        const QList<QPointF> points = seriesOf(window, series)->points();
        QCOMPARE(points.size(), 4);
        QStringList steps;
        for (int n = 1; n <= 3; ++n)
            steps << asGuideWrites(points[n].y());
        checkSays(experiment, steps.join(QStringLiteral(", ")) + QStringLiteral(" …"));
    }

    // Experiment 16 as a student does it: a click on the crossing, then the
    // arrow keys on the focused map, Shift for tenths, to the λ the guide
    // names; one step further Runge-Kutta grows.
    void limitFoundWithTheKeys_data()
    {
        QTest::addColumn<int>("NT");
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("beyond");
        QTest::newRow("NT = 10") << 10 << -27.85 << QStringLiteral("λ = −27.85 gives 0.9996")
                                 << QStringLiteral("λ = −27.86, gives 1.0011 and \"grows\"");
        QTest::newRow("NT = 19") << 19 << -52.92 << QStringLiteral("λ = −52.92: the readout reads 1.0000")
                                 << QStringLiteral("λ = −52.93 gives 1.0007 and \"grows\"");
    }
    void limitFoundWithTheKeys()
    {
        QFETCH(int, NT);
        QFETCH(double, target);
        QFETCH(QString, phrase);
        QFETCH(QString, beyond);
        Form window;
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(NT);
        window.findChild<QTabWidget *>(QStringLiteral("methodTabs"))->setCurrentIndex(3);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *map = window.findChild<QChartView *>(QStringLiteral("stabilityView"));
        QXYSeries *marker = seriesOf(window, QStringLiteral("stabilityMarkerSeries"));
        // The pixel where the curve crosses the real axis, z = -2.785.
        const QPoint crossing =
            map->mapFromScene(map->chart()->mapToScene(map->chart()->mapToPosition(QPointF(-2.785, 0.0), marker)));
        QTest::mouseClick(map->viewport(), Qt::LeftButton, Qt::NoModifier, crossing);
        QVERIFY(map->hasFocus());
        auto *real = window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaRealSpinBox"));
        const double dt = 1.0 / NT;
        // Within a pixel or so of the crossing, 0.04 in z.
        QVERIFY2(std::abs(real->value() * dt + 2.785) < 0.05, qPrintable(QString::number(real->value())));
        const int hundredths = qRound((target - real->value()) * 100.0);
        const Qt::Key toward = hundredths < 0 ? Qt::Key_Left : Qt::Key_Right;
        for (int i = 0; i < std::abs(hundredths) / 10; ++i)
            QTest::keyClick(map, toward, Qt::ShiftModifier);
        for (int i = 0; i < std::abs(hundredths) % 10; ++i)
            QTest::keyClick(map, toward);
        // The click's row of pixels lies within 0.04 of the axis in z: Down
        // and Up bring Im λ to 0.
        auto *imaginary = window.findChild<QDoubleSpinBox *>(QStringLiteral("lambdaImagSpinBox"));
        const int imaginaryHundredths = qRound(imaginary->value() * 100.0);
        const Qt::Key level = imaginaryHundredths > 0 ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < std::abs(imaginaryHundredths) / 10; ++i)
            QTest::keyClick(map, level, Qt::ShiftModifier);
        for (int i = 0; i < std::abs(imaginaryHundredths) % 10; ++i)
            QTest::keyClick(map, level);
        QCOMPARE(real->value(), target);
        QCOMPARE(imaginary->value(), 0.0);
        const QString reached = readoutNumber(window, QStringLiteral("rungeKuttaAmplificationLabel"));
        QVERIFY2(phrase.endsWith(reached), qPrintable(reached));
        checkSays(16, phrase);
        QTest::keyClick(map, Qt::Key_Left);
        const QString text = window.findChild<QLabel *>(QStringLiteral("rungeKuttaAmplificationLabel"))->text();
        QVERIFY2(text.endsWith(QStringLiteral("> 1, grows")) && beyond.contains(readoutNumber(window, QStringLiteral("rungeKuttaAmplificationLabel"))),
                 qPrintable(text));
        checkSays(16, beyond);
    }
};

QTEST_MAIN(TestStiffnessExperiments)
#include "tst_experiments_stiffness.moc"
