// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "compare_window.h"
#include "curve_looks.h"
#include "model_problem.h"
#include "order_study.h"

// "Compare methods": every method of the rows (method_rows.h) over the
// window's [0, T] in NT steps against the exact e^{λt}, Re y in one chart and,
// for a complex λ, Im y in a second; a table of each method's error at T, its
// largest error over the run, |R(z)| at z = λΔt and its observed order. With
// two grids the same for half the steps.

// The window's settings, copied: all a comparison depends on.
struct MethodComparisonSettings
{
    integrator::ModelEquation equation = integrator::EquationType::Decay;
    int integrationTime = 1;
    int steps = 2;
    CurvePalette palette = CurvePalette::Standard;
};

// The comparison's texts, translated on the GUI thread before a job goes to
// the thread pool.
struct MethodComparisonTexts
{
    QStringList titles; // one per row of methods
    QStringList columns;
    QString realTitle;
    QString imaginaryTitle;
    QString exact;          // the exact solution's curve
    QString coarser;        // "%1, NT = %2": a method on the coarser grid
    QString tooCoarse;      // "%1, steps still too coarse"
    QString exactToRoundOff;
    QString notConverging;
    QString asLargeAsSolution;
    QString notYetAsymptotic;
    QString noValue; // an error that is no finite number: a singular step, or past the doubles
};
MethodComparisonTexts methodComparisonTexts();

// The comparison itself, a pure function of its arguments (it runs on the
// thread pool): curves in each row's look at x = t/T as the tabs draw them,
// the table rows in row order, the coarser grid's after them.
Comparison compareEveryMethod(const MethodComparisonSettings &settings, const MethodComparisonTexts &texts,
                              bool twoGrids);

// The table's numbers as the window writes them.
namespace methodNumber {
QString error(double value);         // 1.234e-02
QString amplification(double value); // 1.0000, as the stability readouts
QString order(const integrator::OrderReading &reading, const MethodComparisonTexts &texts);
} // namespace methodNumber
