// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's saved figures: the names the dialog suggests say what each is,
// every chart's data file reads back to exactly the numbers it draws, and a
// saved solution tells its snapshots apart and names only what it shows.
#include <QtTest>

#include <QCheckBox>
#include <QTemporaryDir>

#include "chart_csv.h"
#include "chart_export.h"
#include "chooser_answer.h"
#include "command_line.h"
#include "headless_export.h"
#include "scheme_rows.h"
#include "velmora_table.h"
#include "window_probe.h"

namespace {

void setUp(Form &window, int scheme, int intervals, int steps, int pulse)
{
    part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(scheme);
    part<QSpinBox>(window, "nxSpinBox")->setValue(intervals);
    part<QSpinBox>(window, "ntSpinBox")->setValue(steps);
    part<QComboBox>(window, "pulseComboBox")->setCurrentIndex(pulse);
}

} // namespace

class TestVelmoraFigures : public QObject
{
    Q_OBJECT

private slots:
    void suggestedNamesSayWhatTheFigureIs_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("pulse");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("window");
        QTest::newRow("Lax-Wendroff dispersion")
            << "laxWendroffDispersionView" << 2 << 64 << 80 << 0 << "velmora-gauss-lax-wendroff-dispersion-nx64-nt80"
            << "velmora-gauss-lax-wendroff-window-nx64-nt80";
        // A chart of another tab is named after its own scheme, the window after the one shown.
        QTest::newRow("upwind dissipation, Lax-Friedrichs shown")
            << "upwindDissipationView" << 1 << 16 << 10 << 0 << "velmora-gauss-upwind-dissipation-nx16-nt10"
            << "velmora-gauss-lax-friedrichs-window-nx16-nt10";
        QTest::newRow("Lax-Friedrichs solution")
            << "laxSolutionView" << 1 << 128 << 100 << 0 << "velmora-gauss-lax-friedrichs-solution-nx128-nt100"
            << "velmora-gauss-lax-friedrichs-window-nx128-nt100";
        QTest::newRow("profile of a super-Gauss pulse")
            << "profileView" << 0 << 32 << 50 << 1 << "velmora-super-gauss-profile-nx32-nt50"
            << "velmora-super-gauss-upwind-window-nx32-nt50";
        // Every chart depends on the pulse: a Gauss and a super-Gauss figure
        // never share a name.
        QTest::newRow("order chart, Gauss")
            << "orderView" << 0 << 64 << 32 << 0 << "velmora-gauss-order-nx64-nt32"
            << "velmora-gauss-upwind-window-nx64-nt32";
        QTest::newRow("order chart, super-Gauss")
            << "orderView" << 0 << 64 << 32 << 1 << "velmora-super-gauss-order-nx64-nt32"
            << "velmora-super-gauss-upwind-window-nx64-nt32";
        QTest::newRow("solution, rectangle")
            << "upwindSolutionView" << 0 << 16 << 10 << 2 << "velmora-rectangle-upwind-solution-nx16-nt10"
            << "velmora-rectangle-upwind-window-nx16-nt10";
        QTest::newRow("total variation, step, minmod")
            << "totalVariationView" << 3 << 16 << 10 << 3 << "velmora-step-minmod-total-variation-nx16-nt10"
            << "velmora-step-high-resolution-minmod-window-nx16-nt10";
        // The packet's figures carry its wave number (0.125 by default);
        // no other pulse's name has one.
        QTest::newRow("solution, wave packet")
            << "leapFrogSolutionView" << 4 << 128 << 80 << 4 << "velmora-wave-packet-k0.125-leapfrog-solution-nx128-nt80"
            << "velmora-wave-packet-k0.125-leapfrog-window-nx128-nt80";
        QTest::newRow("dispersion, wave packet")
            << "laxWendroffDispersionView" << 2 << 64 << 80 << 4 << "velmora-wave-packet-k0.125-lax-wendroff-dispersion-nx64-nt80"
            << "velmora-wave-packet-k0.125-lax-wendroff-window-nx64-nt80";
    }
    void suggestedNamesSayWhatTheFigureIs()
    {
        QFETCH(QString, view);
        QFETCH(int, scheme);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(int, pulse);
        QFETCH(QString, image);
        QFETCH(QString, window);
        Form form;
        setUp(form, scheme, intervals, steps, pulse);
        auto *chart = part<QChartView>(form, qPrintable(view));
        ChooserAnswer suggestions;  // cancels: nothing is written
        exportChartImage(chart);
        QCOMPARE(suggestions.offered, image + QStringLiteral(".png"));
        exportChartData(chart);
        QCOMPARE(suggestions.offered, image + QStringLiteral(".csv"));
        exportWindowImage(chart);
        QCOMPARE(suggestions.offered, window + QStringLiteral(".png"));
    }

    // Once an SVG is saved, the session suggests SVG for pictures; data stays CSV.
    void theLastPictureTypeIsRemembered()
    {
        QTemporaryDir folder;
        Form form;
        auto *chart = part<QChartView>(form, "upwindDispersionView");
        ChooserAnswer suggestions(folder.filePath(QStringLiteral("chart.svg")));
        exportChartImage(chart);
        suggestions.answer.clear();
        exportWindowImage(chart);
        QCOMPARE(suggestions.offered, QStringLiteral("velmora-gauss-upwind-window-nx16-nt10.svg"));
        exportChartData(chart);
        QCOMPARE(suggestions.offered, QStringLiteral("velmora-gauss-upwind-dispersion-nx16-nt10.csv"));
        // A PNG brings PNG back; a file that could not be written changes nothing.
        suggestions.answer = folder.filePath(QStringLiteral("chart.png"));
        exportChartImage(chart);
        suggestions.answer.clear();
        exportChartImage(chart);
        QCOMPARE(suggestions.offered, QStringLiteral("velmora-gauss-upwind-dispersion-nx16-nt10.png"));
    }

    // After a whole run every chart of the scheme's tab and the profile are
    // written and read back: every point and bar, to the last bit.
    void dataReadsBackToTheChart_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("pulse");
        QTest::newRow("upwind, 16 intervals, Gauss") << 0 << 16 << 0;
        QTest::newRow("Lax-Friedrichs, 64 intervals, rectangle") << 1 << 64 << 2;
        // CFL number 1.28 at 128 intervals and 10 steps: the run blows up.
        QTest::newRow("Lax-Wendroff, 128 intervals, step, unstable") << 2 << 128 << 3;
        QTest::newRow("Lax-Wendroff, 2 intervals") << 2 << 2 << 0;
    }
    void dataReadsBackToTheChart()
    {
        QFETCH(int, scheme);
        QFETCH(int, intervals);
        QFETCH(int, pulse);
        Form form;
        setUp(form, scheme, intervals, 10, pulse);
        invokeSlot(form, "Solve");
        for (int tick = 0; part<QTimer>(form, "timer")->isActive() && tick < 1000; ++tick)
            invokeSlot(form, "Tick");
        const QString prefix = schemeRows()[std::size_t(scheme)].prefix;
        QTemporaryDir folder;
        const int points = intervals + 1;
        for (const QString &name : {QStringLiteral("profileView"), prefix + QStringLiteral("DispersionView"),
                                    prefix + QStringLiteral("DissipationView"), prefix + QStringLiteral("SolutionView")}) {
            auto *view = part<QChartView>(form, qPrintable(name));
            const QString path = folder.filePath(name + QStringLiteral(".csv"));
            {
                ChooserAnswer answer(path);
                exportChartData(view);
            }
            ChartCsv csv;
            QVERIFY2(readChartCsv(path, &csv), qPrintable(name));
            QCOMPARE(csv.header.value(0), QCoreApplication::applicationName() + QStringLiteral(" ")
                                              + QCoreApplication::applicationVersion());
            QCOMPARE(csv.header.value(1), QStringLiteral("chart: ") + view->chart()->title());
            QVERIFY(csv.header.contains(QStringLiteral("intervals: %1").arg(intervals)));
            // Bar j stands at the wave number kappa = j/(NX - 1).
            compareWithChart(csv, view->chart(), [points](int j) { return double(j) / (points - 1); });
            if (QTest::currentTestFailed())
                return;

            // Columns named by what the chart draws; the spectrum's bars in
            // a column of their own.
            const QString kappa = QStringLiteral("\u03f0/\u03f0_N");
            const QString spectrum = QStringLiteral("spectrum (bar height)");
            const QMap<QString, QStringList> columns{
                {QStringLiteral("profileView"), {"x", "u"}},
                {prefix + QStringLiteral("DispersionView"), {kappa, QStringLiteral("\u03a9/(c\u22c5\u03f0_N)"), spectrum}},
                {prefix + QStringLiteral("DissipationView"), {kappa, QStringLiteral("\u03b3/(c\u22c5\u03f0_N)"), spectrum}},
                {prefix + QStringLiteral("SolutionView"), {"x", "u"}},
            };
            QCOMPARE(csv.columns, columns.value(name));
            if (name.endsWith(QStringLiteral("DispersionView")))
                QCOMPARE(csv.valueColumn.value(prefix + QStringLiteral("DispersionBars")), spectrum);
        }
        // The snapshots are named by the time they were taken: t = 0 at the
        // start, then the first step past each whole time unit (dt = 5/10).
        QStringList snapshots;
        for (QLineSeries *snapshot : snapshotsOf(form, scheme))
            snapshots << snapshot->name();
        // α = 5·NX/(10·NT) > 1 (Lax-Friedrichs at 64 intervals, Lax-Wendroff
        // at 128): the run stops when it leaves the band, before the last.
        if (intervals * 5 <= 10 * 10)
            QCOMPARE(snapshots, (QStringList{"t = 0.00", "t = 1.50", "t = 2.50", "t = 3.50", "t = 4.50", "t = 5.50"}));
        QVERIFY(snapshots.size() >= 1 && snapshots.first() == QStringLiteral("t = 0.00"));
    }
    // Experiment 19's packet on every tab, saved from the command line as an
    // SVG: its six snapshots in six colours (t = 0.00 the theme's first
    // blue, the last the cycle's own rose, no longer the same blue again),
    // "Exact solution" in the legend only where it is drawn, and the limiter
    // in the caption only under the flux-limited scheme's solution.
    void savedSolutionSaysWhatItDraws_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<bool>("exact");
        for (const SchemeRow &row : schemeRows())
            for (bool exact : {true, false})
                QTest::newRow(qPrintable(row.title() + (exact ? QStringLiteral(", exact") : QStringLiteral(", alone"))))
                    << row.index() << exact;
    }
    void savedSolutionSaysWhatItDraws()
    {
        QFETCH(int, scheme);
        QFETCH(bool, exact);
        const SchemeRow &row = schemeRows()[std::size_t(scheme)];
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solution.svg"));
        QStringList arguments{"Velmora", "--boundary", "periodic", "--pulse", "wave-packet",
                              "--packet-wave-number", "0.25", "--intervals", "128", "--steps", "80",
                              "--scheme", row.word, "--limiter", "superbee", "--chart", "solution", "--run",
                              "--save", path};
        if (exact)
            arguments << QStringLiteral("--exact");
        Form window;
        const CommandLine line = parseCommandLine(velmoraTable(), arguments);
        QCOMPARE(applyCommandLine(window, velmoraTable(), line), QString());
        QCOMPARE(saveFigure(window, velmoraTable(), line), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());

        const QList<QLineSeries *> snapshots = snapshotsOf(window, scheme);
        QCOMPARE(snapshots.size(), 6);
        QCOMPARE(snapshots.first()->name(), QStringLiteral("t = 0.00"));
        QCOMPARE(snapshots.first()->color(), QColor(0x20, 0x9f, 0xdf));
        QCOMPARE(snapshots.last()->color(), QColor(0xd4, 0x3f, 0x8d));
        QSet<QRgb> colours;
        for (QLineSeries *snapshot : snapshots) {
            colours.insert(snapshot->color().rgb());
            const QString stroke = QStringLiteral("stroke=\"%1\"").arg(snapshot->color().name());
            QVERIFY2(svg.contains(stroke), qPrintable(stroke));
            QVERIFY2(svg.contains(QStringLiteral(">%1</text>").arg(snapshot->name())), qPrintable(snapshot->name()));
        }
        QCOMPARE(colours.size(), 6);

        QCOMPARE(svg.contains(QStringLiteral(">Exact solution</text>")), exact);
        QVERIFY(svg.contains(QStringLiteral(">%1</text>").arg(row.title())));
        // The caption's lines (and every other text) joined as the reader reads them.
        QStringList texts;
        const QRegularExpression text(QStringLiteral(">([^<>]+)</text>"));
        for (auto match = text.globalMatch(svg); match.hasNext();)
            texts << match.next().captured(1).trimmed();
        const QString read = texts.join(QLatin1Char(' '));
        QVERIFY(read.contains(QStringLiteral("scheme: ") + row.word));
        QCOMPARE(read.contains(QStringLiteral("limiter: superbee")), !row.isLinear());
        QCOMPARE(read.contains(QStringLiteral("limiter:")), !row.isLinear());
    }

    // Without --save the program opens its window with the settings given,
    // through the same path as a saved figure: the controls a user would set.
    void commandLineSetsUpTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pulse");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("limiter");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("snapshots");
        QTest::newRow("nothing given: the starting window")
            << QStringList() << 0 << 16 << 10 << 0 << 0 << false << 0;
        QTest::newRow("rectangle, Lax-Wendroff, 64 intervals, 80 steps")
            << QStringList{"--pulse", "rectangle", "--intervals", "64", "--steps", "80", "--scheme", "lax-wendroff"}
            << 2 << 64 << 80 << 2 << 0 << false << 0;
        // A whole run leaves the initial pulse and five later snapshots.
        QTest::newRow("step, superbee, exact, run")
            << QStringList{"--pulse", "step", "--scheme", "high-resolution", "--limiter", "superbee", "--exact", "--run"}
            << 3 << 16 << 10 << 3 << 1 << true << 6;
        QTest::newRow("wave packet, leapfrog, run")
            << QStringList{"--pulse", "wave-packet", "--packet-wave-number", "0.25", "--scheme", "leapfrog", "--run"}
            << 4 << 16 << 10 << 4 << 0 << false << 6;
    }

    void commandLineSetsUpTheWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, pulse);
        QFETCH(int, intervals);
        QFETCH(int, steps);
        QFETCH(int, scheme);
        QFETCH(int, limiter);
        QFETCH(bool, exact);
        QFETCH(int, snapshots);

        Form window;
        const CommandLine line = parseCommandLine(velmoraTable(), QStringList{"Velmora"} + arguments);
        QCOMPARE(int(line.action), int(CommandLine::Action::OpenWindow));
        QCOMPARE(applyCommandLine(window, velmoraTable(), line), QString());

        QCOMPARE(part<QComboBox>(window, "pulseComboBox")->currentIndex(), pulse);
        QCOMPARE(part<QSpinBox>(window, "nxSpinBox")->value(), intervals);
        QCOMPARE(part<QSpinBox>(window, "ntSpinBox")->value(), steps);
        QCOMPARE(part<QTabWidget>(window, "schemeTabs")->currentIndex(), scheme);
        QCOMPARE(part<QComboBox>(window, "limiterComboBox")->currentIndex(), limiter);
        QCOMPARE(part<QCheckBox>(window, "exactCheckBox")->isChecked(), exact);
        QCOMPARE(snapshotsOf(window, scheme).size(), snapshots);
        // A run made at start-up has ended: the controls are free again.
        QVERIFY(part<QPushButton>(window, "startButton")->isEnabled());
    }
};

QTEST_MAIN(TestVelmoraFigures)
#include "tst_velmora_figures.moc"
