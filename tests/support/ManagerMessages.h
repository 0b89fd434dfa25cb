#pragma once

// Requests a task bar or a pager sends the window manager about a window
// (the desktop standard's client messages to the root window), and keys
// typed on the real keyboard through XTest, for tests that run under a real
// window manager on a virtual display.

#include "support/X11Desktop.h"

#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <initializer_list>

namespace ManagerMessages {

using WindowManagerView::atom;

// A message about `window` as a pager sends it (source indication 2).
inline void send(quint32 window, const char *type, std::initializer_list<quint32> data)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    int i = 0;
    for (const quint32 value : data)
        event.data.data32[i++] = value;
    xcb_connection_t *connection = QX11Info::connection();
    xcb_send_event(connection, false, xcb_window_t(QX11Info::appRootWindow()),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// The close a task bar's entry or a window list makes.
inline void close(quint32 window)
{
    send(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

// Presses the keys in order and lets them go in reverse, as a hand does.
inline bool typeChord(std::initializer_list<xcb_keysym_t> keysyms)
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    QVector<xcb_keycode_t> codes;
    for (const xcb_keysym_t keysym : keysyms) {
        xcb_keycode_t *found = xcb_key_symbols_get_keycode(symbols, keysym);
        if (found)
            codes << found[0];
        std::free(found);
    }
    xcb_key_symbols_free(symbols);
    if (codes.size() != int(keysyms.size()))
        return false;
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (int i = codes.size() - 1; i >= 0; --i)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, codes[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

} // namespace ManagerMessages
