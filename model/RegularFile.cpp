// Regular files only: looked at before they are opened, opened without waiting.

#include "model/RegularFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

// These helpers belong to no QObject, so texts are translated by hand under the "RegularFile"
// context.
QString tr(const char *text)
{
    return QCoreApplication::translate("RegularFile", text);
}

#ifdef Q_OS_UNIX
// Seconds and nanoseconds of the modification time merge into one count: tv_sec 2 with tv_nsec 500
// gives 2000000500. Device and inode tell a file replaced under the same path from one rewritten
// in place.
Identity identityOf(const struct stat &status)
{
    Identity identity;
    identity.size = qint64(status.st_size);
    identity.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    return identity;
}
#else
// Only millisecond precision is kept, scaled to nanoseconds. Device and inode stay 0, so two files
// of equal size and time compare equal here.
Identity identityOf(const QFileInfo &info)
{
    Identity identity;
    identity.size = info.size();
    identity.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000LL;
    return identity;
}
#endif

} // namespace

// stat() follows links, so a link to a regular file passes. reason is written on every failure and
// must not be null; identity may be null.
bool identify(const QString &path, Identity *identity, QString *reason)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        *reason = tr("it is not a regular file");
        return false;
    }
    if (identity)
        *identity = identityOf(status);
    return true;
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        *reason = info.exists() ? tr("it is not a regular file") : tr("no such file");
        return false;
    }
    if (identity)
        *identity = identityOf(info);
    return true;
#endif
}

// Looked at by path first, so a FIFO or device is refused before any open(). O_NONBLOCK keeps
// open() from waiting if a FIFO is swapped in afterwards, and fstat() then checks the very object
// opened. O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
// descriptor from child programs.
bool open(QFile &file, QString *reason, Identity *identity)
{
    // A device is not even opened: opening some has effects of its own.
    if (!identify(file.fileName(), nullptr, reason))
        return false;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        *reason = tr("it is not a regular file");
        return false;
    }
    // AutoCloseHandle hands the descriptor to the QFile, which closes it with the file. Until that
    // succeeds, it is closed here on each failure.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *reason = file.errorString();
        return false;
    }
    // Taken from the fstat of the open descriptor, so it describes what is being read, not what
    // the path names now.
    if (identity)
        *identity = identityOf(status);
    return true;
#else
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    if (identity)
        *identity = identityOf(QFileInfo(file.fileName()));
    return true;
#endif
}

bool isAddress(const QString &path)
{
    // Two letters at least: "C:/clip.mp4" is a Windows path, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(path).hasMatch() && !path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

bool playable(const QString &path, QString *reason)
{
    if (isAddress(path))
        return true;
    const bool fileUrl = path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
    return identify(fileUrl ? QUrl(path).toLocalFile() : path, nullptr, reason);
}

} // namespace RegularFile
