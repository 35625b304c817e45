// SPDX-License-Identifier: GPL-3.0-or-later
#include "method_rows.h"

#include <QCoreApplication>

QString MethodRow::translatedTitle() const
{
    return QCoreApplication::translate("Form", title);
}

namespace {

using integrator::MethodType;

// One colour and one dash per method throughout: Euler red and solid,
// leapfrog green and dashed, two-step blue and dotted, Runge-Kutta magenta
// and dash-dotted. Colour-blind viewers get Okabe and Ito's colours in
// the order of the hues they replace: red by vermillion, green by bluish
// green, blue by blue, magenta by sky blue (their reddish purple comes
// within 14 CIEDE2000 units of vermillion under protanopia). The two
// implicit methods follow: backward Euler dark orange and dash-dot-dotted,
// trapezoidal teal and long-dashed (Qt has five dashes of its own, the
// sixth is the shell's long dash; black is the exact curve's). Okabe and
// Ito's palette has no sixth colour that both deficiencies tell from the
// other five (orange comes within 13 units of vermillion under
// deuteranopia, reddish purple within 13 of blue under protanopia), so the
// safe palette takes dark red (135, 0, 0) and plum (120, 15, 75), each at
// least 23 units from every other curve and from the exact curve's black,
// with normal vision and under either deficiency.
constexpr MethodRows rows{{
    {MethodType::Euler, "euler", QT_TRANSLATE_NOOP("Form", "Euler"),
     {{255, 0, 0}, okabeIto::vermillion, Qt::SolidLine}, "euler"},
    {MethodType::LeapFrog, "leapFrog", QT_TRANSLATE_NOOP("Form", "Leapfrog"),
     {{0, 255, 0}, okabeIto::bluishGreen, Qt::DashLine}, "leapfrog"},
    {MethodType::TwoStep, "twoStep", QT_TRANSLATE_NOOP("Form", "Two-step"),
     {{0, 0, 255}, okabeIto::blue, Qt::DotLine}, "two-step"},
    {MethodType::RungeKutta, "rungeKutta", QT_TRANSLATE_NOOP("Form", "Runge-Kutta"),
     {{255, 0, 255}, okabeIto::skyBlue, Qt::DashDotLine}, "runge-kutta"},
    {MethodType::BackwardEuler, "backwardEuler", QT_TRANSLATE_NOOP("Form", "Backward Euler"),
     {{200, 120, 0}, {135, 0, 0}, Qt::DashDotDotLine}, "backward-euler"},
    {MethodType::Trapezoidal, "trapezoidal", QT_TRANSLATE_NOOP("Form", "Trapezoidal"),
     {{0, 128, 128}, {120, 15, 75}, Qt::CustomDashLine}, "trapezoidal"},
}};

// Row i is the method of value i, which the core's arrays and the tab widget
// index by.
constexpr bool inTabOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].method) != i)
            return false;
    return true;
}
static_assert(inTabOrder(), "the method rows must stand in the order of MethodType");

} // namespace

const MethodRows &methodRows()
{
    return rows;
}
