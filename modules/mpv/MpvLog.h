#pragma once

// How the lines of libmpv and of the libraries it uses reach the program's
// log ("qv.video"), escaped as the program's own (escapedForLog: a control
// character in an address cannot begin a line of its own nor rewrite the
// terminal). Each line is written once while its reason stays (ReasonLog),
// lines that differ only in their numbers (a live stream's jumping
// timestamps) being one reason; a playlist's entries write one line each and
// a playlist one a minute at most (PlaylistLines); and all of libmpv's lines
// together stay within a budget a minute (MessageBudget), so a file broken in
// every frame cannot fill the service log.

#include "modules/mpv/ReasonLog.h"

#include <QString>

namespace MpvLog {

// libmpv's lines a minute at most, of all players; the rest are counted.
constexpr int kMostMessagesPerMinute = 60;

// One line of libmpv, whole (PlayerLines joins what libmpv cut).
struct Line
{
    QString level;  // "error", "warn", ...
    QString prefix; // the module that wrote it ("cplayer", "ffmpeg/demuxer")
    QString text;
};

// What a line is about, as far as its player knows: the playlist it opened
// and the entry of it that loads; both empty for a file of its own.
struct Origin
{
    QString playlist;
    QString entry;
};

// A line of libmpv at `nowMs` (of a clock that never goes back), drained on the GUI thread.
void libmpvLine(const Line &line, const Origin &origin, qint64 nowMs);

// A line a library wrote itself (`library` names it: "ALSA", "PipeWire"),
// from any thread.
void libraryLine(ReasonLog::Topic topic, const char *library, const QString &text);

} // namespace MpvLog
