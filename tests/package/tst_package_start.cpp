// SPDX-License-Identifier: GPL-3.0-or-later
// Starts each program of the Debian package, unpacked into the directory
// PACKAGE_ROOT (dpkg-deb -x), in a real X server, for an English and a
// Russian user: its window must appear, and a window manager's close request
// must end it with status 0. The Russian user's program takes its catalogue
// from the data folder beside its bin/; a copy of the program beside a
// damaged catalogue in that place names it on stderr and still runs.
// .ci/run builds the package and runs this under xvfb-run.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "x11_window.h"

// Runs one data-driven check for two programs and three kinds of user, six rows in all. The X
// connection and the package root are set up once and shared by the rows; the process and its
// temporary directories belong to a single row. Each row launches the program with a controlled
// environment, watches for its window over the test's own X connection, asks it to close, and only
// then judges exit status and stderr.
class TestPackageStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        root = qEnvironmentVariable("PACKAGE_ROOT");
        if (root.isEmpty())
            QSKIP("set PACKAGE_ROOT to a directory the package was unpacked into");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (run under xvfb-run)");
        display = XOpenDisplay(nullptr);
        QVERIFY2(display, "cannot open the X display");
    }

    void cleanupTestCase()
    {
        // Still null when initTestCase skipped or could not connect, since cleanupTestCase runs
        // even then.
        if (display)
            XCloseDisplay(display);
    }

    void windowOpensAndCloses_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("damagedCatalogue");
        for (const char *program : {"Velmora", "Quenlith"}) {
            const QString name = QString::fromLatin1(program);
            QTest::addRow("%s, English user", program) << name << QStringLiteral("en_GB.UTF-8") << false;
            QTest::addRow("%s, Russian user", program) << name << QStringLiteral("ru_RU.UTF-8") << false;
            QTest::addRow("%s, Russian user, damaged catalogue", program)
                << name << QStringLiteral("ru_RU.UTF-8") << true;
        }
    }

    void windowOpensAndCloses()
    {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(bool, damagedCatalogue);
        const QString programPath = QStringLiteral("usr/bin/") + program;
        // Both paths are relative, so they resolve alike under the package root and the damaged
        // copy. Each %1 is replaced: Velmora gives usr/share/Velmora/translations/Velmora_rus.qm.
        const QString cataloguePath = QStringLiteral("usr/share/%1/translations/%1_rus.qm").arg(program);
        QString path = QDir(root).filePath(programPath);
        QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path));
        QVERIFY2(QFileInfo::exists(QDir(root).filePath(cataloguePath)),
                 "the package has no catalogue in the data folder");

        // Declared before the process, so they are destroyed after it and the program never loses
        // its home or working directory while running.
        QTemporaryDir workingDirectory, home, damagedRoot;
        QVERIFY(workingDirectory.isValid() && home.isValid() && damagedRoot.isValid());
        const QString damaged = damagedRoot.filePath(cataloguePath);
        if (damagedCatalogue) {
            // QFile::copy creates no directories, so both must exist first.
            QVERIFY(QDir().mkpath(QFileInfo(damagedRoot.filePath(programPath)).path()));
            QVERIFY(QDir().mkpath(QFileInfo(damaged).path()));
            QVERIFY(QFile::copy(path, damagedRoot.filePath(programPath)));
            // Closed, and so flushed, at the end of this block, before the program starts and can
            // read it.
            QFile catalogue(damaged);
            QVERIFY(catalogue.open(QIODevice::WriteOnly));
            catalogue.write(QByteArray("\x3c\xb8\x64\x18 not a catalogue ").repeated(64));
            path = damagedRoot.filePath(programPath);
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited value such as offscreen would keep the window off the X server where the
        // test looks for it.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home.path());
        // These variables take precedence over LANG; left in place, the machine's own locale could
        // override the row's language.
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LANG"), language);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path());
        process.start(path, QStringList());
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // A failed QVERIFY returns from the function at once, so this guard ends a program still
        // running. After a normal exit it does nothing.
        auto killer = qScopeGuard([&process] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished();
            }
        });

        const Window window = waitForMappedWindow(display, process);
        QVERIFY2(window != None, "the program's window was never mapped");

        sendDeleteWindow(display, window);
        QVERIFY2(process.waitForFinished(10000), "the program did not end after the close request");
        // Checked first because an exit code means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QStringList errors = QString::fromLocal8Bit(process.readAllStandardError())
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Other stderr output, such as platform warnings, does not count against the row.
        const QStringList catalogueErrors = errors.filter(QStringLiteral("translation catalogue"));
        // Comparing whole lists demands exactly one such line, with the full path of the damaged
        // file; a repeated message fails too.
        if (damagedCatalogue)
            QCOMPARE(catalogueErrors, QStringList{program + QStringLiteral(": cannot load the translation catalogue ")
                                                  + damaged + QStringLiteral(", the texts stay English")});
        else
            QVERIFY2(catalogueErrors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

private:
    QString root;
    Display *display = nullptr;
};

// The test needs no GUI application of its own, as it reaches the display through Xlib.
QTEST_GUILESS_MAIN(TestPackageStart)
#include "tst_package_start.moc"
