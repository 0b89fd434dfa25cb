// X11: the server's MIT-SHM extension, usable only by a client on its own machine, and the
// round trip after which the server has taken what the program sent.

#include "platform/DisplayDrawing.h"

#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace DisplayDrawing {

bool sharesMemory()
{
    if (!QX11Info::isPlatformX11())
        return false;
    // A display named by a host is reached through the network: nothing is shared with it.
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.startsWith(':') && !display.startsWith("unix:"))
        return false;
    xcb_connection_t *connection = QX11Info::connection();
    const char name[] = "MIT-SHM";
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, uint16_t(std::strlen(name)), name), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

void waitForServer()
{
    if (!QX11Info::isPlatformX11())
        return;
    xcb_connection_t *connection = QX11Info::connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace DisplayDrawing
