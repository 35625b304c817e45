// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_status.h"

#include "reserved_label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>

namespace {

QString fixed(double value) { return QString::number(value, 'f', 2); }

} // namespace

namespace runStatus {

QString progress(const RunProgress &where, bool paused)
{
    QString text = QCoreApplication::translate("Form", "t = %1 of %2 · step %3 of %4")
                       .arg(fixed(where.time), fixed(where.endTime))
                       .arg(where.step)
                       .arg(where.steps);
    if (paused)
        text += QStringLiteral(" · ") + QCoreApplication::translate("Form", "paused — Right steps, Space resumes");
    return text;
}

QString finished(const RunProgress &where)
{
    return QCoreApplication::translate("Form", "finished at t = %1 after %2 steps")
        .arg(fixed(where.time))
        .arg(where.step);
}

QString leftTheBand(double time, double bound, std::optional<double> exceededLimit)
{
    QString text = QCoreApplication::translate("Form", "stopped at t = %1: the solution left −%2 … %2")
                       .arg(fixed(time))
                       .arg(bound);
    if (exceededLimit)
        text += QLatin1Char(' ') + QCoreApplication::translate("Form", "(α > %1: unstable)").arg(*exceededLimit);
    return text;
}

QString ofRun(const QString &scheme, const QString &text)
{
    return QCoreApplication::translate("Form", "%1: %2").arg(scheme, text);
}

} // namespace runStatus

namespace {

// Yet the window is never narrower than the line's longest texts, at the
// widest figures either window reaches (T up to 20, a complete run's one step
// more than asked), so none is cut off at the window's smallest size; the
// width follows the label's font, which the zoom scales.
int widestStatusText(const QFontMetrics &metrics, const QStringList &runNames)
{
    const RunProgress widest{20.0, 20.0, 101, 100};
    int width = metrics.horizontalAdvance(runStatus::progress(widest, true));
    const QStringList ends{runStatus::finished(widest), runStatus::leftTheBand(widest.time, 10.0, true)};
    for (const QString &end : ends) {
        width = qMax(width, metrics.horizontalAdvance(end));
        for (const QString &name : runNames)
            width = qMax(width, metrics.horizontalAdvance(runStatus::ofRun(name, end)));
    }
    return width;
}

class StatusWidth : public QObject
{
public:
    StatusWidth(QLabel *label, const QStringList &runNames)
        : QObject(label), label(label), runNames(runNames)
    {
        label->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            follow();
        return false;
    }

private:
    // One line high also while empty (before the first run), so the first
    // status moves nothing under it.
    void follow()
    {
        label->setMinimumWidth(widestStatusText(label->fontMetrics(), runNames));
        label->setMinimumHeight(oneLineHeight(*label));
    }

    QLabel *label;
    QStringList runNames;
};

} // namespace

QLabel *createStatusLabel(const QStringList &runNames)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("statusLabel"));
    // Its texts change every step and are long while paused: they must never
    // widen the window or lay the charts out again.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    new StatusWidth(label, runNames);
    return label;
}
