#pragma once

// The peak resident memory of the web engine's renderer processes that this
// process started (those a zygote forked), looked at every 20 ms on a thread of its own: a renderer
// that is ended takes its kernel high-water mark with it, so it is read
// while it lives. Linux only (it reads /proc).

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

class RendererPeak
{
public:
    RendererPeak() : m_thread([this] { run(); }) { }
    ~RendererPeak() { stop(); }
    // Looks no more: reading all of /proc every 20 ms keeps a good part of a core busy.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    RendererPeak(const RendererPeak &) = delete;
    RendererPeak &operator=(const RendererPeak &) = delete;

    // The highest VmHWM of any one renderer seen so far, in MB.
    qint64 peakMb() const { return m_peakKb.load() / 1024; }
    // Renderers seen so far.
    int renderers() const { return m_renderers.load(); }

private:
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void run()
    {
        QSet<QString> seen;
        while (!m_stop) {
            QHash<QString, QString> parentOf;
            const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
            for (const QString &pid : pids) {
                const QByteArray stat = read(QStringLiteral("/proc/%1/stat").arg(pid));
                parentOf.insert(pid, QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1)));
            }
            const QString self = QString::number(::getpid());
            for (const QString &pid : pids) {
                QString up = parentOf.value(pid);
                for (int hops = 0; hops < 8 && !up.isEmpty() && up != self; ++hops)
                    up = parentOf.value(up);
                // A renderer is forked from a zygote, whose command line it keeps.
                const QString parent = parentOf.value(pid);
                const bool renderer = read(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains("--type=renderer")
                                      || read(QStringLiteral("/proc/%1/cmdline").arg(parent)).contains("--type=zygote");
                if (up != self || !renderer)
                    continue;
                if (!seen.contains(pid)) {
                    seen.insert(pid);
                    ++m_renderers;
                }
                for (const QByteArray &line : read(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
                    if (line.startsWith("VmHWM:")) {
                        const qint64 kb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
                        if (kb > m_peakKb.load())
                            m_peakKb = kb;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_peakKb{0};
    std::atomic<int> m_renderers{0};
    std::thread m_thread;
};
