// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart as a picture: the pixels of the PNG, the SVG drawing, the
// context menu that offers it, and what a user sees when the file cannot be
// written or the dialog is cancelled. Runs at a device pixel ratio of 2, so a
// picture that ignores the ratio is caught by its size.
#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <unistd.h>

#include "chart_data.h"
#include "chart_export.h"
#include "chooser_answer.h"

QT_CHARTS_USE_NAMESPACE

namespace {

// A chart as the windows make them: a title, two axes and one thick red line
// corner to corner, in a view of 400 × 300.
QChart *createChart()
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Dispersion error"));
    chart->legend()->hide();
    auto *line = new QLineSeries;
    line->append(0.0, 0.0);
    line->append(1.0, 1.0);
    line->setPen(QPen(Qt::red, 6));
    chart->addSeries(line);
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        auto *axis = new QValueAxis;
        axis->setRange(0.0, 1.0);
        chart->addAxis(axis, side);
        line->attachAxis(axis);
    }
    return chart;
}

struct ChartFixture
{
    // Made with its chart: a view made empty builds a default chart of its
    // own, which setChart() would release without deleting.
    QChartView view{createChart()};

    explicit ChartFixture(QSize size = QSize(400, 300))
    {
        view.resize(size);
        offerChartExport(&view);
        view.show();
    }
};

bool hasRedPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Stands in for the translator of a Russian catalogue, for the texts the
// menu shows.
class MenuTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (QByteArray(context) != "Form")
            return QString();
        if (source == QStringLiteral("Save image…"))
            return QStringLiteral("Сохранить изображение…");
        if (source == QStringLiteral("Save window image…"))
            return QStringLiteral("Сохранить изображение окна…");
        if (source == QStringLiteral("Save data…"))
            return QStringLiteral("Сохранить данные…");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Right-clicks the middle of the view and returns the menu that opened.
QMenu *rightClick(QChartView &view)
{
    const QPoint middle = view.viewport()->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, view.viewport()->mapToGlobal(middle));
    QApplication::sendEvent(view.viewport(), &click);
    return view.findChild<QMenu *>(QStringLiteral("chartMenu"));
}

// Closes the first modal dialog that opens and keeps its text.
struct ModalWatcher
{
    QString text;
    bool seen = false;
    QTimer poll;

    ModalWatcher()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = true;
                text = box->text();
                box->close();
                poll.stop();
            }
        });
        poll.start();
    }
};

} // namespace

class TestChartExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test's own main() asks for this ratio; every size below counts on it.
        QCOMPARE(ChartFixture().view.devicePixelRatioF(), 2.0);
    }

    // A figure is at least 720 × 480 units, so that legends and labels stay
    // whole; a larger view gives a larger figure.
    void savedPictureMatchesTheView_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("svg");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<QSize>("figureSize");
        QTest::newRow("png") << "chart.png" << false << QSize(400, 300) << QSize(720, 480);
        QTest::newRow("png, capital suffix") << "chart.PNG" << false << QSize(400, 300) << QSize(720, 480);
        QTest::newRow("any other suffix gives png") << "chart.jpg" << false << QSize(400, 300) << QSize(720, 480);
        QTest::newRow("png, a view wider than the least figure")
            << "chart.png" << false << QSize(900, 300) << QSize(900, 480);
        QTest::newRow("svg") << "chart.svg" << true << QSize(400, 300) << QSize(720, 480);
        QTest::newRow("svg, capital suffix") << "chart.SvG" << true << QSize(400, 300) << QSize(720, 480);
        QTest::newRow("svg, a view larger than the least figure")
            << "chart.svg" << true << QSize(800, 600) << QSize(800, 600);
    }
    void savedPictureMatchesTheView()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, svg);
        QFETCH(QSize, viewSize);
        QFETCH(QSize, figureSize);
        ChartFixture chart(viewSize);
        QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
        QCOMPARE(chart.view.viewport()->size(), viewSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(fileName);

        QCOMPARE(saveChartImage(&chart.view, path), QString());
        QCOMPARE(filesIn(folder.path()), QStringList{fileName});

        QImage picture;
        if (svg) {
            QSvgRenderer drawing(path);
            QVERIFY(drawing.isValid());
            // One SVG unit per pixel of the figure.
            QCOMPARE(drawing.viewBox(), QRect(QPoint(0, 0), figureSize));
            picture = QImage(drawing.defaultSize(), QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            drawing.render(&painter);
        } else {
            QVERIFY(picture.load(path, "PNG"));
            // At ratio 2: twice the figure's units each way.
            QCOMPARE(picture.size(), figureSize * 2);
        }
        QVERIFY2(hasRedPixel(picture), "the curve is missing from the picture");
    }

    // A saved figure has what a reader of a hand-out needs: tick labels on
    // the curves' axes (a hidden one replacing the grid axis beside it), the
    // quantities as axis titles, a legend of the named curves and the
    // caption; the chart on screen keeps its own look and layout.
    void figureIsDressedAndTheViewLeftAsItWas()
    {
        auto *chart = new QChart;
        chart->setTitle(QStringLiteral("Solution"));
        chart->legend()->hide();
        setDataColumns(chart, {QStringLiteral("x"), QStringLiteral("u")});
        auto *live = new QLineSeries;
        live->setName(QStringLiteral("Upwind"));
        live->append({QPointF(0.0, 0.0), QPointF(10.0, 1.0)});
        auto *snapshot = new QLineSeries;
        snapshot->setName(QStringLiteral("t = 1.50"));
        snapshot->append({QPointF(0.0, 1.0), QPointF(10.0, 0.0)});
        auto *marker = new QScatterSeries;
        marker->append(5.0, 0.5);
        for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(live), static_cast<QAbstractSeries *>(snapshot),
                                        static_cast<QAbstractSeries *>(marker)})
            chart->addSeries(series);
        // The horizontal axis shown without labels; the vertical one the
        // curves hang on hidden, a fixed grid axis on no series beside it.
        auto *x = new QValueAxis;
        x->setRange(0.0, 10.0);
        x->setLabelsVisible(false);
        auto *values = new QValueAxis;
        values->setRange(-0.5, 1.5);
        values->setVisible(false);
        auto *grid = new QValueAxis;
        grid->setRange(0.0, 1.0);
        grid->setLabelsVisible(false);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        chart->addAxis(grid, Qt::AlignLeft);
        for (QAbstractSeries *series : chart->series()) {
            series->attachAxis(x);
            series->attachAxis(values);
        }
        QChartView view(chart);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const auto look = [&] {
            QStringList state;
            for (QAbstractAxis *axis : chart->axes())
                state << QStringLiteral("%1 %2 '%3'").arg(int(axis->isVisible())).arg(int(axis->labelsVisible())).arg(axis->titleText());
            state << QStringLiteral("legend %1 %2").arg(int(chart->legend()->isVisible())).arg(int(chart->legend()->alignment()));
            for (QLegendMarker *entry : chart->legend()->markers())
                state << QStringLiteral("entry %1").arg(int(entry->isVisible()));
            const QRectF plot = chart->plotArea();
            state << QStringLiteral("plot %1 %2 %3 %4").arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height());
            state << QStringLiteral("chart %1 %2").arg(chart->size().width()).arg(chart->size().height());
            return state;
        };
        const QStringList before = look();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("figure.svg"));
        const QString caption = QStringLiteral("Velmora \u2014 pulse: gauss, intervals: 16");
        QCOMPARE(saveChartImage(&view, path, caption), QString());
        QCOMPARE(look(), before);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString drawing = QString::fromUtf8(file.readAll());
        // The caption makes the figure taller than the chart's 480 units.
        QSvgRenderer renderer(path);
        QCOMPARE(renderer.viewBox().width(), 720);
        QVERIFY(renderer.viewBox().height() > 480);
        for (const QString &text : {QStringLiteral("Upwind"), QStringLiteral("t = 1.50"), caption,
                                    // tick labels of the hidden axis, not of the grid's 0 ... 1
                                    QStringLiteral("1.5"), QStringLiteral("-0.5"),
                                    // the horizontal axis's labels and both quantities
                                    QStringLiteral("10.0"), QStringLiteral(">x<"), QStringLiteral(">u<")})
            QVERIFY2(drawing.contains(text), qPrintable(text));
    }

    // Nothing is left behind when a file cannot be written, not even a part.
    void unwritablePathsGiveAReason_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("missing folder") << "missing/chart.png";
        QTest::newRow("name of a folder") << "folder";
        QTest::newRow("read-only folder") << "readonly/chart.svg";
        QTest::newRow("read-only file system") << "/proc/chart.png";
    }
    void unwritablePathsGiveAReason()
    {
        QFETCH(QString, where);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("readonly")));
        QFile::setPermissions(folder.filePath(QStringLiteral("readonly")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (where.startsWith(QStringLiteral("readonly")) && geteuid() == 0)
            QSKIP("permissions do not stop the superuser");
        const QString path = QDir::isAbsolutePath(where) ? where : folder.filePath(where);
        ChartFixture chart;

        QVERIFY(!saveChartImage(&chart.view, path).isEmpty());
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(filesIn(folder.path()), QStringList());
        QCOMPARE(filesIn(folder.filePath(QStringLiteral("readonly"))), QStringList());
    }

    void contextMenuOffersTheTranslatedAction_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << false << QStringList{"Save image…", "Save window image…", "Save data…"};
        QTest::newRow("Russian catalogue")
            << true << QStringList{"Сохранить изображение…", "Сохранить изображение окна…", "Сохранить данные…"};
    }
    void contextMenuOffersTheTranslatedAction()
    {
        QFETCH(bool, russian);
        QFETCH(QStringList, texts);
        MenuTranslator translator;
        if (russian)
            QCoreApplication::installTranslator(&translator);
        ChartFixture chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
        QPointer<QMenu> menu = rightClick(chart.view);
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QStringList shown;
        for (const QAction *action : menu->actions())
            shown << action->text();
        QCOMPARE(shown, texts);
        menu->close();
        QTRY_VERIFY(!menu);  // deleted once closed: menus do not pile up
    }

    // The whole path a user takes: right-click, "Save image…", a name.
    void savingFromTheMenu_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("warned");
        QTest::newRow("a name") << "lecture.png" << QStringList{"lecture.png"} << false;
        QTest::newRow("cancel") << "" << QStringList() << false;
        QTest::newRow("missing folder") << "missing/lecture.svg" << QStringList() << true;
    }
    void savingFromTheMenu()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, written);
        QFETCH(bool, warned);
        QTemporaryDir folder;
        const QString path = answer.isEmpty() ? answer : folder.filePath(answer);
        ChooserAnswer chooser(path);
        ChartFixture chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.view));
        QMenu *menu = rightClick(chart.view);
        QVERIFY(menu);

        ModalWatcher watcher;
        menu->actions().first()->trigger();

        QCOMPARE(chooser.asked, 1);
        QCOMPARE(chooser.parent, &chart.view);
        QCOMPARE(chooser.offered, QStringLiteral("Dispersion error.png"));
        QCOMPARE(filesIn(folder.path()), written);
        QCOMPARE(watcher.seen, warned);
        if (warned) {
            // The message names the file and gives a reason after it.
            QVERIFY2(watcher.text.contains(QDir::toNativeSeparators(path)), qPrintable(watcher.text));
            QVERIFY2(!watcher.text.endsWith(QDir::toNativeSeparators(path)), qPrintable(watcher.text));
        }
    }
};

int main(int argc, char **argv)
{
    // Offscreen at twice the pixels, as on a high-resolution screen.
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestChartExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_export.moc"
