// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractAxis;
class QChart;
class QLegendMarker;
QT_CHARTS_END_NAMESPACE

QT_CHARTS_USE_NAMESPACE

// A chart dressed for a saved figure, for as long as the object lives: a
// reader of a hand-out has no pointer to hover with, so every axis the curves
// hang on shows its tick labels (a hidden one takes the place of the
// unlabelled grid axis beside it), an axis without a title takes the name of
// its quantity from the chart's data columns (chart_data.h), and a legend
// under the plot names every named curve. The chart takes the figure's size
// and is laid out at once, and again at its own size when the dress comes
// off, so the window on screen never shows it and is left exactly as it was.
class FigureDress
{
public:
    FigureDress(QChart *chart, const QSizeF &figureSize);
    ~FigureDress();
    FigureDress(const FigureDress &) = delete;
    FigureDress &operator=(const FigureDress &) = delete;

private:
    struct AxisState
    {
        QAbstractAxis *axis;
        bool visible;
        bool labelsVisible;
        QString title;
    };
    struct MarkerState
    {
        QLegendMarker *marker;
        bool visible;
    };

    void layOut();

    QChart *chart;
    QSizeF ownSize;
    QList<AxisState> axes;
    bool legendVisible;
    Qt::Alignment legendAlignment;
    QList<MarkerState> markers;
};
