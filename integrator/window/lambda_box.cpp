// SPDX-License-Identifier: GPL-3.0-or-later
#include "lambda_box.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "decimal_value.h"

LambdaBox::LambdaBox(const QString &name, QWidget *parent) : QDoubleSpinBox(parent), name(name) {}

QString LambdaBox::typedNumber(const QString &input) const
{
    QString text = input;
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    return text.trimmed();
}

QValidator::State LambdaBox::validate(QString &input, int &position) const
{
    const QValidator::State state = QDoubleSpinBox::validate(input, position);
    // Digits with a point and a sign are a number on its way, whatever its
    // size and places: shown as typed until Return says whether it is taken.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (state == QValidator::Invalid && plainNumber.match(typedNumber(input)).hasMatch())
        return QValidator::Intermediate;
    return state;
}

void LambdaBox::fixup(QString &input) const
{
    const QString typed = typedNumber(input);
    if (!typed.isEmpty())
        emit refused(QCoreApplication::translate("Form", "%1 takes a number from %2 to %3 with at most %4 decimals, not \"%5\"")
                         .arg(name, decimalText(minimum(), decimals()), decimalText(maximum(), decimals()))
                         .arg(decimals())
                         .arg(typed));
    QDoubleSpinBox::fixup(input);
}
