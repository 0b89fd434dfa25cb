#pragma once

// What the display offers a program that draws moving pictures: which
// OpenGL renderer draws here (a graphics card's, or a software one), and
// whether the display server takes pictures from memory it shares with the
// program instead of through its connection.

#include <QString>

namespace DisplayDrawing {

// GL_RENDERER of an OpenGL context made on this display; empty when none can
// be made. Read once a run (which loads the OpenGL driver). GUI thread only.
QString openGlRenderer();
// Whether the display server takes pictures from memory the program shares with it.
enum class SharedMemory {
    // It has no way to (no MIT-SHM, a display on another machine): pictures
    // go through the connection.
    None,
    // It offers a way, but cannot see the program's memory (another IPC
    // namespace, a container): a drawer that relies on it draws nothing.
    Refused,
    // It reads pictures from a segment of the program's (tried once).
    Shared,
};
// Tried: the server attaches a segment of the program's and draws a pixel
// from it (a few round trips; the caller keeps the answer). GUI thread only.
SharedMemory sharedMemory();
// Returns once the display server has taken everything the program sent it
// so far, the pictures of a frame just drawn too (an X11 round trip, which
// also sends what OpenGL may have left queued): what they show is on the
// screen now. GUI thread only.
void waitForServer();

} // namespace DisplayDrawing
