// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary in Velmora's window: the box, its lock during a run, and a
// periodic run whose curve closes and whose error is the core's.
#include <QtTest>

#include <QComboBox>

#include "exact_solution.h"
#include "figure_names.h"
#include "scheme_rows.h"
#include "scheme_run.h"
#include "window_probe.h"

class TestVelmoraPeriodic : public QObject
{
    Q_OBJECT

private slots:
    // Held ends first and by default (today's window), periodic second.
    void boxOffersHeldThenPeriodic()
    {
        Form window;
        auto *box = part<QComboBox>(window, "boundaryComboBox");
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemData(0).toInt(), 0);
        QCOMPARE(box->itemData(1).toInt(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Held ends"));
        QCOMPARE(box->itemText(1), QStringLiteral("Periodic"));
    }

    // At a = 1 (128 intervals, 64 steps) every linear scheme is the exact
    // shift on the periodic domain: the drawn level closes (last point =
    // first) and the error readout is the core's, rounding only; the box is
    // locked while the run goes and free again after it.
    void periodicRunCloses_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("upwind") << static_cast<int>(advection::Scheme::Upwind);
        QTest::newRow("Lax-Wendroff") << static_cast<int>(advection::Scheme::LaxWendroff);
        QTest::newRow("high resolution") << static_cast<int>(advection::Scheme::HighResolution);
        // Its first step is Lax-Wendroff's, the exact shift at a = 1, and
        // then u_j^{n-1} - (u_{j+1}^n - u_{j-1}^n) is the shift again.
        QTest::newRow("leapfrog") << static_cast<int>(advection::Scheme::LeapFrog);
    }
    void periodicRunCloses()
    {
        QFETCH(int, scheme);
        Form window;
        auto *box = part<QComboBox>(window, "boundaryComboBox");
        box->setCurrentIndex(1);
        part<QSpinBox>(window, "nxSpinBox")->setValue(128);
        part<QSpinBox>(window, "ntSpinBox")->setValue(64);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(!box->isEnabled());
        const RunRecord run = runToEnd(window);
        Q_UNUSED(run);
        QVERIFY(box->isEnabled());
        const QString prefix = schemeRow(static_cast<advection::Scheme>(scheme)).prefix;
        const QByteArray levelName = (prefix + QStringLiteral("CurrentSolution")).toLatin1();
        const QList<QPointF> level = pointsOf(window, levelName.constData());
        QCOMPARE(level.size(), 129);
        QCOMPARE(level.last().y(), level.first().y());
        // The Gauss pulse has gone on by 5 + dt = 5.078125 and is back at its
        // height 1 near x = 7.58, exactly as u0((x - t) mod 10) says.
        std::vector<double> values;
        for (const QPointF &p : level)
            values.push_back(p.y());
        const double error =
            advection::l1Error(advection::Pulse::Gauss, values, 10.0 / 128, 5.078125, advection::Boundary::Periodic);
        QVERIFY2(error < 1e-12, qPrintable(QString::number(error)));
    }

    // Held ends, the default, leave figure names, data headers and captions
    // as they were before the box existed; periodic is named in all three.
    void boundaryNamedOnlyWhenPeriodic()
    {
        Form window;
        auto *profile = part<QWidget>(window, "profileView");
        const QString heldName = figureName(profile);
        const QStringList heldSettings = figureSettings(profile);
        QVERIFY(heldName.startsWith(QStringLiteral("velmora-gauss-profile-")));
        QVERIFY(!heldSettings.join(QLatin1Char('\n')).contains(QStringLiteral("boundary")));
        QVERIFY(!figureCaption(profile).contains(QStringLiteral("boundary")));

        part<QComboBox>(window, "boundaryComboBox")->setCurrentIndex(1);
        QCOMPARE(figureName(profile), QString(heldName).replace(QStringLiteral("velmora-gauss-"),
                                                                QStringLiteral("velmora-gauss-periodic-")));
        QStringList periodicSettings = figureSettings(profile);
        QVERIFY(periodicSettings.removeOne(QStringLiteral("boundary: periodic")));
        QCOMPARE(periodicSettings, heldSettings);
        QVERIFY(figureCaption(profile).contains(QStringLiteral("boundary: periodic")));
    }
};

QTEST_MAIN(TestVelmoraPeriodic)
#include "tst_velmora_periodic.moc"
