#include "playback/SharedOpenGl.h"

#include "base/Log.h"
#include "platform/DisplayDrawing.h"
#include "playback/video/VideoOutputs.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own setter of the shared context, exported by Qt GUI (its web engine
// uses it the same way).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace SharedOpenGl {

namespace {

// Read by Qt Quick when it makes its first window, the first web view's; a
// choice the operator made in the environment stands.
void chooseWebDrawing()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    const QString renderer = DisplayDrawing::openGlRenderer();
    if (!VideoOutputs::drawsInSoftware(renderer))
        return;
    qputenv("QT_QUICK_BACKEND", "software");
    qCInfo(lcPlayback).noquote() << "web pages are drawn without OpenGL, which is drawn in software here ("
                                        + (renderer.isEmpty() ? QStringLiteral("none") : renderer) + ")";
}

} // namespace

bool ensure()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    chooseWebDrawing();
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    return true;
}

} // namespace SharedOpenGl
