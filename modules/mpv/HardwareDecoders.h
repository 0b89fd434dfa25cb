#pragma once

// Whether the files of this run ask for hardware decoding, codec by codec.
// Every file asks for it as the setting says, with two exceptions after a
// file of its codec found no hardware decoder, as long as no file of that
// codec has been decoded in hardware this run:
// - files of that codec decode in software until the retry delay has passed
//   since the failure; the next one then tries again;
// - each failure in a row doubles the delay, up to kLongestRetryMs.
// A file the decoder refuses thus changes nothing for files of other codecs,
// nor for its own once its codec has been decoded in hardware. The delay
// keeps what the tries write to the terminal small where it cannot be caught
// (libvdpau and the CUDA loader print straight to it, about 150 bytes a try
// here): at one try a minute a machine without hardware decoding would get
// some 200 KB a day, at the doubled delay a few KB. GUI thread only.

#include <QString>

struct mpv_handle;

namespace HardwareDecoders {

constexpr qint64 kLongestRetryMs = 3600000;

// The codec of the file's first video track, once libmpv has opened the file
// (before its decoders); empty when it has none.
QString videoCodecOf(mpv_handle *handle);

// Whether a file of `codec` opened at `nowMs` asks for hardware decoding.
bool triesNow(const QString &codec, qint64 nowMs, qint64 retryMs);

// Learns from `handle`, whose file of `codec` asked for hardware decoding
// and has just begun to play; logs what decodes the codec once a run.
void learn(mpv_handle *handle, const QString &codec, qint64 nowMs);

} // namespace HardwareDecoders
