// The second program's engine behind a PlayLabel: libmpv draws into the
// label's own native window; commands go asynchronously and events are
// drained on the GUI thread after a wake-up.

#include "modules/videoembedded/EmbeddedPlayer.h"

#include "base/Log.h"
#include "playback/video/PlayLabel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <stdexcept>

namespace {

// libmpv's thread calls this: the label only queues the drain onto the GUI thread.
void onMpvWakeup(void *context)
{
    static_cast<VideoReports *>(context)->wake();
}

// Named, never left to libmpv: its own pick may take an output that hands
// every frame to the X server through the connection, several times the
// player's CPU in the server. On X11 "x11" where OpenGL is drawn in
// software and the server shares memory, else "gpu" (VideoOutputs.h).
// Throws where no output can draw, before libmpv is made.
QByteArray videoOutput(const DisplayFacts &display)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const char *chosen = x11 ? VideoOutputs::nativeWindowOutput(display) : "gpu";
    const QString facts = x11 ? VideoOutputs::describe(display) : QGuiApplication::platformName();
    static bool told = false;
    if (!told) {
        told = true;
        if (chosen)
            qCInfo(lcVideo).noquote() << "videos are drawn in their windows by libmpv's output" << chosen
                                      << "(" + facts + ")";
        else
            qCWarning(lcVideo).noquote() << "videos cannot be shown (" + facts + ")";
    }
    if (!chosen)
        throw std::runtime_error(VideoOutputs::noNativeWindowOutput().toStdString());
    return QByteArray(chosen);
}

MpvSession::Options embeddedOptions(const DisplayFacts &display)
{
    const QByteArray output = videoOutput(display);
    MpvSession::Options options{
        {"vo", output},
        {"hwdec", "yes"},
        // Without it libmpv refuses a software OpenGL, tries every other
        // output and keeps a core busy.
        {"gpu-sw", "yes"},
    };
    options += MpvSession::keepingTheLastFrame();
    // The label's window is an X11 one: libmpv need not try a Wayland
    // connection first at each video start (a line on the terminal each time).
    // GLX rather than libmpv's own choice, EGL: with software OpenGL both hand
    // every frame to the X server as an image, and bench_video_embedded
    // measured the player and the X server together 6-7% cheaper on GLX.
    if (output == "gpu" && QGuiApplication::platformName() == QLatin1String("xcb"))
        options.append(qMakePair(QByteArray("gpu-context"), QByteArray("x11")));
    return options;
}

// Only this label gets a window of its own: its siblings and ancestors stay
// drawn by Qt, so the display window keeps its look and its mouse editing.
qint64 nativeWindowOf(PlayLabel *label)
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    label->setAttribute(Qt::WA_DontCreateNativeAncestors);
    label->setAttribute(Qt::WA_NativeWindow);
    return qint64(label->winId());
}

// libmpv reports a frame's position as it hands the frame to its output,
// which draws it into the window a moment later on a thread of its own;
// with the machine busy, tens of ms later. The first frame of a file counts
// as drawn once the output has taken the next one (the position moved on),
// the file ended, or this long after its report (a clip of a few frames a
// second).
constexpr int kFirstFrameLatestMs = 250;

} // namespace

EmbeddedPlayer::EmbeddedPlayer(PlayLabel *label, VideoReports *reports, const VideoSettings &settings)
    : m_label(label), m_reports(reports),
      m_session(std::make_unique<MpvSession>(embeddedOptions(settings.display), settings, nativeWindowOf(label),
                                             "can't create mpv instance", "mpv failed to initialize"))
{
    label->mpvHandle = m_session->handle();
    m_session->observe({"track-list", "chapter-list"});
    m_session->setWakeup(&onMpvWakeup, reports);
    m_firstFrameLatest.setSingleShot(true);
    QObject::connect(&m_firstFrameLatest, &QTimer::timeout, label, [this] { firstFrameDrawn(); });
}

// The handle goes (wake-up cleared first) before the label and its window.
EmbeddedPlayer::~EmbeddedPlayer()
{
    m_session.reset();
    m_label->mpvHandle = nullptr;
}

MpvSession &EmbeddedPlayer::session() const
{
    return *m_session;
}

void EmbeddedPlayer::open(const QString &path)
{
    m_firstFrame = FirstFrame::AwaitingReport;
    m_firstFrameLatest.stop();
    placeHiddenWindow();
    m_session->open(path);
}

void EmbeddedPlayer::placeHiddenWindow()
{
    // Qt moves and sizes a hidden child's native window only as it shows it,
    // and libmpv scales the first frame to the window's size then: in a label
    // that never showed, to Qt's first 100 x 30 in its corner, until the next
    // frame after the label showed.
    QWindow *window = m_label->windowHandle();
    if (!window || m_label->isVisible())
        return;
    const QWidget *nativeParent = m_label->nativeParentWidget();
    const QPoint topLeft = nativeParent ? m_label->mapTo(nativeParent, QPoint(0, 0)) : m_label->pos();
    window->setGeometry(QRect(topLeft, m_label->size()));
}

void EmbeddedPlayer::positionReported(double seconds)
{
    switch (m_firstFrame) {
    case FirstFrame::AwaitingReport:
        m_firstFrame = FirstFrame::AwaitingNext;
        m_firstPosition = seconds;
        m_firstFrameLatest.start(kFirstFrameLatestMs);
        return;
    case FirstFrame::AwaitingNext:
        if (seconds != m_firstPosition)
            firstFrameDrawn();
        return;
    case FirstFrame::Told:
        return;
    }
}

void EmbeddedPlayer::firstFrameDrawn()
{
    m_firstFrameLatest.stop();
    m_firstFrame = FirstFrame::Told;
    m_reports->framePresented();
}

void EmbeddedPlayer::close()
{
    // A pause: the file and its last frame stay until the next open.
    m_session->setProperty("pause", "yes");
}

void EmbeddedPlayer::drain()
{
    const QList<MpvReport> reports = m_session->takeReports();
    for (const MpvReport &report : reports) {
        switch (report.kind) {
        case MpvReport::Kind::Length:
            m_reports->lengthReported(report.seconds);
            break;
        case MpvReport::Kind::Position:
            m_reports->positionReported(report.seconds);
            positionReported(report.seconds);
            break;
        case MpvReport::Kind::Failed:
            m_reports->openFailed();
            break;
        case MpvReport::Kind::Ended:
            if (m_firstFrame == FirstFrame::AwaitingNext)
                firstFrameDrawn(); // a clip of one frame: its frame is all there is
            m_reports->fileEnded();
            break;
        }
    }
}

void EmbeddedPlayer::seek(int seconds)
{
    m_session->commandAsync({QStringLiteral("seek"), QString::number(seconds), QStringLiteral("absolute")});
}

void EmbeddedPlayer::askLength()
{
    m_session->commandAsync({QStringLiteral("length")});
}

void EmbeddedPlayer::clearPicture()
{
    m_firstFrameLatest.stop();
    m_firstFrame = FirstFrame::Told;
    // Unloaded, the file's output closes and the label's own black shows.
    m_session->stop(true);
}

void EmbeddedPlayer::fit(const QSize &)
{ } // libmpv follows the window's size itself
