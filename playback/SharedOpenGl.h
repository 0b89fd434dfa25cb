#pragma once

// The OpenGL context that every window's contexts share, which the web
// engine draws through. Qt can make it at start, but that loads the OpenGL
// driver (tens of megabytes, tens of milliseconds) into every start; made
// here instead, before the first web view, only a schedule or a panel that
// shows web content pays for it. Videos drawn with OpenGL do not need it.
//
// Where OpenGL is drawn in software, web views are drawn without it: Qt
// Quick's software renderer makes the page into a picture that Qt paints
// with the rest of its display window. Composed with OpenGL, the window
// would be composed and handed to the display whole at each of its paints,
// so that a rolling text beside a page (a paint every screen frame) cost
// some twenty times as much as alone.

namespace SharedOpenGl {

// Makes the shared context once, first choosing how web views draw; true
// when it is there, false when OpenGL cannot make one on this platform.
bool ensure();

} // namespace SharedOpenGl
