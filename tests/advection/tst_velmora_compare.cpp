// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare schemes" in the real window: every scheme's curve is, to the last
// bit, the level its own tab reaches at the end of its run; the table's
// numbers are recomputed here from those levels; the window follows the
// settings, the palette and the two grids.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "compare_window.h"
#include "compare_window_view.h"
#include "exact_solution.h"
#include "scheme_rows.h"
#include "scheme_run.h"
#include "window_probe.h"

// Drives a Form through its named child widgets, opens the CompareWindow it owns, and checks that
// window's chart and table against values worked out again with the core's functions. The helpers
// below set the controls, open the window and look curves up by name; each test builds a Form of
// its own. The comparison is computed in the background, so a test changes a control, waits until
// isUpToDate() holds and only then reads curves or cells. Slots ending in _data supply the rows
// for the test of the same name.
Q_DECLARE_METATYPE(advection::Pulse)
Q_DECLARE_METATYPE(advection::Boundary)

namespace {

// Compares bit patterns with memcmp because QPointF's own == is tolerant and would accept curves
// that differ in the last digits. Two consequences follow: 0.0 and -0.0 count as different, and a
// NaN equals a NaN of the same bits. Lists of different length are unequal, and two empty lists
// are equal.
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

// Returns null both when no window of that name appears after the click and when its result is not
// ready within 10 seconds, so callers check the pointer before using it. The window is a child of
// the Form, and the pointer is good only while that Form lives.
CompareWindow *openComparison(Form &window)
{
    part<QPushButton>(window, "compareButton")->click();
    auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
    // The job runs on the thread pool; its result comes back through the event loop.
    if (compare && !QTest::qWaitFor([compare] { return compare->isUpToDate(); }, 10000))
        return nullptr;
    return compare;
}

// Keeps the chart's own order and one entry per series. A series that is not a QLineSeries would
// come out as a null entry, not be left out, so the size still counts it but dereferencing it
// would crash.
QList<QLineSeries *> curvesOf(const CompareWindow &compare)
{
    QList<QLineSeries *> curves;
    for (QAbstractSeries *series : compare.compareView->chart()->series())
        curves << qobject_cast<QLineSeries *>(series);
    return curves;
}

// The names must be unique in the chart, since the first match wins. A missing name gives null; a
// test that wants a readable failure checks for it before use.
QLineSeries *curveNamed(const CompareWindow &compare, const QString &name)
{
    for (QLineSeries *curve : curvesOf(compare))
        if (curve->name() == name)
            return curve;
    return nullptr;
}

// The enum values are used directly as combo box indexes, so the boxes must list their entries in
// the order of Pulse and Boundary. The limiter is passed as an index already, and the tests cast
// it to Limiter under the same assumption.
void setUp(Form &window, advection::Pulse pulse, int intervals, int timeSteps, int limiter,
           advection::Boundary boundary = advection::Boundary::Held, double packetWaveNumber = 0.0)
{
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
    part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(static_cast<int>(boundary));
    part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
    part<QSpinBox>(window, "ntSpinBox")->setValue(timeSteps);
    // Zero stands for "not the packet" and leaves the spin box at its present value.
    if (packetWaveNumber > 0.0)
        part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(packetWaveNumber);
    part<QComboBox>(window, "limiterComboBox")->setCurrentIndex(limiter);
}

} // namespace

class TestVelmoraCompare : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary pulse, grid, limiter and ends together. With alpha = 5 * intervals / (10 *
    // timeSteps), 64 intervals on 50 steps give 0.64 and 128 on 80 give 0.8; apart from the row
    // marked unstable, every row stays below 1. The limiter numbers are combo box indexes: 0
    // minmod, 1 superbee, 2 MC, 3 van Leer.
    void curvesAndTableAreTheTabsRuns_data()
    {
        QTest::addColumn<advection::Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<int>("limiter");
        QTest::addColumn<advection::Boundary>("boundary");
        QTest::addColumn<double>("packetWaveNumber"); // 0: not the packet
        const auto held = advection::Boundary::Held;
        const auto periodic = advection::Boundary::Periodic;
        QTest::newRow("rectangle, 64 intervals, 50 steps, minmod")
            << advection::Pulse::Rectangle << 64 << 50 << 0 << held << 0.0;
        QTest::newRow("gauss, 32 intervals, 23 steps, superbee")
            << advection::Pulse::Gauss << 32 << 23 << 1 << held << 0.0;
        QTest::newRow("step, 128 intervals, 100 steps, van Leer")
            << advection::Pulse::Step << 128 << 100 << 3 << held << 0.0;
        // alpha = 6.4: every run leaves the band and stops early.
        QTest::newRow("super-gauss, 128 intervals, 10 steps (unstable)")
            << advection::Pulse::SuperGauss << 128 << 10 << 0 << held << 0.0;
        // The step goes round: its jump comes in again at x = 0 where held
        // ends would hold u0(0).
        QTest::newRow("periodic step, 64 intervals, 50 steps, minmod")
            << advection::Pulse::Step << 64 << 50 << 0 << periodic << 0.0;
        QTest::newRow("periodic rectangle, 32 intervals, 23 steps, MC")
            << advection::Pulse::Rectangle << 32 << 23 << 2 << periodic << 0.0;
        QTest::newRow("periodic wave packet, 128 intervals, 80 steps, kappa0 = 0.25")
            << advection::Pulse::WavePacket << 128 << 80 << 0 << periodic << 0.25;
        QTest::newRow("held wave packet, 64 intervals, 40 steps, kappa0 = 0.4")
            << advection::Pulse::WavePacket << 64 << 40 << 1 << held << 0.4;
    }
    // The comparison is finished before the loop runs the first tab, so agreement means two
    // separate computations reached the same level. Each pass of the loop then runs one tab,
    // compares its points with the curve of that title and rebuilds the table line from the tab's
    // points.
    void curvesAndTableAreTheTabsRuns()
    {
        QFETCH(advection::Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(int, limiter);
        QFETCH(advection::Boundary, boundary);
        QFETCH(double, packetWaveNumber);
        Form window;
        setUp(window, pulse, intervals, timeSteps, limiter, boundary, packetWaveNumber);
        // The exact curve of a tab is read at the end of the test, so the box is ticked before any
        // tab runs.
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
        const bool periodic = boundary == advection::Boundary::Periodic;
        const double dx = 10.0 / intervals;
        // The packet's wave number is relative to the grid, so its shape needs dx: kappa0 = 0.25
        // on 128 intervals has dx = 0.078125 and a wavelength of dx / 0.25 = 0.3125. The other
        // pulses convert from the enum alone.
        const advection::PulseShape shape =
            packetWaveNumber > 0.0 ? advection::wavePacket(packetWaveNumber, dx) : advection::PulseShape(pulse);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QVERIFY(compare->compareSecondView->isHidden());
        const std::vector<SchemeRow> &rows = schemeRows();
        // One curve for each scheme and one exact curve shared by them all; the exact solution has
        // no line in the table.
        QCOMPARE(curvesOf(*compare).size(), 1 + int(rows.size()));
        QCOMPARE(compare->compareTable->rowCount(), int(rows.size()));

        // The level every run starts from: on the periodic domain u0(x mod 10).
        const std::vector<double> start = advection::sampleExactSolution(shape, intervals + 1, dx, 0.0, boundary);
        // The extremes of the starting level are the reference for the overshoot and undershoot
        // columns. They come from the sampled points, not from the pulse's formula, so a peak
        // between two grid points does not count.
        const double highest = *std::max_element(start.begin(), start.end());
        const double lowest = *std::min_element(start.begin(), start.end());
        // Stays 0 if every run leaves the band, in which case the comparison of the exact curves
        // after the loop is skipped.
        double lastRunTime = 0.0;
        for (const SchemeRow &row : rows) {
            // The same index picks the scheme's tab here and its table line below, so the tabs and
            // the table must both follow the order of the rows.
            part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(row.index());
            runToEnd(window);
            const QList<QPointF> tab = pointsOf(window, qPrintable(row.prefix + QStringLiteral("CurrentSolution")));
            QLineSeries *curve = curveNamed(*compare, row.title());
            QVERIFY2(curve, qPrintable(row.title()));
            QVERIFY2(samePoints(curve->points(), tab), qPrintable(row.title()));

            // The table's line, recomputed from the tab's level.
            const int line = row.index();
            const auto cell = [&](int column) { return compare->compareTable->item(line, column)->text(); };
            QCOMPARE(cell(0), row.title());
            // Run again through the core for what the plotted points do not tell: the time the run
            // stopped and whether it left the band. The boundary goes in twice, once to the step
            // and once to the run, and both must be the same.
            const advection::RunResult run = advection::runScheme(
                advection::stepOf(row.scheme, static_cast<advection::Limiter>(limiter), nullptr, boundary), shape,
                intervals, timeSteps, {}, {}, boundary);
            // The extremes start from the first point, not from 0, so a level lying wholly above
            // or below 0 is still measured correctly.
            double l1 = 0.0, variation = 0.0, top = tab[0].y(), bottom = tab[0].y();
            for (int i = 0; i < tab.size(); ++i) {
                // Periodic: x = 10 is x = 0, counted once.
                if (!periodic || i + 1 < tab.size())
                    l1 += std::abs(tab[i].y() - advection::exactSolution(shape, tab[i].x(), run.finalTime, boundary));
                // Sums over neighbouring pairs, so 65 points give 64 differences. Unlike the
                // error, this includes the last interval up to x = 10 on the periodic domain too.
                if (i > 0)
                    variation += std::abs(tab[i].y() - tab[i - 1].y());
                top = std::max(top, tab[i].y());
                bottom = std::min(bottom, tab[i].y());
            }
            // Turns the sum of absolute errors into the discrete L1 norm by weighting each counted
            // point with the grid spacing.
            l1 *= dx;
            // The expected value is rounded to the table's four significant digits before the
            // comparison; against the unrounded sum the parsed cell would seldom agree.
            QCOMPARE(cell(1).toDouble(), std::stod(QString::number(l1, 'e', 3).toStdString()));
            QCOMPARE(cell(2), QString::number(variation, 'f', 4));
            // Clamped at 0, so a pulse that has only been damped shows no overshoot: with a
            // starting maximum of 1, a top of 1.02 gives 2.000e-02 and a top of 0.9 gives
            // 0.000e+00. The undershoot below works the same way from the lowest value.
            QCOMPARE(cell(3), QString::number(std::max(0.0, top - highest), 'e', 3));
            QCOMPARE(cell(4), QString::number(std::max(0.0, lowest - bottom), 'e', 3));
            // The time the tab's run stopped, as its error line gives it.
            const QString time = QString::number(run.finalTime, 'f', 2);
            QVERIFY2(part<QLabel>(window, "solutionErrorLabel")->text().contains(time), qPrintable(time));
            QCOMPARE(cell(5).startsWith(time), true);
            // A complete run's cell holds the time and nothing else; a run that left the band has
            // more text after the time.
            QCOMPARE(cell(5) != time, bool(run.leftBandAt));
            lastRunTime = run.leftBandAt ? lastRunTime : run.finalTime;
        }
        // The exact curve is the tabs' exact curve at the end of a complete run.
        if (lastRunTime > 0.0) {
            // The last row is the tab the loop ran last.
            const SchemeRow &last = rows.back();
            QVERIFY(samePoints(curveNamed(*compare, tr("Exact solution"))->points(),
                               pointsOf(window, qPrintable(last.prefix + QStringLiteral("ExactSolution")))));
        }
    }

    // A change of any setting while the window is open computes anew; a
    // hidden window computes nothing until it is opened again.
    void followsTheSettings()
    {
        Form window;
        setUp(window, advection::Pulse::Gauss, 16, 100, 0);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        // A grid of 16 intervals has 17 points, both ends included.
        QCOMPARE(curvesOf(*compare)[1]->count(), 17);
        part<QSpinBox>(window, "nxSpinBox")->setValue(64);
        // Checked before the event loop runs again: the change must mark the result stale at once.
        // Otherwise the wait on the next line would pass immediately on the old result and the
        // count would be read too early.
        QVERIFY(!compare->isUpToDate());
        QTRY_VERIFY(compare->isUpToDate());
        QCOMPARE(curvesOf(*compare)[1]->count(), 65);
        const QString before = compare->compareTable->item(0, 1)->text();
        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(int(advection::Pulse::Rectangle));
        QTRY_VERIFY(compare->isUpToDate());
        QVERIFY(compare->compareTable->item(0, 1)->text() != before);
        // The limiter acts in the high-resolution scheme, so this is the curve that has to move
        // when only the limiter changes.
        const QString highResolutionTitle = schemeRow(advection::Scheme::HighResolution).title();
        const QList<QPointF> highResolution = curveNamed(*compare, highResolutionTitle)->points();
        part<QComboBox>(window, "limiterComboBox")->setCurrentIndex(1);
        QTRY_VERIFY(compare->isUpToDate());
        QVERIFY(!samePoints(curveNamed(*compare, highResolutionTitle)->points(), highResolution));

        compare->close();
        part<QSpinBox>(window, "ntSpinBox")->setValue(50);
        // Still up to date although the number of steps has changed, because the window is closed;
        // the table keeps the time of the run on 100 steps. With dt = 5/100 that run ends after
        // 101 steps, at 5.05.
        QVERIFY(compare->isUpToDate());
        QCOMPARE(compare->compareTable->item(0, 5)->text(), QStringLiteral("5.05"));
        // Opening again shows the same window at once and brings the result up to date afterwards.
        // With dt = 5/50 the run now ends after 51 steps, at 5.10.
        part<QAction>(window, "compareAction")->trigger();
        QVERIFY(compare->isVisible());
        QTRY_VERIFY(compare->isUpToDate());
        QCOMPARE(compare->compareTable->item(0, 5)->text(), QStringLiteral("5.10"));
    }

    // The ends and the packet's kappa0 are settings too: the exact curve is
    // the one on the window's ends, on the packet's own fine grid.
    void followsTheEndsAndThePacket()
    {
        Form window;
        setUp(window, advection::Pulse::Step, 64, 50, 0);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        const QString exactName = tr("Exact solution");
        // The time every complete run on 50 steps ends at, summed as the runs sum it.
        const double time = advection::runScheme(advection::Scheme::Upwind, advection::Pulse::Gauss, 64, 50).finalTime;
        // True only if the drawn exact curve has the grid that exactCurveIntervals gives for the
        // shape and equals the sampled solution at each point without tolerance. That grid can
        // differ from the one set in the window, so the point count is compared first, which also
        // keeps the loop within both lists.
        const auto exactIs = [&](const advection::PulseShape &shape, advection::Boundary boundary) {
            const int intervals = advection::exactCurveIntervals(shape);
            const std::vector<double> exact =
                advection::sampleExactSolution(shape, intervals + 1, 10.0 / intervals, time, boundary);
            const QList<QPointF> points = curveNamed(*compare, exactName)->points();
            if (points.size() != int(exact.size()))
                return false;
            for (int i = 0; i < points.size(); ++i)
                if (points[i].y() != exact[i])
                    return false;
            return true;
        };
        QVERIFY(exactIs(advection::Pulse::Step, advection::Boundary::Held));
        const QString heldError = compare->compareTable->item(0, 1)->text();

        part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(int(advection::Boundary::Periodic));
        QVERIFY(!compare->isUpToDate());
        QTRY_VERIFY(compare->isUpToDate());
        QVERIFY(exactIs(advection::Pulse::Step, advection::Boundary::Periodic));
        // The counter-check: it shows that the two kinds of ends give different curves for the
        // step at this time, so the line above could not pass with the old ends still drawn.
        QVERIFY(!exactIs(advection::Pulse::Step, advection::Boundary::Held));
        QVERIFY(compare->compareTable->item(0, 1)->text() != heldError);

        part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(int(advection::Pulse::WavePacket));
        QTRY_VERIFY(compare->isUpToDate());
        // Each value has to differ from the one the spin box holds, here 0.125 at the start.
        // Setting an equal value emits no change, and the check that the result has become stale
        // would fail.
        for (double waveNumber : {0.25, 0.45}) {
            const QString before = compare->compareTable->item(0, 1)->text();
            part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(waveNumber);
            QVERIFY(!compare->isUpToDate());
            QTRY_VERIFY(compare->isUpToDate());
            QVERIFY(exactIs(advection::wavePacket(waveNumber, 10.0 / 64), advection::Boundary::Periodic));
            QVERIFY(compare->compareTable->item(0, 1)->text() != before);
        }
        // kappa0 = 0.45 on 64 intervals: lambda = dx / 0.45 = 0.347, and 16
        // points per wavelength take ceil(10 / 0.347 * 16) = 461 intervals.
        QCOMPARE(curveNamed(*compare, exactName)->count(), 462);
    }

    // Each curve in its row's colour and dash, following the palette.
    void curvesTakeTheRowsLooks()
    {
        Form window;
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        // The standard palette is checked first, on the window as it opens; the action is then
        // triggered once, with the window still open, and the same curves are checked again.
        for (bool safe : {false, true}) {
            if (safe) {
                part<QAction>(window, "colourBlindSafeAction")->trigger();
                QTRY_VERIFY(compare->isUpToDate());
            }
            for (const SchemeRow &row : schemeRows()) {
                const CurveLook look =
                    curveLook(row.colours, safe ? CurvePalette::ColourBlindSafe : CurvePalette::Standard);
                QLineSeries *curve = curveNamed(*compare, row.title());
                QCOMPARE(curve->pen().color(), look.colour);
                QCOMPARE(curve->pen().style(), look.dash);
                // Here compareView:: is a scope of helper functions, not the chart view member of
                // the same name used elsewhere in this test.
                QCOMPARE(curve->pen().dashPattern(), compareView::dashPatternOf(look.dash));
            }
        }
        QVERIFY(compare->compareView->chart()->legend()->isVisible());
    }

    // Two grids: every scheme again on half the intervals, dashed and
    // lighter, each the core's run on that grid, with its own table line.
    void twoGridsAddTheCoarserCurves()
    {
        Form window;
        setUp(window, advection::Pulse::SuperGauss, 64, 40, 2);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        compare->twoGridsCheckBox->setChecked(true);
        QTRY_VERIFY(compare->isUpToDate());
        const std::vector<SchemeRow> &rows = schemeRows();
        // The exact curve appears once, however many grids are drawn; each scheme appears twice.
        QCOMPARE(curvesOf(*compare).size(), 1 + 2 * int(rows.size()));
        QCOMPARE(compare->compareTable->rowCount(), 2 * int(rows.size()));
        for (const SchemeRow &row : rows) {
            const QString name = QStringLiteral("%1, 32 intervals").arg(row.title());
            QLineSeries *coarse = curveNamed(*compare, name);
            QVERIFY2(coarse, qPrintable(name));
            QCOMPARE(coarse->pen().style(), Qt::DashLine);
            QCOMPARE(coarse->pen().color(), curveLook(row.colours, CurvePalette::Standard).colour.lighter(160));
            // The number of steps stays at 40 when the intervals are halved, so alpha falls from
            // 0.8 to 0.4. MC is the limiter that index 2 selected in setUp.
            const advection::RunResult run =
                advection::runScheme(row.scheme, advection::Limiter::MC, advection::Pulse::SuperGauss, 32, 40);
            QCOMPARE(coarse->count(), 33);
            for (int i = 0; i < coarse->count(); ++i)
                QCOMPARE(coarse->at(i), QPointF(i * (10.0 / 32), run.solution[i]));
            // The coarse grid's lines follow all the fine grid's lines in the same scheme order,
            // hence the offset by the number of rows.
            QCOMPARE(compare->compareTable->item(int(rows.size()) + row.index(), 0)->text(), name);
        }
    }

    // At the size it opens with, every row and column of the table is in
    // sight beside a chart of at least 640 x 280, and the axes tick at round
    // values: x every 2 from 0 to 10, u every 0.2 (every 10 for the runs
    // that blow up).
    void opensWithEverythingInSight_data()
    {
        QTest::addColumn<advection::Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("timeSteps");
        QTest::addColumn<double>("valueStep");
        QTest::addColumn<QString>("valueFormat");
        QTest::newRow("the opening settings") << advection::Pulse::Gauss << 16 << 10 << 0.2 << "%.1f";
        QTest::newRow("rectangle, 64 intervals, 40 steps") << advection::Pulse::Rectangle << 64 << 40 << 0.2 << "%.1f";
        // alpha = 6.4: the runs stop at u of about ±30.
        QTest::newRow("super-gauss, 128 intervals, 10 steps (unstable)")
            << advection::Pulse::SuperGauss << 128 << 10 << 10.0 << "%.0f";
    }
    void opensWithEverythingInSight()
    {
        QFETCH(advection::Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, timeSteps);
        QFETCH(double, valueStep);
        QFETCH(QString, valueFormat);
        Form window;
        setUp(window, pulse, intervals, timeSteps, 0);
        CompareWindow *compare = openComparison(window);
        QVERIFY(compare);
        // The view sizes and the visible part of the table mean something only once the window is
        // on the screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        QCOMPARE(compare->compareTable->rowCount(), int(schemeRows().size()));
        // The helper returns text naming what is out of sight, so an empty string is the pass, and
        // a failure prints the text. It is retried because the layout may still be settling.
        QTRY_COMPARE_WITH_TIMEOUT(compareView::tableOutOfSight(*compare->compareTable), QString(), 5000);
        QVERIFY(compare->compareView->width() >= 640);
        // 360 high where the screen has the room, 280 at least (the offscreen
        // screen's 600 pixels leave it 321); the window within the screen.
        QVERIFY(compare->compareView->height() >= 280);
        QVERIFY(compare->height() <= compare->screen()->availableGeometry().height());

        QCOMPARE(compareView::unroundTicks(*compare->compareView), QString());
        // Either cast gives null if the chart has no axis in that direction or its first one is
        // not a QValueAxis, and both pointers are dereferenced below.
        auto *x = qobject_cast<QValueAxis *>(compare->compareView->chart()->axes(Qt::Horizontal).value(0));
        auto *u = qobject_cast<QValueAxis *>(compare->compareView->chart()->axes(Qt::Vertical).value(0));
        QCOMPARE(compareView::tickLabels(*x), (QStringList{"0", "2", "4", "6", "8", "10"}));
        QCOMPARE(u->tickInterval(), valueStep);
        QCOMPARE(u->labelFormat(), valueFormat);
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
        // Qt delivers shortcuts only in the active window, so the key would be lost without this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(compare));
        // The key goes to the table, not to the window, so closing must also work while a child
        // widget has the focus.
        QTest::keyClick(compare->compareTable, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!compare->isVisible());
        // Closing only hides the window: the object and its action can still be read afterwards.
        QCOMPARE(compare->closeAction->text(), QStringLiteral("Close"));
    }

    // Ctrl+K and the View menu open it too; it keeps its object names.
    void menuAndKeyOpenIt()
    {
        Form window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *action = part<QAction>(window, "compareAction");
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QVERIFY(part<QMenu>(window, "viewMenu")->actions().contains(action));
        // The window is created when it is first opened, not together with the Form.
        QVERIFY(!window.findChild<CompareWindow *>());
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
        QVERIFY(compare);
        QVERIFY(compare->isVisible());
        QCOMPARE(compare->windowTitle(), action->text());
        // These are looked up by object name, as a script or another test would find them, so
        // renaming a widget breaks this check even where the member keeps its name.
        for (const char *name : {"compareView", "compareSecondView", "twoGridsCheckBox", "compareTable"})
            QVERIFY2(compare->findChild<QWidget *>(QString::fromLatin1(name)), name);
    }
};

// Creates the QApplication that real widgets need, then runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestVelmoraCompare)
#include "tst_velmora_compare.moc"
