// The first program's engine behind a PlayLabel: the surface that fills it.

#include "modules/videorender/RenderPlayer.h"

#include "base/Log.h"
#include "modules/videorender/MpvPictureWidget.h"
#include "modules/videorender/MpvWidget.h"
#include "playback/video/PlayLabel.h"

namespace {

// Forwards each of the surface's six report signals to the matching VideoReports call. It works
// for either surface type because both declare these signals. The surface is the context object,
// so every connection ends when the surface is deleted. It returns the same pointer, so a surface
// is made and wired in one expression.
template <typename Surface>
Surface *reportingTo(Surface *surface, VideoReports *reports)
{
    QObject::connect(surface, &Surface::sigSetVideoRange, surface,
                     [reports](float seconds) { reports->lengthReported(seconds); });
    QObject::connect(surface, &Surface::sigProgressChange, surface,
                     [reports](int seconds) { reports->positionReported(seconds); });
    QObject::connect(surface, &Surface::sigOpenFailed, surface, [reports] { reports->openFailed(); });
    QObject::connect(surface, &Surface::sigFileEnded, surface, [reports] { reports->fileEnded(); });
    QObject::connect(surface, &Surface::sigFrameReady, surface, [reports] { reports->frameReady(); });
    QObject::connect(surface, &Surface::sigFramePresented, surface, [reports] { reports->framePresented(); });
    return surface;
}

// Picks the OpenGL widget or the picture widget from settings.display. The choice is logged only
// for the first surface made in the process, through the static flag. Only the OpenGL widget is
// stored in the label's `mpv`; the picture path leaves that member untouched.
MpvSurface *makeSurface(PlayLabel *label, VideoReports *reports, const VideoSettings &settings)
{
    const bool openGl = VideoOutputs::renderThroughOpenGl(settings.display);
    static bool told = false;
    if (!told) {
        told = true;
        qCInfo(lcVideo).noquote() << (openGl ? "videos are drawn through OpenGL" : "videos are drawn into pictures")
                                  << "(" + VideoOutputs::describe(settings.display) + ")";
    }
    if (!openGl)
        return reportingTo(new MpvPictureWidget(settings, label), reports);
    auto *widget = reportingTo(new MpvWidget(settings, label), reports);
    label->mpv = widget;
    return widget;
}

} // namespace

RenderPlayer::RenderPlayer(PlayLabel *label, VideoReports *reports, const VideoSettings &settings)
    : m_label(label), m_surface(makeSurface(label, reports, settings)) // throws before anything else is made
{
    // Fills the label at once, so the surface covers it before the first fit() call.
    m_surface->surfaceWidget()->setGeometry(label->rect());
}

// The surface, and libmpv with it, goes while the label still stands.
RenderPlayer::~RenderPlayer()
{
    // Cleared before the delete, so the label never holds a pointer to a freed widget. This is
    // done even when the surface is the picture widget.
    m_label->mpv = nullptr;
    delete m_surface;
}

MpvSession &RenderPlayer::session() const
{
    return m_surface->session();
}

void RenderPlayer::open(const QString &path)
{
    m_surface->openFile(path);
}

void RenderPlayer::close()
{
    m_surface->closeFile();
}

void RenderPlayer::drain()
{
    // Handles libmpv's pending events now, by calling the surface's handler directly.
    m_surface->on_mpv_events();
}

void RenderPlayer::seek(int seconds)
{
    // The position is sent as a 64-bit integer of seconds from the file's start.
    m_surface->session().command({QStringLiteral("seek"), qint64(seconds), QStringLiteral("absolute")});
}

void RenderPlayer::askLength()
{
    m_surface->session().command({QStringLiteral("length")});
}

void RenderPlayer::fit(const QSize &size)
{
    // Only the size changes; the widget keeps its place in the label.
    m_surface->surfaceWidget()->resize(size);
}

void RenderPlayer::rotate(int degrees)
{
    m_surface->rotate(degrees);
}

void RenderPlayer::clearPicture()
{
    m_surface->clearPicture();
}
