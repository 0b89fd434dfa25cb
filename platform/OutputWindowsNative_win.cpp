// On Windows the display windows' invisible owner keeps them off the task
// bar, and the flags change the common way.

#include "platform/OutputWindowsNative.h"

namespace OutputWindowsNative {

void markAsOutput(QWidget *)
{ }

bool changeStaysOnTop(QWidget *, Qt::WindowFlags)
{
    return false;
}

} // namespace OutputWindowsNative
