// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QList>
#include <QString>

struct WorkbenchOption;

// The value of a decimal option (workbench_table.h) as words and back.

// One number as its spin box shows it, without the zeros after the last
// digit that counts: -50.00 is "-50", 0.125 is "0.125", -0.00 is "0".
QString decimalText(double value, int decimals);

// The numbers of a decimal option as the command line and setups write them:
// "-50", "-1,2" (a trailing 0 part is left out).
QString decimalWord(const QList<double> &values, int decimals);

// The same in a figure name, after the option's prefix: "k0.125", "lambda-1+2i".
QString decimalFileWord(const WorkbenchOption &option, const QList<double> &values);

// The numbers a decimal option's value gives, one per part (a part left out
// is 0); none when the value is not plain numbers separated by commas
// (no exponent, no "inf"), has more parts than the option, has more places
// than its spin boxes show (zeros after the last place do not count: "0.12500"
// is 0.125, "0.125000000001" is refused), or has a number outside its part's bounds.
std::optional<QList<double>> decimalValues(const WorkbenchOption &option, const QString &value);
