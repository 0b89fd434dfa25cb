#pragma once

// The memory of the web engine's processes this process started
// (QtWebEngineProcess and the renderers its zygote forks), looked at once a
// second on a thread of its own: the highest resident memory any one
// renderer reached (the kernel's high-water mark, read while it lives) and
// the most all of them held together at one look. Linux only (it reads /proc).

#include "support/WebEngineProcesses.h"

#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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
    void look(QSet<QString> &seenRenderers, QSet<QString> &seenProcesses)
    {
        qint64 allKb = 0;
        for (const WebEngineProcesses::Process &process : WebEngineProcesses::started()) {
            seenProcesses.insert(process.pid);
            allKb += process.residentKb;
            if (!process.renderer)
                continue;
            seenRenderers.insert(process.pid);
            m_rendererPeakKb = qMax(m_rendererPeakKb.load(), process.peakKb);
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
