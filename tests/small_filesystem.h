// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real file system of a few hundred kilobytes (a tmpfs) to fill up: mounted
// in a mount namespace of its own, held by a shell that waits on its standard
// input, so it is seen by nothing else on the machine and goes away with the
// shell, when the fixture ends or the test dies. The test reaches its files
// through /proc/<shell>/root; a program that must run inside the namespace
// is started through nsenter (insideCommand()). The superuser mounts it in a
// new mount namespace, anyone else in a new user namespace as well, where
// that is allowed; where neither is, why() says so and the test skips.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/statvfs.h>
#include <unistd.h>

class SmallFilesystem
{
public:
    explicit SmallFilesystem(qint64 bytes)
    {
        // The superuser first tries a mount namespace alone (a container
        // may refuse it that and still allow a user namespace).
        QList<QStringList> ways{{"--user", "--map-root-user", "--mount"}};
        if (geteuid() == 0)
            ways.prepend(QStringList{QStringLiteral("--mount")});
        for (const QStringList &way : ways) {
            if (start(way, bytes)) {
                userNamespace = way.contains(QStringLiteral("--user"));
                reason.clear();
                return;
            }
        }
    }

    ~SmallFilesystem()
    {
        holder.closeWriteChannel();
        if (!holder.waitForFinished(10000))
            holder.kill();
        holder.waitForFinished(10000);
    }

    // Empty once mounted, otherwise why not.
    QString why() const { return reason; }

    // The top folder, as the test reaches it, and as a program started
    // through insideCommand() names it.
    QString path() const { return QStringLiteral("/proc/%1/root%2").arg(holder.processId()).arg(mountPoint.path()); }
    QString insidePath() const { return mountPoint.path(); }

    // nsenter's words that run the rest of a command line in the namespace.
    QStringList insideCommand() const
    {
        QStringList words{"nsenter", "--target", QString::number(holder.processId()), "--mount"};
        if (userNamespace)
            words << "--user" << "--preserve-credentials";
        return words << "--";
    }

    // Fills the file system with the file "filler" to the last byte, then
    // gives `bytes` back (a multiple of the 4 KiB page, as tmpfs counts).
    bool leaveFree(qint64 bytes)
    {
        QFile filler(path() + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.size() >= bytes && filler.resize(filler.size() - bytes) && freeBytes() == bytes;
    }

    qint64 freeBytes() const
    {
        struct statvfs counts = {};
        if (statvfs(QFile::encodeName(path()).constData(), &counts) != 0)
            return -1;
        return qint64(counts.f_bavail) * qint64(counts.f_frsize);
    }

private:
    // Starts the shell that mounts the file system and then waits; true once
    // it says the file system is there.
    bool start(const QStringList &way, qint64 bytes)
    {
        holder.start(QStringLiteral("unshare"),
                     QStringList(way) << "sh" << "-c"
                                      << QStringLiteral("mount -t tmpfs -o size=%1 workbench \"$1\" && echo mounted && read -r _")
                                             .arg(bytes)
                                      << "sh" << mountPoint.path());
        const QDeadlineTimer deadline(20000);
        while (!holder.canReadLine() && holder.state() != QProcess::NotRunning && !deadline.hasExpired())
            holder.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        if (holder.readLine().trimmed() == "mounted")
            return true;
        reason = QStringLiteral("no tmpfs of its own could be mounted (unshare %1): %2 %3")
                     .arg(way.join(QLatin1Char(' ')), holder.errorString(),
                          QString::fromLocal8Bit(holder.readAllStandardError()).trimmed());
        holder.kill();
        holder.waitForFinished(10000);
        return false;
    }

    QTemporaryDir mountPoint;
    QProcess holder;
    bool userNamespace = false;
    QString reason;
};
