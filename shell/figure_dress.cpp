// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_dress.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QSet>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QXYSeries>

namespace {

// The axes the chart's series hang on.
QSet<QAbstractAxis *> seriesAxes(const QChart *chart)
{
    QSet<QAbstractAxis *> attached;
    for (QAbstractSeries *series : chart->series())
        for (QAbstractAxis *axis : series->attachedAxes())
            attached.insert(axis);
    return attached;
}

// The bars' own index axis is hidden on purpose: bar j stands at j on it.
bool onlyBarsHangOn(const QChart *chart, const QAbstractAxis *axis)
{
    for (QAbstractSeries *series : chart->series())
        if (series->attachedAxes().contains(const_cast<QAbstractAxis *>(axis))
            && !qobject_cast<QAbstractBarSeries *>(series))
            return false;
    return true;
}

// Whether the series puts anything on the picture: a curve needs a point.
bool isDrawn(const QAbstractSeries *series)
{
    if (!series || !series->isVisible())
        return false;
    const auto *curve = qobject_cast<const QXYSeries *>(series);
    return !curve || curve->count() > 0;
}

} // namespace

FigureDress::FigureDress(QChart *chart, const QSizeF &figureSize)
    : chart(chart), ownSize(chart->size()), legendVisible(chart->legend()->isVisible()), legendAlignment(chart->legend()->alignment())
{
    for (QAbstractAxis *axis : chart->axes())
        axes.append({axis, axis->isVisible(), axis->labelsVisible(), axis->titleText()});
    const QList<QLegendMarker *> legendMarkers = chart->legend()->markers();
    for (QLegendMarker *marker : legendMarkers)
        markers.append({marker, marker->isVisible()});

    const QSet<QAbstractAxis *> attached = seriesAxes(chart);
    const QStringList columns = chart->property("dataColumns").toStringList();
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // The curves' axis of this orientation: a shown one if there is one,
        // else the hidden one, which then draws the grid in place of the
        // unlabelled axis that did.
        QAbstractAxis *labelled = nullptr;
        for (QAbstractAxis *axis : chart->axes(orientation))
            if (attached.contains(axis) && axis->isVisible() && !onlyBarsHangOn(chart, axis) && !labelled)
                labelled = axis;
        if (!labelled) {
            for (QAbstractAxis *axis : chart->axes(orientation))
                if (attached.contains(axis) && !onlyBarsHangOn(chart, axis) && !labelled)
                    labelled = axis;
            if (!labelled)
                continue;
            for (QAbstractAxis *axis : chart->axes(orientation))
                if (!attached.contains(axis))
                    axis->setVisible(false);
            labelled->setVisible(true);
        }
        labelled->setLabelsVisible(true);
        const int column = orientation == Qt::Horizontal ? 0 : 1;
        // The data file's column names are English and stable; the figure
        // shows them in the window's language where the catalogue has them
        // ("global error" is a hover text of the window as well).
        if (labelled->titleText().isEmpty() && column < columns.size())
            labelled->setTitleText(QCoreApplication::translate("Form", columns[column].toUtf8().constData()));
    }

    // A legend entry for every named series drawn (a snapshot by its time);
    // the unnamed markers and bars stay out of it, and so does a curve
    // without points or hidden (the exact solution while it is not asked
    // for), which the picture does not show.
    int entries = 0;
    for (QLegendMarker *marker : chart->legend()->markers()) {
        const bool named = !marker->label().isEmpty() && isDrawn(marker->series());
        marker->setVisible(named);
        entries += named ? 1 : 0;
    }
    // A row under the plot shares its width among the entries and elides
    // them beyond four or so ("t = 1…"); a column beside it gives each its
    // whole text.
    chart->legend()->setAlignment(entries > 4 ? Qt::AlignRight : Qt::AlignBottom);
    chart->legend()->setVisible(true);
    chart->resize(figureSize);
    layOut();
}

FigureDress::~FigureDress()
{
    for (const AxisState &state : axes) {
        state.axis->setTitleText(state.title);
        state.axis->setLabelsVisible(state.labelsVisible);
        state.axis->setVisible(state.visible);
    }
    const QList<QLegendMarker *> now = chart->legend()->markers();
    for (const MarkerState &state : markers)
        if (now.contains(state.marker))
            state.marker->setVisible(state.visible);
    chart->legend()->setAlignment(legendAlignment);
    chart->legend()->setVisible(legendVisible);
    chart->resize(ownSize);
    layOut();
}

void FigureDress::layOut()
{
    if (QGraphicsLayout *layout = chart->layout()) {
        layout->invalidate();
        layout->activate();
        // A chart that sets its own plot area in answer to the first pass
        // (equal scale) asks for a second to set its axes around it.
        if (!layout->isActivated())
            layout->activate();
    }
}
