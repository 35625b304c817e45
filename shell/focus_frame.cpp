// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_frame.h"

#include <QEvent>
#include <QPalette>
#include <QtCharts/QChartView>

namespace {

class FocusFrame : public QObject
{
public:
    explicit FocusFrame(QChartView *view)
        : QObject(view), view(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            frame(true);
        else if (event->type() == QEvent::FocusOut)
            frame(false);
        return false;
    }

private:
    void frame(bool shown)
    {
        if (!shown) {
            view->setFrameShape(QFrame::NoFrame);
            return;
        }
        QPalette palette = view->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        view->setPalette(palette);
        view->setFrameStyle(QFrame::Box | QFrame::Plain);
        view->setLineWidth(focusFrameWidth);
    }

    QChartView *view;
};

} // namespace

void showFocusFrame(QChartView *view)
{
    view->setFocusPolicy(Qt::StrongFocus);
    new FocusFrame(view);
}
