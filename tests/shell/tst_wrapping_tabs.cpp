// SPDX-License-Identifier: GPL-3.0-or-later
// The wrapping tab widget on its own: titles on as many rows as its width
// needs, each whole and inside the bar, rows in the tabs' order; a click on
// a title where it is drawn chooses its tab, on any row; the keyboard walks
// the tabs across rows; the rows do not follow the tab chosen.
#include <QtTest>

#include <QTabBar>

#include "wrapping_tabs.h"

namespace {

// Titles of differing widths, as a window's rows give them.
const QStringList titles{QStringLiteral("Upwind"),          QStringLiteral("Lax-Friedrichs"),
                         QStringLiteral("Lax-Wendroff"),    QStringLiteral("High resolution"),
                         QStringLiteral("Leapfrog"),        QStringLiteral("Beam-Warming"),
                         QStringLiteral("Backward Euler")};

void fill(QTabWidget &tabs)
{
    for (const QString &title : titles)
        tabs.addTab(new QWidget, title);
}

int widthOfAll(const QTabBar &bar)
{
    int width = 0;
    for (int tab = 0; tab < bar.count(); ++tab)
        width += shownTabRect(bar, tab).width();
    return width;
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestWrappingTabs : public QObject
{
    Q_OBJECT

private slots:
    // At any width from all titles on one row down to the widest title
    // alone, every title is whole, inside the bar, and the rows keep the
    // tabs' order: left to right, then down.
    void everyTitleWholeOnItsRow_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("rows");
        QTest::newRow("room for all: one row") << 1.0 << 1;
        QTest::newRow("three quarters: two rows") << 0.75 << 2;
        QTest::newRow("two fifths: three rows or more") << 0.4 << 3;
        QTest::newRow("the widest title alone: a row each") << 0.0 << int(titles.size());
    }
    void everyTitleWholeOnItsRow()
    {
        QFETCH(double, share);
        QFETCH(int, rows);
        WrappingTabWidget tabs;
        fill(tabs);
        const QTabBar &bar = *tabs.tabBar();
        const int width = share > 0.0 ? int(share * widthOfAll(bar)) : bar.minimumSizeHint().width();
        tabs.resize(width, 300);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        settle();
        QRect previous;
        QSet<int> rowTops;
        for (int tab = 0; tab < bar.count(); ++tab) {
            const QRect shown = shownTabRect(bar, tab);
            const QString where = QStringLiteral("%1 at %2,%3 %4 x %5 in a bar %6 x %7")
                                      .arg(bar.tabText(tab))
                                      .arg(shown.x())
                                      .arg(shown.y())
                                      .arg(shown.width())
                                      .arg(shown.height())
                                      .arg(bar.width())
                                      .arg(bar.height());
            QVERIFY2(shown.width() >= bar.fontMetrics().horizontalAdvance(bar.tabText(tab)), qPrintable(where));
            QVERIFY2(bar.rect().contains(shown), qPrintable(where));
            if (tab > 0)
                QVERIFY2(shown.y() > previous.y() || (shown.y() == previous.y() && shown.x() > previous.x()),
                         qPrintable(where));
            previous = shown;
            rowTops.insert(shown.y());
        }
        if (rows == int(titles.size()) || share == 1.0)
            QCOMPARE(rowTops.size(), rows);
        else
            QVERIFY2(rowTops.size() >= rows, qPrintable(QString::number(rowTops.size())));
        // The bar is as high as its rows, and the page starts under it.
        QCOMPARE(bar.height(), rowTops.size() * shownTabRect(bar, 0).height());
        QVERIFY(tabs.currentWidget()->mapTo(&tabs, QPoint()).y() > bar.geometry().bottom());
    }

    // A click where a title is drawn chooses that tab, on any row, and the
    // rows stay as they were.
    void aClickChoosesTheTabDrawnThere()
    {
        WrappingTabWidget tabs;
        fill(tabs);
        tabs.resize(widthOfAll(*tabs.tabBar()) / 2, 300);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        settle();
        QTabBar *bar = tabs.tabBar();
        QVector<QRect> before;
        for (int tab = 0; tab < bar->count(); ++tab)
            before.append(shownTabRect(*bar, tab));
        QVERIFY(before.last().y() > 0);
        for (int tab = bar->count() - 1; tab >= 0; --tab) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, before[tab].center());
            QCOMPARE(tabs.currentIndex(), tab);
            settle();
            for (int other = 0; other < bar->count(); ++other)
                QCOMPARE(shownTabRect(*bar, other), before[other]);
        }
    }

    // The keyboard goes from tab to tab across the rows: → on the bar,
    // Ctrl+Tab and Ctrl+Shift+Tab in the tab widget.
    void theKeyboardWalksAcrossRows()
    {
        WrappingTabWidget tabs;
        fill(tabs);
        tabs.resize(widthOfAll(*tabs.tabBar()) / 2, 300);
        tabs.show();
        tabs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tabs));
        QTabBar *bar = tabs.tabBar();
        bar->setFocus();
        QVERIFY(bar->hasFocus());
        for (int tab = 1; tab < bar->count(); ++tab) {
            QTest::keyClick(bar, Qt::Key_Right);
            QCOMPARE(tabs.currentIndex(), tab);
        }
        QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs.currentIndex(), 0);
        QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs.currentIndex(), bar->count() - 1);
    }

    // A tab widget's bar keeps the name Qt gives it, and the widget asks
    // for no more width than its widest page or title.
    void keepsTheNameAndAsksForLittleWidth()
    {
        WrappingTabWidget tabs;
        fill(tabs);
        QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("qt_tabwidget_tabbar"));
        QVERIFY2(tabs.sizeHint().width() < widthOfAll(*tabs.tabBar()),
                 qPrintable(QStringLiteral("%1 of %2").arg(tabs.sizeHint().width()).arg(widthOfAll(*tabs.tabBar()))));
        QVERIFY(tabs.sizeHint().width() >= tabs.tabBar()->minimumSizeHint().width());
    }
};

QTEST_MAIN(TestWrappingTabs)
#include "tst_wrapping_tabs.moc"
