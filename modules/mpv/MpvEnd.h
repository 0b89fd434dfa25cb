#pragma once

// Ends a libmpv handle without waiting for it for good. Its end waits for
// every thread of its own, and one of them may wait for something that never
// answers (a video output waiting for an X server that cannot read its
// memory); the GUI thread, which ends players as areas and schedules change
// and as the program closes, would wait with it. Past a bound the end goes on
// on a thread of its own and the caller goes on without it.

struct mpv_handle;

namespace MpvEnd {

// A healthy handle ends in a few milliseconds, some hundreds on a busy machine.
constexpr int kBoundMs = 2000;
// Once a handle was left behind, libmpv is not waited for as long again:
// players that share its trouble would each cost the whole bound.
constexpr int kBoundAfterOneLeftMs = 200;

// mpv_terminate_destroy(handle), waited for within the bound; false when it
// was left behind (and logged, once a run).
bool terminateDestroy(mpv_handle *handle);

} // namespace MpvEnd
