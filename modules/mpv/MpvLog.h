#pragma once

// How the lines of libmpv and of the libraries it uses reach the program's
// log ("qv.video"): lines about outputs and decoders tried once while their
// reason stays (ReasonLog); libmpv's other lines within a budget a minute for
// all players together (MessageBudget), so a file broken in every frame
// cannot fill the service log.

#include "modules/mpv/ReasonLog.h"

#include <QString>

struct mpv_event_log_message;

namespace MpvLog {

// libmpv's lines a minute at most, of all players; the rest are counted.
constexpr int kMostMessagesPerMinute = 60;

// A line of libmpv, drained on the GUI thread.
void libmpvLine(const mpv_event_log_message &message);

// A line a library wrote itself (`library` names it: "ALSA", "PipeWire"),
// from any thread.
void libraryLine(ReasonLog::Topic topic, const char *library, const QString &text);

} // namespace MpvLog
