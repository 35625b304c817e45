// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_value.h"

#include <cmath>

#include <QRegularExpression>
#include <QStringList>

#include "workbench_table.h"

// Converts a decimal option's numbers to text and back, at the option's count of decimals. The
// word builders format each number through decimalText, so zeros are trimmed alike; decimalValues
// goes the other way and gives one number per part, or nothing at the first word it refuses.
QString decimalText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString decimalWord(const QList<double> &values, int decimals)
{
    QStringList words;
    for (double value : values)
        words << decimalText(value, decimals);
    // The first word stays even when it is zero, so {0, 0} gives "0", and a zero before a nonzero
    // part keeps its place: {0, 2} gives "0,2".
    while (words.size() > 1 && words.last() == QLatin1String("0"))
        words.removeLast();
    return words.join(QLatin1Char(','));
}

QString decimalFileWord(const WorkbenchOption &option, const QList<double> &values)
{
    QString word = option.fileWords.value(0) + decimalText(values.value(0), option.decimals);
    if (values.size() > 1) {
        const QString imaginary = decimalText(values[1], option.decimals);
        // Tested after rounding, so an imaginary part of 0.001 at 2 decimals is left out.
        if (imaginary != QLatin1String("0"))
            word += (imaginary.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+")) + imaginary
                    + QLatin1Char('i');
    }
    return word;
}

namespace {

// The decimal places a plain number is written with, not counting the zeros
// after its last other digit: "-1.50" has 1, "2" and "2." have 0.
int placesWritten(const QString &word)
{
    const int point = word.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int last = word.size();
    while (last > point + 1 && word[last - 1] == QLatin1Char('0'))
        --last;
    return last - point - 1;
}

} // namespace

std::optional<QList<double>> decimalValues(const WorkbenchOption &option, const QString &value)
{
    const QStringList words = value.split(QLatin1Char(','));
    if (words.size() > option.parts.size())
        return std::nullopt;
    // The places a spin box keeps: a value between them would be shown, and
    // computed with, as another one.
    const double scale = std::pow(10.0, option.decimals);
    QList<double> values;
    for (int i = 0; i < option.parts.size(); ++i) {
        if (i >= words.size()) {
            values << 0.0;
            continue;
        }
        // Written with digits and a point only: no "inf", "nan" or exponent.
        static const QRegularExpression plainNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
        const QString word = words[i].trimmed();
        const double number = word.toDouble();
        if (!plainNumber.match(word).hasMatch() || !(number >= option.parts[i].lowest && number <= option.parts[i].highest))
            return std::nullopt;
        // A value is taken only when it is one the box shows exactly: zeros
        // after the last place are fine ("0.12500" is 0.125), any other digit
        // is not, however small ("0.125000000001" would be shown, saved and
        // computed with as 0.125). Read from the digits, not from the double,
        // so that no tolerance lets a near value through.
        if (placesWritten(word) > option.decimals)
            return std::nullopt;
        values << std::round(number * scale) / scale;
    }
    return values;
}
