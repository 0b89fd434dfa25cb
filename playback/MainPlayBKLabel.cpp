#include "playback/MainPlayBKLabel.h"

#include "base/AppContext.h"
#include "base/PictureRequest.h"
#include "model/DisplayGeometry.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/RecordSet.h"
#include "model/ScheduleRecords.h"
#include "platform/OutputWindows.h"
#include "playback/CommonPlayWindow.h"
#include "playback/PassEndPlan.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

MainPlayBKLabel::MainPlayBKLabel(const QString &name, QWidget *parent) : QLabel(parent), name(name)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    OutputWindows::adopt(this);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void MainPlayBKLabel::setBackgroundImage(const QString &path)
{
    backgroundImagePath = path;
    backgroundImage = QImage();
    if (path.isEmpty()) {
        if (m_backgroundRequest)
            m_backgroundRequest->forget();
        return;
    }
    askForBackground();
}

void MainPlayBKLabel::askForBackground()
{
    if (!m_backgroundRequest) {
        m_backgroundRequest = new PictureRequest(QStringLiteral("display window's background picture"), this);
        connect(m_backgroundRequest, &PictureRequest::sigSettled, this, &MainPlayBKLabel::backgroundSettled);
    }
    const PictureCache::Result result = m_backgroundRequest->want(backgroundImagePath, size());
    if (result.state != PictureCache::State::Pending)
        backgroundSettled(result);
}

void MainPlayBKLabel::backgroundSettled(const PictureCache::Result &result)
{
    // One that cannot be read paints nothing over the colour.
    if (result.state != PictureCache::State::Ready)
        return;
    backgroundImage = result.picture;
    update();
}

void MainPlayBKLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A larger window may want more pixels of its background picture than were decoded.
    if (!backgroundImagePath.isEmpty())
        askForBackground();
}

void MainPlayBKLabel::addCommonWin(bool exclusive, CommonWinObject *window, const QString &segmentType)
{
    // Found by key, so that a schedule of thousands of areas loads in linear time.
    if (m_areaIndex.find(*window)) {
        if (exclusive) {
            for (CommonPlayWindow *player : qAsConst(playWindows))
                m_areaVisibility.setVisible(player, sameArea(*player->winObject, *window));
        } else {
            for (CommonPlayWindow *player : m_areaIndex.ofProgram(*window)) {
                m_areaVisibility.setVisible(player, true);
                player->closeVideo(); // a program shown again starts no old video
            }
        }
        if (!m_areaVisibility.batching()) {
            for (CommonPlayWindow *player : qAsConst(playWindows))
                player->update();
        }
        return;
    }

    m_areaVisibility.setAllVisible(playWindows, !exclusive);
    auto *player = new CommonPlayWindow(window, this);
    connect(player, &CommonPlayWindow::sigPictureSettled, this, &MainPlayBKLabel::leaveReplacedAreas);
    currentPlayWindow = player;
    player->segmentType = segmentType;
    player->setGeometry(0, 0, width(), height());
    player->relayoutChildren();
    playWindows.append(player);
    m_areaIndex.add(player);
    m_areaVisibility.setVisible(player, true);
    m_areaVisibility.repaint(player);
}

void MainPlayBKLabel::updateWindowGeometry(CommonWinObject *window)
{
    CommonPlayWindow *player = m_areaIndex.find(*window);
    if (!player)
        return;
    player->borderColour = window->borderColour;
    player->borderWidth = window->borderWidth;
    player->borderEnabled = window->borderEnabled;
    // Whatever the record holds, the area stays where its size cannot overflow.
    player->move(qBound(DisplayGeometry::kMinPosition, window->x, DisplayGeometry::kMaxPosition),
                 qBound(DisplayGeometry::kMinPosition, window->y, DisplayGeometry::kMaxPosition));
    player->resize(qBound(0, window->width, DisplayGeometry::kMaxSize),
                   qBound(0, window->height, DisplayGeometry::kMaxSize));
    player->relayoutChildren();
    m_areaVisibility.repaint(player);
}

void MainPlayBKLabel::setWindowSelected(CommonWinObject *window, bool selected)
{
    if (CommonPlayWindow *player = m_areaIndex.find(*window)) {
        player->selected = selected;
        m_areaVisibility.repaint(player);
    }
}

void MainPlayBKLabel::hideAllWindows()
{
    m_areaVisibility.setAllVisible(playWindows, false);
}

void MainPlayBKLabel::beginAreaBatch()
{
    m_areaVisibility.beginBatch();
}

void MainPlayBKLabel::endAreaBatch()
{
    m_areaVisibility.endBatch(playWindows);
}

void MainPlayBKLabel::stopAllWindows()
{
    for (CommonPlayWindow *player : qAsConst(playWindows)) {
        player->slotStopAllTimer(); // also stops and hides its content players
        player->setStyleSheet(QStringLiteral("background:black"));
    }
}

void MainPlayBKLabel::forEachAreaOf(QVLedMediaObject *item, void (CommonPlayWindow::*play)(QVLedMediaObject *))
{
    if (!item)
        return;
    for (CommonPlayWindow *player : qAsConst(playWindows)) {
        const CommonWinObject *area = player->winObject;
        if (area->name == item->windowName && area->segmentName == item->segmentName
            && area->programName == item->programName)
            (player->*play)(item);
    }
}

void MainPlayBKLabel::previewAnalogClock(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayAnalogClock);
}

void MainPlayBKLabel::previewDigitalClock(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayDigitalClock);
}

void MainPlayBKLabel::previewDigitalTimer(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayDigitalTimer);
}

void MainPlayBKLabel::previewImage(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayImage);
}

void MainPlayBKLabel::previewSimpleText(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlaySimpleText);
}

void MainPlayBKLabel::previewStreaming(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayStreaming);
}

void MainPlayBKLabel::previewUrl(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayURL);
}

void MainPlayBKLabel::previewVideo(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayVideo);
}

void MainPlayBKLabel::previewVideoDevice(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayVideoDevice);
}

void MainPlayBKLabel::previewWeather(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotPlayWeather);
}

void MainPlayBKLabel::previewVideoCover(QVLedMediaObject *item)
{
    forEachAreaOf(item, &CommonPlayWindow::slotSetVideoCoverLabel);
}

void MainPlayBKLabel::slotSetVideoRange(QVLedMediaObject *item, float seconds)
{
    if (!playing)
        emit sigVideoRangeReported(item, seconds);
}

void MainPlayBKLabel::slotSetVideoProgress(QVLedMediaObject *item, float seconds)
{
    if (!playing)
        emit sigVideoProgressReported(item, seconds);
}

void MainPlayBKLabel::previewFailed(QVLedMediaObject *item, const QString &why)
{
    if (!playing) // play has its log, and no one to answer a message
        emit sigPreviewFailed(item, why);
}

void MainPlayBKLabel::resetAllWindows()
{
    if (!playing)
        return;
    playing = false;
    m_leaving.clear();
    for (const QPointer<CommonPlayWindow> &area : QList<QPointer<CommonPlayWindow>>(m_displaced)) {
        if (area)
            restorePlace(area);
    }
    m_displaced.clear();
    keepUnderWhatComes(); // nothing is kept: the areas paint their backgrounds again
    for (CommonPlayWindow *player : qAsConst(playWindows))
        player->clearPlayList();
    update();
}

namespace {
bool hasPlayableItem(const CommonPlayWindow *player)
{
    for (const QVLedMediaObject *item : player->mediaList) {
        if (MediaKind::isKnown(item->kind))
            return true;
    }
    return false;
}
} // namespace

void MainPlayBKLabel::windowPlayFinished(CommonWinObject *window)
{
    // An area with nothing it can play counts as finished: it never holds its program.
    QList<const CommonPlayWindow *> unfinished;
    for (const CommonPlayWindow *player : qAsConst(playWindows)) {
        if (sameProgram(*player->winObject, *window) && !player->finished && hasPlayableItem(player))
            unfinished << player;
    }
    if (!unfinished.isEmpty()) {
        // Short lists play again until the longest one of the program has played once.
        for (CommonPlayWindow *player : qAsConst(playWindows)) {
            if (sameArea(*player->winObject, *window) && hasPlayableItem(player)) {
                const qint64 waitMs = PassEndPlan::waitMs(unfinished);
                if (waitMs >= 0)
                    waitForPassEnd(player, waitMs);
                else
                    playListAgain(player);
                return;
            }
        }
        return;
    }
    // Only this program's areas end; paused areas of another segment wait to
    // resume. Their last pictures stay while the next program is chosen: an
    // area handed its list again goes on from its picture without black in
    // between, the others leave the screen once the choice is made.
    QList<QPointer<CommonPlayWindow>> ending;
    QList<quint64> startsBefore;
    for (CommonPlayWindow *player : qAsConst(playWindows)) {
        if (!sameProgram(*player->winObject, *window))
            continue;
        player->index = 0;
        player->finished = false;
        ending << player;
        startsBefore << player->playStarts();
    }
    emit sigCurProgramRealPlayEnd(name, window);
    for (int i = 0; i < ending.size(); ++i) {
        CommonPlayWindow *player = ending.at(i);
        if (player && player->playStarts() == startsBefore.at(i))
            leaveWhenReplaced(player, false);
    }
    leaveReplacedAreas();
}

void MainPlayBKLabel::playListAgain(CommonPlayWindow *area)
{
    area->index = 0;
    area->playCurrentElement();
}

void MainPlayBKLabel::waitForPassEnd(CommonPlayWindow *area, qint64 waitMs)
{
    // Its last item stays, its row open, until the pass ends and its list is
    // handed over again; an area that plays on past the plan sends it back to
    // its list, as if it had not waited.
    const quint64 starts = area->playStarts();
    QTimer::singleShot(int(qMin<qint64>(waitMs, INT_MAX)), area, [this, area, starts] {
        const bool stillWaiting = playing && area->playStarts() == starts && area->finished
                                  && area->index >= area->mediaList.size() && !area->paused && !area->isLeaving();
        if (stillWaiting)
            playListAgain(area);
    });
}

void MainPlayBKLabel::startNewDay()
{
    for (CommonPlayWindow *area : qAsConst(playWindows)) {
        // One on its way behind an insertion is no longer held: the day starts
        // without the insertion, and with every list from its first item.
        if (area->paused && area->isVisible())
            area->resumeRealPlay();
        area->index = 0;
        area->finished = false;
        leaveWhenReplaced(area, false);
    }
}

void MainPlayBKLabel::leaveWhenReplaced(CommonPlayWindow *area, bool held)
{
    if (!area->isVisible() || !playing) {
        // Nothing of it is on the screen to keep.
        area->beginLeaving(held);
        area->finishLeaving();
        return;
    }
    area->beginLeaving(held);
    if (!m_leaving.contains(area))
        m_leaving << area;
    // The areas that come after it are handed over in this same turn: judged once they are.
    QMetaObject::invokeMethod(this, &MainPlayBKLabel::leaveReplacedAreas, Qt::QueuedConnection);
}

void MainPlayBKLabel::leaveReplacedAreas()
{
    const QList<QPointer<CommonPlayWindow>> leaving = m_leaving;
    m_leaving.clear();
    for (CommonPlayWindow *area : leaving) {
        if (!area)
            continue;
        if (!area->isLeaving()) {
            restorePlace(area); // started, resumed or cleared meanwhile
            continue;
        }
        bool replacing = false;
        for (const CommonPlayWindow *other : qAsConst(playWindows)) {
            replacing = replacing
                        || (other != area && !other->isLeaving() && other->isVisible() && other->waitingForPicture()
                            && other->geometry().intersects(area->geometry()));
        }
        if (replacing) {
            m_leaving << area;
        } else {
            area->finishLeaving();
            restorePlace(area);
        }
    }
    keepUnderWhatComes();
}

void MainPlayBKLabel::keepUnderWhatComes()
{
    // While pictures are kept, the areas over them paint no background of
    // their own (the black the editor gives them): what they have not drawn
    // yet shows the picture kept.
    for (const QPointer<CommonPlayWindow> &area : QList<QPointer<CommonPlayWindow>>(m_clearBackgrounds)) {
        if (area && (m_leaving.isEmpty() || area->isLeaving() || !area->isVisible())) {
            area->setAttribute(Qt::WA_NoSystemBackground, false);
            area->update();
        }
        if (!area || !area->testAttribute(Qt::WA_NoSystemBackground))
            m_clearBackgrounds.removeAll(area);
    }
    if (m_leaving.isEmpty())
        return;
    // The areas kept go directly under the lowest area shown that is not
    // leaving, in their own order: what comes lies over every picture kept,
    // whichever program was made first. (Children are listed lowest first.)
    CommonPlayWindow *floor = nullptr;
    QList<CommonPlayWindow *> above;
    for (QObject *child : children()) {
        auto *area = qobject_cast<CommonPlayWindow *>(child);
        if (!area || !area->isVisible())
            continue;
        if (!area->isLeaving() && !area->testAttribute(Qt::WA_NoSystemBackground)) {
            area->setAttribute(Qt::WA_NoSystemBackground);
            m_clearBackgrounds << area;
        }
        if (!floor && !area->isLeaving())
            floor = area;
        else if (floor && area->isLeaving() && m_leaving.contains(area))
            above << area;
    }
    for (CommonPlayWindow *area : qAsConst(above)) {
        area->stackUnder(floor);
        if (!m_displaced.contains(area))
            m_displaced << area;
    }
}

void MainPlayBKLabel::restorePlace(CommonPlayWindow *area)
{
    if (!m_displaced.removeAll(area))
        return;
    // Back under the next area of the stacking list that stands in its own place.
    for (int i = playWindows.indexOf(area) + 1; i > 0 && i < playWindows.size(); ++i) {
        if (!m_displaced.contains(playWindows.at(i))) {
            area->stackUnder(playWindows.at(i));
            return;
        }
    }
    area->raise();
}

void MainPlayBKLabel::reportAreaGeometry(CommonWinObject *window)
{
    emit sigCommonWinGeometryChanged(window);
}

void MainPlayBKLabel::hideWindowsNamed(const CommonWinObject *window)
{
    for (CommonPlayWindow *player : qAsConst(playWindows)) {
        if (player->winObject->name == window->name) {
            m_areaVisibility.setVisible(player, false);
            return;
        }
    }
}

void MainPlayBKLabel::removePlayWindow(CommonPlayWindow *playWindow)
{
    playWindows.removeAll(playWindow);
    m_displaced.removeAll(playWindow);
    m_clearBackgrounds.removeAll(playWindow);
    m_areaIndex.remove(playWindow);
    if (currentPlayWindow == playWindow)
        currentPlayWindow = nullptr;
    delete playWindow;
}

void MainPlayBKLabel::forgetRecords(const RecordSet &doomed)
{
    for (CommonPlayWindow *player : QList<CommonPlayWindow *>(playWindows)) {
        if (doomed.contains(player->winObject))
            removePlayWindow(player);
        else
            player->forgetItems(doomed);
    }
}

void MainPlayBKLabel::stackWindowNextTo(const CommonWinObject &moved, const CommonWinObject &passed, bool above)
{
    auto areaOf = [this](const CommonWinObject &window) -> CommonPlayWindow * {
        for (CommonPlayWindow *player : qAsConst(playWindows)) {
            if (sameArea(*player->winObject, window))
                return player;
        }
        return nullptr;
    };
    CommonPlayWindow *movedArea = areaOf(moved);
    CommonPlayWindow *passedArea = areaOf(passed);
    if (!movedArea || !passedArea || movedArea == passedArea)
        return;
    playWindows.removeOne(movedArea);
    const int at = playWindows.indexOf(passedArea) + (above ? 1 : 0);
    playWindows.insert(at, movedArea);
    // The list is the stacking order, lowest first: the moved area lies right under its successor.
    if (CommonPlayWindow *next = playWindows.value(at + 1))
        movedArea->stackUnder(next);
    else
        movedArea->raise();
}

void MainPlayBKLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour);
    if (showNameMarks && !playing) {
        QFont font = AppContext::appFont;
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const int w = width(), h = height();
        painter.drawText(QRect(0, 0, w, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.drawText(QRect(0, 0, w, 16), Qt::AlignRight | Qt::AlignVCenter, name);
        painter.drawText(QRect(0, h - 16, w, 16), Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.drawText(QRect(0, h - 16, w, 16), Qt::AlignRight | Qt::AlignVCenter, name);
        painter.drawText(QRect(0, (h - 16) / 2, w, 16), Qt::AlignCenter, name);
    }
    if (!backgroundImagePath.isEmpty() && !backgroundImage.isNull())
        painter.drawImage(rect(), backgroundImage);
}
