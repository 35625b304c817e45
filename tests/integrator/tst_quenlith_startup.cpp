// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <QPushButton>
#include <QtCharts/QChartView>

#include "catalogue_fixture.h"
#include "form.h"
#include "startup.h"

QT_CHARTS_USE_NAMESPACE

class TestQuenlithStartup : public QObject
{
    Q_OBJECT

private slots:
    // A sound catalogue named "Quenlith_rus" beside the program translates,
    // one in the data folder does for a Russian user; a damaged one that is
    // looked at leaves the English texts and is named on stderr.
    void catalogueBesideProgram_data() { addCatalogueCases(); }
    void catalogueBesideProgram()
    {
        QFETCH(CataloguePlacement, placement);
        QFETCH(QLocale, user);
        QFETCH(bool, translated);
        QFETCH(CatalogueLocation, warnedAbout);
        CatalogueOnDisk files(placement, QStringLiteral("Quenlith"));

        WarningsSeen warnings;
        const InterfaceLanguage language(QStringLiteral("Quenlith"), user);
        QCOMPARE(warnings.finish(), files.expectedWarnings(warnedAbout));
        QCOMPARE(qtCancelText(), translated ? QStringLiteral("Отмена") : QStringLiteral("Cancel"));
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
    }
};

QTEST_MAIN(TestQuenlithStartup)
#include "tst_quenlith_startup.moc"
