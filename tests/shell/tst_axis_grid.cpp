// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <QtCharts/QValueAxis>
#include <QtCharts/QLogValueAxis>

#include "axis_grid.h"

// Checks that styleAxisGrid shows an axis's grid in gray, two pixels wide, and leaves its dash
// style, line, labels and range alone. The same steps run on a linear and a logarithmic axis.
QT_CHARTS_USE_NAMESPACE

class TestAxisGrid : public QObject
{
    Q_OBJECT

private slots:
    void gridIsGrayTwoPixelsWideAndShown()
    {
        QValueAxis linear;
        linear.setRange(-3, 3);
        QLogValueAxis logarithmic;
        // The casts give both pointers one type, which the braced list needs.
        for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(&linear),
                                    static_cast<QAbstractAxis *>(&logarithmic)}) {
            // Hidden first, so the visibility check passes only if styleAxisGrid shows the grid.
            axis->setGridLineVisible(false);
            QPen dashed = axis->gridLinePen();
            dashed.setStyle(Qt::DashLine);
            axis->setGridLinePen(dashed);
            axis->setLineVisible(false);
            axis->setLabelsVisible(false);

            styleAxisGrid(axis);

            QVERIFY(axis->isGridLineVisible());
            QCOMPARE(axis->gridLinePen().width(), 2);
            QCOMPARE(axis->gridLinePen().color(), QColor(Qt::gray));
            // Only width and colour change; the rest of the axis is left alone.
            QCOMPARE(axis->gridLinePen().style(), Qt::DashLine);
            QVERIFY(!axis->isLineVisible());
            QVERIFY(!axis->labelsVisible());
        }
        QCOMPARE(linear.min(), -3.0);
        QCOMPARE(linear.max(), 3.0);
    }
};

QTEST_MAIN(TestAxisGrid)
#include "tst_axis_grid.moc"
