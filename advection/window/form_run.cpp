// SPDX-License-Identifier: GPL-3.0-or-later
// The window's run: Start makes the state and the step, every tick advances
// it by the core's step and draws the level, its error and the exact curve.
#include "form.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include "exact_solution.h"
#include "limiter_part.h"
#include "packet_part.h"
#include "run_clock.h"
#include "scheme_tab.h"
#include "velmora_charts.h"
#include "velmora_views.h"

namespace {

using advection::integrationTime;

// The stability limit a run at Courant number a has passed, for the status
// line's "(α > 1: unstable)"; none while a is within the scheme's range.
std::optional<double> exceededLimit(advection::Scheme scheme, double courantNumber)
{
    if (advection::withinLimit(scheme, courantNumber))
        return std::nullopt;
    return advection::schemeFacts(scheme).limit.highest;
}

} // namespace

void Form::Solve()
{
    initiateState();
    updateSpectrum();
    // The run's step, with the limiter it keeps to its end.
    runStep = advection::stepOf(tabOf(method).row.scheme, limiterPart->chosen(), &swebyPairs, chosenBoundary());
    addSnapshot();
    currentTime = 0.0;
    if (!tabOf(method).row.isLinear())
        limiterPart->addTotalVariation(currentTime, u);
    showCurrentSolution();
    packetPart->startRun(tabOf(method), tabOf(method).row, packetWaveNumberSpinBox->value(), gridParameters->getAlpha(),
                         chosenBoundary(), packetChosen());
    runClock->start();
}

void Form::Tick()
{
    // Steps belong to a run. With none going (only a direct call can bring
    // a tick then) a tick must not advance the pulse or draw snapshots.
    if (!runClock->isRunning())
        return;

    const double dt = gridParameters->getDt();
    if (advection::runIsOver(currentTime, dt)) {
        nextSnapshotTime = 1;
        runClock->finish(runStatusText(runStatus::finished(runProgress())));
        return;
    }
    currentTime += dt;

    const bool leftTheBand = advection::advanceAndCheck(runStep, gridParameters->getAlpha(), u, uNext);
    // The limiter's charts are the flux-limited tab's: other schemes' runs stay off them.
    if (!tabOf(method).row.isLinear()) {
        limiterPart->addTotalVariation(currentTime, u);
        limiterPart->showPairs(swebyPairs);
    }
    showCurrentSolution();
    packetPart->moveTo(currentTime);

    if (currentTime > static_cast<double>(nextSnapshotTime)) {
        ++nextSnapshotTime;
        addSnapshot();
    }

    // The band is checked after the snapshot, so the step that leaves it is still drawn.
    if (leftTheBand) {
        nextSnapshotTime = 1;
        runClock->finish(runStatusText(
            runStatus::leftTheBand(currentTime, advection::solutionBound,
                                   exceededLimit(method, gridParameters->getAlpha()))));
    } else {
        runClock->showProgress();
    }
}

RunProgress Form::runProgress() const
{
    const double dt = gridParameters->getDt();
    return {currentTime, integrationTime, static_cast<int>(std::lround(currentTime / dt)),
            static_cast<int>(std::lround(integrationTime / dt))};
}

void Form::clearSolutionCharts()
{
    for (const auto &tab : tabs)
        tab->clearRun();
    packetPart->clearRun();
    // A new state starts at t = 0: no error yet, the exact solution is the pulse.
    currentTime = 0.0;
    showSolutionError();
    drawExactSolution();
}

void Form::showSolutionError()
{
    solutionErrorLabel->setText(tabOf(method).errorText());
}

void Form::addSnapshot()
{
    tabOf(method).addSnapshot(solutionPoints(), currentTime);
}

SchemeTab &Form::tabOf(advection::Scheme scheme) const
{
    return *tabs[static_cast<std::size_t>(scheme)];
}

QString Form::runStatusText(const QString &text) const
{
    // How a run ended, with its scheme, which stays true when another tab is
    // chosen afterwards. The tabs are locked during a run, so the current
    // tab's scheme is the run's.
    return runStatus::ofRun(tabOf(method).row.title(), text);
}

QList<QPointF> Form::solutionPoints() const
{
    const double dx = gridParameters->getDx();
    QList<QPointF> points;
    points.reserve(static_cast<int>(u.size()));
    for (std::size_t i = 0; i < u.size(); ++i)
        points.append(QPointF(static_cast<double>(i) * dx, u[i]));
    return points;
}

void Form::showCurrentSolution()
{
    // ||u - u_exact||_1 = dx * sum_i |u_i - u(x_i, t)| over every (distinct) grid point.
    const double error = advection::l1Error(chosenPulse(), u, gridParameters->getDx(), currentTime, chosenBoundary());
    tabOf(method).showLevel(solutionPoints(), currentTime, error);
    showSolutionError();
    drawExactSolution();
}

void Form::drawExactSolution()
{
    // At the time of the current tab's own run, t = 0 (the pulse) before it.
    QList<QPointF> points;
    if (exactCheckBox->isChecked())
        points = curvePoints(velmoraViews::exactCurveOf(chosenPulse(), tabOf(method).runTime, chosenBoundary()));
    for (const auto &tab : tabs)
        tab->drawExactSolution(tab->row.scheme == method ? points : QList<QPointF>());
}
