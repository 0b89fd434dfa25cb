#pragma once

// Display windows are the screens' outputs, not desktop windows: they stay
// managed by the window manager, yet it is asked not to list them among the
// desktop's windows, not to give them the focus when they are shown, not to
// place them anywhere but where their record says, and to show one that
// covers a whole screen full screen (over a task bar). On Windows their
// invisible owner keeps them off the task bar.

class QRect;
class QWidget;

namespace OutputWindows {

// Makes `window` an output from its next show on: it never takes the
// keyboard focus (mouse presses still reach it), and is off the task list
// and the pager. Call once, when it is made, after its flags are set.
void adopt(QWidget *window);

// Puts `window` at `geometry` and keeps it there: where the manager moves
// it elsewhere (when it is shown, or by a rule of its own), the place is
// asked for again. Full screen exactly when that is the whole of a screen;
// a hidden window goes full screen just after it is shown, since a manager
// may hand the focus to a window that is mapped full screen.
void place(QWidget *window, const QRect &geometry);

// Puts `window` at `geometry` and keeps it there as place() does, never
// full screen: a window the mouse moves or resizes.
void hold(QWidget *window, const QRect &geometry);

// Leaves full screen, the window keeping its place, so that it can be moved
// or resized by the mouse: until the next place() it is not held anywhere.
void leaveFullScreen(QWidget *window);

// Changes whether `window` stays above ordinary windows while it stays on
// the screen (no hide, no new native window), its own flags kept in step.
// False when the platform cannot: the caller then changes the flags the
// common way, hiding and showing the window.
bool setStaysOnTop(QWidget *window, bool onTop);

} // namespace OutputWindows
