// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every chart is drawn whole, on every tab, in both windows on
// a real X server: on a laptop's 1366 x 768 screen and on 1920 x 1080, at the
// size the window opens with, maximized and at its smallest size, and so is
// every order readout in the fullest pictures a study leaves. At its
// smallest size the status line's longest texts fit as well; all of it in
// English and in Russian. Each case starts its own X server of the screen's
// size (through xvfb-run) and a probe that opens the window as its program
// does.
#include <QProcess>
#include <QtTest>

#include "method_table.h"

namespace {

struct ProbeReport {
    QSize screen;
    QSize window;
    QSize minimum;
    QSize zoomed;
    QStringList elided;
    QStringList hidden; // tabs scrolled out of sight
    QList<QPair<int, int>> status; // the line's width, a longest text's width
    QList<QPair<int, int>> lines;  // a one-line readout's width, its text's width
    QList<QList<int>> readouts;    // needed and given height, bottom, window height
    int readoutCount = 0;          // the window's order readouts, one per row
};

QSize sizeOf(const QStringList &words)
{
    return QSize(words.value(1).toInt(), words.value(2).toInt());
}

bool runProbe(const QString &probe, const QSize &screen, const QString &state, const QString &catalogue,
              ProbeReport &report, int zoomSteps = 0)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--auto-servernum"),
                          QStringLiteral("--server-args=-screen 0 %1x%2x24 -noreset")
                              .arg(screen.width())
                              .arg(screen.height()),
                          probe, state, catalogue};
    if (zoomSteps > 0)
        arguments << QString::number(zoomSteps);
    process.start(QStringLiteral(XVFB_RUN), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return false;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("screen"))
            report.screen = sizeOf(words);
        else if (words.first() == QLatin1String("window"))
            report.window = sizeOf(words);
        else if (words.first() == QLatin1String("minimum"))
            report.minimum = sizeOf(words);
        else if (words.first() == QLatin1String("zoomed"))
            report.zoomed = sizeOf(words);
        else if (words.first() == QLatin1String("elided"))
            report.elided << line.mid(7);
        else if (words.first() == QLatin1String("hidden"))
            report.hidden << line.mid(7);
        else if (words.first() == QLatin1String("status"))
            report.status.append({words.value(1).toInt(), words.value(2).toInt()});
        else if (words.first() == QLatin1String("line"))
            report.lines.append({words.value(1).toInt(), words.value(2).toInt()});
        else if (words.first() == QLatin1String("readouts"))
            report.readoutCount = words.value(1).toInt();
        else if (words.first() == QLatin1String("readout"))
            report.readouts.append({words.value(1).toInt(), words.value(2).toInt(), words.value(3).toInt(),
                                    words.value(4).toInt()});
    }
    return true;
}

// The order readouts (one per scheme or method) all in words, then all
// marked with their footnote under them: each as tall as its wrapped text.
// At the size the window opens with they also lie inside it; at its smallest
// size a window may scroll instead (Quenlith's, whose smallest size is far
// below a laptop's screen and whose readouts wrap there), but never cut a
// readout short.
bool orderReadoutsWhole(const QString &state, const ProbeReport &report)
{
    if (state == QLatin1String("maximized"))
        return report.readouts.isEmpty();
    const int readouts = report.readoutCount;
    if (readouts < 1 || report.readouts.size() != 2 * readouts + 1)
        return false;
    for (const QList<int> &readout : report.readouts) {
        const int needed = readout[0], given = readout[1], bottom = readout[2], window = readout[3];
        if (needed > given || (state == QLatin1String("initial") && bottom > window)) {
            qWarning("a readout needs %d px and has %d, its bottom at %d in a window %d px tall", needed, given,
                     bottom, window);
            return false;
        }
    }
    return true;
}

} // namespace

class TestReadableSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("WORKBENCH_NO_XVFB"))
            QSKIP("starts X servers of its own through xvfb-run");
    }

    void noChartTextIsCutShort_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("catalogue");
        struct Program {
            const char *name;
            QString probe;
            QString catalogue;
        };
        // Russian texts are longer: the same sizes must hold in Russian.
        const Program programs[] = {{"Velmora", QStringLiteral(VELMORA_PROBE), QString()},
                                    {"Quenlith", QStringLiteral(QUENLITH_PROBE), QString()},
                                    {"Velmora in Russian", QStringLiteral(VELMORA_PROBE),
                                     QStringLiteral(VELMORA_CATALOGUE)},
                                    {"Quenlith in Russian", QStringLiteral(QUENLITH_PROBE),
                                     QStringLiteral(QUENLITH_CATALOGUE)}};
        for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)})
            for (const char *state : {"initial", "maximized", "minimum"})
                for (const Program &program : programs)
                    QTest::addRow("%s, %dx%d, %s", program.name, screen.width(), screen.height(), state)
                        << program.probe << screen << QString::fromLatin1(state) << program.catalogue;
    }

    void noChartTextIsCutShort()
    {
        QFETCH(QString, probe);
        QFETCH(QSize, screen);
        QFETCH(QString, state);
        QFETCH(QString, catalogue);
        ProbeReport report;
        QVERIFY2(runProbe(probe, screen, state, catalogue, report), "the probe did not report");
        QCOMPARE(report.screen, screen);
        if (state == QLatin1String("initial")) {
            // 85 % of the free area each way, unless the window needs more.
            const QSize share(screen.width() * 85 / 100, screen.height() * 85 / 100);
            QCOMPARE(report.window, share.expandedTo(report.minimum));
        } else if (state == QLatin1String("maximized")) {
            QCOMPARE(report.window, screen);
        } else {
            // At its smallest width a window of wrapped readouts (Quenlith's)
            // takes the height they need there, which the layout's minimum,
            // computed without wrapping, does not count.
            QCOMPARE(report.window.width(), report.minimum.width());
            QVERIFY(report.window.height() >= report.minimum.height());
            QVERIFY(report.window.height() <= 768 * 85 / 100);
        }
        // Both windows open on a laptop's screen without growing past it.
        QVERIFY2(report.minimum.width() <= 1366 * 85 / 100 && report.minimum.height() <= 768 * 85 / 100,
                 qPrintable(QStringLiteral("smallest size %1 x %2")
                                .arg(report.minimum.width())
                                .arg(report.minimum.height())));
        QCOMPARE(report.elided, QStringList());
        QVERIFY(orderReadoutsWhole(state, report));
        // Every tab title of both windows in sight: the bars wrap their
        // titles onto rows rather than scroll them away.
        QCOMPARE(report.hidden, QStringList());
    }

    // For a projector: zoomed in to 2× on a laptop's screen and to 3× on
    // 1920 × 1080 (the zoom's steps 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3), every
    // chart text stays whole, in both languages, from the first size and
    // maximized. The window stays on the screen; what does not fit scrolls.
    void zoomedTextsStayWhole_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("zoomSteps");
        struct Program {
            const char *name;
            QString probe;
            QString catalogue;
        };
        const Program programs[] = {{"Velmora", QStringLiteral(VELMORA_PROBE), QString()},
                                    {"Quenlith", QStringLiteral(QUENLITH_PROBE), QString()},
                                    {"Velmora in Russian", QStringLiteral(VELMORA_PROBE),
                                     QStringLiteral(VELMORA_CATALOGUE)},
                                    {"Quenlith in Russian", QStringLiteral(QUENLITH_PROBE),
                                     QStringLiteral(QUENLITH_CATALOGUE)}};
        const struct {
            QSize screen;
            int steps;
            const char *factor;
        } zooms[] = {{QSize(1366, 768), 5, "2x"}, {QSize(1920, 1080), 7, "3x"}};
        for (const auto &zoom : zooms)
            for (const char *state : {"initial", "maximized"})
                for (const Program &program : programs)
                    QTest::addRow("%s, %dx%d, %s, %s", program.name, zoom.screen.width(), zoom.screen.height(), state,
                                  zoom.factor)
                        << program.probe << zoom.screen << QString::fromLatin1(state) << program.catalogue
                        << zoom.steps;
    }

    void zoomedTextsStayWhole()
    {
        QFETCH(QString, probe);
        QFETCH(QSize, screen);
        QFETCH(QString, state);
        QFETCH(QString, catalogue);
        QFETCH(int, zoomSteps);
        ProbeReport report;
        QVERIFY2(runProbe(probe, screen, state, catalogue, report, zoomSteps), "the probe did not report");
        QVERIFY(report.zoomed.isValid());
        QVERIFY2(report.zoomed.width() <= screen.width() && report.zoomed.height() <= screen.height(),
                 qPrintable(QStringLiteral("zoomed window %1 x %2").arg(report.zoomed.width()).arg(report.zoomed.height())));
        QCOMPARE(report.elided, QStringList());
        for (const auto &widths : report.status)
            QVERIFY2(widths.first >= widths.second,
                     qPrintable(QStringLiteral("a text %1 px wide on a line %2 px wide").arg(widths.second).arg(widths.first)));
    }

    void statusLineFitsAtTheSmallestSize_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Velmora") << QStringLiteral(VELMORA_PROBE) << QString();
        QTest::newRow("Velmora in Russian") << QStringLiteral(VELMORA_PROBE) << QStringLiteral(VELMORA_CATALOGUE);
        QTest::newRow("Quenlith") << QStringLiteral(QUENLITH_PROBE) << QString();
        QTest::newRow("Quenlith in Russian") << QStringLiteral(QUENLITH_PROBE) << QStringLiteral(QUENLITH_CATALOGUE);
    }

    // The paused run's text and the unstable run's, at the widest figures;
    // in Velmora also the unstable run's with each scheme's name before it,
    // and the error line under each tab with the text it shows there.
    void statusLineFitsAtTheSmallestSize()
    {
        QFETCH(QString, probe);
        QFETCH(QString, catalogue);
        ProbeReport report;
        QVERIFY2(runProbe(probe, QSize(1920, 1080), QStringLiteral("minimum"), catalogue, report),
                 "the probe did not report");
        QCOMPARE(report.status.size(), 2);
        for (const auto &widths : report.status + report.lines)
            QVERIFY2(widths.first >= widths.second,
                     qPrintable(QStringLiteral("a text %1 px wide on a line %2 px wide").arg(widths.second).arg(widths.first)));
    }
};

QTEST_GUILESS_MAIN(TestReadableSize)
#include "tst_readable_size.moc"
