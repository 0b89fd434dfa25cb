// The sound outputs: tried again once a device appears or after the retry delay.

#include "modules/mpv/SoundOutput.h"

#include "base/Log.h"
#include "modules/mpv/MpvProperties.h"
#include "modules/mpv/ReasonLog.h"
#include "modules/mpv/SoundDevices.h"

namespace SoundOutput {

namespace {

// The sound outputs' state for the whole run, shared by triesNow and learn: triesNow records the
// devices reading at a file's start, and learn keeps it when that file's try fails.
struct State
{
    enum class Kind { Unknown, Opened, Failed };
    Kind kind = Kind::Unknown;
    QString output;        // the output that opened last
    qint64 failedAtMs = 0; // when the last try failed
    QString devicesAtTry;  // SoundDevices at the start of the last try
    // The devicesAtTry of the try that failed, not a reading taken at the failure: a device that
    // appears during the try still differs from it and brings the next try.
    QString devicesAtFailure;
};

State &state()
{
    // A function-local static: one State per process, made at the first call.
    static State sound;
    return sound;
}

bool hasSoundTrack(mpv_handle *handle)
{
    // A count that does not read as a number gives 0, so the loop runs no times and the file
    // counts as without sound.
    const int tracks = MpvProperties::text(handle, "track-list/count").toInt();
    for (int i = 0; i < tracks; ++i) {
        if (MpvProperties::text(handle, QStringLiteral("track-list/%1/type").arg(i)) == QLatin1String("audio"))
            return true;
    }
    return false;
}

} // namespace

bool triesNow(qint64 nowMs, int retryMs)
{
    State &sound = state();
    const QString devices = SoundDevices::reading();
    // For example, with a failure at 10000 ms and retryMs 60000, a file at 50000 ms with the same
    // reading does not try, one at 70000 ms does, and so does one at 50000 ms after a device
    // appeared. Unknown and Opened always try.
    if (sound.kind == State::Kind::Failed && nowMs - sound.failedAtMs < retryMs && devices == sound.devicesAtFailure)
        return false;
    // Stored on every try, after a success too, so that learn keeps the reading of this try.
    sound.devicesAtTry = devices;
    return true;
}

void learn(mpv_handle *handle, qint64 nowMs, int retryMs)
{
    State &sound = state();
    const QString output = MpvProperties::text(handle, "current-ao");
    if (!output.isEmpty()) {
        // Written only at the first opening, after a failure, or when the output changes, so files
        // that play through the same output write nothing.
        if (sound.kind != State::Kind::Opened || sound.output != output)
            qCInfo(lcVideo).noquote() << "videos play their sound through" << output;
        // Only a change from Failed to Opened ends the reason, so the sound output's lines are
        // written again at the next failure.
        if (sound.kind == State::Kind::Failed)
            ReasonLog::reasonEnded(ReasonLog::Topic::SoundOutput);
        sound.kind = State::Kind::Opened;
        sound.output = output;
    } else if (hasSoundTrack(handle) && MpvProperties::text(handle, "current-tracks/audio/id").isEmpty()) {
        // libmpv gave the sound up: no output opened.
        if (sound.kind != State::Kind::Failed)
            qCInfo(lcVideo).noquote() << "no sound output opens here: videos play without sound; tried again once a"
                                      << "sound device appears, or" << retryMs / 1000 << "s after";
        sound.kind = State::Kind::Failed;
        // Each failure moves the time on: the retry delay counts from the latest failed try, not
        // the first.
        sound.failedAtMs = nowMs;
        sound.devicesAtFailure = sound.devicesAtTry;
    }
}

} // namespace SoundOutput
