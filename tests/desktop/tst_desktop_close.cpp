// SPDX-License-Identifier: GPL-3.0-or-later
// Starts each built program as a user would, in a real X server, and closes
// it the way a window manager does: a WM_DELETE_WINDOW client message to its
// top-level window. The program must then end with status 0 within a few
// seconds and leave no file behind, with or without a damaged catalogue.
// Started with a Qt option (-style fusion) it must show its window as well.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "x11_window.h"

namespace {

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

    // The "-style fusion" rows: a Qt option on the command line is no option
    // of the workbench's, so the raw arguments do not parse, and without a
    // display that alone would send the start to the offscreen platform. With
    // one it must show the window, which Qt then draws in the style asked for.
    // No platform is set in those rows, so the program chooses as it does for
    // a user.
    void closeRequestEndsTheProgramCleanly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("garbageCatalogue");
        QTest::addColumn<QStringList>("arguments");
        const QStringList none;
        const QStringList fusion{QStringLiteral("-style"), QStringLiteral("fusion")};
        QTest::newRow("Velmora") << QStringLiteral(VELMORA_PROGRAM) << false << none;
        QTest::newRow("Velmora, garbage catalogue") << QStringLiteral(VELMORA_PROGRAM) << true << none;
        QTest::newRow("Velmora -style fusion") << QStringLiteral(VELMORA_PROGRAM) << false << fusion;
        QTest::newRow("Quenlith") << QStringLiteral(QUENLITH_PROGRAM) << false << none;
        QTest::newRow("Quenlith, garbage catalogue") << QStringLiteral(QUENLITH_PROGRAM) << true << none;
        QTest::newRow("Quenlith -style fusion") << QStringLiteral(QUENLITH_PROGRAM) << false << fusion;
    }

    void closeRequestEndsTheProgramCleanly()
    {
        QFETCH(QString, program);
        QFETCH(bool, garbageCatalogue);
        QFETCH(QStringList, arguments);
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
        if (arguments.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        } else {
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        environment.insert(QStringLiteral("HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path());
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(copy, arguments);
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
        });

        const Window window = waitForMappedWindow(display, process);
        QVERIFY2(window != None, "the program's window was never mapped: the start went offscreen or failed");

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
