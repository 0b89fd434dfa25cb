// What the program hands its video module for each engine.

#include "playback/video/VideoModule.h"

#include "base/AppContext.h"
#include "base/Clock.h"

#include <algorithm>

namespace {

MpvOptions &setOverrides()
{
    static MpvOptions options;
    return options;
}

int &retryMs()
{
    static int ms = VideoSettings::kOutputRetryMs;
    return ms;
}

qint64 programMonotonicMs()
{
    return Clock::current().elapsedMs();
}

} // namespace

VideoSettings VideoSettings::current()
{
    VideoSettings settings;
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

void VideoSettings::setOverride(const QByteArray &name, const QByteArray &value)
{
    MpvOptions &options = setOverrides();
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&name](const QPair<QByteArray, QByteArray> &option) { return option.first == name; }),
                  options.end());
    if (!value.isNull())
        options.append({name, value});
}
