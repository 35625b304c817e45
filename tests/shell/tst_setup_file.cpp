// SPDX-License-Identifier: GPL-3.0-or-later
// A window's setup handed on: saved and opened again (every setting comes
// back), copied as a command line that opens the same window, reset to the
// window as it opens, and bad files refused with their line and reason while
// the window stays as it was. Both windows are a class Form, so the suite is
// built once per program (SETUP_VELMORA, SETUP_QUENLITH).
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include "command_line.h"
#include "decimal_value.h"
#include "form.h"
#include "headless_export.h"
#include "setup_commands.h"
#include "setup_file.h"
#include "workbench_table.h"

namespace {

// Answers the setup file dialogs for the user while it lives.
struct SetupChooser
{
    QString answer;
    explicit SetupChooser(const QString &fileName) : answer(fileName)
    {
        // The callback holds a pointer to this object, so a chooser has to stay where it was made
        // for as long as a dialog may be asked for. It ignores its arguments, so opening and
        // saving get the same file name.
        SetupCommands::setFileChooser([this](QWidget *, bool, const QString &) { return answer; });
    }
    // Drops the callback before the answer it reads is destroyed. The tests put each chooser in a
    // block of its own for this reason.
    ~SetupChooser() { SetupCommands::setFileChooser(nullptr); }
};

// The name is the action's objectName. The tests trigger the result at once, so it has to name an
// action that exists; for any other name findChild gives null.
QAction *action(const QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

// Every setting at a value other than the window's first one: the last word
// of a choice, the largest number, a flag on.
Settings changedSettings(const WorkbenchTable &table)
{
    // Each entry points at an option inside the table, so the settings must not outlive the table
    // they were made from.
    Settings settings;
    for (const WorkbenchOption &option : table.options) {
        // An option with an empty control name gets no value here.
        if (option.control.isEmpty())
            continue;
        // A new kind needs a case of its own: without one its options are left out of the result,
        // and the tests run without them.
        switch (option.kind) {
        case WorkbenchOption::Kind::Choice:
            // Relies on the choice offering at least one word, since last() on an empty list is
            // not allowed.
            settings.append({&option, option.words.last()});
            break;
        case WorkbenchOption::Kind::Number:
            settings.append({&option, QString::number(option.maximum)});
            break;
        case WorkbenchOption::Kind::Flag:
            settings.append({&option, QStringLiteral("yes")});
            break;
        case WorkbenchOption::Kind::Decimal: {
            // One text per part, joined by a comma with no space, so three parts give three
            // numbers and two commas. A space would split the value in two where the copied
            // command line is cut at spaces.
            QStringList highest;
            for (const DecimalPart &part : option.parts)
                highest << decimalText(part.highest, option.decimals);
            settings.append({&option, highest.join(QLatin1Char(','))});
            break;
        }
        }
    }
    return settings;
}

void applySettings(Form &window, const Settings &settings)
{
    CommandLine line;
    line.settings = settings;
    // Goes through the code that applies a command line; an empty string is its answer for
    // success.
    QCOMPARE(applyCommandLine(window, Form::workbenchTable(), line), QString());
}

// Null as long as the window has no message box of this name, which the tests use as the sign that
// nothing was refused.
QMessageBox *message(const QWidget &window)
{
    return window.findChild<QMessageBox *>(QStringLiteral("setupMessage"));
}

} // namespace

// The tests compare windows by their setupText, so two windows count as equal when they would
// write the same setup. Most start from changedSettings, because a window at its first values
// could not show whether it had been reset.
class TestSetupFile : public QObject
{
    Q_OBJECT

private slots:
    // Matches the 1.0 written out in the headers of the data rows below.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0")); }

    // One text is the yardstick for the whole trip: the window that opens the file and the window
    // built from the copied command line both have to give it again.
    void everySettingComesBack()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        const Settings changed = changedSettings(table);
        Form original;
        applySettings(original, changed);
        const QString text = setupText(&original, table);
        // Each changed setting is written as it was set.
        for (const auto &setting : changed)
            QVERIFY2(text.contains(setting.first->name + QStringLiteral(" = ") + setting.second), qPrintable(text));

        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("lesson.setup"));
        {
            const SetupChooser chooser(fileName);
            action(original, "saveSetupAction")->trigger();
        }
        // Checked straight after the trigger, so saving has to be complete when the action
        // returns.
        QVERIFY(QFileInfo::exists(fileName));

        Form opened;
        // If a fresh window already gave this text, the comparison after opening would pass even
        // when opening did nothing.
        QVERIFY(setupText(&opened, table) != text);
        {
            const SetupChooser chooser(fileName);
            action(opened, "openSetupAction")->trigger();
        }
        QVERIFY(!message(opened));
        QCOMPARE(setupText(&opened, table), text);

        // The command line copied from it opens the same window.
        action(opened, "copySetupAction")->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(table.program + QStringLiteral(" --")));
        // Cutting at each space leaves the program's name as the first item, followed by the
        // options. This works only while no copied value contains a space.
        const CommandLine line = parseCommandLine(table, copied.split(QLatin1Char(' ')));
        // A command line can ask for other actions than a window; the copied one must not.
        QCOMPARE(line.action, CommandLine::Action::OpenWindow);
        Form fromCommandLine;
        QCOMPARE(applyCommandLine(fromCommandLine, table, line), QString());
        QCOMPARE(setupText(&fromCommandLine, table), text);

        // Reset to defaults: the window as it opens.
        action(opened, "resetToDefaultsAction")->trigger();
        const Form fresh;
        QCOMPARE(setupText(&opened, table), setupText(&fresh, table));
    }

    // Each row gives the bytes of a file and the beginning of the reason expected. The reasons
    // stop early, as at "takes", where the rest depends on the option.
    void badFilesAreRefused_data()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        const QByteArray header = "# " + table.program.toUtf8() + " 1.0 setup\n";
        // A setting of each kind the program has, for the lines that break it.
        QByteArray number, choice;
        // Keeps the first option of each kind. The table needs one of both, or the rows built from
        // the name would hold a line without a name.
        for (const WorkbenchOption &option : table.options) {
            if (option.kind == WorkbenchOption::Kind::Number && number.isEmpty())
                number = option.name.toUtf8();
            if (option.kind == WorkbenchOption::Kind::Choice && choice.isEmpty())
                choice = option.name.toUtf8();
        }
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addRow("empty") << QByteArray() << QStringLiteral("line 1: not a %1 setup").arg(table.program);
        // The length is given because the data holds NUL bytes: without it the array would end at
        // the first NUL, after 8 of the 16 bytes.
        QTest::addRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << QStringLiteral("not a %1 setup: not text").arg(table.program);
        QTest::addRow("the other program's")
            << QByteArray(table.program == QLatin1String("Velmora") ? "# Quenlith 1.0 setup\n" : "# Velmora 1.0 setup\n")
            << QStringLiteral("line 1: not a %1 setup").arg(table.program);
        QTest::addRow("unknown name") << header + "speed = 3\n" << QStringLiteral("line 2: unknown setting \"speed\"");
        QTest::addRow("--run is no setting") << header + "run = yes\n" << QStringLiteral("line 2: unknown setting \"run\"");
        QTest::addRow("number out of range") << header + "# a comment\n" + number + " = 100000\n"
                                             << QStringLiteral("line 3: %1 takes").arg(QString::fromUtf8(number));
        QTest::addRow("number that is a word") << header + number + " = many\n"
                                               << QStringLiteral("line 2: %1 takes").arg(QString::fromUtf8(number));
        QTest::addRow("word not offered") << header + choice + " = nonsense\n"
                                          << QStringLiteral("line 2: %1 takes").arg(QString::fromUtf8(choice));
        QTest::addRow("duplicate name") << header + number + " = 16\n\n" + number + " = 16\n"
                                        << QStringLiteral("line 4: %1 is set twice").arg(QString::fromUtf8(number));
        QTest::addRow("missing =") << header + number + " 16\n" << QStringLiteral("line 2: \"%1 16\" is not").arg(QString::fromUtf8(number));
        // The filler is one long comment, so nothing but the size can be the reason. The header
        // comes on top of a filler that fills the limit by itself.
        QTest::addRow("huge") << header + QByteArray(setupSizeLimit, '#')
                              << QStringLiteral("not a %1 setup: larger than 64 KB").arg(table.program);
        // The filler makes up for the header: with the 20 bytes of "# Velmora 1.0 setup" and its
        // line end it is the limit less 19, which adds up to the limit plus one.
        QTest::addRow("one byte over the limit") << header + QByteArray(setupSizeLimit + 1 - header.size(), '#')
                                                 << QStringLiteral("not a %1 setup: larger than 64 KB").arg(table.program);
        QTest::addRow("first line without \"setup\"") << "# " + table.program.toUtf8() + " 1.0\n"
                                                      << QStringLiteral("line 1: not a %1 setup").arg(table.program);
        // Valid UTF-8 but for the NUL, hidden in a comment that is otherwise skipped.
        QTest::addRow("NUL in valid UTF-8") << header + QByteArray("# a note\0 more\n", 15)
                                            << QStringLiteral("not a %1 setup: not text").arg(table.program);
    }

    void goodFilesAreTaken_data()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        const QByteArray header = "# " + table.program.toUtf8() + " 1.0 setup\n";
        const WorkbenchOption *number = nullptr;
        for (const WorkbenchOption &option : table.options)
            if (option.kind == WorkbenchOption::Kind::Number && !number)
                number = &option;
        // Stops before the pointer is used when the table has no number option.
        QVERIFY(number);
        // The option's own maximum is in range whatever the program, so the row tests the file's
        // form and not the value.
        const QByteArray line = number->name.toUtf8() + " = " + QByteArray::number(number->maximum) + "\n";
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const QByteArray setting = header + line;
        // Together with the row one byte over the limit, this pins the boundary: a file of exactly
        // the limit is still read. The filler is a last line without a line end.
        QTest::addRow("exactly the size limit") << setting + QByteArray(setupSizeLimit - setting.size(), '#')
                                                << number->name << QString::number(number->maximum);
        // Replaces in a copy, as replace() changes the array it is called on. The value is the
        // last thing on its line, so a carriage return left on it would fail the comparison.
        QTest::addRow("Windows line ends") << QByteArray(setting).replace("\n", "\r\n") << number->name
                                           << QString::number(number->maximum);
    }

    void goodFilesAreTaken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, value);
        // Guards the rows themselves: an oversized one would be refused for its size and say
        // nothing about its form.
        QVERIFY(bytes.size() <= setupSizeLimit);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("good.setup")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is buffered, so the reader finds the whole file.
        file.close();
        const SetupReading reading = readSetupFile(Form::workbenchTable(), file.fileName());
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        // Looks the setting up by name, as the entries hold a pointer to the option.
        const auto given = std::find_if(reading.settings.cbegin(), reading.settings.cend(),
                                        [&name](const auto &setting) { return setting.first->name == name; });
        QVERIFY(given != reading.settings.cend());
        QCOMPARE(given->second, value);
    }

    // Tries the same bytes twice: first straight through readSetup, then as a file opened in a
    // window.
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const WorkbenchTable &table = Form::workbenchTable();
        const SetupReading reading = readSetup(table, bytes);
        QVERIFY2(reading.error.startsWith(reason), qPrintable(reading.error));
        // A refusal gives no settings at all, not even those on good lines before the bad one, as
        // in the row with the duplicate name.
        QVERIFY(reading.settings.isEmpty());

        // Opened in the window: nothing changes, and a message says why.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bad.setup")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Form window;
        // Moves the window off its first values, so that a refused file which reset it would show
        // in the comparison.
        applySettings(window, changedSettings(table));
        const QString before = setupText(&window, table);
        {
            const SetupChooser chooser(file.fileName());
            action(window, "openSetupAction")->trigger();
        }
        QCOMPARE(setupText(&window, table), before);
        QVERIFY(message(window));
        // Searches inside the text, since the message may say more than the reason.
        QVERIFY2(message(window)->text().contains(reason), qPrintable(message(window)->text()));
    }

    // A byte-order mark before the UTF-8, as some editors on Windows write it,
    // is no part of the text: the setup reads as it does without one.
    void aByteOrderMarkIsNoPartOfTheText()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        Form window;
        applySettings(window, changedSettings(table));
        const QByteArray plain = setupText(&window, table).toUtf8();
        const SetupReading marked = readSetup(table, "\xEF\xBB\xBF" + plain);
        QVERIFY2(marked.error.isEmpty(), qPrintable(marked.error));
        // The entries compare their options by address, so both readings have to use the same
        // table.
        QCOMPARE(marked.settings, readSetup(table, plain).settings);
        // Two empty lists would also compare equal.
        QVERIFY(!marked.settings.isEmpty());
    }

    // What is not a regular file is refused without being opened: a FIFO
    // would keep the program waiting for a writer that never comes.
    void onlyARegularFileIsRead()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        QTemporaryDir folder;
        // mkfifo takes the name as the file system's bytes, so it is encoded here and decoded
        // again for the reader.
        const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("class.setup")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QFutureWatcher<SetupReading> watcher;
        // Connected before the future is set, so that a reader which finishes at once is not
        // missed.
        QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
        // Runs on another thread, because a reader that blocks on the FIFO would block the whole
        // test. The lambda borrows the table and the name, so it has to end before this method
        // returns.
        watcher.setFuture(QtConcurrent::run([&table, &fifo] { return readSetupFile(table, QFile::decodeName(fifo)); }));
        // Runs an event loop for up to ten seconds, which the watcher needs to deliver its signal.
        const bool answered = finished.wait(10000);
        if (!answered) {
            // Let a reader blocked in open() go, so that the test ends.
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK, opening for writing fails instead of waiting when nobody has the
            // FIFO open for reading, so there may be nothing to close.
            if (writer >= 0)
                ::close(writer);
            watcher.waitForFinished();
        }
        // Comes after the release above: leaving earlier would destroy the locals that the reader
        // still uses.
        QVERIFY(answered);
        QCOMPARE(watcher.result().error, QStringLiteral("not a %1 setup: not a regular file").arg(table.program));
        // A folder is refused for the same reason. It is read directly, without the second thread.
        QCOMPARE(readSetupFile(table, folder.path()).error,
                 QStringLiteral("not a %1 setup: not a regular file").arg(table.program));
    }

    // Reset is triggered while the run started by the click is under way: it has to leave the
    // settings alone and put up a message.
    void settingsStayDuringARun()
    {
        const WorkbenchTable &table = Form::workbenchTable();
        Form window;
        applySettings(window, changedSettings(table));
        // Taken before the run from values that differ from the defaults, so a reset that went
        // through would change the text.
        const QString before = setupText(&window, table);
        window.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
        action(window, "resetToDefaultsAction")->trigger();
        QCOMPARE(setupText(&window, table), before);
        QVERIFY(message(window));
    }
};

// Supplies main() with the QApplication that the windows and the clipboard need, then runs the
// private slots, calling each test once per row where it has a _data slot.
QTEST_MAIN(TestSetupFile)
#include "tst_setup_file.moc"
