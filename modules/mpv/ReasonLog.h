#pragma once

// Lines about what a player goes on without: a sound output that does not
// open, a hardware decoder that is missing or refuses a file, a video output
// that falls back. libmpv tries them again for later files (and the
// libraries it tries write their own lines), so the same lines would come at
// every video start; each is written once while its reason stays the same.
// A sound output's reason ends when one opens: its lines are written again
// when it fails anew. A decoder's or video output's line names its reason (a
// library that is missing, a device that is not there), which a running
// program does not see change: it is written once a run.
//
// Lines of the file itself (damaged data, a format not recognised) are no
// such lines: they are written as they come. Thread-safe: the libraries
// write from libmpv's threads.

#include <QString>

namespace ReasonLog {

enum class Topic {
    None,        // not about an output or decoder tried
    SoundOutput, // ao, and the sound libraries' own lines
    Decoder,     // hardware decoding interfaces and devices
    VideoOutput, // vo, the render API and the display connection
};

// The topic of a libmpv line by its module prefix ("ao/alsa",
// "ffmpeg/video", "vd") and text.
Topic topicOf(const QString &prefix, const QString &text);

// True the first time `line` comes for `topic` since its reason last ended;
// always true for Topic::None.
bool firstTime(Topic topic, const QString &line);

// The topic works now (a sound output opened): its lines are new again.
void reasonEnded(Topic topic);

} // namespace ReasonLog
