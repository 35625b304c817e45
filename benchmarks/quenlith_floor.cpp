// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's floor: the charts of its window at start-up, in its layout.
//
//   left:  the controls; below them, side by side, the stability map (every
//          method's boundary, the very points the window draws,
//          stability_boundaries.h; the marker of z = λ∆t, the first method's
//          region shaded under them) over the marker's readout and one per
//          method, and the order chart (a curve of 99 points per method, a
//          marker for each) over a readout per method
//   right: a tab per method, each a solution chart (201-point exact curve,
//          the method's curve, empty at start; a hidden value axis and a grid
//          axis), the status line, the local and the global error charts
//          (an empty curve per method, logarithmic error axes)
//
// The methods, their names, colours and dashes come from the window's rows
// (method_rows.h), so a new row adds its tab, curves and readouts here as it
// does in the window. With six methods: 10 charts, 26 axes, 41 series; the
// points but the boundaries are any values of those counts.

#include "startup_floor.h"

#include "floor_parts.h"
#include "method_rows.h"
#include "stability_boundaries.h"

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
#include <cstring>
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

// The curves of the methods in the order of the tabs, as their rows give
// them: the first tab's curve drawn fully, the others faded.
QLineSeries *methodCurve(QChartView *view, QAbstractAxis *x, QAbstractAxis *y, const MethodRow &row,
                         const QList<QPointF> &points)
{
    QLineSeries *series = lineSeries(view, x, y, row.translatedTitle(), curveLook(row.colours, CurvePalette::Standard),
                                     3, points);
    series->setOpacity(row.method == methodRows().front().method ? 1.0 : 0.4);
    return series;
}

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
    // The current tab's stable set, shaded under the edges: the first
    // method's region (Euler's disc) inside its edge.
    const QList<QPointF> firstEdge = stabilityBoundaryPoints(methodRows().front().method);
    auto *shadeEdge = new QLineSeries;
    shadeEdge->replace(firstEdge);
    auto *shade = new QAreaSeries(shadeEdge);
    shade->setPen(Qt::NoPen);
    QColor shadeColour = curveLook(methodRows().front().colours, CurvePalette::Standard).colour;
    shadeColour.setAlpha(48);
    shade->setBrush(shadeColour);
    view->chart()->addSeries(shade);
    shade->attachAxis(re);
    shade->attachAxis(im);
    // Every method's edge, the points the window draws, the leapfrog segment
    // last.
    for (const MethodRow &row : methodRows())
        if (row.method != integrator::MethodType::LeapFrog)
            methodCurve(view, re, im, row, stabilityBoundaryPoints(row.method));
    const MethodRow &leapFrog = methodRows()[static_cast<std::size_t>(integrator::MethodType::LeapFrog)];
    methodCurve(view, re, im, leapFrog, stabilityBoundaryPoints(leapFrog.method));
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
    // Straight lines of slopes 1, 1.5, 2, ... on the logarithmic axes.
    QList<QPointF> current;
    for (const MethodRow &row : methodRows()) {
        const double slope = 1.0 + 0.5 * static_cast<int>(row.method);
        QList<QPointF> points = curve(99, 0.5, 0.01, [slope](double dt) { return std::pow(dt, slope); });
        current.append(points.first());
        methodCurve(view, step, error, row, points);
    }
    markers(view, step, error, QStringLiteral("current ∆t"), 11, Qt::white, 1, Qt::black, current);
    view->setMinimumSize(theoryViewMinimumWidth, theoryViewMinimumHeight);
    return view;
}

QWidget *solutionPage(const MethodRow &row)
{
    QChartView *view = chartView(row.objectName("View"), QStringLiteral("Solution"), 20);
    QValueAxis *time = valueAxis(view, Qt::AlignBottom, 0, 1, 5, false);
    grayGrid(time);
    QValueAxis *y = valueAxis(view, Qt::AlignLeft, -0.5, 1.5, 5, false);
    grayGrid(y);
    y->setVisible(false);
    grayGrid(valueAxis(view, Qt::AlignLeft, 0, 1, 5, false));
    lineSeries(view, time, y, QStringLiteral("Exact solution"), Qt::black, 3, Qt::SolidLine,
               curve(201, 0, 1, [](double t) { return std::exp(-t); }));
    lineSeries(view, time, y, row.translatedTitle(), curveLook(row.colours, CurvePalette::Standard).colour, 3,
               Qt::SolidLine, {});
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
    for (const MethodRow &row : methodRows())
        methodCurve(view, time, error, row, {});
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

// The texts the readouts under the two theory charts show at start, by the
// method's word; a method not listed here gets a line of the same form.
struct StartTexts
{
    const char *word;
    const char *amplification;
    const char *order;
};
const StartTexts startTexts[] = {
    {"euler", "Euler: |R(z)| = 0.5000", "Euler: observed order 1.01"},
    {"leapfrog", "Leapfrog: max |ζ| = 1.6180 > 1, grows",
     "Leapfrog: observed order 2.02, steps still too coarse for the order to show"},
    {"two-step", "Two-step: |R(z)| = 0.6250", "Two-step: observed order 2.01"},
    {"runge-kutta", "Runge-Kutta: |R(z)| = 0.6068", "Runge-Kutta: observed order 4.01"},
    {"backward-euler", "Backward Euler: |R(z)| = 0.6667", "Backward Euler: observed order 0.99"},
    {"trapezoidal", "Trapezoidal: |R(z)| = 0.6000", "Trapezoidal: observed order 2.00"}};

StartTexts startTextsOf(const MethodRow &row)
{
    for (const StartTexts &texts : startTexts)
        if (std::strcmp(texts.word, row.word) == 0)
            return texts;
    return {row.word, nullptr, nullptr};
}

// The marker's readout, then a line per method: its |R(z)|.
QStringList stabilityReadouts()
{
    QStringList texts{QStringLiteral("z = λ∆t = -0.500")};
    for (const MethodRow &row : methodRows()) {
        const char *text = startTextsOf(row).amplification;
        texts << (text ? QString::fromUtf8(text) : row.translatedTitle() + QStringLiteral(": |R(z)| = 0.5000"));
    }
    return texts;
}

// A line per method: its observed order.
QStringList orderReadouts()
{
    QStringList texts;
    for (const MethodRow &row : methodRows()) {
        const char *text = startTextsOf(row).order;
        texts << (text ? QString::fromUtf8(text) : row.translatedTitle() + QStringLiteral(": observed order 2.00"));
    }
    return texts;
}

// The readouts start empty and are appended to `readouts`, in the order of
// stabilityReadouts then orderReadouts.
QVBoxLayout *leftColumn(QList<QLabel *> &readouts)
{
    auto *stability = new QVBoxLayout;
    stability->addWidget(stabilityChart(), 1);
    for (int i = 0; i < 1 + integrator::methodCount; ++i) {
        readouts.append(readout(QString()));
        stability->addWidget(readouts.last());
    }
    auto *order = new QVBoxLayout;
    order->addWidget(orderChart(), 1);
    for (int i = 0; i < integrator::methodCount; ++i) {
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
    for (const MethodRow &row : methodRows())
        tabs->addTab(solutionPage(row), row.translatedTitle());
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
    for (const QString &text : stabilityReadouts() + orderReadouts())
        readouts[i++]->setText(text);
}
