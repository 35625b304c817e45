// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme_rows.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

Rgb rgbOf(const advection::SchemeColour &colour)
{
    return {colour.red, colour.green, colour.blue};
}

// The core's dashes are Qt's five plain pen styles in Qt's own order and the
// shell's long dash, Qt::CustomDashLine (curve_looks.h).
Qt::PenStyle penStyleOf(advection::SchemeDash dash)
{
    // LongDash is singled out before the cast, because only the five plain dashes share their
    // numbers with Qt's pen styles.
    return dash == advection::SchemeDash::LongDash ? Qt::CustomDashLine : static_cast<Qt::PenStyle>(dash);
}

// The row keeps the address of `facts` rather than a copy, so the argument has to outlive the row.
SchemeRow rowOf(const advection::SchemeFacts &facts)
{
    return {facts.scheme,
            &facts,
            QString::fromLatin1(facts.prefix),
            facts.title,
            QString::fromLatin1(facts.word),
            {rgbOf(facts.standard), rgbOf(facts.colourBlindSafe), penStyleOf(facts.dash)}};
}

} // namespace

static_assert(static_cast<int>(advection::SchemeDash::Solid) == Qt::SolidLine
                  && static_cast<int>(advection::SchemeDash::DashDotDot) == Qt::DashDotDotLine,
              "the core's plain dashes are Qt's pen styles");

// Looked up at every call, since the row stores the untranslated text; a translator installed
// later therefore still takes effect.
QString SchemeRow::title() const
{
    return QCoreApplication::translate("Form", titleText);
}

QString SchemeRow::stabilityReason() const
{
    return QCoreApplication::translate("Form", facts->limit.reason);
}

const std::vector<SchemeRow> &schemeRows()
{
    // Built on the first call and never changed afterwards, so references to its rows stay valid
    // until the program ends.
    static const std::vector<SchemeRow> rows = [] {
        std::vector<SchemeRow> made;
        // By reference: a loop copy would leave each row's `facts` pointing at a variable that is
        // gone.
        for (const advection::SchemeFacts &facts : advection::schemeTable)
            made.push_back(rowOf(facts));
        return made;
    }();
    return rows;
}

const SchemeRow &schemeRow(advection::Scheme scheme)
{
    // The index is not checked, so the table has to list its schemes in the order of the enum's
    // values.
    return schemeRows()[static_cast<std::size_t>(scheme)];
}

QString stabilityWarning(double courantNumber)
{
    QStringList reasons;
    for (const SchemeRow &row : schemeRows())
        if (!advection::withinLimit(row.scheme, courantNumber))
            reasons << row.stabilityReason();
    if (reasons.isEmpty())
        return QString();
    // The number goes into the translated heading alone, with three decimals (1.25 reads 1.250);
    // the reasons are joined on after it, in tab order.
    return QCoreApplication::translate("Form", "α = %1 is a time step longer than the grid allows for some schemes:")
               .arg(courantNumber, 0, 'f', 3)
           + QLatin1Char('\n') + reasons.join(QLatin1Char('\n'));
}
