// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar_refill.h"

#include <algorithm>

#include <QByteArray>
#include <QSignalBlocker>
#include <QtCharts/QBarSet>

// Brings a bar set to new heights by trimming the surplus, replacing what differs and appending
// the rest, with the child found by class name as the sender to silence during the replacing.
QObject *barChangeNotifier(QBarSet *set)
{
    for (QObject *child : set->children())
        if (QByteArray(child->metaObject()->className()).endsWith("QBarSetPrivate"))
            return child;
    return nullptr;
}

void refillBars(QBarSet *set, const QList<qreal> &values)
{
    const int kept = std::min(set->count(), static_cast<int>(values.size()));
    if (set->count() > kept)
        set->remove(kept, set->count() - kept);
    int lastChanged = -1;
    for (int j = 0; j < kept; ++j)
        if (set->at(j) != values.at(j))
            lastChanged = j;
    if (lastChanged >= 0) {
        {
            // A null notifier makes this blocker do nothing. Its scope must close before the last
            // replace, or that notice would be lost too.
            const QSignalBlocker holdBack(barChangeNotifier(set));
            for (int j = 0; j < lastChanged; ++j)
                if (set->at(j) != values.at(j))
                    set->replace(j, values.at(j));
        }
        set->replace(lastChanged, values.at(lastChanged));
    }
    if (values.size() > kept)
        set->append(values.mid(kept));
}
