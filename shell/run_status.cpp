#include "run_status.h"

#include <QCoreApplication>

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

QString leftTheBand(double time, double bound, bool unstable)
{
    QString text = QCoreApplication::translate("Form", "stopped at t = %1: the solution left −%2 … %2")
                       .arg(fixed(time))
                       .arg(bound);
    if (unstable)
        text += QLatin1Char(' ') + QCoreApplication::translate("Form", "(α > 1: unstable)");
    return text;
}

} // namespace runStatus

QLabel *createStatusLabel()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("statusLabel"));
    // Its texts change every step and are long while paused: they must never
    // widen the window or lay the charts out again.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}
