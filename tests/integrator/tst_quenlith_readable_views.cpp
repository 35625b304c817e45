// SPDX-License-Identifier: GPL-3.0-or-later
// Quenlith's views readable whatever they show, in the real window at the
// size it opens at on a laptop's screen: the error charts' decade labels
// after stiff runs, the stability map's plot and title whatever its readouts
// say, in English and Russian, and zoomed in.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTranslator>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>

#include "chart_ranges.h"
#include "form.h"
#include "window_probe.h"
#include "window_size.h"

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int customIndex = 3;

// y' = λy with λ = re + im·i, T and NT, set through the controls.
void setOwnLambda(Form &w, double re, double im, int T, int NT)
{
    probe::setInputs(w, customIndex, T, NT);
    probe::child<QDoubleSpinBox>(w, QStringLiteral("lambdaRealSpinBox"))->setValue(re);
    probe::child<QDoubleSpinBox>(w, QStringLiteral("lambdaImagSpinBox"))->setValue(im);
}

void shown(Form &w)
{
    w.resize(1366, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// The map's title drawn on one line, above the plot: wrapped, its second
// line lay over the plot.
bool titleAbovePlot(const QChartView &map)
{
    const QChart *chart = map.chart();
    for (const QGraphicsItem *item : map.scene()->items())
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item))
            if (text->isVisible() && text->toPlainText() == chart->title()) {
                const QRectF drawn = text->sceneBoundingRect();
                const double lines = drawn.height() / QFontMetricsF(chart->titleFont()).lineSpacing();
                return lines < 1.9 && drawn.bottom() <= chart->mapToScene(chart->plotArea().topLeft()).y() + 1.0;
            }
    qWarning("the map's title is not drawn");
    return false;
}


} // namespace

class TestQuenlithReadableViews : public QObject
{
    Q_OBJECT

private slots:
    // The error charts' decade labels after a whole run, at the window's
    // opening size on a laptop's screen: none cut to "…" and at least two to
    // read the scale by, on the fixed ranges, fitted to the data and with
    // every axis labelled. λ = -50 spreads the errors over twenty decades
    // and more, λ = i over six.
    void errorLabelsReadable_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<bool>("axisLabels");
        QTest::addRow("λ = -50, fixed ranges") << -50.0 << 0.0 << 1 << 10 << false << false;
        QTest::addRow("λ = -50, fit to data") << -50.0 << 0.0 << 1 << 10 << true << false;
        QTest::addRow("λ = -50, axis labels") << -50.0 << 0.0 << 1 << 10 << true << true;
        QTest::addRow("λ = i, fixed ranges") << 0.0 << 1.0 << 10 << 20 << false << false;
        QTest::addRow("λ = i, fit to data") << 0.0 << 1.0 << 10 << 20 << true << true;
    }
    void errorLabelsReadable()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(bool, fitted);
        QFETCH(bool, axisLabels);
        Form w;
        setOwnLambda(w, re, im, T, NT);
        shown(w);
        probe::runToEnd(w);
        for (const QString &name : {QStringLiteral("localErrorView"), QStringLiteral("globalErrorView")}) {
            QChartView *view = probe::view(w, name);
            if (fitted)
                fitToData(view);
            showAxisLabels(view, axisLabels);
            // The chart lays out on posted events.
            for (int round = 0; round < 5; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            QStringList decades;
            for (const QGraphicsItem *item : view->scene()->items()) {
                const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
                if (!text || !text->isVisible())
                    continue;
                const QString shown = text->toPlainText();
                QVERIFY2(!shown.contains(QChar(0x2026)) && !shown.contains(QStringLiteral("...")),
                         qPrintable(name + QLatin1Char(' ') + shown));
                if (QRegularExpression(QStringLiteral("^1e[+-]\\d+$")).match(shown).hasMatch())
                    decades.append(shown);
            }
            QVERIFY2(decades.size() >= 2, qPrintable(name + QLatin1Char(' ') + decades.join(QLatin1Char(' '))));
        }
    }

    // The map keeps a usable size whatever its readouts say: the longest of
    // them (z outside the map, a singular step, leapfrog's double root) wrap
    // onto more lines in the column under the map, in Russian more still,
    // and squeezed the plot to about 100 pixels.
    void mapKeepsItsSize_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("NT");
        QTest::addColumn<bool>("russian");
        for (bool russian : {false, true}) {
            const char *language = russian ? "Russian" : "English";
            QTest::addRow("%s, z = -5, outside the map", language) << -50.0 << 0.0 << 1 << 10 << russian;
            QTest::addRow("%s, z = 1, backward Euler singular", language) << 2.0 << 0.0 << 1 << 2 << russian;
            QTest::addRow("%s, z = i, leapfrog's double root", language) << 0.0 << 2.0 << 1 << 2 << russian;
            QTest::addRow("%s, z = -10 + 10i, far outside", language) << -100.0 << 100.0 << 1 << 10 << russian;
        }
    }
    void mapKeepsItsSize()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, T);
        QFETCH(int, NT);
        QFETCH(bool, russian);
        QTranslator catalogue;
        if (russian) {
            QVERIFY(catalogue.load(QStringLiteral(QUENLITH_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        }
        Form w;
        // The size the program opens at on a laptop's screen, 1366 × 768.
        w.resize(initialWindowSize(w.minimumSizeHint(), QSize(1366, 768 - 32)));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto settle = [] {
            for (int round = 0; round < 5; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        settle();
        QChartView *map = probe::view(w, QStringLiteral("stabilityView"));
        const auto side = [map] { return std::min(map->chart()->plotArea().width(), map->chart()->plotArea().height()); };
        // 150 pixels over six units: a pixel is 0.04 in z.
        QVERIFY2(side() >= 150.0, qPrintable(QString::number(side())));
        setOwnLambda(w, re, im, T, NT);
        settle();
        QVERIFY2(side() >= 150.0, qPrintable(QString::number(side())));
        QVERIFY(titleAbovePlot(*map));
        QCoreApplication::removeTranslator(&catalogue);
    }

    // Zoomed in on a laptop's screen the title grows with the map's
    // smallest size, so it stays on one line; at 300 % "Stability regions"
    // wrapped over the plot.
    void mapTitleOnOneLineWhenZoomed_data()
    {
        QTest::addColumn<int>("zoomSteps");
        QTest::addRow("100 %%") << 0;
        QTest::addRow("200 %%") << 5;
        QTest::addRow("300 %%") << 7;
    }
    void mapTitleOnOneLineWhenZoomed()
    {
        QFETCH(int, zoomSteps);
        Form w;
        shown(w);
        auto *zoomIn = probe::child<QAction>(w, QStringLiteral("zoomInAction"));
        for (int step = 0; step < zoomSteps; ++step)
            zoomIn->trigger();
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY(titleAbovePlot(*probe::view(w, QStringLiteral("stabilityView"))));
    }

};

QTEST_MAIN(TestQuenlithReadableViews)
#include "tst_quenlith_readable_views.moc"
