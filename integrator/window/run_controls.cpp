// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_controls.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "lambda_box.h"

#include <algorithm>
#include <cmath>

#include "combo_choice.h"

namespace {

// Builds the widgets that set up a run and turns their state into an equation with its λ, and
// back. The constructor first creates the widgets and then places them in a grid, so the second
// step relies on the first. The combo box holds the choice of equation, and the two λ boxes hold
// the rate, which is read from them only for the custom equation. Values set by the code itself go
// in with signals blocked, so listeners do not take them for the user's input.
QLabel *createLabel(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    return label;
}

// The range comes before the value, because a spin box holds a value to its current range. Qt's
// default range ends at 99, which would cut off an NT of 100.
QSpinBox *createSpinBox(const QString &objectName, int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(objectName);
    box->setRange(minimum, maximum);
    box->setValue(minimum);
    return box;
}

LambdaBox *createLambdaBox(const QString &objectName, const QString &name, double lowest, double highest)
{
    auto *box = new LambdaBox(name);
    box->setObjectName(objectName);
    box->setDecimals(RunControls::lambdaDecimals);
    box->setRange(lowest, highest);
    // One press of an arrow moves λ by 0.1, say from -1.00 to -0.90; the second decimal has to be
    // typed.
    box->setSingleStep(0.1);
    // A typed value counts on Return or when the box loses focus.
    box->setKeyboardTracking(false);
    return box;
}

// As in createSpinBox, the range precedes the value. The tick interval spaces only the drawn marks
// and does not limit the values the slider can take.
QSlider *createSlider(const QString &objectName, int minimum, int maximum, int tickInterval)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(objectName);
    slider->setRange(minimum, maximum);
    slider->setTickInterval(tickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(minimum);
    return slider;
}

} // namespace

RunControls::RunControls()
{
    createInputs();
    layOut();
}

// The widgets are created without a parent. Those placed in the grid get one when the layout is
// installed on a widget, which then owns them.
void RunControls::createInputs()
{
    using integrator::EquationType;
    equationLabel = createLabel(tr("Equation type"), QStringLiteral("equationLabel"));
    equationComboBox = new QComboBox;
    equationComboBox->setObjectName(QStringLiteral("equationComboBox"));
    // Each item carries its EquationType as data, and equation() and takeLambda go by that data,
    // so the texts can be translated freely. Decay comes first and is the item selected at the
    // start.
    addChoice(equationComboBox, tr("y' = -y"), EquationType::Decay);
    addChoice(equationComboBox, tr("y' = y"), EquationType::Grow);
    addChoice(equationComboBox, tr("y' = iy"), EquationType::Oscillate);
    addChoice(equationComboBox, tr("y' = \u03bby"), EquationType::Custom);
    equationComboBox->setCurrentIndex(0);

    lambdaLabel = createLabel(tr("Rate \u03bb"), QStringLiteral("lambdaLabel"));
    lambdaPartsLabel = createLabel(tr("Re, Im = "), QStringLiteral("lambdaPartsLabel"));
    lambdaPartsLabel->setAlignment(Qt::AlignRight);
    lambdaRealSpinBox = createLambdaBox(QStringLiteral("lambdaRealSpinBox"), tr("Re \u03bb"), lowestRealLambda, highestRealLambda);
    lambdaImagSpinBox = createLambdaBox(QStringLiteral("lambdaImagSpinBox"), tr("Im \u03bb"), lowestImagLambda, highestImagLambda);
    lambdaImagSpinBox->setSuffix(tr(" i"));
    // A widget of its own around both boxes lets them be disabled together without touching the
    // enabled state of each box, which depends on the equation.
    lambdaBoxes = new QWidget;
    lambdaBoxes->setObjectName(QStringLiteral("lambdaBoxes"));
    auto *boxes = new QHBoxLayout(lambdaBoxes);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(lambdaRealSpinBox);
    boxes->addWidget(lambdaImagSpinBox);
    // Needs both boxes to exist. It brings them in line with the item selected above: disabled,
    // showing decay's λ.
    showLambdaOf(EquationType::Decay);

    timeLabel = createLabel(tr("Integration time"), QStringLiteral("timeLabel"));
    tLabel = createLabel(tr("T = "), QStringLiteral("tLabel"));
    tLabel->setAlignment(Qt::AlignRight);
    tSpinBox = createSpinBox(QStringLiteral("tSpinBox"), minimumT, maximumT);

    pointsLabel = createLabel(tr("Integration points"), QStringLiteral("pointsLabel"));
    ntLabel = createLabel(tr("NT = "), QStringLiteral("ntLabel"));
    ntLabel->setAlignment(Qt::AlignRight);
    ntSpinBox = createSpinBox(QStringLiteral("ntSpinBox"), minimumNT, maximumNT);

    // The sliders take the same bounds as their spin boxes, so each whole number one can show
    // exists on the other as well.
    tSlider = createSlider(QStringLiteral("tSlider"), minimumT, maximumT, 1);
    tSlider->setSingleStep(1);
    ntSlider = createSlider(QStringLiteral("ntSlider"), minimumNT, maximumNT, 10);

    stepLabel = createLabel(tr("Integration step"), QStringLiteral("stepLabel"));
    stepLabel->setAlignment(Qt::AlignTop);
    dtLabel = createLabel(tr("\u2206t = "), QStringLiteral("dtLabel"));
    dtLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    dtValueLabel = createLabel(QString(), QStringLiteral("dtValueLabel"));
    dtValueLabel->setAlignment(Qt::AlignTop);

    startButton = new QPushButton(tr("Start"));
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Space pauses and resumes a run; → advances one step while paused."));
    compareButton = new QPushButton(tr("Compare methods"));
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setToolTip(tr("Every method's solution in one picture (Ctrl+K)"));
}

void RunControls::layOut()
{
    layout = new QGridLayout;
    // Rows close together (the boxes' own frames part them), so that the
    // pictures and readouts below keep the height a laptop's screen leaves.
    layout->setVerticalSpacing(3);
    // Four columns: label, name, value and slider. The equation has no name or slider, so its
    // combo box spans the last three, and the λ boxes span the last two.
    layout->addWidget(equationLabel, 0, 0, 1, 1);
    layout->addWidget(equationComboBox, 0, 1, 1, 3);
    layout->addWidget(lambdaLabel, 1, 0, 1, 1, Qt::AlignBaseline);
    layout->addWidget(lambdaPartsLabel, 1, 1, 1, 1, Qt::AlignBaseline);
    layout->addWidget(lambdaBoxes, 1, 2, 1, 2);
    layout->addWidget(timeLabel, 2, 0, 1, 1, Qt::AlignBaseline);
    layout->addWidget(tLabel, 2, 1, 1, 1, Qt::AlignBaseline);
    layout->addWidget(tSpinBox, 2, 2, 1, 1);
    layout->addWidget(tSlider, 2, 3, 1, 1);
    layout->addWidget(pointsLabel, 3, 0, 1, 1, Qt::AlignBaseline);
    layout->addWidget(ntLabel, 3, 1, 1, 1, Qt::AlignBaseline);
    layout->addWidget(ntSpinBox, 3, 2, 1, 1);
    layout->addWidget(ntSlider, 3, 3, 1, 1);
    layout->addWidget(stepLabel, 4, 0, 1, 1);
    layout->addWidget(dtLabel, 4, 1, 1, 1);
    layout->addWidget(dtValueLabel, 4, 2, 1, 1);
    // Start spans the name and value columns, which leaves Compare the slider column beside it.
    layout->addWidget(startButton, 5, 1, 1, 2, Qt::AlignTop);
    layout->addWidget(compareButton, 5, 3, 1, 1, Qt::AlignTop);
    layout->setRowStretch(5, 1);
}

integrator::EquationType RunControls::equation() const
{
    return selectedChoice(equationComboBox, integrator::EquationType::Decay);
}

integrator::ModelEquation RunControls::modelEquation() const
{
    const integrator::EquationType type = equation();
    // A listed equation brings its own λ, so the boxes are not consulted and the type alone is
    // converted to a ModelEquation.
    if (type != integrator::EquationType::Custom)
        return type;
    return integrator::ModelEquation::custom({lambdaRealSpinBox->value(), lambdaImagSpinBox->value()});
}

void RunControls::showLambdaOf(integrator::EquationType type)
{
    const bool own = type == integrator::EquationType::Custom;
    lambdaRealSpinBox->setEnabled(own);
    lambdaImagSpinBox->setEnabled(own);
    // Returning before any value is set is what lets the custom equation start from the λ last
    // shown: after y' = iy the boxes keep 0.00 and 1.00 and can be edited from there.
    if (own)
        return;
    const integrator::Complex lambda = integrator::ModelEquation(type).lambda();
    // Each setValue would otherwise emit valueChanged, and between the two calls a listener would
    // see the new real part beside the old imaginary one. The blockers end with the function.
    const QSignalBlocker blockReal(lambdaRealSpinBox);
    const QSignalBlocker blockImag(lambdaImagSpinBox);
    lambdaRealSpinBox->setValue(lambda.real());
    lambdaImagSpinBox->setValue(lambda.imag());
}

void RunControls::takeLambda(integrator::Complex lambda)
{
    // Two decimals, as the boxes show: -50.004 is -50.00.
    const auto rounded = [](double part, double lowest, double highest) {
        // Rounds first, halves away from zero, then clamps: -0.125 becomes -0.13, and a real part
        // of 37.126 becomes 37.13 and then 10. The bounds are whole numbers, so clamping cannot
        // bring back further decimals.
        return std::clamp(std::round(part * 100.0) / 100.0, lowest, highest);
    };
    // All three inputs are silenced before the first change, so no listener sees the custom
    // equation with the previous λ. Whether the boxes are enabled is not changed here;
    // showLambdaOf decides that.
    const QSignalBlocker blockEquation(equationComboBox);
    const QSignalBlocker blockReal(lambdaRealSpinBox);
    const QSignalBlocker blockImag(lambdaImagSpinBox);
    // Finds the item by its data and not by position, so the items can be reordered.
    equationComboBox->setCurrentIndex(equationComboBox->findData(static_cast<int>(integrator::EquationType::Custom)));
    lambdaRealSpinBox->setValue(rounded(lambda.real(), lowestRealLambda, highestRealLambda));
    lambdaImagSpinBox->setValue(rounded(lambda.imag(), lowestImagLambda, highestImagLambda));
}
