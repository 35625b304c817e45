// SPDX-License-Identifier: GPL-3.0-or-later
#include "reserved_label.h"

#include <algorithm>

#include <QFontMetrics>

// Keeps a word-wrapped label at least as tall as its tallest reserved text. A layout's width
// reaches heightForWidth, which takes off the margins and asks reservedTextHeight, whose answers
// are kept until the texts, font or alignment change.
ReservedLabel::ReservedLabel(const QStringList &reserved)
    : reserved(reserved)
{
    setWordWrap(true);
}

void ReservedLabel::setReservedTexts(const QStringList &texts)
{
    reserved = texts;
    // Heights kept so far were measured from the old texts.
    heightsByWidth.clear();
    updateGeometry();
}

int ReservedLabel::heightForWidth(int width) const
{
    // The label's own measure of its text, and the same wrap of each
    // reserved text in the width its margins leave.
    int height = QLabel::heightForWidth(width);
    if (reserved.isEmpty())
        return height;
    const QMargins margins = contentsMargins();
    // Width 200 with side margins of 4 and margin() 2 leaves 188; the floor of 1 covers widths the
    // margins use up.
    const int textWidth = std::max(1, width - margins.left() - margins.right() - 2 * margin());
    return std::max(height, reservedTextHeight(textWidth) + margins.top() + margins.bottom() + 2 * margin());
}

int ReservedLabel::reservedTextHeight(int textWidth) const
{
    // The hash is keyed by width alone, so a new font or alignment must empty it.
    if (font() != measuredFont || alignment() != measuredAlignment) {
        heightsByWidth.clear();
        measuredFont = font();
        measuredAlignment = alignment();
    }
    const auto known = heightsByWidth.constFind(textWidth);
    if (known != heightsByWidth.constEnd())
        return *known;
    const QFontMetrics metrics(font());
    int height = 0;
    for (const QString &text : reserved) {
        // The height of 1 << 20 leaves the width as the only limit on wrapping.
        const QRect box = metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap | alignment(), text);
        height = std::max(height, box.height());
    }
    heightsByWidth.insert(textWidth, height);
    return height;
}

int oneLineHeight(const QLabel &label)
{
    const QMargins margins = label.contentsMargins();
    const QRect box =
        label.fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), label.alignment(), QStringLiteral("0"));
    return box.height() + margins.top() + margins.bottom() + 2 * label.margin();
}
