// The recording video engine of the tests, and the program's video module
// of every test that links it.

#include "support/FakeVideo.h"

#include <stdexcept>

// Defines the tests' recording video engine and the video module every linking program gets. The
// module hands each PlayLabel a FakeVideoEngine, or throws once when refuseNext is set. The engine
// records each call in calls and mirrors property changes in properties. Its report methods
// forward to VideoReports only while a file is open, and the ctor and dtor count engines made and
// destroyed.
int FakeVideoEngine::made = 0;
int FakeVideoEngine::destroyed = 0;
bool FakeVideoEngine::refuseNext = false;
bool FakeVideoEngine::firstFrameAtOnce = true;

FakeVideoEngine::FakeVideoEngine(PlayLabel *label, VideoReports *reports)
    : QObject(label), label(label), m_reports(reports)
{
    ++made;
}

FakeVideoEngine::~FakeVideoEngine()
{
    ++destroyed;
}

void FakeVideoEngine::reportLength(float seconds)
{
    if (!opened.isEmpty())
        m_reports->lengthReported(seconds);
}

void FakeVideoEngine::reportPosition(float seconds)
{
    if (opened.isEmpty())
        return;
    // A file that plays shows its frames as it goes.
    m_reports->positionReported(seconds);
    // A position report also counts as a presented frame, so one reportPosition(0) stands for the
    // first frame drawn.
    m_reports->framePresented();
}

void FakeVideoEngine::reportFrameReady()
{
    if (opened.isEmpty())
        return;
    m_reports->positionReported(0); // it plays
    m_reports->frameReady();
}

void FakeVideoEngine::fail()
{
    if (!opened.isEmpty())
        m_reports->openFailed();
}

void FakeVideoEngine::end()
{
    if (!opened.isEmpty())
        m_reports->fileEnded();
}

QStringList FakeVideoEngine::callsOf(const QString &word) const
{
    QStringList found;
    for (const QString &call : calls) {
        // Requiring the word alone or followed by a space keeps a longer word with the same prefix
        // from matching; callsOf("seek") finds "seek 5".
        if (call == word || call.startsWith(word + QLatin1Char(' ')))
            found << call;
    }
    return found;
}

void FakeVideoEngine::open(const QString &path)
{
    calls << QStringLiteral("open ") + path;
    // opened is set before reportPosition so its open-file guard passes and the first frame can be
    // reported from inside open.
    opened = path;
    if (firstFrameAtOnce)
        reportPosition(0);
}

void FakeVideoEngine::close()
{
    calls << QStringLiteral("close");
    // With opened empty, later reports from the test do nothing.
    opened.clear();
}

void FakeVideoEngine::scale(int index)
{
    calls << QStringLiteral("scale %1").arg(index);
    // video-zoom changes only when zoomForScale gives a value for the index; otherwise the earlier
    // zoom stays.
    if (const char *zoom = VideoValues::zoomForScale(index))
        properties[QStringLiteral("video-zoom")] = QString::fromLatin1(zoom);
}

void FakeVideoEngine::setVolume(int volume)
{
    calls << QStringLiteral("volume %1").arg(volume);
    properties[QStringLiteral("volume")] = QString::number(volume);
}

void FakeVideoEngine::rotate(int degrees)
{
    calls << QStringLiteral("rotate %1").arg(degrees);
    properties[QStringLiteral("video-rotate")] = QString::number(degrees);
}

namespace {

class FakeVideoModule : public VideoModule
{
public:
    Player makePlayer(PlayLabel *label, VideoReports *reports, const VideoSettings &) override
    {
        if (FakeVideoEngine::refuseNext) {
            // Cleared before throwing, so only the next label is refused.
            FakeVideoEngine::refuseNext = false;
            throw std::runtime_error("could not create mpv context");
        }
        return std::make_unique<FakeVideoEngine>(label, reports);
    }
    LengthReader makeLengthReader(VideoLengthReader *reader, VideoLengthReports *reports,
                                  const VideoSettings &) override
    {
        return std::make_unique<FakeLengthEngine>(reader, reports);
    }
};

} // namespace

VideoModule *VideoModule::ofThisProgram(QString *)
{
    // One module for the whole run, built on the first call; the error-text argument is never
    // written.
    static FakeVideoModule module;
    return &module;
}
