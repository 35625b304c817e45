// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

#include <cmath>

#include "color_mix.h"
#include "curve_looks.h"
#include "form.h"
#include "window_probe.h"

using probe::methodNames;

namespace {

// The tolerance is relative above 1 and absolute below it: an expected 24642171 allows about
// 2.5e-5, an expected 0 allows 1e-12. A NaN on either side makes the comparison false, so it
// counts as a mismatch.
bool near(double actual, double expected, double relative = 1e-12)
{
    return std::abs(actual - expected) <= relative * std::max(1.0, std::abs(expected));
}

// Seventeen significant digits tell any two different doubles apart, so a failure message shows
// even a difference in the last bit.
QString describe(const QList<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    return parts.join(QLatin1Char(' '));
}

// The names keep the order of methodNames, so index i of the result belongs to method i, as in
// methodTable and the tabs. For Euler and "LocalErrorSeries" the result is
// "eulerLocalErrorSeries".
QStringList seriesNames(const QString &suffix)
{
    QStringList names;
    for (const QString &method : methodNames)
        names << method + suffix;
    return names;
}

} // namespace

// Each test opens its own Form, so no state passes from one to the next. Widgets and series are
// found by object name, inputs are set through the controls, and a run is started by the button or
// a probe helper and moved on by ticks. The results are then read back from the chart series.
// Renaming an object in the window therefore breaks these tests even when its behaviour stays the
// same.
class TestQuenlithWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpState()
    {
        Form window;
        QCOMPARE(probe::child<QSpinBox>(window, "tSpinBox")->value(), 1);
        QCOMPARE(probe::child<QSlider>(window, "tSlider")->value(), 1);
        QCOMPARE(probe::child<QSpinBox>(window, "ntSpinBox")->value(), 2);
        QCOMPARE(probe::child<QSlider>(window, "ntSlider")->value(), 2);
        // Δt = T/NT = 1/2, written with three decimals.
        QCOMPARE(probe::child<QLabel>(window, "dtValueLabel")->text(), QStringLiteral("0.500"));
        QCOMPARE(probe::child<QLabel>(window, "dtLabel")->text(), QStringLiteral("\u2206t = "));

        // The order of the entries matters, because other tests pick an equation by its index: 0
        // decay, 1 growth, 2 oscillation.
        auto *equations = probe::child<QComboBox>(window, "equationComboBox");
        QCOMPARE(equations->count(), 4);
        QCOMPARE(equations->currentText(), QStringLiteral("y' = -y"));
        QCOMPARE(equations->itemText(1), QStringLiteral("y' = y"));
        QCOMPARE(equations->itemText(2), QStringLiteral("y' = iy"));
        QCOMPARE(equations->itemText(3), QStringLiteral("y' = \u03bby"));
        // Each entry also carries its own index as item data, so the position in the list and the
        // stored equation number must agree.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(equations->itemData(i).toInt(), i);

        auto *tabs = probe::child<QTabWidget>(window, "methodTabs");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->count(), integrator::methodCount);
        // The tab order must follow methodTable, since a tab index is also used as a method index.
        for (int i = 0; i < integrator::methodCount; ++i)
            QCOMPARE(tabs->tabText(i), QString::fromUtf8(integrator::methodTable[i].title));

        QTimer *timer = probe::timer(window);
        // As a child of the window the timer is destroyed together with it.
        QCOMPARE(timer->parent(), &window);
        QCOMPARE(timer->interval(), 30);
        QVERIFY(!timer->isActive());

        // The exact curves are filled as soon as the window opens; the numerical and error curves
        // below wait for a run.
        for (const QString &name : seriesNames("ExactSeries"))
            QCOMPARE(probe::points(window, name).size(), 201);
        for (const char *suffix : {"Series", "LocalErrorSeries", "GlobalErrorSeries"})
            for (const QString &name : seriesNames(suffix))
                QVERIFY2(probe::points(window, name).isEmpty(), qPrintable(name));

        // The Euler tab is current, so Euler's error curves are highlighted.
        for (const char *suffix : {"LocalErrorSeries", "GlobalErrorSeries"}) {
            const QStringList names = seriesNames(suffix);
            QCOMPARE(probe::series(window, names[0])->opacity(), 1.0);
            for (int i = 1; i < names.size(); ++i)
                QCOMPARE(probe::series(window, names[i])->opacity(), 0.4);
        }
        // The pair is compared with plain ==, without QCOMPARE's tolerance for single doubles, so
        // the limits must be these very values.
        QCOMPARE(probe::verticalRange(probe::view(window, "eulerView")), qMakePair(-0.5, 1.5));
    }

    void controlRanges_data()
    {
        // The control column holds an object name, which lets one test body serve both kinds of
        // widget.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("T spin box") << "tSpinBox" << 1 << 20;
        QTest::newRow("T slider") << "tSlider" << 1 << 20;
        QTest::newRow("NT spin box") << "ntSpinBox" << 2 << 100;
        QTest::newRow("NT slider") << "ntSlider" << 2 << 100;
    }
    void controlRanges()
    {
        QFETCH(QString, control);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        Form window;
        // findChild matches type as well as name and returns null for a slider's name, which leads
        // to the other branch.
        if (auto *spinBox = window.findChild<QSpinBox *>(control)) {
            QCOMPARE(spinBox->minimum(), minimum);
            QCOMPARE(spinBox->maximum(), maximum);
        } else {
            auto *slider = probe::child<QSlider>(window, control);
            QCOMPARE(slider->minimum(), minimum);
            QCOMPARE(slider->maximum(), maximum);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
            // T has 20 possible values and gets a tick for each; NT reaches 100 and gets one every
            // ten.
            QCOMPARE(slider->tickInterval(), control == "tSlider" ? 1 : 10);
        }
    }

    // Halves are truncated: (127, 0, 0), never (128, 0, 0).
    void tabTextColours_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QColor>("colour");
        // Half of a full channel is 127.5, and cutting off the fraction gives 127. The rows cover
        // the first four tabs; the two implicit methods have a test of their own with the safe
        // palette.
        QTest::newRow("Euler") << 0 << QColor(127, 0, 0);
        QTest::newRow("Leapfrog") << 1 << QColor(0, 127, 0);
        QTest::newRow("Two-step") << 2 << QColor(0, 0, 127);
        QTest::newRow("Runge-Kutta") << 3 << QColor(127, 0, 127);
    }
    void tabTextColours()
    {
        QFETCH(int, tab);
        QFETCH(QColor, colour);
        Form window;
        const QColor drawn = probe::child<QTabWidget>(window, "methodTabs")->tabBar()->tabTextColor(tab);
        // Comparing rgba() looks at the four 8-bit channels, where QColor's own == would also
        // compare how the colour is stored.
        QCOMPARE(drawn.rgba(), colour.rgba());
    }

    // The implicit methods' readouts and tab titles with colour-blind-safe
    // colours: their curves' dark red (135, 0, 0) and plum (120, 15, 75)
    // halved came out near black, (67, 0, 0) and (60, 7, 37); darkened less
    // they stay readable and apart from black.
    void implicitReadoutsInSafeColours_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QColor>("text");
        // 101 is about three quarters of 135, where plain halving would leave 67.
        QTest::newRow("Backward Euler") << 4 << QColor(101, 0, 0);
        // Here 85 % of each channel is kept: 120, 15 and 75 give 102, 12.75 and 63.75, and the
        // fractions are dropped.
        QTest::newRow("Trapezoidal") << 5 << QColor(102, 12, 63);
    }
    void implicitReadoutsInSafeColours()
    {
        QFETCH(int, method);
        QFETCH(QColor, text);
        Form window;
        // Triggering a checkable action toggles it as a user's click would, so a single trigger
        // turns the safe palette on.
        probe::child<QAction>(window, "colourBlindSafeAction")->trigger();
        QCOMPARE(probe::child<QTabWidget>(window, "methodTabs")->tabBar()->tabTextColor(method), text);
        for (const char *kind : {"AmplificationLabel", "OrderLabel"})
            QCOMPARE(probe::child<QLabel>(window, methodNames[method] + kind)->palette().color(QPalette::WindowText),
                     text);
    }

    // The colour-blind-safe palette replaces every method's colour wherever
    // it is drawn or written, and gives it back when switched off.
    void colourBlindSafeColours_data()
    {
        // The switches column counts how often the action is triggered before the colours are
        // read: an odd count leaves the safe palette on, an even one the standard palette.
        QTest::addColumn<int>("switches");
        QTest::addColumn<QList<QColor>>("colours");
        // Every row's colours as the core states them.
        QList<QColor> standard;
        QList<QColor> safe;
        // The expected colours are read from methodTable and not written out, so the test follows
        // a changed colour or an added method. What it checks is that the table's colours reach
        // the curves and texts.
        for (const integrator::MethodRow &row : integrator::methodTable) {
            standard << QColor(row.colour.red, row.colour.green, row.colour.blue);
            safe << QColor(row.colourBlindSafeColour.red, row.colourBlindSafeColour.green,
                           row.colourBlindSafeColour.blue);
        }
        QTest::newRow("as the window opens") << 0 << standard;
        QTest::newRow("colour-blind-safe") << 1 << safe;
        QTest::newRow("switched back") << 2 << standard;
    }

    void colourBlindSafeColours()
    {
        QFETCH(int, switches);
        QFETCH(QList<QColor>, colours);
        Form window;
        auto *action = probe::child<QAction>(window, "colourBlindSafeAction");
        QVERIFY(action->isCheckable());
        QCOMPARE(action->text(), QStringLiteral("Colour-blind-safe colours"));
        // The action must be in the window's own action list; being a child object that can be
        // found by name is not enough.
        QVERIFY(window.actions().contains(action));
        for (int i = 0; i < switches; ++i)
            action->trigger();
        // After 0, 1 and 2 triggers the expected states are off, on and off.
        QCOMPARE(action->isChecked(), switches % 2 == 1);

        QTabBar *tabs = probe::child<QTabWidget>(window, "methodTabs")->tabBar();
        // A method's solution curve stays solid under both palettes, while its error, stability
        // and order curves use the dash from its row. Switching the palette must leave every style
        // and width as it was, so they are checked again after each switch.
        for (int m = 0; m < integrator::methodCount; ++m) {
            const int dash = integrator::methodTable[m].dash;
            const QString name = methodNames[m];
            QCOMPARE(probe::series(window, name + "Series")->pen().color(), colours[m]);
            QCOMPARE(probe::series(window, name + "Series")->pen().style(), Qt::SolidLine);
            for (const char *kind : {"LocalErrorSeries", "GlobalErrorSeries", "StabilitySeries", "OrderSeries"}) {
                const QPen pen = probe::series(window, name + kind)->pen();
                QCOMPARE(pen.color(), colours[m]);
                QCOMPARE(pen.style(), dashStyle(dash));
                // The pattern is compared just for custom dashes, because Qt's built-in styles
                // bring their own.
                if (pen.style() == Qt::CustomDashLine)
                    QCOMPARE(pen.dashPattern(), dashPattern(dash));
                QCOMPARE(pen.width(), 3);
            }
            // Tab titles and readouts: halfway to black, halves truncated
            // (less for the dark ones, implicitReadoutsInSafeColours).
            const QColor text = readoutColour(colours[m]);
            QCOMPARE(tabs->tabTextColor(m), text);
            // The readout labels must use the same darkened colour as the tab title, so that text
            // and tab are recognised as one method.
            for (const char *kind : {"AmplificationLabel", "OrderLabel"})
                QCOMPARE(probe::child<QLabel>(window, name + kind)->palette().color(QPalette::WindowText), text);
        }
    }

    // The colour halfway between two, which darkens the tab titles.
    void mixColorsTruncatesHalves_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<QColor>("mixed");
        QTest::newRow("black, red") << QColor(Qt::black) << QColor(Qt::red) << QColor(127, 0, 0);
        QTest::newRow("black, green") << QColor(Qt::black) << QColor(Qt::green) << QColor(0, 127, 0);
        QTest::newRow("black, blue") << QColor(Qt::black) << QColor(Qt::blue) << QColor(0, 0, 127);
        QTest::newRow("black, magenta") << QColor(Qt::black) << QColor(Qt::magenta) << QColor(127, 0, 127);
        // 255 + 255 = 510 does not fit into 8 bits, so this row would expose a sum that wraps
        // before it is halved.
        QTest::newRow("white, white") << QColor(Qt::white) << QColor(Qt::white) << QColor(255, 255, 255);
        // (1 + 4)/2 = 2.5 gives 2, (2 + 7)/2 = 4.5 gives 4 and (3 + 250)/2 = 126.5 gives 126. The
        // alphas 10 and 20 are not mixed: the result is opaque.
        QTest::newRow("odd sums, translucent inputs")
            << QColor(1, 2, 3, 10) << QColor(4, 7, 250, 20) << QColor(2, 4, 126, 255);
    }
    void mixColorsTruncatesHalves()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(QColor, mixed);
        const QColor result = mixColors(a, b);
        // Comparing channel by channel makes a failure name the channel that is off.
        QCOMPARE(result.red(), mixed.red());
        QCOMPARE(result.green(), mixed.green());
        QCOMPARE(result.blue(), mixed.blue());
        QCOMPARE(result.alpha(), 255);
    }

    void chartLook_data()
    {
        // The seriesInChart and colours columns are parallel lists in the order in which the chart
        // holds its series. A solution chart has two, the exact curve in black and then the
        // method's own; an error chart has one per method.
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("seriesInChart");
        QTest::addColumn<QList<QColor>>("colours");
        QList<QColor> methodColours;
        for (const integrator::MethodRow &row : integrator::methodTable)
            methodColours << QColor(row.colour.red, row.colour.green, row.colour.blue);
        for (int i = 0; i < integrator::methodCount; ++i)
            QTest::newRow(qPrintable(methodNames[i] + " solution"))
                << methodNames[i] + "View" << "Solution"
                << QStringList{methodNames[i] + "ExactSeries", methodNames[i] + "Series"}
                << QList<QColor>{Qt::black, methodColours[i]};
        QTest::newRow("local error") << "localErrorView" << "Local error"
                                     << seriesNames("LocalErrorSeries") << methodColours;
        QTest::newRow("global error") << "globalErrorView" << "Global error"
                                      << seriesNames("GlobalErrorSeries") << methodColours;
    }
    void chartLook()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, title);
        QFETCH(QStringList, seriesInChart);
        QFETCH(QList<QColor>, colours);
        Form window;
        QChartView *view = probe::view(window, viewName);
        // Antialiasing is a render hint of the view, whereas title, legend, series and axes belong
        // to the chart inside it.
        QVERIFY(view->renderHints().testFlag(QPainter::Antialiasing));
        QChart *chart = view->chart();
        QCOMPARE(chart->title(), title);
        QVERIFY(!chart->legend()->isVisible());

        const QList<QAbstractSeries *> inChart = chart->series();
        // The sizes are compared first, because the loop below indexes the expected lists by the
        // chart's own count.
        QCOMPARE(inChart.size(), seriesInChart.size());
        for (int i = 0; i < inChart.size(); ++i) {
            auto *line = qobject_cast<QLineSeries *>(inChart[i]);
            QVERIFY(line);
            QCOMPARE(line->objectName(), seriesInChart[i]);
            QCOMPARE(line->pen().width(), 3);
            // Where all methods share a chart each has its row's dash and
            // colour: solid, dashed, dotted, dash-dotted, dash-dot-dotted,
            // long-dashed and the patterns after it.
            const int dash = integrator::methodTable[i].dash;
            // In a solution chart i counts the exact and the numerical curve, not the methods, so
            // the dash looked up by i is used for error charts alone. Both solution curves must be
            // solid.
            QCOMPARE(line->pen().style(), viewName.contains("Error") ? dashStyle(dash) : Qt::SolidLine);
            if (line->pen().style() == Qt::CustomDashLine)
                QCOMPARE(line->pen().dashPattern(), dashPattern(dash));
            QCOMPARE(line->pen().color(), colours[i]);
            // One horizontal and one vertical axis scale each curve. The chart's third axis
            // carries no series.
            QCOMPARE(line->attachedAxes().size(), 2);
        }

        const bool errorChart = viewName.contains("Error");
        // One horizontal and two vertical axes. The code below relies on their order: the first
        // vertical axis carries the curves, the second adds grid lines.
        QCOMPARE(chart->axes().size(), 3);
        auto *horizontal = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).first());
        QVERIFY(horizontal);
        // The horizontal axis shows t/T, so its range stays 0 to 1 whatever T is.
        QCOMPARE(horizontal->min(), 0.0);
        QCOMPARE(horizontal->max(), 1.0);
        QVERIFY(!horizontal->labelsVisible());
        QAbstractAxis *vertical = chart->axes(Qt::Vertical).first();
        if (errorChart) {
            auto *logarithmic = qobject_cast<QLogValueAxis *>(vertical);
            QVERIFY(logarithmic);
            // The error range is fixed at seven decades, with a logarithmic axis that needs a
            // lower limit above zero.
            QCOMPARE(logarithmic->min(), 1e-7);
            QCOMPARE(logarithmic->max(), 1.0);
            QCOMPARE(logarithmic->labelFormat(), QStringLiteral("%.0e"));
            QVERIFY(logarithmic->labelsVisible());
            // Labels every second decade, a grid line at every one from a
            // second axis of the same range on no series.
            QCOMPARE(logarithmic->base(), 100.0);
            // Comparing the whole list of attached axes also proves that the second vertical axis
            // is attached to none of the curves.
            for (QAbstractSeries *series : inChart)
                QCOMPARE(series->attachedAxes(), (QList<QAbstractAxis *>{horizontal, vertical}));
            auto *decades = qobject_cast<QLogValueAxis *>(chart->axes(Qt::Vertical).at(1));
            QVERIFY(decades);
            QCOMPARE(decades->base(), 10.0);
            // Both logarithmic axes must span the same range, or the grid lines of one would not
            // line up with the labels of the other.
            QCOMPARE(decades->min(), 1e-7);
            QCOMPARE(decades->max(), 1.0);
            QVERIFY(decades->isGridLineVisible());
            QVERIFY(!decades->labelsVisible());
        } else {
            // The curves hang on a vertical axis hidden whole; the second,
            // fixed one, hanging on no series, draws the horizontal grid.
            QVERIFY(qobject_cast<QValueAxis *>(vertical));
            QVERIFY(!vertical->isVisible());
            for (QAbstractSeries *series : inChart)
                QCOMPARE(series->attachedAxes(), (QList<QAbstractAxis *>{horizontal, vertical}));
            auto *grid = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).at(1));
            QVERIFY(grid);
            QVERIFY(grid->isVisible());
            QVERIFY(!grid->labelsVisible());
            // Five ticks include both ends, so the grid divides the height into four equal bands.
            QCOMPARE(grid->tickCount(), 5);
        }
        for (QAbstractAxis *axis : chart->axes()) {
            QVERIFY(!axis->isLineVisible());
            // This holds for the hidden vertical axis too: the grid line flag is a property
            // separate from the visibility of the axis as a whole.
            QVERIFY(axis->isGridLineVisible());
            QCOMPARE(axis->gridLinePen().width(), 2);
            QCOMPARE(axis->gridLinePen().color(), QColor(Qt::gray));
        }
    }

    // Each user change of T or NT, whichever control it comes through, moves
    // the twin control and rebuilds the state exactly once (one refill of the
    // exact curve); a value the control already has changes nothing.
    void mirroredControls_data()
    {
        // An empty control name with value 0 means that this input is left alone. T, NT and dt are
        // the values expected afterwards, and rebuilds is the number of refills the changes may
        // cause.
        QTest::addColumn<QString>("tControl");
        QTest::addColumn<int>("tValue");
        QTest::addColumn<QString>("ntControl");
        QTest::addColumn<int>("ntValue");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<QString>("dt");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("T slider 5") << "tSlider" << 5 << "" << 0 << 5 << 2 << "2.500" << 1;
        QTest::newRow("NT spin box 3") << "" << 0 << "ntSpinBox" << 3 << 1 << 3 << "0.333" << 1;
        // Two real changes give two rebuilds, and Δt = 2/3 is shown as 0.667.
        QTest::newRow("T spin box 2, NT slider 3")
            << "tSpinBox" << 2 << "ntSlider" << 3 << 2 << 3 << "0.667" << 2;
        QTest::newRow("smallest step, NT slider 100")
            << "" << 0 << "ntSlider" << 100 << 1 << 100 << "0.010" << 1;
        QTest::newRow("largest step, T spin box 20")
            << "tSpinBox" << 20 << "" << 0 << 20 << 2 << "10.000" << 1;
        QTest::newRow("T spin box to its current 1") << "tSpinBox" << 1 << "" << 0 << 1 << 2 << "0.500" << 0;
        QTest::newRow("NT slider to its current 2") << "" << 0 << "ntSlider" << 2 << 1 << 2 << "0.500" << 0;
        QTest::newRow("T slider 25 clamps to 20") << "tSlider" << 25 << "" << 0 << 20 << 2 << "10.000" << 1;
        QTest::newRow("NT spin box 150 clamps to 100")
            << "" << 0 << "ntSpinBox" << 150 << 1 << 100 << "0.010" << 1;
        // 0 is clamped to 2, the value the control already has, so nothing changes and no rebuild
        // follows. The 150 in the row before is clamped to 100, which is a change and costs one
        // rebuild.
        QTest::newRow("NT spin box 0 clamps to 2") << "" << 0 << "ntSpinBox" << 0 << 1 << 2 << "0.500" << 0;
        QTest::newRow("T slider 0 clamps to 1") << "tSlider" << 0 << "" << 0 << 1 << 2 << "0.500" << 0;
    }
    void mirroredControls()
    {
        QFETCH(QString, tControl);
        QFETCH(int, tValue);
        QFETCH(QString, ntControl);
        QFETCH(int, ntValue);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(QString, dt);
        QFETCH(int, rebuilds);
        Form window;
        // The spy is attached after the window is built, so the first filling of the curve is not
        // counted. pointsReplaced is emitted once per replacement of the whole curve, which makes
        // it a counter of rebuilds.
        QSignalSpy exactRefills(probe::series(window, "eulerExactSeries"), &QXYSeries::pointsReplaced);

        // Spin box and slider share no base class with setValue, so the name is tried as a spin
        // box first and as a slider otherwise.
        const auto setControl = [&](const QString &name, int value) {
            if (name.isEmpty())
                return;
            if (auto *spinBox = window.findChild<QSpinBox *>(name))
                spinBox->setValue(value);
            else
                probe::child<QSlider>(window, name)->setValue(value);
        };
        setControl(tControl, tValue);
        setControl(ntControl, ntValue);

        // Moving one control also moves its twin, which emits a change of its own. If that led to
        // another rebuild, the count for a single change would be 2 instead of 1.
        QCOMPARE(exactRefills.count(), rebuilds);
        QCOMPARE(probe::child<QSpinBox>(window, "tSpinBox")->value(), T);
        // Both twins are read, whichever was set, so the mirroring is checked in both directions
        // and after clamping.
        QCOMPARE(probe::child<QSlider>(window, "tSlider")->value(), T);
        QCOMPARE(probe::child<QSpinBox>(window, "ntSpinBox")->value(), NT);
        QCOMPARE(probe::child<QSlider>(window, "ntSlider")->value(), NT);
        QCOMPARE(probe::child<QLabel>(window, "dtValueLabel")->text(), dt);
    }

    // The exact curve, 201 points over t/T in [0, 1], and the vertical range of
    // the solution charts follow the equation and T; the error charts keep
    // their fixed axes.
    void exactCurveAndVerticalRange_data()
    {
        // The growth range alone depends on T: e^3 ≈ 20.1 is still used as it stands, and from T =
        // 4 on the cap of 50 takes over.
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::newRow("decay, T 1") << 0 << 1 << -0.5 << 1.5;
        QTest::newRow("decay, T 20") << 0 << 20 << -0.5 << 1.5;
        QTest::newRow("grow, T 1") << 1 << 1 << 0.0 << std::exp(1.0);
        QTest::newRow("grow, T 3") << 1 << 3 << 0.0 << std::exp(3.0);
        // e^4 ≈ 54.6 is past the cap.
        QTest::newRow("grow, T 4") << 1 << 4 << 0.0 << 50.0;
        QTest::newRow("grow, T 20") << 1 << 20 << 0.0 << 50.0;
        QTest::newRow("oscillate, T 1") << 2 << 1 << -2.0 << 2.0;
        QTest::newRow("oscillate, T 13") << 2 << 13 << -2.0 << 2.0;
    }
    void exactCurveAndVerticalRange()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(double, lo);
        QFETCH(double, hi);
        Form window;
        // NT and T are set before the spy is attached, so their refills stay out of the count and
        // what remains belongs to the change of equation.
        probe::child<QSpinBox>(window, "ntSpinBox")->setValue(7);
        probe::child<QSpinBox>(window, "tSpinBox")->setValue(T);
        QSignalSpy exactRefills(probe::series(window, "eulerExactSeries"), &QXYSeries::pointsReplaced);
        auto *equations = probe::child<QComboBox>(window, "equationComboBox");
        equations->setCurrentIndex(equation);
        // Index 0 is already current when the window opens, so selecting it emits no signal and
        // refills nothing.
        QCOMPARE(exactRefills.count(), equation == 0 ? 0 : 1);
        // The equation replaces the parameters but keeps T and NT.
        QCOMPARE(probe::child<QLabel>(window, "dtValueLabel")->text(), QString::number(T / 7.0, 'f', 3));

        const QList<QPointF> exact = probe::points(window, "eulerExactSeries");
        QCOMPARE(exact.size(), 201);
        for (int i = 0; i <= 200; ++i) {
            const double t = T * i / 200.0;
            // The curve shows the real part of the solution, which for y' = iy is the real part of
            // e^{it}, that is cos t.
            const double y = equation == 0 ? std::exp(-t) : equation == 1 ? std::exp(t) : std::cos(t);
            // The x values are t/T and not t. For T = 20 the point i = 100 sits at x = 0.5 and
            // holds the solution at t = 10.
            QVERIFY2(near(exact[i].x(), i / 200.0), qPrintable(QString::number(i)));
            QVERIFY2(near(exact[i].y(), y), qPrintable(QString::number(i)));
        }
        for (const QString &method : methodNames) {
            // Every method's chart has an exact series of its own, and all of them must hold the
            // same points.
            QCOMPARE(probe::points(window, method + "ExactSeries"), exact);
            const auto range = probe::verticalRange(probe::view(window, method + "View"));
            QCOMPARE(range.first, lo);
            // The upper limit may differ from the expected one by rounding alone: for e^3 ≈ 20.1
            // the tolerance is about 2e-14.
            QVERIFY(near(range.second, hi, 1e-15));
        }
        for (const char *errorView : {"localErrorView", "globalErrorView"})
            QCOMPARE(probe::verticalRange(probe::view(window, errorView)), qMakePair(1e-7, 1.0));
    }

    // A run takes NT + 1 steps, the stop test letting the step from t ≈ T
    // through; the timer is stopped by tick NT + 2.
    void runLength_data()
    {
        // The rows mix steps that a double holds exactly, such as 0.5 and 10, with ones it cannot,
        // such as 3/7 and 19/99. The number of steps must not depend on how the time is rounded
        // near T.
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("start-up, T 1, NT 2") << 1 << 2;
        QTest::newRow("largest step, T 20, NT 2") << 20 << 2;
        QTest::newRow("smallest step, T 1, NT 100") << 1 << 100;
        QTest::newRow("T 20, NT 100") << 20 << 100;
        QTest::newRow("T 3, NT 7") << 3 << 7;
        QTest::newRow("T 19, NT 99") << 19 << 99;
        QTest::newRow("T 7, NT 3") << 7 << 3;
    }
    void runLength()
    {
        QFETCH(int, T);
        QFETCH(int, NT);
        Form window;
        probe::setInputs(window, 0, T, NT);
        probe::child<QPushButton>(window, "startButton")->click();
        // For NT = 2 the timer is still active after ticks 1, 2 and 3, and tick 4 stops it.
        for (int tick = 1; tick <= NT + 1; ++tick) {
            probe::tick(window);
            QVERIFY2(probe::timer(window)->isActive(), qPrintable(QString::number(tick)));
        }
        probe::tick(window);
        QVERIFY(!probe::timer(window)->isActive());
        // A late tick after the end adds nothing.
        probe::tick(window);

        for (const QString &method : methodNames) {
            const QList<QPointF> solution = probe::points(window, method + "Series");
            // The starting point and NT + 1 steps make NT + 2 points. For NT = 2 they lie at x =
            // 0, 0.5, 1 and 1.5, the last one beyond the right end of the axis.
            QCOMPARE(solution.size(), NT + 2);
            for (int k = 0; k < solution.size(); ++k)
                QVERIFY(near(solution[k].x(), double(k) / NT));
            // The error curves have no point for the start, where the numerical solution is the
            // exact one, so they are one point shorter than the solution.
            QCOMPARE(probe::points(window, method + "LocalErrorSeries").size(), NT + 1);
            QCOMPARE(probe::points(window, method + "GlobalErrorSeries").size(), NT + 1);
        }
    }

    void knownRuns_data()
    {
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<QString>("seriesName");
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        // NT is 2 in every row, so x advances by 1/2, and the run goes one step past x = 1.
        const QList<double> quarters{0, 0.5, 1, 1.5};
        // Δt = 10 with λ = -1: Euler multiplies by -9, the midpoint rule by
        // 1 - 10 + 50 = 41, Runge-Kutta by 41 - 1000/6 + 10000/24 = 291.
        QTest::newRow("decay, T 20, NT 2, Euler")
            << 0 << 20 << "eulerSeries" << quarters << QList<double>{1, -9, 81, -729};
        // The start-up sub-steps of h = 1 land on 0; then 1 + 20·0 = 1 and
        // 0 - 20·1 = -20.
        QTest::newRow("decay, T 20, NT 2, leapfrog")
            << 0 << 20 << "leapFrogSeries" << quarters << QList<double>{1, 0, 1, -20};
        // The powers of the factor 41 are 41² = 1681 and 41³ = 68921.
        QTest::newRow("decay, T 20, NT 2, two-step")
            << 0 << 20 << "twoStepSeries" << quarters << QList<double>{1, 41, 1681, 68921};
        // The powers of the factor 291 are 291² = 84681 and 291³ = 24642171. near() allows such
        // large values a relative error.
        QTest::newRow("decay, T 20, NT 2, Runge-Kutta")
            << 0 << 20 << "rungeKuttaSeries" << quarters << QList<double>{1, 291, 84681, 24642171};
        // The errors are the distances of -9, 81 and -729 from e^{-10}, e^{-20} and e^{-30}. Where
        // the numerical value is negative the exponential adds to the distance, otherwise it is
        // subtracted.
        QTest::newRow("decay, T 20, NT 2, Euler local error")
            << 0 << 20 << "eulerLocalErrorSeries" << QList<double>{0.5, 1, 1.5}
            << QList<double>{9 + std::exp(-10.0), 81 - std::exp(-20.0), 729 + std::exp(-30.0)};
        // With Δt = 0.5 and λ = 1 each step multiplies by 1.5.
        QTest::newRow("grow, T 1, NT 2, Euler")
            << 1 << 1 << "eulerSeries" << quarters << QList<double>{1, 1.5, 2.25, 3.375};
        // The leapfrog start-up value at Δt = 0.5 is 1.05^10 ≈ 1.62889.
        const double start = std::pow(1.05, 10);
        // The leapfrog step adds 2Δt·λ·y_n = y_n to y_{n-1}, so each value is the sum of the two
        // before it, starting from 1 and the start-up value.
        QTest::newRow("grow, T 1, NT 2, leapfrog")
            << 1 << 1 << "leapFrogSeries" << quarters
            << QList<double>{1, start, 1 + start, start + (1 + start)};
    }
    void knownRuns()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(QString, seriesName);
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        Form window;
        probe::setInputs(window, equation, T, 2);
        // The run ends on tick NT + 2 = 4, the one that stops the timer.
        QCOMPARE(probe::runToEnd(window), 4);
        const QList<QPointF> drawn = probe::points(window, seriesName);
        QCOMPARE(drawn.size(), x.size());
        for (int k = 0; k < drawn.size(); ++k) {
            // The x values are multiples of one half, which doubles hold exactly, so they are
            // compared with ==. The y values get the tolerance, and a failure prints the whole
            // curve.
            QVERIFY2(drawn[k].x() == x[k] && near(drawn[k].y(), y[k]), qPrintable(describe(drawn)));
        }
    }

    // The global error is the running maximum of |y_k - e^{λ t_k}|: it never
    // falls and never lies below the local error, which sees real parts only.
    // For the real equations the two agree wherever the local error is the
    // largest so far; for y' = iy the phase error shows only in the global one.
    void globalErrorIsRunningMaximum_data()
    {
        // The rows combine coarse steps, where the decaying solution blows up, with fine ones, and
        // both real equations with the oscillation, whose error has an imaginary part too.
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("decay, T 20, NT 2") << 0 << 20 << 2;
        QTest::newRow("decay, T 5, NT 37") << 0 << 5 << 37;
        QTest::newRow("decay, T 20, NT 9") << 0 << 20 << 9;
        QTest::newRow("grow, T 4, NT 10") << 1 << 4 << 10;
        QTest::newRow("oscillate, T 20, NT 30") << 2 << 20 << 30;
        QTest::newRow("oscillate, T 7, NT 100") << 2 << 7 << 100;
    }
    void globalErrorIsRunningMaximum()
    {
        QFETCH(int, equation);
        QFETCH(int, T);
        QFETCH(int, NT);
        Form window;
        probe::setInputs(window, equation, T, NT);
        probe::runToEnd(window);
        for (const QString &method : methodNames) {
            const QList<QPointF> local = probe::points(window, method + "LocalErrorSeries");
            const QList<QPointF> global = probe::points(window, method + "GlobalErrorSeries");
            QCOMPARE(global.size(), local.size());
            double largestLocal = 0;
            bool phaseSeen = false;
            for (int k = 0; k < global.size(); ++k) {
                const QString where = method + QStringLiteral(" step %1").arg(k + 1);
                // Both errors of a step are drawn at the same x, so equal indices can be compared
                // throughout the loop.
                QCOMPARE(global[k].x(), local[k].x());
                if (k > 0)
                    QVERIFY2(global[k].y() >= global[k - 1].y(), qPrintable(where));
                // The modulus of a complex number is at least that of its real part, but rounding
                // may leave it slightly below; the factor 1 - 1e-15 allows for that.
                QVERIFY2(global[k].y() >= local[k].y() * (1 - 1e-15), qPrintable(where));
                // The maximum takes in the current step before it is compared, because the global
                // error of a step includes the error of that step.
                largestLocal = std::max(largestLocal, local[k].y());
                // Without an imaginary part both errors are the same number, so the running maxima
                // must agree exactly. For the oscillation a gap above 1e-9 relative counts as a
                // phase error, which keeps rounding from passing for one.
                if (equation != 2)
                    QVERIFY2(global[k].y() == largestLocal, qPrintable(where));
                else if (global[k].y() > largestLocal * (1 + 1e-9))
                    phaseSeen = true;
            }
            // The flag is reset for each method, so every one of them must show its phase error at
            // least once.
            if (equation == 2)
                QVERIFY2(phaseSeen, qPrintable(method));
        }
    }

    // Changing the tab during a run re-weights both error charts and nothing
    // else: all four methods go on integrating.
    void tabChangeDuringRun_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Euler") << 0;
        QTest::newRow("Leapfrog") << 1;
        QTest::newRow("Two-step") << 2;
        QTest::newRow("Runge-Kutta") << 3;
    }
    void tabChangeDuringRun()
    {
        QFETCH(int, tab);
        Form window;
        probe::setInputs(window, 2, 3, 10);
        probe::child<QPushButton>(window, "startButton")->click();
        // Two of the ticks are spent first, so the change of tab falls in the middle of a run with
        // points already drawn.
        probe::tick(window);
        probe::tick(window);
        auto *tabs = probe::child<QTabWidget>(window, "methodTabs");
        // Setting the current tab again emits no signal, and tab 0 is current from the start.
        // Going to the next tab first makes sure that the Euler row too sees a real change. For
        // tab 3 the next one is 0, so its change comes from the second call.
        tabs->setCurrentIndex((tab + 1) % 4);
        tabs->setCurrentIndex(tab);
        // Neither change of tab may stop the run.
        QVERIFY(probe::timer(window)->isActive());

        for (const char *suffix : {"LocalErrorSeries", "GlobalErrorSeries"}) {
            const QStringList names = seriesNames(suffix);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(probe::series(window, names[i])->opacity(), i == tab ? 1.0 : 0.4);
        }
        // The highlighting concerns the error charts; a solution chart belongs to a single method
        // and keeps full opacity.
        for (const QString &method : methodNames)
            QCOMPARE(probe::series(window, method + "Series")->opacity(), 1.0);

        while (probe::timer(window)->isActive())
            probe::tick(window);
        for (const QString &method : methodNames) {
            // With NT = 10 a complete run leaves NT + 2 = 12 solution points and NT + 1 = 11 error
            // points, so no step was lost or repeated by the changes of tab.
            QCOMPARE(probe::points(window, method + "Series").size(), 12);
            QCOMPARE(probe::points(window, method + "GlobalErrorSeries").size(), 11);
        }
    }

    void selectMethodOutsideTabsFadesAll_data()
    {
        // -1 is the index Qt reports when there is no current tab, and methodCount is the first
        // index after the last method. Neither belongs to a method, so no curve may be
        // highlighted.
        QTest::addColumn<int>("method");
        QTest::newRow("no current tab, -1") << -1;
        QTest::newRow("past the last tab") << integrator::methodCount;
    }
    void selectMethodOutsideTabsFadesAll()
    {
        QFETCH(int, method);
        Form window;
        // The slot is called directly with the index, so the tab widget takes no part in choosing
        // it.
        QVERIFY(invokeSlot(window, "selectMethod", Q_ARG(int, method)));
        for (const char *suffix : {"LocalErrorSeries", "GlobalErrorSeries"})
            for (const QString &name : seriesNames(suffix))
                QCOMPARE(probe::series(window, name)->opacity(), 0.4);
    }

    void controlsLockedDuringRun()
    {
        Form window;
        // The start button is in the list as well, so a run cannot be started a second time while
        // it is going on.
        const QStringList inputs{"startButton", "equationComboBox", "tSpinBox",
                                 "ntSpinBox", "tSlider", "ntSlider"};
        probe::child<QPushButton>(window, "startButton")->click();
        QVERIFY(probe::timer(window)->isActive());
        for (const QString &name : inputs)
            QVERIFY2(!probe::child<QWidget>(window, name)->isEnabled(), qPrintable(name));
        // The tabs stay usable, since changing them affects how the curves look and not what is
        // computed.
        QVERIFY(probe::child<QWidget>(window, "methodTabs")->isEnabled());

        // The window opens with NT = 2, so the run ends on tick 4. After three ticks the controls
        // must still be locked, and the next tick both stops the timer and unlocks them.
        for (int tick = 0; tick < 3; ++tick)
            probe::tick(window);
        for (const QString &name : inputs)
            QVERIFY2(!probe::child<QWidget>(window, name)->isEnabled(), qPrintable(name));
        probe::tick(window);
        QVERIFY(!probe::timer(window)->isActive());
        for (const QString &name : inputs)
            QVERIFY2(probe::child<QWidget>(window, name)->isEnabled(), qPrintable(name));
    }

    // After a run, "Start" empties every numerical and error curve before the
    // starting points are drawn, and the new run repeats the old one exactly
    // (initial values and running maxima reset). A change of the inputs while
    // idle empties them too.
    void newRunAfterFinishedRun()
    {
        Form window;
        probe::setInputs(window, 2, 4, 6);
        probe::runToEnd(window);
        // The curves of the first run are kept by series name, for comparison with the second run
        // and for the check that they are emptied.
        QMap<QString, QList<QPointF>> first;
        for (const char *suffix : {"Series", "LocalErrorSeries", "GlobalErrorSeries"})
            for (const QString &name : seriesNames(suffix))
                first[name] = probe::points(window, name);

        probe::child<QPushButton>(window, "startButton")->click();
        for (const QString &method : methodNames) {
            // No tick has been sent since the click, so the only point is the initial value y = 1
            // at t/T = 0.
            QCOMPARE(probe::points(window, method + "Series"), QList<QPointF>{QPointF(0, 1)});
            QVERIFY(probe::points(window, method + "LocalErrorSeries").isEmpty());
            QVERIFY(probe::points(window, method + "GlobalErrorSeries").isEmpty());
        }
        while (probe::timer(window)->isActive())
            probe::tick(window);
        // A running maximum carried over from the first run would show here as a global error that
        // starts too high.
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QCOMPARE(probe::points(window, it.key()), it.value());

        // NT was 6, so 7 is a real change; setting 6 again would leave the curves as they are.
        probe::child<QSlider>(window, "ntSlider")->setValue(7);
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(probe::points(window, it.key()).isEmpty(), qPrintable(it.key()));
        // The exact curve does not depend on a run, so it is filled again instead of being left
        // empty.
        QCOMPARE(probe::points(window, "eulerExactSeries").size(), 201);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestQuenlithWindow)
#include "tst_quenlith_window.moc"
