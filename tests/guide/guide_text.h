// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The guide of experiments (docs/experiments.md) as its tests read it: the
// text of one experiment, and a number written as the guide writes it.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>

// The guide's text of experiment `number`: from its heading "## <number>. "
// to the next heading, with every run of white space made one space, so a
// phrase may break across lines in the guide.
inline QString guideSection(int number)
{
    static const QString guide = [] {
        QFile file(QStringLiteral(GUIDE_PATH));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the guide %s", GUIDE_PATH);
        return QString::fromUtf8(file.readAll());
    }();
    const QString heading = QStringLiteral("\n## %1. ").arg(number);
    const int start = guide.indexOf(heading);
    if (start < 0)
        return QString();
    const int end = guide.indexOf(QStringLiteral("\n## "), start + heading.size());
    return guide.mid(start, end < 0 ? -1 : end - start).simplified();
}

// `value` as the guide writes `quoted`: with as many decimals ("0.0041",
// "2.54"), or in the programs' exponent form with as many digits
// ("6.43e-04"), and with a true minus sign in front. A value that rounds to
// zero is written without a sign.
inline QString asQuoted(double value, const QString &quoted)
{
    const int exponent = quoted.indexOf(QLatin1Char('e'));
    const int point = quoted.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : (exponent < 0 ? quoted.size() : exponent) - point - 1;
    QString text = QString::number(value, exponent < 0 ? 'f' : 'e', decimals);
    if (text.startsWith(QLatin1Char('-'))) {
        text.remove(0, 1);
        if (text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
            text.prepend(QChar(0x2212));
    }
    return text;
}

// The guide says `phrase` in the text of experiment `number`.
inline void checkSays(int number, const QString &phrase)
{
    QVERIFY2(guideSection(number).contains(phrase),
             qPrintable(QStringLiteral("experiment %1 does not say \"%2\"").arg(number).arg(phrase)));
}

// The window shows `value`, which the guide quotes as `quoted` inside
// `phrase` (the quoted number alone when no phrase is given), in the text of
// experiment `number`.
inline void checkQuoted(int number, double value, const QString &quoted, const QString &phrase = QString())
{
    QCOMPARE(asQuoted(value, quoted), quoted);
    const QString wanted = phrase.isEmpty() ? quoted : phrase;
    QVERIFY2(wanted.contains(quoted), qPrintable(wanted));
    checkSays(number, wanted);
}
