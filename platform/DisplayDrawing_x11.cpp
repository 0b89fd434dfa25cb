// X11: the server's MIT-SHM extension, usable only by a client that shares
// System V shared memory with it (the same machine and IPC namespace), and the
// round trip after which the server has taken what the program sent.

#include "platform/DisplayDrawing.h"

#include <QX11Info>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace DisplayDrawing {

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// A pixel value no empty pixmap holds, in every depth.
constexpr uint32_t kProbePixel = 0x00a55a3c;

uint32_t depthMask(uint8_t depth)
{
    return depth >= 32 ? ~0u : (1u << depth) - 1;
}

// Bits a pixel of `depth` takes in an image; 0 when the server names none.
int bitsPerPixel(const xcb_setup_t *setup, uint8_t depth)
{
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data->bits_per_pixel;
    return 0;
}

// A pixel of a Z-format image in this machine's byte order, the server's too (it lies on it).
uint32_t readPixel(const uint8_t *data, int bits)
{
    uint32_t pixel = 0;
    if (bits == 32) {
        std::memcpy(&pixel, data, 4);
    } else if (bits == 16) {
        uint16_t value = 0;
        std::memcpy(&value, data, 2);
        pixel = value;
    } else {
        pixel = data[0];
    }
    return pixel;
}

void writePixel(uint8_t *data, int bits, uint32_t pixel)
{
    if (bits == 32) {
        std::memcpy(data, &pixel, 4);
    } else if (bits == 16) {
        const auto value = uint16_t(pixel);
        std::memcpy(data, &value, 2);
    } else {
        data[0] = uint8_t(pixel);
    }
}

// A segment of ours, attached here; removed from the system once detached
// (also when the server never saw it).
class Segment
{
public:
    explicit Segment(size_t bytes)
    {
        m_id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (m_id < 0)
            return;
        void *address = shmat(m_id, nullptr, 0);
        if (address != reinterpret_cast<void *>(-1))
            m_address = static_cast<uint8_t *>(address);
    }
    ~Segment()
    {
        if (m_address)
            shmdt(m_address);
        if (m_id >= 0)
            shmctl(m_id, IPC_RMID, nullptr);
    }
    Segment(const Segment &) = delete;
    Segment &operator=(const Segment &) = delete;

    bool isValid() const { return m_address != nullptr; }
    int id() const { return m_id; }
    uint8_t *data() const { return m_address; }

private:
    int m_id = -1;
    uint8_t *m_address = nullptr;
};

// The server attaches `segment` (checked: a server in another IPC namespace
// answers BadAccess, or attaches a segment of that number of its own), and
// copies a pixel from it into a pixmap that is read back through the
// connection: true only when the pixel came from our memory. Every request
// is answered (the checks wait for the server), so nothing of the probe is
// left for later, and no error of it reaches Qt's event handling.
bool serverReadsFrom(xcb_connection_t *connection, const xcb_screen_t &screen, int bits, const Segment &segment)
{
    writePixel(segment.data(), bits, kProbePixel);
    const xcb_shm_seg_t seg = xcb_generate_id(connection);
    Reply<xcb_generic_error_t> refused(
        xcb_request_check(connection, xcb_shm_attach_checked(connection, seg, uint32_t(segment.id()), 0)));
    if (refused)
        return false;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen.root_depth, pixmap, screen.root, 1, 1);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    Reply<xcb_generic_error_t> notDrawn(xcb_request_check(
        connection, xcb_shm_put_image_checked(connection, pixmap, gc, 1, 1, 0, 0, 1, 1, 0, 0, screen.root_depth,
                                              XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg, 0)));
    Reply<xcb_get_image_reply_t> image(
        notDrawn ? nullptr
                 : xcb_get_image_reply(connection,
                                       xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, 1, 1, ~0u),
                                       nullptr));
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, pixmap);
    xcb_shm_detach(connection, seg);
    if (!image || xcb_get_image_data_length(image.get()) < (bits + 7) / 8)
        return false;
    const uint32_t mask = depthMask(screen.root_depth);
    return (readPixel(xcb_get_image_data(image.get()), bits) & mask) == (kProbePixel & mask);
}

} // namespace

SharedMemory sharedMemory()
{
    if (!QX11Info::isPlatformX11())
        return SharedMemory::None;
    // A display named by a host is reached through the network: nothing is shared with it.
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.startsWith(':') && !display.startsWith("unix:"))
        return SharedMemory::None;
    xcb_connection_t *connection = QX11Info::connection();
    // Asked first: xcb closes a connection that sends a request of an extension the server lacks.
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return SharedMemory::None;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int bits = screen ? bitsPerPixel(xcb_get_setup(connection), screen->root_depth) : 0;
    if (bits != 8 && bits != 16 && bits != 32)
        return SharedMemory::Refused; // pixels the probe cannot read: not taken for shared
    // No segment of our own at all: a drawer falls back to the connection, as without the extension.
    Segment segment(4096);
    if (!segment.isValid())
        return SharedMemory::None;
    return serverReadsFrom(connection, *screen, bits, segment) ? SharedMemory::Shared : SharedMemory::Refused;
}

void waitForServer()
{
    if (!QX11Info::isPlatformX11())
        return;
    xcb_connection_t *connection = QX11Info::connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace DisplayDrawing
