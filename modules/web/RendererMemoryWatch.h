#pragma once

// Bounds what one web page may take of the machine and of the player. The
// engine's JavaScript heap is limited when the module starts, and since a
// page also holds memory outside that heap (pictures, canvases, array
// buffers), the resident memory of every page's renderer process is looked
// at a few times a second and the process is ended past the bound; the page
// then reports its renderer as ended. Each renderer runs below the player's
// CPU priority (RendererPriority). And what the engine frees in the player's
// own process once a page is gone (a page of a thousand frames leaves
// hundreds of MB free but resident there) is handed back to the system.

#include "modules/web/RendererPriority.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWebEnginePage;

class RendererMemoryWatch : public QObject
{
public:
    // One page's renderer process stays under this.
    static constexpr qint64 kMostRendererBytes = 512LL * 1024 * 1024;
    // Ended past this, so that what a page adds between two looks stays under the bound.
    static constexpr qint64 kEndRendererBytes = 448LL * 1024 * 1024;
    // The JavaScript heap's own limit, in MB: most pages that swell end there, without the watch.
    static constexpr int kJavaScriptHeapMb = 384;
    static constexpr int kLookEveryMs = 100;
    // The engine lets go of a page's state in the player in steps after its
    // renderer ended, another document replaced it or it was let go; freed
    // memory is handed back once this long has passed without another such
    // event, and again at doubling intervals (a busy machine lets a page of a
    // thousand frames go over more than that), kReleaseRounds times in all.
    static constexpr int kReleaseAfterMs = 3000;
    static constexpr int kReleaseRounds = 4;

    // Adds the heap limit to the engine's flags; call before the engine starts.
    static void limitJavaScriptHeap();
    // The process-wide watch.
    static RendererMemoryWatch &instance();

    // Watches `page`'s renderer for as long as the page lives.
    void watch(QWebEnginePage *page);

private:
    RendererMemoryWatch();
    void look();
    void releaseSoon();
    void releaseFreeMemory();

    QList<QPointer<QWebEnginePage>> m_pages;
    QSet<qint64> m_ended; // renderers ended already, told once
    QTimer m_timer;
    QTimer m_release;
    int m_releaseRound = 0;
    RendererPriority m_priority;
};
