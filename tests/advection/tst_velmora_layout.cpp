// SPDX-License-Identifier: GPL-3.0-or-later
// The Velmora window's geometry as a user meets it: the solution chart, the
// lesson's picture, takes the room; nothing moves under the pointer whatever
// the readouts say, whichever tab was visited or however far the zoom went
// and came back; Tab walks the controls in the order they stand.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QTabBar>
#include <QTranslator>

#include "layout_probe.h"
#include "scheme_rows.h"
#include "startup.h"
#include "window_probe.h"

namespace {

// The window's first size on a 1366 x 768 screen (window_size.h), and its
// first size on a 1920 x 1080 one.
constexpr QSize openingSize(1161, 652);
constexpr QSize largeSize(1632, 918);

// Velmora's next lessons bring a sixth scheme (Beam-Warming); every title
// must fit beside the rows' at the opening size.
constexpr int schemesToHold = 6;

void show(Form &window, QSize size)
{
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settleWindow(window);
}

// Every readout shows the study of the inputs on screen.
bool studyDrawn(const Form &window)
{
    for (const SchemeRow &row : schemeRows())
        if (part<QLabel>(window, qPrintable(row.prefix + QStringLiteral("OrderLabel")))->text().endsWith(QChar(0x2026)))
            return false;
    return true;
}

void press(Form &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key, modifiers);
}

// One step of a user's, by its word in the rows below.
void act(Form &window, const QString &step)
{
    if (step == QLatin1String("packet")) {
        auto *pulse = part<QComboBox>(window, "pulseComboBox");
        pulse->setCurrentIndex(pulse->findData(static_cast<int>(advection::Pulse::WavePacket)));
    } else if (step == QLatin1String("reset")) {
        part<QAction>(window, "resetToDefaultsAction")->trigger();
    } else if (step == QLatin1String("tabs")) {
        // Clicked on each title, and back on the first.
        QTabBar *bar = part<QTabWidget>(window, "schemeTabs")->tabBar();
        for (int tab = 1; tab <= bar->count(); ++tab) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, shownTabRect(*bar, tab % bar->count()).center());
            settleWindow(window);
        }
    } else if (step == QLatin1String("words") || step == QLatin1String("marked")) {
        // The fullest readouts a study leaves: every one a verdict in words
        // (the longest one), or every order marked unsettled with the footnote.
        const bool words = step == QLatin1String("words");
        for (const SchemeRow &row : schemeRows())
            part<QLabel>(window, qPrintable(row.prefix + QStringLiteral("OrderLabel")))
                ->setText(QStringLiteral("%1: %2").arg(row.title(), words ? QStringLiteral("not yet in the asymptotic range")
                                                                          : QStringLiteral("10.00*")));
        part<QLabel>(window, "orderFootnoteLabel")->setVisible(!words);
    } else if (step == QLatin1String("run")) {
        runToEnd(window);
    } else if (step == QLatin1String("in")) {
        press(window, Qt::Key_Plus, Qt::ControlModifier);
    } else if (step == QLatin1String("home")) {
        press(window, Qt::Key_0, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("no step %1").arg(step)));
    }
    settleWindow(window);
    QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
    settleWindow(window);
}

} // namespace

class TestVelmoraLayout : public QObject
{
    Q_OBJECT

private slots:
    // The programs' 14-pixel text, as the window is measured with.
    void initTestCase() { applyApplicationFont(); }

    // At the opening size every tab's solution chart is at least as wide as
    // it is tall; a 1920 x 1080 screen's first size adds 471 x 266 pixels,
    // and the chart takes at least three quarters of that each way.
    void solutionChartTakesTheRoom()
    {
        for (const SchemeRow &row : schemeRows()) {
            const QByteArray name = (row.prefix + QStringLiteral("SolutionView")).toLatin1();
            QSize small;
            QSize large;
            for (const QSize &size : {openingSize, largeSize}) {
                Form window;
                show(window, size);
                part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(row.index());
                settleWindow(window);
                (size == openingSize ? small : large) = part<QChartView>(window, name.constData())->size();
            }
            const QString sizes = QStringLiteral("%1: %2 x %3, then %4 x %5")
                                      .arg(row.prefix)
                                      .arg(small.width())
                                      .arg(small.height())
                                      .arg(large.width())
                                      .arg(large.height());
            QVERIFY2(small.width() >= small.height(), qPrintable(sizes));
            QVERIFY2(large.width() - small.width() >= 0.75 * (largeSize.width() - openingSize.width()),
                     qPrintable(sizes));
            QVERIFY2(large.height() - small.height() >= 0.75 * (largeSize.height() - openingSize.height()),
                     qPrintable(sizes));
        }
    }

    // The Nyquist wave number's N is drawn as a subscript in every axis
    // title that names it, never as "_N".
    void axisTitlesSetTheSubscript()
    {
        Form window;
        show(window, openingSize);
        QStringList titles;
        for (const SchemeRow &row : schemeRows()) {
            if (!row.isLinear())
                continue;
            part<QTabWidget>(window, "schemeTabs")->setCurrentIndex(row.index());
            settleWindow(window);
            for (const char *chart : {"DispersionView", "DissipationView"}) {
                QChartView *view = part<QChartView>(window, qPrintable(row.prefix + QLatin1String(chart)));
                for (QGraphicsItem *item : view->scene()->items())
                    if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                        if (text->isVisible() && text->toPlainText().contains(QChar(0x03f0)))
                            titles << text->toPlainText();
            }
        }
        QVERIFY(!titles.isEmpty());
        for (const QString &title : titles) {
            QVERIFY2(!title.contains(QLatin1Char('_')), qPrintable(title));
            QVERIFY2(title.endsWith(QStringLiteral("\u03f0N")) || title.endsWith(QStringLiteral("\u03f0N)")),
                     qPrintable(title));
        }
    }

    // With the wave packet its wave-number box follows the pulse's; Tab
    // then goes along the rows of the controls as they stand: the boundary
    // beside L, "Exact solution" beside T, then NX and NT with their sliders.
    void tabFollowsTheRowsOfTheControls()
    {
        Form window;
        show(window, openingSize);
        act(window, QStringLiteral("packet"));
        const QStringList rows{"pulseComboBox", "packetWaveNumberSpinBox", "boundaryComboBox", "exactCheckBox",
                               "nxSpinBox",     "nxSlider",                "ntSpinBox",        "ntSlider",
                               "startButton",   "compareButton"};
        part<QWidget>(window, qPrintable(rows.first()))->setFocus(Qt::TabFocusReason);
        QStringList walked;
        for (int i = 0; i < rows.size(); ++i) {
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            press(window, Qt::Key_Tab);
        }
        QCOMPARE(walked, rows);
    }

    // What a user does in the first minutes leaves every part where it
    // stood at the opening size: no scroll bar comes, no chart moves.
    void nothingMovesUnderThePointer_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("wave packet") << "packet";
        QTest::newRow("reset to defaults") << "reset";
        QTest::newRow("wave packet, then reset to defaults") << "packet reset";
        QTest::newRow("every tab clicked") << "tabs";
        QTest::newRow("every readout in words") << "words";
        QTest::newRow("every order unsettled, the footnote") << "marked";
        QTest::newRow("a run to its end") << "run";
        QTest::newRow("wave packet, every tab clicked, a run") << "packet tabs run";
        QTest::newRow("Ctrl++, Ctrl+0") << "in home";
        QTest::newRow("Ctrl++ three times, Ctrl+0") << "in in in home";
        QTest::newRow("wave packet, Ctrl++ twice, Ctrl+0") << "packet in in home";
    }
    void nothingMovesUnderThePointer()
    {
        QFETCH(QString, steps);
        Form window;
        show(window, openingSize);
        QTRY_VERIFY_WITH_TIMEOUT(studyDrawn(window), 60000);
        settleWindow(window);
        const QMap<QString, QRect> before = namedGeometry(window);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            act(window, step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(window.size(), openingSize);
        const QString moved = movedParts(before, namedGeometry(window));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
    }
    // Six schemes' titles whole and in sight at the opening size, in English
    // and in Russian: the rows' own and, up to six, as many more tabs titled
    // like the longest of them, the widest a next row's title can plausibly
    // be. The solution chart stays the largest view on every tab.
    void sixTitlesInSight_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("English") << false;
        QTest::newRow("Russian") << true;
    }
    void sixTitlesInSight()
    {
        QFETCH(bool, russian);
        QTranslator catalogue;
        if (russian) {
            QVERIFY(catalogue.load(QStringLiteral(VELMORA_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        }
        Form window;
        auto *tabs = part<QTabWidget>(window, "schemeTabs");
        QString longest;
        for (const SchemeRow &row : schemeRows())
            if (row.title().size() > longest.size())
                longest = row.title();
        while (tabs->count() < schemesToHold)
            tabs->addTab(new QWidget, longest);
        show(window, openingSize);
        QCOMPARE(window.size(), openingSize);
        const QStringList failed = titlesOutOfSight(window, *tabs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
        for (const SchemeRow &row : schemeRows()) {
            tabs->setCurrentIndex(row.index());
            settleWindow(window);
            QCOMPARE(largestView(window), part<QChartView>(window, qPrintable(row.prefix + QStringLiteral("SolutionView"))));
        }
        const QMap<QString, QRect> shown = namedGeometry(window);
        QCOMPARE(shown.value(QStringLiteral("vertical scroll bar")), QRect());
        QCOMPARE(shown.value(QStringLiteral("horizontal scroll bar")), QRect());
        QCoreApplication::removeTranslator(&catalogue);
    }
};

QTEST_MAIN(TestVelmoraLayout)
#include "tst_velmora_layout.moc"
