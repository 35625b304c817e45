// SPDX-License-Identifier: GPL-3.0-or-later
// A program started exactly like a workbench (same application object,
// catalogue lookup, font and window), which prints, once its window has
// finished its first paint, the peak resident memory so far, then what its
// charts are made of, and exits. Built once per workbench, twice per
// workbench's floor (startup_floor.h: the same charts and layout in plain Qt;
// once as it is, once with its chart layouts held until first drawn, as the
// workbenches hold theirs), and once as a bare window holding one empty
// chart view for comparison.

#include "startup.h"
#include "window_size.h"
#ifdef PROBE_HELD_LAYOUTS
#include "held_chart_layout.h"
#endif

#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <cstdio>

QT_CHARTS_USE_NAMESPACE

#ifdef PROBE_BARE_CHART
#include <QHBoxLayout>
// One empty chart in a plain window, made the way the workbenches make theirs.
class Form : public QWidget
{
public:
    Form()
    {
        auto *view = new QChartView;
        view->setChart(new QChart);
        auto *layout = new QHBoxLayout;
        layout->addWidget(view);
        setLayout(layout);
    }
};
#elif defined(PROBE_FLOOR)
#include "startup_floor.h"
using Form = FloorWindow;
#else
#include "form.h"
#endif

namespace {

// The top-level widget's first paint event; the backing store paints every
// child in the same pass, so a zero timer posted from it fires once the whole
// window has been drawn.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool seen = false;
};

long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// What the window's charts are made of, in one line: per chart view (by
// object name) its axes' kinds, the hidden ones marked, and its series'
// kinds. Point counts are left out: Velmora's order curves arrive from a
// study on another thread, at the first paint or just after it. The start-up
// benchmark compares a workbench's line with its floor's.
QByteArray chartStructure(const QWidget &window)
{
    QStringList charts;
    for (const QChartView *view : window.findChildren<QChartView *>()) {
        QStringList parts;
        for (const QAbstractAxis *axis : view->chart()->axes())
            parts << QString::fromLatin1(axis->metaObject()->className()) + (axis->isVisible() ? "" : "(hidden)");
        for (const QAbstractSeries *series : view->chart()->series())
            parts << QString::fromLatin1(series->metaObject()->className());
        charts << view->objectName() + QLatin1Char('=') + parts.join(QLatin1Char(','));
    }
    charts.sort();
    return charts.join(QLatin1Char(' ')).toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const InterfaceLanguage language(QStringLiteral(PROBE_PROGRAM));
    applyApplicationFont();
    Form window;
#ifdef PROBE_HELD_LAYOUTS
    holdChartLayouts(window);
#endif
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    resizeToInitialSize(window);
    window.show();
    const int result = application.exec();
    std::printf("painted %ld\n", peakResidentKilobytes());
    std::fflush(stdout);
    // After the line that ends the timed start.
    std::printf("charts %s\n", chartStructure(window).constData());
    std::fflush(stdout);
    return result;
}
