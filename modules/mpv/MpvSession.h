#pragma once

// One libmpv player as both video back ends use it: created with a table of
// options, fed commands and properties on the GUI thread, and drained of its
// events, which come out as the few reports the area cares about. It knows
// which file was opened last and drops whatever libmpv still says about a
// file that was replaced or closed. A file that is a playlist is followed
// through its entries (LoadGuard): loops fail the file, and loads from the
// network are paced.
//
// libmpv calls the wake-up function on a thread of its own; the back end's
// function only queues the drain onto the GUI thread. It is cleared before the
// handle is destroyed, which is waited for within a bound (MpvEnd).
//
// A player whose options keep a file open at its end ("keep-open") keeps
// its last frame on the screen until the next file replaces it; libmpv then
// sends no end of the file, and the session reports the end when the
// property "eof-reached" comes.
//
// libmpv never writes to the terminal itself: its warnings and errors come
// out of the drain into the "qv.video" category (PlayerLines, MpvLog),
// escaped, each once while its reason stays, a playlist's entries at their
// own pace, all within a budget a minute; the lines the libraries it uses
// write themselves are caught too (LibraryMessages).

#include "modules/mpv/LoadGuard.h"
#include "modules/mpv/MpvOutputs.h"
#include "modules/mpv/PlayerLines.h"
#include "playback/video/VideoModule.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>

struct mpv_handle;
struct mpv_event;
struct mpv_event_end_file;

struct MpvReport
{
    enum class Kind {
        Length,   // the open file's length, in seconds
        Position, // its position, in seconds
        Failed,   // it could not be opened or played
        Ended,    // it played to its end
    };
    Kind kind;
    double seconds = 0;
};

class MpvSession
{
public:
    using Options = MpvOptions;

    // Creates the handle, sets the options every player of the program has
    // (the web-video helper off), `options`, then the overrides of the
    // program's `settings`, and starts it. Throws std::runtime_error with
    // createError or initError, after freeing what it made. A window id other
    // than 0 becomes the option "wid".
    MpvSession(const Options &options, const VideoSettings &settings, qint64 windowId, const char *createError,
               const char *initError);
    ~MpvSession();
    MpvSession(const MpvSession &) = delete;
    MpvSession &operator=(const MpvSession &) = delete;

    mpv_handle *handle() const { return m_handle; }

    // The options of a player that shows pictures: a file that ends stays
    // open, its last frame shown, until the next file replaces it. Unloaded,
    // libmpv would close its video output, and open it again for the next
    // file black. Stopped at the end, not paused: the pause stays the label's.
    static Options keepingTheLastFrame() { return {{"keep-open", "yes"}, {"keep-open-pause", "no"}}; }

    // libmpv calls `wakeup(context)` when events wait; null clears it.
    void setWakeup(void (*wakeup)(void *), void *context);
    // Observes "duration" and "time-pos" as doubles (and "eof-reached" where
    // files are kept open at their end), and the further names as nodes.
    void observe(const QList<QByteArray> &nodeProperties = {});

    // A property as a string node, queued behind the commands asked before
    // it and never waited for: a libmpv held up in its output cannot hold the
    // GUI thread. A read at once may still find the value before. Errors are
    // logged.
    void setProperty(const char *name, const QByteArray &value);
    // As setProperty(), set before it returns: only while libmpv waits for
    // us (in a hook), when it answers at once.
    void setPropertyNow(const char *name, const QByteArray &value);
    // A command of strings and integers, run at once or queued.
    void command(const QVariantList &arguments);
    void commandAsync(const QVariantList &arguments);

    // "loadfile": the file opened last; reports of earlier files are dropped
    // from now on. A start above 0 plays it from that second. The file tries
    // the sound outputs or not as MpvOutputs says.
    void open(const QString &path, double startSeconds = 0);
    // "stop": nothing is open afterwards.
    void stop(bool async);
    QString openedPath() const { return m_path; }

    // Drains the event queue and returns the reports of the open file.
    QList<MpvReport> takeReports();
    // Present value of a property as text; empty when it has none.
    QString propertyText(const QString &name) const;

private:
    void handleEvent(const mpv_event &event, QList<MpvReport> *reports);
    void handleEnd(const mpv_event_end_file &end, QList<MpvReport> *reports);
    void handleLoad(quint64 hookId, QList<MpvReport> *reports);
    // libmpv has opened the file and waits to make its decoders.
    void handlePreloaded(quint64 hookId);
    // A file kept open at its end has reached it.
    void handleEndReached(QList<MpvReport> *reports);
    // Lets libmpv go on with the load it waits to make; none: nothing.
    void releaseLoad();
    // Ends the file at once, before a load held back can go.
    void stopHeld();
    void failed(const QString &reason, QList<MpvReport> *reports);
    // The open file has begun to play: its failures are told again.
    void played();
    void acceptEntry(qint64 entryId);
    // True when an end with `error` is really the end of a file that played without sound.
    bool playedWithoutSound(int error) const;
    qint64 nowMs() const;

    mpv_handle *m_handle = nullptr;
    MpvOutputs::Wants m_wants;
    bool m_keepsOpen = false;  // files stay open at their end ("keep-open")
    bool m_endReached = false; // the current entry, kept open, has reached its end
    qint64 (*m_monotonicMs)() = nullptr;
    int m_outputRetryMs = VideoSettings::kOutputRetryMs;
    MpvOutputs::Tries m_tries; // what the open file tries
    QString m_path;
    // libmpv numbers each opened file and each entry of a playlist; reports
    // count only for the entries of the file opened last, from its start
    // until it ends.
    quint64 m_openRequest = 0; // reply id of the last "loadfile"
    LoadGuard m_loads;
    PlayerLines m_lines;
    qint64 m_startedEntry = -1; // the entry whose start was seen last
    bool m_current = false;     // reports now belong to the file opened last
    quint64 m_heldLoad = 0;     // the hook of a load waiting for its gap; 0: none
    QTimer m_loadGap;
    // How far the current file played, of how long: libmpv ends a file whose
    // sound output failed with that error even when its pictures played to the end.
    double m_playedSeconds = 0;
    double m_lengthSeconds = 0;
};
