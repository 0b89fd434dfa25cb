#pragma once

// Whether the files of this run try libmpv's sound outputs. libmpv tries its
// list of outputs for each file. When none opens (no sound device, or a
// sound server that has not started yet), later files play with the "null"
// output, which tries nothing, until a sound device appears (SoundDevices)
// or the retry delay (a minute) has passed since the failure: the next file
// then tries the list again. An output that opens is not pinned: each file
// takes what libmpv chooses, so a server that goes away is noticed by the
// next file. What the tries write is caught (LibraryMessages), so a try
// costs the terminal nothing. GUI thread only.

#include <QString>

struct mpv_handle;

namespace SoundOutput {

// Whether a file opened at `nowMs` tries the outputs.
bool triesNow(qint64 nowMs, int retryMs);

// Learns from `handle`, whose file tried the outputs and has just begun to
// play; logs the output that opened, or the failure, once while it stays.
void learn(mpv_handle *handle, qint64 nowMs, int retryMs);

} // namespace SoundOutput
