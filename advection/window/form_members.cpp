// SPDX-License-Identifier: GPL-3.0-or-later
// The window's named members that its own code reads, each pointed at what a
// part made: the parts own the widgets, views and series. Tests, the command
// line and setup files find everything else by its object name.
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

    pulseComboBox = controls->pulseComboBox;
    packetWaveNumberRow = controls->packetWaveNumberRow;
    packetWaveNumberSpinBox = controls->packetWaveNumberSpinBox;
    boundaryComboBox = controls->boundaryComboBox;
    nxSlider = controls->nxSlider;
    ntSlider = controls->ntSlider;
    nxSpinBox = controls->nxSpinBox;
    ntSpinBox = controls->ntSpinBox;
    startButton = controls->startButton;
    exactCheckBox = controls->exactCheckBox;
    limiterComboBox = limiterPart->limiterComboBox;
}

// The ends the controls show: held, or the periodic domain.
advection::Boundary Form::chosenBoundary() const
{
    // The box is read afresh at each call. Solve fixes the answer in runStep, while
    // showCurrentSolution asks again on every tick, so the error matches the run's ends only while
    // the box keeps its value.
    return currentEnum<advection::Boundary>(boundaryComboBox);
}
