#pragma once

// The memory of the web engine's processes this process started
// (QtWebEngineProcess and the renderers its zygote forks), looked at once a
// second on a thread of its own: the highest resident memory any one
// renderer reached (the kernel's high-water mark, read while it lives) and
// the most all of them held together at one look. Linux only (it reads /proc).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

class WebEngineMemory
{
public:
    WebEngineMemory() : m_thread([this] { run(); }) { }
    ~WebEngineMemory() { stop(); }
    WebEngineMemory(const WebEngineMemory &) = delete;
    WebEngineMemory &operator=(const WebEngineMemory &) = delete;

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // The highest VmHWM of any one renderer, in KiB.
    qint64 rendererPeakKb() const { return m_rendererPeakKb.load(); }
    // The most the engine's processes held together at one look, in KiB.
    qint64 allPeakKb() const { return m_allPeakKb.load(); }
    // Renderers and engine processes seen so far.
    int renderers() const { return m_renderers.load(); }
    int processes() const { return m_processes.load(); }

private:
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static qint64 statusKb(const QByteArray &status, const char *key)
    {
        for (const QByteArray &line : status.split('\n'))
            if (line.startsWith(key))
                return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }

    void look(QSet<QString> &seenRenderers, QSet<QString> &seenProcesses)
    {
        QHash<QString, QString> parentOf;
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
        for (const QString &pid : pids) {
            const QByteArray stat = read(QStringLiteral("/proc/%1/stat").arg(pid));
            parentOf.insert(pid, QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1)));
        }
        const QString self = QString::number(::getpid());
        qint64 allKb = 0;
        for (const QString &pid : pids) {
            QString up = parentOf.value(pid);
            for (int hops = 0; hops < 8 && !up.isEmpty() && up != self; ++hops)
                up = parentOf.value(up);
            if (up != self || !read(QStringLiteral("/proc/%1/comm").arg(pid)).startsWith("QtWebEngineProc"))
                continue;
            seenProcesses.insert(pid);
            const QByteArray status = read(QStringLiteral("/proc/%1/status").arg(pid));
            allKb += statusKb(status, "VmRSS:");
            // A renderer says so, or was forked from a zygote, whose command line it keeps.
            const bool renderer
                = read(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains("--type=renderer")
                  || read(QStringLiteral("/proc/%1/cmdline").arg(parentOf.value(pid))).contains("--type=zygote");
            if (!renderer)
                continue;
            seenRenderers.insert(pid);
            m_rendererPeakKb = qMax(m_rendererPeakKb.load(), statusKb(status, "VmHWM:"));
        }
        m_allPeakKb = qMax(m_allPeakKb.load(), allKb);
        m_renderers = seenRenderers.size();
        m_processes = seenProcesses.size();
    }

    void run()
    {
        QSet<QString> seenRenderers, seenProcesses;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            lock.unlock();
            look(seenRenderers, seenProcesses);
            lock.lock();
            m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; });
        }
    }

    std::atomic<qint64> m_rendererPeakKb{0};
    std::atomic<qint64> m_allPeakKb{0};
    std::atomic<int> m_renderers{0};
    std::atomic<int> m_processes{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread; // last: it starts once the members above are made
};
