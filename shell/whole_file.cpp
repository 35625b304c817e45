// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <system_error>

#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::generic_category().message(code).c_str());
}

// Qt's own writes lose the reason of a short write (a disk that fills part
// way through writes some bytes and refuses the rest, and only the count
// says so), and its commit does not look at the result of the sync: the
// bytes go through write(2) here until every one is taken, then
// fdatasync(2) must succeed, and errno names what went wrong.
QString writeAndSync(int descriptor, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return systemReason(errno);
        if (written == 0)
            return systemReason(ENOSPC);
        next += written;
        left -= size_t(written);
    }
    // A file system that cannot sync at all (EINVAL, ENOTSUP) is taken as
    // it is; one that fails to (EIO, ENOSPC, EDQUOT on a network disk) has
    // not kept the bytes.
    int synced = ::fdatasync(descriptor);
    while (synced != 0 && errno == EINTR)
        synced = ::fdatasync(descriptor);
    if (synced != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        return systemReason(errno);
    return QString();
}
#endif

} // namespace

QString writeWholeFile(const QString &fileName, const QByteArray &bytes)
{
    // QSaveFile makes the file beside the old one (with its permissions),
    // removes it unless committed, and moves it over the old name.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
#ifdef Q_OS_UNIX
    const QString error = writeAndSync(file.handle(), bytes);
    if (!error.isEmpty())
        return error;
#else
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
#endif
    if (!file.commit())
        return file.errorString();
    return QString();
}
