// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

// The one way an item of a combo box carries an enum value: as the whole
// number of the value in its item data, read back by the same cast. A
// setting read from the command line or a test sees the plain number.
template <typename Enum>
void addChoice(QComboBox *box, const QString &text, Enum value)
{
    box->addItem(text, static_cast<int>(value));
}

// The enum value of the selected item; `fallback` when none is selected or
// its data is no whole number.
template <typename Enum>
Enum selectedChoice(const QComboBox *box, Enum fallback)
{
    bool isNumber = false;
    const int value = box->currentData().toInt(&isNumber);
    return isNumber ? static_cast<Enum>(value) : fallback;
}
