#pragma once

// Tells when a change of a widget has reached the screen. Qt draws the
// changes of a window together, in one frame, when the window's update
// request comes; a GUI thread held up (a busy machine, a slow call) delays
// that frame by as much. A frame counts once it has been drawn, handed to the
// window system and taken by the display server, and only while the window
// is on the screen: a paint of a window that is not mapped yet, or no more,
// shows nothing. The moment is taken as the frame is handed over, before
// anything else the event loop has waiting runs.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class WindowFrames;

class PaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit PaintWatch(QObject *parent = nullptr);
    ~PaintWatch() override;

    // Calls `then` once `widget` has been painted in a frame of its window
    // that reached the screen (at once for a null widget), with the
    // milliseconds from this call to that frame on the system's monotonic
    // clock; replaces what was watched before. Nothing is called for a widget
    // that is not painted (a window nobody sees).
    void afterNextPaint(QWidget *widget, std::function<void(qint64 lateMs)> then);
    // Calls `then` once the next frame of `widget`'s window has reached the
    // screen: what was changed in the window before (a view hidden) shows
    // there now. At once (0) when nothing of the window is on the screen.
    // Replaces what was watched before.
    void afterNextFrame(QWidget *widget, std::function<void(qint64 lateMs)> then);
    // Forgets what was watched: nothing is called.
    void cancel();

    // Whether the widget's window is on the screen: shown, and mapped and
    // exposed by the window system.
    static bool windowOnScreen(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class WindowFrames;
    void watch(QWidget *view, QWidget *window, std::function<void(qint64)> then);
    // The window's frame has been drawn and handed over: true when it is the one watched for.
    bool frameDrawn() const;
    // The frame watched for is on the screen: `then` hears how late it got there.
    void frameShown();

    QPointer<QWidget> m_view; // a paint of it is watched for; null: any frame
    QPointer<WindowFrames> m_frames;
    std::function<void(qint64)> m_then;
    QElapsedTimer m_since;
    quint64 m_generation = 0;
    bool m_paintedInFrame = false; // the view was painted in the frame being drawn
};
