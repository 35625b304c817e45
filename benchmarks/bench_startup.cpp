// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first complete paint of each workbench, as a ratio to
// a bare program that shows one empty chart view the same way, and as a
// ratio to the workbench's floor: a plain program that builds the same
// charts, axes and series with the same point counts in the same tabs and
// layouts through Qt's public calls only (startup_floor.h). The first ratio
// is what the window costs; the second what the program adds to what Qt
// Charts itself needs for that picture. The floor lays out every chart, on
// the tabs out of view too, whenever its size changes, as Qt Charts does
// unless told otherwise; the workbenches hold each chart's layout until it
// is first drawn (held_chart_layout.h). So the same floor is also started
// with its layouts held the same way: the ratio to it is what the program
// adds beyond that one measure. With them, the peak resident memory each
// reaches by then. Every probe is started afresh, the way a user starts the
// program.

#include "repaint_timing.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Set when a floor no longer builds its window's charts: the ratios of that
// run measure nothing, so the program ends with a failure status, not 0.
bool floorMismatch = false;

struct Start
{
    double seconds = 0;
    double peakMegabytes = 0;
    // What the window's charts are made of (startup_probe.cpp).
    QByteArray charts;
};

Start startOnce(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    Start start;
    start.seconds = bench::secondsOf([&] {
        process.start(program, QStringList());
        process.waitForReadyRead(30000);
    });
    process.waitForFinished(30000);
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() != 2 || !lines[0].startsWith("painted ") || !lines[1].startsWith("charts "))
        qFatal("%s did not report its first paint", qPrintable(program));
    start.peakMegabytes = lines[0].mid(8).toDouble() / 1024.0;
    start.charts = lines[1].mid(7);
    return start;
}

// The probes a workbench is compared with; the bare chart has no floor.
struct Floors
{
    const char *plain;
    const char *held;
};

// Each iteration starts the bare probe and the program's two floors
// (untimed) and then the program (timed), so all medians come from the same
// stretch of machine load: program and floors alternate.
void startup(benchmark::State &state, const char *program, Floors floors)
{
    std::vector<double> bare;
    std::vector<double> plainFloor;
    std::vector<double> heldFloor;
    std::vector<double> times;
    double peak = 0;
    double floorPeak = 0;
    for (auto _ : state) {
        bare.push_back(startOnce(QStringLiteral(BARE_PROBE)).seconds);
        QByteArray floorCharts;
        if (floors.plain) {
            const Start plain = startOnce(QString::fromUtf8(floors.plain));
            plainFloor.push_back(plain.seconds);
            floorPeak = std::max(floorPeak, plain.peakMegabytes);
            floorCharts = plain.charts;
            heldFloor.push_back(startOnce(QString::fromUtf8(floors.held)).seconds);
        }
        const Start start = startOnce(QString::fromUtf8(program));
        state.SetIterationTime(start.seconds);
        times.push_back(start.seconds);
        peak = std::max(peak, start.peakMegabytes);
        // A floor that no longer builds the window's charts (a tab, a chart or
        // an axis added to the window only) would make the ratio meaningless.
        if (floors.plain && floorCharts != start.charts) {
            floorMismatch = true;
            state.SkipWithError("the floor's charts are no longer the window's: see startup_floor.h");
            return;
        }
    }
    const double median = bench::median(times);
    state.counters["bare_ms"] = bench::median(bare) * 1e3;
    state.counters["median_ms"] = median * 1e3;
    state.counters["ratio"] = median / bench::median(bare);
    state.counters["peak_MB"] = peak;
    if (floors.plain) {
        state.counters["floor_ms"] = bench::median(plainFloor) * 1e3;
        state.counters["floor_ratio"] = median / bench::median(plainFloor);
        state.counters["held_floor_ms"] = bench::median(heldFloor) * 1e3;
        state.counters["held_floor_ratio"] = median / bench::median(heldFloor);
        state.counters["floor_peak_MB"] = floorPeak;
    }
}

} // namespace

BENCHMARK_CAPTURE(startup, velmora, VELMORA_PROBE, Floors{VELMORA_FLOOR_PROBE, VELMORA_HELD_FLOOR_PROBE})
    ->Name("Startup/Velmora")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, quenlith, QUENLITH_PROBE, Floors{QUENLITH_FLOOR_PROBE, QUENLITH_HELD_FLOOR_PROBE})
    ->Name("Startup/Quenlith")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, bare, BARE_PROBE, Floors{nullptr, nullptr})
    ->Name("Startup/bare_chart")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // A start takes some 50 to 100 ms: two seconds of the programs' own starts
    // per benchmark give medians of twenty starts or more (a workbench's
    // iteration also starts the bare chart and both floors, untimed). A
    // --benchmark_min_time on the command line wins over this default.
    std::vector<char *> arguments(argv, argv + argc);
    static char defaultMinTime[] = "--benchmark_min_time=2";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char *argument) {
            return std::strncmp(argument, "--benchmark_min_time", 20) == 0;
        }))
        arguments.insert(arguments.begin() + 1, defaultMinTime);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return floorMismatch ? 1 : 0;
}
