#pragma once

// What a test watches while the program meets hostile content: the longest
// stretch of work the GUI thread ran without coming back to its events, the peak resident memory and
// the CPU the process spends, with the helper processes it started (a web
// engine's, a converter's). The play-log rows of the items: PlayLogRows.h;
// the windows: HostileWindows.h. Linux only (it reads /proc). Needs nothing
// of the program.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace HostileProbes {

// Under AddressSanitizer a process also keeps shadow memory and a quarantine
// of freed blocks: the memory budget of a whole process doubles there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerMemoryScale = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSanitizerMemoryScale = 2;
#else
constexpr int kSanitizerMemoryScale = 1;
#endif
#else
constexpr int kSanitizerMemoryScale = 1;
#endif
// Its checks also make every decode and page drawn cost some three times the
// CPU: budgets of CPU, and of how long the GUI thread may be held, double there.
constexpr int kSanitizerCpuScale = kSanitizerMemoryScale;

// How long the program held the GUI thread at a stretch: a timer ticks every
// `intervalMs` on the GUI thread, and the GUI thread's own CPU time between
// two ticks, never more than the time between them, is the work it ran there
// without coming back to its events. The wall clock alone would also count the
// wait for a core, which a busy machine makes long whatever the program does;
// the short interval keeps a thread that is busy but answers its events below
// a stall. The test's own work on the GUI thread (OwnWork) is not counted. The
// longest wall-clock gap is kept as a figure.
class GuiStallProbe : public QObject
{
public:
    explicit GuiStallProbe(int intervalMs = 20) : m_intervalMs(intervalMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_ownWork == 0)
                closeGap();
            ++m_ticks;
        });
    }
    ~GuiStallProbe() override
    {
        if (running() == this)
            running() = nullptr;
    }
    // Call on the GUI thread.
    void start()
    {
        m_longestCpuNs = 0;
        m_longestGapMs = 0;
        m_ticks = 0;
        openGap();
        m_timer.start();
        running() = this;
    }
    // The GUI thread's longest stretch of its own work, in ms.
    qint64 longestStallMs() const { return m_longestCpuNs / 1000000; }
    // The longest wall-clock gap past the timer's interval, waits for a core included.
    qint64 longestGapMs() const { return qMax<qint64>(0, m_longestGapMs - m_intervalMs); }
    int ticks() const { return m_ticks; }

    // The probe that watches now, if one does.
    static GuiStallProbe *&running()
    {
        static GuiStallProbe *probe = nullptr;
        return probe;
    }
    // The gap up to the test's own work counts; the work itself does not.
    void ownWorkBegins()
    {
        if (m_ownWork++ == 0)
            closeGap();
    }
    void ownWorkEnds()
    {
        if (--m_ownWork == 0)
            openGap();
    }

private:
    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }
    void openGap()
    {
        m_gapCpuNs = threadCpuNs();
        m_sinceTick.start();
    }
    void closeGap()
    {
        m_longestCpuNs = qMax(m_longestCpuNs, qMin(threadCpuNs() - m_gapCpuNs, m_sinceTick.nsecsElapsed()));
        m_longestGapMs = qMax(m_longestGapMs, m_sinceTick.elapsed());
        openGap();
    }

    int m_intervalMs;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_gapCpuNs = 0;
    qint64 m_longestCpuNs = 0;
    qint64 m_longestGapMs = 0;
    int m_ticks = 0;
    int m_ownWork = 0;
};

// Time that passes on the calling thread, less the time it waited for a core
// (its run queue delay from /proc/thread-self/schedstat): the time the thread
// worked or waited for something, which a busy machine does not stretch.
class TimeWithoutCoreWaits
{
public:
    void start()
    {
        m_wall.start();
        m_startDelayNs = runQueueDelayNs();
    }
    qint64 elapsedMs() const
    {
        const qint64 waitedNs = qMax<qint64>(0, runQueueDelayNs() - m_startDelayNs);
        return qMax<qint64>(0, m_wall.nsecsElapsed() - waitedNs) / 1000000;
    }

private:
    static qint64 runQueueDelayNs()
    {
        QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
        if (!schedstat.open(QIODevice::ReadOnly))
            return 0;
        return schedstat.readAll().split(' ').value(1).toLongLong();
    }

    QElapsedTimer m_wall;
    qint64 m_startDelayNs = 0;
};

// While it lives, the test works on the GUI thread for itself (reading every
// process of /proc, grabbing a widget to look at it): on a busy machine, and
// under the sanitizers, that takes hundreds of milliseconds that are not the
// program's.
class OwnWork
{
public:
    OwnWork() : m_probe(GuiStallProbe::running())
    {
        if (m_probe)
            m_probe->ownWorkBegins();
    }
    ~OwnWork()
    {
        if (m_probe && GuiStallProbe::running() == m_probe)
            m_probe->ownWorkEnds();
    }
    OwnWork(const OwnWork &) = delete;
    OwnWork &operator=(const OwnWork &) = delete;

private:
    GuiStallProbe *m_probe;
};

// A field of /proc/<pid>/status in kB ("VmRSS", "VmHWM") of this process or
// another one; -1 when absent.
inline qint64 statusKb(const char *field, const QString &pid = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The fields of /proc/<pid>/stat after the command name: [0] the state,
// [1] the parent, [11] and [12] the user and system time in clock ticks.
inline QList<QByteArray> statFields(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

// The processes this one started, and those they started in turn, that are
// still running (zombies aside).
inline QStringList descendants()
{
    const OwnWork own;
    QMultiHash<QByteArray, QString> children;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() > 12 && fields.value(0) != "Z")
            children.insert(fields.value(1), pid);
    }
    QStringList found;
    QList<QByteArray> parents{QByteArray::number(qint64(::getpid()))};
    while (!parents.isEmpty()) {
        for (const QString &child : children.values(parents.takeFirst())) {
            found << child;
            parents << child.toLatin1();
        }
    }
    return found;
}

// The peak resident memory of this process and of the processes it started
// (each counted at its own peak), from start() on, above what they held at
// start(). The kernel's high-water marks are reset at start(), so rows of
// one test each have their own peak.
class PeakMemory
{
public:
    bool start()
    {
        m_baseKb.clear();
        bool reset = true;
        for (const QString &pid : QStringList{QStringLiteral("self")} + descendants()) {
            QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
            reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && reset;
            clear.close();
            m_baseKb.insert(pid, statusKb("VmRSS", pid));
        }
        return reset && m_baseKb.value(QStringLiteral("self")) > 0;
    }
    qint64 growthMb() const
    {
        qint64 kb = 0;
        for (const QString &pid : QStringList{QStringLiteral("self")} + descendants())
            kb += qMax<qint64>(0, statusKb("VmHWM", pid) - m_baseKb.value(pid));
        return kb / 1024;
    }

private:
    QHash<QString, qint64> m_baseKb; // by process; a process started later held nothing
};

// CPU time (user and system, every thread) this process and the processes
// it started spend per second of wall time from start() on: 1.0 is one core
// kept busy. A helper that ends in between takes its share with it.
class CpuProbe
{
public:
    // This process is read after the helpers and before them at the end: the
    // probe's own scan of /proc (long on a machine running many processes) is not counted.
    void start()
    {
        m_startUs = helpersCpuUs();
        m_startUs.insert(QStringLiteral("self"), selfCpuUs());
        m_wall.start();
    }
    double cores() const
    {
        const qint64 wallUs = qMax<qint64>(1, m_wall.nsecsElapsed() / 1000);
        qint64 spentUs = selfCpuUs() - m_startUs.value(QStringLiteral("self"));
        const QHash<QString, qint64> now = helpersCpuUs();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            spentUs += it.value() - m_startUs.value(it.key());
        return double(spentUs) / wallUs;
    }

private:
    static qint64 selfCpuUs()
    {
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
               + usage.ru_stime.tv_usec;
    }
    // By helper process.
    static QHash<QString, qint64> helpersCpuUs()
    {
        QHash<QString, qint64> spent;
        const qint64 tickUs = 1000000 / qMax(1L, ::sysconf(_SC_CLK_TCK));
        for (const QString &pid : descendants()) {
            const QList<QByteArray> fields = statFields(pid);
            spent.insert(pid, (fields.value(11).toLongLong() + fields.value(12).toLongLong()) * tickUs);
        }
        return spent;
    }
    QHash<QString, qint64> m_startUs;
    QElapsedTimer m_wall;
};

} // namespace HostileProbes
