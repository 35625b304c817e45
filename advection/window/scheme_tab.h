// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QtCharts/QChartGlobal>

#include "scheme_rows.h"

class QWidget;

QT_CHARTS_BEGIN_NAMESPACE
class QBarSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// One scheme's tab: for a linear scheme its dispersion and dissipation
// errors over the pulse's spectrum, and for every scheme the solution chart
// with the snapshots of a run, its newest level ("upwindCurrentSolution")
// and the exact solution at its time ("upwindExactSolution"). Every chart and
// series exists from the constructor on; the page is laid out once the charts
// under its solution are known (the flux-limited scheme's are the limiter's).
class SchemeTab
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    explicit SchemeTab(const SchemeRow &row);

    // The tab's page: the solution chart across its width, `beneath` side
    // by side under it (a control stands over the chart after it); a linear
    // scheme's are its two error charts.
    QWidget *layOutPage(const QList<QWidget *> &beneath);
    QList<QWidget *> errorColumn() const;

    // The error curves at Courant number a on a grid of `points` points:
    // Omega/(pi a) and -ln|G| per step over kappa = k/(NX - 1), k = 0 ... NX/2.
    void drawErrors(double courantNumber, int points);
    // The pulse's spectrum as bars under both error curves.
    void drawSpectrum(const QList<qreal> &heights);

    // A run's level on the solution chart: a faded-in snapshot named by its
    // time, or the live curve.
    void addSnapshot(const QList<QPointF> &level, double time);
    void showLevel(const QList<QPointF> &level, double time, double error);
    void drawExactSolution(const QList<QPointF> &points);
    // A marker of a run on the solution chart beside the live and exact
    // curves (the wave packet's group line), on the chart's axes; released,
    // it leaves the chart (and is not deleted).
    void carry(QLineSeries *marker);
    void release(QLineSeries *marker);
    // The solution chart's range of u: -0.5 ... 1.5 for the pulses of
    // height 1 over 0, -1.5 ... 1.5 for the wave packet, which swings to -1.
    void setSolutionRange(double lowest, double highest);
    // Takes the run off the charts and readouts.
    void clearRun();
    // "L1 error at t = ...", or that it has no run on these settings.
    QString errorText() const;

    const SchemeRow &row;
    QWidget *page = nullptr;
    QChartView *dispersionView = nullptr;
    QChartView *dissipationView = nullptr;
    QChartView *solutionView = nullptr;
    QLineSeries *exactDispersionSeries = nullptr;
    QLineSeries *exactDissipationSeries = nullptr;
    QLineSeries *dispersionSeries = nullptr;
    QLineSeries *dissipationSeries = nullptr;
    QBarSeries *dispersionBars = nullptr;
    QBarSeries *dissipationBars = nullptr;
    QLineSeries *currentSolution = nullptr;
    QLineSeries *exactSolution = nullptr;
    // This scheme's last run on the current inputs (and, for the
    // flux-limited scheme, limiter): the time it reached and its L1 error,
    // none before a run. The error line under the tabs and the exact curve
    // show the current tab's, never another's.
    double runTime = 0.0;
    std::optional<double> runError;

private:
    enum class ErrorChart { Dispersion, Dissipation };
    QChartView *createErrorView(ErrorChart kind);
    QChartView *createSolutionView();
    void attachComparisonCurves();

    QChart *solutionChart = nullptr;
    // The bars' own axes, one per error chart, and the solution chart's.
    QValueAxis *dispersionBarIndex = nullptr;
    QValueAxis *dissipationBarIndex = nullptr;
    QValueAxis *solutionX = nullptr;
    QValueAxis *solutionY = nullptr;
};
