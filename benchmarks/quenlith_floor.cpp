// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's floor: the charts of its window at start-up, in its layout.
//
//   left:  the controls; below them, side by side, the stability map (closed
//          boundary curves of the explicit methods and backward Euler's
//          circle, the 2-point leapfrog segment, the trapezoidal rule's
//          imaginary axis, the marker of z = λ∆t, Euler's disc shaded under
//          them) over its 7 readouts and
//          the order chart (6 curves of 99 points, 6 markers) over its 6
//          readouts
//   right: 6 method tabs, each a solution chart (201-point exact curve, the
//          method's curve, empty at start; a hidden value axis and a grid
//          axis), the status line, the local and the global error charts
//          (6 empty curves each, logarithmic error axes)
//
// 10 charts, 26 axes, 41 series; the points are any values of those counts.

#include "startup_floor.h"

#include "floor_parts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <tuple>

using namespace floor_parts;

namespace {

// The smallest sizes the window gives its two theory charts and its error
// charts, and the width of its status line (the window measures its widest
// status text; this is that width with the fonts of the machine measured).
constexpr int theoryViewMinimumWidth = 200;
constexpr int theoryViewMinimumHeight = 180;
constexpr int errorViewMinimumHeight = 150;
constexpr int statusMinimumWidth = 534;

struct Method
{
    const char *prefix;
    const char *name;
    QColor colour;
    Qt::PenStyle style;
    double opacity;
};

// In the order of the tabs.
const Method methods[] = {{"euler", "Euler", QColor(0xff, 0x00, 0x00), Qt::SolidLine, 1.0},
                          {"leapFrog", "Leapfrog", QColor(0x00, 0xff, 0x00), Qt::DashLine, 0.4},
                          {"twoStep", "Two-step", QColor(0x00, 0x00, 0xff), Qt::DotLine, 0.4},
                          {"rungeKutta", "Runge-Kutta", QColor(0xff, 0x00, 0xff), Qt::DashDotLine, 0.4},
                          {"backwardEuler", "Backward Euler", QColor(200, 120, 0), Qt::DashDotDotLine, 0.4},
                          {"trapezoidal", "Trapezoidal", QColor(0, 128, 128), Qt::DashLine, 0.4}};

QChartView *stabilityChart()
{
    QChartView *view = chartView(QStringLiteral("stabilityView"), QStringLiteral("Stability regions"), 4);
    QValueAxis *re = valueAxis(view, Qt::AlignBottom, -3, 3, 4, true, QStringLiteral("%.0f"));
    QValueAxis *im = valueAxis(view, Qt::AlignLeft, -3, 3, 4, true, QStringLiteral("%.0f"));
    re->setTitleText(QStringLiteral("Re z"));
    im->setTitleText(QStringLiteral("Im z"));
    for (QValueAxis *axis : {re, im}) {
        axis->setMinorTickCount(1);
        grayGrid(axis);
        axis->setMinorGridLinePen(axis->gridLinePen());
    }
    // The current tab's stable set, shaded under the edges: Euler's disc.
    auto *shadeEdge = new QLineSeries;
    shadeEdge->replace(ellipse(513, -1, 0, 1, 1));
    auto *shade = new QAreaSeries(shadeEdge);
    shade->setPen(Qt::NoPen);
    shade->setBrush(QColor(255, 0, 0, 48));
    view->chart()->addSeries(shade);
    shade->attachAxis(re);
    shade->attachAxis(im);
    // Euler, two-step, Runge-Kutta, backward Euler and trapezoidal
    // boundaries, then the leapfrog segment.
    const struct
    {
        int method;
        QList<QPointF> points;
    } boundaries[] = {{0, ellipse(513, -1, 0, 1, 1)},
                      {2, ellipse(721, -1, 0, 1.2, 1.6)},
                      {3, ellipse(1133, -1.3, 0, 1.5, 2.6)},
                      {4, ellipse(629, 1, 0, 1, 1)},
                      {5, {{0, -3}, {0, 3}}},
                      {1, {{0, -1}, {0, 1}}}};
    for (const auto &boundary : boundaries) {
        const Method &method = methods[boundary.method];
        QLineSeries *series = lineSeries(view, re, im, QString::fromUtf8(method.name), method.colour, 3,
                                         method.style, boundary.points);
        series->setOpacity(method.opacity);
    }
    markers(view, re, im, QStringLiteral("z = λ∆t"), 11, Qt::white, 1, Qt::black, {{-0.5, 0}});
    view->setMinimumSize(theoryViewMinimumWidth, theoryViewMinimumHeight);
    return view;
}

QChartView *orderChart()
{
    QChartView *view = chartView(QStringLiteral("orderView"), QStringLiteral("Order of accuracy"), 4);
    QLogValueAxis *step = logAxis(view, Qt::AlignBottom, 0.00666667, 0.75, 10, QStringLiteral("%g"));
    step->setTitleText(QStringLiteral("∆t"));
    grayGrid(step);
    QLogValueAxis *error = logAxis(view, Qt::AlignLeft, 1e-12, 1, 100, QStringLiteral("%.0e"));
    grayGrid(error);
    const int orders[] = {1, 2, 2, 4, 1, 2};
    QList<QPointF> current;
    for (int m = 0; m < 6; ++m) {
        const auto order = orders[m];
        QList<QPointF> points = curve(99, 0.5, 0.01, [order](double dt) { return std::pow(dt, order); });
        current.append(points.first());
        QLineSeries *series = lineSeries(view, step, error, QString::fromUtf8(methods[m].name), methods[m].colour,
                                         3, methods[m].style, points);
        series->setOpacity(methods[m].opacity);
    }
    markers(view, step, error, QStringLiteral("current ∆t"), 11, Qt::white, 1, Qt::black, current);
    view->setMinimumSize(theoryViewMinimumWidth, theoryViewMinimumHeight);
    return view;
}

QWidget *solutionPage(const Method &method)
{
    const QString prefix = QString::fromUtf8(method.prefix);
    QChartView *view = chartView(prefix + QStringLiteral("View"), QStringLiteral("Solution"), 20);
    QValueAxis *time = valueAxis(view, Qt::AlignBottom, 0, 1, 5, false);
    grayGrid(time);
    QValueAxis *y = valueAxis(view, Qt::AlignLeft, -0.5, 1.5, 5, false);
    grayGrid(y);
    y->setVisible(false);
    grayGrid(valueAxis(view, Qt::AlignLeft, 0, 1, 5, false));
    lineSeries(view, time, y, QStringLiteral("Exact solution"), Qt::black, 3, Qt::SolidLine,
               curve(201, 0, 1, [](double t) { return std::exp(-t); }));
    lineSeries(view, time, y, QString::fromUtf8(method.name), method.colour, 3, Qt::SolidLine, {});
    auto *layout = new QVBoxLayout;
    layout->addWidget(view);
    auto *page = new QWidget;
    page->setLayout(layout);
    return page;
}

QChartView *errorChart(const QString &objectName, const QString &title)
{
    QChartView *view = chartView(objectName, title, 4);
    QValueAxis *time = valueAxis(view, Qt::AlignBottom, 0, 1, 5, false);
    grayGrid(time);
    QLogValueAxis *error = logAxis(view, Qt::AlignLeft, 1e-7, 1, 100, QStringLiteral("%.0e"));
    grayGrid(error);
    grayGrid(logAxis(view, Qt::AlignLeft, 1e-7, 1, 10, QString(), false));
    for (const Method &method : methods) {
        QLineSeries *series = lineSeries(view, time, error, QString::fromUtf8(method.name), method.colour, 3,
                                         method.style, {});
        series->setOpacity(method.opacity);
    }
    view->setMinimumHeight(errorViewMinimumHeight);
    return view;
}

QGridLayout *controls()
{
    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Equation type")), 0, 0);
    grid->addWidget(comboBox({QStringLiteral("y' = -y"), QStringLiteral("y' = y"), QStringLiteral("y' = iy"),
                              QStringLiteral("y' = λy")}),
                    0, 1, 1, 3);
    // λ's two boxes, disabled for y' = -y, which shows λ = -1.
    grid->addWidget(label(QStringLiteral("Rate λ")), 1, 0, Qt::AlignBaseline);
    grid->addWidget(label(QStringLiteral("Re, Im = "), Qt::AlignRight), 1, 1, Qt::AlignBaseline);
    auto *lambdaBoxes = new QWidget;
    auto *boxes = new QHBoxLayout(lambdaBoxes);
    boxes->setContentsMargins(0, 0, 0, 0);
    for (const auto &[lowest, highest, value, suffix] :
         {std::make_tuple(-100.0, 10.0, -1.0, ""), std::make_tuple(-100.0, 100.0, 0.0, " i")}) {
        auto *box = new QDoubleSpinBox;
        box->setRange(lowest, highest);
        box->setSingleStep(0.1);
        box->setValue(value);
        box->setSuffix(QString::fromUtf8(suffix));
        box->setEnabled(false);
        boxes->addWidget(box);
    }
    grid->addWidget(lambdaBoxes, 1, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Integration time")), 2, 0, Qt::AlignBaseline);
    grid->addWidget(label(QStringLiteral("T = "), Qt::AlignRight), 2, 1, Qt::AlignBaseline);
    grid->addWidget(spinBox(1, 20, 1, 1), 2, 2);
    grid->addWidget(slider(1, 20, 1, 1, 10), 2, 3);
    grid->addWidget(label(QStringLiteral("Integration points")), 3, 0, Qt::AlignBaseline);
    grid->addWidget(label(QStringLiteral("NT = "), Qt::AlignRight), 3, 1, Qt::AlignBaseline);
    grid->addWidget(spinBox(2, 100, 2, 1), 3, 2);
    grid->addWidget(slider(2, 100, 2, 10, 10), 3, 3);
    grid->addWidget(label(QStringLiteral("Integration step"), Qt::AlignTop), 4, 0);
    grid->addWidget(label(QStringLiteral("∆t = "), Qt::AlignRight | Qt::AlignTop), 4, 1);
    grid->addWidget(label(QStringLiteral("0.500"), Qt::AlignTop), 4, 2);
    grid->addWidget(button(QStringLiteral("Start")), 5, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(button(QStringLiteral("Compare methods")), 5, 3, Qt::AlignTop);
    return grid;
}

// The readouts under the two theory charts, in their order, and the texts
// they show at start.
const char *const stabilityReadouts[] = {"z = λ∆t = -0.500", "Euler: |R(z)| = 0.5000",
                                         "Leapfrog: max |ζ| = 1.6180 > 1, grows", "Two-step: |R(z)| = 0.6250",
                                         "Runge-Kutta: |R(z)| = 0.6068", "Backward Euler: |R(z)| = 0.6667",
                                         "Trapezoidal: |R(z)| = 0.6000"};
const char *const orderReadouts[] = {"Euler: observed order 1.01",
                                     "Leapfrog: observed order 2.02, steps still too coarse for the order to show",
                                     "Two-step: observed order 2.01", "Runge-Kutta: observed order 4.01",
                                     "Backward Euler: observed order 0.99", "Trapezoidal: observed order 2.00"};

// The readouts start empty and are appended to `readouts`, in the order of
// stabilityReadouts then orderReadouts.
QVBoxLayout *leftColumn(QList<QLabel *> &readouts)
{
    auto *stability = new QVBoxLayout;
    stability->addWidget(stabilityChart(), 1);
    for (int i = 0; i < 7; ++i) {
        readouts.append(readout(QString()));
        stability->addWidget(readouts.last());
    }
    auto *order = new QVBoxLayout;
    order->addWidget(orderChart(), 1);
    for (int i = 0; i < 6; ++i) {
        readouts.append(readout(QString()));
        order->addWidget(readouts.last());
    }
    auto *theory = new QHBoxLayout;
    theory->addLayout(stability, 1);
    theory->addLayout(order, 1);
    auto *column = new QVBoxLayout;
    column->addLayout(controls());
    column->addLayout(theory, 1);
    return column;
}

QVBoxLayout *rightColumn()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("methodTabs"));
    for (const Method &method : methods)
        tabs->addTab(solutionPage(method), QString::fromUtf8(method.name));
    QLabel *status = label(QString());
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    status->setMinimumWidth(statusMinimumWidth);
    auto *column = new QVBoxLayout;
    column->addWidget(tabs, 2);
    column->addWidget(status);
    column->addWidget(errorChart(QStringLiteral("localErrorView"), QStringLiteral("Local error")), 1);
    column->addWidget(errorChart(QStringLiteral("globalErrorView"), QStringLiteral("Global error")), 1);
    return column;
}

} // namespace

FloorWindow::FloorWindow()
{
    auto *content = new QHBoxLayout;
    QList<QLabel *> readouts;
    content->addLayout(leftColumn(readouts));
    content->addLayout(rightColumn());
    layOutWindow(this, content);
    // The readouts take their texts once the window is laid out, as the
    // window's do: a word-wrapped text set before the layout exists is
    // measured at another width, and the window would settle to other
    // heights.
    int i = 0;
    for (const char *text : stabilityReadouts)
        readouts[i++]->setText(QString::fromUtf8(text));
    for (const char *text : orderReadouts)
        readouts[i++]->setText(QString::fromUtf8(text));
}
