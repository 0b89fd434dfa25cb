// The CPU priority of the web pages' renderer processes.

#include "modules/web/RendererPriority.h"

#include "platform/ProcessControl.h"

#include <QCoreApplication>

void RendererPriority::lower(qint64 pid)
{
    if (pid <= 0)
        return;
    ProcessControl::lowerPriority(pid, kStepsBelowPlayer);
    if (m_renderersSeen.contains(pid))
        return;
    m_renderersSeen.insert(pid);
    // Up the line of the engine's own processes (the renderer's zygote), never to the player itself.
    const QString image = ProcessControl::imageOf(pid);
    const qint64 self = QCoreApplication::applicationPid();
    qint64 parent = ProcessControl::parentOf(pid);
    for (int hops = 0; hops < 4 && parent > 1 && parent != self && !image.isEmpty(); ++hops) {
        if (ProcessControl::imageOf(parent) != image)
            break;
        ProcessControl::lowerPriority(parent, kStepsBelowPlayer);
        parent = ProcessControl::parentOf(parent);
    }
}
