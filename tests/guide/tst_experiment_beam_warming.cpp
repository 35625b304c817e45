// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment 20 of the guide (docs/experiments.md), second part, from the
// real window: at α = 1.6 the α readout warns of every scheme but
// Beam-Warming, Lax-Wendroff's run leaves the band, Beam-Warming's runs to
// the end and its packet lags, with the readout and the centre the guide
// quotes. (The first part, at α = 0.8, is a row of the packet runs in
// tst_experiments_periodic.cpp.)
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include "curve_reading.h"
#include "guide_text.h"
#include "scheme_rows.h"
#include "window_probe.h"

namespace {

// The packet of the experiment on the tab of `scheme`, NT = 40 (α = 1.6).
void applyExperiment(Form &window, advection::Scheme scheme)
{
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(int(advection::Pulse::WavePacket));
    part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(int(advection::Boundary::Periodic));
    part<QSpinBox>(window, "nxSpinBox")->setValue(128);
    part<QSpinBox>(window, "ntSpinBox")->setValue(40);
    part<QDoubleSpinBox>(window, "packetWaveNumberSpinBox")->setValue(0.125);
    part<QCheckBox>(window, "exactCheckBox")->setChecked(true);
    part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(int(scheme));
}

} // namespace

class TestBeamWarmingExperiment : public QObject
{
    Q_OBJECT

private slots:
    void stableToTwoWhereLaxWendroffBlowsUp()
    {
        checkSays(20, QStringLiteral("Then NT = 40 (α = 1.600) on both tabs."));
        Form window;
        applyExperiment(window, advection::Scheme::BeamWarming);
        QCOMPARE(part<QLabel>(window, "alphaValueLabel")->text(), QStringLiteral("1.600"));
        // The warning names every scheme whose limit 1.6 is past, and why.
        const QString warning = part<QLabel>(window, "alphaValueLabel")->toolTip();
        checkSays(20, QStringLiteral("the α readout is red and names the schemes it is too large for; Beam-Warming is "
                                     "not among them"));
        for (const SchemeRow &row : schemeRows())
            QCOMPARE(warning.contains(row.stabilityReason()), !advection::withinLimit(row.scheme, 1.6));
        QVERIFY(!warning.contains(schemeRow(advection::Scheme::BeamWarming).stabilityReason()));

        const QString speeds = part<QLabel>(window, "packetSpeedLabel")->text();
        QCOMPARE(speeds, QStringLiteral("κ₀ = 0.125: phase speed 0.98, group speed 0.94 (exact 1)"));
        checkSays(20, QStringLiteral("\"") + speeds + QStringLiteral("\""));
        const RunRecord beamWarming = runToEnd(window);
        QVERIFY(beamWarming.ticks > 40);
        QVERIFY(part<QLabel>(window, "statusLabel")->text().contains(QStringLiteral("finished at t = 5.13")));
        checkQuoted(20, energyCentre(pointsOf(window, "beamWarmingCurrentSolution")), QStringLiteral("7.31"),
                    QStringLiteral("its centre at 7.31"));
        checkQuoted(20, energyCentre(pointsOf(window, "beamWarmingExactSolution")), QStringLiteral("7.62"),
                    QStringLiteral("where the exact packet's is at 7.62"));

        applyExperiment(window, advection::Scheme::LaxWendroff);
        runToEnd(window);
        checkSays(20, QStringLiteral("Lax-Wendroff's run stops when the solution leaves −10 … 10"));
        QVERIFY(part<QLabel>(window, "statusLabel")->text().contains(QStringLiteral("the solution left −10 … 10")));
    }
};

QTEST_MAIN(TestBeamWarmingExperiment)
#include "tst_experiment_beam_warming.moc"
