// SPDX-License-Identifier: GPL-3.0-or-later
#include "quenlith_table.h"

#include "method_rows.h"
#include "run_controls.h"
#include "window_size.h"

namespace {

// Figures show the window as it opens on a laptop's 1366 x 768 screen, the
// smallest screen it is made for; its smallest size fits inside that.
QSize figureSize()
{
    return initialWindowSize(QSize(), QSize(1366, 768));
}

// The tabs, one per method row, named by the prefix of their parts.
QList<WorkbenchTab> methodTabs()
{
    QList<WorkbenchTab> tabs;
    for (const MethodRow &row : methodRows())
        tabs.append({QLatin1String(row.name), {}});
    return tabs;
}

// The methods' words on the command line, in tab order.
QStringList methodWords()
{
    QStringList words;
    for (const MethodRow &row : methodRows())
        words.append(QLatin1String(row.word));
    return words;
}

// λ of y' = λy: "-50" or "-1,2" (Re λ, Im λ), said only beside --equation
// custom; in figure names "lambda-1+2i".
WorkbenchOption lambdaOption()
{
    WorkbenchOption lambda = decimalOption(
        QStringLiteral("lambda"), QStringLiteral("lambda"),
        {{QStringLiteral("lambdaRealSpinBox"), RunControls::lowestRealLambda, RunControls::highestRealLambda},
         {QStringLiteral("lambdaImagSpinBox"), RunControls::lowestImagLambda, RunControls::highestImagLambda}},
        RunControls::lambdaDecimals, "RE[,IM]",
        QT_TRANSLATE_NOOP("Form", "\u03bb of y' = \u03bby (with --equation custom): Re \u03bb from -100 to 10, or Re "
                                  "and Im after a comma, Im \u03bb from -100 to 100; two decimals."));
    lambda.onlyWhileOption = QStringLiteral("equation");
    lambda.onlyWhileWord = QStringLiteral("custom");
    return lambda;
}

} // namespace

const WorkbenchTable &quenlithTable()
{
    using Kind = WorkbenchOption::Kind;
    static const WorkbenchTable table{
        QStringLiteral("Quenlith"),
        QStringLiteral("method"),
        methodTabs(),
        {QStringLiteral("equation"), QStringLiteral("lambda")},
        {{QStringLiteral("T"), QStringLiteral("tSpinBox")}, {QStringLiteral("NT"), QStringLiteral("ntSpinBox")}},
        {
            // Figure names use the window's own names of the equations.
            {QStringLiteral("equation"), Kind::Choice, QStringLiteral("equationComboBox"),
             {QStringLiteral("decay"), QStringLiteral("growth"), QStringLiteral("oscillation"), QStringLiteral("custom")},
             {QStringLiteral("decay"), QStringLiteral("grow"), QStringLiteral("oscillate"), QStringLiteral("custom")}, 0,
             0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Equation: decay (y' = -y), growth (y' = y), oscillation (y' = iy) or custom "
                                       "(y' = \u03bby, with --lambda).")},
            lambdaOption(),
            {QStringLiteral("time"), Kind::Number, QStringLiteral("tSpinBox"), {}, {}, 1, 20, false, "T",
             QT_TRANSLATE_NOOP("Form", "Integration time T, from 1 to 20.")},
            {QStringLiteral("steps"), Kind::Number, QStringLiteral("ntSpinBox"), {}, {}, 2, 100, false, "N",
             QT_TRANSLATE_NOOP("Form", "Steps NT, from 2 to 100.")},
            {QStringLiteral("method"), Kind::Choice, QStringLiteral("methodTabs"), methodWords(), {}, 0, 0, false,
             "NAME",
             // The words follow from the rows (command_line.cpp).
             QT_TRANSLATE_NOOP("Form", "Method (its tab): %1.")},
            {QStringLiteral("colour-blind-safe"), Kind::Flag, QStringLiteral("colourBlindSafeAction"), {}, {}, 0, 0,
             false, nullptr, QT_TRANSLATE_NOOP("Form", "Draw the methods in colours told apart under colour blindness.")},
            {QStringLiteral("run"), Kind::Flag, {}, {}, {}, 0, 0, false, nullptr,
             QT_TRANSLATE_NOOP("Form", "Make the whole run first.")},
        },
        {
            {QStringLiteral("solution"), QStringLiteral("View"), true, {}},
            {QStringLiteral("local-error"), QStringLiteral("localErrorView"), false, {}},
            {QStringLiteral("global-error"), QStringLiteral("globalErrorView"), false, {}},
            {QStringLiteral("stability"), QStringLiteral("stabilityView"), false, {}},
            {QStringLiteral("order"), QStringLiteral("orderView"), false, {}},
            {QStringLiteral("window"), {}, true, {}},
        },
        {{QStringLiteral("dt"), QStringLiteral("dtValueLabel")}},
        figureSize(),
    };
    return table;
}
