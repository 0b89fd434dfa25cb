// Windows: no X server; its OpenGL windows are presented by the system.

#include "platform/DisplayDrawing.h"

namespace DisplayDrawing {

bool sharesMemory()
{
    return false;
}

void waitForServer()
{ }

} // namespace DisplayDrawing
