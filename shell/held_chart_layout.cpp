// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_chart_layout.h"

#include <QEvent>
#include <QGraphicsLayout>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>

QT_CHARTS_USE_NAMESPACE

namespace {

// A chart lays itself out on two events: the resize its view gives it
// (GraphicsSceneResize) and the layout request it posts to itself after a
// series or axis changes. While held, both stop here; the chart still takes
// every new size, it only does not place its axes and texts for it. The
// first paint of the view's viewport lays the chart out at the size it has
// then, before anything of it is drawn; so does the view being shown while
// its window is already on screen (a tab brought into view).
class HeldLayout : public QObject
{
public:
    explicit HeldLayout(QChartView *view)
        : QObject(view), view(view), viewport(view->viewport()), chart(view->chart())
    {
        view->installEventFilter(this);
        viewport->installEventFilter(this);
        chart->installEventFilter(this);
    }

    // Only pointers are compared here: the filter also sees the events of a
    // view that is being destroyed, which is no longer a QChartView then.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == chart
            && (event->type() == QEvent::GraphicsSceneResize || event->type() == QEvent::LayoutRequest))
            return true;
        if ((watched == viewport && event->type() == QEvent::Paint)
            || (watched == view && event->type() == QEvent::Show && view->window()->testAttribute(Qt::WA_Mapped)))
            release();
        return false;
    }

private:
    // The filters go at once (Qt allows that from within a filter), so
    // nothing is held after this.
    void release()
    {
        view->removeEventFilter(this);
        viewport->removeEventFilter(this);
        chart->removeEventFilter(this);
        if (QGraphicsLayout *layout = chart->layout()) {
            layout->invalidate();
            layout->activate();
            // A chart that sets its own plot area in answer to the first
            // pass (equal scale) asks for a second to set its axes around it.
            if (!layout->isActivated())
                layout->activate();
        }
        deleteLater();
    }

    QChartView *view;
    QWidget *viewport;
    QChart *chart;
};

// A legend is a widget of its own with a layout of its own, and it lays
// out its markers (every label measured and elided to its width) whenever a
// series' name, pen or opacity changes and whenever its chart gives it a
// size, shown or not: three times per chart at Quenlith's start, for legends
// nobody sees. While the legend is hidden its layout requests and resizes
// (the size itself it takes) stop here; when it is shown (a saved figure dresses its
// chart with one) it is laid out at once, before its own show handler asks
// for the next layout as it always does, so from then on it is laid out as
// it would have been.
class HeldLegendLayout : public QObject
{
public:
    explicit HeldLegendLayout(QLegend *legend)
        : QObject(legend), legend(legend)
    {
        legend->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != legend)
            return false;
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::GraphicsSceneResize)
            && !legend->isVisible()) {
            held = true;
            return true;
        }
        if (event->type() == QEvent::Show && held) {
            held = false;
            if (QGraphicsLayout *layout = legend->layout())
                layout->activate();
        }
        return false;
    }

private:
    QLegend *legend;
    bool held = false;
};

} // namespace

void holdChartLayouts(QWidget &window)
{
    for (QChartView *view : window.findChildren<QChartView *>())
        if (view->chart()) {
            new HeldLayout(view);
            new HeldLegendLayout(view->chart()->legend());
        }
}
