// What files try of the outputs and decoders, and what they find.

#include "modules/mpv/MpvOutputs.h"

#include "base/Log.h"
#include "modules/mpv/HardwareDecoders.h"
#include "modules/mpv/MpvProperties.h"
#include "modules/mpv/SoundOutput.h"

namespace MpvOutputs {

QStringList fileOptions(const Wants &wants, qint64 nowMs, int retryMs, Tries *tries)
{
    *tries = Tries();
    tries->sound = wants.anySoundOutput && SoundOutput::triesNow(nowMs, retryMs);
    if (wants.anySoundOutput && !tries->sound)
        return {QStringLiteral("ao=null")};
    return {};
}

bool asksHardwareDecoding(mpv_handle *handle, const Wants &wants, qint64 nowMs, int retryMs, Tries *tries)
{
    // True here means the player's own setting stands, since it never asked for hardware decoding.
    if (!wants.hardwareDecoding)
        return true;
    tries->codec = HardwareDecoders::videoCodecOf(handle);
    tries->decoder = HardwareDecoders::triesNow(tries->codec, nowMs, retryMs);
    return tries->decoder;
}

void learn(mpv_handle *handle, const Wants &wants, const Tries &tries, qint64 nowMs, int retryMs)
{
    // Static, so the video output is logged once a run, by the first file that names one.
    static bool videoOutputLogged = false;
    if (wants.showsPictures && !videoOutputLogged) {
        const QString output = MpvProperties::text(handle, QStringLiteral("current-vo"));
        if (!output.isEmpty()) {
            videoOutputLogged = true;
            qCInfo(lcVideo).noquote() << "libmpv draws videos with its video output" << output;
        }
    }
    // Only a file that asked for hardware decoding, or tried its sound output, teaches anything
    // about it.
    if (tries.decoder)
        HardwareDecoders::learn(handle, tries.codec, nowMs);
    if (tries.sound)
        SoundOutput::learn(handle, nowMs, retryMs);
}

} // namespace MpvOutputs
