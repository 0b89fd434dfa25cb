#pragma once

// Tells when a widget's picture has reached the screen: after its next paint,
// once the frame that paint belongs to has been handed to the window system
// (the next turn of the event loop). A GUI thread held up between a change
// and its paint (a busy machine, a slow call) delays the paint, and so what
// waits for it, by as much.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class PaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit PaintWatch(QObject *parent = nullptr);

    // Calls `then` once `widget` has been painted (at once for a null widget),
    // with the milliseconds that took on the system's monotonic clock;
    // replaces what was watched before. Nothing is called for a widget that
    // is not painted (a window nobody sees).
    void afterNextPaint(QWidget *widget, std::function<void(qint64 lateMs)> then);
    // Forgets what was watched: nothing is called.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void painted();

    QPointer<QWidget> m_widget;
    std::function<void(qint64)> m_then;
    QElapsedTimer m_since;
    quint64 m_generation = 0;
};
