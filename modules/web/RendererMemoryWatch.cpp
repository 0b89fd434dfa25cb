// The bounds of the web pages' renderer processes, and the player's memory they leave.

#include "modules/web/RendererMemoryWatch.h"

#include "base/Log.h"
#include "platform/ProcessControl.h"

#include <QThreadPool>
#include <QWebEnginePage>

void RendererMemoryWatch::limitJavaScriptHeap()
{
    const QByteArray flag = "--js-flags=--max-old-space-size=" + QByteArray::number(kJavaScriptHeapMb);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--js-flags"))
        return; // the operator chose the engine's script flags
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flags : flags + ' ') + flag);
}

RendererMemoryWatch &RendererMemoryWatch::instance()
{
    static RendererMemoryWatch *watch = new RendererMemoryWatch; // lives as long as the module
    return *watch;
}

RendererMemoryWatch::RendererMemoryWatch()
{
    m_timer.setInterval(kLookEveryMs);
    connect(&m_timer, &QTimer::timeout, this, &RendererMemoryWatch::look);
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &RendererMemoryWatch::releaseFreeMemory);
}

void RendererMemoryWatch::watch(QWebEnginePage *page)
{
    m_pages.append(page);
    if (!m_timer.isActive())
        m_timer.start();
    // Lowered as soon as the renderer is there, before the page's scripts run.
    connect(page, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) { m_priority.lower(pid); });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &RendererMemoryWatch::releaseSoon);
    connect(page, &QWebEnginePage::loadFinished, this, &RendererMemoryWatch::releaseSoon);
    connect(page, &QWebEnginePage::lifecycleStateChanged, this, [this](QWebEnginePage::LifecycleState state) {
        if (state == QWebEnginePage::LifecycleState::Discarded)
            releaseSoon(); // a page let go once loaded tells nothing else
    });
    connect(page, &QObject::destroyed, this, &RendererMemoryWatch::releaseSoon);
}

void RendererMemoryWatch::releaseSoon()
{
    m_releaseRound = 0;
    m_release.start(kReleaseAfterMs);
}

void RendererMemoryWatch::releaseFreeMemory()
{
    QThreadPool::globalInstance()->start([] { ProcessControl::releaseFreeMemory(); });
    if (++m_releaseRound < kReleaseRounds)
        m_release.start(kReleaseAfterMs << m_releaseRound);
}

void RendererMemoryWatch::look()
{
    m_pages.removeAll(nullptr);
    if (m_pages.isEmpty()) {
        m_timer.stop();
        return;
    }
    QSet<qint64> seen;
    for (const QPointer<QWebEnginePage> &page : qAsConst(m_pages)) {
        const qint64 pid = page->renderProcessPid();
        if (pid <= 0 || seen.contains(pid))
            continue;
        seen.insert(pid);
        m_priority.lower(pid); // a thread that started or rose since the last look
        const qint64 resident = ProcessControl::residentBytes(pid);
        if (resident <= kEndRendererBytes || m_ended.contains(pid))
            continue;
        m_ended.insert(pid);
        qCWarning(lcPlayback).noquote() << "a web page's renderer took" << resident / (1024 * 1024)
                                        << "MB:" << escapedForLog(page->url().toString()) << "is ended";
        ProcessControl::endProcess(pid);
    }
    m_priority.keepOnly(seen);
}
