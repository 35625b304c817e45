// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that are decimal numbers (a wave number, a complex λ given as
// "RE,IM"): which values the command line and setups take, how they are
// written back, and when figures say them — a λ only beside the equation
// that has none of its own, a boundary only when it is not the one every
// figure had before. A small window of three controls stands in for a
// program's.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtCharts/QChartView>

#include "command_line.h"
#include "decimal_value.h"
#include "figure_names.h"
#include "headless_export.h"
#include "setup_file.h"
#include "workbench_table.h"

// Checks decimal options by sending values through reading, refusal, writing and a live window,
// and comparing the exact text that comes out. One shared table describes the options to the
// parser, the setup code and the test window, so its bounds, places and object names have to match
// the controls the window builds. Values go from a command line into the window's controls, and
// are then read back as a setup, a command line, figure settings and a figure name. Each test that
// needs a window builds its own, so no control state passes between tests.
QT_CHARTS_USE_NAMESPACE

namespace {

// Built on the first call and kept until the program ends, so each caller gets a reference to the
// same table.
const WorkbenchTable &table()
{
    static const WorkbenchTable table = [] {
        using Kind = WorkbenchOption::Kind;
        // The names listed here are the options that can appear in a figure name. wave-number is
        // absent, so the expected names below lack it while the figure settings still state it.
        WorkbenchTable t{QStringLiteral("Probe"), {}, {}, {QStringLiteral("equation"), QStringLiteral("lambda"), QStringLiteral("boundary")}, {}, {}, {}, {}, QSize(400, 300)};
        t.options.append({QStringLiteral("equation"), Kind::Choice, QStringLiteral("equationComboBox"),
                          {QStringLiteral("decay"), QStringLiteral("custom")}, {}, 0, 0, false, "NAME", ""});
        // The two parts have different upper bounds, 10 and 100, so a mix-up of the parts shows:
        // -100,100 is accepted, but 10.01 as the first part is refused. Bounds and places repeat
        // those of the spin boxes in ProbeWindow; a narrower box would clamp a value the parser
        // had accepted.
        WorkbenchOption lambda = decimalOption(QStringLiteral("lambda"), QStringLiteral("lambda"),
                                               {{QStringLiteral("realSpinBox"), -100, 10},
                                                {QStringLiteral("imagSpinBox"), -100, 100}},
                                               2, "RE[,IM]", "");
        // Ties lambda to the equation: while equation is decay, the setup text, figure name and
        // figure settings leave lambda out.
        lambda.onlyWhileOption = QStringLiteral("equation");
        lambda.onlyWhileWord = QStringLiteral("custom");
        t.options.append(lambda);
        WorkbenchOption boundary{QStringLiteral("boundary"), Kind::Choice, QStringLiteral("boundaryComboBox"),
                                 {QStringLiteral("held"), QStringLiteral("periodic")}, {}, 0, 0, false, "NAME", ""};
        // The silent word is left out of figure names and settings, but the copied command line
        // still spells out --boundary held.
        boundary.silentWord = QStringLiteral("held");
        t.options.append(boundary);
        t.options.append(decimalOption(QStringLiteral("wave-number"), QStringLiteral("k"),
                                       {{QStringLiteral("waveNumberSpinBox"), 0.025, 0.45}}, 3, "K", ""));
        t.charts.append({QStringLiteral("solution"), QStringLiteral("solutionView"), false, {}});
        return t;
    }();
    return table;
}

// The window the table describes.
struct ProbeWindow : QWidget
{
    ProbeWindow()
    {
        // The visible items differ from the table's words on purpose: the first item stands for
        // decay or held by its position. addItems() on an empty combo box selects that first item,
        // which gives a new window its starting choices.
        for (const char *name : {"equationComboBox", "boundaryComboBox"}) {
            auto *combo = new QComboBox(this);
            combo->setObjectName(QLatin1String(name));
            combo->addItems({QStringLiteral("first"), QStringLiteral("second")});
        }
        const auto spinBox = [this](const char *name, double lowest, double highest, int decimals) {
            auto *box = new QDoubleSpinBox(this);
            box->setObjectName(QLatin1String(name));
            // The places are set before the range because QDoubleSpinBox rounds its bounds to
            // them. At the default of 2 places the bound 0.025 could not be held exactly, and the
            // starting value would be clamped to the rounded bound.
            box->setDecimals(decimals);
            box->setRange(lowest, highest);
        };
        spinBox("realSpinBox", -100, 10, 2);
        spinBox("imagSpinBox", -100, 100, 2);
        // A new spin box holds 0, below this range, so setRange() lifts it to 0.025. That is the
        // wave number the tests expect from an untouched window.
        spinBox("waveNumberSpinBox", 0.025, 0.45, 3);
        (new QChartView(this))->setObjectName(QStringLiteral("solutionView"));
        // figureName() and figureSettings() are given just a widget, so the table has to be
        // attached to the window for them to find.
        setWorkbenchTable(*this, table());
    }
    QWidget *view() const { return findChild<QWidget *>(QStringLiteral("solutionView")); }
};

// Puts a program name first, as argv has it. Messages use the table's name instead, hence "Probe"
// and not "probe" in the expected refusals.
CommandLine parsed(const QStringList &options)
{
    return parseCommandLine(table(), QStringList{QStringLiteral("probe")} + options);
}

} // namespace

class DecimalOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreReadOrRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        // The numbers taken, joined by ';'; empty for a refused value.
        QTest::addColumn<QString>("numbers");
        // A missing second part counts as 0, so -50 gives two numbers.
        QTest::addRow("real λ") << "lambda" << "-50" << "-50;0";
        QTest::addRow("complex λ") << "lambda" << "-1,2" << "-1;2";
        QTest::addRow("both bounds") << "lambda" << "-100,100" << "-100;100";
        QTest::addRow("two places") << "lambda" << "-0.25,+.5" << "-0.25;0.5";
        QTest::addRow("one part of one") << "wave-number" << "0.125" << "0.125";
        QTest::addRow("lowest wave number") << "wave-number" << "0.025" << "0.025";
        QTest::addRow("real part above 10") << "lambda" << "10.01" << "";
        QTest::addRow("imaginary part below -100") << "lambda" << "0,-100.5" << "";
        QTest::addRow("three parts") << "lambda" << "1,2,3" << "";
        QTest::addRow("two parts of one") << "wave-number" << "0.1,0.2" << "";
        // Inside the range, but with three places where the box shows two: it is refused, not
        // rounded.
        QTest::addRow("more places than shown") << "lambda" << "-1.005" << "";
        // Zeros after the last place are the same number; any other digit,
        // however far out, is a value the box cannot show.
        QTest::addRow("zeros after the last place") << "wave-number" << "0.12500" << "0.125";
        QTest::addRow("a whole number with a zero place") << "lambda" << "-50.0,2.000" << "-50;2";
        // Only 1e-12 away from 0.125, so a comparison with a tolerance would wrongly let it
        // through.
        QTest::addRow("a digit in the twelfth place") << "wave-number" << "0.125000000001" << "";
        QTest::addRow("just below a shown value") << "lambda" << "-1.0000000001" << "";
        // Rounding to two places would turn this into 10, a permitted value, so the check has to
        // look at the digits as typed.
        QTest::addRow("just below the top of the range") << "lambda" << "9.9999999999" << "";
        // This equals -50, which is in range; the notation alone is the reason for refusal.
        QTest::addRow("exponent") << "lambda" << "-5e1" << "";
        // Comparisons with NaN are false, so a test for "below the lowest or above the highest"
        // would not catch it.
        QTest::addRow("not a number") << "lambda" << "nan" << "";
        QTest::addRow("infinity") << "lambda" << "-inf" << "";
        QTest::addRow("empty") << "lambda" << "" << "";
        QTest::addRow("empty second part") << "lambda" << "-1," << "";
        // The comma separates parts, so this reads as 0 and 125 for an option that has one part.
        QTest::addRow("decimal comma") << "wave-number" << "0,125" << "";
        QTest::addRow("word") << "wave-number" << "small" << "";
    }
    void valuesAreReadOrRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, numbers);
        // The pointer is dereferenced unchecked, so each row has to name an option that table()
        // contains.
        const WorkbenchOption &row = *table().option(option);
        const std::optional<QList<double>> values = decimalValues(row, value);
        QCOMPARE(values.has_value(), !numbers.isEmpty());
        QCOMPARE(valueRefusal(row, value, QStringLiteral("--") + option).isEmpty(), !numbers.isEmpty());
        // Reading, refusal text and parser have to agree on every row. --lambda comes without
        // --equation here, so parsing must accept it even though decay makes no use of it, and
        // must take -50 as a value, not as another option.
        const CommandLine line = parsed({QStringLiteral("--") + option, value});
        QCOMPARE(line.action == CommandLine::Action::BadUsage, numbers.isEmpty());
        if (!values)
            return;
        QStringList words;
        // QString::number() writes six significant digits by default, so expected numbers in the
        // rows must fit in that.
        for (double number : *values)
            words << QString::number(number);
        QCOMPARE(words.join(QLatin1Char(';')), numbers);
    }

    // The refusal names the bounds of every part and the places.
    void refusalsNameTheRange()
    {
        QCOMPARE(parsed({QStringLiteral("--lambda"), QStringLiteral("20")}).text,
                 QStringLiteral("Probe: --lambda takes a number from -100 to 10, or that and a second one from -100 to 100 "
                                "after a comma, with at most 2 decimals, not \"20\""));
        QCOMPARE(parsed({QStringLiteral("--wave-number"), QStringLiteral("0.5")}).text,
                 QStringLiteral("Probe: --wave-number takes a number from 0.025 to 0.45 with at most 3 decimals, not \"0.5\""));
    }

    void numbersAreWrittenAsShown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addRow("whole") << -50.0 << 2 << "-50";
        QTest::addRow("trailing zero") << 0.1 << 2 << "0.1";
        QTest::addRow("three places") << 0.125 << 3 << "0.125";
        QTest::addRow("negative zero") << -0.0 << 2 << "0";
        // QString::number writes these "-0.00" and "-0.000".
        QTest::addRow("negative zero at the places") << -0.001 << 2 << "0";
        QTest::addRow("negative zero, three places") << -0.0004 << 3 << "0";
        // Writing rounds to the places, whereas reading refuses surplus digits.
        QTest::addRow("rounded to the places") << 2.7851 << 2 << "2.79";
    }
    void numbersAreWrittenAsShown()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(decimalText(value, decimals), text);
    }

    // A minus typed before a zero imaginary part is no part: the setup, the
    // command line and the figure name say λ = -1, never "-1,-0".
    void minusZeroTypedIsWrittenAsZero_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addRow("-0") << "-0";
        QTest::addRow("-0.00") << "-0.00";
    }
    void minusZeroTypedIsWrittenAsZero()
    {
        QFETCH(QString, typed);
        ProbeWindow window;
        // Starting from an imaginary part of 2 makes the typed zero a real change, and the custom
        // equation is what gets lambda written at all.
        const CommandLine line = parsed({QStringLiteral("--equation"), QStringLiteral("custom"), QStringLiteral("--lambda"),
                                         QStringLiteral("-1,2")});
        QCOMPARE(applyCommandLine(window, table(), line), QString());
        auto *imaginary = window.findChild<QDoubleSpinBox *>(QStringLiteral("imagSpinBox"));
        // Selecting everything first makes the keys replace the old number instead of adding to
        // it.
        imaginary->selectAll();
        QTest::keyClicks(imaginary, typed);
        // Commits the typed text without Enter or a change of focus.
        imaginary->interpretText();
        // -0.0 equals 0.0 in this comparison, so the sign can only be caught by the text checks
        // that follow.
        QCOMPARE(imaginary->value(), 0.0);
        // The line break in the expected text matters: without it, "lambda = -1,-0" would match as
        // well.
        QVERIFY2(setupText(&window, table()).contains(QStringLiteral("lambda = -1\n")), qPrintable(setupText(&window, table())));
        QCOMPARE(setupCommandLine(&window, table()), QStringLiteral("Probe --equation custom --lambda -1 --boundary held --wave-number 0.025"));
        QCOMPARE(figureName(window.view()), QStringLiteral("probe-custom-lambda-1-solution"));
    }

    // Figures say λ only beside the equation that takes it and the boundary
    // only when it is not the one all older figures had; a setup and the
    // copied command line bring the same window back.
    void figuresAndSetupsSayWhatMeansSomething()
    {
        ProbeWindow window;
        QCOMPARE(figureName(window.view()), QStringLiteral("probe-decay-solution"));
        QCOMPARE(figureSettings(&window), (QStringList{QStringLiteral("equation: decay"), QStringLiteral("wave-number: 0.025")}));
        QVERIFY(!setupText(&window, table()).contains(QStringLiteral("lambda")));

        CommandLine line = parsed({QStringLiteral("--equation"), QStringLiteral("custom"), QStringLiteral("--lambda"),
                                   QStringLiteral("-1,2"), QStringLiteral("--boundary"), QStringLiteral("periodic"),
                                   QStringLiteral("--wave-number"), QStringLiteral("0.125")});
        QCOMPARE(applyCommandLine(window, table(), line), QString());
        QCOMPARE(window.findChild<QDoubleSpinBox *>(QStringLiteral("imagSpinBox"))->value(), 2.0);
        QCOMPARE(figureName(window.view()), QStringLiteral("probe-custom-lambda-1+2i-periodic-solution"));
        // The settings write the complex number as it is typed, -1,2, while the figure name writes
        // it as -1+2i.
        QCOMPARE(figureSettings(&window),
                 (QStringList{QStringLiteral("equation: custom"), QStringLiteral("lambda: -1,2"),
                              QStringLiteral("boundary: periodic"), QStringLiteral("wave-number: 0.125")}));
        QCOMPARE(setupCommandLine(&window, table()),
                 QStringLiteral("Probe --equation custom --lambda -1,2 --boundary periodic --wave-number 0.125"));

        // From here the setup makes a round trip: text from the first window, read as bytes, then
        // applied to a second window.
        const SetupReading reading = readSetup(table(), setupText(&window, table()).toUtf8());
        QCOMPARE(reading.error, QString());
        ProbeWindow opened;
        CommandLine fromSetup;
        // Settings read from a setup go through the same applyCommandLine() as typed options, so a
        // CommandLine holding nothing but them is enough.
        fromSetup.settings = reading.settings;
        QCOMPARE(applyCommandLine(opened, table(), fromSetup), QString());
        // The second window began at the defaults, so equal text shows that the setup carried over
        // every changed value it states.
        QCOMPARE(setupText(&opened, table()), setupText(&window, table()));
        QCOMPARE(figureName(opened.view()), figureName(window.view()));
    }
};

// QTEST_MAIN creates the application object that the widgets in these tests need.
QTEST_MAIN(DecimalOptionsTest)
#include "tst_decimal_options.moc"
