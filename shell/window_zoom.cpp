// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_zoom.h"

#include "window_size.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QEvent>
#include <QKeySequence>
#include <QPen>
#include <QVariant>
#include <QWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <functional>
#include <iterator>

QT_CHARTS_USE_NAMESPACE

namespace {

// The steps of a browser's zoom; index 4 is the window as it was made.
constexpr double zoomSteps[] = {0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int unzoomed = 4;
constexpr int lastStep = int(std::size(zoomSteps)) - 1;

// Each scaled font or pen keeps the one it had before the first step in a
// dynamic property of its owner, named after what it holds; at factor 1 the
// kept value goes back and the property is removed.
constexpr char watchedViewProperty[] = "zoomWatched";

QFont scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QPen scaledPen(QPen pen, double factor)
{
    // Width 0 is Qt's one-pixel cosmetic pen.
    pen.setWidthF(std::max(pen.widthF(), 1.0) * factor);
    return pen;
}

// Sets `set(scale(kept, factor))` where `kept` is the value before the first
// step, kept in `property` of `owner`; at factor 1 the kept value itself.
template <class T, class Get, class Set, class Scale>
void rescale(QObject *owner, const char *property, double factor, Get get, Set set, Scale scale)
{
    const QVariant kept = owner->property(property);
    const T original = kept.isValid() ? kept.value<T>() : get();
    const T wanted = factor == 1.0 ? original : scale(original, factor);
    if (factor == 1.0)
        owner->setProperty(property, QVariant());
    else if (!kept.isValid())
        owner->setProperty(property, QVariant::fromValue(original));
    if (!(get() == wanted))
        set(wanted);
}

void rescaleFont(QObject *owner, const char *property, double factor, const std::function<QFont()> &get,
                 const std::function<void(const QFont &)> &set)
{
    rescale<QFont>(owner, property, factor, get, set, scaledFont);
}

void rescalePen(QObject *owner, const char *property, double factor, const std::function<QPen()> &get,
                const std::function<void(const QPen &)> &set)
{
    rescale<QPen>(owner, property, factor, get, set, scaledPen);
}

// A widget whose font is its own (the window, or one given a font of its
// own, such as a formula label) is scaled; the others inherit the result.
// One that inherited its font gets back to inheriting it.
void rescaleWidget(QWidget *widget, bool isWindow, double factor)
{
    const bool scaledBefore = widget->property("zoomFont").isValid();
    if (!isWindow && !scaledBefore && !widget->testAttribute(Qt::WA_SetFont))
        return;
    if (!scaledBefore)
        widget->setProperty("zoomFontInherited", !widget->testAttribute(Qt::WA_SetFont));
    const bool inherited = widget->property("zoomFontInherited").toBool();
    rescaleFont(widget, "zoomFont", factor, [widget] { return widget->font(); },
                [widget](const QFont &font) { widget->setFont(font); });
    if (factor == 1.0) {
        if (inherited)
            widget->setFont(QFont());
        widget->setProperty("zoomFontInherited", QVariant());
    }
}

void rescaleChart(QChart *chart, double factor)
{
    rescaleFont(chart, "zoomTitleFont", factor, [chart] { return chart->titleFont(); },
                [chart](const QFont &font) { chart->setTitleFont(font); });
    QLegend *legend = chart->legend();
    rescaleFont(legend, "zoomFont", factor, [legend] { return legend->font(); },
                [legend](const QFont &font) { legend->setFont(font); });
    for (QAbstractAxis *axis : chart->axes()) {
        rescaleFont(axis, "zoomLabelsFont", factor, [axis] { return axis->labelsFont(); },
                    [axis](const QFont &font) { axis->setLabelsFont(font); });
        rescaleFont(axis, "zoomTitleFont", factor, [axis] { return axis->titleFont(); },
                    [axis](const QFont &font) { axis->setTitleFont(font); });
        rescalePen(axis, "zoomLinePen", factor, [axis] { return axis->linePen(); },
                   [axis](const QPen &pen) { axis->setLinePen(pen); });
        rescalePen(axis, "zoomGridLinePen", factor, [axis] { return axis->gridLinePen(); },
                   [axis](const QPen &pen) { axis->setGridLinePen(pen); });
        rescalePen(axis, "zoomMinorGridLinePen", factor, [axis] { return axis->minorGridLinePen(); },
                   [axis](const QPen &pen) { axis->setMinorGridLinePen(pen); });
    }
    for (QAbstractSeries *series : chart->series()) {
        if (auto *curve = qobject_cast<QXYSeries *>(series)) {
            rescalePen(curve, "zoomPen", factor, [curve] { return curve->pen(); },
                       [curve](const QPen &pen) { curve->setPen(pen); });
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                rescalePen(set, "zoomPen", factor, [set] { return set->pen(); },
                           [set](const QPen &pen) { set->setPen(pen); });
                rescaleFont(set, "zoomLabelFont", factor, [set] { return set->labelFont(); },
                            [set](const QFont &font) { set->setLabelFont(font); });
            }
        }
    }
}

// The room a chart needs at factor 1 for its title and a row and a column
// of labels, where it was made without a smallest size of its own.
constexpr QSize chartRoom(200, 150);

QSize scaledSize(QSize size, double factor)
{
    size = size.expandedTo(chartRoom);
    return QSize(qRound(size.width() * factor), qRound(size.height() * factor));
}

// The scroll area of layOutZoomable: it asks for the room its content asks
// for, but never more than the screen's free area leaves the window.
class ZoomArea : public QScrollArea
{
public:
    explicit ZoomArea(QWidget *window)
        : window(window)
    {
        setObjectName(QStringLiteral("zoomArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The keyboard goes to the controls; one that takes the focus is
        // scrolled into view.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize minimumSizeHint() const override { return bounded(widget() ? widget()->minimumSizeHint() : QSize()); }
    QSize sizeHint() const override { return bounded(widget() ? widget()->sizeHint() : QSize()); }

    // Zoomed in, the area stays within the screen; otherwise it is exactly
    // as large as its content, as the window's plain layout would be.
    void setBounded(bool on)
    {
        if (on == boundedByScreen)
            return;
        boundedByScreen = on;
        updateGeometry();
    }

protected:
    // The content's new smallest size (texts and charts of another zoom)
    // reaches the window's layout, which would otherwise keep the old one.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize bounded(QSize wanted) const
    {
        QSize room = availableScreenSize(*window);
        if (!boundedByScreen || !room.isValid())
            return wanted;
        // What the window holds besides this area: the menu bar.
        if (window->layout() && window->layout()->menuBar())
            room.rheight() -= window->layout()->menuBar()->sizeHint().height();
        // A content larger than the room scrolls: the scroll bars' room too.
        if (wanted.width() > room.width())
            room.rheight() -= horizontalScrollBar()->sizeHint().height();
        if (wanted.height() > room.height())
            room.rwidth() -= verticalScrollBar()->sizeHint().width();
        return wanted.boundedTo(room);
    }

    QWidget *window;
    bool boundedByScreen = false;
};

QAction *addZoomAction(QWidget *window, const char *name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace

WindowZoom::WindowZoom(QWidget *window)
    : QObject(window), window(window), level(unzoomed)
{
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    QAction *in = addZoomAction(window, "zoomInAction", QCoreApplication::translate("Form", "Zoom in"),
                                {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction *out = addZoomAction(window, "zoomOutAction", QCoreApplication::translate("Form", "Zoom out"),
                                 {QKeySequence(QKeySequence::ZoomOut)});
    QAction *home = addZoomAction(window, "zoomResetAction", QCoreApplication::translate("Form", "Reset zoom"),
                                  {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(in, &QAction::triggered, this, [this] { zoomIn(); });
    connect(out, &QAction::triggered, this, [this] { zoomOut(); });
    connect(home, &QAction::triggered, this, [this] { reset(); });
}

double WindowZoom::factor() const
{
    return zoomSteps[level];
}

void WindowZoom::zoomIn()
{
    setLevel(std::min(level + 1, lastStep));
}

void WindowZoom::zoomOut()
{
    setLevel(std::max(level - 1, 0));
}

void WindowZoom::reset()
{
    setLevel(unzoomed);
}

void WindowZoom::setLevel(int newLevel)
{
    if (newLevel == level)
        return;
    // The size the window had at factor 1 is the size it gets back; a
    // maximized or full-screen one keeps what its screen gives it.
    const bool sized = !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (level == unzoomed)
        unzoomedSize = sized ? window->size() : QSize();
    const int before = level;
    level = newLevel;
    apply();
    // A larger zoom takes the room its content asks for, up to the screen.
    if (level > before && sized) {
        settleLayout(window);
        window->resize(window->size().expandedTo(window->sizeHint().boundedTo(availableScreenSize(*window))));
    }
    if (level == unzoomed && unzoomedSize.isValid() && sized) {
        // The layout learns its smaller fonts first, or the window could not
        // be made smaller than the zoomed minimum.
        settleLayout(window);
        window->resize(unzoomedSize);
    }
}

void WindowZoom::apply()
{
    const double f = factor();
    // Only layOutZoomable makes a scroll area of this name.
    if (auto *area = window->findChild<QScrollArea *>(QStringLiteral("zoomArea")))
        static_cast<ZoomArea *>(area)->setBounded(f > 1.0);
    rescaleWidget(window, true, f);
    for (QWidget *widget : window->findChildren<QWidget *>())
        rescaleWidget(widget, false, f);
    for (QChartView *view : window->findChildren<QChartView *>()) {
        rescale<QSize>(view, "zoomMinimumSize", f, [view] { return view->minimumSize(); },
                       [view](const QSize &size) { view->setMinimumSize(size); }, scaledSize);
        rescaleChart(view->chart(), f);
        if (!view->viewport()->property(watchedViewProperty).isValid()) {
            view->viewport()->setProperty(watchedViewProperty, true);
            view->viewport()->installEventFilter(this);
        }
    }
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    // A series added while zoomed (a snapshot of a run) takes the factor
    // before its chart paints again.
    if (event->type() == QEvent::Paint && level != unzoomed)
        if (auto *view = qobject_cast<QChartView *>(watched->parent()))
            rescaleChart(view->chart(), factor());
    return QObject::eventFilter(watched, event);
}

void settleLayout(QWidget *window)
{
    for (int level = 0; level < 4; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *layout = window->layout())
        layout->activate();
}

void layOutZoomable(QWidget *window, QLayout *content)
{
    auto *area = new ZoomArea(window);
    auto *inside = new QWidget;
    inside->setObjectName(QStringLiteral("zoomContent"));
    inside->setLayout(content);
    // The menu bar above already parts the controls from the window's edge.
    const QMargins margins = content->contentsMargins();
    content->setContentsMargins(margins.left(), margins.top() / 2, margins.right(), margins.bottom());
    area->setWidget(inside);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area);
    window->setLayout(outer);
}
