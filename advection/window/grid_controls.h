// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "grid_parameters.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The number of grid intervals as NX's controls settle it, and the slider's
// position for it: the exponent m of 2^(m + 3) intervals, 1 ... 4 for 16 ...
// 128 (the slider clamps a smaller exponent to 1).
struct IntervalChoice
{
    int intervals;
    int sliderValue;
    bool operator==(const IntervalChoice &other) const
    {
        return intervals == other.intervals && sliderValue == other.sliderValue;
    }
};

// A value typed or stepped into NX's box, snapped to the power of two nearest
// on a logarithmic scale (45 to 32, 46 to 64). The box's step equals its
// value, so its down arrow leaves 0: that halves `currentIntervals` instead,
// never below 16.
IntervalChoice snapIntervals(int typed, int currentIntervals);
// The intervals of the slider's position: 2^(m + 3).
IntervalChoice intervalsAtSlider(int sliderValue);

// The left column's controls: the pulse (with the wave packet's wave
// number beside it), the fixed domain and time, NX and NT
// (each a spin box linked to a slider), the steps and the CFL number they
// give, the exact-solution box and Start, laid out in one grid.
class GridControls
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    GridControls();

    // The wave packet's wave number kappa0, in the dispersion charts' units
    // kappa / kappa_N: 0.025 (forty points per wavelength) to 0.45 (not
    // quite the two points of kappa = 0.5, where no packet moves at all).
    static constexpr double lowestPacketWaveNumber = 0.025;
    static constexpr double highestPacketWaveNumber = 0.45;
    static constexpr int packetWaveNumberDecimals = 3;

    QGridLayout *createLayout() const;
    // Shows a choice in NX's box and slider without their signals; the box's
    // step becomes the value, so its arrows double and halve.
    void showIntervals(const IntervalChoice &choice);
    // dx, dt and the CFL number of the grid; a CFL number above 1 in red.
    void showSteps(const advection::GridParameters &grid);

    QLabel *pulseLabel;
    QComboBox *pulseComboBox;
    // kappa0 of the wave packet, enabled only for it, beside its caption in
    // a row that a run locks (so the box's own enabled state stays the
    // pulse's to say).
    QWidget *packetWaveNumberRow;
    QLabel *packetWaveNumberLabel;
    QDoubleSpinBox *packetWaveNumberSpinBox;
    // Held ends (the default) or the periodic domain, x = 10 being x = 0.
    QComboBox *boundaryComboBox;
    QLabel *gridSizeLabel;
    QLabel *lLabel;
    QLabel *lValueLabel;
    QLabel *timeLabel;
    QLabel *tLabel;
    QLabel *tValueLabel;
    QLabel *spatialPointsLabel;
    QLabel *nxLabel;
    QSpinBox *nxSpinBox;
    QSlider *nxSlider;
    QLabel *temporalPointsLabel;
    QLabel *ntLabel;
    QSpinBox *ntSpinBox;
    QSlider *ntSlider;
    QLabel *spatialStepLabel;
    QLabel *dxLabel;
    QLabel *dxValueLabel;
    QLabel *timeStepLabel;
    QLabel *dtLabel;
    QLabel *dtValueLabel;
    QLabel *cflLabel;
    QLabel *alphaLabel;
    QLabel *alphaValueLabel;
    QPushButton *startButton;
    // Opens the compare window (compare_schemes.cpp).
    QPushButton *compareButton;
    QCheckBox *exactCheckBox;

private:
    void createGridSizeControls();
    void createPacketWaveNumberControls();
};
