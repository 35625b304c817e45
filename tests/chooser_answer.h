// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers the save dialogs for the user while it lives, and remembers what
// they were offered: `answer` is the file name given back (empty cancels).

#include <QString>
#include <QWidget>

#include "chart_export.h"

struct ChooserAnswer
{
    QString answer;
    QString offered;
    int asked = 0;
    QWidget *parent = nullptr;

    explicit ChooserAnswer(const QString &firstAnswer = QString()) : answer(firstAnswer)
    {
        setImageFileChooser([this](QWidget *dialogParent, const QString &suggested) {
            ++asked;
            parent = dialogParent;
            offered = suggested;
            return answer;
        });
    }
    ~ChooserAnswer() { setImageFileChooser(nullptr); }
};
