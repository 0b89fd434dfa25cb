// A widget's repaints ride on its window's paints.

#include "modules/videorender/WindowPaintRider.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

// Parented to the widget, so it goes with it. The fallback fires only if a repaint is still
// awaited, because eventFilter may already have served it.
WindowPaintRider::WindowPaintRider(QWidget *widget)
    : QObject(widget),
      m_widget(widget)
{
    m_fallback.setSingleShot(true);
    m_fallback.setTimerType(Qt::PreciseTimer);
    connect(&m_fallback, &QTimer::timeout, this, [this] {
        if (m_waiting)
            paintNow();
    });
}

void WindowPaintRider::requestPaint()
{
    watchWindow();
    // Others painted the window within the last two frames: they paint again soon.
    const bool windowAnimates = m_sinceOthersPainted.isValid() && m_sinceOthersPainted.elapsed() < 2 * frameMs();
    if (!windowAnimates) {
        paintNow();
        return;
    }
    // A second request while waiting merges into the first.
    if (m_waiting)
        return;
    m_waiting = true;
    m_fallback.start(frameMs() * 3 / 2);
}

void WindowPaintRider::paintNow()
{
    m_waiting = false;
    m_fallback.stop();
    // Marks the next UpdateRequest as this widget's own, so that its own paints never count as
    // others animating the window.
    m_ownRequest = true;
    m_widget->update();
}

bool WindowPaintRider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        if (!m_ownRequest)
            m_sinceOthersPainted.start();
        m_ownRequest = false;
        // Marked now, before the window paints what is dirty, it is drawn in this same paint.
        if (m_waiting) {
            m_waiting = false;
            m_fallback.stop();
            m_widget->update();
        }
    }
    // Returning false lets the window still handle the event.
    return false;
}

void WindowPaintRider::watchWindow()
{
    QWidget *window = m_widget->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
    // The old window's paint history says nothing about the new window.
    m_sinceOthersPainted.invalidate();
    m_ownRequest = false;
}

int WindowPaintRider::frameMs() const
{
    const QWindow *handle = m_window ? m_window->windowHandle() : nullptr;
    const qreal hertz = handle && handle->screen() ? handle->screen()->refreshRate() : 60.0;
    // When there is no screen, the rate is taken as 60 Hz, giving lround(16.67) = 17. Rates below
    // 20 Hz also use 17.
    return hertz >= 20 ? int(std::lround(1000.0 / hertz)) : 17;
}
