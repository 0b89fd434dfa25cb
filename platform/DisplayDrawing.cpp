// The OpenGL renderer's name, read from a context made for the purpose.

#include "platform/DisplayDrawing.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace DisplayDrawing {

namespace {

QString readRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return QString();
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromUtf8(name) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace

QString openGlRenderer()
{
    static const QString renderer = readRenderer();
    return renderer;
}

} // namespace DisplayDrawing
