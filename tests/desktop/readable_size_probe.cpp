// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one workbench window in the X server of $DISPLAY as its program
// does (application font, optional Russian catalogue, first size on the
// screen's free area) and reports on stdout, one fact a line, what
// tst_readable_size judges:
//   screen W H          the screen's free area
//   window W H          the window's size once shown
//   minimum W H         the window's smallest size
//   view NAME W H       a chart view's size, on every tab it shows on
//   elided VIEW TEXT    a chart text drawn cut short, on any tab ("tab" for
//                       a tab's title)
//   hidden TITLE        a tab scrolled out of its bar's sight
//   status LABEL TEXT   the status line's width and its longest text's
//   line LABEL TEXT     a one-line readout's width and its text's, on every
//                       tab (Velmora's error line under the tabs)
//   readout NEED HAVE BOTTOM WINDOW
//                       an order readout, or the readouts' footnote, in the
//                       fullest pictures a study leaves (not maximized): the
//                       height its text needs at the label's width, the
//                       label's height, where its bottom lies in the window
//                       and the window's height
//   zoomed W H          the window's size after the zoom steps, if any
// Usage: probe initial|maximized|minimum [catalogue.qm] [zoom-steps]
// With zoom steps the window is zoomed in that many times (Ctrl++) once shown,
// and everything after "zoomed" is measured on the zoomed window.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTranslator>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

QT_CHARTS_USE_NAMESPACE
#include <QtTest>
#include <cstdio>

#include "form.h"
#include "run_status.h"
#include "startup.h"
#include "window_size.h"
#include "wrapping_tabs.h"

namespace {

QTextStream out(stdout);

// Lets every posted layout request and chart relayout run.
void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

void reportElidedTexts(QWidget &window)
{
    // A tab's title narrower than its text is cut short as well; a tab
    // scrolled out of the bar's sight is reported apart.
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (shownTabRect(*bar, tab).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
                out << "elided tab " << bar->tabText(tab) << '\n';
            if (!bar->rect().contains(shownTabRect(*bar, tab)))
                out << "hidden " << bar->tabText(tab) << '\n';
        }
    }
    for (QChartView *view : window.findChildren<QChartView *>()) {
        if (!view->isVisible())
            continue;
        out << "view " << view->objectName() << ' ' << view->width() << ' ' << view->height() << '\n';
        // A chart whose axes all hide their labels (the initial profile)
        // draws no label; Qt 6 still lays its label items out, cut to a bare
        // ellipsis when the plot is low, though they are never painted.
        const QList<QAbstractAxis *> axes = view->chart()->axes();
        const bool noLabels = !axes.isEmpty() && std::none_of(axes.cbegin(), axes.cend(), [](const QAbstractAxis *axis) {
            return axis->labelsVisible();
        });
        for (const QGraphicsItem *item : view->scene()->items()) {
            if (!item->isVisible())
                continue;
            QString text;
            if (const auto *rich = dynamic_cast<const QGraphicsTextItem *>(item))
                text = rich->toPlainText();
            else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                text = simple->text();
            if (noLabels && (text == QStringLiteral("...") || text == QString(QChar(0x2026))))
                continue;
            if (text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
                out << "elided " << view->objectName() << ' ' << text << '\n';
        }
    }
}

// The order readouts in the two fullest pictures a study can leave: every
// readout a verdict in words (the widest of them; no order is marked then),
// and every readout an order marked as unsettled with the footnote under
// them. Each must get the height its text needs, inside the window, and
// every chart text must stay whole beside them. The texts are the window's,
// as a student reads them: Velmora's after the scheme's name, Quenlith's in
// sentences of their own.
void reportOrderReadouts(QWidget &window)
{
    auto *footnote = window.findChild<QLabel *>(QStringLiteral("orderFootnoteLabel"));
    if (!footnote)
        return;
    const bool velmora = window.findChild<QLabel *>(QStringLiteral("solutionErrorLabel"));
    const auto words = [](const char *source) { return QCoreApplication::translate("Form", source); };
    // An order is measured only where the error falls, so it is positive;
    // two digits before the point are more than any study gives.
    const QString marked = QStringLiteral("10.00*");
    const auto verdicts = [velmora, &words](const QString &title) {
        if (velmora)
            return QStringList{words("%1: %2").arg(title, words("exact to round-off")),
                               words("%1: %2").arg(title, words("not converging")),
                               words("%1: %2").arg(title, words("unstable")),
                               words("%1: %2").arg(title, words("error as large as the solution")),
                               words("%1: %2").arg(title, words("not yet in the asymptotic range"))};
        return QStringList{words("%1: exact to round-off").arg(title), words("%1: not converging").arg(title),
                           words("%1: error as large as the solution").arg(title),
                           words("%1: not yet in the asymptotic range").arg(title)};
    };
    const auto markedOrder = [velmora, &words, &marked](const QString &title) {
        return (velmora ? words("%1: %2") : words("%1: observed order %2")).arg(title, marked);
    };
    const auto widestOf = [](const QStringList &texts, const QLabel &label) {
        return *std::max_element(texts.begin(), texts.end(), [&label](const QString &a, const QString &b) {
            return label.fontMetrics().horizontalAdvance(a) < label.fontMetrics().horizontalAdvance(b);
        });
    };

    QList<QLabel *> labels;
    QStringList titles;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("OrderLabel")))
            labels.append(label);
    // Velmora's study must not replace these texts afterwards.
    const auto studyUnderWay = [&labels] {
        return std::any_of(labels.begin(), labels.end(),
                           [](const QLabel *label) { return label->text().endsWith(QChar(0x2026)); });
    };
    for (int wait = 0; wait < 1200 && studyUnderWay(); ++wait)
        QTest::qWait(50);
    for (const QLabel *label : labels)
        titles.append(label->text().section(QStringLiteral(": "), 0, 0));
    // One readout per row of schemes or methods: as many as the window has.
    out << "readouts " << labels.size() << '\n';

    for (const bool marking : {false, true}) {
        for (int i = 0; i < labels.size(); ++i)
            labels[i]->setText(marking ? markedOrder(titles[i]) : widestOf(verdicts(titles[i]), *labels[i]));
        footnote->setVisible(marking);
        settle();
        QList<QLabel *> shown = labels;
        if (marking)
            shown.append(footnote);
        for (const QLabel *label : shown)
            out << "readout " << label->heightForWidth(label->contentsRect().width()) << ' '
                << label->contentsRect().height() << ' ' << label->mapTo(&window, QPoint(0, label->height())).y()
                << ' ' << window.height() << '\n';
        reportElidedTexts(window);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    const QString state = application.arguments().value(1);
    QTranslator catalogue;
    const QString catalogueFile = application.arguments().value(2);
    if (!catalogueFile.isEmpty()) {
        if (!catalogue.load(catalogueFile))
            return 3;
        QCoreApplication::installTranslator(&catalogue);
    }
    const int zoomSteps = application.arguments().value(3).toInt();
    applyApplicationFont();

    Form window;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    // Without a window manager nothing maximizes a window: it is given the
    // free area, as a manager would give it.
    if (state == QLatin1String("initial"))
        resizeToInitialSize(window);
    else if (state == QLatin1String("maximized"))
        window.setGeometry(available);
    else if (state == QLatin1String("minimum"))
        window.resize(minimum);
    else
        return 2;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 4;
    settle();
    out << "screen " << available.width() << ' ' << available.height() << '\n';
    out << "window " << window.width() << ' ' << window.height() << '\n';
    out << "minimum " << minimum.width() << ' ' << minimum.height() << '\n';
    if (zoomSteps > 0) {
        auto *zoomIn = window.findChild<QAction *>(QStringLiteral("zoomInAction"));
        if (!zoomIn)
            return 5;
        for (int step = 0; step < zoomSteps; ++step) {
            zoomIn->trigger();
            settle();
        }
        out << "zoomed " << window.width() << ' ' << window.height() << '\n';
    }

    auto *tabs = window.findChild<QTabWidget *>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        reportElidedTexts(window);
        if (auto *line = window.findChild<QLabel *>(QStringLiteral("solutionErrorLabel")))
            out << "line " << line->contentsRect().width() << ' '
                << line->fontMetrics().horizontalAdvance(line->text()) << '\n';
    }

    if (state != QLatin1String("maximized"))
        reportOrderReadouts(window);

    auto *status = window.findChild<QLabel *>(QStringLiteral("statusLabel"));
    const RunProgress widest{20.0, 20.0, 101, 100};
    for (const QString &text : {runStatus::progress(widest, true), runStatus::leftTheBand(widest.time, 10.0, true)})
        out << "status " << status->contentsRect().width() << ' '
            << status->fontMetrics().horizontalAdvance(text) << '\n';
    // Velmora's end texts name the scheme that ran: the longest of them.
    if (window.findChild<QLabel *>(QStringLiteral("solutionErrorLabel")))
        for (int tab = 0; tab < tabs->count(); ++tab)
            out << "line " << status->contentsRect().width() << ' '
                << status->fontMetrics().horizontalAdvance(
                       runStatus::ofRun(tabs->tabText(tab), runStatus::leftTheBand(widest.time, 10.0, true)))
                << '\n';
    out.flush();
    return 0;
}
