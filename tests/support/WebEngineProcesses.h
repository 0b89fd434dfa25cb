#pragma once

// The web engine's processes that this process started (QtWebEngineProcess
// and the renderers its zygote forks), with their memory, read from /proc.
// Linux only.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <unistd.h>

namespace WebEngineProcesses {

struct Process
{
    QString pid;
    bool renderer = false;
    qint64 residentKb = 0; // VmRSS
    qint64 peakKb = 0;     // VmHWM: the kernel's high-water mark, gone with the process
};

inline QByteArray readProc(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qint64 statusKb(const QByteArray &status, const char *key)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

inline QVector<Process> started()
{
    QHash<QString, QString> parentOf;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(pid));
        parentOf.insert(pid, QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1)));
    }
    const QString self = QString::number(::getpid());
    QVector<Process> found;
    for (const QString &pid : pids) {
        QString up = parentOf.value(pid);
        for (int hops = 0; hops < 8 && !up.isEmpty() && up != self; ++hops)
            up = parentOf.value(up);
        if (up != self || !readProc(QStringLiteral("/proc/%1/comm").arg(pid)).startsWith("QtWebEngineProc"))
            continue;
        Process process;
        process.pid = pid;
        // A renderer says so, or was forked from a zygote, whose command line it keeps.
        process.renderer
            = readProc(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains("--type=renderer")
              || readProc(QStringLiteral("/proc/%1/cmdline").arg(parentOf.value(pid))).contains("--type=zygote");
        const QByteArray status = readProc(QStringLiteral("/proc/%1/status").arg(pid));
        process.residentKb = statusKb(status, "VmRSS:");
        process.peakKb = statusKb(status, "VmHWM:");
        found.append(process);
    }
    return found;
}

} // namespace WebEngineProcesses
