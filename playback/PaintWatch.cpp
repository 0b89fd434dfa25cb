// The paint of a widget followed to the screen.

#include "playback/PaintWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

PaintWatch::PaintWatch(QObject *parent) : QObject(parent)
{ }

void PaintWatch::afterNextPaint(QWidget *widget, std::function<void(qint64 lateMs)> then)
{
    cancel();
    if (!widget) {
        then(0);
        return;
    }
    m_since.start();
    m_widget = widget;
    m_then = std::move(then);
    widget->installEventFilter(this);
}

void PaintWatch::cancel()
{
    ++m_generation;
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = nullptr;
    m_then = nullptr;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Paint) {
        // The frame is handed over once the paints of this turn are done.
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                painted();
        });
        m_widget->removeEventFilter(this);
    }
    return false;
}

void PaintWatch::painted()
{
    std::function<void(qint64)> then = std::move(m_then);
    const qint64 lateMs = m_since.elapsed();
    cancel();
    if (then)
        then(lateMs);
}
