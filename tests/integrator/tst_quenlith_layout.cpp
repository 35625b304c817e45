// SPDX-License-Identifier: GPL-3.0-or-later
// The Quenlith window's geometry as a user meets it: nothing moves under the
// pointer whichever tab was visited or however far the zoom went and came
// back, and the stability map draws as it did before the zoom.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTabBar>

#include "layout_probe.h"
#include "method_rows.h"
#include "startup.h"
#include "window_probe.h"

namespace {

// The window's first size on a 1366 x 768 screen (window_size.h).
constexpr QSize openingSize(1161, 652);

void show(Form &window)
{
    window.resize(openingSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settleWindow(window);
}

void press(Form &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key, modifiers);
}

void clickTab(Form &window, int tab)
{
    QTabBar *bar = probe::child<QTabWidget>(window, QStringLiteral("methodTabs"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
}

// One step of a user's, by its word in the rows below.
void act(Form &window, const QString &step)
{
    if (step == QLatin1String("leapfrog")) {
        clickTab(window, static_cast<int>(integrator::MethodType::LeapFrog));
    } else if (step == QLatin1String("tabs")) {
        for (const MethodRow &row : methodRows()) {
            clickTab(window, (static_cast<int>(row.method) + 1) % int(methodRows().size()));
            settleWindow(window);
        }
    } else if (step == QLatin1String("run")) {
        probe::runToEnd(window);
    } else if (step == QLatin1String("in")) {
        press(window, Qt::Key_Plus, Qt::ControlModifier);
    } else if (step == QLatin1String("home")) {
        press(window, Qt::Key_0, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("no step %1").arg(step)));
    }
    settleWindow(window);
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

class TestQuenlithLayout : public QObject
{
    Q_OBJECT

private slots:
    // The programs' 14-pixel text, as the window is measured with.
    void initTestCase() { applyApplicationFont(); }

    // Every part stays where it stood at the opening size: no scroll bar
    // comes, no chart narrows, the map's pixels keep their λ.
    void nothingMovesUnderThePointer_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("Leapfrog tab clicked") << "leapfrog";
        QTest::newRow("every tab clicked") << "tabs";
        QTest::newRow("a run to its end") << "run";
        QTest::newRow("every tab clicked, a run") << "tabs run";
        QTest::newRow("Ctrl++, Ctrl+0") << "in home";
        QTest::newRow("Ctrl++ ten times, Ctrl+0") << "in in in in in in in in in in home";
    }
    void nothingMovesUnderThePointer()
    {
        QFETCH(QString, steps);
        Form window;
        show(window);
        const QMap<QString, QRect> before = namedGeometry(window);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            act(window, step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(window.size(), openingSize);
        const QString moved = movedParts(before, namedGeometry(window));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
    }

    // After ten steps of zoom and Ctrl+0 the map is drawn again, pixel for
    // pixel as before: its regions, circles and axes, not a blank frame.
    void mapDrawsAgainAfterTheZoom()
    {
        Form window;
        show(window);
        QChartView *map = probe::view(window, QStringLiteral("stabilityView"));
        const QImage before = map->grab().toImage();
        // Shaded regions, dashed boundaries, grid, labels: many colours.
        QVERIFY(colourCount(before) > 20);
        for (int step = 0; step < 10; ++step)
            act(window, QStringLiteral("in"));
        act(window, QStringLiteral("home"));
        const QImage after = map->grab().toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }
};

QTEST_MAIN(TestQuenlithLayout)
#include "tst_quenlith_layout.moc"
