// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's saved figures: the names the dialog suggests say what each is,
// and every chart's data file reads back to exactly the numbers it draws.
#include <QtTest>

#include <QTemporaryDir>

#include <complex>

#include "chart_csv.h"
#include "chart_export.h"
#include "chooser_answer.h"
#include "command_line.h"
#include "headless_export.h"
#include "quenlith_table.h"
#include "window_probe.h"

using namespace probe;

namespace {

// Puts a fresh form into the state a test row asks for, through the same widgets a user would
// operate, and starts no run. The numbers are positions in the window: equation 0 is y' = -y, 1 is
// y' = y, 2 is y' = iy; method 0 is Euler's tab, 1 leapfrog's, 2 two-step's. Reordering the combo
// box entries or the tabs would change what the rows here mean.
void setUp(Form &window, int equation, int time, int steps, int method)
{
    child<QComboBox>(window, QStringLiteral("equationComboBox"))->setCurrentIndex(equation);
    child<QSpinBox>(window, QStringLiteral("tSpinBox"))->setValue(time);
    child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->setValue(steps);
    child<QTabWidget>(window, QStringLiteral("methodTabs"))->setCurrentIndex(method);
}

} // namespace

// Each test slot takes its rows from the slot of the same name ending in _data and builds a new
// Form per row, so no setting or curve carries over from one row to the next.
class TestQuenlithFigures : public QObject
{
    Q_OBJECT

private slots:
    // The image column is the name expected for the chart's picture and, with another ending, its
    // data; the window column is the name for a picture of the whole window. An error chart's name
    // holds no method, so in the first row leapfrog appears only in the window's name.
    void suggestedNamesSayWhatTheFigureIs_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("window");
        QTest::newRow("global error of y' = iy")
            << "globalErrorView" << 2 << 10 << 40 << 1 << "quenlith-oscillate-global-error-T10-NT40"
            << "quenlith-oscillate-leapfrog-window-T10-NT40";
        QTest::newRow("local error of y' = -y")
            << "localErrorView" << 0 << 1 << 2 << 0 << "quenlith-decay-local-error-T1-NT2"
            << "quenlith-decay-euler-window-T1-NT2";
        // A solution chart names its own method, the window the one shown.
        QTest::newRow("Runge-Kutta solution of y' = y, two-step shown")
            << "rungeKuttaView" << 1 << 20 << 100 << 2 << "quenlith-grow-runge-kutta-solution-T20-NT100"
            << "quenlith-grow-two-step-window-T20-NT100";
    }
    void suggestedNamesSayWhatTheFigureIs()
    {
        QFETCH(QString, view);
        QFETCH(int, equation);
        QFETCH(int, time);
        QFETCH(int, steps);
        QFETCH(int, method);
        QFETCH(QString, image);
        QFETCH(QString, window);
        Form form;
        setUp(form, equation, time, steps, method);
        QChartView *chart = probe::view(form, view);
        ChooserAnswer suggestions;  // cancels: nothing is written
        // The offered name is overwritten by the next export, so each one is compared before the
        // following call.
        exportChartImage(chart);
        QCOMPARE(suggestions.offered, image + QStringLiteral(".png"));
        exportChartData(chart);
        QCOMPARE(suggestions.offered, image + QStringLiteral(".csv"));
        exportWindowImage(chart);
        QCOMPARE(suggestions.offered, window + QStringLiteral(".png"));
    }

    void dataReadsBackToTheChart_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("steps");
        QTest::newRow("y' = iy, T = 10, 40 steps") << 2 << 10 << 40;
        // Leapfrog on decay blows up: errors far above the chart's top.
        QTest::newRow("y' = -y, T = 20, 100 steps") << 0 << 20 << 100;
        // The smallest run here: with Δt = 0.5 a solution curve has just four points, at t = 0,
        // 0.5, 1 and 1.5.
        QTest::newRow("y' = y, T = 1, 2 steps") << 1 << 1 << 2;
    }
    // One run fills the curves of every method, whichever tab is shown, so the loop can export all
    // the charts from a single form. The files go to a temporary folder that is deleted when the
    // row ends.
    void dataReadsBackToTheChart()
    {
        QFETCH(int, equation);
        QFETCH(int, time);
        QFETCH(int, steps);
        Form form;
        setUp(form, equation, time, steps, 0);
        runToEnd(form);
        QTemporaryDir folder;
        QStringList views{QStringLiteral("localErrorView"), QStringLiteral("globalErrorView")};
        for (const QString &method : methodNames)
            views << method + QStringLiteral("View");
        ChooserAnswer answer;
        for (const QString &name : views) {
            QChartView *chart = probe::view(form, name);
            answer.answer = folder.filePath(name + QStringLiteral(".csv"));
            exportChartData(chart);
            ChartCsv csv;
            QVERIFY2(readChartCsv(answer.answer, &csv), qPrintable(name));
            // Reading with value() makes a header that is too short fail the comparison instead of
            // indexing past its end.
            QCOMPARE(csv.header.value(1), QStringLiteral("chart: ") + chart->chart()->title());
            QVERIFY(csv.header.contains(QStringLiteral("time: %1").arg(time)));
            QVERIFY(csv.header.contains(QStringLiteral("steps: %1").arg(steps)));
            compareWithChart(csv, chart->chart(), [](int j) { return double(j); });
            // A failed check inside compareWithChart returns only from that helper, so the failure
            // has to be asked for here to stop this test too.
            if (QTest::currentTestFailed())
                return;

            // Columns named by what the chart draws.
            const bool solution = !name.contains(QStringLiteral("Error"));
            const QStringList columns = solution ? QStringList{"t/T", "Re y", "Im y"}
                                        : name.startsWith(QStringLiteral("local")) ? QStringList{"t/T", "local error"}
                                                                                   : QStringList{"t/T", "global error"};
            QCOMPARE(csv.columns, columns);
            if (!solution)
                continue;
            // Im y beside Re y, for the exact solution e^{λt} and for the
            // method: Euler's y_n = (1 + λΔt)^n, worked out here on its own.
            const QString method = name.left(name.size() - 4);
            // The same three equations as the combo box, as λ in y' = λy: -1, 1 and i.
            const std::complex<double> lambda = equation == 0 ? -1.0 : equation == 1 ? 1.0 : std::complex<double>(0.0, 1.0);
            const QVector<QPointF> exactRe = csv.series.value(method + QStringLiteral("ExactSeries"));
            const QVector<double> exactIm = csv.second.value(method + QStringLiteral("ExactSeries"));
            QCOMPARE(csv.secondColumn.value(method + QStringLiteral("ExactSeries")), QStringLiteral("Im y"));
            // Im y is stored apart from the points and matched to them by index, so equal lengths
            // must hold before the loop reads exactIm[i].
            QCOMPARE(exactIm.size(), exactRe.size());
            for (int i = 0; i < exactRe.size(); ++i) {
                // The file's x is t/T, hence the factor time: x = 0.5 with T = 10 is t = 5, where
                // y' = iy gives cos 5 + i sin 5. The tolerance is absolute while |y| is at most 1
                // and relative above that, so growing solutions are not held to digits a double
                // lacks.
                const std::complex<double> exact = std::exp(lambda * (exactRe[i].x() * time));
                QVERIFY(std::abs(exactRe[i].y() - exact.real()) <= 1e-12 * std::max(1.0, std::abs(exact)));
                QVERIFY(std::abs(exactIm[i] - exact.imag()) <= 1e-12 * std::max(1.0, std::abs(exact)));
            }
            const QVector<QPointF> re = csv.series.value(method + QStringLiteral("Series"));
            const QVector<double> im = csv.second.value(method + QStringLiteral("Series"));
            // The start and NT + 1 steps, as a whole run draws them.
            QCOMPARE(re.size(), steps + 2);
            QCOMPARE(im.size(), re.size());
            if (method != QStringLiteral("euler"))
                continue;
            // For y' = y with T = 1 and 2 steps the factor is 1.5, and the points must be 1, 1.5,
            // 2.25 and 3.375. For y' = -y with T = 20 and 100 steps it is 0.8.
            const std::complex<double> factor = 1.0 + lambda * (double(time) / steps);
            std::complex<double> y = 1.0;
            // y is multiplied after the body, so point n is compared with the n-th power and point
            // 0 with the starting value 1.
            for (int n = 0; n < re.size(); ++n, y *= factor) {
                QVERIFY(std::abs(re[n].y() - y.real()) <= 1e-12 * std::max(1.0, std::abs(y)));
                QVERIFY2(std::abs(im[n] - y.imag()) <= 1e-12 * std::max(1.0, std::abs(y)), qPrintable(QString::number(n)));
            }
        }
    }
    // Without --save the program opens its window with the settings given,
    // through the same path as a saved figure: the controls a user would set.
    void commandLineSetsUpTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("method");
        // The number of points expected in leapfrog's curve: 0 shows that no run took place.
        QTest::addColumn<int>("points");
        QTest::newRow("nothing given: the starting window") << QStringList() << 0 << 1 << 2 << 0 << 0;
        // A whole run: the start and NT + 1 steps.
        QTest::newRow("oscillation, T = 10, 40 steps, leapfrog, run")
            << QStringList{"--equation", "oscillation", "--time", "10", "--steps", "40", "--method", "leapfrog", "--run"}
            << 2 << 10 << 40 << 1 << 42;
    }

    void commandLineSetsUpTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, equation);
        QFETCH(int, time);
        QFETCH(int, steps);
        QFETCH(int, method);
        QFETCH(int, points);

        Form window;
        // The program's own name comes first, as in argv, and the row's arguments follow it.
        const CommandLine line = parseCommandLine(quenlithTable(), QStringList{"Quenlith"} + arguments);
        QCOMPARE(int(line.action), int(CommandLine::Action::OpenWindow));
        QCOMPARE(applyCommandLine(window, quenlithTable(), line), QString());

        QCOMPARE(child<QComboBox>(window, QStringLiteral("equationComboBox"))->currentIndex(), equation);
        QCOMPARE(child<QSpinBox>(window, QStringLiteral("tSpinBox"))->value(), time);
        QCOMPARE(child<QSpinBox>(window, QStringLiteral("ntSpinBox"))->value(), steps);
        QCOMPARE(child<QTabWidget>(window, QStringLiteral("methodTabs"))->currentIndex(), method);
        // Counted straight after applyCommandLine, with no event loop turned in between, so a run
        // asked for by --run must be complete when that call returns.
        QCOMPARE(series(window, QStringLiteral("leapFrogSeries"))->count(), points);
        // Holds for both rows: after a whole run Start must be ready for the next one.
        QVERIFY(child<QPushButton>(window, QStringLiteral("startButton"))->isEnabled());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQuenlithFigures)
#include "tst_quenlith_figures.moc"
