#pragma once

// libmpv's lines, and those of the libraries under it, by their reason.
// Many are about what a player goes on without: a sound output that does not
// open, a hardware decoder that is missing or refuses a file, a video output
// that falls back, a frame the decoder makes up or conceals. libmpv tries
// the outputs and decoders again for later files (and the libraries it
// tries write their own lines), and a file is shown again and again, so the
// same lines would come at every video start; each is written once while
// its reason stays the same. A sound output's reason ends when one opens:
// its lines are written again when it fails anew. The other lines name
// their reason (a library that is missing, a device that is not there, a
// flaw of a file or of a stream, an address that does not answer), which a
// running program does not see go: each is written once a run, or once in a
// while when very many different ones come.
//
// Lines that differ only in their numbers have one reason: a live stream
// whose clock jumps says "Invalid video timestamp" with new numbers at every
// jump, its demuxer a new "dts" at every damaged packet.
// Thread-safe: the libraries write from libmpv's threads.

#include <QString>

namespace ReasonLog {

enum class Topic {
    None,        // not about an output or decoder: a file's or a stream's own
    SoundOutput, // ao, and the sound libraries' own lines
    Decoder,     // hardware decoding interfaces and devices
    VideoOutput, // vo, the render API and the display connection
    Decoding,    // the decoders' lines about the frames of a file
};

// The topic of a libmpv line by its module prefix ("ao/alsa",
// "ffmpeg/video", "vd") and text.
Topic topicOf(const QString &prefix, const QString &text);

// True the first time `line`, its numbers aside, comes for `topic` since
// its reason last ended.
bool firstTime(Topic topic, const QString &line);

// The topic works now (a sound output opened): its lines are new again.
void reasonEnded(Topic topic);

} // namespace ReasonLog
