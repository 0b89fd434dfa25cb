// What libmpv found out about this machine, kept for the run.

#include "modules/mpv/MpvRunProbe.h"

#include "base/Log.h"

#include <mpv/client.h>

namespace {

// One set of answers for the whole run, kept by found(); an empty string means not known yet.
struct Found
{
    QString decoder;     // "hwdec-current" of the first file that tried: an interface or "no"
    QString soundOutput; // "current-ao" of the first file with sound, or "null" when none opened
    bool videoOutputLogged = false;
};

Found &found()
{
    static Found answers;
    return answers;
}

QString textOf(mpv_handle *handle, const char *name)
{
    char *value = mpv_get_property_string(handle, name);
    if (!value)
        return QString();
    const QString text = QString::fromUtf8(value);
    mpv_free(value);
    return text;
}

bool hasSoundTrack(mpv_handle *handle)
{
    // The count comes back as text; when the property cannot be read, toInt gives 0 and no track
    // is checked.
    const int tracks = textOf(handle, "track-list/count").toInt();
    for (int i = 0; i < tracks; ++i) {
        // Tracks are read one by one through the "track-list/N/type" property, and the first audio
        // track ends the search.
        if (textOf(handle, QStringLiteral("track-list/%1/type").arg(i).toUtf8().constData()) == QLatin1String("audio"))
            return true;
    }
    return false;
}

// Only a file whose codec libmpv would decode in hardware tells whether that works.
void learnDecoder(mpv_handle *handle)
{
    const QString codec = textOf(handle, "current-tracks/video/codec");
    // hwdec-codecs is a comma-separated list, and "all" in it matches any codec.
    const QStringList tried = textOf(handle, "hwdec-codecs").split(QLatin1Char(','));
    // A file whose codec is not in that list decodes in software whatever works, so it settles
    // nothing.
    if (codec.isEmpty() || !(tried.contains(codec) || tried.contains(QLatin1String("all"))))
        return;
    const QString current = textOf(handle, "hwdec-current");
    // No value yet means nothing is known; a later file asks again.
    if (current.isEmpty())
        return;
    found().decoder = current;
    if (current == QLatin1String("no"))
        qCInfo(lcVideo) << "no hardware decoder works here: videos are decoded in software";
    else
        qCInfo(lcVideo).noquote() << "videos are decoded in hardware with" << current;
}

void learnSoundOutput(mpv_handle *handle)
{
    const QString output = textOf(handle, "current-ao");
    if (!output.isEmpty()) {
        found().soundOutput = output;
        qCInfo(lcVideo).noquote() << "videos play their sound through" << output;
    } else if (hasSoundTrack(handle) && textOf(handle, "current-tracks/audio/id").isEmpty()) {
        found().soundOutput = QStringLiteral("null"); // libmpv gave the sound up: no output opened
        qCInfo(lcVideo) << "no sound output opens here: videos play without sound";
    }
}

} // namespace

QStringList MpvRunProbe::fileOptions(const Wants &wants)
{
    QStringList options;
    // A found decoder goes out as is: for example "no" gives "hwdec=no", and later files do not
    // probe again.
    if (wants.hardwareDecoding && !found().decoder.isEmpty())
        options << QStringLiteral("hwdec=") + found().decoder;
    if (wants.anySoundOutput && !found().soundOutput.isEmpty())
        options << QStringLiteral("ao=") + found().soundOutput;
    return options;
}

void MpvRunProbe::learn(mpv_handle *handle, const Wants &wants)
{
    Found &answers = found();
    if (wants.showsPictures && !answers.videoOutputLogged) {
        const QString output = textOf(handle, "current-vo");
        if (!output.isEmpty()) {
            answers.videoOutputLogged = true;
            qCInfo(lcVideo).noquote() << "libmpv draws videos with its video output" << output;
        }
    }
    // Each answer is sought only while it is empty, so the first file that settles it also ends
    // the search and its log line.
    if (wants.hardwareDecoding && answers.decoder.isEmpty())
        learnDecoder(handle);
    if (wants.anySoundOutput && answers.soundOutput.isEmpty())
        learnSoundOutput(handle);
}
