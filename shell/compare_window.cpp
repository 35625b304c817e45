// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_window.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFutureWatcher>
#include <QHeaderView>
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

namespace {

// Runs a comparison job on Qt's thread pool and shows its result as up to two charts and a table.
// compare stores the job and start launches a copy under a new generation number; when the watcher
// reports the end, show draws the result if that number is still the latest. The check box calls
// start again with the stored job. The generation numbers and the list of watchers are used on the
// GUI thread only, so they need no lock.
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
    view->setMinimumSize(640, 360);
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
    compareStatusLabel = new QLabel(this);
    compareStatusLabel->setObjectName(QStringLiteral("compareStatusLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(compareView, 3);
    layout->addWidget(compareSecondView, 3);
    layout->addWidget(twoGridsCheckBox);
    layout->addWidget(compareTable, 1);
    layout->addWidget(compareStatusLabel);

    // Before the first compare there is no job to run; a tick made then takes effect because start
    // reads the box.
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
    // Earlier jobs are not cancelled, they only lose their claim to be drawn: if requests 4 and 5
    // overlap and 4 ends last, its number no longer matches.
    const quint64 requested = ++generation;
    compareStatusLabel->setText(tr("computing…"));
    auto *watcher = new QFutureWatcher<Result>(this);
    watchers << watcher;
    // Connected before setFuture, so that even a job that ends at once is noticed.
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher] {
        // Taken off the list before it is deleted, so waitForJobs never meets a dead watcher.
        watchers.removeOne(watcher);
        const Result result = watcher->result();
        // deleteLater, since the watcher is still emitting the signal being handled here.
        watcher->deleteLater();
        // A result for settings that have changed since is never drawn.
        if (result.generation == generation)
            show(result);
    });
    // The job and the state of the check box are copied on the GUI thread, so the worker touches
    // neither members nor widgets.
    const ComparisonJob copied = job;
    const bool twoGrids = twoGridsCheckBox->isChecked();
    watcher->setFuture(QtConcurrent::run([copied, twoGrids, requested] { return Result{requested, copied(twoGrids)}; }));
}

void CompareWindow::show(const Result &result)
{
    const QList<ComparedChart> &charts = result.comparison.charts;
    if (!charts.isEmpty())
        fillChart(compareView, charts.first());
    // A result with one chart hides the second view again; charts after the second are not drawn.
    compareSecondView->setVisible(charts.size() > 1);
    if (charts.size() > 1)
        fillChart(compareSecondView, charts[1]);
    fillTable(result.comparison);
    // Set before compared() is emitted, so a slot that asks isUpToDate gets true.
    shownGeneration = result.generation;
    compareStatusLabel->clear();
    emit compared();
}

void CompareWindow::fillChart(QChartView *view, const ComparedChart &compared)
{
    QChart *chart = view->chart();
    chart->setTitle(compared.title);
    // Deletes the old curves but leaves the two axes made in createCompareView, which are used
    // again below.
    chart->removeAllSeries();
    auto *horizontal = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    auto *vertical = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    horizontal->setTitleText(compared.horizontalTitle);
    vertical->setTitleText(compared.verticalTitle);

    double left = 0.0, right = 1.0, low = 0.0, high = 0.0;
    bool first = true;
    for (const ComparedCurve &curve : compared.curves) {
        QColor colour = curve.look.colour;
        if (curve.refined)
            colour = colour.lighter(160);
        QLineSeries *series = createLineSeries(QString(), colour);
        series->setName(curve.name);
        QPen pen = series->pen();
        pen.setStyle(curve.refined ? Qt::DashLine : curve.look.dash);
        pen.setWidthF(curve.refined ? 2.0 : pen.widthF());
        series->setPen(pen);
        series->replace(curve.points);
        // A series must belong to the chart before an axis of that chart can be attached to it.
        chart->addSeries(series);
        series->attachAxis(horizontal);
        series->attachAxis(vertical);
        for (const QPointF &point : curve.points) {
            // An infinite or NaN value would spoil the ranges, so it is left out of them; the
            // point stays in the series.
            if (!std::isfinite(point.y()))
                continue;
            // The first finite point replaces the starting values, so curves from x = 2 to 5 span
            // 2 ... 5 and not 0 ... 5.
            left = first ? point.x() : std::min(left, point.x());
            right = first ? point.x() : std::max(right, point.x());
            low = first ? point.y() : std::min(low, point.y());
            high = first ? point.y() : std::max(high, point.y());
            first = false;
        }
    }
    // A single point at x = 3 gets 3 ... 4. With no finite point the axes fall back to 0 ... 1 and
    // -0.05 ... 0.05.
    horizontal->setRange(left, right > left ? right : left + 1.0);
    const QPair<double, double> range = paddedRange(low, high);
    vertical->setRange(range.first, range.second);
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
