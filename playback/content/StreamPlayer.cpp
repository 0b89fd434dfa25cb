// Streams in an area: open at the item's volume, pause, resume and close.

#include "playback/content/StreamPlayer.h"

#include "base/Log.h"
#include "model/QVLedMediaObject.h"
#include "playback/video/PlayLabel.h"

#include <QSet>

namespace {
// The addresses whose failure is told already: a stream that stays down is
// told once, not at every showing; once it plays, a new failure is told again.
QSet<QString> &toldFailures()
{
    static QSet<QString> addresses;
    return addresses;
}
} // namespace

StreamPlayer::StreamPlayer(QWidget *area) : m_label(new PlayLabel(area))
{
    m_label->hide();
    connect(m_label, &PlayLabel::sigOpenFailed, this, &StreamPlayer::openFailed);
    // The picture kept over the label may hide it from every paint: the first frame brings it up to be painted.
    connect(m_label, &PlayLabel::sigFirstFrameReady, this, [this] {
        if (m_open && !m_pictureShown)
            m_pausedFrame.ready(m_paused, m_label);
    });
    connect(m_label, &PlayLabel::sigFirstFrameShown, this, [this] {
        if (m_paused && m_open && !m_pictureShown)
            m_pausedFrame.noteShown();
        else
            progressed();
    });
}

StreamPlayer::~StreamPlayer()
{
    delete m_label; // the label's libmpv goes with it, before the area's widgets
}

QWidget *StreamPlayer::view() const
{
    return m_label;
}

void StreamPlayer::placeIn(const QRect &contentRect)
{
    if (m_label)
        m_label->setGeometry(contentRect);
}

void StreamPlayer::showItem(QVLedMediaObject *item, Purpose purpose)
{
    const StreamingProperty &stream = item->streaming;
    if (!m_paths.accepts(stream.address)) {
        // A stream file that is a device or a FIFO: as a stream that does not open.
        m_open = false;
        m_label->hide();
        if (purpose == Purpose::RealPlay)
            reportFinished(false);
        return;
    }
    m_open = true;
    m_pictureShown = false;
    m_paused = false;
    m_pausedFrame.clear();
    m_pictureToClear = true;
    m_address = stream.address;
    // The picture the area shows now stays over the label until the stream's first picture is ready.
    m_label->showBeneath();
    m_label->startPosition = 0;
    m_label->on_file_open(stream.address);
    // A stream that kept the volume of whatever played before would be too loud or mute.
    m_label->on_file_volume(qBound(0, stream.volume, 100));
    m_label->on_file_contiue();
}

void StreamPlayer::freeze()
{
    // The last picture stays; nothing more comes down the stream.
    if (m_open)
        m_label->on_file_pause();
}

void StreamPlayer::dropKeptPicture()
{
    // The last picture of the stream before, still on the label, leaves it.
    if (m_open && !m_pictureShown)
        m_label->clearPicture();
}

void StreamPlayer::pause()
{
    m_paused = true;
    if (m_open && !m_pictureShown)
        m_pausedFrame.pausing(m_label);
    if (m_open)
        m_label->on_file_pause();
}

void StreamPlayer::resume()
{
    m_paused = false;
    if (!m_open)
        return;
    m_label->on_file_contiue();
    if (!m_pictureShown) {
        m_label->showBeneath(); // as at its start: until its first picture
        m_pausedFrame.bringUp(m_label, [this] { progressed(); }); // a first picture that came during the pause
        return;
    }
    m_label->show();
    m_label->raise();
}

void StreamPlayer::setVolume(int volume)
{
    if (m_open)
        m_label->on_file_volume(qBound(0, volume, 100));
}

void StreamPlayer::stopItem()
{
    if (m_open)
        m_label->on_file_close();
    m_open = false;
    m_pictureShown = false;
    m_label->hide();
    if (m_pictureToClear)
        m_label->clearPicture(); // no picture of this stream shows when the label comes back
    m_pictureToClear = false;
}

void StreamPlayer::progressed()
{
    if (!m_open || m_pictureShown)
        return;
    m_pictureShown = true;
    toldFailures().remove(m_address);
    m_label->show();
    m_label->raise();
    reportOnScreen(true);
}

void StreamPlayer::openFailed(const QString &address)
{
    // Nothing shows: like a picture or a camera that cannot show, the area
    // stands empty for the item's stay and the item is logged as failed.
    if (!toldFailures().contains(address)) {
        toldFailures().insert(address);
        qCWarning(lcVideo).noquote() << "cannot play stream" << escapedForLog(address);
    }
    if (!m_open)
        return;
    // Closed at once: a stream that failed costs nothing until its next showing tries again.
    m_label->on_file_close();
    m_open = false;
    m_pictureShown = false;
    m_label->hide();
    reportFinished(false);
}
