#pragma once

// What a player's files try of this machine's outputs and decoders, and what
// they find out for the files after them: the sound outputs (SoundOutput),
// hardware decoding by codec (HardwareDecoders), and the video output, said
// once a run. A player whose options decide for libmpv (no hardware
// decoding, a sound output named, as the tests' "null") is left alone.
// GUI thread only.

#include <QString>
#include <QStringList>

struct mpv_handle;

namespace MpvOutputs {

// What a player's options leave to libmpv's choice.
struct Wants
{
    bool hardwareDecoding = false; // "hwdec" other than "no"
    bool anySoundOutput = false;   // no "ao" given: libmpv tries its list
    bool showsPictures = false;    // "vo" other than "null"
};

// What one file tries.
struct Tries
{
    bool sound = false;
    QString codec;        // of its picture, once known
    bool decoder = false; // it asks for hardware decoding
};

// The per-file options ("ao=null") of a file opened at `nowMs`.
QStringList fileOptions(const Wants &wants, qint64 nowMs, int retryMs, Tries *tries);

// Once libmpv has opened the file, before its decoders: false when the file
// is to decode in software although the player asks for hardware decoding.
bool asksHardwareDecoding(mpv_handle *handle, const Wants &wants, qint64 nowMs, int retryMs, Tries *tries);

// Learns from `handle`, whose file has just begun to play.
void learn(mpv_handle *handle, const Wants &wants, const Tries &tries, qint64 nowMs, int retryMs);

} // namespace MpvOutputs
