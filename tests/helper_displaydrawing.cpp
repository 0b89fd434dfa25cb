// What the display offers this process, for the tests that start it beside
// an X server of one kind or another:
//   helper_displaydrawing
//     prints whether the server reads the process's shared memory ("none",
//     "refused", "shared"), then "answers" when the server still answers on
//     the connection the question was asked on.

#include "platform/DisplayDrawing.h"

#include <QGuiApplication>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const char *const answers[] = {"none", "refused", "shared"};
    std::printf("%s\n", answers[int(DisplayDrawing::sharedMemory())]);
    xcb_connection_t *connection = QX11Info::connection();
    void *focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (focus && !xcb_connection_has_error(connection))
        std::printf("answers\n");
    std::free(focus);
    std::fflush(stdout);
    return 0;
}
