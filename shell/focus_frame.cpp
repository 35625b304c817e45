// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>
#include <QtCharts/QChartView>

namespace {

// The frame is a child widget over the whole view, transparent for the mouse
// and shown only while the view has the focus. Drawn over the view rather
// than as the view's own frame, it never changes the view's size: a frame of
// the view's own would grow it by twice its width, shift the layout and could
// bring up the window's scroll bar whenever a chart takes the focus.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QChartView *view)
        : QWidget(view), view(view)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(view->rect());
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(view->rect());
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), focusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const qreal half = focusFrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    QChartView *view;
};

} // namespace

void showFocusFrame(QChartView *view)
{
    view->setFocusPolicy(Qt::StrongFocus);
    new FocusFrame(view);
}
