// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QObject>

#include "run_status.h"

class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class RunKeys;

// The clock of a window's animated run, the same for every workbench window:
// the timer whose timeouts are the run's ticks ("timer", a child of the
// window), the run keys (Space pauses and resumes, Right steps a paused run),
// the inputs locked while the run goes, the status line that says where it
// is, and the focus on Start when it ends, so Space starts the next one.
//
// A run is going from start() until finish(), ticking or paused; a tick that
// comes outside a run (only a direct call can bring one) must change nothing,
// and the window's tick asks isRunning() first.
class RunClock : public QObject
{
public:
    // `tick` is the window's tick slot; `progress` says where the running run
    // is, for the status line (after every tick and on pausing).
    RunClock(QWidget *window, QLabel *statusLabel, QPushButton *startButton, int intervalMilliseconds,
             std::function<void()> tick, std::function<RunProgress()> progress);

    QTimer *timer() const { return ticker; }
    RunKeys *keys() const { return runKeys; }
    // The inputs of a run besides Start, locked while it goes.
    void setLockedInputs(const QList<QWidget *> &inputs) { lockedInputs = inputs; }

    bool isRunning() const;
    bool isPaused() const;

    // The run begins: inputs locked, keys armed, the status line at its
    // start, the timer going.
    void start();
    // The status line after a step.
    void showProgress();
    // The run ends, with the status line's last word on it.
    void finish(const QString &statusText);

private:
    void lockInputs(bool locked);

    QTimer *ticker;
    RunKeys *runKeys;
    QLabel *statusLabel;
    QPushButton *startButton;
    QList<QWidget *> lockedInputs;
    std::function<RunProgress()> progress;
};
