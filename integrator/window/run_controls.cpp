// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "combo_choice.h"

namespace {

QLabel *createLabel(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    return label;
}

QSpinBox *createSpinBox(const QString &objectName, int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(objectName);
    box->setRange(minimum, maximum);
    box->setValue(minimum);
    return box;
}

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

void RunControls::createInputs()
{
    using integrator::EquationType;
    equationLabel = createLabel(tr("Equation type"), QStringLiteral("equationLabel"));
    equationComboBox = new QComboBox;
    equationComboBox->setObjectName(QStringLiteral("equationComboBox"));
    addChoice(equationComboBox, tr("y' = -y"), EquationType::Decay);
    addChoice(equationComboBox, tr("y' = y"), EquationType::Grow);
    addChoice(equationComboBox, tr("y' = iy"), EquationType::Oscillate);
    equationComboBox->setCurrentIndex(0);

    timeLabel = createLabel(tr("Integration time"), QStringLiteral("timeLabel"));
    tLabel = createLabel(tr("T = "), QStringLiteral("tLabel"));
    tLabel->setAlignment(Qt::AlignRight);
    tSpinBox = createSpinBox(QStringLiteral("tSpinBox"), minimumT, maximumT);

    pointsLabel = createLabel(tr("Integration points"), QStringLiteral("pointsLabel"));
    ntLabel = createLabel(tr("NT = "), QStringLiteral("ntLabel"));
    ntLabel->setAlignment(Qt::AlignRight);
    ntSpinBox = createSpinBox(QStringLiteral("ntSpinBox"), minimumNT, maximumNT);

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
    layout->addWidget(equationLabel, 0, 0, 1, 1);
    layout->addWidget(equationComboBox, 0, 1, 1, 3);
    layout->addWidget(timeLabel, 1, 0, 1, 1, Qt::AlignBaseline);
    layout->addWidget(tLabel, 1, 1, 1, 1, Qt::AlignBaseline);
    layout->addWidget(tSpinBox, 1, 2, 1, 1);
    layout->addWidget(tSlider, 1, 3, 1, 1);
    layout->addWidget(pointsLabel, 2, 0, 1, 1, Qt::AlignBaseline);
    layout->addWidget(ntLabel, 2, 1, 1, 1, Qt::AlignBaseline);
    layout->addWidget(ntSpinBox, 2, 2, 1, 1);
    layout->addWidget(ntSlider, 2, 3, 1, 1);
    layout->addWidget(stepLabel, 3, 0, 1, 1);
    layout->addWidget(dtLabel, 3, 1, 1, 1);
    layout->addWidget(dtValueLabel, 3, 2, 1, 1);
    layout->addWidget(startButton, 4, 1, 1, 2, Qt::AlignTop);
    layout->addWidget(compareButton, 4, 3, 1, 1, Qt::AlignTop);
    layout->setRowStretch(4, 1);
}

integrator::EquationType RunControls::equation() const
{
    return selectedChoice(equationComboBox, integrator::EquationType::Decay);
}
