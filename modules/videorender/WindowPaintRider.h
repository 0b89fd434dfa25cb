#pragma once

// Has a widget's new content drawn with the rest of its window. A window
// with an animation in it (a rolling text) is painted every screen frame; a
// video frame that comes between two of those paints would cost the window
// a paint of its own, and a window holding OpenGL content is composed whole
// at every paint. So while others keep the window painting, the widget's
// repaint waits for the window's next paint (a frame at most, with a
// fallback a little later); in a window nothing else paints, it is asked
// at once.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class WindowPaintRider : public QObject
{
public:
    explicit WindowPaintRider(QWidget *widget);

    // The widget has something new to show.
    void requestPaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void paintNow();
    int frameMs() const;

    QWidget *m_widget;
    QPointer<QWidget> m_window;
    QElapsedTimer m_sinceOthersPainted; // invalid until others painted the window
    QTimer m_fallback;
    bool m_waiting = false;    // a repaint is wanted at the window's next paint
    bool m_ownRequest = false; // the window's next paint was asked by this widget
};
