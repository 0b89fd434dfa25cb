#pragma once

// How each program's players put their pictures on the display, chosen from
// what the display offers. Written in the header, so that the video modules
// share it without calling the program; the facts are read by the program
// (VideoSettings::forPlayer) and can be set by tests.
//
// OpenGL drawn in software (Mesa's llvmpipe on a machine without a graphics
// card) costs the CPU for every pixel it composes and hands every frame to
// the X server as an image. There:
//  - the first program draws a video into a picture of its own size on a
//    thread of its own (libmpv's software renderer), painted by Qt like any
//    other widget, so its display window stays drawn without OpenGL and a
//    frame costs what the video area's own pixels cost;
//  - the second program's libmpv draws with its "x11" output, which converts
//    frames itself and hands them over in memory shared with the X server;
//    without that memory each frame would travel through the connection,
//    which OpenGL's "gpu" output does no worse.
// Where OpenGL is drawn by hardware both take it. Memory the server offers
// to share but cannot see (a program in an IPC namespace of its own) is
// never given to "x11": that output draws nothing there and waits for the
// server's answer for ever.

#include "platform/DisplayDrawing.h"

#include <QString>

using SharedMemory = DisplayDrawing::SharedMemory;

struct DisplayFacts
{
    // GL_RENDERER of an OpenGL context on this display; empty when none can be made.
    QString openGlRenderer;
    // Whether the display server takes pictures from memory it shares with the program.
    SharedMemory sharedMemory = SharedMemory::None;
};

namespace VideoOutputs {

// True unless the renderer's name is one of Mesa's or Google's software
// rasterisers; no OpenGL at all counts as software.
inline bool drawsInSoftware(const QString &renderer)
{
    if (renderer.trimmed().isEmpty())
        return true;
    for (const char *software : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"}) {
        if (renderer.contains(QLatin1String(software), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The first program: whether a video is drawn through OpenGL (an OpenGL
// widget) or into a picture on a thread of its own.
inline bool renderThroughOpenGl(const DisplayFacts &facts)
{
    return !drawsInSoftware(facts.openGlRenderer);
}

// The second program: libmpv's video output for a native window; null where
// none can draw. Without OpenGL "x11" is the only output that can, and it
// cannot where the server refuses the memory it hands frames over in.
inline const char *nativeWindowOutput(const DisplayFacts &facts)
{
    const bool openGl = !facts.openGlRenderer.trimmed().isEmpty();
    if (facts.sharedMemory == SharedMemory::Refused)
        return openGl ? "gpu" : nullptr;
    if (!openGl)
        return "x11";
    return drawsInSoftware(facts.openGlRenderer) && facts.sharedMemory == SharedMemory::Shared ? "x11" : "gpu";
}

// Why nativeWindowOutput() found none, as the failure of a video says it.
inline QString noNativeWindowOutput()
{
    return QStringLiteral("no video output can draw on this display: it has no OpenGL, and its X server cannot "
                          "read the memory the program shares with it (another IPC namespace?)");
}

// The facts as a log line says them.
inline QString describe(const DisplayFacts &facts)
{
    const QString renderer
        = facts.openGlRenderer.trimmed().isEmpty()
              ? QStringLiteral("no OpenGL")
              : QStringLiteral("OpenGL by \"%1\"%2")
                    .arg(facts.openGlRenderer,
                         drawsInSoftware(facts.openGlRenderer) ? QStringLiteral(", in software") : QString());
    switch (facts.sharedMemory) {
    case SharedMemory::Shared:
        return renderer + QStringLiteral(", memory shared with the display");
    case SharedMemory::Refused:
        return renderer + QStringLiteral(", memory the display cannot share (another IPC namespace?)");
    case SharedMemory::None:
        break;
    }
    return renderer + QStringLiteral(", no memory shared with the display");
}

} // namespace VideoOutputs
