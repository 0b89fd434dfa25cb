// libmpv's software renderer into a widget Qt paints.

#include "modules/videorender/MpvPictureWidget.h"

#include "base/Log.h"
#include "modules/videorender/SoftwareFrames.h"
#include "modules/videorender/WindowPaintRider.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <QMetaObject>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

namespace {

MpvSession::Options pictureOptions(const VideoSettings &settings)
{
    // A frame decoded in hardware comes back to memory for the software renderer.
    // libmpv's own turning is off: its software renderer fails on a turned
    // picture; the painter turns it instead.
    return MpvSession::Options{
               {"vo", "libmpv"}, {"hwdec", settings.hardwareDecoding ? "auto-copy" : "no"}, {"video-rotate", "no"}}
           + MpvSession::keepingTheLastFrame();
}

} // namespace

MpvPictureWidget::MpvPictureWidget(const VideoSettings &settings, QWidget *parent)
    : QWidget(parent),
      m_session(std::make_unique<MpvSession>(pictureOptions(settings), settings, 0,
                                             "could not create mpv context", "could not initialize mpv context")),
      m_paintRider(new WindowPaintRider(this))
{
    // No background of its own either (the black an area's style sheet gives
    // everything in it): without a picture, what lies under it shows.
    setAttribute(Qt::WA_NoSystemBackground);
    m_session->observe();
    m_session->setWakeup(&MpvPictureWidget::onMpvWakeup, this);
    mpv_render_param params[]{{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
                              {MPV_RENDER_PARAM_INVALID, nullptr}};
    const int error = mpv_render_context_create(&m_render, m_session->handle(), params);
    if (error < 0) {
        m_render = nullptr;
        qCWarning(lcVideo) << "could not start libmpv's software renderer:" << mpv_error_string(error);
        return;
    }
    m_frames = std::make_unique<SoftwareFrames>(
        m_render, [this] { QMetaObject::invokeMethod(this, &MpvPictureWidget::takePicture, Qt::QueuedConnection); });
    turnPictures();
    mpv_render_context_set_update_callback(m_render, &MpvPictureWidget::onRenderUpdate, m_frames.get());
}

MpvPictureWidget::~MpvPictureWidget()
{
    // The thread ends first: no two renderer calls may overlap, and the renderer goes before the player.
    if (m_render) {
        m_frames->stop();
        mpv_render_context_set_update_callback(m_render, nullptr, nullptr);
        mpv_render_context_free(m_render);
    }
    m_session->setWakeup(nullptr, nullptr);
}

void MpvPictureWidget::onRenderUpdate(void *context)
{
    static_cast<SoftwareFrames *>(context)->updateWaits();
}

void MpvPictureWidget::onMpvWakeup(void *context)
{
    QMetaObject::invokeMethod(static_cast<MpvPictureWidget *>(context), "on_mpv_events", Qt::QueuedConnection);
}

void MpvPictureWidget::on_mpv_events()
{
    const QList<MpvReport> reports = m_session->takeReports();
    for (const MpvReport &report : reports) {
        switch (report.kind) {
        case MpvReport::Kind::Length:
            if (m_fileTurnDue) {
                m_fileTurnDue = false;
                m_fileDegrees = m_session->propertyText(QStringLiteral("current-tracks/video/demux-rotation")).toInt();
                // A frame of the file already shown (a still picture may have no other) is drawn again turned.
                turnPictures(m_pictureSinceOpen);
            }
            emit sigSetVideoRange(float(report.seconds));
            break;
        case MpvReport::Kind::Position:
            emit sigProgressChange(int(report.seconds));
            break;
        case MpvReport::Kind::Failed:
            emit sigOpenFailed();
            break;
        case MpvReport::Kind::Ended:
            emit sigFileEnded();
            break;
        }
    }
}

void MpvPictureWidget::takePicture()
{
    int degrees = 0;
    bool newFrame = false;
    const QImage picture = m_frames->take(&degrees, &newFrame);
    // Before the open file's first frame libmpv can only draw again the last
    // file's frame or, with no file left in its output, black.
    if (picture.isNull() || (!m_pictureSinceOpen && !newFrame))
        return;
    setPicture(picture, degrees);
    m_pictureSinceOpen = true;
    m_presentPending = m_presentPending || newFrame;
    // Told before the paint is asked for: whoever lies over the widget may raise it into that paint.
    if (newFrame)
        emit sigFrameReady();
    m_paintRider->requestPaint();
}

void MpvPictureWidget::setPicture(const QImage &picture, int degrees)
{
    m_picture = picture;
    m_pictureDegrees = degrees;
    // A picture covers every pixel; without one Qt paints what lies under the widget.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull());
}

void MpvPictureWidget::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // A picture of the widget's own size in pixels is copied as it is (the common case, one pixel a pixel).
    if (m_pictureDegrees == 0 && m_picture.size() == size()) {
        painter.drawImage(QPoint(0, 0), m_picture);
    } else {
        // Turned about the middle; until the picture at a new size comes, the last one is stretched to it.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(m_pictureDegrees);
        const QSize upright = m_pictureDegrees % 180 ? size().transposed() : size();
        painter.drawImage(QRectF(-upright.width() / 2.0, -upright.height() / 2.0, upright.width(), upright.height()),
                          m_picture);
    }
    if (m_presentPending) {
        m_presentPending = false;
        // Queued: the window hands what was painted to the display before the loop turns again.
        QMetaObject::invokeMethod(this, &MpvPictureWidget::sigFramePresented, Qt::QueuedConnection);
    }
}

void MpvPictureWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    turnPictures();
}

QSize MpvPictureWidget::pixelSize() const
{
    return size() * devicePixelRatioF();
}

void MpvPictureWidget::turnPictures(bool redraw)
{
    if (m_frames)
        m_frames->setSize(pixelSize(), ((m_fileDegrees + m_askedDegrees) % 360 + 360) / 90 % 4 * 90, redraw);
}

void MpvPictureWidget::rotate(int degrees)
{
    m_askedDegrees = degrees;
    turnPictures();
}

void MpvPictureWidget::openFile(const QString &path)
{
    // Most files are stored upright: the new file's first frames are not
    // turned as the last file was, while its own turn is read.
    m_fileTurnDue = true;
    m_pictureSinceOpen = false;
    if (m_fileDegrees != 0) {
        m_fileDegrees = 0;
        turnPictures(false);
    }
    m_session->open(path);
    if (!m_render) // the sound at least; the failure was logged when it happened
        QTimer::singleShot(0, this, [this] { emit sigOpenFailed(); });
}

void MpvPictureWidget::closeFile()
{
    m_session->stop(false);
}

void MpvPictureWidget::clearPicture()
{
    setPicture(QImage(), 0);
    m_pictureSinceOpen = false;
    m_presentPending = false;
    update();
}
