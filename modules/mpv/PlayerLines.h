#pragma once

// The lines of one player's libmpv, as its drain takes them, on their way to
// the program's log (MpvLog).
// - libmpv cuts a message at every line break, also at one inside an
//   address it names ("Failed to open <address>."): a line that ends with
//   the part of the player's file or entry address before a break is held,
//   and joined with the lines that carry the rest, so the address stays in
//   one line of the log, its break written escaped.
// - It knows which entry of a playlist the player loads, so that the log
//   can keep a playlist's entries to their pace (PlaylistLines).
// GUI thread, like the drain.

#include "modules/mpv/MpvLog.h"

#include <optional>

struct mpv_event_log_message;

class PlayerLines
{
public:
    // A file was opened: the lines that come are about it.
    void opened(const QString &path);
    // The file turned out a playlist, and libmpv loads one of its entries
    // (empty: the file itself loads).
    void loadsEntry(const QString &address);

    // A line of the drain at `nowMs` (of a clock that never goes back).
    void take(const mpv_event_log_message &message, qint64 nowMs);
    // The drain has ended: a line still waiting for the rest of its address goes as it is.
    void flush(qint64 nowMs);

private:
    // True when `text` ends inside an address of the player's, before one of
    // its line breaks; `rest` receives the part of the address after that break, up to the next.
    bool endsInsideAddress(const QString &text, QString *rest) const;
    void write(const MpvLog::Line &line, qint64 nowMs) const;

    QString m_file;
    QString m_entry;
    std::optional<MpvLog::Line> m_held; // a line cut inside an address
    QString m_heldRest;                 // what the next line must begin with to be its rest
};
