// What outputs share on every platform: the show-time marking and the full
// screen of a window that covers a screen.

#include "platform/OutputWindows.h"

#include "platform/OutputWindowsNative.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The manager reads a window's wishes when it is mapped: a window made again
// or shown again (the hide command) is marked again just before.
class ShowMarker : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            OutputWindowsNative::markAsOutput(static_cast<QWidget *>(watched));
        return false;
    }
};

bool coversAScreen(const QRect &geometry)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen->geometry() == geometry)
            return true;
    }
    return false;
}

} // namespace

namespace OutputWindows {

void adopt(QWidget *window)
{
    // Shown without taking the focus, and never given it: a manager may hand
    // it to a window that goes full screen. Mouse presses still reach it.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    window->installEventFilter(new ShowMarker(window));
}

void place(QWidget *window, const QRect &geometry)
{
    // A full-screen window takes no other place: the state goes first when
    // it leaves a whole screen, and comes after the place when it takes one.
    const bool whole = coversAScreen(geometry);
    if (!whole)
        leaveFullScreen(window);
    window->setGeometry(geometry);
    if (whole && !window->isFullScreen())
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void leaveFullScreen(QWidget *window)
{
    if (!window->isFullScreen())
        return;
    const QRect place = window->geometry();
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    window->setGeometry(place);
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
