// What the program hands its video module for each engine.

#include "playback/video/VideoModule.h"

#include "base/AppContext.h"
#include "base/Clock.h"
#include "platform/DisplayDrawing.h"

#include <algorithm>
#include <memory>

namespace {

MpvOptions &setOverrides()
{
    // A function-local static, kept between calls; current() copies it, so a later setOverride
    // changes only engines made after it.
    static MpvOptions options;
    return options;
}

int &retryMs()
{
    // Stays at kOutputRetryMs until setOutputRetryMs replaces it.
    static int ms = VideoSettings::kOutputRetryMs;
    return ms;
}

qint64 programMonotonicMs()
{
    return Clock::current().elapsedMs();
}

std::unique_ptr<DisplayFacts> &givenFacts()
{
    // Null until setDisplayFacts fills it; forPlayer then takes these facts instead of reading the
    // display's.
    static std::unique_ptr<DisplayFacts> facts;
    return facts;
}

const DisplayFacts &displayFacts()
{
    // Read once, at the first call, and kept for every later player.
    static const DisplayFacts read{DisplayDrawing::openGlRenderer(), DisplayDrawing::sharedMemory()};
    return read;
}

} // namespace

VideoSettings VideoSettings::current()
{
    VideoSettings settings;
    // Only the value 1 turns hardware decoding on; any other value leaves it off.
    settings.hardwareDecoding = AppContext::HardDecode == 1;
    settings.overrides = setOverrides();
    settings.monotonicMs = &programMonotonicMs;
    settings.outputRetryMs = retryMs();
    return settings;
}

void VideoSettings::setOutputRetryMs(int ms)
{
    retryMs() = ms;
}

VideoSettings VideoSettings::forPlayer()
{
    VideoSettings settings = current();
    settings.display = givenFacts() ? *givenFacts() : displayFacts();
    return settings;
}

void VideoSettings::setDisplayFacts(const DisplayFacts &facts)
{
    givenFacts() = std::make_unique<DisplayFacts>(facts);
}

void VideoSettings::setOverride(const QByteArray &name, const QByteArray &value)
{
    MpvOptions &options = setOverrides();
    // Earlier pairs of the same name are removed first, so a name appears at most once: setting
    // "ao" twice leaves one pair, and a null value leaves none.
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&name](const QPair<QByteArray, QByteArray> &option) { return option.first == name; }),
                  options.end());
    if (!value.isNull())
        options.append({name, value});
}
