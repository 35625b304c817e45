// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user meets first in Quenlith: the window's title, icon and
// desktop entry; the status line through a run; the focus after a run; the
// zoom for a projector; values on hover.
#include <QtTest>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QtCharts/QChartView>

#include "form.h"
#include "hover_values.h"
#include "invoke_slot.h"
#include "window_probe.h"

using namespace probe;

namespace {

void showActive(Form &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void press(Form &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key, modifiers);
}

QString status(const Form &window)
{
    return child<QLabel>(window, QStringLiteral("statusLabel"))->text();
}

// Widgets made later (a tab bar's scroll buttons, once zoomed tabs no longer
// fit) are left out: `widgets` are those of the window before the zoom.
QStringList fontsAndPens(const Form &window, const QList<QWidget *> &widgets)
{
    QStringList all;
    all << window.font().toString();
    for (const QWidget *widget : widgets)
        all << widget->objectName() + QLatin1Char(' ') + widget->font().toString()
                   + (widget->testAttribute(Qt::WA_SetFont) ? QStringLiteral(" own") : QString());
    for (const QChartView *v : window.findChildren<QChartView *>()) {
        const QChart *chart = v->chart();
        all << chart->titleFont().toString();
        for (const QAbstractAxis *axis : chart->axes())
            all << axis->labelsFont().toString() << axis->titleFont().toString()
                << QString::number(axis->gridLinePen().widthF());
        for (const QAbstractSeries *s : chart->series())
            if (const auto *curve = qobject_cast<const QXYSeries *>(s))
                all << QString::number(curve->pen().widthF());
    }
    return all;
}

} // namespace

class TestQuenlithFirstMinutes : public QObject
{
    Q_OBJECT

private slots:
    void windowNamesItselfAndItsDesktopEntry()
    {
        Form window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Quenlith — integrator workbench"));
        QVERIFY(!window.windowIcon().pixmap(64, 64).isNull());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.numerics_workbenches.quenlith"));
    }

    // T = 10, NT = 40: dt = 0.25; the run makes 41 steps (the last past T)
    // and ends on the tick after them, with the focus on Start.
    void statusLineFollowsPausedSteppedAndFinishedRun()
    {
        Form window;
        showActive(window);
        setInputs(window, 2, 10, 40);
        QCOMPARE(status(window), QString());
        child<QPushButton>(window, QStringLiteral("startButton"))->click();
        QCOMPARE(status(window), QStringLiteral("t = 0.00 of 10.00 · step 0 of 40"));
        for (int i = 0; i < 10; ++i)
            tick(window);
        QCOMPARE(status(window), QStringLiteral("t = 2.50 of 10.00 · step 10 of 40"));

        const QSize smallest = window.minimumSizeHint();
        press(window, Qt::Key_Space);
        QCOMPARE(status(window),
                 QStringLiteral("t = 2.50 of 10.00 · step 10 of 40 · paused — Right steps, Space resumes"));
        // The long text neither widens the window nor is cut at its first size.
        QCOMPARE(window.minimumSizeHint(), smallest);
        auto *line = child<QLabel>(window, QStringLiteral("statusLabel"));
        qInfo("status line %d px wide, its paused text %d px", line->width(),
              line->fontMetrics().horizontalAdvance(line->text()));
        press(window, Qt::Key_Right);
        QCOMPARE(status(window),
                 QStringLiteral("t = 2.75 of 10.00 · step 11 of 40 · paused — Right steps, Space resumes"));
        press(window, Qt::Key_Space);
        QCOMPARE(status(window), QStringLiteral("t = 2.75 of 10.00 · step 11 of 40"));

        while (timer(window)->isActive())
            tick(window);
        QCOMPARE(status(window), QStringLiteral("finished at t = 10.25 after 41 steps"));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(window, QStringLiteral("startButton")));

        // Space on the focused Start begins the next run.
        press(window, Qt::Key_Space);
        QVERIFY(timer(window)->isActive());
        QCOMPARE(status(window), QStringLiteral("t = 0.00 of 10.00 · step 0 of 40"));
    }

    void zoomScalesAndRestoresEveryFontAndPen_data()
    {
        QTest::addColumn<QString>("keys"); // + in, - out, 0 reset
        QTest::newRow("in twice, out twice") << "++--";
        QTest::newRow("in three times, reset") << "+++0";
        QTest::newRow("out to the smallest and beyond, reset") << "-------0";
        QTest::newRow("in to the largest and beyond, reset") << "++++++++++0";
    }
    void zoomScalesAndRestoresEveryFontAndPen()
    {
        QFETCH(QString, keys);
        Form window;
        showActive(window);
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        const QStringList before = fontsAndPens(window, widgets);
        QLineSeries *curve = series(window, QStringLiteral("eulerLocalErrorSeries"));
        const qreal width = curve->pen().widthF();
        // No application font here: the window's text is in points.
        const qreal points = window.font().pointSizeF();
        // The size the window settles at once its layout has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        const QSize size = window.size();
        for (QChar key : keys) {
            press(window, key == QLatin1Char('+') ? Qt::Key_Plus : key == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key_0,
                  Qt::ControlModifier);
            if (key == QLatin1Char('+'))
                QVERIFY(curve->pen().widthF() > width && window.font().pointSizeF() > points);
        }
        QCOMPARE(fontsAndPens(window, widgets), before);
        // Back at 1 the window has its size back too.
        QCOMPARE(window.size(), size);
    }

    void hoverShowsTheValuesOfAnErrorCurve()
    {
        Form window;
        window.resize(1000, 700);
        showActive(window);
        setInputs(window, 0, 5, 10);
        runToEnd(window);
        QChartView *errors = view(window, QStringLiteral("globalErrorView"));
        QLineSeries *euler = series(window, QStringLiteral("eulerGlobalErrorSeries"));
        const QPointF point = euler->at(4); // t/T = 0.5
        const QPoint at = errors->mapFromScene(errors->chart()->mapToScene(errors->chart()->mapToPosition(point, euler)));
        const QString text = hoverText(errors, {QStringLiteral("t/T"), QStringLiteral("global error"), QString()}, at);
        // Named by the method whose curve it is.
        QCOMPARE(text, QStringLiteral("Euler: t/T = 0.5, global error = %1").arg(point.y(), 0, 'g', 4));
    }
};

QTEST_MAIN(TestQuenlithFirstMinutes)
#include "tst_quenlith_first_minutes.moc"
