// SPDX-License-Identifier: GPL-3.0-or-later
// The Velmora window driven as a user would: start-up state, look, the linked
// controls, and runs of the schemes (ticked by hand).
#include <QtTest>

#include <QLineEdit>
#include <cmath>
#include <memory>
#include <vector>

#include "initial_profile.h"
#include "schemes.h"
#include "window_probe.h"

namespace {

// Operates a Form through its child widgets, looked up by object name, and checks the labels,
// charts and controls that result. Tests build their own windows, so no setting carries over from
// one test to the next. Runs are advanced by calling the Tick slot or through runToEnd, which
// makes the number of steps exact and independent of the timer. A scheme is named by its tab
// index, which also selects its entry in solutionViewNames.
constexpr int tabUpwind = 0;
constexpr int tabLaxWendroff = 2;

// The grid has 2^(exponent + 3) intervals, so 1 gives 16 and 4 gives 128. Setting the value the
// slider already has emits no signal and therefore changes nothing.
void setIntervalsBySlider(Form &window, int exponent)
{
    part<QSlider>(window, "nxSlider")->setValue(exponent);
}

void setSteps(Form &window, int steps)
{
    part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
}

// Types into the spin box's editor after selecting its text, key by key,
// and presses Return, which is when the box takes a typed number.
void typeIntoSpinBox(QSpinBox *spinBox, const QString &text)
{
    // The spin box keeps its editor as a child widget, so it can be found by type alone. Selecting
    // its text first makes the typed keys replace the old number instead of adding to it.
    QLineEdit *editor = spinBox->findChild<QLineEdit *>();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

QString label(const Form &window, const char *name)
{
    return part<QLabel>(window, name)->text();
}

// An empty list passes, so a caller that expects points has to check the size as well, as
// tinyGrids does for the error curves.
bool allFinite(const QList<QPointF> &points)
{
    for (const QPointF &p : points)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    return true;
}

} // namespace

class TestVelmoraWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpState()
    {
        Form window;
        QCOMPARE(label(window, "dxValueLabel"), QStringLiteral("0.625"));
        QCOMPARE(label(window, "dtValueLabel"), QStringLiteral("0.500"));
        QCOMPARE(label(window, "alphaValueLabel"), QStringLiteral("0.800"));
        QCOMPARE(label(window, "lValueLabel"), QStringLiteral("10.0"));
        QCOMPARE(label(window, "tValueLabel"), QStringLiteral("5.0"));

        auto *pulse = part<QComboBox>(window, "pulseComboBox");
        QCOMPARE(pulse->count(), 5);
        QCOMPARE(pulse->currentText(), QStringLiteral("Gauss"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pulse->itemData(i).toInt(), i);
        QCOMPARE(pulse->itemText(4), QStringLiteral("Wave packet"));

        auto *nx = part<QSpinBox>(window, "nxSpinBox");
        QCOMPARE(nx->value(), 16);
        QCOMPARE(nx->singleStep(), 16);
        QCOMPARE(nx->minimum(), 0);
        QCOMPARE(nx->maximum(), 128);
        QCOMPARE(part<QSlider>(window, "nxSlider")->value(), 1);
        QCOMPARE(part<QSlider>(window, "nxSlider")->maximum(), 4);
        QCOMPARE(part<QSpinBox>(window, "ntSpinBox")->value(), 10);
        QCOMPARE(part<QSlider>(window, "ntSlider")->value(), 10);

        auto *tabs = part<QTabWidget>(window, "schemeTabs");
        QCOMPARE(tabs->currentIndex(), tabUpwind);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Upwind"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Lax-Friedrichs"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Lax-Wendroff"));

        QTimer *timer = part<QTimer>(window, "timer");
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 30);
        QCOMPARE(timer->parent(), &window);

        for (const char *name : inputControlNames)
            QVERIFY2(part<QWidget>(window, name)->isEnabled(), name);
        // No snapshot yet; the live and exact curves wait empty.
        for (int scheme = 0; scheme < 3; ++scheme) {
            QVERIFY2(snapshotsOf(window, scheme).isEmpty(), solutionViewNames[scheme]);
            for (QAbstractSeries *series : chartOf(window, solutionViewNames[scheme])->series())
                QVERIFY2(static_cast<QLineSeries *>(series)->count() == 0, qPrintable(series->objectName()));
        }

        // The Gaussian pulse on 17 points, 1 at x = 2.5.
        const QList<QPointF> profile = pointsOf(window, "profileSeries");
        QCOMPARE(profile.size(), 17);
        QCOMPARE(profile[4], QPointF(2.5, 1.0));
        QCOMPARE(profile[16].x(), 10.0);
        // Error curves sampled at kappa = 0, 1/16, ..., 8/16.
        QCOMPARE(pointsOf(window, "laxWendroffDispersionSeries").size(), 9);
        QCOMPARE(barSetOf(window, "upwindDispersionBars")->count(), 8);
    }

    void lineSeriesLook_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QColor>("colour");
        for (const char *name : {"profileSeries", "upwindExactDispersionSeries",
                                 "laxExactDispersionSeries", "laxWendroffExactDispersionSeries",
                                 "upwindExactDissipationSeries", "laxExactDissipationSeries",
                                 "laxWendroffExactDissipationSeries"})
            QTest::newRow(name) << QString::fromLatin1(name) << QColor(Qt::blue);
        // Blue marks the initial profile and the exact curves, red the curves computed for a
        // scheme, so a reader can tell them apart in every error chart.
        for (const char *name : {"upwindDispersionSeries", "laxDispersionSeries",
                                 "laxWendroffDispersionSeries", "upwindDissipationSeries",
                                 "laxDissipationSeries", "laxWendroffDissipationSeries"})
            QTest::newRow(name) << QString::fromLatin1(name) << QColor(Qt::red);
    }
    void lineSeriesLook()
    {
        QFETCH(QString, series);
        QFETCH(QColor, colour);
        Form window;
        auto *line = part<QLineSeries>(window, qPrintable(series));
        QCOMPARE(line->pen().widthF(), 3.0);
        QCOMPARE(line->pen().style(), Qt::SolidLine);
        QCOMPARE(line->pen().capStyle(), Qt::SquareCap);
        QCOMPARE(line->pen().joinStyle(), Qt::BevelJoin);
        QCOMPARE(line->color(), colour);
    }

    // Every chart: title, legend hidden, antialiased, and its axes as the reader sees them.
    void chartLook_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("valueTitle");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("yMax");
        QTest::addColumn<int>("seriesCount");
        QTest::newRow("initial profile") << "profileView" << "Initial profile" << "" << 5.0 << 0.0 << 1.003 << 1;
        // Every linear scheme's tab alike.
        for (const SchemeRow &row : schemeRows()) {
            if (!row.isLinear())
                continue;
            const QString &s = row.prefix;
            const QByteArray prefix = s.toLatin1();
            const char *scheme = prefix.constData();
            QTest::addRow("%s dispersion", scheme) << s + "DispersionView" << "Dispersion error"
                                                   << QStringLiteral("\u03a9 / (c\u22c5\u03f0<sub>N</sub>)")
                                                   << 0.5 << 0.0 << 2.0 << 3;
            QTest::addRow("%s dissipation", scheme) << s + "DissipationView" << "Dissipation error"
                                                    << QStringLiteral("\u03b3 / (c\u22c5\u03f0<sub>N</sub>)")
                                                    << 0.5 << -3.0 << 3.0 << 3;
            // Before any run: the live and the exact curve, no snapshot.
            QTest::addRow("%s solution", scheme) << s + "SolutionView" << "Solution" << ""
                                                 << 10.0 << -0.5 << 1.5 << 2;
        }
    }
    void chartLook()
    {
        QFETCH(QString, view);
        QFETCH(QString, title);
        QFETCH(QString, valueTitle);
        QFETCH(double, xMax);
        QFETCH(double, yMin);
        QFETCH(double, yMax);
        QFETCH(int, seriesCount);
        Form window;
        auto *chartView = window.findChild<QChartView *>(view);
        QVERIFY(chartView);
        QVERIFY(chartView->renderHints() & QPainter::Antialiasing);
        QChart *chart = chartView->chart();
        QCOMPARE(chart->title(), title);
        QVERIFY(!chart->legend()->isVisible());
        QCOMPARE(chart->series().size(), seriesCount);

        const QList<QAbstractAxis *> horizontal = chart->axes(Qt::Horizontal);
        const QList<QAbstractAxis *> vertical = chart->axes(Qt::Vertical);
        QCOMPARE(vertical.size(), 1);
        auto *x = qobject_cast<QValueAxis *>(horizontal.first());
        auto *y = qobject_cast<QValueAxis *>(vertical.first());
        QVERIFY(x && y);
        QCOMPARE(x->min(), 0.0);
        QCOMPARE(x->max(), xMax);
        QCOMPARE(y->min(), yMin);
        QCOMPARE(y->max(), yMax);
        for (QValueAxis *axis : {x, y}) {
            QVERIFY(!axis->isLineVisible());
            QVERIFY(axis->isGridLineVisible());
            QCOMPARE(axis->gridLinePen().width(), 2);
            QCOMPARE(axis->gridLinePen().color(), QColor(Qt::gray));
        }
        if (valueTitle.isEmpty()) {
            // Profile and solution charts: grid lines without labels.
            QCOMPARE(horizontal.size(), 1);
            QVERIFY(!x->labelsVisible());
            QVERIFY(!y->labelsVisible());
        } else {
            QCOMPARE(x->titleText(), QStringLiteral("\u03f0 / \u03f0<sub>N</sub>"));
            QCOMPARE(x->tickCount(), 3);
            QVERIFY(x->labelsVisible());
            QCOMPARE(y->titleText(), valueTitle);
            QCOMPARE(y->tickCount(), 3);
            QCOMPARE(y->titleFont().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(y->titleFont().pointSize(), 14);
            // The bars hang on their own axis, hidden whole, and the chart's
            // value axis; a third horizontal axis, fixed and hanging on no
            // series, draws the default grid lines at every quarter width.
            QCOMPARE(horizontal.size(), 3);
            auto *barAxis = qobject_cast<QValueAxis *>(horizontal.at(1));
            QVERIFY(barAxis);
            QVERIFY(!barAxis->isVisible());
            auto *bars = qobject_cast<QBarSeries *>(chart->series().first());
            QVERIFY(bars);
            QCOMPARE(bars->attachedAxes(), (QList<QAbstractAxis *>{barAxis, y}));
            QCOMPARE(bars->barSets().first()->color(), QColor(Qt::darkGreen));
            auto *quarterLines = qobject_cast<QValueAxis *>(horizontal.at(2));
            QVERIFY(quarterLines);
            QVERIFY(quarterLines->isVisible());
            QVERIFY(!quarterLines->isLineVisible());
            QVERIFY(!quarterLines->labelsVisible());
            QVERIFY(quarterLines->isGridLineVisible());
            // The chart theme's own thin grid line, not the styled one.
            QChart themed;
            auto *plain = new QValueAxis;
            themed.addAxis(plain, Qt::AlignBottom);
            QCOMPARE(quarterLines->gridLinePen(), plain->gridLinePen());
            QCOMPARE(quarterLines->tickCount(), 5);
            for (QAbstractSeries *series : chart->series())
                QVERIFY(!series->attachedAxes().contains(quarterLines));
        }
    }

    void dissipationChartsShowTheZeroLine()
    {
        Form window;
        for (const char *name : {"upwindExactDissipationSeries", "laxExactDissipationSeries",
                                 "laxWendroffExactDissipationSeries"})
            QCOMPARE(pointsOf(window, name), (QList<QPointF>{{0.0, 0.0}, {0.5, 0.0}}));
        for (const char *name : {"upwindExactDispersionSeries", "laxExactDispersionSeries",
                                 "laxWendroffExactDispersionSeries"})
            QCOMPARE(pointsOf(window, name), (QList<QPointF>{{0.0, 0.0}, {0.5, 1.0}}));
    }

    // Rectangle on 16 intervals: |1 + 2 cos(pi j/8)| scaled so bar 1 is 1.5.
    void spectrumBarsOfRectangle()
    {
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Rectangle);
        // The ones lie at nodes 3, 4 and 5, symmetric about node 4, which gives the formula above.
        // Bin 0 is 3 and bin 1 is 1 + 2 cos(pi/8) = 2.8478, so bar 0 becomes 3 / 2.8478 * 1.5 =
        // 1.5802. Bar 0 stands above 1.5 because the constant bin is left out of the scaling.
        const double expected[] = {1.5802, 1.5, 1.2716, 0.9299, 0.5267, 0.1236, 0.2182, 0.4465};
        for (const char *name : barSeriesNames) {
            QBarSet *set = barSetOf(window, name);
            QVERIFY2(set, name);
            QCOMPARE(set->count(), 8);
            // Its name in a saved figure's legend.
            QCOMPARE(set->label(), QStringLiteral("Spectrum"));
            // The expected heights are written with four decimals, so half a unit of the last one
            // is the tightest bound they allow.
            for (int j = 0; j < 8; ++j)
                QVERIFY2(std::abs(set->at(j) - expected[j]) < 5e-5, name);
            auto *bars = part<QBarSeries>(window, name);
            // The bars' own axis comes first among the attached axes. It runs from 0 to the number
            // of bars, so the bars fill the chart's width however many there are.
            auto *hidden = qobject_cast<QValueAxis *>(bars->attachedAxes().first());
            QCOMPARE(hidden->min(), 0.0);
            QCOMPARE(hidden->max(), 8.0);
            QCOMPARE(bars->barWidth(), 0.24);
        }
    }

    // Up to 32 bars the width is 0.03 per bar, as in 8 * 0.03 = 0.24. At 64 bars that rule would
    // give 1.92, and the expected width is 0.64, which is 0.01 per bar.
    void barWidthFollowsBarCount_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("bars");
        QTest::addColumn<double>("width");
        QTest::newRow("16 intervals") << 1 << 8 << 0.24;
        QTest::newRow("32 intervals") << 2 << 16 << 0.48;
        QTest::newRow("64 intervals") << 3 << 32 << 0.96;
        QTest::newRow("128 intervals") << 4 << 64 << 0.64;
    }
    void barWidthFollowsBarCount()
    {
        QFETCH(int, exponent);
        QFETCH(int, bars);
        QFETCH(double, width);
        Form window;
        setIntervalsBySlider(window, exponent);
        for (const char *name : barSeriesNames) {
            QCOMPARE(barSetOf(window, name)->count(), bars);
            // Compared with a tolerance because a product such as 32 * 0.03 need not round to the
            // same double as the literal 0.96.
            QVERIFY(std::abs(part<QBarSeries>(window, name)->barWidth() - width) < 1e-12);
            QCOMPARE(qobject_cast<QValueAxis *>(part<QBarSeries>(window, name)->attachedAxes().first())->max(),
                     double(bars));
        }
    }

    void sliderSetsIntervals_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<QString>("dx");
        QTest::newRow("slider 1") << 1 << 16 << "0.625";
        QTest::newRow("slider 2") << 2 << 32 << "0.313"; // 0.3125, the half rounded up
        QTest::newRow("slider 3") << 3 << 64 << "0.156";
        QTest::newRow("slider 4") << 4 << 128 << "0.078";
    }
    void sliderSetsIntervals()
    {
        QFETCH(int, exponent);
        QFETCH(int, intervals);
        QFETCH(QString, dx);
        Form window;
        // The slider starts at 1, so setting it to 1 straight away would emit nothing and test
        // nothing. Going to 4 first makes the rows for 1, 2 and 3 real changes.
        setIntervalsBySlider(window, 4);
        setIntervalsBySlider(window, exponent);
        auto *nx = part<QSpinBox>(window, "nxSpinBox");
        QCOMPARE(nx->value(), intervals);
        // The step follows the value, so the next press of the up arrow doubles the grid.
        QCOMPARE(nx->singleStep(), intervals);
        QCOMPARE(label(window, "dxValueLabel"), dx);
        QCOMPARE(pointsOf(window, "profileSeries").size(), intervals + 1);
    }

    // setValue as a program would, or a whole value at once (pasted, then
    // Return): the value snaps
    // to the nearest power of two on a logarithmic scale.
    void spinBoxSnapsToPowersOfTwo_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("slider");
        // The borders are the geometric means of neighbouring powers. Between 8 and 16 it is
        // 11.31, so 11 goes down and 12 goes up; between 16 and 32 it is 22.63, between 32 and 64
        // it is 45.25, and between 64 and 128 it is 90.51. The slider has no position below 16, so
        // for the smaller grids it rests at 1.
        const int table[][3] = {{1, 1, 1},    {2, 2, 1},    {3, 4, 1},    {5, 4, 1},
                                {6, 8, 1},    {11, 8, 1},   {12, 16, 1},  {22, 16, 1},
                                {23, 32, 2},  {45, 32, 2},  {46, 64, 3},  {90, 64, 3},
                                {91, 128, 4}, {100, 128, 4}, {128, 128, 4}};
        for (const auto &row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1] << row[2];
    }
    void spinBoxSnapsToPowersOfTwo()
    {
        QFETCH(int, entered);
        QFETCH(int, intervals);
        QFETCH(int, slider);
        Form window;
        auto *nx = part<QSpinBox>(window, "nxSpinBox");
        // A value set by program takes effect at once, without Return, because keyboard tracking
        // concerns typed text only.
        nx->setValue(entered);
        QCOMPARE(nx->value(), intervals);
        QCOMPARE(nx->singleStep(), intervals);
        QCOMPARE(part<QSlider>(window, "nxSlider")->value(), slider);
        QCOMPARE(pointsOf(window, "profileSeries").size(), intervals + 1);

        // The same value pasted into the editor in one piece.
        Form pasted;
        auto *pastedSpin = part<QSpinBox>(pasted, "nxSpinBox");
        // setText replaces the whole content in one change, which is what a paste over a selection
        // does. The box reads the text when Return is pressed.
        pastedSpin->findChild<QLineEdit *>()->setText(QString::number(entered));
        QTest::keyClick(pastedSpin->findChild<QLineEdit *>(), Qt::Key_Return);
        QCOMPARE(pastedSpin->value(), intervals);
        QCOMPARE(part<QSlider>(pasted, "nxSlider")->value(), slider);
    }

    // The box takes a typed number whole, on Return, not key by key:
    // snapping every prefix turned a typed "128" into 16 ("1" -> 1, "12" ->
    // 16, "128" -> 16). Before Return the window keeps its 16 intervals.
    void typedNumberIsTakenWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("slider");
        QTest::newRow("1") << "1" << 1 << 1;
        QTest::newRow("2") << "2" << 2 << 1;
        QTest::newRow("5") << "5" << 4 << 1;
        QTest::newRow("9") << "9" << 8 << 1;
        // The typed 0 goes the way of an arrow press down: half of the old 16 is 8, which is
        // raised to the smallest grid the arrows reach. So 0 can be typed but never stays in the
        // box.
        QTest::newRow("0 halves 16 to 8, raised to 16") << "0" << 16 << 1;
        QTest::newRow("12 -> 16") << "12" << 16 << 1;
        QTest::newRow("45 -> 32") << "45" << 32 << 2;
        QTest::newRow("46 -> 64") << "46" << 64 << 3;
        QTest::newRow("100 -> 128") << "100" << 128 << 4;
        QTest::newRow("128 stays") << "128" << 128 << 4;
    }
    void typedNumberIsTakenWhole()
    {
        QFETCH(QString, typed);
        QFETCH(int, intervals);
        QFETCH(int, slider);
        Form window;
        auto *nx = part<QSpinBox>(window, "nxSpinBox");
        // With tracking off the box reports a typed number only when editing is finished. The
        // checks between the typing and Return depend on this.
        QVERIFY(!nx->keyboardTracking());
        QLineEdit *editor = nx->findChild<QLineEdit *>();
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // The digits are in the editor by now but not yet accepted, so both the value and the
        // drawn profile must still be those of the start-up grid.
        QCOMPARE(nx->value(), 16);
        QCOMPARE(pointsOf(window, "profileSeries").size(), 17);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(nx->value(), intervals);
        QCOMPARE(nx->singleStep(), intervals);
        QCOMPARE(part<QSlider>(window, "nxSlider")->value(), slider);
        QCOMPARE(pointsOf(window, "profileSeries").size(), intervals + 1);
    }

    // The step equals the value: up doubles, down goes through 0 to half, at least 16.
    void spinBoxArrows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("slider");
        QTest::newRow("16, up") << 16 << true << 32 << 2;
        QTest::newRow("32, up") << 32 << true << 64 << 3;
        // 128 + 128 lies above the maximum, so the box stays at 128 and nothing has to be snapped.
        QTest::newRow("128, up stays") << 128 << true << 128 << 4;
        // 128 - 128 is 0, from which the window goes to half of the previous grid, 64.
        QTest::newRow("128, down") << 128 << false << 64 << 3;
        QTest::newRow("64, down") << 64 << false << 32 << 2;
        QTest::newRow("32, down") << 32 << false << 16 << 1;
        QTest::newRow("16, down stays") << 16 << false << 16 << 1;
        // Half of 4 would be 2, but going down never ends below 16, so here the down arrow raises
        // the value. Going up has no such floor: 1 becomes 2.
        QTest::newRow("typed 4, down") << 4 << false << 16 << 1;
        QTest::newRow("typed 1, up") << 1 << true << 2 << 1;
        QTest::newRow("typed 8, up") << 8 << true << 16 << 1;
    }
    void spinBoxArrows()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, intervals);
        QFETCH(int, slider);
        // Each row runs twice, by a call to stepUp or stepDown and by an arrow key, in a new
        // window each time so that the second pass starts from the same state.
        for (bool byKey : {false, true}) {
            Form window;
            auto *nx = part<QSpinBox>(window, "nxSpinBox");
            nx->setValue(start);
            // The start values are powers of two and survive the snapping. If one did not, the
            // step would be wrong and the later checks would mislead.
            QCOMPARE(nx->value(), start);
            if (byKey)
                QTest::keyClick(nx, up ? Qt::Key_Up : Qt::Key_Down);
            else if (up)
                nx->stepUp();
            else
                nx->stepDown();
            QCOMPARE(nx->value(), intervals);
            QCOMPARE(nx->singleStep(), intervals);
            QCOMPARE(part<QSlider>(window, "nxSlider")->value(), slider);
        }
    }

    // The time-step pair mirrors itself; the pulse and so the spectrum stay.
    void timeStepControlsMirror_data()
    {
        QTest::addColumn<bool>("bySlider");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("dt");
        QTest::addColumn<QString>("alpha");
        QTest::newRow("slider to 50") << true << 50 << "0.100" << "0.160";
        QTest::newRow("spin box to 100") << false << 100 << "0.050" << "0.080";
        // dt = 5 / 16 = 0.3125 is shown as 0.313, while the Courant number comes from the
        // unrounded value: 0.3125 / 0.625 = 0.5.
        QTest::newRow("spin box to 16") << false << 16 << "0.313" << "0.500";
    }
    void timeStepControlsMirror()
    {
        QFETCH(bool, bySlider);
        QFETCH(int, steps);
        QFETCH(QString, dt);
        QFETCH(QString, alpha);
        Form window;
        QList<QBarSet *> setsBefore;
        QList<QList<qreal>> heightsBefore;
        // The spies are held by pointer because a QSignalSpy is a QObject and can be neither
        // copied nor moved into a vector. They have to exist before the step count changes, or
        // they would miss the signals.
        std::vector<std::unique_ptr<QSignalSpy>> barEdits;
        for (const char *name : barSeriesNames) {
            QBarSet *set = barSetOf(window, name);
            setsBefore.append(set);
            heightsBefore.append(barValues(set));
            // Replaced, added and removed values are watched separately, since equal heights at
            // the end would not show that the bars had been rewritten with the same numbers.
            barEdits.push_back(std::make_unique<QSignalSpy>(set, &QBarSet::valueChanged));
            barEdits.push_back(std::make_unique<QSignalSpy>(set, &QBarSet::valuesAdded));
            barEdits.push_back(std::make_unique<QSignalSpy>(set, &QBarSet::valuesRemoved));
        }
        const QList<QPointF> dispersionBefore = pointsOf(window, "upwindDispersionSeries");

        if (bySlider)
            part<QSlider>(window, "ntSlider")->setValue(steps);
        else
            part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
        QCOMPARE(part<QSlider>(window, "ntSlider")->value(), steps);
        QCOMPARE(part<QSpinBox>(window, "ntSpinBox")->value(), steps);
        QCOMPARE(label(window, "dtValueLabel"), dt);
        QCOMPARE(label(window, "alphaValueLabel"), alpha);
        QCOMPARE(label(window, "dxValueLabel"), QStringLiteral("0.625"));

        // No spectrum recomputed: the same bar sets, with the same heights,
        // and not one bar touched.
        int k = 0;
        for (const char *name : barSeriesNames) {
            QCOMPARE(barSetOf(window, name), setsBefore.at(k));
            // The index moves on in this second comparison only, so both lines look at the same
            // chart's entry.
            QCOMPARE(barValues(barSetOf(window, name)), heightsBefore.at(k++));
        }
        for (const auto &edits : barEdits)
            QCOMPARE(edits->count(), 0);
        // The error curves follow the new Courant number.
        QVERIFY(pointsOf(window, "upwindDispersionSeries") != dispersionBefore);
    }

    // Bars edited in place (heights replaced, bars added and removed at the
    // end) must draw exactly what a spectrum given to a new chart draws.
    void spectrumEditedInPlaceDrawsLikeANewOne()
    {
        // One window stays as it starts, the other takes a detour and comes back to the same
        // settings. On the way its bars grow from 8 to 32 and shrink to 8 again, with a change of
        // pulse in between, so replacing, adding and removing all take place.
        Form fresh;
        Form edited;
        part<QComboBox>(edited, "pulseComboBox")->setCurrentIndex(Form::Rectangle);
        part<QSpinBox>(edited, "nxSpinBox")->setValue(64);
        part<QComboBox>(edited, "pulseComboBox")->setCurrentIndex(Form::Gauss);
        part<QSpinBox>(edited, "nxSpinBox")->setValue(16);
        for (Form *window : {&fresh, &edited}) {
            // The pictures are compared pixel by pixel, which makes sense only for windows of the
            // same size.
            window->resize(1200, 700);
            window->show();
        }
        // Both windows laid out alike first: on a loaded machine a layout
        // request may still be pending after a few rounds of events.
        for (const char *view : {"upwindDispersionView", "laxDissipationView"})
            QTRY_COMPARE(part<QChartView>(edited, view)->size(), part<QChartView>(fresh, view)->size());
        // Lets pending layout and paint requests finish before the charts are grabbed.
        QCoreApplication::processEvents();
        for (const char *view : {"upwindDispersionView", "laxDissipationView"}) {
            const QImage expected = part<QChartView>(fresh, view)->grab().toImage();
            QCOMPARE(part<QChartView>(edited, view)->grab().toImage(), expected);
        }
    }

    void pulseChoiceRedrawsProfileAndSpectrum()
    {
        Form window;
        // Kept so that the test can tell a redrawn spectrum from one that never changed; six equal
        // charts alone would not prove it.
        const QList<qreal> gaussHeights = barValues(barSetOf(window, "laxDissipationBars"));
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Step);
        // Every chart shows the step's spectrum: one dark green set of eight
        // bars with the new heights, the same in all six charts.
        const QList<qreal> stepHeights = barValues(barSetOf(window, "laxDissipationBars"));
        QCOMPARE(stepHeights.size(), 8);
        QVERIFY(stepHeights != gaussHeights);
        for (const char *name : barSeriesNames) {
            QBarSet *set = barSetOf(window, name);
            QVERIFY2(set, name);
            QCOMPARE(barValues(set), stepHeights);
            QCOMPARE(set->color(), QColor(Qt::darkGreen));
            QCOMPARE(set->label(), QStringLiteral("Spectrum"));
        }
        const QList<QPointF> profile = pointsOf(window, "profileSeries");
        QCOMPARE(profile.size(), 17);
        // Node 3 is at 1.875, left of the jump. Node 4 is at exactly 2.5 and already belongs to
        // the upper side.
        QCOMPARE(profile[3].y(), 0.0);
        QCOMPARE(profile[4].y(), 1.0);
        QCOMPARE(profile[16].y(), 1.0);
        QCOMPARE(label(window, "dxValueLabel"), QStringLiteral("0.625"));
    }

    // A complete run makes NT + 1 steps; snapshots after t first exceeds 1 ... 5.
    void runSnapshots_data()
    {
        // Tick 0 in snapshotTicks stands for the initial level, drawn before the first step. The
        // ticks column is one more than the last snapshot's tick, for the tick that only ends the
        // run.
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QList<int>>("snapshotTicks");
        QTest::addColumn<int>("ticks");
        // dt = 0.5: t = 1.0, 2.0, ... are not past the counter; snapshots at
        // t = 0, 1.5, 2.5, 3.5, 4.5, 5.5; 11 steps and one tick that ends the run.
        const QList<int> halfSteps{0, 3, 5, 7, 9, 11};
        // dt = 0.25: snapshots at t = 0, 1.25, 2.25, 3.25, 4.25, 5.25.
        const QList<int> quarterSteps{0, 5, 9, 13, 17, 21};
        QTest::newRow("NT 10, upwind") << 10 << 0 << halfSteps << 12;
        QTest::newRow("NT 10, lax-friedrichs") << 10 << 1 << halfSteps << 12;
        QTest::newRow("NT 10, lax-wendroff") << 10 << 2 << halfSteps << 12;
        QTest::newRow("NT 20, upwind") << 20 << 0 << quarterSteps << 22;
        QTest::newRow("NT 20, lax-wendroff") << 20 << 2 << quarterSteps << 22;
    }
    void runSnapshots()
    {
        QFETCH(int, steps);
        QFETCH(int, scheme);
        QFETCH(QList<int>, snapshotTicks);
        QFETCH(int, ticks);
        Form window;
        setSteps(window, steps);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        const RunRecord run = runToEnd(window);
        QCOMPARE(run.snapshotTicks, snapshotTicks);
        QCOMPARE(run.ticks, ticks);
        // The newest curve at full opacity, all earlier ones dimmed.
        QCOMPARE(run.opacities, (QList<qreal>{0.5, 0.5, 0.5, 0.5, 0.5, 1.0}));
        // The charts of the other two schemes must stay without snapshots, so a run draws only
        // under its own tab.
        for (int other = 0; other < 3; ++other)
            if (other != scheme)
                QVERIFY(snapshotsOf(window, other).isEmpty());
        // Each snapshot has a point per grid node, spanning 0 ... 10.
        for (const QList<QPointF> &snapshot : run.snapshots) {
            QCOMPARE(snapshot.size(), 17);
            QCOMPARE(snapshot.last().x(), 10.0);
        }
        // The snapshot series hang on the chart's own two axes.
        QChart *chart = chartOf(window, solutionViewNames[scheme]);
        for (QAbstractSeries *series : chart->series())
            QCOMPARE(series->attachedAxes(), (QList<QAbstractAxis *>{chart->axes(Qt::Horizontal).first(),
                                                                     chart->axes(Qt::Vertical).first()}));

        // A second run starts over: charts emptied, same snapshots again.
        const RunRecord again = runToEnd(window);
        // Equal ticks show that the time and the snapshot counter start again from zero. Equal
        // points show that the second run begins from the initial profile and not from where the
        // first one ended.
        QCOMPARE(again.snapshotTicks, snapshotTicks);
        QCOMPARE(again.snapshots, run.snapshots);
    }

    void controlsLockedDuringARun()
    {
        Form window;
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(part<QTimer>(window, "timer")->isActive());
        for (const char *name : inputControlNames)
            QVERIFY2(!part<QWidget>(window, name)->isEnabled(), name);
        // The controls are checked again after one step, since a tick that does not end the run
        // must not unlock them.
        invokeSlot(window, "Tick");
        for (const char *name : inputControlNames)
            QVERIFY2(!part<QWidget>(window, name)->isEnabled(), name);
        // With the one above these make 12 ticks: 11 steps for NT = 10 and the tick that ends the
        // run. One fewer would leave the timer active and the controls locked.
        for (int tick = 0; tick < 11; ++tick)
            invokeSlot(window, "Tick");
        QVERIFY(!part<QTimer>(window, "timer")->isActive());
        for (const char *name : inputControlNames)
            QVERIFY2(part<QWidget>(window, name)->isEnabled(), name);
    }

    // a = 1: every scheme moves the rectangle exactly one point per step.
    void unitCourantNumberShiftsExactly_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("upwind") << 0;
        QTest::newRow("lax-friedrichs") << 1;
        QTest::newRow("lax-wendroff") << 2;
    }
    void unitCourantNumberShiftsExactly()
    {
        QFETCH(int, scheme);
        Form window;
        // 32 intervals and 16 steps give dx = dt = 0.3125, which a double holds exactly, so a is
        // exactly 1. Each scheme then reduces to the left neighbour's value: for Lax-Wendroff the
        // factor 1 - a * a is 0 and the other terms leave l.
        setIntervalsBySlider(window, 2);
        setSteps(window, 16);
        QCOMPARE(label(window, "alphaValueLabel"), QStringLiteral("1.000"));
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Rectangle);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        const RunRecord run = runToEnd(window);
        // dt = 0.3125: past 1, 2, 3, 4, 5 after steps 4, 7, 10, 13, 17.
        QCOMPARE(run.snapshotTicks, (QList<int>{0, 4, 7, 10, 13, 17}));
        for (int s = 0; s < run.snapshots.size(); ++s) {
            // One point per step makes the tick number the distance travelled. After 17 steps the
            // last one is at node 28 of 32, so the rectangle never meets the right end, and only
            // zeros come in from the left.
            const int shift = run.snapshotTicks[s];
            const QList<QPointF> &snapshot = run.snapshots[s];
            QCOMPARE(snapshot.size(), 33);
            for (int i = 0; i < 33; ++i) {
                // Ones at 5 ... 11 at the start (x = 1.5625 ... 3.4375).
                const double expected = (i - shift >= 5 && i - shift <= 11) ? 1.0 : 0.0;
                QCOMPARE(snapshot[i].y(), expected);
            }
        }
    }

    // Upwind at a = 6.4 blows up; the run stops at the first step past |u| = 10,
    // and the next run again draws its snapshots after t = 1, 2, 3, 4, 5.
    void unstableRunStopsAtTheBound()
    {
        Form window;
        setIntervalsBySlider(window, 4);
        setSteps(window, 10);
        QCOMPARE(label(window, "alphaValueLabel"), QStringLiteral("6.400"));

        // Where the bound is crossed, worked out with the scheme alone.
        std::vector<double> u = advection::samplePulse(advection::Pulse::Gauss, 129, 10.0 / 128);
        // advanceOneStep reads one level and writes the other, so it needs a second buffer of the
        // same size.
        std::vector<double> next(u.size());
        int crossing = 0;
        double t = 0.0;
        // Starts at 1 for the initial level, which the window draws before any step.
        int snapshots = 1;
        int counter = 1;
        while (crossing == 0) {
            advection::advanceOneStep(advection::Scheme::Upwind, 6.4, u, next);
            u = next;
            t += 0.5;
            // Counted before the bound is tested, so a snapshot falling on the crossing step is
            // included in the expected number.
            if (t > counter) {
                ++counter;
                ++snapshots;
            }
            const auto range = std::minmax_element(u.begin(), u.end());
            // Either side of the band ends the loop. The step number is t / 0.5, with 0.5 added so
            // that the conversion to int rounds instead of cutting off.
            if (*range.second > 10.0 || *range.first < -10.0)
                crossing = int(t / 0.5 + 0.5);
        }
        // A complete run takes 11 steps, so a crossing by step 10 shows that the bound ends this
        // run and not the time limit.
        QVERIFY(crossing <= 10);

        const RunRecord run = runToEnd(window);
        // A run that leaves the band ends on that very step, without the extra tick of a complete
        // run.
        QCOMPARE(run.ticks, crossing);
        QCOMPARE(run.snapshots.size(), snapshots);
        QVERIFY(!part<QTimer>(window, "timer")->isActive());
        for (const char *name : inputControlNames)
            QVERIFY2(part<QWidget>(window, name)->isEnabled(), name);

        // Back on 16 intervals the Courant number is 0.8 and the run is complete again. Its usual
        // ticks show that the stopped run left nothing behind in the counter.
        setIntervalsBySlider(window, 1);
        const RunRecord next16 = runToEnd(window);
        QCOMPARE(next16.snapshotTicks, (QList<int>{0, 3, 5, 7, 9, 11}));
    }

    // A run started after another window died mid-run is not shifted.
    void snapshotCounterBelongsToTheWindow()
    {
        {
            // Held by pointer in a scope of its own, so the window is destroyed in the middle of
            // its run, before the next one is created.
            auto abandoned = std::make_unique<Form>();
            part<QPushButton>(*abandoned, "startButton")->click();
            for (int tick = 0; tick < 5; ++tick) // t = 2.5: the counter has moved on to 3
                invokeSlot(*abandoned, "Tick");
        }
        Form window;
        // A counter shared between windows would still stand at 3, and the first snapshot after
        // the start would come only once t had passed 3.
        QCOMPARE(runToEnd(window).snapshotTicks, (QList<int>{0, 3, 5, 7, 9, 11}));
    }

    // A tab switch records the scheme for the next run and changes nothing drawn.
    void tabSwitchOnlyChoosesTheScheme()
    {
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Rectangle);
        // The run comes first so that there are snapshots on the charts which a tab switch could
        // wrongly remove.
        runToEnd(window);
        QCOMPARE(snapshotsOf(window, tabUpwind).size(), 6);

        const QList<QPointF> profile = pointsOf(window, "profileSeries");
        QList<QBarSet *> sets;
        QList<QList<qreal>> heights;
        for (const char *name : barSeriesNames) {
            sets.append(barSetOf(window, name));
            heights.append(barValues(sets.last()));
        }
        // The list holds pointers, so the comparison after the switch proves that the same series
        // objects are still in place and not equal copies.
        const QList<QAbstractSeries *> upwindSnapshots =
            chartOf(window, "upwindSolutionView")->series();
        const QList<QPointF> curve = pointsOf(window, "laxWendroffDissipationSeries");

        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(tabLaxWendroff);
        QCOMPARE(pointsOf(window, "profileSeries"), profile);
        int k = 0;
        for (const char *name : barSeriesNames) {
            QCOMPARE(barSetOf(window, name), sets.at(k));
            QCOMPARE(barValues(barSetOf(window, name)), heights.at(k++));
        }
        QCOMPARE(chartOf(window, "upwindSolutionView")->series(), upwindSnapshots);
        QCOMPARE(pointsOf(window, "laxWendroffDissipationSeries"), curve);

        // The next run draws in the Lax-Wendroff chart.
        const RunRecord run = runToEnd(window);
        QCOMPARE(run.snapshots.size(), 6);
        // Starting a run clears the snapshots of all schemes, so the upwind chart is emptied
        // although the new run draws elsewhere.
        QVERIFY(snapshotsOf(window, tabUpwind).isEmpty());
        QCOMPARE(snapshotsOf(window, tabLaxWendroff).size(), 6);
    }

    // The step is the pulse whose two ends differ, 0 on the left and 1 on the right, so a mixed-up
    // or wrapped end shows at once. The initial level is among the snapshots and is checked with
    // the rest.
    void stepKeepsItsBoundaryValues()
    {
        Form window;
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(Form::Step);
        for (int scheme = 0; scheme < 3; ++scheme) {
            part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
            for (const QList<QPointF> &snapshot : runToEnd(window).snapshots) {
                QCOMPARE(snapshot.first().y(), 0.0);
                QCOMPARE(snapshot.last().y(), 1.0);
            }
        }
    }

    // Grids of 1 or 2 intervals: no bin besides the constant one, so no
    // maximum to scale by; bars are 0, nothing non-finite, runs still work.
    void tinyGrids_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("samples");
        // The columns follow from the grid: intervals / 2 bars, and (intervals + 1) / 2 + 1
        // samples on the error curves, rounded down. One interval gives 0 bars and 2 samples, two
        // intervals give 1 bar and 2 samples.
        QTest::newRow("1 interval") << "1" << 1 << 0 << 2;
        QTest::newRow("2 intervals") << "2" << 2 << 1 << 2;
    }
    void tinyGrids()
    {
        QFETCH(QString, typed);
        QFETCH(int, intervals);
        QFETCH(int, bars);
        QFETCH(int, samples);
        for (int pulse = 0; pulse < 4; ++pulse) {
            Form window;
            part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(pulse);
            typeIntoSpinBox(part<QSpinBox>(window, "nxSpinBox"), typed);
            QCOMPARE(part<QSpinBox>(window, "nxSpinBox")->value(), intervals);
            QCOMPARE(label(window, "dxValueLabel"), QString::number(10.0 / intervals, 'f', 3));

            for (const char *name : barSeriesNames) {
                QBarSet *set = barSetOf(window, name);
                QCOMPARE(set->count(), bars);
                for (int j = 0; j < set->count(); ++j)
                    QCOMPARE(set->at(j), 0.0);
                auto *bar = part<QBarSeries>(window, name);
                auto *hidden = qobject_cast<QValueAxis *>(bar->attachedAxes().first());
                QCOMPARE(hidden->min(), 0.0);
                // No bar: the hidden axis keeps the unit range 0 ... 1.
                QCOMPARE(hidden->max(), double(qMax(bars, 1)));
                // The rule of 0.03 per bar holds down to nothing: width 0 without bars and 0.03
                // with one.
                QCOMPARE(bar->barWidth(), bars * 0.03);
            }
            for (const char *name : {"upwindDispersionSeries", "laxDispersionSeries",
                                     "laxWendroffDispersionSeries", "upwindDissipationSeries",
                                     "laxDissipationSeries", "laxWendroffDissipationSeries"}) {
                QCOMPARE(pointsOf(window, name).size(), samples);
                QVERIFY2(allFinite(pointsOf(window, name)), name);
            }

            // The charts paint such a grid as well (every tab once).
            for (int scheme = 0; scheme < 3; ++scheme) {
                // Each tab has to be brought to the front before the grab, because a tab widget
                // paints its current page only.
                part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
                QVERIFY(!window.grab().isNull());
            }

            const QList<QPointF> profile = pointsOf(window, "profileSeries");
            QCOMPARE(profile.size(), intervals + 1);
            for (int scheme = 0; scheme < 3; ++scheme) {
                part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
                const RunRecord run = runToEnd(window);
                // The number of ticks depends on NT alone, so even the smallest grid goes through
                // 11 steps and the ending tick.
                QCOMPARE(run.ticks, 12);
                QCOMPARE(run.snapshots.size(), 6);
                for (const QList<QPointF> &snapshot : run.snapshots) {
                    QVERIFY(allFinite(snapshot));
                    // The ends never move; with one interval that is everything.
                    QCOMPARE(snapshot.first(), profile.first());
                    // On two intervals only the middle node can move, so both ends are compared
                    // with the profile at every snapshot.
                    QCOMPARE(snapshot.last(), profile.last());
                }
            }
        }
    }
};

// Supplies main and runs the private slots as tests. The moc output is included after it because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestVelmoraWindow)
#include "tst_velmora_window.moc"
