// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_controls.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "chart_parts.h"
#include "combo_items.h"
#include "initial_profile.h"
#include "scheme_rows.h"
#include "scheme_run.h"
#include "schemes.h"
#include "velmora_charts.h"

IntervalChoice snapIntervals(int typed, int currentIntervals)
{
    int base = typed;
    if (base == 0) {
        base = currentIntervals / 2;
        if (base <= 15)
            base = 16;
    }
    const int exponent = static_cast<int>(std::round(std::log2(static_cast<double>(base))));
    return {static_cast<int>(std::round(std::pow(2.0, exponent))), exponent - 3};
}

IntervalChoice intervalsAtSlider(int sliderValue)
{
    return {static_cast<int>(std::round(std::pow(2.0, sliderValue + 3))), sliderValue};
}

GridControls::GridControls()
{
    pulseLabel = createLabel(QStringLiteral("pulseLabel"), tr("Pulse form"));
    pulseComboBox = new QComboBox;
    pulseComboBox->setObjectName(QStringLiteral("pulseComboBox"));
    addEnumItem(pulseComboBox, tr("Gauss"), advection::Pulse::Gauss);
    addEnumItem(pulseComboBox, tr("SuperGauss"), advection::Pulse::SuperGauss);
    addEnumItem(pulseComboBox, tr("Rectangle"), advection::Pulse::Rectangle);
    addEnumItem(pulseComboBox, tr("Step"), advection::Pulse::Step);
    addEnumItem(pulseComboBox, tr("Wave packet"), advection::Pulse::WavePacket);
    pulseComboBox->setCurrentIndex(0);
    createPacketWaveNumberControls();
    boundaryComboBox = new QComboBox;
    boundaryComboBox->setObjectName(QStringLiteral("boundaryComboBox"));
    addEnumItem(boundaryComboBox, tr("Held ends"), advection::Boundary::Held);
    addEnumItem(boundaryComboBox, tr("Periodic"), advection::Boundary::Periodic);
    boundaryComboBox->setCurrentIndex(0);

    gridSizeLabel = createLabel(QStringLiteral("gridSizeLabel"), tr("Grid size"));
    lLabel = createLabel(QStringLiteral("lLabel"), tr(" L = "), Qt::AlignRight);
    lValueLabel = createLabel(QStringLiteral("lValueLabel"), QString::number(advection::domainLength, 'f', 1));
    timeLabel = createLabel(QStringLiteral("timeLabel"), tr("Integration time"));
    tLabel = createLabel(QStringLiteral("tLabel"), tr(" T = "), Qt::AlignRight);
    tValueLabel = createLabel(QStringLiteral("tValueLabel"), QString::number(advection::integrationTime, 'f', 1));

    createGridSizeControls();

    spatialStepLabel = createLabel(QStringLiteral("spatialStepLabel"), tr("Spatial step"));
    dxLabel = createLabel(QStringLiteral("dxLabel"), tr("dx = "), Qt::AlignRight);
    dxValueLabel = createLabel(QStringLiteral("dxValueLabel"), QString());
    timeStepLabel = createLabel(QStringLiteral("timeStepLabel"), tr("Time step"));
    dtLabel = createLabel(QStringLiteral("dtLabel"), tr("dt = "), Qt::AlignRight);
    dtValueLabel = createLabel(QStringLiteral("dtValueLabel"), QString());
    cflLabel = createLabel(QStringLiteral("cflLabel"), tr("CFL number"));
    alphaLabel = createLabel(QStringLiteral("alphaLabel"), tr("\u03b1 = "));
    alphaLabel->setFont(formulaFont());
    alphaLabel->setAlignment(Qt::AlignRight);
    alphaValueLabel = createLabel(QStringLiteral("alphaValueLabel"), QString());
    startButton = new QPushButton(tr("Start"));
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setToolTip(tr("Space pauses and resumes a run; → advances one step while paused."));
    compareButton = new QPushButton(tr("Compare schemes"));
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setToolTip(tr("Every scheme's final solution in one picture (Ctrl+K)"));
    // It stays enabled during a run and keeps the focus it has; Space then
    // pauses the run (a window-wide key while a run goes), and toggles the
    // box again once the run is over.
    exactCheckBox = new QCheckBox(tr("Exact solution"));
    exactCheckBox->setObjectName(QStringLiteral("exactCheckBox"));
}

void GridControls::createPacketWaveNumberControls()
{
    packetWaveNumberLabel = createLabel(QStringLiteral("packetWaveNumberLabel"), tr("\u03ba\u2080 = "), Qt::AlignRight);
    packetWaveNumberSpinBox = new QDoubleSpinBox;
    packetWaveNumberSpinBox->setObjectName(QStringLiteral("packetWaveNumberSpinBox"));
    packetWaveNumberSpinBox->setDecimals(packetWaveNumberDecimals);
    packetWaveNumberSpinBox->setRange(lowestPacketWaveNumber, highestPacketWaveNumber);
    packetWaveNumberSpinBox->setSingleStep(0.025);
    // Eight points per wavelength: Lax-Wendroff's and leapfrog's packets
    // visibly lag the exact one within a run.
    packetWaveNumberSpinBox->setValue(0.125);
    // Taken on Return, on leaving the box or with the arrows, as NX's box:
    // every keystroke would restart the order study on a half-typed number.
    packetWaveNumberSpinBox->setKeyboardTracking(false);
    packetWaveNumberSpinBox->setToolTip(
        tr("Wave number \u03ba\u2080 of the wave packet in units of \u03f0_N (0.5: two points per wavelength)"));
    packetWaveNumberSpinBox->setEnabled(false); // the Gauss pulse comes first
    packetWaveNumberLabel->setBuddy(packetWaveNumberSpinBox);
    packetWaveNumberRow = new QWidget;
    packetWaveNumberRow->setObjectName(QStringLiteral("packetWaveNumberRow"));
    auto *row = new QHBoxLayout(packetWaveNumberRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(packetWaveNumberLabel);
    row->addWidget(packetWaveNumberSpinBox, 1);
}

void GridControls::createGridSizeControls()
{
    spatialPointsLabel = createLabel(QStringLiteral("spatialPointsLabel"), tr("Number of spatial points"));
    nxLabel = createLabel(QStringLiteral("nxLabel"), tr("NX = "), Qt::AlignRight);
    // The spin box holds the number of intervals; its step always equals its
    // value, so the arrows double it or (through 0) halve it.
    nxSpinBox = new QSpinBox;
    nxSpinBox->setObjectName(QStringLiteral("nxSpinBox"));
    nxSpinBox->setMinimum(0);
    nxSpinBox->setMaximum(128);
    nxSpinBox->setValue(16);
    nxSpinBox->setSingleStep(16);
    // A typed number is taken on Return, on leaving the box or with the
    // arrows, never keystroke by keystroke: snapping each prefix ("1" to 16,
    // "12" to 16) would turn a typed 128 into 16.
    nxSpinBox->setKeyboardTracking(false);
    // The slider holds the exponent m of 2^(m + 3) intervals: 16, 32, 64, 128.
    nxSlider = new QSlider(Qt::Horizontal);
    nxSlider->setObjectName(QStringLiteral("nxSlider"));
    nxSlider->setRange(1, 4);
    nxSlider->setSingleStep(1);
    nxSlider->setPageStep(1);
    nxSlider->setTickInterval(1);
    nxSlider->setTickPosition(QSlider::TicksBelow);
    nxSlider->setValue(1);

    temporalPointsLabel = createLabel(QStringLiteral("temporalPointsLabel"), tr("Number of temporal points"));
    ntLabel = createLabel(QStringLiteral("ntLabel"), tr("NT = "), Qt::AlignRight);
    ntSpinBox = new QSpinBox;
    ntSpinBox->setObjectName(QStringLiteral("ntSpinBox"));
    ntSpinBox->setMinimum(10);
    ntSpinBox->setMaximum(100);
    ntSpinBox->setValue(10);
    ntSpinBox->setSingleStep(1);
    ntSlider = new QSlider(Qt::Horizontal);
    ntSlider->setObjectName(QStringLiteral("ntSlider"));
    ntSlider->setRange(10, 100);
    ntSlider->setTickInterval(10);
    ntSlider->setTickPosition(QSlider::TicksBelow);
    ntSlider->setValue(10);
}

QGridLayout *GridControls::createLayout() const
{
    auto *controls = new QGridLayout;
    // Three pixels between the rows: the boxes' own frames keep them apart,
    // and the order readouts under them keep the height.
    controls->setVerticalSpacing(3);
    controls->addWidget(pulseLabel, 0, 0, 1, 1);
    // The packet's wave number after the pulse's box, in the width the box
    // alone used to take: no row is added, and the window keeps its height.
    auto *pulseRow = new QHBoxLayout;
    pulseRow->addWidget(pulseComboBox, 1);
    pulseRow->addWidget(packetWaveNumberRow);
    controls->addLayout(pulseRow, 0, 1, 1, 3);
    controls->addWidget(gridSizeLabel, 1, 0, 1, 1);
    controls->addWidget(lLabel, 1, 1, 1, 1);
    controls->addWidget(lValueLabel, 1, 2, 1, 1);
    // The ends of the domain beside its length, in a cell that was empty:
    // no other control gives up any of its width.
    controls->addWidget(boundaryComboBox, 1, 3, 1, 1);
    controls->addWidget(timeLabel, 2, 0, 1, 1);
    controls->addWidget(tLabel, 2, 1, 1, 1);
    controls->addWidget(tValueLabel, 2, 2, 1, 1);
    controls->addWidget(spatialPointsLabel, 3, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(nxLabel, 3, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(nxSpinBox, 3, 2, 1, 1);
    controls->addWidget(nxSlider, 3, 3, 1, 1);
    controls->addWidget(temporalPointsLabel, 4, 0, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntLabel, 4, 1, 1, 1, Qt::AlignBaseline);
    controls->addWidget(ntSpinBox, 4, 2, 1, 1);
    controls->addWidget(ntSlider, 4, 3, 1, 1);
    controls->addWidget(spatialStepLabel, 5, 0, 1, 1);
    controls->addWidget(dxLabel, 5, 1, 1, 1);
    controls->addWidget(dxValueLabel, 5, 2, 1, 1);
    controls->addWidget(timeStepLabel, 6, 0, 1, 1);
    controls->addWidget(dtLabel, 6, 1, 1, 1);
    controls->addWidget(dtValueLabel, 6, 2, 1, 1);
    controls->addWidget(cflLabel, 7, 0, 1, 1);
    controls->addWidget(alphaLabel, 7, 1, 1, 1);
    controls->addWidget(alphaValueLabel, 7, 2, 1, 1);
    // Start and Compare stacked over the three rows of Δx, Δt and α: a button
    // in a row of labels only would make that row, and the window, taller.
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(controls->verticalSpacing());
    buttons->addWidget(startButton);
    buttons->addWidget(compareButton);
    controls->addLayout(buttons, 5, 3, 3, 1);
    controls->addWidget(exactCheckBox, 2, 3, 1, 1);
    return controls;
}

void GridControls::showIntervals(const IntervalChoice &choice)
{
    showInLinkedControls(nxSpinBox, choice.intervals, nxSlider, choice.sliderValue);
    nxSpinBox->setSingleStep(choice.intervals);
}

void GridControls::showSteps(const advection::GridParameters &grid)
{
    dxValueLabel->setText(QString::number(grid.getDx(), 'f', 3));
    dtValueLabel->setText(QString::number(grid.getDt(), 'f', 3));
    const double alpha = grid.getAlpha();
    alphaValueLabel->setText(QString::number(alpha, 'f', 3));
    // Red marks an alpha = c dt/dx past the stability limit of any scheme
    // (scheme_table.h), and the tip names those it is past, and why.
    const QString warning = stabilityWarning(alpha);
    QPalette palette;
    if (!warning.isEmpty())
        palette.setColor(QPalette::WindowText, Qt::red);
    alphaValueLabel->setPalette(palette);
    alphaValueLabel->setToolTip(warning);
}
