// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lifetime checks shared by both windows: many windows made and destroyed in
// one process leave nothing behind, and many complete runs in one window do
// not make the process grow.

#include "invoke_slot.h"
#include "random_user.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

template <class Window>
void constructShowAndDestroyRepeatedly(int times)
{
    // The first window makes Qt set up what every later one shares (fonts,
    // styles, the platform's backing stores); count from after it.
    delete new Window;
    QCoreApplication::processEvents();
    const int topLevelsBefore = QApplication::topLevelWidgets().size();
    const QObjectList applicationChildrenBefore = qApp->children();
    for (int i = 0; i < times; ++i) {
        auto *window = new Window;
        window->show();
        QCoreApplication::processEvents();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevelsBefore);
    QStringList added;
    for (QObject *child : qApp->children())
        // Qt 6 registers the primary pointing device on its first use, once
        // per process: shared by every window, not left behind by one.
        if (!applicationChildrenBefore.contains(child) && !child->inherits("QInputDevice"))
            added << QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ') + child->objectName();
    QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1String(", "))));
}

// Starts a run with "Start" and ticks it to its end, as the timer would,
// letting the event loop's deferred deletions happen between runs.
template <class Window>
void completeOneRun(Window &window)
{
    QVERIFY(invokeSlot(window, "Solve"));
    auto *timer = window.template findChild<QTimer *>(QStringLiteral("timer"));
    for (int tick = 0; timer->isActive() && tick < 1000; ++tick)
        QVERIFY(invokeSlot(window, "Tick"));
    QVERIFY(!timer->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// After the first run has grown every buffer to its size, further runs reuse
// them: resident memory stays within 2 MB.
template <class Window>
void residentMemoryStaysFlatOverRuns(Window &window, int runs)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    completeOneRun(window);
    const long afterFirstRun = residentKilobytes();
    QVERIFY(afterFirstRun > 0);
    long highest = afterFirstRun;
    for (int run = 1; run < runs; ++run) {
        completeOneRun(window);
        highest = std::max(highest, residentKilobytes());
    }
    qInfo("resident memory after the first run %ld kB, highest after %d runs %ld kB", afterFirstRun,
          runs, highest);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed blocks in quarantine, so the resident size
    // grows with every run whatever the program does; LeakSanitizer judges
    // these runs instead.
    QSKIP("resident memory is not meaningful under AddressSanitizer");
#endif
    QVERIFY2(highest - afterFirstRun <= 2048,
             qPrintable(QStringLiteral("grew by %1 kB").arg(highest - afterFirstRun)));
}
