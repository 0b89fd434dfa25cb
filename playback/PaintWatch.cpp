// The paint of a widget, and the frame of a window, followed to the screen.

#include "playback/PaintWatch.h"

#include "platform/DisplayDrawing.h"

#include <QEvent>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// The frames of one top-level window: it draws each frame itself when the
// window's update request comes (as Qt would), so that the watches of the
// window learn the moment the frame is handed over. One a window, made on
// first use; it goes with the window.
class WindowFrames : public QObject
{
public:
    static WindowFrames *of(QWidget *window)
    {
        for (QObject *child : window->children()) {
            if (auto *frames = dynamic_cast<WindowFrames *>(child))
                return frames;
        }
        return new WindowFrames(window);
    }

    void add(PaintWatch *watch)
    {
        if (!m_watches.contains(watch))
            m_watches.append(watch);
    }
    void remove(PaintWatch *watch) { m_watches.removeAll(watch); }
    bool drawing() const { return m_drawing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || m_drawing || m_watches.isEmpty())
            return false;
        m_drawing = true;
        for (PaintWatch *watch : qAsConst(m_watches))
            watch->m_paintedInFrame = false;
        watched->event(event); // paints what changed and hands the frame over
        m_drawing = false;
        QList<QPointer<PaintWatch>> shown;
        const QList<PaintWatch *> watches = m_watches;
        for (PaintWatch *watch : watches) {
            if (watch->frameDrawn())
                shown << watch;
        }
        if (!shown.isEmpty())
            DisplayDrawing::waitForServer();
        for (PaintWatch *watch : shown) {
            if (watch)
                watch->frameShown();
        }
        return true;
    }

private:
    explicit WindowFrames(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    QList<PaintWatch *> m_watches;
    bool m_drawing = false;
};

PaintWatch::PaintWatch(QObject *parent) : QObject(parent)
{ }

PaintWatch::~PaintWatch()
{
    cancel();
}

bool PaintWatch::windowOnScreen(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    return window && window->isVisible() && handle && handle->isExposed();
}

void PaintWatch::afterNextPaint(QWidget *widget, std::function<void(qint64 lateMs)> then)
{
    cancel();
    if (!widget) {
        then(0);
        return;
    }
    watch(widget, widget->window(), std::move(then));
}

void PaintWatch::afterNextFrame(QWidget *widget, std::function<void(qint64 lateMs)> then)
{
    cancel();
    if (!windowOnScreen(widget)) {
        then(0);
        return;
    }
    watch(nullptr, widget->window(), std::move(then));
}

void PaintWatch::watch(QWidget *view, QWidget *window, std::function<void(qint64)> then)
{
    m_since.start();
    m_view = view;
    m_then = std::move(then);
    m_paintedInFrame = false;
    if (view)
        view->installEventFilter(this);
    m_frames = WindowFrames::of(window);
    m_frames->add(this);
}

void PaintWatch::cancel()
{
    ++m_generation;
    if (m_view)
        m_view->removeEventFilter(this);
    if (m_frames)
        m_frames->remove(this);
    m_view = nullptr;
    m_frames = nullptr;
    m_then = nullptr;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::Paint || !m_view)
        return false;
    // A paint while the window is not on the screen draws nothing anybody sees: the next one may.
    if (!windowOnScreen(m_view))
        return false;
    if (m_frames && m_frames->drawing()) {
        m_paintedInFrame = true;
        return false;
    }
    // Painted outside an update request (the window exposed): the frame is
    // handed over once the paints of this turn are done.
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation)
            return;
        DisplayDrawing::waitForServer();
        frameShown();
    });
    return false;
}

bool PaintWatch::frameDrawn() const
{
    return m_view ? m_paintedInFrame : true;
}

void PaintWatch::frameShown()
{
    const qint64 lateMs = m_since.elapsed();
    std::function<void(qint64)> then = std::move(m_then);
    cancel();
    if (then)
        then(lateMs);
}
