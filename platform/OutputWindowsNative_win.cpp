// On Windows the display windows' invisible owner keeps them off the task
// bar, and the flags change the common way.

#include "platform/OutputWindowsNative.h"

#include <QWidget>

namespace OutputWindowsNative {

void markAsOutput(QWidget *)
{ }

bool changeStaysOnTop(QWidget *, Qt::WindowFlags)
{
    return false;
}

void insistOnPlace(QWidget *window, const QRect &place)
{
    window->setGeometry(place);
}

} // namespace OutputWindowsNative
