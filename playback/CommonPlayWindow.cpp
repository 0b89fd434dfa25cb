// The area player: item sequencing through the content players, stay times,
// pause and resume, the play log row of each finished item, and the area's look.

#include "playback/CommonPlayWindow.h"

#include "base/AppContext.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "model/KindNames.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "model/RecordSet.h"
#include "model/ScheduleRecords.h"
#include "playback/AreaRows.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/PaintWatch.h"
#include "playback/content/ContentPlayer.h"
#include "playback/content/StreamPlayer.h"
#include "playback/content/VideoContentPlayer.h"
#include "playback/content/WeatherPlayer.h"

#include <QPainter>

namespace {
constexpr int kMinimumStayMs = 1000;
// How long the picture before waits for an item whose stay is not known yet
// (a video never previewed): a file that shows no picture by then is broken.
constexpr int kUnknownStayWaitMs = 30000;
// A first picture drawn later than this after it was ready (the GUI thread
// held up) begins its row when it is drawn; sooner, when it was ready.
constexpr qint64 kLatePaintMs = 40;
// A showing cut before its first picture was painted was never on the screen:
// it has no row. A view that is never painted (nobody sees its window) keeps
// the rows of showings longer than this.
constexpr qint64 kUnpaintedShowingMs = 1000;
} // namespace

CommonPlayWindow::CommonPlayWindow(CommonWinObject *window, MainPlayBKLabel *owner)
    : QLabel(owner), winObject(window), owner(owner), m_content(this), m_paintWatch(new PaintWatch(this)),
      m_rows(new AreaRows(this))
{
    borderColour = window->borderColour;
    borderWidth = window->borderWidth;
    borderEnabled = window->borderEnabled;
    setMouseTracking(true);
    m_stayTimer.setSingleShot(true);
    m_stayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stayTimer, &QTimer::timeout, this, &CommonPlayWindow::onStayTimeout);
}

CommonPlayWindow::~CommonPlayWindow()
{
    // The program closes: what showed until now is proof of play too.
    closeShowing();
    endOutgoing(false);
    // Players stop before they go, so nothing decodes into a widget on its way out.
    stopAndHideAll();
}

// ---- what an item is --------------------------------------------------

int CommonPlayWindow::stayMs(const QVLedMediaObject &item)
{
    // An item of no length would end at once, again and again, and flood the log.
    const qint64 ms = MediaKinds::staySeconds(item) * 1000;
    return int(qBound<qint64>(kMinimumStayMs, ms, INT_MAX));
}

namespace {
// How long the item's first picture is awaited: its stay, or for an item
// whose stay is not known yet (a video never previewed) a while.
int firstPictureWaitMs(const QVLedMediaObject &item)
{
    return MediaKinds::staySeconds(item) > 0 ? CommonPlayWindow::stayMs(item) : kUnknownStayWaitMs;
}
} // namespace

int CommonPlayWindow::keptPictureMs(const QVLedMediaObject &item)
{
    return int(qMin<qint64>(qint64(MediaKinds::keptPictureSeconds(item)) * 1000, firstPictureWaitMs(item)));
}

QString CommonPlayWindow::logNameOf(const QVLedMediaObject &item)
{
    return MediaKinds::logName(item);
}

// ---- sequencing -------------------------------------------------------

void CommonPlayWindow::startRealPlay()
{
    ++m_playStarts;
    m_leaving = Leaving::No;
    show();
    if (index < mediaList.size()) {
        playCurrentElement();
    } else {
        closeShowing();
        endOutgoing(false);
        stopAndHideAll();
        currentKind.clear();
        currentItem = nullptr;
        m_currentPlayer = nullptr;
    }
}

namespace {
qint64 monotonicNow()
{
    return Clock::current().elapsedMs();
}
} // namespace

void CommonPlayWindow::playCurrentElement()
{
    QVLedMediaObject *item = mediaList.value(index);
    if (!item)
        return;
    leaveForNextItem();
    MediaFamily family;
    if (!MediaKinds::familyOf(item->kind, &family)) {
        endOutgoing(false);
        stopAndHideAll();
        // Nothing can show it: step over it, as if it had played.
        QTimer::singleShot(0, this, [this, item] {
            if (mediaList.value(index) == item)
                playNextElement();
        });
        currentItem = nullptr;
        m_currentPlayer = nullptr;
        currentKind = item->kind;
        return;
    }
    currentItem = item;
    currentKind = item->kind;
    logName = logNameOf(*item);
    // A new showing: the end of the one before (its last second of stay after
    // its player reported the end) must not end this one.
    m_stayTimer.stop();
    m_elapsedBeforePause = 0;
    paused = false;
    // Every player stops but the one whose picture stays until this item's first.
    m_content.stopAllBut(m_outgoingPlayer);
    previewKind.clear();
    m_previewItem = nullptr;
    ++m_ticket;
    m_endReported = false;
    m_pictureSeen = false;
    m_failureLogged = false;
    m_row = Row();
    m_currentPlayer = playerFor(family, *item);
    m_itemSucceeded = m_currentPlayer != nullptr;
    // A player made slowly (its module loaded on first use) delays the item;
    // until its first picture the stay counts from here, as a deadline.
    m_hadAt = Clock::current().now();
    m_hadAtMs = monotonicNow();
    m_runningSinceMs = m_hadAtMs;
    if (!m_currentPlayer) {
        // No player can show it: the area holds the item, empty, for its stay, as a file that does not open.
        markFailed();
        m_endReported = true;
        m_stayTimer.start(currentStayMs());
        return;
    }
    m_stayTimer.start(currentStayMs());
    // The player may report its first picture, or its end, from within.
    m_currentPlayer->show(item, ContentPlayer::Purpose::RealPlay, m_ticket);
}

void CommonPlayWindow::leaveForNextItem()
{
    if (m_row.open && m_currentPlayer && !m_outgoingPlayer) {
        // Its picture stays on the screen until the next item's first picture replaces it.
        m_outgoingPlayer = m_currentPlayer;
        m_outgoingRow = m_row;
        m_outgoingSucceeded = m_itemSucceeded && m_currentPlayer->contentOnScreen();
        m_row.open = false;
        m_outgoingPlayer->freeze();
        return;
    }
    // Never on the screen (or the picture before it still is): it leaves
    // with no row, or one "failed" row when it failed.
    closeShowing();
    if (m_currentPlayer && m_currentPlayer != m_outgoingPlayer)
        m_currentPlayer->stop();
    else if (m_currentPlayer)
        m_currentPlayer->freeze(); // what it was bringing must not replace the picture kept
}

void CommonPlayWindow::endOutgoing(bool replacedInPlace, bool goneAlready)
{
    if (!m_outgoingPlayer)
        return;
    ContentPlayer *outgoing = m_outgoingPlayer;
    m_outgoingPlayer = nullptr;
    closeOutgoingRow(outgoing, goneAlready);
    if (!(replacedInPlace && outgoing == m_currentPlayer))
        outgoing->stop();
}

void CommonPlayWindow::closeOutgoingRow(const ContentPlayer *outgoing, bool goneAlready)
{
    if (m_outgoingRow.neverPainted(monotonicNow()) && m_outgoingSucceeded) {
        m_outgoingRow.open = false; // replaced before its first picture was painted: nobody saw it
    } else if (m_outgoingRow.open) {
        m_outgoingRow.open = false;
        // A player that shows the next item now speaks of that one, not of the picture kept.
        const bool stillThere = outgoing == m_currentPlayer || outgoing->contentOnScreen();
        const bool succeeded = m_outgoingSucceeded && stillThere;
        if (goneAlready)
            m_rows->write(m_outgoingRow.name, m_outgoingRow.beginning(), succeeded);
        else
            m_rows->writeWhenGone(m_outgoingRow.name, m_outgoingRow.beginning(), succeeded);
    }
}

void CommonPlayWindow::dropKeptPicture()
{
    if (!m_outgoingPlayer)
        return;
    if (m_outgoingPlayer != m_currentPlayer) {
        endOutgoing(false);
        return;
    }
    // The player keeps the picture itself while it brings the item: it lets
    // the picture go and goes on bringing the item.
    m_outgoingPlayer = nullptr;
    closeOutgoingRow(m_currentPlayer);
    m_currentPlayer->dropKeptPicture();
}

void CommonPlayWindow::markFailed()
{
    m_itemSucceeded = false;
    // The area shows nothing for a failed showing: the picture kept before leaves too.
    endOutgoing(false);
    emit sigPictureSettled();
}

void CommonPlayWindow::openShowing()
{
    m_row.name = logName;
    m_row.begin = Clock::current().now();
    m_row.beginMs = monotonicNow();
    m_row.open = true;
    m_row.ticket = m_ticket;
    m_row.paintDue = false;
}

bool CommonPlayWindow::Row::neverPainted(qint64 nowMs) const
{
    return open && paintDue && nowMs - beginMs < kUnpaintedShowingMs;
}

void CommonPlayWindow::closeShowing()
{
    const bool neverPainted = m_row.neverPainted(monotonicNow());
    m_paintWatch->cancel();
    if (!currentItem)
        return;
    if (m_row.open) {
        m_row.open = false;
        if (neverPainted && m_itemSucceeded)
            return; // cut before its first picture was drawn: nobody saw it
        // "success" only for content that reached the screen and was still there at the end.
        const bool onScreen = !m_currentPlayer || m_currentPlayer->contentOnScreen();
        if (m_itemSucceeded && !onScreen)
            m_currentPlayer->showingEndedWithoutContent();
        m_rows->writeWhenGone(m_row.name, m_row.beginning(), m_itemSucceeded && onScreen);
        m_failureLogged = m_failureLogged || !(m_itemSucceeded && onScreen);
        return;
    }
    if (!m_itemSucceeded && !m_failureLogged) {
        // One "failed" row for the stay it held, from when its player had it
        // (or, where the picture before was kept meanwhile, from when that left).
        m_failureLogged = true;
        m_rows->write(logName, {m_hadAt, m_hadAtMs}, false);
    }
}

ContentPlayer *CommonPlayWindow::playerFor(MediaFamily family, const QVLedMediaObject &item, QString *why)
{
    if (ContentPlayer *player = m_content.find(family))
        return player;
    QString error;
    ContentPlayer *player = m_content.make(family, &error);
    if (!player) {
        // The item keeps its place for its stay time, empty, and is logged as failed.
        qCWarning(lcPlayback).noquote() << "cannot show" << escapedForLog(item.kind) << "item"
                                        << escapedForLog(logNameOf(item)) << "in area"
                                        << escapedForLog(winObject ? winObject->name : QString()) << ":"
                                        << escapedForLog(error);
        if (why)
            *why = error;
        return nullptr;
    }
    connect(player, &ContentPlayer::sigItemFinished, this, &CommonPlayWindow::onItemFinished);
    connect(player, &ContentPlayer::sigOnScreen, this, &CommonPlayWindow::onOnScreen);
    if (auto *video = qobject_cast<VideoContentPlayer *>(player))
        connectVideo(video);
    handForecastTo(player);
    return player;
}

int CommonPlayWindow::currentStayMs() const
{
    if (!currentItem)
        return -1;
    // An item whose player said it is over still holds the area for the shortest
    // stay, so a list whose items all end at once cannot spin and flood the log;
    // one that could not show holds it, empty, for its whole stay, and the next
    // showing tries again.
    if (m_endReported)
        return m_itemSucceeded ? kMinimumStayMs : stayMs(*currentItem);
    // Until its first picture the item's stay is the longest it is awaited;
    // the picture kept from the item before leaves sooner.
    if (!m_pictureSeen)
        return m_outgoingPlayer ? keptPictureMs(*currentItem) : firstPictureWaitMs(*currentItem);
    if (!m_currentPlayer || !m_currentPlayer->timesItself())
        return stayMs(*currentItem);
    return -1;
}

void CommonPlayWindow::restartStayTimer()
{
    const int stay = currentStayMs();
    if (stay < 0) {
        m_stayTimer.stop();
        return;
    }
    // Never a negative or empty wait: an item whose time ran out ends at once.
    m_stayTimer.start(int(qBound<qint64>(0, qint64(stay) - elapsedMs(), INT_MAX)));
}

void CommonPlayWindow::onOnScreen(quint64 ticket, bool presented)
{
    if (ticket != m_ticket || !currentItem || m_endReported)
        return;
    if (m_pictureSeen) {
        if (!m_row.open && !paused && isVisible())
            openShowing(); // seen again, after an insertion
        return;
    }
    // The first picture: the item before leaves in this same frame, and so do
    // the areas that waited for this one; the row and the stay begin.
    m_pictureSeen = true;
    endOutgoing(true, presented); // a picture on the screen already has replaced it there
    emit sigPictureSettled();
    if (heldOutOfSight()) {
        // Nobody sees it behind the insertion: its row and its whole stay
        // begin when the area is seen again with it.
        m_elapsedBeforePause = 0;
        return;
    }
    beginShowing();
    if (!presented)
        awaitPaint();
}

bool CommonPlayWindow::heldOutOfSight() const
{
    return paused && (m_leaving == Leaving::Held || isHidden());
}

void CommonPlayWindow::awaitPaint()
{
    // A GUI thread held up before the frame is drawn (a busy machine) holds
    // the picture back too, and so does a display window not yet mapped: the
    // row and the stay begin once it is drawn on the screen. (Measured on the
    // system's clock: a test's own clock keeps its own time.)
    if (!m_currentPlayer || !Clock::systemInUse())
        return;
    const quint64 ticket = m_ticket;
    m_row.paintDue = true;
    m_paintWatch->afterNextPaint(m_currentPlayer->view(), [this, ticket](qint64 lateMs) {
        if (m_outgoingRow.ticket == ticket)
            m_outgoingRow.paintDue = false; // the picture kept until the next one was drawn
        if (ticket != m_ticket)
            return;
        m_row.paintDue = false;
        if (m_row.open && lateMs > kLatePaintMs) {
            m_row.begin = m_row.begin.addMSecs(lateMs);
            m_row.beginMs += lateMs;
            m_runningSinceMs = m_row.beginMs;
            if (!paused && !m_endReported)
                restartStayTimer();
        }
    });
}

void CommonPlayWindow::beginShowing()
{
    openShowing();
    m_elapsedBeforePause = 0;
    m_runningSinceMs = m_row.beginMs;
    if (!paused && !m_endReported)
        restartStayTimer();
}

void CommonPlayWindow::onItemFinished(quint64 ticket, bool succeeded)
{
    if (ticket != m_ticket || !currentItem || m_endReported) {
        qCDebug(lcPlayback) << "an end report for an item no longer shown is dropped";
        return;
    }
    m_endReported = true;
    // An item over before any picture of it came has shown nothing.
    if (!succeeded || !m_pictureSeen)
        markFailed();
    if (paused)
        return; // the item ends when the area resumes
    restartStayTimer();
}

void CommonPlayWindow::onStayTimeout()
{
    if (!m_pictureSeen && currentItem && m_itemSucceeded && m_outgoingPlayer
        && keptPictureMs(*currentItem) < firstPictureWaitMs(*currentItem)) {
        // The picture kept has stood in long enough: the area waits for the
        // item's first picture in black, for the rest of its stay.
        dropKeptPicture();
        restartStayTimer();
        return;
    }
    // No first picture within the item's stay: the showing has failed.
    if (!m_pictureSeen && currentItem && m_itemSucceeded) {
        markFailed();
        if (m_currentPlayer)
            m_currentPlayer->showingEndedWithoutContent();
    }
    playNextElement();
}

void CommonPlayWindow::endStayOf(MediaFamily family)
{
    if (ContentPlayer *player = m_content.find(family))
        player->stop();
    playNextElement();
}

void CommonPlayWindow::setWeatherForecast(const WeatherForecast &forecast)
{
    m_forecast = forecast;
    m_hasForecast = true;
    handForecastTo(m_content.find(MediaFamily::Weather));
}

void CommonPlayWindow::setWeatherProblem(const QString &why)
{
    m_weatherProblem = why;
    handForecastTo(m_content.find(MediaFamily::Weather));
}

void CommonPlayWindow::setStreamVolume(int volume)
{
    if (auto *stream = qobject_cast<StreamPlayer *>(m_content.find(MediaFamily::Streaming)))
        stream->setVolume(volume);
}

void CommonPlayWindow::handForecastTo(ContentPlayer *player)
{
    if (auto *weather = qobject_cast<WeatherPlayer *>(player)) {
        if (m_hasForecast)
            weather->setForecast(m_forecast);
        weather->setProblem(m_weatherProblem);
    }
}

void CommonPlayWindow::playNextElement()
{
    m_stayTimer.stop();
    if (mediaList.isEmpty()) {
        closeShowing();
        endOutgoing(false);
        stopAndHideAll();
        index = 0;
        currentItem = nullptr;
        m_currentPlayer = nullptr;
        return;
    }
    ++index;
    if (index >= mediaList.size()) {
        // The last item's picture stays while the display window decides what comes next.
        finished = true;
        if (owner)
            owner->windowPlayFinished(winObject);
        return;
    }
    playCurrentElement();
}

qint64 CommonPlayWindow::elapsedMs() const
{
    if (!currentItem)
        return 0;
    if (paused)
        return m_elapsedBeforePause;
    return m_elapsedBeforePause + (monotonicNow() - m_runningSinceMs);
}

void CommonPlayWindow::pauseRealPlay()
{
    // Only an item that shows can be held. An idle area has nothing to resume:
    // were it marked paused, its program's next turn would resume nothing and
    // leave the area black instead of starting it.
    if (paused || !currentItem)
        return;
    paused = true;
    m_elapsedBeforePause += monotonicNow() - m_runningSinceMs;
    m_stayTimer.stop();
    if (m_currentPlayer && !m_endReported)
        m_currentPlayer->pause();
}

void CommonPlayWindow::resumeRealPlay()
{
    if (!paused)
        return;
    m_leaving = Leaving::No;
    show();
    paused = false;
    if (!currentItem)
        return;
    m_runningSinceMs = monotonicNow();
    if (m_currentPlayer && !m_endReported)
        m_currentPlayer->resume();
    // Back from behind an insertion: a new row only for a picture seen again.
    if (m_pictureSeen && !m_row.open && m_itemSucceeded && m_currentPlayer && m_currentPlayer->contentOnScreen()) {
        openShowing();
        awaitPaint();
    }
    const int stay = currentStayMs();
    if (stay < 0)
        return;
    // Never a negative or empty wait: an item whose time ran out during the pause ends at once.
    m_stayTimer.start(int(qBound<qint64>(1, qint64(stay) - m_elapsedBeforePause, INT_MAX)));
}

void CommonPlayWindow::beginLeaving(bool held)
{
    if (held) {
        pauseRealPlay();
    } else {
        m_stayTimer.stop();
        if (m_currentPlayer)
            m_currentPlayer->freeze();
        ++m_ticket; // what it showed can no longer report its end
    }
    m_leaving = held ? Leaving::Held : Leaving::Cleared;
}

void CommonPlayWindow::finishLeaving()
{
    const Leaving how = m_leaving;
    m_leaving = Leaving::No;
    if (how == Leaving::Held) {
        holdBehindInsertion();
    } else if (how == Leaving::Cleared) {
        clearList();
        hide();
    }
}

void CommonPlayWindow::holdBehindInsertion()
{
    m_leaving = Leaving::No;
    // The time behind the insertion is nobody's showing, and nothing of it
    // stays on the screen: the rows end with the frame that takes it away.
    // (A player that keeps the picture before for the item it brings goes on
    // bringing it: the item shows when the area is seen again.)
    closeShowing();
    dropKeptPicture();
    hide();
    pauseRealPlay();
}

void CommonPlayWindow::slotStopAllTimer()
{
    closeShowing();
    endOutgoing(false);
    m_stayTimer.stop();
    stopAndHideAll();
}

void CommonPlayWindow::stopAndHideAll()
{
    endOutgoing(false);
    m_content.stopAll();
    previewKind.clear();
    m_previewItem = nullptr;
    ++m_ticket; // what the players were showing can no longer report its end
}

void CommonPlayWindow::forgetItems(const RecordSet &doomed)
{
    bool holds = doomed.contains(currentItem) || doomed.contains(m_previewItem);
    for (const QVLedMediaObject *item : qAsConst(mediaList))
        holds = holds || doomed.contains(item);
    if (holds)
        clearPlayList();
    forgetVideoItems(doomed);
}

void CommonPlayWindow::clearPlayList()
{
    clearList();
    // Play stops here: what showed ends now, and every row is written by the time the stop returns.
    m_rows->writeWaiting();
}

void CommonPlayWindow::clearList()
{
    m_leaving = Leaving::No;
    slotStopAllTimer(); // ends the showing with its row
    index = 0;
    mediaList.clear();
    currentItem = nullptr;
    m_currentPlayer = nullptr;
    currentKind.clear();
    paused = false;
    finished = false;
    m_elapsedBeforePause = 0;
    update();
}

void CommonPlayWindow::previewItem(QVLedMediaObject *item)
{
    MediaFamily family;
    if (!item || !MediaKinds::familyOf(item->kind, &family))
        return;
    stopAndHideAll();
    previewKind = item->kind;
    QString why;
    if (ContentPlayer *player = playerFor(family, *item, &why)) {
        m_previewItem = item;
        player->show(item, ContentPlayer::Purpose::Preview, 0);
    } else if (owner) {
        owner->previewFailed(item, why);
    }
}

// ---- look -------------------------------------------------------------

void CommonPlayWindow::relayoutChildren()
{
    // Inside the border: in by half of it from the top left, a whole border narrower on every side.
    const int border = borderWidth;
    m_content.placeAll(QRect(border / 2, border / 2, width() - 2 * border, height() - 2 * border));
}

void CommonPlayWindow::showEvent(QShowEvent *event)
{
    // A new area covers its display window until it first shows: then it
    // takes its record's size. Later shows (the display window hidden and shown
    // again, to apply an on-top mode or by the operator) keep the size it has
    // been given since, by its record or by scaling with its display window.
    if (winObject && !m_sizedByRecord)
        resize(winObject->width, winObject->height);
    m_sizedByRecord = true;
    relayoutChildren();
    update();
    QLabel::showEvent(event);
}

void CommonPlayWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen = painter.pen();
    pen.setJoinStyle(Qt::MiterJoin);
    const int w = width(), h = height();
    if (borderEnabled) {
        pen.setColor(borderColour);
        pen.setWidth(borderWidth);
        painter.setPen(pen);
        painter.drawRect(0, 0, w, h);
        return;
    }
    if (owner && owner->playing)
        return;
    pen.setWidth(1);
    pen.setColor(selected ? QColor(255, 0, 0) : QColor(20, 127, 255));
    painter.setPen(pen);
    painter.drawRect(0, 0, w - 1, h - 1);
    if (winObject) {
        QFont font = AppContext::appFont;
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(QRect(0, h / 2 - 10, w, 20), Qt::AlignCenter, winObject->name);
    }
}
