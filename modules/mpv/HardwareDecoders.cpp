// Hardware decoding by codec: tried again after a delay that doubles while it fails.

#include "modules/mpv/HardwareDecoders.h"

#include "base/Log.h"
#include "modules/mpv/MpvProperties.h"

#include <QHash>
#include <QSet>

namespace HardwareDecoders {

namespace {

// Hardware decoding results for one codec, keyed by codec name.
struct Codec
{
    bool worked = false; // a file of it was decoded in hardware this run
    int failuresInARow = 0;
    qint64 failedAtMs = 0; // the last failure
};

QHash<QString, Codec> &codecs()
{
    // Shared by triesNow and learn for the whole process.
    static QHash<QString, Codec> byName;
    return byName;
}

qint64 delayAfter(int failures, qint64 retryMs)
{
    // The first failure waits retryMs, and each further failure doubles the wait until it reaches
    // kLongestRetryMs. For example, retryMs 1000 with three failures gives 4000, unless the limit
    // is lower. A retryMs above the limit is never shortened.
    qint64 delay = retryMs;
    for (int i = 1; i < failures && delay < kLongestRetryMs; ++i)
        delay *= 2;
    return qMin(delay, qMax(retryMs, kLongestRetryMs));
}

} // namespace

QString videoCodecOf(mpv_handle *handle)
{
    // A missing or non-numeric count gives 0 tracks.
    const int tracks = MpvProperties::text(handle, "track-list/count").toInt();
    for (int i = 0; i < tracks; ++i) {
        const QString track = QStringLiteral("track-list/%1/").arg(i);
        // The first video track that is not album art decides the codec. It is empty when there is
        // none.
        if (MpvProperties::text(handle, track + "type") == QLatin1String("video")
            && MpvProperties::text(handle, track + "albumart") != QLatin1String("yes"))
            return MpvProperties::text(handle, track + "codec");
    }
    return QString();
}

bool triesNow(const QString &codec, qint64 nowMs, qint64 retryMs)
{
    // An unknown codec gets default state and is tried.
    const Codec state = codecs().value(codec);
    // Once a codec has worked, or when it has never failed, it is always tried.
    if (state.worked || state.failuresInARow == 0)
        return true;
    return nowMs - state.failedAtMs >= delayAfter(state.failuresInARow, retryMs);
}

void learn(mpv_handle *handle, const QString &codec, qint64 nowMs)
{
    // Only a codec libmpv would decode in hardware tells anything.
    const QStringList tried = MpvProperties::text(handle, "hwdec-codecs").split(QLatin1Char(','));
    // Codecs absent from hwdec-codecs, unless "all" is listed, leave the state unchanged.
    if (codec.isEmpty() || !(tried.contains(codec) || tried.contains(QLatin1String("all"))))
        return;
    const QString current = MpvProperties::text(handle, "hwdec-current");
    // An empty hwdec-current means mpv has not settled on a decoder yet, so nothing is recorded.
    if (current.isEmpty())
        return;
    // Each codec and decoder pair is logged at most once per run.
    static QSet<QString> told; // "codec decoder"
    const QString answer = codec + QLatin1Char(' ') + current;
    Codec &state = codecs()[codec];
    if (current == QLatin1String("no")) {
        ++state.failuresInARow;
        state.failedAtMs = nowMs;
        // The software message is skipped for a codec that has decoded in hardware before.
        if (!told.contains(answer) && !state.worked)
            qCInfo(lcVideo).noquote() << "videos in" << codec
                                      << "are decoded in software: no hardware decoder takes them";
    } else {
        state.worked = true;
        // One success ends the streak, so the next failure waits only retryMs.
        state.failuresInARow = 0;
        if (!told.contains(answer))
            qCInfo(lcVideo).noquote() << "videos in" << codec << "are decoded in hardware with" << current;
    }
    told.insert(answer);
}

} // namespace HardwareDecoders
