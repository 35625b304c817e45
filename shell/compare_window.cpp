// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include "axis_grid.h"
#include "chart_export.h"
#include "chart_parts.h"
#include "curve_refill.h"
#include "window_size.h"

namespace {

// A chart's size where the screen has the room, and the least height it
// keeps on a short screen (two charts and the table on a laptop's 768
// pixels): still the plot, its tick labels and its legend of seven curves.
constexpr int compareChartWidth = 640;
constexpr int compareChartHeight = 360;
constexpr int leastCompareChartHeight = 280;

QChartView *createCompareView(const QString &objectName)
{
    auto *chart = new QChart;
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto *horizontal = new QValueAxis;
    auto *vertical = new QValueAxis;
    styleAxisGrid(horizontal);
    styleAxisGrid(vertical);
    chart->addAxis(horizontal, Qt::AlignBottom);
    chart->addAxis(vertical, Qt::AlignLeft);
    QChartView *view = createChartView(chart, objectName);
    view->setMinimumSize(compareChartWidth, leastCompareChartHeight);
    offerChartExport(view);
    return view;
}

// The range of the drawn values with a twentieth of their span spare on
// each side (at least ±0.05 around a flat curve), so no curve runs along
// the frame.
QPair<double, double> paddedRange(double low, double high)
{
    // Values from 0 to 10 get 0.5 to spare and span -0.5 ... 10.5; a flat curve at 3 spans 2.95
    // ... 3.05, so the range is never empty.
    const double spare = std::max((high - low) / 20.0, 0.05);
    return {low - spare, high + spare};
}

// A round step (1, 2 or 5 times a power of ten) that gives five to nine
// intervals between low and high; 0 where there is none: a range past the
// doubles, or a step near the doubles' spacing at the values, which would
// not move from one tick to the next.
double roundStep(double low, double high)
{
    const double raw = (high - low) / 6.0;
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 0.0;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    const double share = raw / decade;
    const double step = (share < 1.5 ? 1.0 : share < 3.0 ? 2.0 : share < 7.0 ? 5.0 : 10.0) * decade;
    const double largest = std::max(std::abs(low), std::abs(high));
    return std::isfinite(step) && step >= largest * 1e-9 ? step : 0.0;
}

// Sets the range, with ticks at the multiples of its round step labelled
// with as many decimals as the step needs: 0.2, 0.4 … rather than the range
// divided into equal parts (1.10, 0.57, 0.04 …); values of 10⁵ and more in
// powers of ten (3.5e+12). Where the step changes the axis ticks at fixed
// places while its range moves, so an old step never meets a new range
// millions of steps long; without a round step it keeps the fixed places.
void setRoundRange(QValueAxis *axis, double low, double high)
{
    const double step = roundStep(low, high);
    const bool sameStep = axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() == step;
    if (!sameStep && axis->tickType() != QValueAxis::TicksFixed)
        axis->setTickType(QValueAxis::TicksFixed);
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
    if (step == 0.0)
        return;
    const int stepDigit = int(std::floor(std::log10(step) + 1e-9));
    const double largest = std::max(std::abs(low), std::abs(high));
    const QString format =
        largest >= 1e5 ? QStringLiteral("%.%1e").arg(std::max(0, int(std::floor(std::log10(largest))) - stepDigit))
                       : QStringLiteral("%.%1f").arg(std::max(0, -stepDigit));
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
    if (sameStep)
        return;
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setTickType(QValueAxis::TicksDynamic);
}

} // namespace

CompareWindow::CompareWindow(QWidget *owner, const QString &title)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("compareWindow"));
    setWindowTitle(title);
    compareView = createCompareView(QStringLiteral("compareView"));
    compareSecondView = createCompareView(QStringLiteral("compareSecondView"));
    compareSecondView->hide();
    twoGridsCheckBox = new QCheckBox(tr("Two grids: add the coarser grid's curves, dashed and lighter"), this);
    twoGridsCheckBox->setObjectName(QStringLiteral("twoGridsCheckBox"));
    compareTable = new QTableWidget(this);
    compareTable->setObjectName(QStringLiteral("compareTable"));
    compareTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    compareTable->verticalHeader()->hide();
    // Its size hint is every row and column, so the window can open with
    // the whole table in sight (fitTable).
    compareTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    compareStatusLabel = new QLabel(this);
    compareStatusLabel->setObjectName(QStringLiteral("compareStatusLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(compareView, 1);
    layout->addWidget(compareSecondView, 1);
    layout->addWidget(twoGridsCheckBox);
    layout->addWidget(compareTable);
    layout->addWidget(compareStatusLabel);

    // Escape and the desktop's Close key (Ctrl+W) close it, as a dialogue.
    closeAction = new QAction(tr("Close"), this);
    closeAction->setObjectName(QStringLiteral("closeCompareAction"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    keys << QKeySequence::keyBindings(QKeySequence::Close);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    closeAction->setShortcuts(keys);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    connect(twoGridsCheckBox, &QCheckBox::toggled, this, [this] {
        if (job)
            start();
    });
}

CompareWindow::~CompareWindow()
{
    // Blocks until the running jobs have ended, so none of them outlives the window; closing down
    // can take as long as the slowest job.
    waitForJobs();
}

void CompareWindow::compare(ComparisonJob newJob)
{
    // Kept as a member so that the check box can run the same job again.
    job = std::move(newJob);
    start();
}

bool CompareWindow::isUpToDate() const
{
    // generation moves on when a job is requested and shownGeneration when its result is drawn, so
    // they differ while a result is still due.
    return shownGeneration == generation;
}

void CompareWindow::waitForJobs()
{
    // This only waits for the computing. The finished signals arrive later through the event loop,
    // so the results are not drawn yet on return and the list does not change during the loop.
    for (QFutureWatcher<Result> *watcher : watchers)
        watcher->waitForFinished();
}

void CompareWindow::start()
{
    const quint64 requested = ++generation;
    compareStatusLabel->setText(tr("computing…"));
    auto *watcher = new QFutureWatcher<Result>(this);
    watchers << watcher;
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher] {
        watchers.removeOne(watcher);
        const Result result = watcher->result();
        watcher->deleteLater();
        // A result for settings that have changed since is never drawn.
        if (result.generation == generation)
            draw(result);
    });
    const ComparisonJob copied = job;
    const bool twoGrids = twoGridsCheckBox->isChecked();
    watcher->setFuture(QtConcurrent::run([copied, twoGrids, requested] { return Result{requested, copied(twoGrids)}; }));
}

void CompareWindow::draw(const Result &result)
{
    const QList<ComparedChart> &charts = result.comparison.charts;
    if (!charts.isEmpty())
        fillChart(compareView, charts.first());
    compareSecondView->setVisible(charts.size() > 1);
    if (charts.size() > 1)
        fillChart(compareSecondView, charts[1]);
    fillTable(result.comparison);
    // The first comparison sets the window's size; later ones leave the
    // size the user may have given it.
    if (!shownGeneration)
        fitTable();
    shownGeneration = result.generation;
    compareStatusLabel->clear();
    emit compared();
}

void CompareWindow::fillChart(QChartView *view, const ComparedChart &compared)
{
    QChart *chart = view->chart();
    if (chart->title() != compared.title)
        chart->setTitle(compared.title);
    auto *horizontal = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    auto *vertical = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    horizontal->setTitleText(compared.horizontalTitle);
    vertical->setTitleText(compared.verticalTitle);
    // As many curves as drawn already (the same settings, or others on the
    // same grids): each series keeps its place and takes its new look and
    // points, so the chart and its legend are not laid out anew.
    QList<QAbstractSeries *> kept = chart->series();
    if (kept.size() != compared.curves.size()) {
        chart->removeAllSeries();
        kept.clear();
    }

    double left = 0.0, right = 1.0, low = 0.0, high = 0.0;
    bool first = true;
    for (int k = 0; k < compared.curves.size(); ++k) {
        const ComparedCurve &curve = compared.curves[k];
        const QColor colour = curve.refined ? curve.look.colour.lighter(160) : curve.look.colour;
        auto *series = kept.isEmpty() ? nullptr : static_cast<QLineSeries *>(kept[k]);
        if (!series) {
            series = createLineSeries(QString(), colour);
            chart->addSeries(series);
            series->attachAxis(horizontal);
            series->attachAxis(vertical);
        }
        if (series->name() != curve.name)
            series->setName(curve.name);
        QPen pen(QBrush(colour), curve.refined ? 2.0 : 3.0, curve.refined ? Qt::DashLine : curve.look.dash,
                 Qt::SquareCap, Qt::BevelJoin);
        // From the sixth on a dash is a pattern of the shell's own, not one of Qt's.
        if (!curve.refined && curve.look.dash == Qt::CustomDashLine)
            pen.setDashPattern(curve.look.pattern.isEmpty() ? longDashPattern() : curve.look.pattern);
        if (series->pen() != pen)
            series->setPen(pen);
        refillCurve(series, curve.points);
        for (const QPointF &point : curve.points) {
            if (!std::isfinite(point.y()))
                continue;
            left = first ? point.x() : std::min(left, point.x());
            right = first ? point.x() : std::max(right, point.x());
            low = first ? point.y() : std::min(low, point.y());
            high = first ? point.y() : std::max(high, point.y());
            first = false;
        }
    }
    setRoundRange(horizontal, left, right > left ? right : left + 1.0);
    const QPair<double, double> range = paddedRange(low, high);
    setRoundRange(vertical, range.first, range.second);
}

void CompareWindow::fillTable(const Comparison &comparison)
{
    // clear() drops the header texts as well, so they are set anew, after the column count because
    // labels only go to existing columns.
    compareTable->clear();
    compareTable->setColumnCount(comparison.columns.size());
    compareTable->setRowCount(comparison.rows.size());
    compareTable->setHorizontalHeaderLabels(comparison.columns);
    // Cells follow each row's own length, so a short row leaves the rest empty. The table takes
    // ownership of the items.
    for (int row = 0; row < comparison.rows.size(); ++row)
        for (int column = 0; column < comparison.rows[row].size(); ++column)
            compareTable->setItem(row, column, new QTableWidgetItem(comparison.rows[row][column]));
    compareTable->resizeColumnsToContents();
}

void CompareWindow::fitTable()
{
    // The table keeps the room of all its rows and columns; the charts take
    // what is left, their usual height where the screen's free area has it,
    // down to their least height where it has not.
    compareTable->setMinimumHeight(0);
    compareTable->updateGeometry();
    layout()->activate();
    const QSize table = compareTable->sizeHint();
    compareTable->setMinimumHeight(table.height());
    layout()->activate();
    const QMargins margins = layout()->contentsMargins();
    const QSize least = layout()->minimumSize();
    const int charts = compareSecondView->isHidden() ? 1 : 2;
    QSize fitting(std::max(least.width(), table.width() + margins.left() + margins.right()),
                  least.height() + charts * (compareChartHeight - leastCompareChartHeight));
    const QSize available = availableScreenSize(*this);
    if (available.isValid())
        fitting.setHeight(std::max(least.height(), std::min(fitting.height(), available.height())));
    resize(fitting);
}
