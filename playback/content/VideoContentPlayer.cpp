// Video items in an area: open, time, pause, resume and close.

#include "playback/content/VideoContentPlayer.h"

#include "base/Log.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "playback/content/VideoTiming.h"
#include "playback/video/PlayLabel.h"
#include "playback/video/VideoValues.h"

#include <QSet>

namespace {
// Files whose failure is told already: a broken clip met at every round of its
// list is told once; once it plays to its end, a new failure is told again.
QSet<QString> &toldFailures()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

VideoContentPlayer::VideoContentPlayer(QWidget *area) : m_label(new PlayLabel(area)), m_cover(area, m_label)
{
    m_label->hide();
    m_videoTimer.setSingleShot(true);
    m_videoTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_videoTimer, &QTimer::timeout, this, &VideoContentPlayer::timeUp);
    connect(m_label, &PlayLabel::sigSetVideoRange, this, &VideoContentPlayer::lengthReported);
    connect(m_label, &PlayLabel::sigProgressChange, this, &VideoContentPlayer::positionReported);
    connect(m_label, &PlayLabel::sigOpenFailed, this, &VideoContentPlayer::fileFailed);
    connect(m_label, &PlayLabel::sigFileEnded, this, &VideoContentPlayer::fileEnded);
    // The picture kept over the label may hide it from every paint: the first frame brings it up to be painted.
    connect(m_label, &PlayLabel::sigFirstFrameReady, this, [this] {
        if (m_item && m_waitingForFrame)
            m_pausedFrame.ready(m_paused, m_label);
    });
    connect(m_label, &PlayLabel::sigFirstFrameShown, this, [this] {
        if (!m_item || !m_waitingForFrame)
            return;
        if (m_paused)
            m_pausedFrame.noteShown();
        else
            firstFrameShown();
    });
}

VideoContentPlayer::~VideoContentPlayer()
{
    m_videoTimer.stop();
    delete m_label; // the label's libmpv goes with it, before the area's widgets
}

QWidget *VideoContentPlayer::view() const
{
    return m_label;
}

void VideoContentPlayer::placeIn(const QRect &contentRect)
{
    if (m_label)
        m_label->setGeometry(contentRect);
    m_cover.place();
}

QWidget *VideoContentPlayer::coverWindow() const
{
    return m_cover.label();
}

void VideoContentPlayer::changeCover(QVLedMediaObject *item)
{
    if (item && item == m_item)
        m_cover.change(item->video);
}

void VideoContentPlayer::showCoverIfWanted()
{
    m_cover.showIfWanted();
}

void VideoContentPlayer::showItem(QVLedMediaObject *item, Purpose purpose)
{
    const VideoProperty &video = item->video;
    if (!m_paths.accepts(video.path)) {
        // Nothing shows: the item ends as one whose file does not open.
        m_item = nullptr;
        m_label->hide();
        if (purpose == Purpose::RealPlay)
            reportFinished(false);
        return;
    }
    m_item = item;
    m_purpose = purpose;
    m_storedLengthSeconds = video.duration.isValid() ? QTime(0, 0).msecsTo(video.duration) / 1000.0 : 0;
    m_elapsedMs = 0;
    m_timerMs = 0;
    m_waitingForLength = false;
    // The item's time runs from its first frame on the screen.
    m_running.invalidate();
    m_waitingForFrame = true;
    m_pausedFrame.clear();
    m_paused = false;
    m_pictureToClear = true;
    // The picture the area shows now stays over the label until the first frame is ready.
    m_label->showBeneath();

    m_label->startPosition = VideoTiming::startSeconds(video);
    m_label->on_file_open(video.path);
    m_label->on_file_Scale(video.scaleType);
    m_label->on_file_volume(video.volume);
    m_label->on_file_contiue();
    const int degrees = VideoValues::degreesForRotation(video.rotate);
    if (degrees >= 0)
        m_label->video_rotate(degrees);

    const qint64 stay = VideoTiming::stayMs(video);
    if (stay >= 0 && (video.rangeOn || purpose == Purpose::RealPlay))
        startTimer(stay);
    else if (purpose == Purpose::RealPlay)
        m_waitingForLength = true; // never previewed: the file's length times it
}

void VideoContentPlayer::startTimer(qint64 ms)
{
    // The item's time counts from its start, pauses left out.
    m_timerMs = ms;
    if (m_running.isValid())
        m_videoTimer.start(int(qBound<qint64>(1, m_timerMs - runMs(), INT_MAX)));
}

qint64 VideoContentPlayer::runMs() const
{
    return m_elapsedMs + (m_running.isValid() ? m_running.elapsed() : 0);
}

void VideoContentPlayer::dropKeptPicture()
{
    // The last frame of the file before, still on the label, leaves it.
    if (m_waitingForFrame)
        m_label->clearPicture();
}

void VideoContentPlayer::pause()
{
    m_paused = true;
    if (m_waitingForFrame)
        m_pausedFrame.pausing(m_label);
    m_label->on_file_pause();
    m_cover.pause();
    m_videoTimer.stop();
    if (m_running.isValid()) {
        m_elapsedMs = runMs();
        m_running.invalidate();
    }
}

void VideoContentPlayer::freeze()
{
    // The last frame (and the cover over it) stays; nothing more is decoded or timed.
    m_videoTimer.stop();
    m_running.invalidate();
    m_waitingForLength = false;
    m_waitingForFrame = false;
    if (m_item)
        m_label->on_file_pause();
}

void VideoContentPlayer::resume()
{
    m_paused = false;
    m_label->on_file_contiue();
    if (m_waitingForFrame) {
        m_label->showBeneath();
        m_pausedFrame.bringUp(m_label, [this] { firstFrameShown(); }); // a first frame that came during the pause
        return; // the clock starts with the first frame
    }
    m_label->show();
    m_label->raise();
    m_cover.resume();
    if (!m_running.isValid())
        m_running.start();
    if (m_timerMs > 0)
        startTimer(m_timerMs);
}

void VideoContentPlayer::lengthReported(float seconds)
{
    QVLedMediaObject *item = m_item;
    if (!item)
        return;
    if (m_waitingForLength) {
        // Never previewed: the item lasts its file, counted from its start.
        m_waitingForLength = false;
        startTimer(VideoTiming::lengthMs(seconds));
    }
    emit sigLengthReported(item, seconds);
}

void VideoContentPlayer::firstFrameShown()
{
    m_waitingForFrame = false;
    m_label->show();
    m_label->raise();
    m_cover.start(m_item->video);
    if (!m_paused)
        m_running.start();
    if (m_timerMs > 0)
        startTimer(m_timerMs);
    reportOnScreen(true);
}

void VideoContentPlayer::positionReported(float seconds)
{
    QVLedMediaObject *item = m_item;
    if (!item)
        return;
    emit sigPositionReported(item, seconds);
    // In the editor a preview closes where the file's stored length ends.
    if (m_purpose == Purpose::Preview && m_storedLengthSeconds > 0 && seconds >= m_storedLengthSeconds) {
        m_videoTimer.stop();
        closeFile();
    }
}

void VideoContentPlayer::fileFailed()
{
    if (!m_item)
        return;
    if (!toldFailures().contains(m_item->video.path)) {
        toldFailures().insert(m_item->video.path);
        qCWarning(lcVideo).noquote() << "cannot play video" << escapedForLog(m_item->video.path);
    }
    const Purpose purpose = m_purpose;
    m_videoTimer.stop();
    closeFile();
    m_label->hide(); // nothing shows for it, neither black nor what the label last held
    if (purpose == Purpose::RealPlay)
        reportFinished(false);
}

void VideoContentPlayer::fileEnded()
{
    if (!m_item)
        return;
    if (m_purpose == Purpose::RealPlay) {
        m_videoTimer.stop();
        toldFailures().remove(m_item->video.path);
        reportFinished(true);
    }
}

void VideoContentPlayer::timeUp()
{
    m_videoTimer.stop();
    if (m_purpose == Purpose::RealPlay && m_item)
        reportFinished(true);
    else
        endPreview();
}

void VideoContentPlayer::closeForGood()
{
    stop();
}

void VideoContentPlayer::endPreview()
{
    m_videoTimer.stop();
    closeFile();
    m_label->hide();
}

void VideoContentPlayer::stopItem()
{
    m_videoTimer.stop();
    m_running.invalidate();
    m_waitingForLength = false;
    m_waitingForFrame = false;
    closeFile();
    m_label->hide();
    if (m_pictureToClear)
        m_label->clearPicture(); // no frame of this file shows when the label comes back
    m_pictureToClear = false;
}

void VideoContentPlayer::closeFile()
{
    m_cover.end();
    if (m_item)
        m_label->on_file_close();
    m_item = nullptr;
}
