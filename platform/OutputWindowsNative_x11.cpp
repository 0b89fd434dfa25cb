// The desktop standard's window states (_NET_WM_STATE): written into the
// property of a window the manager has not taken yet, asked for by a client
// message to the root window once it manages the window. Qt merges what it
// wants into the property at each show and keeps what it finds there.
//
// Managers that keep the older GNOME hints' layers (_WIN_LAYER, announced in
// the root's _WIN_PROTOCOLS; IceWM) take a window mapped above as asking for
// the on-top layer, which only a layer message takes back; and they keep
// windows of the layers below their task bar's inside the screen (IceWM's
// LimitPosition), whatever the window asks (USPosition, a pager's
// _NET_MOVERESIZE_WINDOW), while one in the task bar's own layer is left
// where it asks to be.

#include "platform/OutputWindowsNative.h"

#include <QRect>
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

void dropProtocol(xcb_window_t window, xcb_atom_t protocol)
{
    xcb_connection_t *connection = QX11Info::connection();
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        QVector<xcb_atom_t> kept;
        for (int i = 0; i < count; ++i) {
            if (data[i] != protocol)
                kept << data[i];
        }
        if (kept.size() != count)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32,
                                uint32_t(kept.size()), kept.constData());
    }
    std::free(reply);
}

// The GNOME hints' layers: normal windows, windows on top, the task bar's.
const uint32_t kNormalLayer = 4;
const uint32_t kOnTopLayer = 6;
const uint32_t kDockLayer = 8;

bool keepsLayers()
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_get_property_reply_t *reply
        = xcb_get_property_reply(connection,
                                 xcb_get_property(connection, false, xcb_window_t(QX11Info::appRootWindow()),
                                                  atom("_WIN_PROTOCOLS"), XCB_ATOM_ATOM, 0, 1024),
                                 nullptr);
    bool layers = false;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        const xcb_atom_t layer = atom("_WIN_LAYER");
        for (int i = 0; i < count && !layers; ++i)
            layers = data[i] == layer;
    }
    std::free(reply);
    return layers;
}

void askForLayer(xcb_window_t window, uint32_t layer)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_WIN_LAYER");
    event.data.data32[0] = layer;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(QX11Info::connection(), false, xcb_window_t(QX11Info::appRootWindow()),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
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
    const auto id = xcb_window_t(window->winId());
    writeStates(id, true, {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")});
    // Qt only adds to what it finds: states left from the window's last
    // showing that it is not to be shown with now go.
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        writeStates(id, false, {atom("_NET_WM_STATE_ABOVE")});
    if (!window->isFullScreen())
        writeStates(id, false, {atom("_NET_WM_STATE_FULLSCREEN")});
    // A window that never takes the focus offers none to take (ICCCM's "no
    // input" model): a manager that sees WM_TAKE_FOCUS makes the window its
    // active one when it goes full screen (IceWM), though Qt declines.
    dropProtocol(id, atom("WM_TAKE_FOCUS"));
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
        if (keepsLayers())
            askForLayer(id, onTop ? kOnTopLayer : kNormalLayer);
    }
    xcb_flush(QX11Info::connection());
    return true;
}

void insistOnPlace(QWidget *window, const QRect &place)
{
    if (!hasNativeWindow(window) || !keepsLayers()) {
        window->setGeometry(place);
        return;
    }
    // Moved in the task bar's layer, the one the manager leaves where a
    // window asks to be; the layer message, Qt's configure request and the
    // message back go out in this order on the one connection.
    const auto id = xcb_window_t(window->winId());
    askForLayer(id, kDockLayer);
    window->setGeometry(place);
    askForLayer(id, window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? kOnTopLayer : kNormalLayer);
    xcb_flush(QX11Info::connection());
}

} // namespace OutputWindowsNative
