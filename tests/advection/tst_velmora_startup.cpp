// Velmora's start-up with a translation catalogue in the places a user might
// have left one: only a valid catalogue beside the program translates.
#include <QtTest>

#include "catalogue_fixture.h"
#include "startup.h"
#include "window_probe.h"

class TestVelmoraStartup : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data() { addCatalogueCases(); }
    void catalogue()
    {
        QFETCH(CatalogueCase, catalogueCase);
        QFETCH(bool, translated);
        CatalogueOnDisk files(catalogueCase, QStringLiteral("Velmora_rus"));

        QTranslator translator;
        installCatalogue(translator, QStringLiteral("Velmora_rus"));
        {
            Form window;
            window.show();
            QCOMPARE(part<QPushButton>(window, "startButton")->text(),
                     translated ? QStringLiteral("Пуск") : QStringLiteral("Start"));
            for (const char *view : solutionViewNames)
                QCOMPARE(chartOf(window, view)->title(),
                         translated ? QStringLiteral("Решение") : QStringLiteral("Solution"));
            // Texts the catalogue does not hold stay English either way.
            QCOMPARE(chartOf(window, "profileView")->title(), QStringLiteral("Initial profile"));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestVelmoraStartup)
#include "tst_velmora_startup.moc"
