// What outputs share on every platform: the show-time marking, the place a
// window is held at, and the full screen of a window that covers a screen.

#include "platform/OutputWindows.h"

#include "platform/OutputWindowsNative.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char kKeeperProperty[] = "qv_outputKeeper";

// Asks in a row before giving up on a manager that will not have the window
// there: it is never fought for long. A place the manager grants, a new
// place and a new show start the count again.
const int kMostAsks = 3;

bool coversAScreen(const QRect &geometry)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen->geometry() == geometry)
            return true;
    }
    return false;
}

void dropFullScreen(QWidget *window)
{
    if (!window->isFullScreen())
        return;
    const QRect place = window->geometry();
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    window->setGeometry(place);
}

// Watches one output window: marks it for the manager before each show,
// takes full screen only once it is shown, and asks for its place again
// when the manager put it elsewhere.
class OutputKeeper : public QObject
{
public:
    explicit OutputKeeper(QWidget *window) : QObject(window), m_window(window) { }

    void want(const QRect &place)
    {
        m_place = place;
        m_asks = 0;
    }
    void release() { m_place = QRect(); }

    // Runs a move of the program's own: the moves it reports are not the manager's answer.
    template <typename Move>
    void ownMove(Move move)
    {
        const bool quiet = m_quiet;
        m_quiet = true;
        move();
        m_quiet = quiet;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // The program's own show, before the window is mapped (a
            // spontaneous one tells of a window already on the screen).
            if (!event->spontaneous())
                shown();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            moved();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool wantsFullScreen() const { return !m_place.isNull() && coversAScreen(m_place); }

    // Called as the window is about to be mapped.
    void shown()
    {
        m_asks = 0;
        // Mapped at its place first and full screen just after: a manager
        // may give a window mapped full screen the focus (IceWM takes it
        // from every window then).
        if (m_window->isFullScreen())
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        OutputWindowsNative::markAsOutput(m_window);
        if (wantsFullScreen())
            QTimer::singleShot(0, this, &OutputKeeper::takeFullScreen);
    }

    void takeFullScreen()
    {
        if (m_window->isVisible() && wantsFullScreen() && !m_window->isFullScreen())
            m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    }

    void moved()
    {
        if (m_quiet || m_place.isNull() || wantsFullScreen() || !m_window->isVisible())
            return;
        if (m_window->geometry() == m_place) {
            m_asks = 0;
            return;
        }
        if (m_askPending || m_asks >= kMostAsks)
            return;
        // Asked once the move that reported it is through.
        m_askPending = true;
        QTimer::singleShot(0, this, &OutputKeeper::askAgain);
    }

    void askAgain()
    {
        m_askPending = false;
        if (m_place.isNull() || wantsFullScreen() || !m_window->isVisible() || m_window->isFullScreen()
            || m_window->geometry() == m_place)
            return;
        ++m_asks;
        ownMove([this] { OutputWindowsNative::insistOnPlace(m_window, m_place); });
    }

    QWidget *m_window;
    QRect m_place;
    int m_asks = 0;
    bool m_askPending = false;
    bool m_quiet = false;
};

OutputKeeper *keeperOf(QWidget *window)
{
    return static_cast<OutputKeeper *>(window->property(kKeeperProperty).value<QObject *>());
}

// Runs the program's own `move` of `window` to `geometry`, which the
// window's keeper (when it has one) holds it at from then on.
template <typename Move>
void moveAndKeep(QWidget *window, const QRect &geometry, Move move)
{
    OutputKeeper *keeper = keeperOf(window);
    if (!keeper) {
        move();
        return;
    }
    keeper->want(geometry);
    keeper->ownMove(move);
}

} // namespace

namespace OutputWindows {

void adopt(QWidget *window)
{
    // Shown without taking the focus, and never given it: a manager may hand
    // it to a window that goes full screen. Mouse presses still reach it.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    auto *keeper = new OutputKeeper(window);
    window->setProperty(kKeeperProperty, QVariant::fromValue<QObject *>(keeper));
    window->installEventFilter(keeper);
}

void place(QWidget *window, const QRect &geometry)
{
    // A full-screen window takes no other place: the state goes first when
    // it leaves a whole screen, and comes after the place when it takes one
    // (for a hidden window, once it is shown).
    moveAndKeep(window, geometry, [window, geometry] {
        const bool whole = coversAScreen(geometry);
        if (!whole)
            dropFullScreen(window);
        window->setGeometry(geometry);
        if (whole && window->isVisible() && !window->isFullScreen())
            window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    });
}

void hold(QWidget *window, const QRect &geometry)
{
    moveAndKeep(window, geometry, [window, geometry] {
        dropFullScreen(window);
        window->setGeometry(geometry);
    });
}

void leaveFullScreen(QWidget *window)
{
    if (OutputKeeper *keeper = keeperOf(window))
        keeper->release();
    dropFullScreen(window);
}

bool setStaysOnTop(QWidget *window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window->windowFlags())
        return true; // nothing to change: the manager keeps the state it has
    return OutputWindowsNative::changeStaysOnTop(window, flags);
}

} // namespace OutputWindows
