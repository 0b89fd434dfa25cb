#pragma once

// Counts the video frames that reach the screen: a process of its own reads
// a small patch of the X server's pixels over and over and counts the times
// its colour changes. The clip it watches has a patch whose colour changes
// strongly at every frame, so every frame shown is one change, whatever the
// program or libmpv say they drew. It reads with plain GetImage requests, so
// it works with or without the server's shared memory.

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QPoint>

#include <atomic>
#include <cstdlib>
#include <ctime>

namespace ScreenFrameCounter {

struct Count
{
    int changes = 0;          // colour changes seen
    int reads = 0;            // patches read
    double firstToLastMs = 0; // from the first change to the last
};

// Mean colour of a 4x4 patch at `at` on the root window; false when it cannot be read.
inline bool readPatch(xcb_connection_t *connection, xcb_window_t root, const QPoint &at, int rgb[3])
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(at.x()), int16_t(at.y()), 4, 4, ~0u),
        nullptr);
    if (!reply)
        return false;
    const int length = xcb_get_image_data_length(reply);
    const uint8_t *data = xcb_get_image_data(reply);
    rgb[0] = rgb[1] = rgb[2] = 0;
    const int pixels = length / 4;
    for (int i = 0; i < pixels; ++i) {
        rgb[0] += data[4 * i + 2];
        rgb[1] += data[4 * i + 1];
        rgb[2] += data[4 * i];
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] = pixels ? rgb[c] / pixels : 0;
    std::free(reply);
    return pixels > 0;
}

// Reads every `periodUs` until `stop` is set; a change is a step of more than
// 40 in the sum of the three channels (the clip's patch steps by far more,
// its compression noise by far less).
inline Count count(const QPoint &at, const std::atomic<bool> &stop, int periodUs = 2000)
{
    Count result;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return result;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    int last[3] = {-1000, -1000, -1000};
    QElapsedTimer clock;
    clock.start();
    qint64 firstChange = -1, lastChange = -1;
    while (!stop) {
        int rgb[3];
        if (readPatch(connection, root, at, rgb)) {
            ++result.reads;
            const int step = std::abs(rgb[0] - last[0]) + std::abs(rgb[1] - last[1]) + std::abs(rgb[2] - last[2]);
            if (last[0] >= 0 && step > 40) {
                ++result.changes;
                lastChange = clock.elapsed();
                if (firstChange < 0)
                    firstChange = lastChange;
            }
            for (int c = 0; c < 3; ++c)
                last[c] = rgb[c];
        }
        const timespec pause{0, long(periodUs) * 1000};
        nanosleep(&pause, nullptr);
    }
    result.firstToLastMs = firstChange >= 0 ? double(lastChange - firstChange) : 0;
    xcb_disconnect(connection);
    return result;
}

} // namespace ScreenFrameCounter
