#pragma once

// The window system's side of OutputWindows, one file per platform.

#include <Qt>

class QRect;
class QWidget;

namespace OutputWindowsNative {

// Called as `window` is about to be shown (its native window made, not yet
// mapped), its flags and state as it is to be shown with.
void markAsOutput(QWidget *window);

// Gives `window` the flags, which differ from its own in the stay-on-top
// hint only, without hiding it. False when the platform cannot.
bool changeStaysOnTop(QWidget *window, Qt::WindowFlags flags);

// Asks again for `place`, which the window manager did not give the shown
// `window`, in the way it grants one where the common way failed.
void insistOnPlace(QWidget *window, const QRect &place);

} // namespace OutputWindowsNative
