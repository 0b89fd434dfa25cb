#include "platform/ProcessControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The kernel keeps at most this many bytes of a command name.
constexpr int CommandNameLength = 15;

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Whether process pid runs the image imageName. The executable's file name
// decides; the command name is only a fallback, and a truncated one never
// matches because it could belong to any longer name.
bool runsImage(const QString &pid, const QString &imageName)
{
    const QByteArray exeLink = QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(pid));
    char target[PATH_MAX];
    const ssize_t length = ::readlink(exeLink.constData(), target, sizeof target);
    if (length > 0) {
        QByteArray path(target, int(length));
        // An image that was replaced or removed while running is still it.
        const QByteArray deleted(" (deleted)");
        if (path.endsWith(deleted))
            path.chop(deleted.size());
        return QFileInfo(QFile::decodeName(path)).fileName() == imageName;
    }

    // Kernel threads and zombies have no command line and ignore signals.
    if (readProcFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).isEmpty())
        return false;
    const QByteArray wanted = QFile::encodeName(imageName);
    if (wanted.isEmpty() || wanted.size() > CommandNameLength)
        return false;
    QByteArray command = readProcFile(QStringLiteral("/proc/%1/comm").arg(pid));
    if (command.endsWith('\n'))
        command.chop(1);
    return command == wanted;
}
} // namespace

namespace ProcessControl {
QString executableName(const QString &baseName)
{
    return baseName;
}

int endProcessesNamed(const QString &imageName)
{
    if (imageName.isEmpty())
        return 0;
    const pid_t self = ::getpid();
    int signalled = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toLong(&isPid));
        if (!isPid || pid <= 0 || pid == self)
            continue;
        if (runsImage(entry, imageName) && ::kill(pid, SIGKILL) == 0)
            ++signalled;
    }
    return signalled;
}

bool runsAsSuperUser()
{
    return ::geteuid() == 0;
}

qint64 residentBytes(qint64 pid)
{
    // "size resident shared ..." in pages.
    const QList<QByteArray> fields = readProcFile(QStringLiteral("/proc/%1/statm").arg(pid)).split(' ');
    bool read = false;
    const qint64 pages = fields.value(1).toLongLong(&read);
    return read ? pages * ::sysconf(_SC_PAGESIZE) : -1;
}

bool endProcess(qint64 pid)
{
    return pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), SIGKILL) == 0;
}

int lowerPriority(qint64 pid, int steps)
{
    if (pid <= 0 || pid == ::getpid())
        return -1;
    constexpr int lowest = 19;
    errno = 0;
    const int own = ::getpriority(PRIO_PROCESS, 0);
    const int wanted = qMin(lowest, (errno == 0 ? own : 0) + steps);
    // Linux keeps a nice value per thread: each one is lowered by its own id.
    const QStringList threads
        = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    int lowered = 0;
    for (const QString &thread : threads) {
        const id_t id = id_t(thread.toLongLong());
        errno = 0;
        const int now = ::getpriority(PRIO_PROCESS, id);
        if (errno == 0 && now < wanted && ::setpriority(PRIO_PROCESS, id, wanted) == 0)
            ++lowered;
    }
    return lowered;
}

qint64 parentOf(qint64 pid)
{
    // "pid (name) state ppid ...": the name may hold blanks, so read after its closing bracket.
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    bool read = false;
    const qint64 parent = stat.mid(nameEnd + 2).split(' ').value(1).toLongLong(&read);
    return read ? parent : -1;
}

QString imageOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

void releaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace ProcessControl
