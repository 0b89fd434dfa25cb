#pragma once

// The peak resident memory of the web engine's renderer processes that this
// process started (those a zygote forked), looked at every 20 ms on a thread of its own: a renderer
// that is ended takes its kernel high-water mark with it, so it is read
// while it lives. Linux only (it reads /proc).

#include "support/WebEngineProcesses.h"

#include <QSet>

#include <atomic>
#include <chrono>
#include <thread>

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
    void run()
    {
        QSet<QString> seen;
        while (!m_stop) {
            for (const WebEngineProcesses::Process &process : WebEngineProcesses::started()) {
                if (!process.renderer)
                    continue;
                if (!seen.contains(process.pid)) {
                    seen.insert(process.pid);
                    ++m_renderers;
                }
                if (process.peakKb > m_peakKb.load())
                    m_peakKb = process.peakKb;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_peakKb{0};
    std::atomic<int> m_renderers{0};
    std::thread m_thread;
};
