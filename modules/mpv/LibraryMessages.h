#pragma once

// What the libraries under libmpv would write straight to the terminal, at
// every sound output or decoder they are asked to try, caught where each
// lets itself be caught and written to the program's log (MpvLog), once
// while its reason stays:
// - ALSA's error handler (a dozen lines at each try on a machine without a
//   sound card);
// - PipeWire's logger, kept in place by holding the library initialised
//   (libmpv's sound output would otherwise put its own back at every try);
// - Wayland's client log (a display connection tried by a hardware decoder);
// - FFmpeg's log: libmpv hands it to the first of its players that started
//   and to the terminal once that one is gone. A player of our own that never
//   plays anything starts first and stays, so FFmpeg's lines always come
//   through libmpv's events.
// Libraries that libmpv was not built with are skipped.

namespace LibraryMessages {

// Once a run, before the first player starts; GUI thread.
void catchOnce();

} // namespace LibraryMessages
