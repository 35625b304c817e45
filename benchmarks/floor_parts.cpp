// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace floor_parts {

namespace {

// A scroll area as large as its content: at zoom 1 a workbench window is
// exactly its content's size, the scroll area only frames it. When the
// content's smallest size changes (word-wrapped texts take their height once
// they have their width) the window's layout hears of it.
class ContentSizedScrollArea : public QScrollArea
{
public:
    // The area reports the content's own hints instead of the smaller ones a scroll area would
    // give, so a layout holding it keeps the window at least as large as the content. Until a
    // widget is set, the invalid QSize means that there is no hint.
    QSize minimumSizeHint() const override { return widget() ? widget()->minimumSizeHint() : QSize(); }
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }

protected:
    // QScrollArea::setWidget installs the area as an event filter on its content, which is how the
    // content's events arrive here.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // updateGeometry makes the enclosing layout ask for both hints again; without it the hints
        // read earlier would stay in use after a text has wrapped to more lines.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The base class still has to see the event, since it refits a resizable content widget on
        // the same LayoutRequest.
        return QScrollArea::eventFilter(watched, event);
    }
};

// A menu entry; one without text is a separator.
struct Entry
{
    QString text;
    // An empty sequence leaves the entry without a shortcut.
    QKeySequence keys;
    bool checkable = false;
};

// The window is the parent of each action and so deletes it; the menu merely shows it.
void addEntries(QWidget *window, QMenu *menu, const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (entry.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(entry.text, window);
        action->setShortcut(entry.keys);
        action->setCheckable(entry.checkable);
        menu->addAction(action);
        // Attaching the action to the window too ties its shortcut to the window itself, not just
        // to the menu.
        window->addAction(action);
    }
}

} // namespace

QFont formulaFont()
{
    return QFont(QStringLiteral("Times New Roman"), 14);
}

// The view takes ownership of the chart. It has no parent yet, so the caller must place it in a
// layout or widget that will own it.
QChartView *chartView(const QString &objectName, const QString &title, int margin)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(margin, margin, margin, margin));
    auto *view = new QChartView(chart);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The tick count includes both ends of the range: -3 to 3 with 4 ticks puts them at -3, -1, 1 and
// 3. The chart owns the axis once it is added.
QValueAxis *valueAxis(QChartView *view, Qt::Alignment alignment, double min, double max, int ticks,
                      bool labelsVisible, const QString &labelFormat)
{
    auto *axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setTickCount(ticks);
    if (!labelFormat.isEmpty())
        axis->setLabelFormat(labelFormat);
    axis->setLabelsVisible(labelsVisible);
    axis->setLineVisible(false);
    view->chart()->addAxis(axis, alignment);
    return axis;
}

// Ticks fall on powers of the base, so the range decides their number: base 100 over 1e-12 to 1
// gives one every second decade, seven in all. Both limits must be above zero.
QLogValueAxis *logAxis(QChartView *view, Qt::Alignment alignment, double min, double max, double base,
                       const QString &labelFormat, bool labelsVisible)
{
    auto *axis = new QLogValueAxis;
    axis->setBase(base);
    axis->setRange(min, max);
    if (!labelFormat.isEmpty())
        axis->setLabelFormat(labelFormat);
    axis->setLabelsVisible(labelsVisible);
    axis->setLineVisible(false);
    view->chart()->addAxis(axis, alignment);
    return axis;
}

// Starts from the axis's present grid pen, so its line style is kept and just colour and width
// change.
void grayGrid(QAbstractAxis *axis)
{
    QPen pen = axis->gridLinePen();
    pen.setColor(QColor(0xa0, 0xa0, 0xa4));
    pen.setWidthF(2.0);
    axis->setGridLinePen(pen);
}

QList<QPointF> curve(int count, double from, double to, const std::function<double(double)> &f)
{
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts a point on both ends, and `from` may exceed `to`: 99 points
        // from 0.5 to 0.01 descend in steps of 0.005. A single point sits at `from`, avoiding a
        // division by zero.
        const double x = count > 1 ? from + (to - from) * i / (count - 1) : from;
        points.append(QPointF(x, f(x)));
    }
    return points;
}

QList<QPointF> ellipse(int count, double x, double y, double radiusX, double radiusY)
{
    const double pi = std::acos(-1.0);
    QList<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The last angle is a full turn, so the last point falls back on the first, up to
        // rounding, and closes the outline: five points stand at 0, 90, 180, 270 and 360 degrees.
        const double angle = 2 * pi * i / (count - 1);
        points.append(QPointF(x + radiusX * std::cos(angle), y + radiusY * std::sin(angle)));
    }
    return points;
}

QLineSeries *lineSeries(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        const QColor &colour, double width, Qt::PenStyle style, const QList<QPointF> &points)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin));
    series->append(points);
    // The series must be in the chart before it can be attached, and both axes must already have
    // been added to that same chart.
    view->chart()->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

QLineSeries *lineSeries(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        const CurveLook &look, double width, const QList<QPointF> &points)
{
    QLineSeries *series = lineSeries(view, x, y, name, look.colour, width, look.dash, points);
    // A pen built with the custom style carries no pattern of its own, so it is supplied here; the
    // other styles are complete already.
    if (look.dash == Qt::CustomDashLine) {
        // pen() returns a copy, so the change takes effect when it is set back.
        QPen pen = series->pen();
        pen.setDashPattern(longDashPattern());
        series->setPen(pen);
    }
    return series;
}

QScatterSeries *markers(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const QString &name,
                        double size, const QColor &outline, double outlineWidth, const QColor &fill,
                        const QList<QPointF> &points)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    // The size is in pixels, not axis units, so markers stay round however the two ranges differ.
    series->setMarkerSize(size);
    series->setPen(QPen(outline, outlineWidth));
    series->setBrush(fill);
    series->append(points);
    view->chart()->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

QLabel *label(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setAlignment(alignment);
    return label;
}

QLabel *readout(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    // Ignoring the width hint keeps a long text from widening its column; the text wraps and asks
    // for more height instead.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QComboBox *comboBox(const QStringList &items)
{
    auto *box = new QComboBox;
    // The first item becomes the current one, as the box was empty.
    box->addItems(items);
    return box;
}

QSpinBox *spinBox(int min, int max, int value, int step)
{
    auto *box = new QSpinBox;
    // The range comes before the value, which would otherwise be clamped to the default 0 to 99: a
    // value of 100 would end up as 99.
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

QSlider *slider(int min, int max, int value, int tickInterval, int pageStep)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(min, max);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    // The interval just spaces the drawn ticks; the steps below set how far the arrow and page
    // keys move.
    slider->setTickInterval(tickInterval);
    slider->setSingleStep(1);
    slider->setPageStep(pageStep);
    return slider;
}

QPushButton *button(const QString &text)
{
    return new QPushButton(text);
}

QCheckBox *checkBox(const QString &text)
{
    return new QCheckBox(text);
}

// The window must not have a layout yet, because setLayout does not replace an existing one.
// Ownership passes down from the window to the scroll area, the inner widget and `content` with
// its widgets.
void layOutWindow(QWidget *window, QLayout *content)
{
    auto *menuBar = new QMenuBar(window);
    addEntries(window, menuBar->addMenu(QStringLiteral("&File")),
               {{QStringLiteral("Save chart image…"), QKeySequence(Qt::CTRL | Qt::Key_S)},
                {QStringLiteral("Save data…"), QKeySequence()},
                {QStringLiteral("Save window image…"), QKeySequence()},
                {QString(), QKeySequence(), false},
                {QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)}});
    addEntries(window, menuBar->addMenu(QStringLiteral("&View")),
               {{QStringLiteral("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                {QStringLiteral("Zoom out"), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                {QStringLiteral("Reset zoom"), QKeySequence(Qt::CTRL | Qt::Key_0)},
                {QString(), QKeySequence(), false},
                {QStringLiteral("Fit to data"), QKeySequence(Qt::CTRL | Qt::Key_F), true},
                {QStringLiteral("Axis labels on all charts"), QKeySequence(), true},
                {QStringLiteral("Colour-blind-safe colours"), QKeySequence(), true}});
    addEntries(window, menuBar->addMenu(QStringLiteral("&Help")),
               {{QStringLiteral("Guide of experiments"), QKeySequence(Qt::Key_F1)},
                {QStringLiteral("About"), QKeySequence()}});

    // The menu bar above parts the content from the window's top edge: half
    // the usual margin there.
    content->setContentsMargins(11, 5, 11, 11);
    auto *inside = new QWidget;
    inside->setLayout(content);
    auto *area = new ContentSizedScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the area's size, so the content's stretch factors share out extra
    // room when the window grows.
    area->setWidgetResizable(true);
    // Keyboard focus goes to the controls and does not stop at the surrounding area.
    area->setFocusPolicy(Qt::NoFocus);
    // The inner widget already has its layout here, as QScrollArea requires for the content to be
    // sized and shown properly.
    area->setWidget(inside);
    auto *outer = new QVBoxLayout;
    // No margin or spacing is added around the area, so the window's size is that of the content
    // plus the menu bar.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The layout keeps the menu bar above its items, across the full width, and counts its height
    // in the window's size.
    outer->setMenuBar(menuBar);
    outer->addWidget(area);
    window->setLayout(outer);
}

} // namespace floor_parts
