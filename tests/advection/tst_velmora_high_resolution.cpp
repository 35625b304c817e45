// SPDX-License-Identifier: GPL-3.0-or-later
// The high-resolution tab driven as a user drives it: pick pulse, grid and
// limiter, press Start, and read what the charts show.

#include <QtCharts/QAreaSeries>
#include <QtCharts/QScatterSeries>

#include <algorithm>
#include <cmath>

#include "flux_limiter.h"
#include "initial_profile.h"
#include "limiter_cases.h"
#include "scheme_run.h"
#include "window_probe.h"

using advection::Limiter;
using advection::Pulse;

Q_DECLARE_METATYPE(Limiter)
Q_DECLARE_METATYPE(Pulse)

namespace {

constexpr int highResolutionTab = 3;

// Pulse, grid, tab and limiter as a user sets them.
void choose(Form &window, Pulse pulse, int intervals, int steps, int tab, Limiter limiter)
{
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(static_cast<int>(pulse));
    part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
    part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
    part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(tab);
    QComboBox *limiters = part<QComboBox>(window, "limiterComboBox");
    limiters->setCurrentIndex(limiters->findData(static_cast<int>(limiter)));
}

QList<QPointF> totalVariationCurve(const Form &window)
{
    return pointsOf(window, "totalVariationSeries");
}

QList<QPointF> swebyPoints(const Form &window)
{
    return part<QScatterSeries>(window, "swebyPointSeries")->points();
}

double largestValue(const QList<QPointF> &points)
{
    double largest = -INFINITY;
    for (const QPointF &p : points)
        largest = std::max(largest, p.y());
    return largest;
}

double smallestValue(const QList<QPointF> &points)
{
    double smallest = INFINITY;
    for (const QPointF &p : points)
        smallest = std::min(smallest, p.y());
    return smallest;
}

bool allFinite(const QList<QPointF> &points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

} // namespace

class TestVelmoraHighResolution : public QObject
{
    Q_OBJECT

private slots:
    void tabAndLimiterCombo()
    {
        Form window;
        QTabWidget *tabs = part<QTabWidget>(window, "schemeTabs");
        // Leapfrog's tab follows it, a linear scheme's tab with its charts.
        QCOMPARE(tabs->count(), int(schemeRows().size()));
        QCOMPARE(tabs->tabText(highResolutionTab), QStringLiteral("High resolution"));
        QCOMPARE(tabs->tabText(highResolutionTab + 1), QStringLiteral("Leapfrog"));
        QCOMPARE(tabs->widget(highResolutionTab + 1), part<QWidget>(window, "leapFrogPage"));
        for (const char *name : {"leapFrogDispersionView", "leapFrogDissipationView", "leapFrogSolutionView"})
            QVERIFY2(part<QWidget>(window, "leapFrogPage")->isAncestorOf(part<QWidget>(window, name)), name);
        QCOMPARE(tabs->widget(highResolutionTab), part<QWidget>(window, "highResolutionPage"));
        for (const char *name : {"swebyView", "totalVariationView", "highResolutionSolutionView", "limiterComboBox"})
            QVERIFY2(part<QWidget>(window, "highResolutionPage")->isAncestorOf(part<QWidget>(window, name)), name);
        QCOMPARE(chartOf(window, "swebyView")->title(), QStringLiteral("Limiter"));
        QCOMPARE(chartOf(window, "totalVariationView")->title(), QStringLiteral("Total variation"));

        QComboBox *limiters = part<QComboBox>(window, "limiterComboBox");
        const QStringList texts{"Minmod", "Superbee", "MC", "van Leer", "Beam-Warming", "Fromm",
                                QStringLiteral("Upwind (\u03c6 = 0)"), QStringLiteral("Lax-Wendroff (\u03c6 = 1)")};
        QCOMPARE(limiters->count(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(limiters->itemText(i), texts[i]);
            QCOMPARE(limiters->itemData(i).toInt(), static_cast<int>(allLimiters[i].limiter));
        }
    }

    // phi(theta) of the chosen limiter over theta = -1 ... 3, and the two
    // shaded regions with their corners.
    void swebyDiagramDrawsTheChosenLimiter_data()
    {
        QTest::addColumn<Limiter>("limiter");
        for (const auto &l : allLimiters)
            QTest::newRow(l.name) << l.limiter;
    }
    void swebyDiagramDrawsTheChosenLimiter()
    {
        QFETCH(Limiter, limiter);
        Form window;
        choose(window, Pulse::Rectangle, 16, 10, highResolutionTab, limiter);
        const QList<QPointF> curve = pointsOf(window, "limiterSeries");
        QVERIFY(curve.size() > 100);
        QCOMPARE(curve.first().x(), -1.0);
        QCOMPARE(curve.last().x(), 3.0);
        for (const QPointF &p : curve)
            QCOMPARE(p.y(), advection::limiterValue(limiter, p.x()));

        auto *tvd = part<QAreaSeries>(window, "tvdRegionSeries");
        QCOMPARE(tvd->upperSeries()->points(), (QList<QPointF>{{0, 0}, {1, 2}, {3, 2}}));
        QCOMPARE(tvd->lowerSeries()->points(), (QList<QPointF>{{0, 0}, {3, 0}}));
        auto *secondOrder = part<QAreaSeries>(window, "secondOrderRegionSeries");
        QCOMPARE(secondOrder->upperSeries()->points(),
                 (QList<QPointF>{{0, 0}, {0.5, 1}, {1, 1}, {2, 2}, {3, 2}}));
        QCOMPARE(secondOrder->lowerSeries()->points(), (QList<QPointF>{{0, 0}, {1, 1}, {3, 1}}));
        // The second-order region is drawn darker, over the TVD one.
        QVERIFY(secondOrder->color().lightness() < tvd->color().lightness());
    }

    // The four TVD limiters with 0 < a <= 1 on every pulse: the total
    // variation the chart shows never grows from one step to the next, and
    // no snapshot reaches above the pulse's maximum or below its minimum.
    void tvdLimitersNeverRaiseVariationOrExtrema_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        // a = 0.8, 1, 0.865, 0.64.
        const int grids[][2] = {{16, 10}, {32, 16}, {64, 37}, {128, 100}};
        for (const auto &l : boundedTvdLimiters)
            for (const auto &p : pulses)
                for (const auto &g : grids)
                    QTest::addRow("%s, %s, %d intervals, %d steps", l.name, p.name, g[0], g[1])
                        << l.limiter << p.pulse << g[0] << g[1];
    }
    void tvdLimitersNeverRaiseVariationOrExtrema()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        Form window;
        choose(window, pulse, intervals, steps, highResolutionTab, limiter);
        const QList<QPointF> start = pointsOf(window, "profileSeries");
        const RunRecord run = runToEnd(window);
        QCOMPARE(run.ticks, steps + 2); // NT + 1 steps and the tick that ends the run

        const QList<QPointF> variation = totalVariationCurve(window);
        QCOMPARE(variation.size(), steps + 2); // the start and one point per step
        double startVariation = 0.0;
        for (int i = 1; i < start.size(); ++i)
            startVariation += std::abs(start[i].y() - start[i - 1].y());
        QCOMPARE(variation.first(), QPointF(0.0, startVariation));
        for (int k = 1; k < variation.size(); ++k)
            QVERIFY2(variation[k].y() <= variation[k - 1].y() + 1e-12,
                     qPrintable(QStringLiteral("step %1: %2 after %3")
                                    .arg(k)
                                    .arg(variation[k].y(), 0, 'g', 17)
                                    .arg(variation[k - 1].y(), 0, 'g', 17)));

        QCOMPARE(run.snapshots.size(), 6);
        double top = largestValue(start);
        double bottom = smallestValue(start);
        for (const QList<QPointF> &snapshot : run.snapshots) {
            QVERIFY(largestValue(snapshot) <= top + 1e-12);
            QVERIFY(smallestValue(snapshot) >= bottom - 1e-12);
            top = largestValue(snapshot);
            bottom = smallestValue(snapshot);
        }
    }

    // Lax-Wendroff's and Beam-Warming's wiggles raise the rectangle's total
    // variation above its starting 2 (largest values measured).
    void linearMembersRaiseTheRectanglesVariation_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("largestVariation");
        QTest::newRow("lax-wendroff, 64 intervals, 50 steps") << Limiter::LaxWendroff << 64 << 50 << 2.991319;
        QTest::newRow("lax-wendroff, 128 intervals, 100 steps") << Limiter::LaxWendroff << 128 << 100 << 3.235392;
        QTest::newRow("beam-warming, 64 intervals, 50 steps") << Limiter::BeamWarming << 64 << 50 << 3.445553;
        QTest::newRow("beam-warming, 128 intervals, 100 steps") << Limiter::BeamWarming << 128 << 100 << 3.730048;
    }
    void linearMembersRaiseTheRectanglesVariation()
    {
        QFETCH(Limiter, limiter);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(double, largestVariation);
        Form window;
        choose(window, Pulse::Rectangle, intervals, steps, highResolutionTab, limiter);
        runToEnd(window);
        const QList<QPointF> variation = totalVariationCurve(window);
        QCOMPARE(variation.first().y(), 2.0);
        QVERIFY(std::abs(largestValue(variation) - largestVariation) < 1e-6);
        // It stays inside the chart's range for the rectangle, 0 ... 4.
        auto *axis = static_cast<QValueAxis *>(chartOf(window, "totalVariationView")->axes(Qt::Vertical).first());
        QCOMPARE(axis->max(), 4.0);
        QVERIFY(largestValue(variation) < axis->max());
    }

    // phi = 0 and phi = 1 draw the upwind and Lax-Wendroff tabs' snapshots
    // and the same total variation, to the last bit.
    void linearMembersDrawTheClassicTabs_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<int>("classicTab");
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        for (const auto &p : pulses) {
            QTest::addRow("upwind, %s, 64 intervals, 37 steps", p.name)
                << Limiter::Upwind << static_cast<int>(advection::Scheme::Upwind) << p.pulse << 64 << 37;
            QTest::addRow("lax-wendroff, %s, 128 intervals, 100 steps", p.name)
                << Limiter::LaxWendroff << static_cast<int>(advection::Scheme::LaxWendroff) << p.pulse << 128 << 100;
            QTest::addRow("lax-wendroff, %s, 32 intervals, 12 steps (unstable)", p.name)
                << Limiter::LaxWendroff << static_cast<int>(advection::Scheme::LaxWendroff) << p.pulse << 32 << 12;
        }
    }
    void linearMembersDrawTheClassicTabs()
    {
        QFETCH(Limiter, limiter);
        QFETCH(int, classicTab);
        QFETCH(Pulse, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        Form window;
        choose(window, pulse, intervals, steps, classicTab, limiter);
        const RunRecord classic = runToEnd(window);
        const QList<QPointF> classicVariation = totalVariationCurve(window);
        part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(highResolutionTab);
        const RunRecord limited = runToEnd(window);
        QCOMPARE(limited.ticks, classic.ticks);
        QCOMPARE(limited.snapshotTicks, classic.snapshotTicks);
        QCOMPARE(limited.snapshots, classic.snapshots); // QPointF == compares the doubles exactly
        // The total variation chart is the high-resolution tab's: the classic
        // run leaves it empty, and the limited run draws the classic scheme's
        // total variation, as the core's run of that scheme gives it.
        QVERIFY(classicVariation.isEmpty());
        const double dx = advection::domainLength / intervals;
        QList<QPointF> expected{
            QPointF(0.0, advection::totalVariation(advection::samplePulse(pulse, intervals + 1, dx)))};
        advection::runScheme(static_cast<advection::Scheme>(classicTab), pulse, intervals, steps,
                             [&](double t, const std::vector<double> &u) {
                                 const double variation = advection::totalVariation(u);
                                 if (std::isfinite(variation))
                                     expected.append(QPointF(t, variation));
                             });
        QCOMPARE(totalVariationCurve(window), expected);
    }

    // Above a = 1 the run leaves the band and stops, as on the other tabs;
    // no point of any chart is NaN or infinite.
    void aboveUnitCourantNumberTheRunStops_data()
    {
        QTest::addColumn<Limiter>("limiter");
        QTest::addColumn<Pulse>("pulse");
        for (const auto &l : allLimiters)
            for (const auto &p : pulses)
                QTest::addRow("%s, %s", l.name, p.name) << l.limiter << p.pulse;
    }
    void aboveUnitCourantNumberTheRunStops()
    {
        QFETCH(Limiter, limiter);
        QFETCH(Pulse, pulse);
        Form window;
        choose(window, pulse, 128, 10, highResolutionTab, limiter); // a = 6.4
        const RunRecord run = runToEnd(window);
        QVERIFY(run.ticks < 11); // a complete run takes NT + 2 = 12 ticks
        QVERIFY(!part<QTimer>(window, "timer")->isActive());
        QVERIFY(part<QComboBox>(window, "limiterComboBox")->isEnabled());
        QCOMPARE(totalVariationCurve(window).size(), run.ticks + 1);
        for (QChartView *view : window.findChildren<QChartView *>())
            for (QAbstractSeries *series : view->chart()->series())
                if (auto *xy = qobject_cast<QXYSeries *>(series))
                    QVERIFY2(allFinite(xy->points()), qPrintable(view->objectName()));
    }

    // The diagram shows the pairs of the last step on the chosen limiter's
    // curve, inside its frame; a run of another tab shows none.
    void swebyPointsOnlyForThisTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("points");
        QTest::newRow("upwind tab") << static_cast<int>(advection::Scheme::Upwind) << false;
        QTest::newRow("lax-wendroff tab") << static_cast<int>(advection::Scheme::LaxWendroff) << false;
        QTest::newRow("high resolution tab") << highResolutionTab << true;
    }
    void swebyPointsOnlyForThisTab()
    {
        QFETCH(int, tab);
        QFETCH(bool, points);
        Form window;
        choose(window, Pulse::Gauss, 64, 50, tab, Limiter::VanLeer);
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(swebyPoints(window).isEmpty());
        invokeSlot(window, "Tick");
        invokeSlot(window, "Tick");
        const QList<QPointF> shown = swebyPoints(window);
        QCOMPARE(!shown.isEmpty(), points);
        for (const QPointF &p : shown) {
            QVERIFY(p.x() >= -1.0 && p.x() <= 3.0);
            QCOMPARE(p.y(), advection::limiterValue(Limiter::VanLeer, p.x()));
        }
        // The total variation chart is the high-resolution tab's: only its
        // own runs draw there.
        QCOMPARE(totalVariationCurve(window).size(), points ? 3 : 0);
    }

    // The last step's pairs are those of the level before it: one tick on
    // the rectangle of 16 intervals at a = 0.8 (superbee) meets the jumps
    // 0 ... 0, +1 at x = 1.25, 0 ... 0, -1 at x = 3.75, 0 ... 0; only the
    // interfaces next to a jump have a finite nonzero ratio or a zero one.
    void swebyPointsOfTheFirstStep()
    {
        Form window;
        choose(window, Pulse::Rectangle, 16, 10, highResolutionTab, Limiter::Superbee);
        part<QPushButton>(window, "startButton")->click();
        invokeSlot(window, "Tick");
        const QList<QPointF> shown = swebyPoints(window);
        std::vector<double> start = advection::samplePulse(Pulse::Rectangle, 17, 0.625);
        std::vector<double> next(start.size());
        std::vector<advection::SwebyPoint> pairs;
        advection::advanceFluxLimitedStep(Limiter::Superbee, 0.8, start, next, &pairs);
        QList<QPointF> expected;
        for (const advection::SwebyPoint &p : pairs)
            if (p.theta >= -1.0 && p.theta <= 3.0)
                expected.append(QPointF(p.theta, p.phi));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shown, expected);
        // Choosing another limiter between runs takes the old points away.
        invokeSlot(window, "Tick");
        while (part<QTimer>(window, "timer")->isActive())
            invokeSlot(window, "Tick");
        QVERIFY(!swebyPoints(window).isEmpty());
        part<QComboBox>(window, "limiterComboBox")->setCurrentIndex(0);
        QVERIFY(swebyPoints(window).isEmpty());
    }

    // The total variation's vertical range is twice the pulse's own: 4 for
    // the three pulses that rise to 1 and fall back, 2 for the step. Inputs
    // that start a new state empty the curve.
    void totalVariationRangePerPulse_data()
    {
        QTest::addColumn<Pulse>("pulse");
        QTest::addColumn<double>("top");
        QTest::newRow("gauss") << Pulse::Gauss << 4.0;
        QTest::newRow("super-gauss") << Pulse::SuperGauss << 4.0;
        QTest::newRow("rectangle") << Pulse::Rectangle << 4.0;
        QTest::newRow("step") << Pulse::Step << 2.0;
    }
    void totalVariationRangePerPulse()
    {
        QFETCH(Pulse, pulse);
        QFETCH(double, top);
        Form window;
        choose(window, pulse, 32, 20, highResolutionTab, Limiter::Minmod);
        auto *axis = static_cast<QValueAxis *>(chartOf(window, "totalVariationView")->axes(Qt::Vertical).first());
        QCOMPARE(axis->min(), 0.0);
        QCOMPARE(axis->max(), top);
        runToEnd(window);
        const QList<QPointF> variation = totalVariationCurve(window);
        QCOMPARE(variation.size(), 22);
        QVERIFY(variation.first().y() > 0.45 * top && variation.first().y() <= 0.5 * top);
        part<QSpinBox>(window, "ntSpinBox")->setValue(21);
        QVERIFY(totalVariationCurve(window).isEmpty());
    }

    void limiterLockedDuringARun()
    {
        Form window;
        choose(window, Pulse::Step, 16, 10, highResolutionTab, Limiter::MC);
        QComboBox *limiters = part<QComboBox>(window, "limiterComboBox");
        part<QPushButton>(window, "startButton")->click();
        QVERIFY(!limiters->isEnabled());
        runToEnd(window);
        QVERIFY(limiters->isEnabled());
        QCOMPARE(limiters->currentText(), QStringLiteral("MC"));
    }
};

QTEST_MAIN(TestVelmoraHighResolution)
#include "tst_velmora_high_resolution.moc"
