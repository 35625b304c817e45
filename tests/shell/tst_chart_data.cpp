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
};

QTEST_MAIN(TestChartData)
#include "tst_chart_data.moc"
