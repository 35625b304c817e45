// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's floor: the charts of its window at start-up, in its layout.
//
//   left:  initial profile (17 points), the controls, the order chart
//          (a curve of 7 points per scheme and the current grid) with an
//          order readout per scheme and their footnote beside it
//   right: a tab per scheme, each linear one with its dispersion and
//          dissipation charts
//          (8 spectrum bars, 2-point exact line, 9-point scheme line, four
//          axes: labelled wave number, hidden bar axis, grid axis, value)
//          beside its solution chart (live and exact curves, empty at
//          start); the high-resolution tab has the limiter box, the Sweby
//          diagram (two regions, a 401-point limiter curve) and the total
//          variation instead of the two error charts; below the tabs the
//          solution error line and the status line.
//
// The schemes, their names, colours and dashes and which of them is linear
// come from the window's rows (scheme_rows.h), so a new row adds its tab,
// curve and readout here as it does in the window. With five schemes: 17
// charts, 50 axes, 46 series; the points are any values of those counts.

#include "startup_floor.h"

#include "floor_parts.h"
#include "scheme_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace floor_parts;

namespace {

// The smallest heights the window gives its labelled charts and its order
// chart, and the width of its status line (the window measures its widest
// status text; this is that width with the fonts of the machine measured).
constexpr int labelledViewMinimumHeight = 240;
constexpr int orderViewMinimumHeight = 220;
constexpr int statusMinimumWidth = 578;

const QColor red(0xff, 0x00, 0x00);
const QColor green(0x00, 0x80, 0x00);
const QColor blue(0x00, 0x00, 0xff);

// Peaks at 1 for x = 5, the middle of the 0 to 10 domain, and has fallen to about 1e-11 at both
// ends. The peak stays just under the profile chart's upper limit of 1.003.
double gauss(double x)
{
    return std::exp(-(x - 5) * (x - 5));
}

// A dispersion or dissipation chart: the spectrum's bars on a hidden axis of
// bar positions, a grid-only axis for their even grid, the exact and the
// scheme's line on the labelled axes.
QChartView *errorChart(const QString &objectName, const QString &title, const QString &valueTitle,
                       double valueMin, double valueMax, const QString &scheme)
{
    // The probe's chartStructure() writes a view's object name, then its axes and series in the
    // order the chart holds them; it sorts the views but not their parts. Adding an axis or series
    // here in another order therefore changes the line that is compared with the workbench's.
    QChartView *view = chartView(objectName, title, 4);
    QValueAxis *waveNumber = valueAxis(view, Qt::AlignBottom, 0, 0.5, 3, true);
    waveNumber->setTitleText(QStringLiteral("ϰ / ϰ_N"));
    waveNumber->setTitleFont(formulaFont());
    grayGrid(waveNumber);
    // Both bottom axes span the same plot width, so bar k, centred at position k of 0 to 8, stands
    // above wave number 0.5 * k / 8: bar 4 is at 0.25, the middle of the chart. Changing one range
    // without the other shifts the bars against the lines.
    QValueAxis *barPositions = valueAxis(view, Qt::AlignBottom, 0, 8, 5, true);
    // Hiding the axis removes its line, labels and grid together, yet it still maps the bars
    // attached to it below.
    barPositions->setVisible(false);
    // No series is attached to this axis, so its 0 to 1 range places no data and the returned
    // pointer is not needed.
    valueAxis(view, Qt::AlignBottom, 0, 1, 5, false);
    QValueAxis *value = valueAxis(view, Qt::AlignLeft, valueMin, valueMax, 3, true);
    value->setTitleText(valueTitle);
    value->setTitleFont(formulaFont());
    grayGrid(value);

    auto *spectrum = new QBarSet(QStringLiteral("Spectrum"));
    // Heights fall from 1 at k = 0 to about 0.007 at k = 7, inside both value ranges the charts
    // are made with (0 to 2 and -3 to 3).
    for (int k = 0; k < 8; ++k)
        spectrum->append(std::exp(-0.1 * k * k));
    spectrum->setColor(green);
    spectrum->setPen(QPen(Qt::white, 1));
    auto *bars = new QBarSeries;
    bars->setName(QStringLiteral("spectrum of the pulse"));
    bars->setBarWidth(0.24);
    // The width is a fraction of one bar position: with 0.24, bar k covers k - 0.12 to k + 0.12
    // and leaves wide gaps through which the grid shows.
    bars->append(spectrum);
    // The series has to be in the chart before attachAxis(), which refuses a series that the chart
    // does not hold. The chart then owns the bars, and through them the bar set.
    view->chart()->addSeries(bars);
    bars->attachAxis(barPositions);
    bars->attachAxis(value);

    // Two points are enough for a straight line, here from (0, 0) to (0.5, 1). The scheme's line
    // after it is straight as well, ending at (0.5, 1.25), but has nine points because the point
    // count is what must match.
    lineSeries(view, waveNumber, value, QStringLiteral("Exact"), blue, 3, Qt::SolidLine,
               curve(2, 0, 0.5, [](double x) { return 2 * x; }));
    lineSeries(view, waveNumber, value, scheme, red, 3, Qt::SolidLine,
               curve(9, 0, 0.5, [](double x) { return 2.5 * x; }));
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

// The prefix becomes part of the object name, so "upwind" gives "upwindSolutionView". It has to
// differ between tabs, since the probe's chart line tells the views apart by this name.
QChartView *solutionChart(const QString &prefix, const QString &scheme)
{
    QChartView *view = chartView(prefix + QStringLiteral("SolutionView"), QStringLiteral("Solution"), 20);
    QValueAxis *x = valueAxis(view, Qt::AlignBottom, 0, 10, 5, false);
    grayGrid(x);
    QValueAxis *u = valueAxis(view, Qt::AlignLeft, -0.5, 1.5, 5, false);
    grayGrid(u);
    // A series without points still belongs to the chart, has its axes and is listed by the probe,
    // so both curves are created although there is nothing to draw yet.
    lineSeries(view, x, u, scheme, red, 1, Qt::SolidLine, {});
    lineSeries(view, x, u, QStringLiteral("Exact solution"), Qt::black, 1.5, Qt::DashLine, {});
    return view;
}

// Builds one tab: the two error charts stacked on the left, the solution chart on the right. The
// prefix names the page and its three views, the scheme text names the curves.
QWidget *schemePage(const QString &prefix, const QString &scheme)
{
    auto *charts = new QVBoxLayout;
    charts->addWidget(errorChart(prefix + QStringLiteral("DispersionView"), QStringLiteral("Dispersion error"),
                                 QStringLiteral("Ω / (c⋅ϰ_N)"), 0, 2, scheme));
    charts->addWidget(errorChart(prefix + QStringLiteral("DissipationView"), QStringLiteral("Dissipation error"),
                                 QStringLiteral("γ / (c⋅ϰ_N)"), -3, 3, scheme));
    auto *layout = new QHBoxLayout;
    layout->addLayout(charts);
    layout->addWidget(solutionChart(prefix, scheme));
    auto *page = new QWidget;
    page->setObjectName(prefix + QStringLiteral("Page"));
    // The views have no parent until this call: installing the layout makes them, including those
    // in the nested column, children of the page, which then deletes them.
    page->setLayout(layout);
    return page;
}

QChartView *swebyChart()
{
    QChartView *view = chartView(QStringLiteral("swebyView"), QStringLiteral("Limiter"), 4);
    QValueAxis *theta = valueAxis(view, Qt::AlignBottom, -1, 3, 5, true, QStringLiteral("%.0f"));
    theta->setTitleText(QStringLiteral("θ"));
    theta->setTitleFont(formulaFont());
    grayGrid(theta);
    QValueAxis *phi = valueAxis(view, Qt::AlignLeft, -1, 3, 5, true, QStringLiteral("%.0f"));
    phi->setTitleText(QStringLiteral("φ(θ)"));
    phi->setTitleFont(formulaFont());
    grayGrid(phi);

    // Fills the area between two boundary lines. The boundaries go to the area series and are not
    // added to the chart themselves, so a region counts as one series and not three. At θ = 2 the
    // second-order region reaches from 1 to 2.
    const auto region = [&](const QString &name, const QColor &colour, const QList<QPointF> &upperPoints,
                            const QList<QPointF> &lowerPoints) {
        auto *upper = new QLineSeries;
        upper->append(upperPoints);
        auto *lower = new QLineSeries;
        lower->append(lowerPoints);
        auto *area = new QAreaSeries(upper, lower);
        area->setName(name);
        area->setPen(QPen(colour, 1));
        area->setBrush(colour);
        view->chart()->addSeries(area);
        area->attachAxis(theta);
        area->attachAxis(phi);
    };
    // The wider region comes first because the second-order region lies wholly inside it: with
    // opaque brushes, the reverse order would cover the smaller one.
    region(QStringLiteral("TVD region"), QColor(0xd7, 0xe4, 0xfa), {{0, 0}, {1, 2}, {3, 2}}, {{0, 0}, {3, 0}});
    region(QStringLiteral("Second-order TVD region"), QColor(0x96, 0xb4, 0xe6),
           {{0, 0}, {0.5, 1}, {1, 1}, {2, 2}, {3, 2}}, {{0, 0}, {1, 1}, {3, 1}});
    // Minmod is 0 for negative θ, θ itself up to 1, and 1 from there on: -0.5 gives 0, 0.5 gives
    // 0.5, and 2 gives 1. For positive θ it follows the lower edge of the second-order region.
    lineSeries(view, theta, phi, QStringLiteral("Minmod"), red, 3, Qt::SolidLine,
               curve(401, -1, 3, [](double x) { return std::max(0.0, std::min(1.0, x)); }));
    markers(view, theta, phi, QStringLiteral("(θ, φ) of the last step"), 6, Qt::black, 1, Qt::black, {});
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QChartView *totalVariationChart()
{
    QChartView *view = chartView(QStringLiteral("totalVariationView"), QStringLiteral("Total variation"), 4);
    // Seven ticks over 0 to 6 fall on whole numbers, so the format without decimals rounds nothing
    // away. A new range needs a tick count that keeps this true.
    QValueAxis *time = valueAxis(view, Qt::AlignBottom, 0, 6, 7, true, QStringLiteral("%.0f"));
    time->setTitleText(QStringLiteral("t"));
    time->setTitleFont(formulaFont());
    grayGrid(time);
    QValueAxis *variation = valueAxis(view, Qt::AlignLeft, 0, 4, 5, true, QStringLiteral("%.1f"));
    variation->setTitleText(QStringLiteral("TV(u)"));
    variation->setTitleFont(formulaFont());
    grayGrid(variation);
    lineSeries(view, time, variation, QStringLiteral("High resolution"), red, 3, Qt::SolidLine, {});
    view->setMinimumHeight(labelledViewMinimumHeight);
    return view;
}

QWidget *highResolutionPage(const SchemeRow &row)
{
    auto *limiter = comboBox({QStringLiteral("Minmod"), QStringLiteral("Superbee"), QStringLiteral("MC"),
                              QStringLiteral("van Leer"), QStringLiteral("Beam-Warming"), QStringLiteral("Fromm"),
                              QStringLiteral("Upwind (φ = 0)"), QStringLiteral("Lax-Wendroff (φ = 1)")});
    auto *charts = new QVBoxLayout;
    charts->addWidget(limiter);
    charts->addWidget(swebyChart());
    charts->addWidget(totalVariationChart());
    auto *layout = new QHBoxLayout;
    layout->addLayout(charts);
    layout->addWidget(solutionChart(row.prefix, row.title()));
    auto *page = new QWidget;
    page->setObjectName(row.prefix + QStringLiteral("Page"));
    page->setLayout(layout);
    return page;
}

QChartView *profileChart()
{
    QChartView *view = chartView(QStringLiteral("profileView"), QStringLiteral("Initial profile"), 20);
    QValueAxis *x = valueAxis(view, Qt::AlignBottom, 0, 5, 5, false);
    grayGrid(x);
    QValueAxis *u = valueAxis(view, Qt::AlignLeft, 0, 1.003, 5, false);
    grayGrid(u);
    lineSeries(view, x, u, QStringLiteral("Gauss"), blue, 3, Qt::SolidLine, curve(17, 0, 10, gauss));
    return view;
}

QChartView *orderChart()
{
    QChartView *view = chartView(QStringLiteral("orderView"), QStringLiteral("Order of accuracy"), 4);
    QLogValueAxis *step = logAxis(view, Qt::AlignBottom, 0.005, 1, 10, QStringLiteral("%g"));
    step->setTitleText(QStringLiteral("dx"));
    step->setLineVisible(true);
    QLogValueAxis *error = logAxis(view, Qt::AlignLeft, 1e-5, 10, 10, QStringLiteral("%.0e"));
    error->setTitleText(QStringLiteral("L1 error"));
    error->setLineVisible(true);

    // A curve of 7 points per scheme, in the order and looks of the rows:
    // straight lines of slopes 1, 1.25, 1.5, ... on the logarithmic axes,
    // the first tab's drawn fully, the others faded.
    for (const SchemeRow &row : schemeRows()) {
        const double slope = 1.0 + 0.25 * row.index();
        QList<QPointF> points;
        for (int i = 0; i < 7; ++i) {
            const double dx = 0.625 / std::pow(2.0, i);
            points.append(QPointF(dx, std::pow(dx, slope)));
        }
        QLineSeries *series =
            lineSeries(view, step, error, row.title(), curveLook(row.colours, CurvePalette::Standard), 2, points);
        series->setPointsVisible(true);
        series->setOpacity(row.index() == 0 ? 1.0 : 0.3);
    }
    markers(view, step, error, QStringLiteral("current grid"), 11, Qt::white, 2, red, {{0.625, 0.625}});
    view->setMinimumHeight(orderViewMinimumHeight);
    return view;
}

// Four columns: description, symbol, value, and the input belonging to the row. The widgets have
// no parent until the window's layout is installed.
QGridLayout *controls()
{
    auto *grid = new QGridLayout;
    const Qt::Alignment right = Qt::AlignRight;
    grid->addWidget(label(QStringLiteral("Pulse form")), 0, 0);
    grid->addWidget(comboBox({QStringLiteral("Gauss"), QStringLiteral("SuperGauss"), QStringLiteral("Rectangle"),
                              QStringLiteral("Step")}),
                    0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Grid size")), 1, 0);
    grid->addWidget(label(QStringLiteral(" L = "), right), 1, 1);
    grid->addWidget(label(QStringLiteral("10.0")), 1, 2);
    grid->addWidget(comboBox({QStringLiteral("Held ends"), QStringLiteral("Periodic")}), 1, 3);
    grid->addWidget(label(QStringLiteral("Integration time")), 2, 0);
    grid->addWidget(label(QStringLiteral(" T = "), right), 2, 1);
    grid->addWidget(label(QStringLiteral("5.0")), 2, 2);
    grid->addWidget(label(QStringLiteral("Number of spatial points")), 3, 0, Qt::AlignBaseline);
    grid->addWidget(label(QStringLiteral("NX = "), right), 3, 1, Qt::AlignBaseline);
    grid->addWidget(spinBox(0, 128, 16, 16), 3, 2);
    grid->addWidget(slider(1, 4, 1, 1, 1), 3, 3);
    grid->addWidget(label(QStringLiteral("Number of temporal points")), 4, 0, Qt::AlignBaseline);
    grid->addWidget(label(QStringLiteral("NT = "), right), 4, 1, Qt::AlignBaseline);
    grid->addWidget(spinBox(10, 100, 10, 1), 4, 2);
    grid->addWidget(slider(10, 100, 10, 10, 10), 4, 3);
    // The values from here on are fixed texts that nothing recalculates. They agree with the
    // settings above: 10.0 / 16 = 0.625, 5.0 / 10 = 0.500, and 0.500 / 0.625 = 0.800. Changing one
    // setting means changing the texts that follow from it.
    grid->addWidget(label(QStringLiteral("Spatial step")), 5, 0);
    grid->addWidget(label(QStringLiteral("dx = "), right), 5, 1);
    grid->addWidget(label(QStringLiteral("0.625")), 5, 2);
    grid->addWidget(label(QStringLiteral("Time step")), 6, 0);
    grid->addWidget(label(QStringLiteral("dt = "), right), 6, 1);
    grid->addWidget(label(QStringLiteral("0.500")), 6, 2);
    grid->addWidget(label(QStringLiteral("CFL number")), 7, 0);
    QLabel *alpha = label(QStringLiteral("α = "), right);
    alpha->setFont(formulaFont());
    grid->addWidget(alpha, 7, 1);
    grid->addWidget(label(QStringLiteral("0.800")), 7, 2);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(grid->verticalSpacing());
    buttons->addWidget(button(QStringLiteral("Start")));
    buttons->addWidget(button(QStringLiteral("Compare schemes")));
    // Spans rows 5 to 7 of the last column, beside the three derived values, which have no input
    // of their own.
    grid->addLayout(buttons, 5, 3, 3, 1);
    grid->addWidget(checkBox(QStringLiteral("Exact solution")), 2, 3);
    return grid;
}

// The readouts beside the order chart, one to a line, with the footnote to
// the marked one under them, and the texts they show once the order study
// has run, by the scheme's word; a scheme not listed here gets a line of the
// same form.
const struct
{
    const char *word;
    const char *text;
} orderTexts[] = {{"upwind", "Upwind: 0.99"},
                  {"lax-friedrichs", "Lax-Friedrichs: 0.97"},
                  {"lax-wendroff", "Lax-Wendroff: 1.91"},
                  {"high-resolution", "High resolution: 1.86"},
                  {"leapfrog", "Leapfrog: 1.08*"}};

QStringList orderReadouts()
{
    QStringList texts;
    for (const SchemeRow &row : schemeRows()) {
        QString text = row.title() + QStringLiteral(": 1.00");
        for (const auto &known : orderTexts)
            if (row.word == QLatin1String(known.word))
                text = QString::fromUtf8(known.text);
        texts << text;
    }
    return texts << QStringLiteral("* grids still too coarse for the order to show");
}

// The readouts start empty and are appended to `readouts`.
QVBoxLayout *leftColumn(QList<QLabel *> &readouts)
{
    auto *readoutColumn = new QVBoxLayout;
    readoutColumn->setSpacing(2);
    for (std::size_t i = 0; i < schemeRows().size() + 1; ++i) {
        readouts.append(readout(QString()));
        readoutColumn->addWidget(readouts.last());
    }
    readoutColumn->addStretch();
    auto *order = new QHBoxLayout;
    order->addWidget(orderChart(), 3);
    order->addLayout(readoutColumn, 2);
    auto *column = new QVBoxLayout;
    column->addWidget(profileChart());
    column->addLayout(controls());
    column->addLayout(order);
    return column;
}

QVBoxLayout *rightColumn()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("schemeTabs"));
    for (const SchemeRow &row : schemeRows())
        tabs->addTab(row.isLinear() ? schemePage(row.prefix, row.title()) : highResolutionPage(row), row.title());

    QLabel *solutionError = label(schemeRows().front().title() + QStringLiteral(": no run yet with these settings"));
    solutionError->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    solutionError->setMinimumHeight(solutionError->fontMetrics().height());
    QLabel *status = label(QString());
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    status->setMinimumWidth(statusMinimumWidth);

    auto *column = new QVBoxLayout;
    column->addWidget(tabs);
    column->addWidget(solutionError);
    column->addWidget(status);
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
    for (const QString &text : orderReadouts())
        readouts[i++]->setText(text);
}
