// The memory bound of the web pages' renderer processes.

#include "modules/web/RendererMemoryWatch.h"

#include "base/Log.h"
#include "platform/ProcessControl.h"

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
}

void RendererMemoryWatch::watch(QWebEnginePage *page)
{
    m_pages.append(page);
    if (!m_timer.isActive())
        m_timer.start();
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
        const qint64 resident = ProcessControl::residentBytes(pid);
        if (resident <= kEndRendererBytes || m_ended.contains(pid))
            continue;
        m_ended.insert(pid);
        qCWarning(lcPlayback).noquote() << "a web page's renderer took" << resident / (1024 * 1024)
                                        << "MB:" << page->url().toString() << "is ended";
        ProcessControl::endProcess(pid);
    }
}
