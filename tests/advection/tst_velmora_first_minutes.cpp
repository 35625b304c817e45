// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user meets first in Velmora: the window's title, icon and
// desktop entry; a grid size typed into its box; the status line through a
// run; the focus after a run; the zoom for a projector; values on hover.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QThreadPool>
#include <QToolTip>
#include <QtCharts/QValueAxis>

#include <cmath>

#include "hover_values.h"
#include "scheme_table.h"
#include "scheme_run.h"
#include "startup.h"
#include "window_probe.h"

namespace {

void showActive(Form &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A real key press goes to the focused widget, or to the window itself.
void press(Form &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key, modifiers);
}

QString status(const Form &window)
{
    return part<QLabel>(window, "statusLabel")->text();
}

void tick(Form &window, int times = 1)
{
    for (int i = 0; i < times; ++i)
        invokeSlot(window, "Tick");
}

// Every font and pen the zoom scales, as text, so two pictures compare whole.
// Widgets made later (a tab bar's scroll buttons, once zoomed tabs no longer
// fit) are left out: `widgets` are those of the window before the zoom.
QStringList fontsAndPens(const Form &window, const QList<QWidget *> &widgets)
{
    QStringList all;
    all << window.font().toString();
    for (const QWidget *widget : widgets)
        all << widget->objectName() + QLatin1Char(' ') + widget->font().toString()
                   + (widget->testAttribute(Qt::WA_SetFont) ? QStringLiteral(" own") : QString());
    for (const QChartView *view : window.findChildren<QChartView *>()) {
        const QChart *chart = view->chart();
        all << chart->titleFont().toString();
        for (const QAbstractAxis *axis : chart->axes())
            all << axis->labelsFont().toString() << axis->titleFont().toString()
                << QString::number(axis->gridLinePen().widthF()) << QString::number(axis->linePen().widthF());
        for (const QAbstractSeries *series : chart->series())
            if (const auto *curve = qobject_cast<const QXYSeries *>(series))
                all << QString::number(curve->pen().widthF());
    }
    return all;
}

QPoint viewportPointOf(const QChartView *view, QPointF value, QAbstractSeries *series)
{
    const QPointF inChart = view->chart()->mapToPosition(value, series);
    return view->mapFromScene(view->chart()->mapToScene(inChart));
}

} // namespace

class TestVelmoraFirstMinutes : public QObject
{
    Q_OBJECT

private slots:
    // The programs' 14-pixel text, which the zoom scales in whole pixels.
    void initTestCase() { applyApplicationFont(); }

    void windowNamesItselfAndItsDesktopEntry()
    {
        Form window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Velmora — advection workbench"));
        // The icon comes from the resources, drawn from its SVG at any size.
        QVERIFY(!window.windowIcon().pixmap(64, 64).isNull());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.numerics_workbenches.velmora"));
    }

    // Typed text is taken whole on Return or when the box loses the focus,
    // then snapped to the nearest power of two on a logarithmic scale; the
    // slider and the grid follow. Before that, nothing changes.
    void typedGridSizeIsTakenWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<int>("intervals");
        QTest::newRow("128, Return") << "128" << true << 128;
        QTest::newRow("100, Return") << "100" << true << 128;
        QTest::newRow("45, Return") << "45" << true << 32;   // log2 45 = 5.49
        QTest::newRow("46, Return") << "46" << true << 64;   // log2 46 = 5.52
        QTest::newRow("128, focus out") << "128" << false << 128;
        QTest::newRow("45, focus out") << "45" << false << 32;
        QTest::newRow("16, Return") << "16" << true << 16;
    }
    void typedGridSizeIsTakenWhole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        QFETCH(int, intervals);

        Form window;
        showActive(window);
        auto *box = part<QSpinBox>(window, "nxSpinBox");
        auto *slider = part<QSlider>(window, "nxSlider");
        auto *dx = part<QLabel>(window, "dxValueLabel");
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        // Each keystroke alone changes nothing yet.
        QCOMPARE(slider->value(), 1);
        QCOMPARE(dx->text(), QStringLiteral("0.625"));

        if (byReturn)
            QTest::keyClick(box, Qt::Key_Return);
        else
            part<QSpinBox>(window, "ntSpinBox")->setFocus(Qt::TabFocusReason);

        QCOMPARE(box->value(), intervals);
        QCOMPARE(slider->value(), int(std::lround(std::log2(intervals))) - 3);
        QCOMPARE(dx->text(), QString::number(advection::domainLength / intervals, 'f', 3));
    }

    void arrowsStillDoubleAndHalve()
    {
        Form window;
        showActive(window);
        auto *box = part<QSpinBox>(window, "nxSpinBox");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), 64);
        QCOMPARE(part<QSlider>(window, "nxSlider")->value(), 3);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->value(), 32);
    }

    // 16 intervals, 80 steps: dt = 0.0625, alpha = 0.1; the run makes 81
    // steps (the last one past t = 5) and ends on the tick after them.
    void statusLineFollowsPausedSteppedAndFinishedRun()
    {
        Form window;
        showActive(window);
        part<QSlider>(window, "ntSlider")->setValue(80);
        QCOMPARE(status(window), QString());

        part<QPushButton>(window, "startButton")->click();
        QCOMPARE(status(window), QStringLiteral("t = 0.00 of 5.00 · step 0 of 80"));
        tick(window, 40);
        QCOMPARE(status(window), QStringLiteral("t = 2.50 of 5.00 · step 40 of 80"));

        const QSize smallest = window.minimumSizeHint();
        press(window, Qt::Key_Space);
        QCOMPARE(status(window),
                 QStringLiteral("t = 2.50 of 5.00 · step 40 of 80 · paused — Right steps, Space resumes"));
        // The long text does not widen the window.
        QCOMPARE(window.minimumSizeHint(), smallest);
        auto *line = part<QLabel>(window, "statusLabel");
        qInfo("status line %d px wide, its paused text %d px", line->width(),
              line->fontMetrics().horizontalAdvance(line->text()));
        press(window, Qt::Key_Right);
        QCOMPARE(status(window),
                 QStringLiteral("t = 2.56 of 5.00 · step 41 of 80 · paused — Right steps, Space resumes"));
        press(window, Qt::Key_Space);
        QCOMPARE(status(window), QStringLiteral("t = 2.56 of 5.00 · step 41 of 80"));

        tick(window, 40);
        QCOMPARE(status(window), QStringLiteral("t = 5.06 of 5.00 · step 81 of 80"));
        tick(window);
        QVERIFY(!part<QTimer>(window, "timer")->isActive());
        QCOMPARE(status(window), QStringLiteral("Upwind: finished at t = 5.06 after 81 steps"));

        // New inputs: the last run's end no longer describes the window.
        part<QSlider>(window, "ntSlider")->setValue(79);
        QCOMPARE(status(window), QString());
    }

    // The time at which each unstable run leaves the band comes from the core's own run.
    void statusLineTellsWhereAnUnstableRunStopped_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("alphaAboveOne");
        // 128 intervals, 10 steps: alpha = 0.5/0.078125 = 6.4.
        QTest::newRow("upwind, alpha 6.4") << 0 << 4 << 10 << true;
        QTest::newRow("lax-wendroff, alpha 6.4") << 2 << 4 << 10 << true;
        // Beam-Warming is stable to alpha = 2: its status names that limit.
        QTest::newRow("beam-warming, alpha 6.4") << int(advection::Scheme::BeamWarming) << 4 << 10 << true;
        // 64 intervals, 50 steps: alpha = 0.1/0.15625 = 0.64; the
        // rectangle stays in the band, so this run finishes.
        QTest::newRow("lax-wendroff, alpha 0.64") << 2 << 3 << 50 << false;
    }
    void statusLineTellsWhereAnUnstableRunStopped()
    {
        QFETCH(int, scheme);
        QFETCH(int, exponent);
        QFETCH(int, steps);
        QFETCH(bool, alphaAboveOne);

        Form window;
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        part<QSlider>(window, "nxSlider")->setValue(exponent);
        part<QSlider>(window, "ntSlider")->setValue(steps);
        auto *alpha = part<QLabel>(window, "alphaValueLabel");
        QCOMPARE(alpha->palette().color(QPalette::WindowText) == QColor(Qt::red), alphaAboveOne);
        QCOMPARE(alpha->toolTip().isEmpty(), !alphaAboveOne);

        const advection::RunResult core = advection::runScheme(
            static_cast<advection::Scheme>(scheme), advection::Pulse::Gauss, 1 << (exponent + 3), steps);
        runToEnd(window);
        const QString title = part<QTabWidget>(window, "schemeTabs")->tabText(scheme);
        if (core.leftBandAt) {
            // The status line names the scheme that ran.
            const double limit = advection::schemeFacts(static_cast<advection::Scheme>(scheme)).limit.highest;
            QCOMPARE(status(window), QStringLiteral("%1: stopped at t = %2: the solution left −10 … 10 (α > %3: unstable)")
                                         .arg(title)
                                         .arg(*core.leftBandAt, 0, 'f', 2)
                                         .arg(limit));
        } else {
            QCOMPARE(status(window), QStringLiteral("%1: finished at t = %2 after %3 steps")
                                         .arg(title)
                                         .arg(core.finalTime, 0, 'f', 2)
                                         .arg(core.steps));
        }
        QCOMPARE(bool(core.leftBandAt), alphaAboveOne);
    }

    void focusReturnsToStartSoSpaceStartsTheNextRun_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::newRow("finished run, 16 intervals") << 1;
        QTest::newRow("unstable run, 128 intervals") << 4;
    }
    void focusReturnsToStartSoSpaceStartsTheNextRun()
    {
        QFETCH(int, exponent);
        Form window;
        showActive(window);
        part<QSlider>(window, "nxSlider")->setValue(exponent);
        part<QSpinBox>(window, "ntSpinBox")->setFocus(Qt::TabFocusReason);
        runToEnd(window);
        auto *start = part<QPushButton>(window, "startButton");
        QCOMPARE(QApplication::focusWidget(), start);

        press(window, Qt::Key_Space);
        QVERIFY(part<QTimer>(window, "timer")->isActive());
        QCOMPARE(status(window), QStringLiteral("t = 0.00 of 5.00 · step 0 of 10"));
    }

    // Zooming in and out again, or back with Ctrl+0, restores every font
    // and pen exactly, including whether a widget's font was its own.
    void zoomScalesAndRestoresEveryFontAndPen_data()
    {
        QTest::addColumn<QString>("keys"); // + in, - out, 0 reset
        QTest::newRow("in twice, out twice") << "++--";
        QTest::newRow("in three times, reset") << "+++0";
        QTest::newRow("out twice, in twice") << "--++";
        QTest::newRow("in, out below, reset") << "+---0";
    }
    void zoomScalesAndRestoresEveryFontAndPen()
    {
        QFETCH(QString, keys);
        Form window;
        showActive(window);
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        const QStringList before = fontsAndPens(window, widgets);
        const int pixels = window.font().pixelSize();
        QCOMPARE(pixels, 14);
        auto *upwindCurve = part<QLineSeries>(window, "upwindDispersionSeries");
        const qreal penWidth = upwindCurve->pen().widthF();
        const QFont titleFont = chartOf(window, "profileView")->titleFont();

        press(window, Qt::Key_Plus, Qt::ControlModifier);
        // The first step is 1.1: 14 px text becomes 15 px, the 3 px curves 3.3 px.
        QCOMPARE(window.font().pixelSize(), 15);
        QCOMPARE(part<QLabel>(window, "gridSizeLabel")->font().pixelSize(), 15);
        QCOMPARE(upwindCurve->pen().widthF(), penWidth * 1.1);
        QVERIFY(chartOf(window, "profileView")->titleFont().pointSizeF() > titleFont.pointSizeF()
                || chartOf(window, "profileView")->titleFont().pixelSize() > titleFont.pixelSize());
        QVERIFY(fontsAndPens(window, widgets) != before);
        press(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(fontsAndPens(window, widgets), before);

        // The size the window settles at once its layout has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QSize size = window.size();
        for (QChar key : keys)
            press(window, key == QLatin1Char('+') ? Qt::Key_Plus : key == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key_0,
                  Qt::ControlModifier);
        QCOMPARE(fontsAndPens(window, widgets), before);
        // Back at 1 the window has its size back too, however far the zoom
        // had grown it.
        QCOMPARE(window.size(), size);
    }

    // The status line's smallest width follows the zoom, so its longest
    // text stays whole on a zoomed window.
    void statusLineWidthFollowsTheZoom()
    {
        Form window;
        showActive(window);
        auto *line = part<QLabel>(window, "statusLabel");
        const int width = line->minimumWidth();
        press(window, Qt::Key_Plus, Qt::ControlModifier);
        press(window, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY2(line->minimumWidth() > width * 1.2,
                 qPrintable(QStringLiteral("%1 px at 1, %2 px at 1.25").arg(width).arg(line->minimumWidth())));
        press(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(line->minimumWidth(), width);
    }

    // A snapshot drawn while zoomed takes the factor when its chart paints.
    void snapshotDrawnWhileZoomedIsScaled()
    {
        Form window;
        showActive(window);
        Form reference;
        runToEnd(reference);
        const QList<QLineSeries *> plain = snapshotsOf(reference, 0);

        press(window, Qt::Key_Plus, Qt::ControlModifier);
        press(window, Qt::Key_Plus, Qt::ControlModifier);
        runToEnd(window);
        part<QChartView>(window, "upwindSolutionView")->viewport()->repaint();
        const QList<QLineSeries *> zoomed = snapshotsOf(window, 0);
        QCOMPARE(zoomed.size(), plain.size());
        QCOMPARE(zoomed.last()->pen().widthF(), plain.last()->pen().widthF() * 1.25);
    }

    void hoverShowsTheValuesOfCurvesAndBars()
    {
        Form window;
        window.resize(1200, 700);
        showActive(window);

        // The profile's point at x = 2.5 (grid point 4 of 16 intervals).
        QChartView *profile = part<QChartView>(window, "profileView");
        auto *profileCurve = part<QLineSeries>(window, "profileSeries");
        const QPointF point = profileCurve->at(4);
        const HoverNames solutionNames{QStringLiteral("x"), QStringLiteral("u"), QString()};
        // The curve is named by its pulse.
        QCOMPARE(hoverText(profile, solutionNames, viewportPointOf(profile, point, profileCurve)),
                 QStringLiteral("Gauss: x = 2.5, u = %1").arg(point.y(), 0, 'g', 4));
        // The top left corner of the plot area, far from the pulse.
        const QPoint empty = viewportPointOf(profile, QPointF(4.9, 0.95), profileCurve);
        QCOMPARE(hoverText(profile, solutionNames, empty), QString());

        // Bar 1 of the dispersion chart, halfway up: kappa = 1/16.
        QChartView *dispersion = part<QChartView>(window, "upwindDispersionView");
        auto *bars = part<QBarSeries>(window, "upwindDispersionBars");
        const qreal height = bars->barSets().first()->at(1);
        const QPoint onBar = viewportPointOf(dispersion, QPointF(1.0, height / 2), bars);
        const HoverNames errorNames{QStringLiteral("\u03f0/\u03f0_N"), QStringLiteral("\u03a9/(c\u22c5\u03f0_N)"),
                                    QStringLiteral("spectrum")};
        const QString barText = hoverText(dispersion, errorNames, onBar);
        QVERIFY2(barText.startsWith(QStringLiteral("spectrum of the pulse: \u03f0/\u03f0_N = 0.06")),
                 qPrintable(barText));
        QVERIFY2(barText.endsWith(QStringLiteral("spectrum = %1").arg(height, 0, 'g', 4)), qPrintable(barText));

        // A real tooltip request over the profile's point shows the same text.
        QHelpEvent help(QEvent::ToolTip, viewportPointOf(profile, point, profileCurve),
                        profile->viewport()->mapToGlobal(viewportPointOf(profile, point, profileCurve)));
        QApplication::sendEvent(profile->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Gauss: x = 2.5, u = %1").arg(point.y(), 0, 'g', 4));
    }

    // Every curve a run draws is named; a snapshot is named by its time in
    // the legend, and by its scheme and time in the tooltip, so the tooltip
    // says whose values they are.
    void hoverNamesTheSchemeAndTheSnapshotTime_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("title");
        QTest::newRow("upwind") << 0 << "Upwind";
        QTest::newRow("lax-friedrichs") << 1 << "Lax-Friedrichs";
        QTest::newRow("high resolution") << 3 << "High resolution";
        QTest::newRow("leapfrog") << 4 << "Leapfrog";
    }
    void hoverNamesTheSchemeAndTheSnapshotTime()
    {
        QFETCH(int, scheme);
        QFETCH(QString, title);
        Form window;
        window.resize(1200, 700);
        showActive(window);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
        runToEnd(window);
        const QList<QLineSeries *> snapshots = snapshotsOf(window, scheme);
        QVERIFY(snapshots.size() >= 3);
        const QString names[] = {QStringLiteral("upwind"), QStringLiteral("lax"), QStringLiteral("laxWendroff"),
                                 QStringLiteral("highResolution"), QStringLiteral("leapFrog")};
        QChartView *view = part<QChartView>(window, qPrintable(names[scheme] + QStringLiteral("SolutionView")));
        const HoverNames solutionNames{QStringLiteral("x"), QStringLiteral("u"), QString()};
        // Snapshots come at the first step past each whole time: with steps
        // of 0.5 (16 intervals, 10 steps) at t = 0, 1.5, 2.5, … The one at
        // 2.5, read at its highest point, where no other curve passes within reach.
        QLineSeries *second = snapshots.at(2);
        QCOMPARE(second->name(), QStringLiteral("t = 2.50"));
        QPointF top = second->at(0);
        for (const QPointF &point : second->points())
            if (point.y() > top.y())
                top = point;
        const QString text = hoverText(view, solutionNames, viewportPointOf(view, top, second));
        QVERIFY2(text.startsWith(QStringLiteral("%1, t = ").arg(title)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("u = ")), qPrintable(text));
        for (QAbstractSeries *series : view->chart()->series())
            QVERIFY2(!series->name().isEmpty(), qPrintable(series->objectName()));
        QCOMPARE(part<QLineSeries>(window, qPrintable(names[scheme] + QStringLiteral("ExactSolution")))->name(),
                 QStringLiteral("Exact solution"));
    }

    // The order chart's points name their scheme too, with dx and the error.
    void hoverOnTheOrderChartNamesTheScheme()
    {
        Form window;
        window.resize(1200, 700);
        showActive(window);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QTRY_VERIFY(part<QLineSeries>(window, "laxOrderSeries")->count() > 0);
        QChartView *order = part<QChartView>(window, "orderView");
        QLineSeries *lax = part<QLineSeries>(window, "laxOrderSeries");
        // Lax-Friedrichs' errors lie above the others': its coarsest point is its own.
        const QPointF point = lax->at(0);
        const QString text = hoverText(order, {QStringLiteral("dx"), QStringLiteral("L1 error"), QString()},
                                       viewportPointOf(order, point, lax));
        QCOMPARE(text, QStringLiteral("Lax-Friedrichs: dx = %1, L1 error = %2")
                           .arg(point.x(), 0, 'g', 4)
                           .arg(point.y(), 0, 'g', 4));
    }
};

QTEST_MAIN(TestVelmoraFirstMinutes)
#include "tst_velmora_first_minutes.moc"
