// SPDX-License-Identifier: GPL-3.0-or-later
#include "velmora_table.h"

#include "grid_controls.h"
#include "scheme_rows.h"
#include "window_size.h"

namespace {

// The tabs in tab order, by their parts' object names; the flux-limited
// scheme's figures name its limiter after the scheme.
QList<WorkbenchTab> schemeTabs()
{
    QList<WorkbenchTab> tabs;
    for (const SchemeRow &row : schemeRows())
        tabs.append({row.prefix, row.isLinear() ? QString() : QStringLiteral("limiter")});
    return tabs;
}

QStringList schemeWords()
{
    QStringList words;
    for (const SchemeRow &row : schemeRows())
        words.append(row.word);
    return words;
}

// kappa0 of the wave packet: "0.125", in figure names "k0.125", said only
// beside --pulse wave-packet (the other pulses have no wave number).
WorkbenchOption packetWaveNumberOption()
{
    WorkbenchOption option = decimalOption(
        QStringLiteral("packet-wave-number"), QStringLiteral("k"),
        {{QStringLiteral("packetWaveNumberSpinBox"), GridControls::lowestPacketWaveNumber,
          GridControls::highestPacketWaveNumber}},
        GridControls::packetWaveNumberDecimals, "K",
        QT_TRANSLATE_NOOP("Form", "Wave number \u03ba\u2080 of the wave packet (with --pulse wave-packet), in units "
                                  "of \u03f0_N: from 0.025 to 0.45, three decimals."));
    option.onlyWhileOption = QStringLiteral("pulse");
    option.onlyWhileWord = QStringLiteral("wave-packet");
    return option;
}

// Figures show the window as it opens on a laptop's 1366 x 768 screen, the
// smallest screen it is made for; its smallest size fits inside that.
QSize figureSize()
{
    return initialWindowSize(QSize(), QSize(1366, 768));
}

} // namespace

const WorkbenchTable &velmoraTable()
{
    using Kind = WorkbenchOption::Kind;
    static const WorkbenchTable table{
        QStringLiteral("Velmora"),
        QStringLiteral("scheme"),
        schemeTabs(),
        // Every figure depends on the pulse, the profile and the spectrum
        // most of all: a Gauss and a super-Gauss figure never share a name.
        // The boundary joins them only when periodic: held ends, the default,
        // leave names, headers and captions as they were before it existed;
        // the packet's wave number only with the packet.
        {QStringLiteral("pulse"), QStringLiteral("packet-wave-number"), QStringLiteral("boundary")},
        {{QStringLiteral("nx"), QStringLiteral("nxSpinBox")}, {QStringLiteral("nt"), QStringLiteral("ntSpinBox")}},
        {
            {QStringLiteral("pulse"), Kind::Choice, QStringLiteral("pulseComboBox"),
             {QStringLiteral("gauss"), QStringLiteral("super-gauss"), QStringLiteral("rectangle"), QStringLiteral("step"),
              QStringLiteral("wave-packet")},
             {}, 0, 0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Pulse form: gauss, super-gauss, rectangle, step or wave-packet (with "
                                       "--packet-wave-number).")},
            packetWaveNumberOption(),
            {QStringLiteral("boundary"), Kind::Choice, QStringLiteral("boundaryComboBox"),
             {QStringLiteral("held"), QStringLiteral("periodic")}, {}, 0, 0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Ends of the domain: held or periodic."), {}, 0, {}, {}, QStringLiteral("held")},
            // The spin box reaches 1 and 2 by typing, the slider 16 to 128.
            {QStringLiteral("intervals"), Kind::Number, QStringLiteral("nxSpinBox"), {}, {}, 1, 128, true, "N",
             QT_TRANSLATE_NOOP("Form", "Grid intervals NX: a power of two from 1 to 128.")},
            {QStringLiteral("steps"), Kind::Number, QStringLiteral("ntSpinBox"), {}, {}, 10, 100, false, "N",
             QT_TRANSLATE_NOOP("Form", "Time steps NT, from 10 to 100.")},
            {QStringLiteral("scheme"), Kind::Choice, QStringLiteral("schemeTabs"), schemeWords(), {}, 0, 0, false,
             "NAME",
             QT_TRANSLATE_NOOP("Form", "Scheme (its tab): %1.")},
            {QStringLiteral("limiter"), Kind::Choice, QStringLiteral("limiterComboBox"),
             {QStringLiteral("minmod"), QStringLiteral("superbee"), QStringLiteral("mc"), QStringLiteral("van-leer"),
              QStringLiteral("beam-warming"), QStringLiteral("fromm"), QStringLiteral("upwind"),
              QStringLiteral("lax-wendroff")},
             {}, 0, 0, false, "NAME", QT_TRANSLATE_NOOP("Form", "Limiter of the high-resolution scheme.")},
            {QStringLiteral("exact"), Kind::Flag, QStringLiteral("exactCheckBox"), {}, {}, 0, 0, false, nullptr,
             QT_TRANSLATE_NOOP("Form", "Draw the exact solution with the run.")},
            {QStringLiteral("colour-blind-safe"), Kind::Flag, QStringLiteral("colourBlindSafeAction"), {}, {}, 0, 0,
             false, nullptr, QT_TRANSLATE_NOOP("Form", "Draw the schemes in colours told apart under colour blindness.")},
            {QStringLiteral("run"), Kind::Flag, {}, {}, {}, 0, 0, false, nullptr,
             QT_TRANSLATE_NOOP("Form", "Make the whole run first.")},
        },
        {
            {QStringLiteral("profile"), QStringLiteral("profileView"), false, {}},
            {QStringLiteral("dispersion"), QStringLiteral("DispersionView"), true, {}},
            {QStringLiteral("dissipation"), QStringLiteral("DissipationView"), true, {}},
            {QStringLiteral("solution"), QStringLiteral("SolutionView"), true, {}},
            {QStringLiteral("sweby"), QStringLiteral("swebyView"), false, QStringLiteral("limiter")},
            {QStringLiteral("total-variation"), QStringLiteral("totalVariationView"), false, QStringLiteral("limiter")},
            {QStringLiteral("order"), QStringLiteral("orderView"), false, {}},
            {QStringLiteral("window"), {}, true, {}},
        },
        {
            {QStringLiteral("dx"), QStringLiteral("dxValueLabel")},
            {QStringLiteral("dt"), QStringLiteral("dtValueLabel")},
            {QStringLiteral("CFL number"), QStringLiteral("alphaValueLabel")},
            {QStringLiteral("T"), QStringLiteral("tValueLabel")},
        },
        figureSize(),
    };
    return table;
}
