// The places where sound devices and sound servers appear.

#include "modules/mpv/SoundDevices.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace SoundDevices {

namespace {

// A socket or node by its path: absent, or there since when.
QString stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    return path + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QStringList socketPaths()
{
    QStringList paths{QStringLiteral("/run/pulse/native")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        paths << runtime + QStringLiteral("/pulse/native");
        const QString remote = qEnvironmentVariable("PIPEWIRE_REMOTE", QStringLiteral("pipewire-0"));
        paths << (QDir::isAbsolutePath(remote) ? remote : runtime + QLatin1Char('/') + remote);
    }
    // "unix:/path", a plain path, or a network address (which shows nothing here).
    const QStringList servers = qEnvironmentVariable("PULSE_SERVER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString server : servers) {
        if (server.startsWith(QLatin1String("unix:")))
            server.remove(0, 5);
        if (QDir::isAbsolutePath(server))
            paths << server;
    }
    return paths;
}

} // namespace

QString reading()
{
    QStringList seen
        = QDir(QStringLiteral("/dev/snd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &path : socketPaths())
        seen << stateOf(path);
    return seen.join(QLatin1Char('|'));
}

} // namespace SoundDevices
