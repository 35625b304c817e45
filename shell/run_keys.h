// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <utility>

class QShortcut;
class QTimer;
class QWidget;

// The keyboard of a running animation. During a run Space pauses it (the
// timer stops, the run goes on and the inputs stay locked) and resumes it;
// while paused, Right makes exactly one tick, the same one the timer makes.
// Outside a run both shortcuts are off, so the keys reach the focused control
// (Space presses a button, Right moves a slider) as usual.
class RunKeys : public QObject
{
public:
    // The shortcuts "pauseShortcut" and "stepShortcut" are children of the window.
    RunKeys(QWidget *window, QTimer *timer, std::function<void()> tick);

    // Every run begins and ends unpaused.
    void runStarted() { arm(true); }
    void runEnded() { arm(false); }
    bool isPaused() const { return paused; }
    // Called after Space has paused or resumed the run (a status line shows it).
    void setPauseObserver(std::function<void()> observer) { pauseObserver = std::move(observer); }

private:
    void arm(bool runGoing);
    void pauseOrResume();

    QTimer *timer;
    QShortcut *pauseShortcut;
    QShortcut *stepShortcut;
    bool paused = false;
    std::function<void()> pauseObserver;
};
