// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window manager does to a program's window, with plain Xlib: find the
// mapped top-level window of a process, and ask it to close.

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The mapped top-level window whose _NET_WM_PID is pid, or None.
inline Window findMappedWindowOf(Display *display, qint64 pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return None;
    Window root = DefaultRootWindow(display), parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &remaining, &data) == Success
            && data && items == 1 && format == 32) {
            const unsigned long windowPid = *reinterpret_cast<unsigned long *>(data);
            XWindowAttributes attributes;
            if (windowPid == static_cast<unsigned long>(pid)
                && XGetWindowAttributes(display, children[i], &attributes)
                && attributes.map_state == IsViewable)
                found = children[i];
        }
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// A WM_DELETE_WINDOW client message, the window manager's close request.
inline void sendDeleteWindow(Display *display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits, up to `timeout` milliseconds, for the running process to map its
// top-level window; None if it never does or the process ends first.
inline Window waitForMappedWindow(Display *display, const QProcess &process, int timeout = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeout && process.state() == QProcess::Running) {
        const Window window = findMappedWindowOf(display, process.processId());
        if (window != None)
            return window;
        QTest::qWait(50);
    }
    return None;
}
