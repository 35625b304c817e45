// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench_table.h"

#include <QTabWidget>
#include <QtGlobal>

#include "window_size.h"

namespace {

// Figures show the window as it opens on a laptop's 1366 x 768 screen, the
// smallest screen it is made for; its smallest size fits inside that.
QSize figureSize()
{
    return initialWindowSize(QSize(), QSize(1366, 768));
}

} // namespace

const WorkbenchOption *WorkbenchTable::option(const QString &name) const
{
    for (const WorkbenchOption &row : options)
        if (row.name == name)
            return &row;
    return nullptr;
}

const WorkbenchChart *WorkbenchTable::chart(const QString &name) const
{
    for (const WorkbenchChart &row : charts)
        if (row.name == name)
            return &row;
    return nullptr;
}

const WorkbenchTable &velmoraTable()
{
    using Kind = WorkbenchOption::Kind;
    static const WorkbenchTable table{
        QStringLiteral("Velmora"),
        QStringLiteral("scheme"),
        {
            {QStringLiteral("upwind"), {}},
            {QStringLiteral("lax"), {}},
            {QStringLiteral("laxWendroff"), {}},
            {QStringLiteral("highResolution"), QStringLiteral("limiter")},
        },
        // Every figure depends on the pulse, the profile and the spectrum
        // most of all: a Gauss and a super-Gauss figure never share a name.
        {QStringLiteral("pulse")},
        {{QStringLiteral("nx"), QStringLiteral("nxSpinBox")}, {QStringLiteral("nt"), QStringLiteral("ntSpinBox")}},
        {
            {QStringLiteral("pulse"), Kind::Choice, QStringLiteral("pulseComboBox"),
             {QStringLiteral("gauss"), QStringLiteral("super-gauss"), QStringLiteral("rectangle"), QStringLiteral("step")},
             {}, 0, 0, false, "NAME", QT_TRANSLATE_NOOP("Form", "Pulse form: gauss, super-gauss, rectangle or step.")},
            // The spin box reaches 1 and 2 by typing, the slider 16 to 128.
            {QStringLiteral("intervals"), Kind::Number, QStringLiteral("nxSpinBox"), {}, {}, 1, 128, true, "N",
             QT_TRANSLATE_NOOP("Form", "Grid intervals NX: a power of two from 1 to 128.")},
            {QStringLiteral("steps"), Kind::Number, QStringLiteral("ntSpinBox"), {}, {}, 10, 100, false, "N",
             QT_TRANSLATE_NOOP("Form", "Time steps NT, from 10 to 100.")},
            {QStringLiteral("scheme"), Kind::Choice, QStringLiteral("schemeTabs"),
             {QStringLiteral("upwind"), QStringLiteral("lax-friedrichs"), QStringLiteral("lax-wendroff"),
              QStringLiteral("high-resolution")},
             {}, 0, 0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Scheme (its tab): upwind, lax-friedrichs, lax-wendroff or high-resolution.")},
            {QStringLiteral("limiter"), Kind::Choice, QStringLiteral("limiterComboBox"),
             {QStringLiteral("minmod"), QStringLiteral("superbee"), QStringLiteral("mc"), QStringLiteral("van-leer"),
              QStringLiteral("beam-warming"), QStringLiteral("fromm"), QStringLiteral("upwind"),
              QStringLiteral("lax-wendroff")},
             {}, 0, 0, false, "NAME", QT_TRANSLATE_NOOP("Form", "Limiter of the high-resolution scheme.")},
            {QStringLiteral("exact"), Kind::Flag, QStringLiteral("exactCheckBox"), {}, {}, 0, 0, false, nullptr,
             QT_TRANSLATE_NOOP("Form", "Draw the exact solution with the run.")},
            {QStringLiteral("colour-blind-safe"), Kind::Flag, QStringLiteral("colourBlindSafeAction"), {}, {}, 0, 0,
             false, nullptr, QT_TRANSLATE_NOOP("Form", "Draw the schemes in colours told apart under colour blindness.")},
            {QStringLiteral("run"), Kind::Flag, {}, {}, {}, 0, 0, false, nullptr,
             QT_TRANSLATE_NOOP("Form", "Make the whole run first.")},
        },
        {
            {QStringLiteral("profile"), QStringLiteral("profileView"), false, {}},
            {QStringLiteral("dispersion"), QStringLiteral("DispersionView"), true, {}},
            {QStringLiteral("dissipation"), QStringLiteral("DissipationView"), true, {}},
            {QStringLiteral("solution"), QStringLiteral("SolutionView"), true, {}},
            {QStringLiteral("sweby"), QStringLiteral("swebyView"), false, QStringLiteral("limiter")},
            {QStringLiteral("total-variation"), QStringLiteral("totalVariationView"), false, QStringLiteral("limiter")},
            {QStringLiteral("order"), QStringLiteral("orderView"), false, {}},
            {QStringLiteral("window"), {}, true, {}},
        },
        {
            {QStringLiteral("dx"), QStringLiteral("dxValueLabel")},
            {QStringLiteral("dt"), QStringLiteral("dtValueLabel")},
            {QStringLiteral("CFL number"), QStringLiteral("alphaValueLabel")},
            {QStringLiteral("T"), QStringLiteral("tValueLabel")},
        },
        figureSize(),
    };
    return table;
}

const WorkbenchTable &quenlithTable()
{
    using Kind = WorkbenchOption::Kind;
    static const WorkbenchTable table{
        QStringLiteral("Quenlith"),
        QStringLiteral("method"),
        {
            {QStringLiteral("euler"), {}},
            {QStringLiteral("leapFrog"), {}},
            {QStringLiteral("twoStep"), {}},
            {QStringLiteral("rungeKutta"), {}},
        },
        {QStringLiteral("equation")},
        {{QStringLiteral("T"), QStringLiteral("tSpinBox")}, {QStringLiteral("NT"), QStringLiteral("ntSpinBox")}},
        {
            // Figure names use the window's own names of the equations.
            {QStringLiteral("equation"), Kind::Choice, QStringLiteral("equationComboBox"),
             {QStringLiteral("decay"), QStringLiteral("growth"), QStringLiteral("oscillation")},
             {QStringLiteral("decay"), QStringLiteral("grow"), QStringLiteral("oscillate")}, 0, 0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Equation: decay (y' = -y), growth (y' = y) or oscillation (y' = iy).")},
            {QStringLiteral("time"), Kind::Number, QStringLiteral("tSpinBox"), {}, {}, 1, 20, false, "T",
             QT_TRANSLATE_NOOP("Form", "Integration time T, from 1 to 20.")},
            {QStringLiteral("steps"), Kind::Number, QStringLiteral("ntSpinBox"), {}, {}, 2, 100, false, "N",
             QT_TRANSLATE_NOOP("Form", "Steps NT, from 2 to 100.")},
            {QStringLiteral("method"), Kind::Choice, QStringLiteral("methodTabs"),
             {QStringLiteral("euler"), QStringLiteral("leapfrog"), QStringLiteral("two-step"),
              QStringLiteral("runge-kutta")},
             {}, 0, 0, false, "NAME",
             QT_TRANSLATE_NOOP("Form", "Method (its tab): euler, leapfrog, two-step or runge-kutta.")},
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

const WorkbenchTable *workbenchTable(const QString &program)
{
    for (const WorkbenchTable *table : {&velmoraTable(), &quenlithTable()})
        if (table->program == program)
            return table;
    return nullptr;
}

const WorkbenchTable *workbenchTableOf(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    const QWidget *window = widget->window();
    for (const WorkbenchTable *table : {&velmoraTable(), &quenlithTable()})
        if (window->findChild<QTabWidget *>(table->option(table->tabOption)->control))
            return table;
    return nullptr;
}
