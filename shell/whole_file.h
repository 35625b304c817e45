// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with `bytes`, whole or not at all: they are written to a
// new file beside it, pushed to the disk, and only then moved over the old
// name, so a full disk, a write error or a failed move leaves the old file as
// it was and no part of the new one behind. Returns the system's reason for
// a failure ("No space left on device"), or an empty string.
QString writeWholeFile(const QString &fileName, const QByteArray &bytes);
