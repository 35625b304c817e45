// SPDX-License-Identifier: GPL-3.0-or-later
#include "order_chart.h"

#include <QLabel>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart_data.h"
#include "chart_parts.h"
#include "chart_pieces.h"
#include "curve_refill.h"
#include "method_rows.h"

namespace {

// An order measured while the halving before still disagrees: marked with
// the asterisk the footnote explains.
bool unsettled(const integrator::OrderReading &reading)
{
    // A verdict without a measured number gets no asterisk, even with stillTooCoarse set, and does
    // not bring up the footnote.
    return reading.verdict == integrator::OrderVerdict::Measured && reading.stillTooCoarse;
}

// The axis gets no range or base here: refill sets both from the study, because they depend on T
// and on the errors found.
QLogValueAxis *createLogAxis(const QString &labelFormat)
{
    auto *axis = new QLogValueAxis;
    hideLineKeepGrid(axis);
    axis->setLabelFormat(labelFormat);
    axis->setLabelsVisible(true);
    return axis;
}

} // namespace

OrderChart::OrderChart()
{
    auto *chart = new QChart;
    // Hidden before it holds series: a legend hidden later lays out a marker
    // for each of them first.
    chart->legend()->hide();
    for (const MethodRow &row : methodRows()) {
        QLineSeries *curve = createLineSeries(row.objectName("OrderSeries"), Qt::black);
        curve->setName(row.translatedTitle());
        // The slot is the method's enum value, the same index that series() and orderLabel() use,
        // so a lookup does not depend on the order of this loop.
        curves[static_cast<int>(row.method)] = curve;
        chart->addSeries(curve);
    }
    marker = createMarkerSeries(QStringLiteral("orderMarkerSeries"));
    marker->setName(tr("current \u2206t"));
    chart->addSeries(marker);
    chart->setTitle(tr("Order of accuracy"));
    setDataColumns(chart, {QStringLiteral("\u0394t"), QStringLiteral("error at T")});

    stepAxis = createLogAxis(QStringLiteral("%g"));
    stepAxis->setTitleText(tr("\u2206t"));
    errorAxis = createLogAxis(QStringLiteral("%.0e"));
    chart->addAxis(stepAxis, Qt::AlignBottom);
    chart->addAxis(errorAxis, Qt::AlignLeft);
    // Qt attaches a series only to an axis its chart already holds, so this comes after both
    // addAxis calls. The loop takes in the marker series too, which keeps the markers on the same
    // logarithmic scales as the curves.
    for (QAbstractSeries *s : chart->series()) {
        s->attachAxis(stepAxis);
        s->attachAxis(errorAxis);
    }
    chartView = createTheoryView(chart, QStringLiteral("orderView"));

    for (const MethodRow &row : methodRows())
        orderLabels[static_cast<int>(row.method)] = createReadoutLabel(row.objectName("OrderLabel"));
    footnote = createReadoutLabel(QStringLiteral("orderFootnoteLabel"));
    footnote->setText(tr("* steps still too coarse for the order to show"));
    // Its room stays when it is hidden: a pick on the stability map beside
    // it changes the study, and the map must not move under the pointer.
    QSizePolicy keepRoom = footnote->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    footnote->setSizePolicy(keepRoom);
    footnote->hide();
}

void OrderChart::show(const integrator::ModelEquation &equation, double integrationTime, int steps, double timeStep)
{
    // An empty study means the first call. After that the end errors of every NT are at hand, so
    // moving NT alone skips the costly part and goes straight to the markers.
    if (study.steps.empty() || equation != studiedEquation || integrationTime != studiedT) {
        // The member study is a reference into studyView, so this assignment renews what it reads
        // as well. The equation and T are stored before refill, which takes the axis ranges from
        // studiedT.
        studyView = quenlithViews::orderStudyView(equation, integrationTime);
        studiedEquation = equation;
        studiedT = integrationTime;
        refill();
    }

    // One marker on each curve at the current NT.
    QList<QPointF> markers;
    for (const MethodRow &row : methodRows()) {
        const double error = integrator::endError(study, row.method, steps);
        // A method whose error cannot be drawn at this NT gets no marker, so there may be fewer
        // markers than methods and their positions in the list do not identify a method.
        if (drawable(error))
            markers.append(QPointF(timeStep, error));
    }
    refillCurve(marker, markers);
}

void OrderChart::refill()
{
    bool anyMarked = false;
    // Starting values that the first drawable error replaces: an error of 0.01 makes both 0.01. If
    // no error can be drawn, orderAxes receives infinity and 0 as they stand.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0.0;
    for (const MethodRow &row : methodRows()) {
        const std::vector<double> &errors = study.of(row.method);
        QList<QPointF> curve;
        curve.reserve(static_cast<int>(errors.size()));
        for (size_t i = 0; i < errors.size(); ++i) {
            if (!drawable(errors[i]))
                continue;
            // Entry i of timeSteps belongs to entry i of errors. Skipping an error leaves out its
            // point without shifting the later ones to a wrong step.
            curve.append(QPointF(study.timeSteps[i], errors[i]));
            smallest = std::min(smallest, errors[i]);
            largest = std::max(largest, errors[i]);
        }
        refillCurve(series(row.method), curve);
        const integrator::OrderReading &reading = studyView.readings[static_cast<int>(row.method)];
        orderLabel(row.method)->setText(orderText(reading, row.translatedTitle()));
        orderLabel(row.method)->setToolTip(orderToolTip(reading, row.translatedTitle()));
        anyMarked = anyMarked || unsettled(reading);
    }
    footnote->setVisible(anyMarked);

    // One pair of ranges for all methods, taken after the loop has seen each of them, so that
    // their slopes can be compared in one picture.
    const quenlithViews::OrderAxes axes = quenlithViews::orderAxes(studiedT, smallest, largest);
    stepAxis->setRange(axes.shortestStep, axes.longestStep);
    // Grid lines of a logarithmic axis fall on powers of its base. With decadesPerLine 2 the base
    // is 100, and a range from lowDecade -6 to highDecade 0 has lines at 1e-6, 1e-4, 1e-2 and 1.
    errorAxis->setBase(std::pow(10.0, axes.decadesPerLine));
    errorAxis->setRange(std::pow(10.0, axes.lowDecade), std::pow(10.0, axes.highDecade));
}

// The core's verdict, short enough for the readout's line: a number only
// where it measured one, marked with an asterisk (explained by the footnote
// and the readout's tooltip) where the halving before disagrees by more than
// the core's settled spread.
QString OrderChart::orderText(const integrator::OrderReading &reading, const QString &title)
{
    switch (reading.verdict) {
    case integrator::OrderVerdict::Measured: {
        // An order of 1.978 reads "1.98", or "1.98*" while it is unsettled.
        QString order = QString::number(reading.order, 'f', 2);
        if (unsettled(reading))
            order += QLatin1Char('*');
        return tr("%1: observed order %2").arg(title, order);
    }
    case integrator::OrderVerdict::ExactToRoundOff:
        return tr("%1: exact to round-off").arg(title);
    case integrator::OrderVerdict::NotConverging:
        return tr("%1: not converging").arg(title);
    case integrator::OrderVerdict::AsLargeAsSolution:
        return tr("%1: error as large as the solution").arg(title);
    case integrator::OrderVerdict::NotYetAsymptotic:
        return tr("%1: not yet in the asymptotic range").arg(title);
    case integrator::OrderVerdict::NoOrder:
        // Leaves the switch for the dash below, which stands where the number would be. Without a
        // default label, the compiler can warn when a new verdict is not handled here.
        break;
    }
    return tr("%1: observed order %2").arg(title, QStringLiteral("\u2014"));
}

QString OrderChart::orderToolTip(const integrator::OrderReading &reading, const QString &title)
{
    // The empty text also matters to refill: set as the tooltip, it removes the one an earlier
    // study left on the label.
    if (!unsettled(reading))
        return QString();
    return tr("%1: observed order %2, steps still too coarse for the order to show")
        .arg(title, QString::number(reading.order, 'f', 2));
}

void OrderChart::highlight(int selectedTab)
{
    // Goes through all the methods, not just the selected one, so the curve that stood out before
    // gets its new opacity too.
    for (const MethodRow &row : methodRows()) {
        series(row.method)->setOpacity(opacityFor(row, selectedTab));
        drawFadedAsOnePath(series(row.method));
    }
}

void OrderChart::applyLook(integrator::MethodType method, const CurveLook &look, const QColor &text)
{
    applyCurveLook(series(method), look, true);
    // Repeated after the look has been applied, as highlight does after a change of opacity.
    drawFadedAsOnePath(series(method));
    colourReadout(orderLabel(method), text);
}
