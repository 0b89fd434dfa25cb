// libmpv's software renderer on a thread of its own.

#include "modules/videorender/SoftwareFrames.h"

#include "modules/videorender/FrameKind.h"

#include <mpv/render.h>

#include <cstdlib>
#include <utility>

namespace {
// libmpv's converters work fastest on rows and buffers aligned to 64 bytes.
constexpr int kAlign = 64;
} // namespace

void SoftwareFrames::Buffer::fit(const QSize &wanted)
{
    if (wanted == size && pixels)
        return;
    stride = (wanted.width() * 4 + kAlign - 1) / kAlign * kAlign;
    // libmpv may write past the last row's width, up to the stride.
    pixels.reset(static_cast<uchar *>(std::aligned_alloc(kAlign, size_t(stride) * size_t(wanted.height()) + kAlign)));
    size = pixels ? wanted : QSize();
}

SoftwareFrames::SoftwareFrames(mpv_render_context *render, std::function<void()> pictureReady)
    : m_render(render), m_pictureReady(std::move(pictureReady)), m_thread([this] { run(); })
{ }

SoftwareFrames::~SoftwareFrames()
{
    stop();
}

void SoftwareFrames::stop()
{
    if (m_joined)
        return;
    m_joined = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SoftwareFrames::updateWaits()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_update = true;
    }
    m_wake.notify_one();
}

void SoftwareFrames::setSize(const QSize &pixels, int degrees, bool redraw)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (pixels == m_size && degrees == m_degrees)
            return;
        m_size = pixels;
        m_degrees = degrees;
        if (!redraw)
            return;
        m_redraw = true;
    }
    m_wake.notify_one();
}

QImage SoftwareFrames::take(int *degrees, bool *newFrame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_fresh)
        return QImage();
    m_fresh = false;
    std::swap(m_ready, m_shown);
    *degrees = m_shown.degrees;
    *newFrame = m_shown.newFrame;
    // "bgr0" in memory is Qt's RGB32 on a little-endian machine.
    return QImage(m_shown.pixels.get(), m_shown.size.width(), m_shown.size.height(), m_shown.stride,
                  QImage::Format_RGB32);
}

void SoftwareFrames::run()
{
    for (;;) {
        QSize size;
        int degrees = 0;
        bool redraw = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_update || m_redraw; });
            if (m_stop)
                return;
            redraw = m_redraw;
            m_update = m_redraw = false;
            size = m_size;
            degrees = m_degrees;
        }
        const bool frame = mpv_render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME;
        if (!(frame || redraw))
            continue;
        // A surface not laid out yet still takes its frames: libmpv waits for each.
        if (size.isEmpty())
            size = QSize(16, 16);
        if (degrees % 180)
            size.transpose();
        const bool newFrame = frame && FrameKind::nextIsNew(m_render);
        // A new frame waits for its display time here; a frame drawn again at a new size does not.
        if (!draw(&m_drawing, size, frame))
            continue;
        m_drawing.degrees = degrees;
        m_drawing.newFrame = newFrame;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(m_drawing, m_ready);
            m_fresh = true;
        }
        m_pictureReady();
    }
}

bool SoftwareFrames::draw(Buffer *buffer, const QSize &size, bool onTime)
{
    buffer->fit(size);
    if (!buffer->pixels)
        return false;
    int pixels[2]{size.width(), size.height()};
    char format[] = "bgr0";
    size_t stride = size_t(buffer->stride);
    int block = onTime ? 1 : 0;
    mpv_render_param params[]{{MPV_RENDER_PARAM_SW_SIZE, pixels},
                              {MPV_RENDER_PARAM_SW_FORMAT, format},
                              {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                              {MPV_RENDER_PARAM_SW_POINTER, buffer->pixels.get()},
                              {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                              {MPV_RENDER_PARAM_INVALID, nullptr}};
    return mpv_render_context_render(m_render, params) >= 0;
}
