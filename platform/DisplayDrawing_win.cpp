// Windows: no X server; its OpenGL windows are presented by the system.

#include "platform/DisplayDrawing.h"

namespace DisplayDrawing {

SharedMemory sharedMemory()
{
    return SharedMemory::None;
}

void waitForServer()
{ }

} // namespace DisplayDrawing
