// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the first complete paint of each workbench, as a ratio to
// a bare program that shows one empty chart view the same way, and as a
// ratio to the workbench's floor: a plain program that builds the same
// charts, axes and series with the same point counts in the same tabs and
// layouts through Qt's public calls only (startup_floor.h). The first ratio
// is what the window costs; the second what the program adds to what Qt
// Charts itself needs for that picture. With them, the peak resident memory
// each reaches by then. Every probe is started afresh, the way a user starts
// the program.

#include "repaint_timing.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Start
{
    double seconds = 0;
    double peakMegabytes = 0;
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
    const QByteArray line = process.readAllStandardOutput().trimmed();
    if (!line.startsWith("painted "))
        qFatal("%s did not report its first paint", qPrintable(program));
    start.peakMegabytes = line.mid(8).toDouble() / 1024.0;
    return start;
}

// Each iteration starts the bare probe and the program's floor (untimed) and
// then the program (timed), so all medians come from the same stretch of
// machine load: program and floor alternate. The bare chart has no floor.
void startup(benchmark::State &state, const char *program, const char *floor)
{
    std::vector<double> bare;
    std::vector<double> floors;
    std::vector<double> times;
    double peak = 0;
    double floorPeak = 0;
    for (auto _ : state) {
        bare.push_back(startOnce(QStringLiteral(BARE_PROBE)).seconds);
        if (floor) {
            const Start floorStart = startOnce(QString::fromUtf8(floor));
            floors.push_back(floorStart.seconds);
            floorPeak = std::max(floorPeak, floorStart.peakMegabytes);
        }
        const Start start = startOnce(QString::fromUtf8(program));
        state.SetIterationTime(start.seconds);
        times.push_back(start.seconds);
        peak = std::max(peak, start.peakMegabytes);
    }
    state.counters["bare_ms"] = bench::median(bare) * 1e3;
    state.counters["median_ms"] = bench::median(times) * 1e3;
    state.counters["ratio"] = bench::median(times) / bench::median(bare);
    state.counters["peak_MB"] = peak;
    if (floor) {
        state.counters["floor_ms"] = bench::median(floors) * 1e3;
        state.counters["floor_ratio"] = bench::median(times) / bench::median(floors);
        state.counters["floor_peak_MB"] = floorPeak;
    }
}

} // namespace

BENCHMARK_CAPTURE(startup, velmora, VELMORA_PROBE, VELMORA_FLOOR_PROBE)
    ->Name("Startup/Velmora")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, quenlith, QUENLITH_PROBE, QUENLITH_FLOOR_PROBE)
    ->Name("Startup/Quenlith")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, bare, BARE_PROBE, nullptr)
    ->Name("Startup/bare_chart")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // A start takes some 50 to 100 ms: two seconds per benchmark give medians
    // of twenty starts or more. A --benchmark_min_time on the command line
    // wins over this default.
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
    return 0;
}
