// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs started from the command line as a script or a course handout
// would: each row gives the arguments, the exit status, the file that must
// exist afterwards (or none at all) and what stderr must say. A figure is
// checked by reading it back: a picture of the window's or the chart's size,
// a drawing, or data whose header names the settings.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "method_table.h"

namespace {

// Quenlith's --method words, from the rows, as its refusal lists them.
QString methodWords()
{
    QStringList words;
    for (const integrator::MethodRow &row : integrator::methodTable)
        words << QLatin1String(row.word);
    return words.join(QStringLiteral(", "));
}

// Both paths are macros set by the build and must be string literals for QStringLiteral. Any name
// other than Velmora selects Quenlith, so the rows have to spell it exactly.
QString programPath(const QString &program)
{
    return program == QLatin1String("Velmora") ? QStringLiteral(VELMORA_PATH) : QStringLiteral(QUENLITH_PATH);
}

// Hidden and system entries are listed too, so a dot file, a socket or a broken link left behind
// is noticed. Subfolders are not listed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void commandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("arguments"); // "%1" is the output folder, "%F" the fixtures' folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("file");      // left in the folder, or empty for none
        QTest::addColumn<QString>("message");   // the one line on stderr, or empty for none
        QTest::addColumn<QString>("contains");  // in the file's text (CSV, SVG), or on stdout

        // Good command lines.
        QTest::newRow("Velmora, window after a run")
            << "Velmora" << "--intervals 64 --steps 80 --scheme lax-wendroff --run --chart window --save %1/w.png"
            << 0 << "w.png" << "" << "";
        QTest::newRow("Velmora, dispersion as data")
            << "Velmora" << "--pulse rectangle --intervals 16 --scheme upwind --chart dispersion --save %1/d.csv"
            << 0 << "d.csv" << ""
            << "# pulse: rectangle\r\n# intervals: 16\r\n# steps: 10\r\n# scheme: upwind\r\n";
        QTest::newRow("Velmora, solution as a drawing, capital suffix")
            << "Velmora" << "--run --chart solution --save %1/s.SVG" << 0 << "s.SVG" << "" << "<svg";
        QTest::newRow("Velmora, one interval, profile") << "Velmora" << "--intervals 1 --chart profile --save %1/p.png"
                                                        << 0 << "p.png" << "" << "";
        QTest::newRow("Velmora, the last values of the ranges")
            << "Velmora" << "--intervals 128 --steps 100 --pulse step --chart dissipation --save %1/e.csv" << 0
            << "e.csv" << "" << "# intervals: 128\r\n# steps: 100\r\n";
        // The order study runs on the thread pool: the figure waits for it.
        QTest::newRow("Velmora, order chart as data, with its study")
            << "Velmora" << "--intervals 16 --chart order --save %1/o.csv" << 0 << "o.csv" << ""
            << "upwindOrderSeries,0.009765625,";
        // Okabe-Ito's vermillion draws the upwind curve, its blue the two-step edge.
        QTest::newRow("Velmora, order chart in colour-blind-safe colours")
            << "Velmora" << "--colour-blind-safe --chart order --save %1/o.svg" << 0 << "o.svg" << "" << "#d55e00";
        QTest::newRow("Quenlith, stability map in colour-blind-safe colours")
            << "Quenlith" << "--colour-blind-safe --chart stability --save %1/m.svg" << 0 << "m.svg" << "" << "#0072b2";
        QTest::newRow("Velmora, --version") << "Velmora" << "--version" << 0 << "" << "" << "Velmora 1.0";
        QTest::newRow("Velmora, --help names every option")
            << "Velmora" << "--help" << 0 << "" << ""
            << "--pulse|--packet-wave-number|--boundary|--intervals|--steps|--scheme|--limiter|--exact|--colour-blind-safe|"
               "--run|--chart|--save|--setup";
        QTest::newRow("Quenlith, global error as data")
            << "Quenlith" << "--equation oscillation --time 10 --steps 40 --run --chart global-error --save %1/g.csv"
            << 0 << "g.csv" << "" << "# equation: oscillation\r\n# time: 10\r\n# steps: 40\r\n";
        // The student's own λ: said in the header beside the equation.
        QTest::newRow("Quenlith, y' = λy with λ = -50 as data")
            << "Quenlith" << "--equation custom --lambda -50 --time 1 --steps 10 --method trapezoidal --run --chart solution --save %1/l.csv"
            << 0 << "l.csv" << ""
            << "# equation: custom\r\n# lambda: -50\r\n# time: 1\r\n# steps: 10\r\n# method: trapezoidal\r\n";
        QTest::newRow("Quenlith, a complex λ on the map")
            << "Quenlith" << "--equation custom --lambda -1,2 --steps 10 --chart stability --save %1/m.csv" << 0
            << "m.csv" << "" << "# equation: custom\r\n# lambda: -1,2\r\n";
        // λ = 0: every method is exact and every error zero, which a
        // logarithmic axis cannot show; the window is drawn without a word on stderr.
        QTest::newRow("Quenlith, y' = 0y, window after a run")
            << "Quenlith" << "--equation custom --lambda 0 --run --chart window --save %1/w.png" << 0 << "w.png" << "" << "";
        QTest::newRow("Quenlith, window on the leapfrog tab")
            << "Quenlith" << "--method leapfrog --run --chart window --save %1/w.png" << 0 << "w.png" << "" << "";
        QTest::newRow("Quenlith, solution of Runge-Kutta")
            << "Quenlith" << "--equation growth --time 20 --steps 2 --method runge-kutta --chart solution --save %1/s.svg"
            << 0 << "s.svg" << "" << "<svg";
        // A setup's settings, and an option beside it that changes one of them.
        QTest::newRow("Velmora, a setup and an option over it")
            << "Velmora" << "--setup %F/rectangle.setup --steps 40 --chart dispersion --save %1/d.csv" << 0 << "d.csv"
            << "" << "# pulse: rectangle\r\n# intervals: 16\r\n# steps: 40\r\n";
        // A setup whose UTF-8 begins with a byte-order mark (and whose lines
        // end in CR LF), as an editor on Windows saves it.
        QTest::newRow("Velmora, a setup with a byte-order mark")
            << "Velmora" << "--setup %F/marked.setup --chart dispersion --save %1/d.csv" << 0 << "d.csv"
            << "" << "# pulse: rectangle\r\n# intervals: 32\r\n";
        // The step's column is headed with the Greek capital delta, as the guide writes it.
        QTest::newRow("Quenlith, order chart as data")
            << "Quenlith" << "--chart order --save %1/o.csv" << 0 << "o.csv" << ""
            << "\r\nseries,\u0394t,error at T\r\neulerOrderSeries,0.5,";
        // The wave packet's run: its wave number in the header after the
        // pulse, and the group line among the solution chart's curves.
        QTest::newRow("Velmora, leapfrog's wave packet as data")
            << "Velmora"
            << "--pulse wave-packet --packet-wave-number 0.25 --boundary periodic --intervals 128 --steps 80 "
               "--scheme leapfrog --run --chart solution --save %1/p.csv"
            << 0 << "p.csv" << ""
            << "# pulse: wave-packet\r\n# packet-wave-number: 0.25\r\n# boundary: periodic\r\n# intervals: 128\r\n";
        QTest::newRow("Velmora, the group line in the data")
            << "Velmora"
            << "--pulse wave-packet --boundary periodic --intervals 128 --steps 80 --scheme lax-wendroff --run "
               "--chart solution --save %1/p.csv"
            << 0 << "p.csv" << "" << "\r\ngroupPositionSeries,7.12";
        QTest::newRow("Quenlith, --help names every option")
            << "Quenlith" << "--help" << 0 << "" << ""
            << "--equation|--lambda|--time|--steps|--method|--colour-blind-safe|--run|--chart|--save";

        // Bad usage: status 2, one line, nothing written.
        QTest::newRow("unknown option") << "Velmora" << "--colour red --chart profile --save %1/x.png" << 2 << ""
                                        << "Velmora: Unknown option 'colour'." << "";
        QTest::newRow("intervals not a power of two")
            << "Velmora" << "--intervals 100 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --intervals takes a power of two from 1 to 128, not \"100\"" << "";
        QTest::newRow("intervals above the range") << "Velmora" << "--intervals 256 --chart profile --save %1/x.png"
                                                   << 2 << "" << "Velmora: --intervals takes a power of two from 1 to 128, not \"256\"" << "";
        QTest::newRow("steps below the range") << "Velmora" << "--steps 9 --chart profile --save %1/x.png" << 2 << ""
                                               << "Velmora: --steps takes a whole number from 10 to 100, not \"9\"" << "";
        QTest::newRow("steps not a number") << "Quenlith" << "--steps ten --chart solution --save %1/x.png" << 2 << ""
                                            << "Quenlith: --steps takes a whole number from 2 to 100, not \"ten\"" << "";
        QTest::newRow("time not whole") << "Quenlith" << "--time 2.5 --chart solution --save %1/x.png" << 2 << ""
                                        << "Quenlith: --time takes a whole number from 1 to 20, not \"2.5\"" << "";
        QTest::newRow("bad pulse name") << "Velmora" << "--pulse sine --chart profile --save %1/x.png" << 2 << ""
                                        << "Velmora: --pulse takes gauss, super-gauss, rectangle, step, wave-packet, not \"sine\"" << "";
        // kappa0 of the packet: the spin box's range and places.
        QTest::newRow("packet wave number above the range")
            << "Velmora" << "--pulse wave-packet --packet-wave-number 0.5 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not \"0.5\""
            << "";
        QTest::newRow("packet wave number with four places")
            << "Velmora" << "--pulse wave-packet --packet-wave-number 0.1255 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not \"0.1255\""
            << "";
        QTest::newRow("packet wave number not a number")
            << "Velmora" << "--pulse wave-packet --packet-wave-number quarter --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --packet-wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not \"quarter\""
            << "";
        QTest::newRow("bad method name") << "Quenlith" << "--method heun --chart solution --save %1/x.png" << 2 << ""
                                         << QStringLiteral("Quenlith: --method takes %1, not \"heun\"").arg(methodWords())
                                         << "";
        QTest::newRow("λ above its range")
            << "Quenlith" << "--equation custom --lambda 20 --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: --lambda takes a number from -100 to 10, or that and a second one from -100 to 100 after a "
               "comma, with at most 2 decimals, not \"20\"" << "";
        QTest::newRow("λ malformed")
            << "Quenlith" << "--equation custom --lambda -1,,2 --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: --lambda takes a number from -100 to 10, or that and a second one from -100 to 100 after a "
               "comma, with at most 2 decimals, not \"-1,,2\"" << "";
        QTest::newRow("bad chart name") << "Quenlith" << "--chart phase --save %1/x.png" << 2 << ""
                                        << "Quenlith: --chart takes solution, local-error, global-error" << "";
        QTest::newRow("save without chart") << "Velmora" << "--run --save %1/x.png" << 2 << ""
                                            << "Velmora: --save needs --chart" << "";
        QTest::newRow("unknown file type") << "Velmora" << "--chart profile --save %1/x.jpg" << 2 << ""
                                           << "Velmora: --save takes a file name ending in .png, .svg or .csv" << "";
        QTest::newRow("window as data") << "Quenlith" << "--chart window --save %1/x.csv" << 2 << ""
                                        << "Quenlith: --chart window is saved as a picture, .png or .svg" << "";
        QTest::newRow("setup with an unknown setting")
            << "Quenlith" << "--setup %F/unknown-setting.setup --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: %F/unknown-setting.setup: line 3: unknown setting \"speed\"" << "";
        QTest::newRow("setup of the other program")
            << "Quenlith" << "--setup %F/rectangle.setup --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: %F/rectangle.setup: line 1: not a Quenlith setup" << "";
        QTest::newRow("missing setup") << "Velmora" << "--setup %1/none.setup" << 2 << ""
                                       << "Velmora: %1/none.setup: " << "";
        // An option given twice is refused as a setting named twice in a setup is.
        QTest::newRow("an option given twice")
            << "Velmora" << "--intervals 999 --intervals 16 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --intervals is set twice" << "";
        QTest::newRow("a flag given twice") << "Velmora" << "--exact --run --exact --chart profile --save %1/x.png"
                                            << 2 << "" << "Velmora: --exact is set twice" << "";
        QTest::newRow("--save given twice") << "Quenlith" << "--chart solution --save %1/x.png --save %1/y.png"
                                            << 2 << "" << "Quenlith: --save is set twice" << "";
        // U+FEFF, invisible, before a value or an option: refused, not dropped.
        QTest::newRow("a byte-order mark before a value")
            << "Velmora" << "--intervals \uFEFF16 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: \"16\" holds an invisible byte-order mark (U+FEFF)" << "";
        QTest::newRow("a byte-order mark before an option")
            << "Quenlith" << "--time 1 \uFEFF--steps 10 --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: \"--steps\" holds an invisible byte-order mark (U+FEFF)" << "";
        // λ means something beside y' = λy only, κ0 beside the wave packet only.
        QTest::newRow("λ without its equation")
            << "Quenlith" << "--lambda -3 --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: --lambda is taken with --equation custom only" << "";
        QTest::newRow("λ beside a listed equation")
            << "Quenlith" << "--equation growth --lambda -3 --chart solution --save %1/x.png" << 2 << ""
            << "Quenlith: --lambda is taken with --equation custom only" << "";
        QTest::newRow("κ0 without the wave packet")
            << "Velmora" << "--packet-wave-number 0.25 --chart profile --save %1/x.png" << 2 << ""
            << "Velmora: --packet-wave-number is taken with --pulse wave-packet only" << "";
        // A device (a FIFO in tst_setup_file) is no setup and is not read.
        QTest::newRow("setup that is a device") << "Velmora" << "--setup /dev/null --chart profile --save %1/x.png"
                                                << 2 << "" << "Velmora: /dev/null: not a Velmora setup: not a regular file"
                                                << "";
        QTest::newRow("stray argument") << "Velmora" << "--chart profile --save %1/x.png extra" << 2 << ""
                                        << "Velmora: unexpected argument \"extra\"" << "";

        // A file that cannot be written: status 1, its name and the reason.
        QTest::newRow("missing folder") << "Velmora" << "--chart profile --save %1/missing/x.png" << 1 << ""
                                        << "Velmora: cannot write %1/missing/x.png: " << "";
        QTest::newRow("data into a missing folder") << "Quenlith" << "--chart local-error --save %1/missing/x.csv"
                                                    << 1 << "" << "Quenlith: cannot write %1/missing/x.csv: " << "";
    }
    void commandLines()
    {
        QFETCH(QString, program);
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(QString, contains);
        const QString fixtures = QStringLiteral(SETUP_FIXTURES);
        arguments.replace(QStringLiteral("%F"), fixtures);
        message.replace(QStringLiteral("%F"), fixtures);
        QTemporaryDir folder;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        // XDG_RUNTIME_DIR in the folder itself: it must hold nothing else.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner));
        process.start(programPath(program), arguments.arg(folder.path()).split(QLatin1Char(' ')));
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == status, qPrintable(err));
        QCOMPARE(filesIn(folder.path()), file.isEmpty() ? QStringList() : QStringList{file});
        if (message.isEmpty()) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
        } else {
            QVERIFY2(err.startsWith(message.arg(folder.path())), qPrintable(err));
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
        }
        if (file.isEmpty()) {
            for (const QString &part : contains.split(QLatin1Char('|'), Qt::SkipEmptyParts))
                QVERIFY2(out.contains(part), qPrintable(out));
            return;
        }
        const QString path = folder.filePath(file);
        if (file.endsWith(QStringLiteral(".png"))) {
            const QImage picture(path);
            QVERIFY(!picture.isNull());
            if (file.startsWith(QLatin1Char('w')))
                // The window as it opens on a 1366 x 768 screen: 85 % each way.
                QCOMPARE(picture.size(), QSize(1161, 652));
        } else if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            QVERIFY(QSvgRenderer(path).isValid());
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(written.readAll()).contains(contains));
    }

    // Without a display (no platform chosen, neither DISPLAY nor
    // WAYLAND_DISPLAY): what needs no window still works; what would show the
    // window says in one line that a display is needed, status 2, instead of
    // Qt aborting (status 134) or a window opened where nobody sees it and that
    // never ends (Qt's own -style option).
    void startsWithoutDisplay_data()
    {
        // Here "%1" in a message is the program's name and "%2" in the arguments is the folder,
        // unlike in commandLines_data(), where "%1" is the folder.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        const QString needed = QStringLiteral("%1: showing the window needs a display");
        QTest::newRow("a run") << "Velmora" << "--run" << 2 << needed;
        QTest::newRow("settings only") << "Quenlith" << "--steps 40" << 2 << needed;
        QTest::newRow("nothing") << "Quenlith" << "" << 2 << needed;
        QTest::newRow("a Qt option") << "Velmora" << "-style fusion" << 2 << needed;
        // A figure can be saved with no display at all, so the program has to manage without a
        // platform being chosen for it.
        QTest::newRow("a figure") << "Velmora" << "--run --chart profile --save %2/x.png" << 0 << "";
        QTest::newRow("help") << "Quenlith" << "--help" << 0 << "";
        // The status is 2 with or without a display, so only the message shows that the bad value
        // is reported and not the missing display.
        QTest::newRow("bad usage") << "Quenlith" << "--steps 0" << 2 << "%1: --steps takes";
    }
    void startsWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well: inherited from a test machine, "offscreen" would let the
        // program open its window and the rows expecting status 2 would fail.
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        // A Wayland client with no WAYLAND_DISPLAY still tries the default socket in this
        // directory; in an empty folder it finds none.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        // Qt warns on stderr about a runtime directory that others can enter, which would break
        // the checks for an empty stderr or a single line.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner));
        process.setProcessEnvironment(environment);
        // SkipEmptyParts matters for the row without arguments: the program then gets an empty
        // list instead of one empty argument.
        process.start(programPath(program),
                      arguments.replace(QStringLiteral("%2"), folder.path()).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // The result is kept instead of being verified at once: a failed QVERIFY2 leaves the
        // function, and a program that hangs has to be killed before that.
        const bool finished = process.waitForFinished(60000);
        if (!finished)
            process.kill();
        QVERIFY2(finished, "the start never ended");
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // A program that aborts is reported as a crash exit, so an abort inside Qt fails here
        // before its code is looked at.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == status, qPrintable(err));
        if (message.isEmpty()) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
        } else {
            QVERIFY2(err.startsWith(message.arg(program)), qPrintable(err));
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
        }
    }
};

// A QCoreApplication is enough for QProcess, so the test itself runs where there is no display;
// the platform matters only to the programs it starts.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
