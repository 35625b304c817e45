// SPDX-License-Identifier: GPL-3.0-or-later
// A window of two tabs with one chart each, its charts held: the chart in
// view is laid out once, at the size it is drawn at, although the tab
// widget gives its page a size only when it is itself shown; the chart
// behind the other tab waits for its tab, and is laid out as the tab is
// brought into view; a window never shown lays out what is drawn of it.

#include <QtTest>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "held_chart_layout.h"

QT_CHARTS_USE_NAMESPACE

namespace {

struct TwoTabs
{
    QWidget window;
    QTabWidget *tabs = new QTabWidget;
    QChartView *views[2] = {};
    int layouts[2] = {};

    TwoTabs()
    {
        for (int tab = 0; tab < 2; ++tab) {
            auto *chart = new QChart;
            chart->setTitle(QStringLiteral("Chart %1").arg(tab));
            auto *series = new QLineSeries;
            series->append({QPointF(0, 0), QPointF(1, 1)});
            chart->addSeries(series);
            for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
                auto *axis = new QValueAxis;
                axis->setRange(0, 1);
                chart->addAxis(axis, side);
                series->attachAxis(axis);
            }
            views[tab] = new QChartView(chart);
            QObject::connect(chart, &QChart::plotAreaChanged, [this, tab] { ++layouts[tab]; });
            tabs->addTab(views[tab], QStringLiteral("Tab %1").arg(tab));
        }
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tabs);
        window.resize(640, 480);
        holdChartLayouts(window);
    }

    // Laid out at the view's size: the plot area lies inside the view,
    // with room left for the axes' labels.
    static bool laidOutInView(const QChartView *view)
    {
        const QRectF area = view->chart()->plotArea();
        return view->chart()->size() == QSizeF(view->size()) && area.width() > 0 && area.height() > 0
               && QRectF(view->rect()).contains(area) && area.width() < view->width() - 20;
    }
};

} // namespace

class TestHeldChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void chartInViewLaidOutOnceWhenDrawn()
    {
        TwoTabs fixture;
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        QCoreApplication::processEvents();
        QVERIFY(TwoTabs::laidOutInView(fixture.views[0]));
        QCOMPARE(fixture.layouts[0], 1);
        QCOMPARE(fixture.layouts[1], 0);
    }

    void chartBehindATabLaidOutAsTheTabComesIntoView()
    {
        TwoTabs fixture;
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        fixture.tabs->setCurrentIndex(1);
        QVERIFY(TwoTabs::laidOutInView(fixture.views[1]));
        QCOMPARE(fixture.layouts[1], 1);
    }

    void windowNeverShownLaysOutWhatIsDrawn()
    {
        TwoTabs fixture;
        fixture.views[1]->grab();
        QVERIFY(TwoTabs::laidOutInView(fixture.views[1]));
        QCOMPARE(fixture.layouts[0], 0);
    }
};

QTEST_MAIN(TestHeldChartLayout)
#include "tst_held_chart_layout.moc"
