// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QList>
#include <QtCharts/QChartGlobal>

#include "curve_looks.h"
#include "flux_limiter.h"
#include "initial_profile.h"
#include "order_study.h"
#include "scheme_rows.h"

class QLayout;
class QLabel;
class QObject;

QT_CHARTS_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
class QScatterSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// The order-of-accuracy chart: every scheme's L1 error against dx on the
// grids of its study (the current grid, then 2x, 4x, ... up to 1024
// intervals), a readout per scheme with the order the core measured or its
// verdict, and a marker on the current tab's curve at the current grid.
//
// The studies run on Qt's thread pool as a pure function of copied inputs;
// every request counts up the generation, and a result whose generation is no
// longer the newest is dropped, so a study of older inputs is never drawn.
class OrderChart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    // The inputs of an order study, copied for the worker thread.
    struct Inputs
    {
        advection::PulseShape pulse = advection::Pulse::Gauss;
        int intervals = 0;
        int timeSteps = 0;
        advection::Limiter limiter = advection::Limiter::Minmod;
        advection::Boundary boundary = advection::Boundary::Held;
        bool operator==(const Inputs &other) const;
    };
    // The studies of all schemes (index = advection::Scheme) for one set of
    // inputs, with the generation of the request that asked for them.
    struct Result
    {
        quint64 generation = 0;
        Inputs inputs;
        std::vector<advection::OrderStudy> studies;
        // Its stop request ended it before all schemes were studied; never drawn.
        bool stopped = false;
    };

    // `owner` (the window) parents the study's watcher, "orderWatcher".
    explicit OrderChart(QObject *owner);
    ~OrderChart();

    // The chart with its readouts beside it, one to a line, and under them
    // the footnote to a marked readout.
    QLayout *createLayout() const;

    // The study of these inputs, unless it already stands; the curves are
    // emptied meanwhile.
    void start(const Inputs &inputs);
    // Every study under way gives up, and is waited for: afterwards no
    // thread computes for this window.
    void stop();
    // The current tab's curve opaque, the others faded; the marker on it.
    void emphasize(advection::Scheme current);
    // Colours and dashes from the palette (curve_looks.h).
    void applyLooks(CurvePalette palette);

    struct Curve
    {
        const SchemeRow &row;
        QLineSeries *series;
        QLabel *label;
    };
    QChartView *orderView;
    std::vector<Curve> curves; // index = advection::Scheme
    // Shown while a readout carries the asterisk: what the asterisk means.
    QLabel *orderFootnoteLabel;
    // The current tab's error on the current grid, on its curve.
    QScatterSeries *orderMarker;

private:
    QChartView *createView();
    void show();
    static Result compute(quint64 request, Inputs asked, std::shared_ptr<const std::atomic<quint64>> wanted);

    QFutureWatcher<Result> *orderWatcher;
    quint64 generation = 0;
    // The generation of the one study that may go on, shared with the pooled
    // threads that read it: the newest, or 0 once the window has closed. A
    // study of any other generation gives up at its next question to the
    // core, so no thread keeps computing what nobody will see.
    std::shared_ptr<std::atomic<quint64>> wantedGeneration;
    // The studies started and not yet seen finished, the replaced ones
    // included: a closing window waits for them all.
    QList<QFuture<Result>> studies;
    Inputs inputs;
    Result result;
    advection::Scheme current = advection::Scheme::Upwind;
    CurvePalette palette = CurvePalette::Standard;
};
