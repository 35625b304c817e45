#pragma once

// Every interaction is measured together with a full repaint of the window
// and reported as a ratio to a full repaint alone, taken in the same process
// just before: what the user waits for, in units of the cheapest visible
// change, so the figure holds on a loaded or slow machine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Offscreen unless the caller chose a platform: real painting into an image,
// no display needed.
inline void useOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

template <class Action>
double secondsOf(Action &&action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Shows the window and lets every pending layout and paint happen.
inline void showAndSettle(QWidget &window)
{
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    window.repaint();
}

// Median time of QWidget::repaint() of the whole window.
inline double medianRepaintSeconds(QWidget &window, int samples = 41)
{
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        times.push_back(secondsOf([&] { window.repaint(); }));
    return median(times);
}

// Runs `measured` (which must include the repaint) once per iteration under
// manual timing, and reports its median as a ratio to the window's repaint.
// `prepare` runs untimed before each iteration.
template <class Prepare, class Measured>
void measureAgainstRepaint(benchmark::State &state, QWidget &window, Prepare &&prepare,
                           Measured &&measured)
{
    const double repaint = medianRepaintSeconds(window);
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        const double seconds = secondsOf(measured);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    state.counters["repaint_ms"] = repaint * 1e3;
    state.counters["median_ms"] = median(times) * 1e3;
    state.counters["ratio"] = median(times) / repaint;
}

} // namespace bench
