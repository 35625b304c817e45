// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench_table.h"

#include <QVariant>
#include <QWidget>

namespace {

// The window's dynamic property that points at its table.
constexpr char tableProperty[] = "workbenchTable";

} // namespace

// Builds decimal options and ties each window to its table through a dynamic property, which
// lookups from a child widget find by climbing the parents. Name searches return the first match
// as a pointer into the table's own lists, so it holds only while those lists stay unchanged.
WorkbenchOption decimalOption(const QString &name, const QString &filePrefix, const QList<DecimalPart> &parts,
                              int decimals, const char *valueName, const char *description)
{
    // The first part's control stands for the option; value(0) gives a default-constructed part if
    // the list is empty.
    WorkbenchOption option{name, WorkbenchOption::Kind::Decimal, parts.value(0).control, {}, {filePrefix}, 0, 0,
                           false, valueName, description};
    option.parts = parts;
    option.decimals = decimals;
    return option;
}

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

void setWorkbenchTable(QWidget &window, const WorkbenchTable &table)
{
    // Only the address is stored, so the table must outlive every lookup through the window; a
    // temporary would leave it dangling.
    window.setProperty(tableProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&table)));
}

const WorkbenchTable *workbenchTableOf(const QWidget *widget)
{
    // The search starts at the widget itself, and the nearest owner with the property wins.
    for (const QWidget *owner = widget; owner; owner = owner->parentWidget()) {
        const QVariant table = owner->property(tableProperty);
        if (table.isValid())
            return reinterpret_cast<const WorkbenchTable *>(table.value<quintptr>());
    }
    return nullptr;
}
