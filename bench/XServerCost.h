#pragma once

// What reading the screen costs the X server: the server's process is found
// from $DISPLAY, and its CPU is read while nothing draws, first with no
// reader, then with readers of the same places at two paces.

#include "BenchMeasure.h"
#include "support/ScreenSampler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include <chrono>
#include <functional>
#include <thread>

namespace XServerCost {

// The display's number in $DISPLAY (":99", ":99.0", "unix:99"); empty when none.
inline QString displayNumber()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    return display.section(QLatin1Char(':'), 1).section(QLatin1Char('.'), 0, 0);
}

// The process that listens on the display's socket, from the kernel's list of
// sockets and the processes' open files; empty when none of ours does.
inline QString listenerOfDisplaySocket(const QString &number)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    if (number.isEmpty() || !table.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    QSet<QByteArray> inodes;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode Path; flags 00010000: listening.
        if (fields.size() >= 8 && fields.at(3) == "00010000" && (fields.at(7) == path || fields.at(7) == '@' + path))
            inodes << "socket:[" + fields.at(6) + ']';
    }
    if (inodes.isEmpty())
        return QString();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
            if (inodes.contains(QFile::symLinkTarget(fds.filePath(fd)).section(QLatin1Char('/'), -1).toLatin1()))
                return pid;
    }
    return QString();
}

// The X server of $DISPLAY: the listener of its socket, else an Xvfb or Xorg whose arguments name it.
inline QString serverPid()
{
    const QString number = displayNumber();
    const QString listener = listenerOfDisplaySocket(number);
    if (!listener.isEmpty() || number.isEmpty())
        return listener;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = file.readAll().split('\0');
        const QByteArray program = arguments.value(0).mid(arguments.value(0).lastIndexOf('/') + 1);
        if ((program == "Xvfb" || program == "Xorg" || program == "X") && arguments.contains(':' + number.toLatin1()))
            return pid;
    }
    return QString();
}

// One way of reading: the places' points every `pointsUs` (0: none), the patch every 0.5 ms or not.
struct Reading
{
    int pointsUs = 0;
    bool patch = false;
    // Measured:
    double percent = 0; // of one CPU, the X server's
    double pointReadsPerSecond = 0;
    double patchReadsPerSecond = 0;
    qint64 patchGapsOver2Ms = 0;
};

struct ReaderCost
{
    bool measured = false;
    double alonePercent = 0; // nothing reading
    QVector<Reading> readings;
};

// The server's CPU for `seconds` with nothing reading, then with a reader of
// `places` (8 points each) and `patch` read each way of `readings`.
inline ReaderCost measure(const QString &pid, const QVector<QRect> &places, const QRect &patch,
                          const QVector<Reading> &readings, int seconds)
{
    ReaderCost cost;
    if (pid.isEmpty())
        return cost;
    auto percentOver = [&](const std::function<void()> &during) {
        const double before = BenchMeasure::cpuSecondsOf(pid);
        during();
        return 100.0 * (BenchMeasure::cpuSecondsOf(pid) - before) / seconds;
    };
    const auto wait = [seconds] { std::this_thread::sleep_for(std::chrono::seconds(seconds)); };
    cost.alonePercent = percentOver(wait);
    for (Reading reading : readings) {
        ScreenSampler reader;
        for (int i = 0; reading.pointsUs > 0 && i < places.size(); ++i)
            reader.addArea(QString::number(i), places.at(i));
        if (reading.patch)
            reader.setPatch(patch);
        reading.percent = percentOver([&] {
            if (reader.start(qMax(reading.pointsUs, 1000), 500))
                wait();
            reader.stop();
        });
        const ScreenSampler::ReaderFigures f = reader.figures();
        reading.pointReadsPerSecond = f.pointReads / qMax(f.seconds, 1e-9);
        reading.patchReadsPerSecond = f.patchReadsPerSecond();
        reading.patchGapsOver2Ms = f.patchGapsOver2Ms;
        cost.readings << reading;
    }
    cost.measured = true;
    return cost;
}

} // namespace XServerCost
