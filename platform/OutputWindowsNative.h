#pragma once

// The window system's side of OutputWindows, one file per platform.

#include <Qt>

class QWidget;

namespace OutputWindowsNative {

// Called as `window` is about to be shown (its native window made, not yet mapped).
void markAsOutput(QWidget *window);

// Gives `window` the flags, which differ from its own in the stay-on-top
// hint only, without hiding it. False when the platform cannot.
bool changeStaysOnTop(QWidget *window, Qt::WindowFlags flags);

} // namespace OutputWindowsNative
