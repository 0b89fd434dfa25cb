// The desktop standard's window states (_NET_WM_STATE): written into the
// property of a window the manager has not taken yet, asked for by a client
// message to the root window once it manages the window. Qt merges what it
// wants into the property at each show and keeps what it finds there.

#include "platform/OutputWindowsNative.h"

#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <initializer_list>

namespace {

xcb_atom_t atom(const char *name)
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QVector<xcb_atom_t> statesOf(xcb_window_t window)
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    QVector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            states << data[i];
    }
    std::free(reply);
    return states;
}

// Adds or removes the states in the property, for the manager to read when it takes the window.
void writeStates(xcb_window_t window, bool add, std::initializer_list<xcb_atom_t> changed)
{
    QVector<xcb_atom_t> states = statesOf(window);
    for (const xcb_atom_t state : changed) {
        states.removeAll(state);
        if (add)
            states << state;
    }
    xcb_change_property(QX11Info::connection(), XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
}

// Asks the manager to add or remove up to two states of a window it manages.
void askForStates(xcb_window_t window, bool add, xcb_atom_t first, xcb_atom_t second = XCB_ATOM_NONE)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_NET_WM_STATE");
    event.data.data32[0] = add ? 1 : 0;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = 1; // a normal application
    xcb_send_event(QX11Info::connection(), false, xcb_window_t(QX11Info::appRootWindow()),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

bool isViewable(xcb_window_t window)
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_get_window_attributes_reply_t *reply
        = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

bool hasNativeWindow(const QWidget *window)
{
    return QX11Info::isPlatformX11() && window->testAttribute(Qt::WA_WState_Created) && window->windowHandle();
}

} // namespace

namespace OutputWindowsNative {

void markAsOutput(QWidget *window)
{
    if (!hasNativeWindow(window))
        return;
    // Off the task list and the pager: the stand-in for the invisible owner
    // that keeps these windows off the task bar on Windows.
    writeStates(xcb_window_t(window->winId()), true,
                {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")});
    xcb_flush(QX11Info::connection());
}

bool changeStaysOnTop(QWidget *window, Qt::WindowFlags flags)
{
    if (!hasNativeWindow(window))
        return false;
    // Qt's own view first, so a later show or a window made again asks for the same.
    window->overrideWindowFlags(flags);
    window->windowHandle()->setFlags(flags);
    if (window->isVisible()) {
        const auto id = xcb_window_t(window->winId());
        const bool onTop = flags.testFlag(Qt::WindowStaysOnTopHint);
        const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
        // A window mapped a moment ago may not be the manager's yet: it reads
        // the property then, and the message is for when it already was.
        if (!isViewable(id))
            writeStates(id, onTop, {above});
        askForStates(id, onTop, above);
    }
    xcb_flush(QX11Info::connection());
    return true;
}

} // namespace OutputWindowsNative
