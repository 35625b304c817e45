// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStringList>

// A word-wrapped readout as tall, at any width, as the tallest of the texts
// it may show: a new verdict (a number, then words on two lines) moves
// nothing under it, and the layout around it is the same whatever it says.
// The height follows the label's font, so a zoom still gives it its room.
class ReservedLabel : public QLabel
{
public:
    explicit ReservedLabel(const QStringList &reserved);

    // The texts to keep room for, besides the one shown.
    void setReservedTexts(const QStringList &reserved);

    int heightForWidth(int width) const override;

private:
    // The tallest reserved text's height, wrapped in a text width, measured
    // once per width for the font and alignment measured in: a window's
    // layout asks for the same few widths again and again as it settles.
    int reservedTextHeight(int textWidth) const;

    QStringList reserved;
    mutable QHash<int, int> heightsByWidth;
    mutable QFont measuredFont;
    mutable Qt::Alignment measuredAlignment;
};

// The height one line of text takes in `label` (its font's text box as the
// label measures its own text, with its margins): the room a readout keeps
// while it is empty. In some fonts that box is a pixel taller than the
// font's height.
int oneLineHeight(const QLabel &label);
