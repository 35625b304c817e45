// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapping_tabs.h"

#include <QEvent>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Where a mouse or hover event points, in the widget's coordinates.
template <class PointerEvent>
QPoint pointedAt(const PointerEvent &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position().toPoint();
#else
    return event.pos();
#endif
}

} // namespace

WrappingTabBar::WrappingTabBar(QWidget *parent) : QTabBar(parent)
{
    // Every title whole: never shortened, never scrolled away.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    // As a tab widget's own bar: the pane's frame is the base line.
    setDrawBase(false);
}

QVector<QRect> WrappingTabBar::rowsAt(int width) const
{
    // Greedy rows: a tab goes on the row it fits on, else starts the next.
    // A row is as high as the tallest tab, as QTabBar makes its one row.
    int rowHeight = 0;
    for (int index = 0; index < count(); ++index)
        rowHeight = std::max(rowHeight, tabSizeHint(index).height());
    QVector<QRect> places;
    int x = 0;
    int y = 0;
    for (int index = 0; index < count(); ++index) {
        const int tabWidth = tabSizeHint(index).width();
        if (x > 0 && x + tabWidth > width) {
            x = 0;
            y += rowHeight;
        }
        places.append(QRect(x, y, tabWidth, rowHeight));
        x += tabWidth;
    }
    return places;
}

int WrappingTabBar::rowCountAt(int width) const
{
    const QVector<QRect> places = rowsAt(width);
    return places.isEmpty() ? 1 : places.last().bottom() / std::max(1, places.last().height()) + 1;
}

int WrappingTabBar::widthToFill() const
{
    const int whole = QTabBar::sizeHint().width();
    // Before its first layout the tab widget's width is no measure: one row
    // then, and the rows follow once it is shown at its width.
    const QWidget *tabWidget = parentWidget();
    if (!tabWidget || !tabWidget->isVisible())
        return whole;
    return std::min(whole, tabWidget->width());
}

QRect WrappingTabBar::shownTabRect(int index) const
{
    const QVector<QRect> places = rowsAt(width());
    return index >= 0 && index < places.size() ? places[index] : QRect();
}

int WrappingTabBar::shownTabAt(const QPoint &position) const
{
    const QVector<QRect> places = rowsAt(width());
    for (int index = 0; index < places.size(); ++index)
        if (places[index].contains(position))
            return index;
    return -1;
}

QSize WrappingTabBar::sizeHint() const
{
    const QSize oneRow = QTabBar::sizeHint();
    return {oneRow.width(), oneRow.height() * rowCountAt(widthToFill())};
}

QSize WrappingTabBar::minimumSizeHint() const
{
    int widest = 0;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, tabSizeHint(index).width());
    return {widest, QTabBar::sizeHint().height() * rowCountAt(widthToFill())};
}

void WrappingTabBar::followRowCount()
{
    const int rows = rowCountAt(widthToFill());
    if (rows == shownRowCount)
        return;
    shownRowCount = rows;
    // The tab widget gives the bar its new height, and the window's layout
    // gives the tab widget its new least height.
    updateGeometry();
    if (parentWidget())
        parentWidget()->updateGeometry();
}

void WrappingTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    followRowCount();
}

bool WrappingTabBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        followRowCount();
    return QTabBar::eventFilter(watched, event);
}

bool WrappingTabBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        break;
    // Hover and tool tips by the rows' places (QTabBar's own are one row's).
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        const int hovered = event->type() == QEvent::HoverLeave
                                ? -1
                                : shownTabAt(pointedAt(*static_cast<QHoverEvent *>(event)));
        if (hovered != hoveredTab) {
            hoveredTab = hovered;
            update();
        }
        return true;
    }
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        const int tab = shownTabAt(help->pos());
        if (tab >= 0 && !tabToolTip(tab).isEmpty())
            QToolTip::showText(help->globalPos(), tabToolTip(tab), this);
        else
            QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QTabBar::event(event);
}

void WrappingTabBar::paintEvent(QPaintEvent *)
{
    // QTabBar's own drawing, tab by tab, on the rows' places: each row's
    // tabs know their neighbours on that row only, and the current tab is
    // drawn last, over its neighbours, as the style expects.
    const QVector<QRect> places = rowsAt(width());
    const int current = currentIndex();
    QStylePainter painter(this);
    const auto option = [&](int index) {
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        tab.rect = places[index];
        const bool first = index == 0 || places[index - 1].y() != places[index].y();
        const bool last = index + 1 == places.size() || places[index + 1].y() != places[index].y();
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        tab.selectedPosition = !first && index - 1 == current ? QStyleOptionTab::PreviousIsSelected
                               : !last && index + 1 == current ? QStyleOptionTab::NextIsSelected
                                                               : QStyleOptionTab::NotAdjacent;
        tab.state.setFlag(QStyle::State_MouseOver, index == hoveredTab && isTabEnabled(index));
        if (!(tab.state & QStyle::State_Enabled))
            tab.palette.setCurrentColorGroup(QPalette::Disabled);
        return tab;
    };
    // A tab on a row above the last is kept to its row: the style draws a
    // tab down to the pane it opens onto, which lies under the last row.
    const int lastRowTop = places.isEmpty() ? 0 : places.last().y();
    const auto draw = [&](int index) {
        painter.save();
        if (places[index].y() < lastRowTop)
            painter.setClipRect(QRect(0, places[index].y(), width(), places[index].height()));
        painter.drawControl(QStyle::CE_TabBarTab, option(index));
        painter.restore();
    };
    for (int index = 0; index < places.size(); ++index)
        if (index != current && isTabVisible(index))
            draw(index);
    if (current >= 0 && current < places.size())
        draw(current);
    // Under every row but the last (the pane's frame is that one's), the
    // base line a tab bar stands on, closing the row's current tab too:
    // only the last row opens onto the pane.
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    for (int index = 0; index < places.size(); ++index) {
        const bool lastOfRow = index + 1 == places.size() || places[index + 1].y() != places[index].y();
        if (!lastOfRow || index + 1 == places.size())
            continue;
        QStyleOptionTabBarBase base;
        base.initFrom(this);
        base.shape = shape();
        base.documentMode = documentMode();
        base.rect = QRect(0, places[index].bottom() + 1 - overlap, width(), overlap);
        base.tabBarRect = QRect(0, places[index].y(), places[index].right() + 1, places[index].height());
        painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    }
}

void WrappingTabBar::mousePressEvent(QMouseEvent *event)
{
    const int tab = shownTabAt(pointedAt(*event));
    if (event->button() == Qt::LeftButton) {
        emit tabBarClicked(tab);
        if (tab >= 0 && isTabEnabled(tab))
            setCurrentIndex(tab);
    }
    event->accept();
}

// No tab is dragged (the bars here are not movable): a move or a release
// chooses nothing QTabBar's one row would.
void WrappingTabBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void WrappingTabBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit tabBarDoubleClicked(shownTabAt(pointedAt(*event)));
    event->accept();
}

WrappingTabWidget::WrappingTabWidget(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new WrappingTabBar;
    // The name Qt gives a tab widget's own bar, which tests and the focus
    // chain know it by.
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    setTabBar(bar);
}

QSize WrappingTabWidget::sizeHint() const
{
    // The titles wrap rather than widen the tab widget: it asks for the
    // width of its widest page or its widest title, whichever is wider, and
    // leaves the rest of a window's width to its neighbours.
    int pages = 0;
    for (int index = 0; index < count(); ++index)
        pages = std::max(pages, widget(index)->sizeHint().width());
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return {std::max(tabBar()->minimumSizeHint().width(), pages + frame), QTabWidget::sizeHint().height()};
}

QRect shownTabRect(const QTabBar &bar, int index)
{
    if (const auto *wrapping = dynamic_cast<const WrappingTabBar *>(&bar))
        return wrapping->shownTabRect(index);
    return bar.tabRect(index);
}
