#pragma once

// The schedule the soak plays with --mixed, and the files it plays: every
// kind of item, each filling its area with a colour of its own, so that the
// screen reader tells them apart (SoakCoverage.h).
//
// The general segment has two programs that play one pass each in turn:
//   P  a video, a scrolling text, two clocks and a count timer, pictures,
//      the weather (from a weather service of the run's on 127.0.0.1),
//      short texts, pictures and a text, and one-second pictures ("Beat");
//   Q  at P's video, two videos in a row; at P's pictures, other pictures;
//      where P has nothing, the local web page and then a stream (a clip
//      served over HTTP on 127.0.0.1); at P's one-second pictures, others.
// A timing insertion of two areas of pictures comes every few minutes.
// Rows go to areas by the item's log name, so no two areas play items of one
// name (one page, one stream, each video file in one area).

#include "base/AppContext.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/KindNames.h"
#include "model/MediaKinds.h"
#include "model/MediaProperties.h"
#include "model/ScheduleRecords.h"
#include "shell/Widget.h"
#include "support/LocalHttpServer.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTime>
#include <QVector>

#include <numeric>

namespace SoakSchedule {

constexpr int kInsertionEveryMinutes = 3;
constexpr int kInsertionSeconds = 30;
constexpr int kAreaWidth = 240;
constexpr int kAreaHeight = 135;
// The areas of one-second pictures, one a program, at one place: their stays are measured.
const QStringList kBeatAreas{QStringLiteral("Beat"), QStringLiteral("Pulse")};

inline QByteArray png(const QColor &colour, const QString &text, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), size.height() / 6));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray forecastDay(const QString &date, const QString &weather, const QString &picture)
{
    return QStringLiteral(
               R"({"date":"%1","weather":"%2","wind":"北风3级","temperature":"26 ~ 18℃","dayPictureUrl":"%3"})")
        .arg(date, weather, picture)
        .toUtf8();
}

// The weather service of the run: a forecast whose day pictures it serves too.
inline void serveWeather(LocalHttpServer &server)
{
    const QByteArray days = forecastDay(QStringLiteral("周一 12月07日 (实时：25℃)"), QStringLiteral("晴"),
                                        server.url(QStringLiteral("/0.png")))
                            + "," + forecastDay(QStringLiteral("周二"), QStringLiteral("多云"), server.url("/1.png"))
                            + "," + forecastDay(QStringLiteral("周三"), QStringLiteral("小雨"), server.url("/2.png"))
                            + "," + forecastDay(QStringLiteral("周四"), QStringLiteral("阴"), server.url("/2.png"));
    server.answers[QStringLiteral("/telematics/v3/weather")]
        = {200, "application/json", R"({"error":0,"date":"2026-12-07","results":[{"weather_data":[)" + days + "]}]}"};
    for (int day = 0; day < 3; ++day)
        server.answers[QStringLiteral("/%1.png").arg(day)]
            = {200, "image/png", png(QColor::fromHsv(day * 100, 200, 220), QString::number(day), QSize(42, 30))};
}

// The colours of the videos, the stream and the web page: each far from the others.
const QColor kVideoOpening(40, 110, 250);
const QColor kVideoClosing(250, 110, 40);
const QColor kClipOne(110, 250, 180);
const QColor kClipTwo(250, 40, 180);
const QColor kStreamLook(180, 180, 250);
const QColor kPageLook(40, 180, 110);

// The looks of the run's other items, each far from the others, from black,
// white, the red of texts and the yellow of the borders: a grid of colours
// whose channels differ by 70 at least.
inline QVector<QColor> looks()
{
    const QVector<QColor> taken{kVideoOpening, kVideoClosing, kClipOne, kClipTwo, kStreamLook, kPageLook};
    QVector<QColor> result;
    const int levels[] = {40, 110, 180, 250};
    for (int r : levels)
        for (int g : levels)
            for (int b : levels) {
                const QColor c(r, g, b);
                if (qMax(r, qMax(g, b)) <= 110 || (r == 250 && g == 250) || (r == 250 && g == 40 && b == 40)
                    || taken.contains(c))
                    continue;
                result << c;
            }
    // Neighbours in the list would be alike: deal them out of order, by a step prime to their number.
    int step = 17;
    while (std::gcd(step, int(result.size())) != 1)
        ++step;
    QVector<QColor> dealt;
    for (int i = 0; i < result.size(); ++i)
        dealt << result.at((i * step) % result.size());
    return dealt;
}

struct Fixtures
{
    QString video;            // two halves of two colours, 20 s
    QString clipOne, clipTwo; // one colour each, 6 s
    QString stream;           // the file the stream's server sends, 30 s
    QString streamAddress;    // where the stream is played from
    QString folder;           // where the builder writes the pictures of each area
    QString page;
};

// ffmpeg: the lavfi picture `source`, `seconds` long, to `path`; as an
// operator's, H.264 with sound when `withSound`, else MPEG-4 alone.
inline bool encode(const QString &source, double seconds, bool withSound, const QString &path)
{
    QStringList arguments{"-v", "error", "-y", "-f", "lavfi", "-i", source};
    if (withSound)
        arguments += {"-f", "lavfi", "-i", "sine=r=44100", "-c:v", "libx264", "-c:a", "pcm_s16le"};
    else
        arguments += {"-c:v", "mpeg4", "-q:v", "5"};
    arguments += {"-t", QString::number(seconds), "-pix_fmt", "yuv420p", path};
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

inline QString lavfiColour(const QColor &colour)
{
    return colour.name().replace(QLatin1Char('#'), QStringLiteral("0x"));
}

// Files made for the run; false when ffmpeg cannot make a video.
inline bool makeFixtures(const QString &folder, bool withSound, Fixtures *fixtures)
{
    const QDir dir(folder);
    fixtures->folder = folder;
    fixtures->video = dir.filePath(QStringLiteral("clip.avi"));
    // Its first half in one colour, its second in another, a box moving over
    // both: a showing cut before its first picture leaves the last one of the
    // showing before on the screen, which the screen tells from a first picture.
    const QString halves = QStringLiteral("color=c=%1:s=320x180:r=25:d=10[a];color=c=%2:s=320x180:r=25:d=10[b];"
                                          "[a][b]concat=n=2:v=1:a=0,"
                                          "drawbox=x=mod(t*100\\,280):y=60:w=40:h=60:color=white:t=fill[out0]")
                               .arg(lavfiColour(kVideoOpening), lavfiColour(kVideoClosing));
    fixtures->clipOne = dir.filePath(QStringLiteral("mint.avi"));
    fixtures->clipTwo = dir.filePath(QStringLiteral("pink.avi"));
    auto solid = [](const QColor &colour, int seconds) {
        return QStringLiteral("color=c=%1:s=320x180:r=25:d=%2").arg(lavfiColour(colour)).arg(seconds);
    };
    // A stream without sound, in a container that is read from its start: MPEG-TS.
    fixtures->stream = dir.filePath(QStringLiteral("stream.ts"));
    if (!encode(halves, 20, withSound, fixtures->video) || !encode(solid(kClipOne, 6), 6, withSound, fixtures->clipOne)
        || !encode(solid(kClipTwo, 6), 6, withSound, fixtures->clipTwo)
        || !encode(solid(kStreamLook, 30), 30, false, fixtures->stream))
        return false;
    fixtures->page = dir.filePath(QStringLiteral("page.html"));
    writeFile(fixtures->page, R"(<html><body style="background:#28b46e;color:white;font:32px sans-serif">
<h1>Opening hours</h1><p id="now"></p><div id="bar" style="height:20px;background:orange;width:0"></div>
<script>
var n = 0;
setInterval(function() {
  document.getElementById('now').textContent = new Date().toLocaleTimeString();
  document.getElementById('bar').style.width = (++n % 100) + '%';
}, 1000);
</script></body></html>)");
    writeFile(dir.filePath(QStringLiteral("city.txt")), "101010100 北京\n");
    return true;
}

// The stream's server sends the whole file at each request.
inline void serveStream(LocalHttpServer &server, Fixtures *fixtures)
{
    QFile file(fixtures->stream);
    file.open(QIODevice::ReadOnly);
    server.answers[QStringLiteral("/stream.ts")] = {200, "video/mp2t", file.readAll()};
    fixtures->streamAddress = server.url(QStringLiteral("/stream.ts"));
}

class MixedBuilder
{
public:
    MixedBuilder(Widget &w, const Fixtures &fixtures)
        : m_tree(*w.curProjectWidget->tree()), m_display(w.curDisplayName), m_files(fixtures)
    { }

    // The colours each item fills its area with, by the item's id: a video's
    // one after the other (`inTurn`), a text's at once (its letters on its background).
    QHash<int, QVector<QColor>> lookById;
    QSet<int> inTurn;

    void build()
    {
        m_tree.loadGeneralSegment(QStringLiteral("Soak"), m_display, false, {}, {}, Weekday::allDays(), true, {}, {},
                                  0);
        const QSize size(kAreaWidth, kAreaHeight);
        auto at = [&](int i) { return QPoint((i % 4) * size.width(), (i / 4) * size.height()); };
        program(QStringLiteral("Soak"), SegmentType::General, QStringLiteral("P"), kOnePass);
        window(QStringLiteral("Video"), at(0), size);
        video(m_files.video, 20, {kVideoOpening, kVideoClosing});
        window(QStringLiteral("Scrolling"), at(1), size);
        text(MediaKind::ScrollingText, QStringLiteral("Welcome to the hall. Opening hours 9 - 17. ").repeated(8), 30);
        window(QStringLiteral("Clocks"), at(2), size);
        clocks();
        window(QStringLiteral("Pictures"), at(3), size);
        pictures(QStringLiteral("hall"), 3, 5);
        window(QStringLiteral("Weather"), at(5), size);
        weather();
        // Their rows share one name: a row of one counts as seen where any of the three shows.
        window(QStringLiteral("Texts"), at(6), size);
        for (int i = 0; i < 3; ++i)
            text(MediaKind::SimpleText, QStringLiteral("Notice %1").arg(i + 1), 1);
        window(QStringLiteral("Mixed"), at(7), size);
        pictures(QStringLiteral("menu"), 3, 5);
        text(MediaKind::SingleRowText, QStringLiteral("Today's menu"), 4);
        // Beside the video: the stays of one second whose length is measured.
        window(kBeatAreas.at(0), at(8), size);
        pictures(QStringLiteral("beat"), 3, 1);

        program(QStringLiteral("Soak"), SegmentType::General, QStringLiteral("Q"), kOnePass);
        // A change of program into a video area, and a video after a video.
        window(QStringLiteral("Clips"), at(0), size);
        video(m_files.clipOne, 6, {kClipOne});
        video(m_files.clipTwo, 6, {kClipTwo});
        window(QStringLiteral("Board"), at(3), size);
        pictures(QStringLiteral("board"), 2, 5);
        // Where the first program shows nothing: a page, then a stream.
        window(QStringLiteral("Page"), at(4), size);
        page(10);
        stream(20);
        window(kBeatAreas.at(1), at(8), size);
        pictures(QStringLiteral("pulse"), 3, 1);

        insertion();
    }

private:
    static constexpr int kOnePass = 0; // a program's play mode: a number of passes (one)
    static constexpr int kLoop = 2;

    void program(const QString &segment, const QString &type, const QString &name, int playMode)
    {
        m_segment = segment;
        m_type = type;
        m_program = name;
        m_tree.loadProgram(name, type, m_display, Qt::black, {}, 1, {}, playMode, 1, QTime(0, 6), 0);
    }
    void window(const QString &name, const QPoint &at, const QSize &size)
    {
        m_window = name;
        m_tree.loadCommonWindow(name, m_type, true, 2, Qt::yellow, at.x(), at.y(), size.width(), size.height());
    }
    void video(const QString &path, int seconds, const QVector<QColor> &colours)
    {
        lookById[m_id + 1] = colours;
        inTurn << m_id + 1;
        m_tree.loadVideoObject(++m_id, path, m_display, m_segment, m_program, m_window, 0, QTime(0, 0).addSecs(seconds),
                               false, {}, {}, 1, 0, true, Qt::black, {}, 0, false, false, {}, 8, false, false, false,
                               Qt::white, {}, 0, false, 0, 5, 0);
    }
    // A text's look is its letters' and its background's: its words stand
    // between full blocks in a large font (a row as high as the area, or rows
    // of pages) on a background of a colour of its own, so that the screen
    // tells a page of words, or a rolling text coming in, from black.
    void text(const QString &kind, const QString &words, int seconds)
    {
        const QString block8 = QString(8, QChar(0x2588));
        const MediaKindRow *row = MediaKinds::find(kind);
        const bool pages = row && row->id == MediaKindId::SimpleText;
        TextProperty block;
        block.text = pages ? (block8 + QLatin1Char('\n')).repeated(4) + words : block8 + words + block8;
        block.fontSize = pages ? 48 : 100; // one row: as high as the area
        block.stayTime = seconds;
        block.playDuration = QTime(0, 0).addSecs(seconds);
        block.completePlay = false;
        block.rollingSpeed = 3;
        block.textColour = nextLook();
        block.bgColour = nextLook(false);
        m_tree.loadTextObject(kind, ++m_id, m_display, m_segment, m_program, m_window, block);
    }
    void clocks()
    {
        DigitalClockProperty digital;
        digital.playTime = QTime(0, 0, 20);
        digital.bgColour = nextLook();
        m_tree.loadDigitalClockObject(++m_id, m_display, m_segment, m_program, m_window, digital);
        AnalogClockProperty analog;
        analog.playTime = QTime(0, 0, 20);
        analog.bgColour = nextLook();
        m_tree.loadAnalogClockObject(++m_id, m_display, m_segment, m_program, m_window, analog);
        DigitalTimerProperty timer;
        timer.length = QTime(0, 0, 10);
        timer.bgColour = nextLook();
        m_tree.loadDigitalTimerObject(++m_id, m_display, m_segment, m_program, m_window, timer);
    }
    // `count` pictures "<name>-<n>.png" of `seconds` each.
    void pictures(const QString &name, int count, int seconds)
    {
        for (int i = 0; i < count; ++i) {
            ImageProperty block;
            block.path = QDir(m_files.folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(i + 1));
            writeFile(block.path, png(nextLook(), QStringLiteral("%1 %2").arg(name).arg(i + 1), QSize(640, 360)));
            block.stayTime = seconds;
            m_tree.loadImageObject(++m_id, m_display, m_segment, m_program, m_window, block);
        }
    }
    void page(int seconds)
    {
        UrlProperty block;
        block.address = m_files.page;
        block.playTime = QTime(0, 0).addSecs(seconds);
        lookById[m_id + 1] = {kPageLook};
        m_tree.loadUrlObject(++m_id, m_display, m_segment, m_program, m_window, block);
    }
    void stream(int seconds)
    {
        StreamingProperty block;
        block.address = m_files.streamAddress;
        block.volume = 0;
        block.timeLength = QTime(0, 0).addSecs(seconds);
        lookById[m_id + 1] = {kStreamLook};
        m_tree.loadStreamingObject(++m_id, m_display, m_segment, m_program, m_window, block);
    }
    void weather()
    {
        WeatherProperty block;
        block.timeLength = QTime(0, 0, 30);
        block.bgColour = nextLook();
        m_tree.loadWeatherObject(++m_id, m_display, m_segment, m_program, m_window, block);
        pictures(QStringLiteral("between-forecasts"), 1, 5);
    }
    // A timing segment whose points fall every few minutes from the next whole minute on, for a day.
    void insertion()
    {
        QList<TimePoint *> points;
        const QTime first = QTime(QTime::currentTime().hour(), QTime::currentTime().minute()).addSecs(60);
        for (int minutes = 0; minutes < 24 * 60; minutes += kInsertionEveryMinutes) {
            auto *point = new TimePoint;
            point->time = first.addSecs(minutes * 60);
            point->weekdays = Weekday::allDays();
            points << point;
        }
        m_tree.loadTimingSegment(QStringLiteral("Every"), m_display, points, 0, 0, kInsertionSeconds, 1, 0);
        program(QStringLiteral("Every"), SegmentType::Timing, QStringLiteral("P"), kLoop);
        window(QStringLiteral("Notice"), QPoint(0, 0), QSize(480, 270));
        pictures(QStringLiteral("notice"), 3, 5);
        window(QStringLiteral("NoticeSide"), QPoint(480, 0), QSize(480, 270));
        pictures(QStringLiteral("notice-side"), 2, 3);
    }

    // A look of the item about to be made (the next id): its first, or (`first` false) another.
    QColor nextLook(bool first = true)
    {
        static const QVector<QColor> all = looks();
        const QColor look = all.value(m_looksDealt++ % all.size());
        if (first)
            lookById[m_id + 1] = {look};
        else
            lookById[m_id + 1] << look;
        return look;
    }

    ProjectTree &m_tree;
    QString m_display;
    const Fixtures &m_files;
    int m_looksDealt = 0;
    QString m_segment, m_type, m_program, m_window;
    int m_id = 1000;
};

} // namespace SoakSchedule
