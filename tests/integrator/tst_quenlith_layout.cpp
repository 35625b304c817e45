// SPDX-License-Identifier: GPL-3.0-or-later
// The Quenlith window's geometry as a user meets it: nothing moves under the
// pointer whichever tab was visited or however far the zoom went and came
// back, and the stability map draws as it did before the zoom.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTranslator>
#include <QtCharts/QChartView>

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
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, shownTabRect(*bar, tab).center());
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

// Quenlith's next lessons bring a seventh method (BDF2); every title must
// fit beside the six rows' at the opening size.
constexpr int methodsToHold = 7;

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

    // The map's title, axis titles and labels are drawn whole, also where
    // every readout under it wraps (a growing λ: each says "> 1, grows").
    void mapTextsStayWhole_data()
    {
        QTest::addColumn<double>("realLambda");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::newRow("Re lambda = -1, T = 1, NT = 2") << -1.0 << 1 << 2;
        QTest::newRow("Re lambda = 2, T = 1, NT = 2") << 2.0 << 1 << 2;
    }
    void mapTextsStayWhole()
    {
        QFETCH(double, realLambda);
        QFETCH(int, T);
        QFETCH(int, NT);
        Form window;
        show(window);
        auto *equation = probe::child<QComboBox>(window, QStringLiteral("equationComboBox"));
        probe::setInputs(window, equation->count() - 1, T, NT);
        probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaRealSpinBox"))->setValue(realLambda);
        settleWindow(window);
        QChartView *map = probe::view(window, QStringLiteral("stabilityView"));
        map->grab();
        // Every text whole and inside the view: none cut short, none beyond
        // the view's edge.
        const QRectF shown = map->mapToScene(map->viewport()->rect()).boundingRect().adjusted(-1, -1, 1, 1);
        QStringList texts;
        for (const QGraphicsItem *item : map->scene()->items()) {
            if (!item->isVisible())
                continue;
            QString text;
            if (const auto *rich = dynamic_cast<const QGraphicsTextItem *>(item))
                text = rich->toPlainText();
            else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                text = simple->text();
            else
                continue;
            texts << text;
            QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)), qPrintable(text));
            const QRectF where = item->sceneBoundingRect();
            QVERIFY2(shown.contains(where), qPrintable(QStringLiteral("'%1' at %2,%3 %4 x %5 beyond %6 x %7")
                                                           .arg(text)
                                                           .arg(where.x())
                                                           .arg(where.y())
                                                           .arg(where.width())
                                                           .arg(where.height())
                                                           .arg(shown.width())
                                                           .arg(shown.height())));
        }
        for (const QString &whole : {QStringLiteral("Stability regions"), QStringLiteral("Re z"), QStringLiteral("Im z")})
            QVERIFY2(texts.contains(whole), qPrintable(texts.join(QStringLiteral(" | "))));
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
    // Seven methods' titles whole and in sight at the opening size, in
    // English and in Russian (whose titles are the longer): the rows' own
    // and, up to seven, as many more tabs titled like the longest of them,
    // the widest a next row's title can plausibly be. The solution chart
    // stays the largest view on every tab.
    void sevenTitlesInSight_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void sevenTitlesInSight()
    {
        QFETCH(bool, russian);
        QTranslator catalogue;
        if (russian) {
            QVERIFY(catalogue.load(QStringLiteral(QUENLITH_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        }
        Form window;
        auto *tabs = probe::child<QTabWidget>(window, QStringLiteral("methodTabs"));
        QString longest;
        for (const MethodRow &row : methodRows())
            if (row.translatedTitle().size() > longest.size())
                longest = row.translatedTitle();
        while (tabs->count() < methodsToHold)
            tabs->addTab(new QWidget, longest);
        show(window);
        QCOMPARE(window.size(), openingSize);
        const QStringList failed = titlesOutOfSight(window, *tabs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
        for (const MethodRow &row : methodRows()) {
            tabs->setCurrentIndex(static_cast<int>(row.method));
            settleWindow(window);
            QCOMPARE(largestView(window), probe::view(window, row.objectName("View")));
        }
        const QMap<QString, QRect> shown = namedGeometry(window);
        QCOMPARE(shown.value(QStringLiteral("vertical scroll bar")), QRect());
        QCOMPARE(shown.value(QStringLiteral("horizontal scroll bar")), QRect());
        QCoreApplication::removeTranslator(&catalogue);
    }
    // Where the readouts say the most (a growing y' = y, every |R| above 1
    // and the orders in words; a stiff λ = -50) every readout is whole at
    // the opening size, in English and in Russian, and no scroll bar shows:
    // each label as tall as its text needs at its width, inside the window.
    void readoutsWholeWithoutScrolling_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<int>("equation");
        QTest::addColumn<double>("realLambda");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        for (bool russian : {false, true}) {
            const char *language = russian ? "Russian" : "English";
            QTest::addRow("%s, growth, T = 10, NT = 40", language) << russian << 1 << 0.0 << 10 << 40;
            QTest::addRow("%s, lambda = -50, T = 1, NT = 10", language) << russian << 3 << -50.0 << 1 << 10;
            QTest::addRow("%s, lambda = 2, T = 1, NT = 2", language) << russian << 3 << 2.0 << 1 << 2;
        }
    }
    void readoutsWholeWithoutScrolling()
    {
        QFETCH(bool, russian);
        QFETCH(int, equation);
        QFETCH(double, realLambda);
        QFETCH(int, T);
        QFETCH(int, NT);
        QTranslator catalogue;
        if (russian) {
            QVERIFY(catalogue.load(QStringLiteral(QUENLITH_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        }
        Form window;
        show(window);
        probe::setInputs(window, equation, T, NT);
        if (equation == 3)
            probe::child<QDoubleSpinBox>(window, QStringLiteral("lambdaRealSpinBox"))->setValue(realLambda);
        probe::runToEnd(window);
        settleWindow(window);
        QCOMPARE(window.size(), openingSize);
        const QMap<QString, QRect> shown = namedGeometry(window);
        QCOMPARE(shown.value(QStringLiteral("vertical scroll bar")), QRect());
        QCOMPARE(shown.value(QStringLiteral("horizontal scroll bar")), QRect());
        QStringList readouts{QStringLiteral("stabilityMarkerLabel"), QStringLiteral("orderFootnoteLabel")};
        for (const MethodRow &row : methodRows())
            readouts << row.objectName("AmplificationLabel") << row.objectName("OrderLabel");
        const QRect inWindow(QPoint(), window.size());
        for (const QString &name : readouts) {
            auto *label = probe::child<QLabel>(window, name);
            // The footnote is hidden, its room kept, while no order is marked.
            if (label->text().isEmpty() || label->isHidden())
                continue;
            const QRect where(label->mapTo(&window, QPoint()), label->size());
            const QString what = QStringLiteral("%1 \"%2\": %3 x %4 at %5,%6, needs %7")
                                     .arg(name, label->text())
                                     .arg(where.width())
                                     .arg(where.height())
                                     .arg(where.x())
                                     .arg(where.y())
                                     .arg(label->heightForWidth(label->width()));
            QVERIFY2(label->isVisible(), qPrintable(what));
            QVERIFY2(inWindow.contains(where), qPrintable(what));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(what));
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
};

QTEST_MAIN(TestQuenlithLayout)
#include "tst_quenlith_layout.moc"
