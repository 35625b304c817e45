// Starts each built program as a user would, in a real X server, and closes
// it the way a window manager does: a WM_DELETE_WINDOW client message to its
// top-level window. The program must then end with status 0 within a few
// seconds and leave no file behind, with or without a damaged catalogue.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Top-level windows whose _NET_WM_PID is pid and that are mapped.
Window findMappedWindowOf(Display *display, qint64 pid)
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

void sendDeleteWindow(Display *display, Window window)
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

QStringList everythingIn(const QString &directory)
{
    QStringList names;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(directory).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

class TestDesktopClose : public QObject
{
    Q_OBJECT

private slots:
    // One connection for the whole test, so the server never loses its last
    // client between two programs.
    void cleanupTestCase()
    {
        if (display)
            XCloseDisplay(display);
    }

    void closeRequestEndsTheProgramCleanly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("garbageCatalogue");
        QTest::newRow("Velmora") << QStringLiteral(VELMORA_PROGRAM) << false;
        QTest::newRow("Velmora, garbage catalogue") << QStringLiteral(VELMORA_PROGRAM) << true;
        QTest::newRow("Quenlith") << QStringLiteral(QUENLITH_PROGRAM) << false;
        QTest::newRow("Quenlith, garbage catalogue") << QStringLiteral(QUENLITH_PROGRAM) << true;
    }

    void closeRequestEndsTheProgramCleanly()
    {
        QFETCH(QString, program);
        QFETCH(bool, garbageCatalogue);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (CI runs this test under xvfb-run)");

        if (!display)
            display = XOpenDisplay(nullptr);
        QVERIFY2(display, "cannot open the X display");

        // The program runs from a directory of its own, in an empty working
        // directory, with an empty home, so any file it writes is seen.
        QTemporaryDir programDirectory, workingDirectory, home;
        QVERIFY(programDirectory.isValid() && workingDirectory.isValid() && home.isValid());
        const QString programName = QFileInfo(program).fileName();
        const QString copy = programDirectory.filePath(programName);
        QVERIFY(QFile::copy(program, copy));
        if (garbageCatalogue) {
            QFile catalogue(programDirectory.filePath(programName + QStringLiteral("_rus.qm")));
            QVERIFY(catalogue.open(QIODevice::WriteOnly));
            catalogue.write(QByteArray("\x3c\xb8\x64\x18 not a catalogue ").repeated(64));
        }
        const QStringList programFiles = everythingIn(programDirectory.path());

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path());
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(copy, QStringList());
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
        });

        Window window = None;
        QElapsedTimer clock;
        clock.start();
        while (window == None && clock.elapsed() < 30000 && process.state() == QProcess::Running) {
            window = findMappedWindowOf(display, process.processId());
            if (window == None)
                QTest::qWait(50);
        }
        QVERIFY2(window != None, "the program's window was never mapped");

        sendDeleteWindow(display, window);
        QVERIFY2(process.waitForFinished(10000), "the program did not end after the close request");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);

        QCOMPARE(everythingIn(programDirectory.path()), programFiles);
        QCOMPARE(everythingIn(workingDirectory.path()), QStringList());
        QCOMPARE(everythingIn(home.path()), QStringList());
    }

private:
    Display *display = nullptr;
};

QTEST_GUILESS_MAIN(TestDesktopClose)
#include "tst_desktop_close.moc"
