// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QtCharts/QChartGlobal>

#include "scheme_rows.h"
#include "schemes.h"

class QLabel;
class SchemeTab;

// The solution charts span -1.5 ... 1.5 of u for the wave packet, which swings
// from -1 to 1 (the other pulses keep -0.5 ... 1.5); the group line spans it all.
constexpr double packetSolutionHeight = 1.5;

QT_CHARTS_BEGIN_NAMESPACE
class QLineSeries;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// What the dispersion relation says of the wave packet, shown only with it:
// under the controls, the phase and group speeds of the current tab's scheme
// at the packet's wave number kappa0, relative to the exact speed 1 ("packetSpeedLabel"),
// and on the running scheme's solution chart a thin vertical line where the
// group speed puts the envelope, x = 2.5 + c_g t, taken round the periodic
// domain and gone once it leaves the held one ("groupPositionSeries").
class PacketPart
{
    Q_DECLARE_TR_FUNCTIONS(Form)

public:
    PacketPart();
    // The line is the chart's while a chart holds it, this part's otherwise.
    ~PacketPart();
    PacketPart(const PacketPart &) = delete;
    PacketPart &operator=(const PacketPart &) = delete;

    // The readout for `row`'s scheme at kappa0 and Courant number a, that
    // the run blows up at an a above the stability limit, or that the
    // flux-limited scheme has no single speed; hidden without the packet.
    void showSpeeds(const SchemeRow &row, double waveNumber, double courantNumber, bool packet);

    // A run of `row`'s scheme starts on `tab`: the line joins its solution
    // chart at x = 2.5 (t = 0), across the chart's height. Without the
    // packet, for a scheme without a group speed, or above the stability
    // limit (the run blows up), there is no line.
    void startRun(SchemeTab &tab, const SchemeRow &row, double waveNumber, double courantNumber,
                  advection::Boundary boundary, bool packet);
    // Where the line stands at time t of the run.
    void moveTo(double time);
    // Hides the line and empties it (new settings, no run). It stays on the
    // chart it is on, hidden, until a run takes it to another: a series taken
    // off a chart and left off it can still be painted there once, with no
    // chart to ask (Qt Charts deletes its drawing later), and crashes it.
    void clearRun();

    QLabel *packetSpeedLabel;
    QLineSeries *groupPositionSeries;

private:
    // The solution chart the line is on, none before the first packet run;
    // whether a run is moving it.
    SchemeTab *carrier = nullptr;
    bool following = false;
    double groupSpeed = 0.0;
    advection::Boundary boundary = advection::Boundary::Held;
};
