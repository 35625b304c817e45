#include <QtTest>
#include <QPushButton>
#include <QTranslator>
#include <QtCharts/QChartView>

#include "catalogue_fixture.h"
#include "form.h"
#include "startup.h"

QT_CHARTS_USE_NAMESPACE

class TestQuenlithStartup : public QObject
{
    Q_OBJECT

private slots:
    // Only a sound catalogue named "Quenlith_rus" beside the program
    // translates; anything else leaves the English texts and no error.
    void catalogueBesideProgram_data() { addCatalogueCases(); }
    void catalogueBesideProgram()
    {
        QFETCH(CatalogueCase, catalogueCase);
        QFETCH(bool, translated);
        CatalogueOnDisk files(catalogueCase, QStringLiteral("Quenlith_rus"));

        QTranslator translator;
        installCatalogue(translator, QStringLiteral("Quenlith_rus"));
        {
            Form window;
            window.show();
            const auto *start = window.findChild<QPushButton *>(QStringLiteral("startButton"));
            QVERIFY(start);
            QCOMPARE(start->text(), translated ? QStringLiteral("Пуск") : QStringLiteral("Start"));
            const auto *view = window.findChild<QChartView *>(QStringLiteral("eulerView"));
            QVERIFY(view);
            QCOMPARE(view->chart()->title(),
                     translated ? QStringLiteral("Решение") : QStringLiteral("Solution"));
            // Texts the catalogue does not hold stay English either way.
            QCOMPARE(window.findChild<QChartView *>(QStringLiteral("localErrorView"))->chart()->title(),
                     QStringLiteral("Local error"));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestQuenlithStartup)
#include "tst_quenlith_startup.moc"
