// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>

// One part of λ typed by the student. A number outside the range or with
// more places than the box shows stays visible while it is typed (a plain
// spin box would swallow the key, so "20" in a box that reaches 10 silently
// became 2); on Return or leaving the box it is refused, the value before
// it comes back, and refused() says why in the words the command line uses.
class LambdaBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    // `name` is the part as the message names it: "Re λ", "Im λ".
    explicit LambdaBox(const QString &name, QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

signals:
    // "Re λ takes a number from -100 to 10 with at most 2 decimals, not "20"".
    void refused(const QString &message) const;

private:
    // The typed number without prefix, suffix and spaces.
    QString typedNumber(const QString &input) const;

    QString name;
};
