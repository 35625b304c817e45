// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_layout_on_show.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QResizeEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

// While it lives, the view's resize events stop here (the chart follows the
// view's size only through them), and so do the layout requests the chart
// posts to itself whenever a series or an axis changes: the view gives its
// chart a first size when it is made, and each request would lay the chart
// out at that size. The first show or paint sends one resize with the size
// the view has by then, lays the chart out if that left it as it was, and
// this filter goes away.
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
        if (released)
            return false;
        if (watched == view && event->type() == QEvent::Resize)
            return true;
        if (watched == chart && event->type() == QEvent::LayoutRequest)
            return true;
        if ((watched == view && event->type() == QEvent::Show)
            || (watched == viewport && event->type() == QEvent::Paint))
            release();
        return false;
    }

private:
    void release()
    {
        released = true;
        view->removeEventFilter(this);
        viewport->removeEventFilter(this);
        chart->removeEventFilter(this);
        QResizeEvent resize(view->size(), QSize());
        QCoreApplication::sendEvent(view, &resize);
        if (QGraphicsLayout *layout = chart->layout())
            layout->activate();
        deleteLater();
    }

    QChartView *view;
    QWidget *viewport;
    QChart *chart;
    bool released = false;
};

} // namespace

void layOutChartWhenShown(QChartView *view)
{
    new HeldLayout(view);
}
