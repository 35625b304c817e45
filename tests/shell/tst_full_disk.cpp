// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over a file a student already has, on a real file system that is
// full or nearly so, whose sync fails, or where the new file cannot be moved
// over the old one: every save, from the command line and from the window's
// menus, ends with the whole new file, or fails with the system's reason, the
// old file as it was and nothing else left beside it. Both windows are a
// class Form, so the suite is built once per program (FULL_DISK_VELMORA,
// FULL_DISK_QUENLITH).
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "chooser_answer.h"
#include "form.h"
#include "setup_commands.h"
#include "small_filesystem.h"
#include "workbench_table.h"

namespace {

enum class Fault { Space, SyncFails, MoveRefused };

// Room for the old file, the largest figure written beside it (a drawing of
// about 100 KB; Quenlith's stability map as data about 250 KB, and more with
// every method's edge), and the filler that takes the rest.
const qint64 filesystemSize = 1024 * 1024;
const qint64 room = 512 * 1024;
const qint64 page = 4096;

const QByteArray oldBytes = "the figure saved last week\n";

QString reasonOf(Fault fault)
{
    switch (fault) {
    case Fault::Space:
        return QStringLiteral("No space left on device");
    case Fault::SyncFails:
        return QStringLiteral("Input/output error");
    case Fault::MoveRefused:
        return QStringLiteral("Device or resource busy");
    }
    return QString();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The filler and the file saved over, and nothing else.
QStringList onlyTheFile(const QString &name)
{
    QStringList names{QStringLiteral("filler"), name};
    names.sort();
    return names;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QProcessEnvironment programEnvironment(const QString &runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    return environment;
}

// The figure the command line saves on a disk with room: what every good
// save must write, byte for byte.
QByteArray referenceFigure(const QStringList &arguments, const QString &suffix)
{
    static QHash<QString, QByteArray> made;
    if (made.contains(suffix))
        return made.value(suffix);
    QTemporaryDir folder;
    QProcess process;
    process.setProcessEnvironment(programEnvironment(folder.path()));
    const QString fileName = folder.filePath(QStringLiteral("reference.") + suffix);
    process.start(QStringLiteral(PROGRAM_PATH), QStringList(arguments) << QStringLiteral("--save") << fileName);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return made[suffix] = contents(fileName);
}

// Closes the first modal message box that opens and keeps its text.
struct ModalWatcher
{
    QString text;
    QTimer poll;

    ModalWatcher()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->close();
                poll.stop();
            }
        });
        poll.start();
    }
};

// The sync of every file written fails while it lives (failing_sync.cpp).
struct FailingSync
{
    explicit FailingSync(bool on)
    {
        if (on)
            qputenv("WORKBENCH_FAILING_SYNC", "1");
    }
    ~FailingSync() { qunsetenv("WORKBENCH_FAILING_SYNC"); }
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0")); }

    // The solution chart after a run, over an old file, with 0 to 32 KiB
    // left (less than any of the figures needs but the smallest data), with
    // room, with room but a sync that fails, and with room but the old name
    // a mount point, which rename(2) refuses.
    void commandLineSaves_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("free");
        for (const QString suffix : {"csv", "png", "svg"}) {
            const QByteArray type = suffix.toLatin1();
            QTest::addRow("%s, full", type.constData()) << suffix << Fault::Space << qint64(0);
            for (const qint64 kib : {4, 16, 32})
                QTest::addRow("%s, %lld KiB free", type.constData(), kib) << suffix << Fault::Space << kib * 1024;
            QTest::addRow("%s, room", type.constData()) << suffix << Fault::Space << room;
            QTest::addRow("%s, sync fails", type.constData()) << suffix << Fault::SyncFails << room;
            QTest::addRow("%s, move refused", type.constData()) << suffix << Fault::MoveRefused << room;
        }
    }
    void commandLineSaves()
    {
        QFETCH(QString, suffix);
        QFETCH(Fault, fault);
        QFETCH(qint64, free);
        const QStringList arguments{"--run", "--chart", "solution"};
        const QByteArray reference = referenceFigure(arguments, suffix);
        QVERIFY(!reference.isEmpty());
        SmallFilesystem disk(filesystemSize);
        if (!disk.why().isEmpty())
            QSKIP(qPrintable(disk.why()));
        const QString name = QStringLiteral("out.") + suffix;
        QVERIFY(writeFile(disk.path() + QLatin1Char('/') + name, oldBytes));
        QVERIFY(disk.leaveFree(free));
        QCOMPARE(disk.freeBytes(), free);
        QTemporaryDir runtime;
        QProcessEnvironment environment = programEnvironment(runtime.path());
        if (fault == Fault::SyncFails) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILING_SYNC_MODULE));
            environment.insert(QStringLiteral("WORKBENCH_FAILING_SYNC"), QStringLiteral("1"));
            // A program built with AddressSanitizer wants its runtime first.
            const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
        }
        const QString inside = disk.insidePath() + QLatin1Char('/') + name;
        if (fault == Fault::MoveRefused) {
            QProcess bind;
            bind.start(disk.insideCommand().first(),
                       disk.insideCommand().mid(1) << QStringLiteral("mount") << QStringLiteral("--bind") << inside << inside);
            QVERIFY(bind.waitForFinished(20000));
            if (bind.exitCode() != 0)
                QSKIP(qPrintable(QStringLiteral("no bind mount: ") + QString::fromLocal8Bit(bind.readAllStandardError())));
        }

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(disk.insideCommand().first(), disk.insideCommand().mid(1) << QStringLiteral(PROGRAM_PATH)
                                                        << arguments << QStringLiteral("--save") << inside);
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());

        // A tmpfs gives whole pages: the new file fits where its pages do.
        const bool fits = fault == Fault::Space && free >= (reference.size() + page - 1) / page * page;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == (fits ? 0 : 1), qPrintable(err));
        QCOMPARE(err, fits ? QString()
                           : QStringLiteral("%1: cannot write %2: %3\n")
                                 .arg(Form::workbenchTable().program, inside, reasonOf(fault)));
        QCOMPARE(contents(disk.path() + QLatin1Char('/') + name), fits ? reference : oldBytes);
        QCOMPARE(filesIn(disk.path()), onlyTheFile(name));
    }

    // The window's Save entries over an old file on a full disk, and with
    // room but a sync that fails: the message names the file and the reason.
    void windowSaves_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Fault>("fault");
        const struct
        {
            const char *title, *action, *name;
        } entries[] = {{"setup", "saveSetupAction", "lesson.setup"},
                       {"data", "saveDataAction", "chart.csv"},
                       {"chart image", "saveChartImageAction", "chart.png"},
                       {"chart drawing", "saveChartImageAction", "chart.svg"},
                       {"window image", "saveWindowImageAction", "window.png"}};
        for (const auto &entry : entries) {
            QTest::addRow("%s, full", entry.title) << entry.action << entry.name << Fault::Space;
            QTest::addRow("%s, sync fails", entry.title) << entry.action << entry.name << Fault::SyncFails;
        }
    }
    void windowSaves()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(Fault, fault);
        SmallFilesystem disk(filesystemSize);
        if (!disk.why().isEmpty())
            QSKIP(qPrintable(disk.why()));
        const QString fileName = disk.path() + QLatin1Char('/') + name;
        QVERIFY(writeFile(fileName, oldBytes));
        QVERIFY(disk.leaveFree(fault == Fault::Space ? 0 : room));
        Form window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ChooserAnswer chooser(fileName);
        SetupCommands::setFileChooser([&fileName](QWidget *, bool, const QString &) { return fileName; });

        QString message;
        {
            const FailingSync failing(fault == Fault::SyncFails);
            ModalWatcher watcher;
            window.findChild<QAction *>(action)->trigger();
            message = watcher.text;
        }
        SetupCommands::setFileChooser(nullptr);
        if (auto *box = window.findChild<QMessageBox *>(QStringLiteral("setupMessage")))
            message = box->text();

        QVERIFY2(message.contains(fileName), qPrintable(message));
        QVERIFY2(message.endsWith(reasonOf(fault)), qPrintable(message));
        QCOMPARE(contents(fileName), oldBytes);
        QCOMPARE(filesIn(disk.path()), onlyTheFile(name));
    }
};

int main(int argc, char **argv)
{
    // The system's reasons in English, as the rows say them.
    qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestFullDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_full_disk.moc"
