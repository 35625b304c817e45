// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's start-up with a translation catalogue in the places a user or an
// installation might have left one: a valid catalogue beside the program
// translates, one in the data folder does for a Russian user, and a damaged
// one that is looked at is named on stderr.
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
        QFETCH(CataloguePlacement, placement);
        QFETCH(QLocale, user);
        QFETCH(bool, translated);
        QFETCH(CatalogueLocation, warnedAbout);
        CatalogueOnDisk files(placement, QStringLiteral("Velmora"));

        WarningsSeen warnings;
        const InterfaceLanguage language(QStringLiteral("Velmora"), user);
        QCOMPARE(warnings.finish(), files.expectedWarnings(warnedAbout));
        QCOMPARE(qtCancelText(), translated ? QStringLiteral("Отмена") : QStringLiteral("Cancel"));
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
    }
};

QTEST_MAIN(TestVelmoraStartup)
#include "tst_velmora_startup.moc"
