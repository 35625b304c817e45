// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QVariant>

// The one way an item of a choice box carries its enum value: as the int of
// the value in the item's data, read back by the same cast.
template <typename Enum>
void addEnumItem(QComboBox *box, const QString &text, Enum value)
{
    box->addItem(text, QVariant(static_cast<int>(value)));
}

template <typename Enum>
Enum currentEnum(const QComboBox *box)
{
    return static_cast<Enum>(box->currentData().toInt());
}
