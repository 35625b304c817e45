// SPDX-License-Identifier: GPL-3.0-or-later
#include "packet_part.h"

#include "reserved_label.h"

#include <cmath>

#include <QLabel>
#include <QPen>
#include <QtCharts/QLineSeries>

#include "chart_parts.h"
#include "decimal_value.h"
#include "grid_controls.h"
#include "packet_position.h"
#include "scheme_tab.h"
#include "velmora_charts.h"
#include "velmora_views.h"

PacketPart::PacketPart()
{
    packetSpeedLabel = createLabel(QStringLiteral("packetSpeedLabel"), QString());
    // The controls' column is wide enough for its texts (some 420 px in
    // Russian at the smallest size); they must not widen it.
    packetSpeedLabel->setSizePolicy(QSizePolicy::Ignored, packetSpeedLabel->sizePolicy().verticalPolicy());
    // Its line is kept while hidden (one line high also while empty), so
    // choosing the packet or another pulse moves no chart.
    packetSpeedLabel->setMinimumHeight(oneLineHeight(*packetSpeedLabel));
    QSizePolicy policy = packetSpeedLabel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    packetSpeedLabel->setSizePolicy(policy);
    packetSpeedLabel->hide();

    // Thin and in the spectrum bars' green, apart from the live curve (red)
    // and the exact one (dashed black) whose packets it sits among.
    groupPositionSeries = createLineSeries(QStringLiteral("groupPositionSeries"), Qt::darkGreen);
    QPen thin = groupPositionSeries->pen();
    thin.setWidthF(1.0);
    groupPositionSeries->setPen(thin);
    groupPositionSeries->setName(tr("x = 2.5 + group speed \u00b7 t"));
    groupPositionSeries->hide();
}

PacketPart::~PacketPart()
{
    if (!carrier)
        delete groupPositionSeries;
}

void PacketPart::showSpeeds(const SchemeRow &row, double waveNumber, double courantNumber, bool packet)
{
    packetSpeedLabel->setVisible(packet);
    if (!packet)
        return;
    const QString kappa = decimalText(waveNumber, GridControls::packetWaveNumberDecimals);
    const velmoraViews::PacketSpeed speed = velmoraViews::packetSpeed(row.scheme, waveNumber, courantNumber);
    if (!speed.linear) {
        packetSpeedLabel->setText(
            tr("\u03ba\u2080 = %1: the scheme is not linear, no single speed exists").arg(kappa));
        return;
    }
    if (speed.unstable) {
        // Past the scheme's stability limit the run blows up: its packet moves at no speed.
        packetSpeedLabel->setText(tr("\u03ba\u2080 = %1: unstable at \u03b1 = %2 > %3, the run blows up; no speed")
                                      .arg(kappa)
                                      .arg(courantNumber, 0, 'f', 3)
                                      .arg(row.facts->limit.highest));
        return;
    }
    packetSpeedLabel->setText(tr("\u03ba\u2080 = %1: phase speed %2, group speed %3 (exact 1)")
                                  .arg(kappa)
                                  .arg(speed.phase, 0, 'f', 2)
                                  .arg(speed.group, 0, 'f', 2));
}

void PacketPart::startRun(SchemeTab &tab, const SchemeRow &row, double waveNumber, double courantNumber,
                          advection::Boundary runBoundary, bool packet)
{
    clearRun();
    const velmoraViews::PacketSpeed speed = velmoraViews::packetSpeed(row.scheme, waveNumber, courantNumber);
    groupSpeed = speed.group;
    if (!packet || !std::isfinite(groupSpeed) || speed.unstable)
        return;
    boundary = runBoundary;
    if (carrier != &tab) {
        // Off one chart and straight onto the next, so it always has one.
        if (carrier)
            carrier->release(groupPositionSeries);
        carrier = &tab;
        carrier->carry(groupPositionSeries);
    }
    following = true;
    moveTo(0.0);
}

void PacketPart::moveTo(double time)
{
    if (!following)
        return;
    const double x = advection::groupPosition(groupSpeed, time, boundary);
    if (!std::isfinite(x)) {
        // Out through a held end: nothing is left to point at (and a saved
        // chart's data holds no line).
        groupPositionSeries->clear();
        groupPositionSeries->hide();
        return;
    }
    groupPositionSeries->replace(QList<QPointF>{QPointF(x, -packetSolutionHeight), QPointF(x, packetSolutionHeight)});
    groupPositionSeries->show();
}

void PacketPart::clearRun()
{
    following = false;
    groupPositionSeries->clear();
    groupPositionSeries->hide();
}
