// Page stays and effects of the paged players, and their pause.

#include "playback/content/PagedContentPlayer.h"

#include "base/Clock.h"
#include "playback/AreaEffects.h"

#include <QWidget>

namespace {
// Floor for every timed stay: an item asking for 0 or 500 ms still stays 1000 ms.
constexpr qint64 kMinimumStayMs = 1000;
}

PagedContentPlayer::PagedContentPlayer(QWidget *area) : m_area(area)
{
    // Single-shot: each stay fires pageTimeout once, and the subclass starts the next stay itself
    // if a page follows.
    m_stayTimer.setSingleShot(true);
    m_stayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_stayTimer, &QTimer::timeout, this, &PagedContentPlayer::pageTimeout);
}

PagedContentPlayer::~PagedContentPlayer()
{
    delete m_effects;
}

AreaEffects *PagedContentPlayer::effects()
{
    // Made lazily, and its signals pass through the m_showing checks below, so an effect finishing
    // after endItem reaches no subclass.
    if (!m_effects) {
        m_effects = new AreaEffects(m_area);
        connect(m_effects, &AreaEffects::sigEntranceFinished, this, &PagedContentPlayer::onEntranceFinished);
        connect(m_effects, &AreaEffects::sigExitFinished, this, &PagedContentPlayer::onExitFinished);
    }
    return m_effects;
}

void PagedContentPlayer::onEntranceFinished()
{
    if (m_showing)
        entranceFinished();
}

void PagedContentPlayer::onExitFinished()
{
    if (m_showing)
        exitFinished();
}

int PagedContentPlayer::border() const
{
    return qMax(0, (m_area->width() - m_contentRect.width()) / 2);
}

bool PagedContentPlayer::effectRunning() const
{
    return m_effects && m_effects->isRunning();
}

void PagedContentPlayer::beginItem(Purpose purpose)
{
    // A preview is marked here so that startStay times nothing for it.
    m_realPlay = purpose == Purpose::RealPlay;
    m_showing = true;
    m_paused = false;
    m_stayTimer.stop();
    if (m_effects)
        m_effects->stop();
}

void PagedContentPlayer::endItem()
{
    m_showing = false;
    m_paused = false;
    m_stayTimer.stop();
    if (m_effects)
        m_effects->stop();
}

void PagedContentPlayer::startStay(qint64 ms)
{
    if (!m_realPlay)
        return;
    // Bounded above by INT_MAX because QTimer takes an int; m_stayElapsedMs restarts at zero for
    // the new page.
    m_stayMs = qBound<qint64>(kMinimumStayMs, ms, INT_MAX);
    m_stayElapsedMs = 0;
    m_stayRunningSinceMs = Clock::current().elapsedMs();
    m_stayTimer.start(int(m_stayMs));
}

void PagedContentPlayer::stopStay()
{
    m_stayTimer.stop();
}

void PagedContentPlayer::freeze()
{
    // The page stays as it is drawn; nothing of the item goes on.
    endItem();
    freezeContent();
}

void PagedContentPlayer::pause()
{
    if (m_paused || !m_showing)
        return;
    m_paused = true;
    if (m_effects)
        m_effects->pause();
    // Only a running stay is banked: the time since it last started is added, so several pauses
    // within one page add up.
    m_stayWasRunning = m_stayTimer.isActive();
    if (m_stayWasRunning) {
        m_stayElapsedMs += Clock::current().elapsedMs() - m_stayRunningSinceMs;
        m_stayTimer.stop();
    }
    pauseContent();
}

void PagedContentPlayer::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    if (m_effects)
        m_effects->resume();
    // The page goes on for what was left of its own stay.
    if (m_stayWasRunning) {
        m_stayRunningSinceMs = Clock::current().elapsedMs();
        // The timer runs for what remains, e.g. an 8000 ms stay paused after 3000 ms resumes with
        // 5000 ms; the lower bound of 0 makes an overrun fire at once.
        m_stayTimer.start(int(qBound<qint64>(0, m_stayMs - m_stayElapsedMs, INT_MAX)));
    }
    resumeContent();
}
