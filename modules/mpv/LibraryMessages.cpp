// The libraries' own terminal lines, caught.

#include "modules/mpv/LibraryMessages.h"

#include "modules/mpv/MpvLog.h"
#include "modules/mpv/PlayerLines.h"

#include <mpv/client.h>
#include <spa/support/log.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace LibraryMessages {

namespace {

// A library that libmpv loaded already, or null.
void *loadedLibrary(const char *name)
{
    // RTLD_NOLOAD makes dlopen hand back a library only if it is already in the process, so
    // nothing new is loaded here; a library libmpv was not built with gives null, and its catcher
    // then does nothing.
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

template <typename Function>
Function entryOf(void *library, const char *name)
{
    // A null library gives a null entry, so each catcher needs one test for both a library that is
    // not loaded and a symbol it lacks.
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

QString formatted(const char *format, va_list arguments)
{
    // vsnprintf cuts a longer line at 1023 bytes and always ends the buffer with a terminator, so
    // the text is never read past its end.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    return QString::fromUtf8(text);
}

// ---- ALSA ------------------------------------------------------------------

void alsaLine(const char *file, int line, const char *function, int, const char *format, ...)
{
    Q_UNUSED(file);
    Q_UNUSED(line);
    va_list arguments;
    va_start(arguments, format);
    const QString text = formatted(format, arguments);
    va_end(arguments);
    // The function name leads the text, so the same message from two ALSA functions counts as two
    // reasons; a null function gives a line that begins with ": ".
    MpvLog::libraryLine(ReasonLog::Topic::SoundOutput, "ALSA",
                        QString::fromUtf8(function ? function : "") + QStringLiteral(": ") + text);
}

void catchAlsa()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    // The handler ALSA calls takes the file, line, function, error number and a printf format with
    // its arguments, which alsaLine matches.
    if (auto setHandler = entryOf<SetHandler>(loadedLibrary("libasound.so.2"), "snd_lib_error_set_handler"))
        setHandler(&alsaLine);
}

// ---- PipeWire --------------------------------------------------------------

void pipeWireLine(void *, enum spa_log_level level, const struct spa_log_topic *, const char *, int, const char *,
                  const char *format, va_list arguments)
{
    // SPA's log levels grow with verbosity (error, warn, info, debug, trace), so only errors and
    // warnings pass and everything chattier is dropped.
    if (level > SPA_LOG_LEVEL_WARN)
        return;
    MpvLog::libraryLine(ReasonLog::Topic::SoundOutput, "PipeWire", formatted(format, arguments));
}

// The entry without a topic, which takes a va_list; it passes a null topic on to the common
// handler.
void pipeWireLineV0(void *object, enum spa_log_level level, const char *file, int line, const char *function,
                    const char *format, va_list arguments)
{
    pipeWireLine(object, level, nullptr, file, line, function, format, arguments);
}

// The variadic entries gather their arguments into a va_list, so every PipeWire line ends up in
// pipeWireLine.
void pipeWireLineOf(void *object, enum spa_log_level level, const char *file, int line, const char *function,
                    const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    pipeWireLine(object, level, nullptr, file, line, function, format, arguments);
    va_end(arguments);
}

void pipeWireTopicLineOf(void *object, enum spa_log_level level, const struct spa_log_topic *topic, const char *file,
                         int line, const char *function, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    pipeWireLine(object, level, topic, file, line, function, format, arguments);
    va_end(arguments);
}

void catchPipeWire()
{
    using SetLog = void (*)(struct spa_log *);
    using Init = void (*)(int *, char ***);
    void *library = loadedLibrary("libpipewire-0.3.so.0");
    const auto setLog = entryOf<SetLog>(library, "pw_log_set");
    const auto init = entryOf<Init>(library, "pw_init");
    if (!setLog || !init)
        return;
    // The methods and the logger are static because PipeWire keeps a pointer to the logger after
    // this function returns. The entries follow spa_log_methods' order, and the last one is left
    // null.
    static const spa_log_methods methods{SPA_VERSION_LOG_METHODS, &pipeWireLineOf, &pipeWireLineV0,
                                         &pipeWireTopicLineOf,    &pipeWireLine,   nullptr};
    static spa_log log{};
    log.iface.type = SPA_TYPE_INTERFACE_Log;
    log.iface.version = SPA_VERSION_LOG;
    log.iface.cb.funcs = &methods;
    log.iface.cb.data = nullptr;
    // This level matches the filter in pipeWireLine, so PipeWire need not format the lines that
    // would only be dropped.
    log.level = SPA_LOG_LEVEL_WARN;
    setLog(&log);
    // Initialised once more than libmpv's sound output ever ends it, the
    // library keeps this logger instead of putting back its own.
    init(nullptr, nullptr);
}

// ---- Wayland ---------------------------------------------------------------

void waylandLine(const char *format, va_list arguments)
{
    // Wayland hands over a format and a va_list, which are formatted in the same way as the other
    // libraries' lines.
    MpvLog::libraryLine(ReasonLog::Topic::VideoOutput, "Wayland", formatted(format, arguments));
}

void catchWayland()
{
    using Handler = void (*)(const char *, va_list);
    using SetHandler = void (*)(Handler);
    // This is the client side's handler, the side a hardware decoder uses when it connects to a
    // display.
    if (auto setHandler = entryOf<SetHandler>(loadedLibrary("libwayland-client.so.0"), "wl_log_set_handler_client"))
        setHandler(&waylandLine);
}

// ---- FFmpeg, through a player that stays -----------------------------------

// An idle player: it opens no file, it only takes FFmpeg's lines.
struct Anchor : QObject
{
    // Set only after mpv_initialize has succeeded. The handle is never ended, so FFmpeg's lines
    // keep a player to go to.
    mpv_handle *handle = nullptr;
    // Joins the pieces libmpv cuts a line into; clock gives each line its time, counted from the
    // anchor's start.
    PlayerLines lines;
    QElapsedTimer clock;

    void drain()
    {
        // With a zero timeout mpv_wait_event returns MPV_EVENT_NONE once the queue is empty, which
        // ends the loop; a shutdown stops it too.
        while (const mpv_event *event = mpv_wait_event(handle, 0)) {
            if (event->event_id == MPV_EVENT_NONE || event->event_id == MPV_EVENT_SHUTDOWN)
                break;
            if (event->event_id == MPV_EVENT_LOG_MESSAGE)
                lines.take(*static_cast<const mpv_event_log_message *>(event->data), clock.elapsed());
        }
        // flush is called once per drain, after every queued message has been taken, with the same
        // clock.
        lines.flush(clock.elapsed());
    }
};

void startAnchor()
{
    // If libmpv cannot create a handle there is no anchor, and FFmpeg's lines go wherever libmpv
    // sends them without one.
    mpv_handle *handle = mpv_create();
    if (!handle)
        return;
    // "warn" asks libmpv for warnings and anything more severe, the same level the other libraries
    // are filtered to.
    mpv_request_log_messages(handle, "warn");
    // These options keep the player from reading a configuration, scripts or bindings and from
    // opening any output. They must be set before mpv_initialize.
    for (const char *option :
         {"terminal=no", "config=no", "idle=yes", "vo=null", "ao=null", "ytdl=no", "load-scripts=no",
          "load-stats-overlay=no", "load-osd-console=no", "load-auto-profiles=no", "input-default-bindings=no"}) {
        const QByteArray pair(option);
        // Each option is split at its first '=', so "vo=null" becomes the name "vo" and the value
        // "null".
        const int equals = pair.indexOf('=');
        mpv_set_option_string(handle, pair.left(equals).constData(), pair.mid(equals + 1).constData());
    }
    // A handle that fails to initialise is destroyed at once, and no anchor is made.
    if (mpv_initialize(handle) < 0) {
        mpv_terminate_destroy(handle);
        return;
    }
    // Left to the end of the process: FFmpeg may write until then.
    auto *anchor = new Anchor;
    anchor->handle = handle;
    anchor->clock.start();
    // libmpv's thread calls this: it only queues the drain onto the GUI thread.
    mpv_set_wakeup_callback(
        handle,
        [](void *context) {
            auto *anchor = static_cast<Anchor *>(context);
            // The anchor is created on the GUI thread, so a queued call runs drain there. Several
            // wake-ups may queue several drains, and the later ones find the queue empty.
            QMetaObject::invokeMethod(
                anchor, [anchor] { anchor->drain(); }, Qt::QueuedConnection);
        },
        anchor);
}

} // namespace

void catchOnce()
{
    // A plain static flag: catchOnce is called on the GUI thread only.
    static bool caught = false;
    if (caught)
        return;
    caught = true;
    // The anchor starts last, after the handlers are in place, and before any player of the
    // program has started.
    catchAlsa();
    catchPipeWire();
    catchWayland();
    startAnchor();
}

} // namespace LibraryMessages
