// SPDX-License-Identifier: GPL-3.0-or-later
// The window's named members, each pointed at what a part made: the parts
// own the widgets, views and series, the members name them as the window
// always has.
#include "form.h"

#include "combo_items.h"
#include "grid_controls.h"
#include "limiter_part.h"
#include "order_chart.h"
#include "packet_part.h"
#include "run_clock.h"
#include "scheme_tab.h"

void Form::bindNamedMembers()
{
    timer = runClock->timer();
    runKeys = runClock->keys();

    pulseLabel = controls->pulseLabel;
    pulseComboBox = controls->pulseComboBox;
    packetWaveNumberRow = controls->packetWaveNumberRow;
    packetWaveNumberLabel = controls->packetWaveNumberLabel;
    packetWaveNumberSpinBox = controls->packetWaveNumberSpinBox;
    packetSpeedLabel = packetPart->packetSpeedLabel;
    groupPositionSeries = packetPart->groupPositionSeries;
    boundaryComboBox = controls->boundaryComboBox;
    gridSizeLabel = controls->gridSizeLabel;
    lLabel = controls->lLabel;
    timeLabel = controls->timeLabel;
    tLabel = controls->tLabel;
    spatialPointsLabel = controls->spatialPointsLabel;
    nxLabel = controls->nxLabel;
    temporalPointsLabel = controls->temporalPointsLabel;
    ntLabel = controls->ntLabel;
    lValueLabel = controls->lValueLabel;
    tValueLabel = controls->tValueLabel;
    nxSlider = controls->nxSlider;
    ntSlider = controls->ntSlider;
    nxSpinBox = controls->nxSpinBox;
    ntSpinBox = controls->ntSpinBox;
    spatialStepLabel = controls->spatialStepLabel;
    dxLabel = controls->dxLabel;
    dxValueLabel = controls->dxValueLabel;
    timeStepLabel = controls->timeStepLabel;
    dtLabel = controls->dtLabel;
    dtValueLabel = controls->dtValueLabel;
    cflLabel = controls->cflLabel;
    alphaLabel = controls->alphaLabel;
    alphaValueLabel = controls->alphaValueLabel;
    startButton = controls->startButton;
    exactCheckBox = controls->exactCheckBox;

    orderView = orderChart->orderView;
    orderMarker = orderChart->orderMarker;
    upwindOrderSeries = orderChart->curves[Upwind].series;
    laxOrderSeries = orderChart->curves[Lax].series;
    laxWendroffOrderSeries = orderChart->curves[LaxWendroff].series;
    highResolutionOrderSeries = orderChart->curves[HighResolution].series;
    leapFrogOrderSeries = orderChart->curves[LeapFrog].series;
    upwindOrderLabel = orderChart->curves[Upwind].label;
    laxOrderLabel = orderChart->curves[Lax].label;
    laxWendroffOrderLabel = orderChart->curves[LaxWendroff].label;
    highResolutionOrderLabel = orderChart->curves[HighResolution].label;
    leapFrogOrderLabel = orderChart->curves[LeapFrog].label;
    orderFootnoteLabel = orderChart->orderFootnoteLabel;

    const SchemeTab &upwind = tabOf(Upwind);
    upwindPage = upwind.page;
    upwindDispersionView = upwind.dispersionView;
    upwindDissipationView = upwind.dissipationView;
    upwindSolutionView = upwind.solutionView;
    upwindExactDispersionSeries = upwind.exactDispersionSeries;
    upwindExactDissipationSeries = upwind.exactDissipationSeries;
    upwindDispersionSeries = upwind.dispersionSeries;
    upwindDissipationSeries = upwind.dissipationSeries;
    upwindDispersionBars = upwind.dispersionBars;
    upwindDissipationBars = upwind.dissipationBars;
    const SchemeTab &lax = tabOf(Lax);
    laxPage = lax.page;
    laxDispersionView = lax.dispersionView;
    laxDissipationView = lax.dissipationView;
    laxSolutionView = lax.solutionView;
    laxExactDispersionSeries = lax.exactDispersionSeries;
    laxExactDissipationSeries = lax.exactDissipationSeries;
    laxDispersionSeries = lax.dispersionSeries;
    laxDissipationSeries = lax.dissipationSeries;
    laxDispersionBars = lax.dispersionBars;
    laxDissipationBars = lax.dissipationBars;
    const SchemeTab &laxWendroff = tabOf(LaxWendroff);
    laxWendroffPage = laxWendroff.page;
    laxWendroffDispersionView = laxWendroff.dispersionView;
    laxWendroffDissipationView = laxWendroff.dissipationView;
    laxWendroffSolutionView = laxWendroff.solutionView;
    laxWendroffExactDispersionSeries = laxWendroff.exactDispersionSeries;
    laxWendroffExactDissipationSeries = laxWendroff.exactDissipationSeries;
    laxWendroffDispersionSeries = laxWendroff.dispersionSeries;
    laxWendroffDissipationSeries = laxWendroff.dissipationSeries;
    laxWendroffDispersionBars = laxWendroff.dispersionBars;
    laxWendroffDissipationBars = laxWendroff.dissipationBars;
    const SchemeTab &highResolution = tabOf(HighResolution);
    highResolutionPage = highResolution.page;
    highResolutionSolutionView = highResolution.solutionView;
    const SchemeTab &leapFrog = tabOf(LeapFrog);
    leapFrogPage = leapFrog.page;
    leapFrogDispersionView = leapFrog.dispersionView;
    leapFrogDissipationView = leapFrog.dissipationView;
    leapFrogSolutionView = leapFrog.solutionView;
    leapFrogExactDispersionSeries = leapFrog.exactDispersionSeries;
    leapFrogExactDissipationSeries = leapFrog.exactDissipationSeries;
    leapFrogDispersionSeries = leapFrog.dispersionSeries;
    leapFrogDissipationSeries = leapFrog.dissipationSeries;
    leapFrogDispersionBars = leapFrog.dispersionBars;
    leapFrogDissipationBars = leapFrog.dissipationBars;

    limiterComboBox = limiterPart->limiterComboBox;
    swebyView = limiterPart->swebyView;
    totalVariationView = limiterPart->totalVariationView;
    tvdRegionSeries = limiterPart->tvdRegionSeries;
    secondOrderRegionSeries = limiterPart->secondOrderRegionSeries;
    limiterSeries = limiterPart->limiterSeries;
    swebyPointSeries = limiterPart->swebyPointSeries;
    totalVariationSeries = limiterPart->totalVariationSeries;
}

// The ends the controls show: held, or the periodic domain.
advection::Boundary Form::chosenBoundary() const
{
    return currentEnum<advection::Boundary>(boundaryComboBox);
}
