// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a chart's data file (RFC 4180): a field with a comma, a double
// quote, a line feed or a carriage return is quoted, its quotes doubled, and
// reads back as it was through the tests' own parser (chart_csv.h). Every
// series name the windows export is a plain identifier, so here a chart of
// its own carries a name that needs the quotes.
#include <QtTest>

#include <QApplication>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "chart_csv.h"
#include "chart_data.h"

QT_CHARTS_USE_NAMESPACE

class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreQuotedWhenTheyMustBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain identifier") << "upwindSolutionSeries" << "upwindSolutionSeries";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("spaces alone need no quotes") << " u exact " << " u exact ";
        QTest::newRow("comma") << "u, exact" << "\"u, exact\"";
        QTest::newRow("double quote") << "the \"exact\" u" << "\"the \"\"exact\"\" u\"";
        QTest::newRow("a quote alone") << "\"" << "\"\"\"\"";
        QTest::newRow("line feed") << "u\nexact" << "\"u\nexact\"";
        QTest::newRow("lone carriage return") << "u\rexact" << "\"u\rexact\"";
        QTest::newRow("carriage return and line feed") << "u\r\nexact" << "\"u\r\nexact\"";
        QTest::newRow("comma and quote") << "u, \"exact\"" << "\"u, \"\"exact\"\"\"";
    }
    void fieldsAreQuotedWhenTheyMustBe()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
        // Read back as the first field of a record, the text is whole again.
        QCOMPARE(csvRecord(csvField(text) + QStringLiteral(",0.5,1")), (QStringList{text, "0.5", "1"}));
    }

    // A saved chart whose series is named with a comma and a quote: the file
    // still has three fields a record, and the name and every point come back.
    void seriesNameWithCommaAndQuoteReadsBack()
    {
        auto *chart = new QChart;
        chart->setTitle(QStringLiteral("Solution"));
        auto *series = new QLineSeries;
        const QString name = QStringLiteral("u, \"exact\"");
        series->setObjectName(name);
        series->append(0.0, 0.25);
        series->append(0.625, 1.0);
        series->append(1.25, 0.1);
        chart->addSeries(series);
        for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
            auto *axis = new QValueAxis;
            chart->addAxis(axis, side);
            series->attachAxis(axis);
        }
        QChartView view(chart);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solution.csv"));
        QCOMPARE(saveChartData(&view, path, {QStringLiteral("pulse: gauss")}), QString());

        ChartCsv csv;
        QVERIFY(readChartCsv(path, &csv));
        QCOMPARE(csv.order, QStringList{name});
        compareWithChart(csv, chart, [](int j) { return double(j); });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r\n\"u, \"\"exact\"\"\",0.625,1\r\n"));
    }

    // Columns named by the chart's quantities; each series' values in its
    // own column, the others left empty; a companion's values beside them.
    void columnsNamedByQuantities()
    {
        auto *chart = new QChart;
        setDataColumns(chart, {QStringLiteral("t/T"), QStringLiteral("Re y"), QStringLiteral("Im y, scaled"),
                               QStringLiteral("bar height")});
        auto *curve = new QLineSeries;
        curve->setObjectName(QStringLiteral("eulerSeries"));
        curve->append({QPointF(0.0, 1.0), QPointF(0.5, 0.25)});
        QLineSeries imaginary;
        imaginary.append({QPointF(0.0, 0.0), QPointF(0.5, -0.125)});
        setDataCompanion(curve, &imaginary, QStringLiteral("Im y, scaled"));
        auto *snapshot = new QLineSeries;
        snapshot->setName(QStringLiteral("t = 1.00"));
        snapshot->append(1.0, 2.0);
        auto *bars = new QBarSeries;
        bars->setObjectName(QStringLiteral("bars"));
        auto *set = new QBarSet(QStringLiteral("Spectrum"));
        set->append(1.5);
        bars->append(set);
        setDataColumn(bars, QStringLiteral("bar height"));
        for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(curve), static_cast<QAbstractSeries *>(snapshot),
                                        static_cast<QAbstractSeries *>(bars)})
            chart->addSeries(series);
        QChartView view(chart);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("columns.csv"));
        QCOMPARE(saveChartData(&view, path, {}), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString records = text.mid(text.indexOf(QStringLiteral("series,")));
        QCOMPARE(records, QStringLiteral("series,t/T,Re y,\"Im y, scaled\",bar height\r\n"
                                         "eulerSeries,0,1,0,\r\n"
                                         "eulerSeries,0.5,0.25,-0.125,\r\n"
                                         "t = 1.00,1,2,,\r\n"
                                         "bars,0,,,1.5\r\n"));

        ChartCsv csv;
        QVERIFY(readChartCsv(path, &csv));
        QCOMPARE(csv.columns, (QStringList{"t/T", "Re y", "Im y, scaled", "bar height"}));
        QCOMPARE(csv.valueColumn.value(QStringLiteral("bars")), QStringLiteral("bar height"));
        QCOMPARE(csv.second.value(QStringLiteral("eulerSeries")), (QVector<double>{0.0, -0.125}));
        QCOMPARE(csv.secondColumn.value(QStringLiteral("eulerSeries")), QStringLiteral("Im y, scaled"));
    }
};

QTEST_MAIN(TestChartData)
#include "tst_chart_data.moc"
