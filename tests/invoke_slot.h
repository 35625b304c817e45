// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calls a slot of a window by its name, at once, as its signal would (the
// timer's Tick, Start's Solve). A call that cannot happen, because the slot
// was renamed or takes other arguments, fails the test there, instead of
// letting it go on as if the slot had run.

#include <QObject>
#include <QString>
#include <QtTest>

template <class... Arguments>
bool invokeSlot(QObject &object, const char *slot, Arguments... arguments)
{
    if (QMetaObject::invokeMethod(&object, slot, Qt::DirectConnection, arguments...))
        return true;
    const QString message = QStringLiteral("%1 has no slot %2 taking these arguments")
                                .arg(QString::fromLatin1(object.metaObject()->className()),
                                     QString::fromLatin1(slot));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}
