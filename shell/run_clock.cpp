// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_clock.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "run_keys.h"

RunClock::RunClock(QWidget *window, QLabel *statusLabel, QPushButton *startButton, int intervalMilliseconds,
                   std::function<void()> tick, std::function<RunProgress()> progress)
    : QObject(window), statusLabel(statusLabel), startButton(startButton), progress(std::move(progress))
{
    setObjectName(QStringLiteral("runClock"));
    ticker = new QTimer(window);
    ticker->setObjectName(QStringLiteral("timer"));
    ticker->setInterval(intervalMilliseconds);
    // Connected by copy, since the run keys need the same tick below.
    connect(ticker, &QTimer::timeout, this, tick);
    // A step while paused is the very tick the timer would have made, so a
    // paused run stepped to its end equals one left running.
    runKeys = new RunKeys(window, ticker, tick);
    runKeys->setPauseObserver([this] { showProgress(); });
}

bool RunClock::isRunning() const
{
    // Pausing stops the timer, so the timer alone would report a paused run as ended.
    return ticker->isActive() || runKeys->isPaused();
}

bool RunClock::isPaused() const
{
    return runKeys->isPaused();
}

void RunClock::start()
{
    lockInputs(true);
    // Clears the pause flag before the status line is written, so the line never opens a run as
    // paused.
    runKeys->runStarted();
    showProgress();
    ticker->start();
}

void RunClock::showProgress()
{
    statusLabel->setText(runStatus::progress(progress(), runKeys->isPaused()));
}

void RunClock::finish(const QString &statusText)
{
    ticker->stop();
    // Also ends a run whose last step was made while paused: the flag is cleared and Space is free
    // again for the focused button.
    runKeys->runEnded();
    lockInputs(false);
    // Only after unlocking, because a disabled button does not take the focus.
    startButton->setFocus(Qt::OtherFocusReason);
    statusLabel->setText(statusText);
}

void RunClock::lockInputs(bool locked)
{
    startButton->setEnabled(!locked);
    for (QWidget *input : lockedInputs)
        input->setEnabled(!locked);
}
