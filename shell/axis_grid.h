// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QAbstractAxis>

QT_CHARTS_USE_NAMESPACE

// The grid look that every visible axis of both workbenches shares:
// grid lines on, drawn with a gray pen 2 pixels wide. The pen's style, cap
// and join stay as the axis had them; line, labels and range are not touched.
void styleAxisGrid(QAbstractAxis *axis);
