// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "model_problem.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The inputs of a run at the window's top left: the equation, T and NT each
// by a spin box and a slider, the step Δt = T/NT they give, and Start.
class RunControls
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    static constexpr int minimumT = 1;
    static constexpr int maximumT = 20;
    static constexpr int minimumNT = 2;
    static constexpr int maximumNT = 100;

    RunControls();

    // The equation of the selected item; an item whose data is no equation
    // gives the first, decay.
    integrator::EquationType equation() const;

    QLabel *equationLabel;
    QComboBox *equationComboBox;
    QLabel *timeLabel;
    QLabel *tLabel;
    QLabel *pointsLabel;
    QLabel *ntLabel;
    QSpinBox *tSpinBox;
    QSpinBox *ntSpinBox;
    QSlider *tSlider;
    QSlider *ntSlider;
    QLabel *stepLabel;
    QLabel *dtLabel;
    QLabel *dtValueLabel;
    QPushButton *startButton;
    // Opens the compare window (compare_methods.cpp).
    QPushButton *compareButton;
    // The controls in rows, label, name, value and slider; the last row takes
    // the spare height, so the controls stay at the top.
    QGridLayout *layout;

private:
    void createInputs();
    void layOut();
};
