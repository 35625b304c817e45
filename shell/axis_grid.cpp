// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_grid.h"

#include <QPen>

// Shows the axis's major grid lines, changing only width and colour of their current pen.
void styleAxisGrid(QAbstractAxis *axis)
{
    axis->setGridLineVisible(true);
    QPen pen = axis->gridLinePen();
    pen.setWidth(2);
    pen.setColor(Qt::gray);
    axis->setGridLinePen(pen);
}
