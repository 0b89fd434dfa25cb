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
// True when the display server takes pictures from shared memory (X11's
// MIT-SHM on a display of this machine).
bool sharesMemory();
// Returns once the display server has taken everything the program sent it
// so far, the pictures of a frame just drawn too (an X11 round trip, which
// also sends what OpenGL may have left queued): what they show is on the
// screen now. GUI thread only.
void waitForServer();

} // namespace DisplayDrawing
