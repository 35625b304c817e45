// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme_rows.h"

#include <QCoreApplication>

QString SchemeRow::title() const
{
    return QCoreApplication::translate("Form", titleText);
}

const std::vector<SchemeRow> &schemeRows()
{
    using advection::Scheme;
    // The standard colours are Qt's red, dark green, blue and magenta; the
    // colour-blind-safe ones the Okabe-Ito hues that replace them, magenta
    // by sky blue (their reddish purple comes within 14 CIEDE2000 units of
    // vermillion under protanopia); leapfrog, the fifth, is orange, and black
    // when safe (Okabe-Ito orange comes within 13 units of vermillion under
    // deuteranopia).
    // Dashes in row order: solid, dash, dot, dash-dot, dash-dot-dot, so the
    // five order curves part without any colour.
    static const std::vector<SchemeRow> rows{
        {Scheme::Upwind, QStringLiteral("upwind"), QT_TRANSLATE_NOOP("Form", "Upwind"), QStringLiteral("upwind"),
         {{255, 0, 0}, okabeIto::vermillion, Qt::SolidLine}},
        {Scheme::Lax, QStringLiteral("lax"), QT_TRANSLATE_NOOP("Form", "Lax-Friedrichs"),
         QStringLiteral("lax-friedrichs"), {{0, 128, 0}, okabeIto::bluishGreen, Qt::DashLine}},
        {Scheme::LaxWendroff, QStringLiteral("laxWendroff"), QT_TRANSLATE_NOOP("Form", "Lax-Wendroff"),
         QStringLiteral("lax-wendroff"), {{0, 0, 255}, okabeIto::blue, Qt::DotLine}},
        {Scheme::HighResolution, QStringLiteral("highResolution"), QT_TRANSLATE_NOOP("Form", "High resolution"),
         QStringLiteral("high-resolution"), {{255, 0, 255}, okabeIto::skyBlue, Qt::DashDotLine}},
        {Scheme::LeapFrog, QStringLiteral("leapFrog"), QT_TRANSLATE_NOOP("Form", "Leapfrog"), QStringLiteral("leapfrog"),
         {{255, 140, 0}, okabeIto::black, Qt::DashDotDotLine}},
    };
    return rows;
}

const SchemeRow &schemeRow(advection::Scheme scheme)
{
    return schemeRows()[static_cast<std::size_t>(scheme)];
}
