// Process start to the first complete paint of each workbench, as a ratio to
// a bare program that shows one empty chart view the same way, and the peak
// resident memory each reaches by then. Every probe is started afresh, the
// way a user starts the program.

#include "repaint_timing.h"

#include <QCoreApplication>
#include <QProcess>

#include <map>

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

double bareMedianSeconds()
{
    static const double seconds = [] {
        std::vector<double> times;
        for (int i = 0; i < 15; ++i)
            times.push_back(startOnce(QStringLiteral(BARE_PROBE)).seconds);
        return bench::median(times);
    }();
    return seconds;
}

void startup(benchmark::State &state, const char *program)
{
    const double bare = bareMedianSeconds();
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        const Start start = startOnce(QString::fromUtf8(program));
        state.SetIterationTime(start.seconds);
        times.push_back(start.seconds);
        peak = std::max(peak, start.peakMegabytes);
    }
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["median_ms"] = bench::median(times) * 1e3;
    state.counters["ratio"] = bench::median(times) / bare;
    state.counters["peak_MB"] = peak;
}

} // namespace

BENCHMARK_CAPTURE(startup, velmora, VELMORA_PROBE)->Name("Startup/Velmora")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(startup, quenlith, QUENLITH_PROBE)->Name("Startup/Quenlith")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(startup, bare, BARE_PROBE)->Name("Startup/bare_chart")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
