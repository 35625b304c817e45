// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "model_problem.h"

class QComboBox;
class LambdaBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The inputs of a run at the window's top left: the equation, its λ (typed
// for y' = λy, shown for the others), T and NT each by a spin box and a
// slider, the step Δt = T/NT they give, and Start.
class RunControls
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    static constexpr int minimumT = 1;
    static constexpr int maximumT = 20;
    static constexpr int minimumNT = 2;
    static constexpr int maximumNT = 100;
    // λ of y' = λy: Re λ from -100 to 10 (a growth e^{10T} stays below
    // e^{200} at T = 20), Im λ from -100 to 100, two decimals.
    static constexpr double lowestRealLambda = -100.0;
    static constexpr double highestRealLambda = 10.0;
    static constexpr double lowestImagLambda = -100.0;
    static constexpr double highestImagLambda = 100.0;
    static constexpr int lambdaDecimals = 2;

    RunControls();

    // The equation of the selected item; an item whose data is no equation
    // gives the first, decay.
    integrator::EquationType equation() const;
    // The equation with its λ: a listed one's own, the boxes' for y' = λy.
    integrator::ModelEquation modelEquation() const;
    // The boxes show λ of a listed equation and are disabled, or are
    // enabled for y' = λy and keep the λ they show.
    void showLambdaOf(integrator::EquationType type);
    // y' = λy with this λ, each part rounded to the boxes' two decimals and
    // held to their range, shown silently: the caller rebuilds once.
    void takeLambda(integrator::Complex lambda);

    QLabel *equationLabel;
    QComboBox *equationComboBox;
    QLabel *lambdaLabel;
    QLabel *lambdaPartsLabel;
    // Both boxes, locked as one input during a run; each box is enabled
    // only for y' = λy.
    QWidget *lambdaBoxes;
    LambdaBox *lambdaRealSpinBox;
    LambdaBox *lambdaImagSpinBox;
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
