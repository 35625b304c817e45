// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a start needs a display: read from the raw arguments before any
// application object exists, together with DISPLAY and WAYLAND_DISPLAY. A
// start that needs none runs on the offscreen platform (startup.h). Qt's own
// options such as -style are not the workbench's yet at that point: with a
// display they must still open the window, without one the program can only
// report them. Both programs share the decision, so both tables are rows.
#include <QtTest>

#include <QByteArrayList>

#include "command_line.h"
#include "quenlith_table.h"
#include "velmora_table.h"

namespace {

// Sets the two display variables for the life of the object and puts back
// what was there before.
class DisplayVariables
{
public:
    DisplayVariables(const QByteArray &display, const QByteArray &wayland)
    {
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
    }
    ~DisplayVariables()
    {
        for (const Saved &saved : savedValues) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    DisplayVariables(const DisplayVariables &) = delete;
    DisplayVariables &operator=(const DisplayVariables &) = delete;

private:
    struct Saved
    {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> savedValues;

    // A null value unsets the variable; an empty one sets it to "".
    void set(const char *name, const QByteArray &value)
    {
        savedValues.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
};

} // namespace

class TestDisplayDecision : public QObject
{
    Q_OBJECT

private slots:
    void startNeedsADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("opensNoWindow");

        struct Arguments
        {
            const char *name;
            QStringList velmora;
            QStringList quenlith;
            bool withDisplay;    // opens no window when a display is there
            bool withoutDisplay; // opens no window when none is
        };
        const Arguments argumentRows[] = {
            {"no argument", {}, {}, false, false},
            {"-style fusion", {"-style", "fusion"}, {"-style", "fusion"}, false, true},
            {"unknown option", {"--colour", "red"}, {"--colour", "red"}, false, true},
            {"--save with --chart",
             {"--chart", "solution", "--save", "u.png"},
             {"--chart", "stability", "--save", "s.svg"},
             true,
             true},
        };
        struct Display
        {
            const char *name;
            QByteArray display;
            QByteArray wayland;
            bool present;
        };
        const Display displayRows[] = {
            {"no display variable", QByteArray(), QByteArray(), false},
            {"DISPLAY", QByteArray(":0"), QByteArray(), true},
            {"WAYLAND_DISPLAY", QByteArray(), QByteArray("wayland-0"), true},
            {"both", QByteArray(":0"), QByteArray("wayland-0"), true},
            // An empty variable names no display.
            {"DISPLAY empty", QByteArray(""), QByteArray(), false},
        };
        for (const char *program : {"Velmora", "Quenlith"})
            for (const Arguments &arguments : argumentRows)
                for (const Display &display : displayRows) {
                    const bool velmora = QByteArray(program) == "Velmora";
                    QTest::addRow("%s, %s, %s", program, arguments.name, display.name)
                        << QString::fromLatin1(program) << (velmora ? arguments.velmora : arguments.quenlith)
                        << display.display << display.wayland
                        << (display.present ? arguments.withDisplay : arguments.withoutDisplay);
                }
    }
    void startNeedsADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, opensNoWindow);
        const WorkbenchTable *table = program == QLatin1String("Velmora") ? &velmoraTable() : &quenlithTable();

        // argv as main() gets it: the program's name first.
        QByteArrayList storage{program.toLocal8Bit()};
        for (const QString &argument : arguments)
            storage << argument.toLocal8Bit();
        QVector<char *> argv;
        for (QByteArray &argument : storage)
            argv << argument.data();
        argv << nullptr;

        const DisplayVariables variables(display, wayland);
        QCOMPARE(::opensNoWindow(*table, int(storage.size()), argv.data()), opensNoWindow);
    }
};

// No application object: the decision is made before there is one.
QTEST_APPLESS_MAIN(TestDisplayDecision)
#include "tst_display_decision.moc"
