// SPDX-License-Identifier: GPL-3.0-or-later
#include "reserved_label.h"

#include <algorithm>

#include <QFontMetrics>

ReservedLabel::ReservedLabel(const QStringList &reserved)
    : reserved(reserved)
{
    setWordWrap(true);
}

void ReservedLabel::setReservedTexts(const QStringList &texts)
{
    reserved = texts;
    updateGeometry();
}

int ReservedLabel::heightForWidth(int width) const
{
    // The label's own measure of its text, and the same wrap of each
    // reserved text in the width its margins leave.
    int height = QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(1, width - margins.left() - margins.right() - 2 * margin());
    const QFontMetrics metrics(font());
    for (const QString &text : reserved) {
        const QRect box = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap | alignment(), text);
        height = std::max(height, box.height() + margins.top() + margins.bottom() + 2 * margin());
    }
    return height;
}

int oneLineHeight(const QLabel &label)
{
    const QMargins margins = label.contentsMargins();
    const QRect box =
        label.fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), label.alignment(), QStringLiteral("0"));
    return box.height() + margins.top() + margins.bottom() + 2 * label.margin();
}
