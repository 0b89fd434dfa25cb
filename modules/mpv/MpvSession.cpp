// One libmpv player: options, commands, properties and the decoding of its
// events into reports of the file opened last.

#include "modules/mpv/MpvSession.h"

#include "base/Log.h"
#include "modules/mpv/LibraryMessages.h"
#include "modules/mpv/MpvEnd.h"

#include <mpv/client.h>

#include <QElapsedTimer>
#include <QSet>

#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// A QVariant list as libmpv's node array of strings and 64-bit integers. The
// byte arrays keep the texts alive while the node is used.
struct NodeList
{
    explicit NodeList(const QVariantList &arguments)
    {
        texts.reserve(arguments.size());
        nodes.resize(size_t(arguments.size()));
        for (int i = 0; i < arguments.size(); ++i) {
            const QVariant &argument = arguments.at(i);
            mpv_node &node = nodes[size_t(i)];
            if (argument.type() == QVariant::Int || argument.type() == QVariant::LongLong) {
                node.format = MPV_FORMAT_INT64;
                node.u.int64 = argument.toLongLong();
            } else {
                texts.append(argument.toString().toUtf8());
                node.format = MPV_FORMAT_STRING;
                node.u.string = texts.last().data();
            }
        }
        list.num = int(nodes.size());
        list.values = nodes.data();
        list.keys = nullptr;
        root.format = MPV_FORMAT_NODE_ARRAY;
        root.u.list = &list;
    }
    QList<QByteArray> texts;
    std::vector<mpv_node> nodes;
    mpv_node_list list{};
    mpv_node root{};
};

qint64 entryIdOf(const mpv_node *result)
{
    if (!result || result->format != MPV_FORMAT_NODE_MAP || !result->u.list)
        return -1;
    const mpv_node_list *map = result->u.list;
    for (int i = 0; i < map->num; ++i) {
        if (qstrcmp(map->keys[i], "playlist_entry_id") == 0 && map->values[i].format == MPV_FORMAT_INT64)
            return map->values[i].u.int64;
    }
    return -1;
}

// The failures told, by file and reason: told once while the file fails
// for the same reason (a stream that stays down is tried at every showing),
// again once it has played.
QSet<QString> &toldFailures()
{
    static QSet<QString> lines;
    return lines;
}

// The hooks that hold each load until the session lets it go, and each
// file, once opened, until it knows whether to decode it in hardware.
constexpr quint64 kLoadHook = 1;
constexpr quint64 kPreloadedHook = 2;

// What every player of the program asks of libmpv. The web-video helper
// would hand a stream's address to an outside program at each try; a server
// that redirects to itself would be asked again eight times a load.
const MpvSession::Options &commonOptions()
{
    static const MpvSession::Options options{
        {"ytdl", "no"},
        {"stream-lavf-o", "max_redirects=" + QByteArray::number(LoadGuard::kMostRedirects)},
    };
    return options;
}

// What the options leave to libmpv's choice: the last value of a name counts.
MpvOutputs::Wants wantsOf(const MpvSession::Options &options)
{
    QByteArray decoder = "no", sound, video;
    for (const auto &option : options) {
        if (option.first == "hwdec")
            decoder = option.second;
        else if (option.first == "ao")
            sound = option.second;
        else if (option.first == "vo")
            video = option.second;
    }
    return {decoder != "no", sound.isEmpty(), video != "null"};
}

// Whether the options keep a file open at its end: the last value of "keep-open" counts.
bool keepsOpen(const MpvSession::Options &options)
{
    QByteArray value = "no";
    for (const auto &option : options) {
        if (option.first == "keep-open")
            value = option.second;
    }
    return value != "no";
}

} // namespace

MpvSession::MpvSession(const Options &options, const VideoSettings &settings, qint64 windowId, const char *createError,
                       const char *initError)
    : m_monotonicMs(settings.monotonicMs), m_outputRetryMs(settings.outputRetryMs)
{
    LibraryMessages::catchOnce();
    m_handle = mpv_create();
    if (!m_handle)
        throw std::runtime_error(createError);
    const Options all = commonOptions() + options + settings.overrides;
    m_wants = wantsOf(all);
    m_keepsOpen = keepsOpen(all);
    // Warnings and errors as events (also those of the options below); nothing on the terminal.
    mpv_request_log_messages(m_handle, "warn");
    mpv_set_option_string(m_handle, "terminal", "no");
    for (const auto &option : all)
        mpv_set_option_string(m_handle, option.first.constData(), option.second.constData());
    if (windowId != 0) {
        int64_t wid = windowId;
        mpv_set_option(m_handle, "wid", MPV_FORMAT_INT64, &wid);
    }
    if (mpv_initialize(m_handle) < 0) {
        mpv_terminate_destroy(m_handle);
        m_handle = nullptr;
        throw std::runtime_error(initError);
    }
    mpv_hook_add(m_handle, kLoadHook, "on_load", 0);
    if (m_wants.hardwareDecoding)
        mpv_hook_add(m_handle, kPreloadedHook, "on_preloaded", 0);
    m_loadGap.setSingleShot(true);
    m_loadGap.setTimerType(Qt::PreciseTimer);
    m_loadGap.callOnTimeout([this] { releaseLoad(); });
}

// A load still held goes on with the handle's end (libmpv lets it go), to nothing.
MpvSession::~MpvSession()
{
    if (!m_handle)
        return;
    mpv_set_wakeup_callback(m_handle, nullptr, nullptr);
    MpvEnd::terminateDestroy(m_handle);
}

qint64 MpvSession::nowMs() const
{
    if (m_monotonicMs)
        return m_monotonicMs();
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

void MpvSession::setWakeup(void (*wakeup)(void *), void *context)
{
    mpv_set_wakeup_callback(m_handle, wakeup, context);
}

void MpvSession::observe(const QList<QByteArray> &nodeProperties)
{
    mpv_observe_property(m_handle, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_handle, 0, "time-pos", MPV_FORMAT_DOUBLE);
    if (m_keepsOpen)
        mpv_observe_property(m_handle, 0, "eof-reached", MPV_FORMAT_FLAG);
    for (const QByteArray &name : nodeProperties)
        mpv_observe_property(m_handle, 0, name.constData(), MPV_FORMAT_NODE);
}

void MpvSession::setProperty(const char *name, const QByteArray &value)
{
    QByteArray text = value;
    mpv_node node;
    node.format = MPV_FORMAT_STRING;
    node.u.string = text.data();
    // libmpv copies the value before it returns; its answer comes as an event.
    const int error = mpv_set_property_async(m_handle, 0, name, MPV_FORMAT_NODE, &node);
    if (error < 0)
        qCDebug(lcVideo).noquote() << "cannot set" << name << "to" << escapedForLog(QString::fromUtf8(value)) << ":"
                                   << mpv_error_string(error);
}

void MpvSession::setPropertyNow(const char *name, const QByteArray &value)
{
    QByteArray text = value;
    mpv_node node;
    node.format = MPV_FORMAT_STRING;
    node.u.string = text.data();
    const int error = mpv_set_property(m_handle, name, MPV_FORMAT_NODE, &node);
    if (error < 0)
        qCDebug(lcVideo).noquote() << "cannot set" << name << "to" << escapedForLog(QString::fromUtf8(value)) << ":"
                                   << mpv_error_string(error);
}

void MpvSession::command(const QVariantList &arguments)
{
    NodeList nodes(arguments);
    mpv_node result;
    if (mpv_command_node(m_handle, &nodes.root, &result) >= 0)
        mpv_free_node_contents(&result);
}

void MpvSession::commandAsync(const QVariantList &arguments)
{
    NodeList nodes(arguments);
    mpv_command_node_async(m_handle, 0, &nodes.root);
}

void MpvSession::open(const QString &path, double startSeconds)
{
    stopHeld();
    m_path = path;
    m_lines.opened(path);
    m_loads.begin();
    m_current = false;
    m_playedSeconds = 0;
    m_lengthSeconds = 0;
    QVariantList arguments{QStringLiteral("loadfile"), path};
    QStringList fileOptions = MpvOutputs::fileOptions(m_wants, nowMs(), m_outputRetryMs, &m_tries);
    if (startSeconds > 0)
        fileOptions << QStringLiteral("start=%1").arg(startSeconds, 0, 'f', 3);
    if (!fileOptions.isEmpty()) {
        arguments << QStringLiteral("replace");
#if MPV_CLIENT_API_VERSION >= MPV_MAKE_VERSION(2, 3)
        arguments << QStringLiteral("-1"); // the playlist index libmpv 0.38 put before the options
#endif
        arguments << fileOptions.join(QLatin1Char(','));
    }
    NodeList nodes(arguments);
    // The reply names the file's entry, which its start and end events carry.
    mpv_command_node_async(m_handle, ++m_openRequest, &nodes.root);
}

bool MpvSession::playedWithoutSound(int error) const
{
    // A file shown to its last second whose only fault was the sound output
    // (a machine without a sound card) played: its pictures were on the screen.
    constexpr double kLastSecond = 1.0;
    return error == MPV_ERROR_AO_INIT_FAILED && m_wants.showsPictures && m_lengthSeconds > 0
           && m_playedSeconds >= m_lengthSeconds - kLastSecond;
}

void MpvSession::stop(bool async)
{
    const bool held = m_heldLoad != 0;
    m_path.clear();
    m_loads.begin();
    m_current = false;
    ++m_openRequest; // a reply still on its way belongs to no file now
    if (held)
        stopHeld();
    else if (async)
        commandAsync({QStringLiteral("stop")});
    else
        command({QStringLiteral("stop")});
}

void MpvSession::stopHeld()
{
    if (!m_heldLoad)
        return;
    // Stopped before it is let go, the load never reaches its address.
    command({QStringLiteral("stop")});
    releaseLoad();
}

void MpvSession::releaseLoad()
{
    m_loadGap.stop();
    if (!m_heldLoad)
        return;
    mpv_hook_continue(m_handle, m_heldLoad);
    m_heldLoad = 0;
}

void MpvSession::acceptEntry(qint64 entryId)
{
    m_loads.accept(entryId);
    m_current = m_loads.owns(m_startedEntry);
}

QList<MpvReport> MpvSession::takeReports()
{
    QList<MpvReport> reports;
    while (m_handle) {
        const mpv_event *event = mpv_wait_event(m_handle, 0);
        if (!event || event->event_id == MPV_EVENT_NONE || event->event_id == MPV_EVENT_SHUTDOWN)
            break;
        handleEvent(*event, &reports);
    }
    m_lines.flush(nowMs());
    return reports;
}

void MpvSession::handleEvent(const mpv_event &event, QList<MpvReport> *reports)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        if (event.reply_userdata != m_openRequest || m_path.isEmpty())
            return;
        if (event.error < 0) {
            failed(QString::fromUtf8(mpv_error_string(event.error)), reports);
            m_path.clear();
            return;
        }
        acceptEntry(entryIdOf(&static_cast<const mpv_event_command *>(event.data)->result));
        return;
    case MPV_EVENT_START_FILE:
        m_startedEntry = static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id;
        m_current = !m_path.isEmpty() && m_loads.owns(m_startedEntry);
        if (m_current) { // a playlist's next entry starts anew
            m_playedSeconds = 0;
            m_lengthSeconds = 0;
            m_endReached = false;
        }
        return;
    case MPV_EVENT_HOOK:
        if (event.reply_userdata == kLoadHook)
            handleLoad(static_cast<const mpv_event_hook *>(event.data)->id, reports);
        else if (event.reply_userdata == kPreloadedHook)
            handlePreloaded(static_cast<const mpv_event_hook *>(event.data)->id);
        return;
    case MPV_EVENT_END_FILE:
        handleEnd(*static_cast<const mpv_event_end_file *>(event.data), reports);
        return;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (!m_current)
            return;
        played();
        MpvOutputs::learn(m_handle, m_wants, m_tries, nowMs(), m_outputRetryMs);
        return;
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (event.error < 0)
            qCDebug(lcVideo).noquote() << "a property could not be set:" << mpv_error_string(event.error);
        return;
    case MPV_EVENT_LOG_MESSAGE:
        m_lines.take(*static_cast<const mpv_event_log_message *>(event.data), nowMs());
        return;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *property = static_cast<const mpv_event_property *>(event.data);
        if (!m_current || !property->data)
            return;
        if (property->format == MPV_FORMAT_FLAG && qstrcmp(property->name, "eof-reached") == 0) {
            if (*static_cast<const int *>(property->data))
                handleEndReached(reports);
            return;
        }
        if (property->format != MPV_FORMAT_DOUBLE)
            return;
        const double value = *static_cast<const double *>(property->data);
        if (qstrcmp(property->name, "duration") == 0) {
            m_lengthSeconds = value;
            reports->append({MpvReport::Kind::Length, value});
        } else if (qstrcmp(property->name, "time-pos") == 0) {
            m_playedSeconds = qMax(m_playedSeconds, value);
            reports->append({MpvReport::Kind::Position, value});
        }
        return;
    }
    default:
        return;
    }
}

void MpvSession::handleEnd(const mpv_event_end_file &end, QList<MpvReport> *reports)
{
    if (m_path.isEmpty() || !m_loads.owns(end.playlist_entry_id))
        return;
    if (end.playlist_entry_id == m_startedEntry)
        m_current = false;
    if (end.reason == MPV_END_FILE_REASON_REDIRECT) {
        // A playlist: its entries come next, as the same file.
        m_loads.expanded(end.playlist_entry_id, end.playlist_insert_id, end.playlist_insert_num_entries);
        if (m_loads.finished())
            failed(QStringLiteral("a playlist that names nothing to play"), reports);
        return;
    }
    if (!m_loads.ended(end.playlist_entry_id))
        return; // libmpv goes on with the playlist's next entry
    if (end.reason == MPV_END_FILE_REASON_ERROR && playedWithoutSound(end.error))
        reports->append({MpvReport::Kind::Ended, 0});
    else if (end.reason == MPV_END_FILE_REASON_ERROR)
        failed(QString::fromUtf8(mpv_error_string(end.error)), reports);
    else if (end.reason == MPV_END_FILE_REASON_EOF)
        reports->append({MpvReport::Kind::Ended, 0});
}

void MpvSession::handleEndReached(QList<MpvReport> *reports)
{
    // Once an entry: a seek back and forth reaches the end again.
    if (m_endReached)
        return;
    m_endReached = true;
    // The entry stays open, its last frame shown; the file has ended when no entry of it is left.
    if (m_loads.ended(m_startedEntry))
        reports->append({MpvReport::Kind::Ended, 0});
}

void MpvSession::handleLoad(quint64 hookId, QList<MpvReport> *reports)
{
    releaseLoad(); // libmpv holds one load at a time; an earlier one went with its file
    m_heldLoad = hookId;
    const QString address = propertyText(QStringLiteral("stream-open-filename"));
    if (m_path.isEmpty()) {
        releaseLoad();
        return;
    }
    const LoadGuard::Verdict verdict = m_loads.loading(m_startedEntry, address);
    m_lines.loadsEntry(m_loads.isNamed(m_startedEntry) ? address : QString());
    switch (verdict) {
    case LoadGuard::Verdict::Foreign:
        releaseLoad();
        return;
    case LoadGuard::Verdict::Loop:
        failed(QStringLiteral("its playlist names itself"), reports);
        stop(false);
        return;
    case LoadGuard::Verdict::TooDeep:
        failed(QStringLiteral("its playlists lie more than %1 deep").arg(LoadGuard::kMostNested), reports);
        stop(false);
        return;
    case LoadGuard::Verdict::Load:
        break;
    }
    const qint64 now = nowMs();
    const qint64 wait = m_loads.waitBefore(address, now);
    // The gap counts from when the load goes.
    m_loads.loaded(address, now + wait);
    if (wait > 0)
        m_loadGap.start(int(wait));
    else
        releaseLoad();
}

void MpvSession::handlePreloaded(quint64 hookId)
{
    if (m_current && !MpvOutputs::asksHardwareDecoding(m_handle, m_wants, nowMs(), m_outputRetryMs, &m_tries))
        setPropertyNow("file-local-options/hwdec", "no"); // before the load goes on
    mpv_hook_continue(m_handle, hookId);
}

void MpvSession::failed(const QString &reason, QList<MpvReport> *reports)
{
    QSet<QString> &told = toldFailures();
    const QString line = m_path + QLatin1Char('\n') + reason;
    if (!told.contains(line)) {
        if (told.size() >= 256)
            told.clear();
        told.insert(line);
        qCWarning(lcVideo).noquote() << "cannot play" << escapedForLog(m_path) << ":" << reason;
    }
    reports->append({MpvReport::Kind::Failed, 0});
}

void MpvSession::played()
{
    QSet<QString> &told = toldFailures();
    const QString file = m_path + QLatin1Char('\n');
    for (auto line = told.begin(); line != told.end();)
        line = line->startsWith(file) ? told.erase(line) : std::next(line);
}

QString MpvSession::propertyText(const QString &name) const
{
    char *value = mpv_get_property_string(m_handle, name.toUtf8().constData());
    if (!value)
        return QString();
    const QString text = QString::fromUtf8(value);
    mpv_free(value);
    return text;
}
