// Lines about outputs and decoders tried, each written once while its reason stays.

#include "modules/mpv/ReasonLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

namespace ReasonLog {

namespace {

// More distinct reasons than a machine's outputs, decoders and files give
// means lines that change each time in more than their numbers: they start
// anew rather than grow.
constexpr int kMostLinesKept = 512;

// A line with each of its numbers (signed, with decimals) read as one mark.
QString reasonOf(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("[-+]?\\d+(?:\\.\\d+)?"));
    QString reason = line;
    return reason.replace(number, QStringLiteral("#"));
}

// Where libmpv's hardware decoding interfaces write (mpv's own modules), and
// what FFmpeg's lines name when they are about one.
const QRegularExpression &decoderModule()
{
    static const QRegularExpression modules(
        QStringLiteral("^(vaapi|vdpau|cuda|nvdec|vulkan|hwdec|d3d11|dxva2|v4l2|videotoolbox)(/|$)"));
    return modules;
}

const QRegularExpression &decoderWord()
{
    static const QRegularExpression words(
        QStringLiteral("avhwdevicecontext|hwaccel|hwdevice|cuda|cuvid|nvdec|vaapi|vdpau|v4l2|qsv|vulkan|d3d11|dxva|"
                       "mediacodec"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

bool isModule(const QString &prefix, const char *module)
{
    const QLatin1String name(module);
    return prefix == name || (prefix.startsWith(name) && prefix.midRef(name.size()).startsWith(QLatin1Char('/')));
}

struct Told
{
    QMutex mutex;
    QSet<QString> lines[5]; // by Topic
};

// Left to the end of the process: libmpv's threads may still write while it ends.
Told &told()
{
    static Told *lines = new Told;
    return *lines;
}

} // namespace

Topic topicOf(const QString &prefix, const QString &text)
{
    if (isModule(prefix, "ao")
        || (prefix == QLatin1String("cplayer") && text.contains(QLatin1String("audio device"), Qt::CaseInsensitive)))
        return Topic::SoundOutput;
    if (isModule(prefix, "vo") || prefix == QLatin1String("libmpv_render"))
        return Topic::VideoOutput;
    if (decoderModule().match(prefix).hasMatch())
        return Topic::Decoder;
    // The decoder that opens when the hardware one could not.
    if (prefix == QLatin1String("vd") && text.startsWith(QLatin1String("Could not open codec")))
        return Topic::Decoder;
    if (isModule(prefix, "ffmpeg") && decoderWord().match(text).hasMatch())
        return Topic::Decoder;
    if (prefix == QLatin1String("vd") || prefix == QLatin1String("ad") || prefix == QLatin1String("ffmpeg/video")
        || prefix == QLatin1String("ffmpeg/audio"))
        return Topic::Decoding;
    return Topic::None;
}

bool firstTime(Topic topic, const QString &line)
{
    const QString reason = reasonOf(line);
    Told &state = told();
    QMutexLocker lock(&state.mutex);
    QSet<QString> &lines = state.lines[int(topic)];
    if (lines.contains(reason))
        return false;
    if (lines.size() >= kMostLinesKept)
        lines.clear();
    lines.insert(reason);
    return true;
}

void reasonEnded(Topic topic)
{
    Told &state = told();
    QMutexLocker lock(&state.mutex);
    state.lines[int(topic)].clear();
}

} // namespace ReasonLog
