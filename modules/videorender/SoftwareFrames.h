#pragma once

// libmpv's software renderer on a thread of its own: each frame libmpv has
// ready is converted (scaled, coloured, placed with its aspect and zoom)
// into a picture of the size asked for, at the frame's display time, and
// handed over. libmpv's software renderer cannot turn a picture (it fails
// on a file whose picture is stored turned): a turn is asked of the painter,
// and a picture to be shown a quarter turned is made with its sides swapped. The GUI thread only takes the newest
// picture and paints it; it never waits inside libmpv. Three buffers turn round: the thread draws into one, one waits
// to be taken, one is on the screen.

#include <QImage>
#include <QSize>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct mpv_render_context;

class SoftwareFrames
{
public:
    // Starts the thread; `pictureReady` is called on it after each new
    // picture (it only queues work to the GUI thread).
    SoftwareFrames(mpv_render_context *render, std::function<void()> pictureReady);
    ~SoftwareFrames();
    // Ends the thread (after the picture being drawn, a frame at most); no
    // renderer call is made from then on, so the renderer may go.
    void stop();
    SoftwareFrames(const SoftwareFrames &) = delete;
    SoftwareFrames &operator=(const SoftwareFrames &) = delete;

    // libmpv's update callback, any thread: it may have a frame.
    void updateWaits();
    // Pictures are made to fill this size once turned clockwise by
    // `degrees` (0, 90, 180, 270) from now on; the present frame is drawn
    // again unless a new file's frames are awaited (`redraw` false): with no
    // frame yet that would be black over the last file's last frame.
    void setSize(const QSize &pixels, int degrees, bool redraw = true);
    // The newest picture, the turn it was made for and whether it holds a new
    // frame (not the last one drawn again); a null picture when none came
    // since the last take. It stays valid until the next take (GUI thread).
    QImage take(int *degrees, bool *newFrame);

private:
    struct Buffer
    {
        std::unique_ptr<uchar, void (*)(void *)> pixels{nullptr, &std::free};
        QSize size;
        int stride = 0;
        int degrees = 0;
        bool newFrame = false; // a new picture of the file, not the last one drawn again
        void fit(const QSize &wanted);
    };

    void run();
    bool draw(Buffer *buffer, const QSize &size, bool onTime);

    mpv_render_context *const m_render;
    const std::function<void()> m_pictureReady;
    bool m_joined = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_update = false;
    bool m_redraw = false;
    bool m_fresh = false; // m_ready holds a picture not taken yet
    QSize m_size;
    int m_degrees = 0;
    Buffer m_drawing; // the thread's own
    Buffer m_ready;   // shared, under the mutex
    Buffer m_shown;   // the GUI thread's own
    std::thread m_thread;
};
