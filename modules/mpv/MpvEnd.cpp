// libmpv's end on a thread of its own, waited for within a bound.

#include "modules/mpv/MpvEnd.h"

#include "base/Log.h"

#include <mpv/client.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace MpvEnd {

namespace {

// Shared through a shared_ptr by the caller and the detached thread, so it lives until whichever
// of them leaves last.
struct Ending
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

std::atomic<bool> &oneLeft()
{
    static std::atomic<bool> left{false};
    return left;
}

} // namespace

bool terminateDestroy(mpv_handle *handle)
{
    auto ending = std::make_shared<Ending>();
    // Detached: the end runs to completion on its own thread even after the caller has given up
    // waiting.
    std::thread([handle, ending] {
        mpv_terminate_destroy(handle);
        const std::lock_guard<std::mutex> lock(ending->mutex);
        ending->done = true;
        ending->ended.notify_all();
    }).detach();
    // After one handle has been left behind, each later end is waited for only 200 ms instead of
    // 2000.
    const int boundMs = oneLeft() ? kBoundAfterOneLeftMs : kBoundMs;
    std::unique_lock<std::mutex> lock(ending->mutex);
    // The predicate covers a notify that comes before the wait begins and any spurious wake-up.
    if (ending->ended.wait_for(lock, std::chrono::milliseconds(boundMs), [&ending] { return ending->done; }))
        return true;
    // exchange makes only the first handle left behind write the warning; it is also what shortens
    // the bound for every later end.
    if (!oneLeft().exchange(true))
        qCWarning(lcVideo).noquote() << QStringLiteral("libmpv did not end within %1 ms (its video output does not "
                                                       "answer): it is left to end on its own")
                                            .arg(boundMs);
    return false;
}

} // namespace MpvEnd
