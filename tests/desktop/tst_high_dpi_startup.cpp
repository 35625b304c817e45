// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up switches Qt 5's high-DPI scaling on before the application
// object exists (later it has no effect), so a window on a 4K screen comes up
// at a readable size; under Qt 6 scaling is always on.
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "startup.h"

namespace {

struct StartUpSeen {
    bool applicationExists = false;
    bool highDpiScaling = false;
    bool highDpiPixmaps = false;
    int fontPixelSize = 0;
};
StartUpSeen seen;

QStringList lateAttributeWarnings;
QtMessageHandler passOn = nullptr;

void noteLateAttributes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("must be set before QCoreApplication is created")))
        lateAttributeWarnings << message;
    passOn(type, context, message);
}

// Stands in for a workbench window: notes what the start-up has done by the
// time the window is made, and ends the event loop with a code of its own.
class ProbeWindow : public QWidget
{
public:
    ProbeWindow()
    {
        seen.applicationExists = qobject_cast<QApplication *>(QCoreApplication::instance());
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        seen.highDpiScaling = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
        seen.highDpiPixmaps = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
        seen.fontPixelSize = font().pixelSize();
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(7); });
    }
};

} // namespace

class TestHighDpiStartup : public QObject
{
    Q_OBJECT

private slots:
    void scalingIsOnBeforeTheApplicationExists()
    {
        QVERIFY(!QCoreApplication::instance());
        char program[] = "tst_high_dpi_startup";
        char *argv[] = {program, nullptr};
        int argc = 1;
        passOn = qInstallMessageHandler(noteLateAttributes);
        // A program with no options and no catalogue.
        WorkbenchTable table;
        table.program = QStringLiteral("NoSuchCatalogue");
        const int exitCode = runWorkbench<ProbeWindow>(argc, argv, table);
        qInstallMessageHandler(passOn);

        QCOMPARE(exitCode, 7);
        QVERIFY(seen.applicationExists);
        QCOMPARE(seen.fontPixelSize, 14);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        QVERIFY(seen.highDpiScaling);
        QVERIFY(seen.highDpiPixmaps);
#endif
        QVERIFY2(lateAttributeWarnings.isEmpty(), qPrintable(lateAttributeWarnings.join(QLatin1Char('\n'))));
    }
};

QTEST_APPLESS_MAIN(TestHighDpiStartup)
#include "tst_high_dpi_startup.moc"
