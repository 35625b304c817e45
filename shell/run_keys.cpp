// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_keys.h"

#include <QShortcut>
#include <QTimer>
#include <QWidget>

RunKeys::RunKeys(QWidget *window, QTimer *timer, std::function<void()> tick)
    : QObject(window), timer(timer)
{
    pauseShortcut = new QShortcut(QKeySequence(Qt::Key_Space), window);
    pauseShortcut->setObjectName(QStringLiteral("pauseShortcut"));
    pauseShortcut->setContext(Qt::WindowShortcut);
    stepShortcut = new QShortcut(QKeySequence(Qt::Key_Right), window);
    stepShortcut->setObjectName(QStringLiteral("stepShortcut"));
    stepShortcut->setContext(Qt::WindowShortcut);
    connect(pauseShortcut, &QShortcut::activated, this, [this] { pauseOrResume(); });
    connect(stepShortcut, &QShortcut::activated, this, std::move(tick));
    // Comes last because it uses both shortcuts, which must exist by then.
    arm(false);
}

// Leaves the timer alone; whoever begins or ends the run starts and stops it. Right stays off even
// as a run begins, until Space pauses it.
void RunKeys::arm(bool runGoing)
{
    paused = false;
    pauseShortcut->setEnabled(runGoing);
    stepShortcut->setEnabled(false);
}

void RunKeys::pauseOrResume()
{
    // Flipped first, so the observer called at the end reads the new state. Resuming waits a full
    // interval again, however little was left at the pause.
    paused = !paused;
    if (paused)
        timer->stop();
    else
        timer->start();
    stepShortcut->setEnabled(paused);
    if (pauseObserver)
        pauseObserver();
}
