// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the guide's experiment 4 (docs/experiments.md) that uses
// Velmora's compare window: the settings of the experiment, the window
// opened by its button, and every number the guide quotes read off its table
// and looked up in the experiment's text, as tst_experiments does for the
// rest of the guide.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "compare_window.h"
#include "compare_window_view.h"
#include "form.h"
#include "guide_text.h"
#include "scheme_rows.h"

namespace {

// The table's cell of `scheme` (the coarser grid's line with `coarser`).
QString cell(const CompareWindow &compare, advection::Scheme scheme, int column, bool coarser = false)
{
    const int rows = int(schemeRows().size());
    return compare.compareTable->item((coarser ? rows : 0) + static_cast<int>(scheme), column)->text();
}

} // namespace

class TestCompareExperiment : public QObject
{
    Q_OBJECT

private slots:
    void laxWendroffOvershootsInTheCompareWindow()
    {
        const QString text = guideSection(4);
        QVERIFY(text.contains(QStringLiteral("Pulse Rectangle, NX = 64, NT = 40")));
        QVERIFY(text.contains(QStringLiteral("View → Compare schemes")));
        Form window;
        window.findChild<QComboBox *>(QStringLiteral("pulseComboBox"))->setCurrentIndex(int(advection::Pulse::Rectangle));
        window.findChild<QSpinBox *>(QStringLiteral("nxSpinBox"))->setValue(64);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(40);
        QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("limiterComboBox"))->currentText(), QStringLiteral("Minmod"));
        window.findChild<QPushButton *>(QStringLiteral("compareButton"))->click();
        auto *compare = window.findChild<CompareWindow *>(QStringLiteral("compareWindow"));
        QVERIFY(compare);
        QTRY_VERIFY(compare->isUpToDate());
        // Every line the experiment reads is in sight as the window opens.
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        QTRY_COMPARE_WITH_TIMEOUT(compareView::tableOutOfSight(*compare->compareTable), QString(), 5000);

        using advection::Scheme;
        const auto quoted = [&text](const QString &value, const QString &phrase) {
            QVERIFY2(text.contains(phrase.arg(value)), qPrintable(phrase.arg(value)));
        };
        quoted(cell(*compare, Scheme::LaxWendroff, 3), QStringLiteral("Lax-Wendroff overshoots by %1"));
        QCOMPARE(cell(*compare, Scheme::LaxWendroff, 4), cell(*compare, Scheme::LaxWendroff, 3)); // "by as much"
        quoted(cell(*compare, Scheme::LaxWendroff, 2), QStringLiteral("rectangle's 2 to %1"));
        for (Scheme scheme : {Scheme::Upwind, Scheme::HighResolution})
            for (int column : {3, 4})
                quoted(cell(*compare, scheme, column), QStringLiteral("an overshoot of %1"));
        quoted(cell(*compare, Scheme::HighResolution, 1), QStringLiteral("L1 error %1"));
        quoted(cell(*compare, Scheme::Upwind, 1), QStringLiteral("against upwind's %1"));
        quoted(cell(*compare, Scheme::LaxWendroff, 1), QStringLiteral("Lax-Wendroff's %1"));
        // "the high-resolution scheme ends nearest the exact solution"
        for (const SchemeRow &row : schemeRows())
            QVERIFY(cell(*compare, Scheme::HighResolution, 1).toDouble() <= cell(*compare, row.scheme, 1).toDouble());

        compare->twoGridsCheckBox->setChecked(true);
        QTRY_VERIFY(compare->isUpToDate());
        quoted(cell(*compare, Scheme::Upwind, 1, true), QStringLiteral("(upwind's %1)"));
        quoted(cell(*compare, Scheme::LaxWendroff, 3, true), QStringLiteral("overshoot stays (%1)"));
        // "every scheme's error but Beam-Warming's about doubles (...; Beam-Warming's
        // grows by about a third)"
        QVERIFY(text.contains(QStringLiteral("every scheme's error but Beam-Warming's about doubles")));
        QVERIFY(text.contains(QStringLiteral("Beam-Warming's grows by about a third")));
        for (const SchemeRow &row : schemeRows()) {
            const double ratio = cell(*compare, row.scheme, 1, true).toDouble() / cell(*compare, row.scheme, 1).toDouble();
            const bool third = row.scheme == Scheme::BeamWarming;
            QVERIFY2(third ? ratio > 1.25 && ratio < 1.45 : ratio > 1.6 && ratio < 2.6,
                     qPrintable(row.title() + QString::number(ratio)));
        }
    }
};

QTEST_MAIN(TestCompareExperiment)
#include "tst_compare_experiment.moc"
