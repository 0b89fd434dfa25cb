// Plays a display window in real time and reports what an unattended
// screen must not do over hours: grow in memory (its own or its helper
// processes', such as the web engine's), lose play-log rows, or fill the
// service log with what it writes to stderr.
//   bench_soak [minutes] [--mixed] [--sound-as-installed]
//   (default 10 minutes; run under Xvfb for a real display)
// Without --mixed every area plays three one-second texts. With it the areas
// play a video, a scrolling text, two clocks and a count timer, pictures, a
// local web page, the weather (from a weather service of its own on
// 127.0.0.1), short texts, and one-second pictures beside the video; a timing
// insertion of 30 s interrupts them every 3 minutes, and the bench plays the
// operator: a pause of 20 s every 4 minutes and a stop, with play started
// again 10 s later, every 7 minutes:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1920x1080x24' build/bench/bench_soak 30 --mixed
// bench_soak_embedded is the same bench with the native-window video player.
// Every minute a line gives the resident memory of the program alone and with
// its helpers, its threads and open files, CPU, rows and stderr so far; at
// the end, the slope of memory after warm-up (the first 15 minutes, or a
// third of a shorter run), rows due against rows written, and stderr bytes
// an hour with the lines written most often. The allocator is kept as the
// program keeps it (two shared arenas); its own figures tell memory in use
// from memory it holds free. With --mixed also, read from the X server's
// pixels (every item fills its area with a colour of its own; 8 points of
// each area 20 times a second, set against the rows read back at the end):
// per area, the share of rows in which no picture of their item was seen;
// from a 2x2 patch of the one-second pictures beside the video read every
// 0.5 ms, the black between two pictures; the length of each one-second
// stay against 1 s (with what else held the GUI thread: the areas that
// handed over beside the late stays, the thread's longest events, its time
// waiting for a CPU), and the peak memory of the web engine's renderer. The
// CPU printed is the program's, without the screen reader's thread. With
// --sound-as-installed libmpv tries its sound outputs as on an operator's
// machine, not the bench's "null" one, and the video is H.264 with sound
// (which libmpv tries to decode in hardware).

#include "BenchSupport.h"
#include "SoakCoverage.h"
#include "SoakMemory.h"
#include "SoakTiming.h"
#include "WebEngineMemory.h"
#include "base/AppContext.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "platform/Allocator.h"
#include "platform/OutputWindows.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/PlayLog.h"
#include "playback/PlayLogFallback.h"
#include "playback/video/VideoModule.h"
#include "resources/QvResources.h"
#include "shell/StartupSequence.h"
#include "shell/WeatherService.h"
#include "shell/Widget.h"
#include "support/LocalHttpServer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

using BenchMeasure::cpuSeconds;
using namespace SoakMemory;
using SoakCoverage::Span;
using namespace SoakTiming;

constexpr int kInsertionEveryMinutes = 3;
constexpr int kInsertionSeconds = 30;
constexpr int kAreaWidth = 240;
constexpr int kAreaHeight = 135;
constexpr const char *kBeatArea = "Beat";

// ---- what the run writes to stderr -----------------------------------------

// Everything written to stderr from now on, by this process and every process
// it starts (the web engine's), goes to a file whose size is read as it grows.
class StderrFile
{
public:
    explicit StderrFile(const QString &path) : m_path(path)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
        if (file) {
            ::dup2(::fileno(file), STDERR_FILENO);
            std::fclose(file);
        }
    }
    ~StderrFile() { restore(); }
    qint64 bytes() const
    {
        std::fflush(stderr);
        return QFileInfo(m_path).size();
    }
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // The lines written most often, with their counts, longest first.
    QStringList commonest(int count) const
    {
        QFile file(m_path);
        QMap<QString, int> lines;
        if (file.open(QIODevice::ReadOnly))
            while (!file.atEnd())
                ++lines[QString::fromUtf8(file.readLine()).trimmed().left(110)];
        QList<QPair<int, QString>> sorted;
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList result;
        for (const auto &line : sorted.mid(0, count))
            result << QStringLiteral("%1 x  %2").arg(line.first, 6).arg(line.second);
        return result;
    }

private:
    QString m_path;
    int m_saved = -1;
};

// ---- the play log ---------------------------------------------------------------

struct Rows
{
    qint64 written = -1;
    qint64 failed = -1;
};

Rows rowsIn(const QString &file)
{
    Rows rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("select count(*), sum(result <> 'success') from LOGINFOS"))
            && query.next()) {
            rows.written = query.value(0).toLongLong();
            rows.failed = query.value(1).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return rows;
}

// "name rows" of each item name in the log, most rows first.
QStringList rowsByName(const QString &file)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("names"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("select name, count(*) from LOGINFOS group by name order by count(*) desc")))
            while (query.next())
                names << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("names"));
    return names;
}

qint64 linesIn(const QString &file)
{
    QFile text(file);
    return text.open(QIODevice::ReadOnly) ? text.readAll().count('\n') : 0;
}

// ---- the mixed schedule ---------------------------------------------------------

QByteArray png(const QColor &colour, const QString &text, const QSize &size)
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray forecastDay(const QString &date, const QString &weather, const QString &picture)
{
    return QStringLiteral(
               R"({"date":"%1","weather":"%2","wind":"北风3级","temperature":"26 ~ 18℃","dayPictureUrl":"%3"})")
        .arg(date, weather, picture)
        .toUtf8();
}

// The weather service of the run: a forecast whose day pictures it serves too.
void serveWeather(LocalHttpServer &server)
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

// The video's first and second half, and the web page's background.
const QColor kVideoOpening(40, 110, 250);
const QColor kVideoClosing(250, 110, 40);
const QColor kPageLook(40, 180, 110);

// The looks of the run's items, each far from the others, from black, white,
// the red of texts and the yellow of the borders: a grid of colours whose
// channels differ by 70 at least.
QVector<QColor> looks()
{
    QVector<QColor> result;
    const int levels[] = {40, 110, 180, 250};
    for (int r : levels)
        for (int g : levels)
            for (int b : levels) {
                const QColor c(r, g, b);
                if (qMax(r, qMax(g, b)) <= 110 || (r == 250 && g == 250) || (r == 250 && g == 40 && b == 40)
                    || c == kVideoOpening || c == kVideoClosing || c == kPageLook)
                    continue;
                result << c;
            }
    // Neighbours in the list would be alike: deal them out of order, by a step prime to their number.
    int step = 17;
    while (std::__gcd(step, int(result.size())) != 1)
        ++step;
    QVector<QColor> dealt;
    for (int i = 0; i < result.size(); ++i)
        dealt << result.at((i * step) % result.size());
    return dealt;
}

struct Fixtures
{
    QColor videoOpening = kVideoOpening;
    QColor videoClosing = kVideoClosing;
    QColor pageLook = kPageLook;
    QString video;
    QString folder; // where the builder writes the pictures of each area
    QString page;
};

// Files made for the run; false when ffmpeg cannot make the video. As an
// operator's, the video is H.264 with sound when `withSound`.
bool makeFixtures(const BenchSupport::Environment &environment, bool withSound, Fixtures *fixtures)
{
    fixtures->video = environment.path(QStringLiteral("clip.avi"));
    // Its first half in one colour, its second in another, a box moving over
    // both: a showing cut before its first picture leaves the last one of the
    // showing before on the screen, which the screen tells from a first picture.
    const QString source
        = QStringLiteral("color=c=%1:s=320x180:r=25:d=10[a];color=c=%2:s=320x180:r=25:d=10[b];"
                         "[a][b]concat=n=2:v=1:a=0,"
                         "drawbox=x=mod(t*100\\,280):y=60:w=40:h=60:color=white:t=fill[out0]")
              .arg(fixtures->videoOpening.name().replace('#', "0x"), fixtures->videoClosing.name().replace('#', "0x"));
    QStringList arguments{"-v", "error", "-y", "-f", "lavfi", "-i", source};
    if (withSound)
        arguments += {"-f", "lavfi", "-i", "sine=r=44100", "-c:v", "libx264", "-c:a", "pcm_s16le"};
    else
        arguments += {"-c:v", "mpeg4", "-q:v", "5"};
    arguments += {"-t", "20", "-pix_fmt", "yuv420p", fixtures->video};
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return false;
    fixtures->folder = QFileInfo(fixtures->video).absolutePath();
    fixtures->page = environment.path(QStringLiteral("page.html"));
    writeFile(fixtures->page, R"(<html><body style="background:#28b46e;color:white;font:32px sans-serif">
<h1>Opening hours</h1><p id="now"></p><div id="bar" style="height:20px;background:orange;width:0"></div>
<script>
var n = 0;
setInterval(function() {
  document.getElementById('now').textContent = new Date().toLocaleTimeString();
  document.getElementById('bar').style.width = (++n % 100) + '%';
}, 1000);
</script></body></html>)");
    writeFile(environment.path(QStringLiteral("city.txt")), "101010100 北京\n");
    return true;
}

class MixedBuilder
{
public:
    MixedBuilder(Widget &w, const Fixtures &fixtures)
        : m_tree(*w.curProjectWidget->tree()), m_display(w.curDisplayName), m_files(fixtures)
    { }

    // The look each item fills its area with, by the item's id.
    QHash<int, QColor> lookById;

    // Every area plays items of names no other area plays, so that each row
    // of the log belongs to one area: pictures of its own, a text kind, a clock.
    void build()
    {
        m_tree.loadGeneralSegment(QStringLiteral("Soak"), m_display, false, {}, {}, Weekday::allDays(), true, {}, {},
                                  0);
        program(QStringLiteral("Soak"), SegmentType::General);
        const QSize size(kAreaWidth, kAreaHeight);
        auto at = [&](int i) { return QPoint((i % 4) * size.width(), (i / 4) * size.height()); };
        window(QStringLiteral("Video"), at(0), size);
        video();
        window(QStringLiteral("Scrolling"), at(1), size);
        text(MediaKind::ScrollingText, QStringLiteral("Welcome to the hall. Opening hours 9 - 17. ").repeated(8), 30);
        window(QStringLiteral("Clocks"), at(2), size);
        clocks();
        window(QStringLiteral("Pictures"), at(3), size);
        pictures(QStringLiteral("hall"), 3, 5);
        window(QStringLiteral("Page"), at(4), size);
        page();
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
        window(QString::fromLatin1(kBeatArea), at(8), size);
        pictures(QStringLiteral("beat"), 3, 1);

        insertion();
    }

private:
    void program(const QString &segment, const QString &type)
    {
        m_segment = segment;
        m_type = type;
        m_tree.loadProgram(QStringLiteral("P"), type, m_display, Qt::black, {}, 1, {}, 2, 1, QTime(0, 6), 0);
    }
    void window(const QString &name, const QPoint &at, const QSize &size)
    {
        m_window = name;
        m_tree.loadCommonWindow(name, m_type, true, 2, Qt::yellow, at.x(), at.y(), size.width(), size.height());
    }
    void video()
    {
        lookById[m_id + 1] = m_files.videoOpening;
        m_tree.loadVideoObject(++m_id, m_files.video, m_display, m_segment, QStringLiteral("P"), m_window, 0,
                               QTime(0, 0, 20), false, {}, {}, 1, 0, true, Qt::black, {}, 0, false, false, {}, 8, false,
                               false, false, Qt::white, {}, 0, false, 0, 5, 0);
    }
    // A text's background is left black, as a new text item's is: its look
    // is its letters', so its words stand between full blocks in a large font
    // that cover the screen reader's points (a row as high as the area, or rows of pages).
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
        m_tree.loadTextObject(kind, ++m_id, m_display, m_segment, QStringLiteral("P"), m_window, block);
    }
    void clocks()
    {
        DigitalClockProperty digital;
        digital.playTime = QTime(0, 0, 20);
        digital.bgColour = nextLook();
        m_tree.loadDigitalClockObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, digital);
        AnalogClockProperty analog;
        analog.playTime = QTime(0, 0, 20);
        analog.bgColour = nextLook();
        m_tree.loadAnalogClockObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, analog);
        DigitalTimerProperty timer;
        timer.length = QTime(0, 0, 10);
        timer.bgColour = nextLook();
        m_tree.loadDigitalTimerObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, timer);
    }
    // `count` pictures "<name>-<n>.png" of `seconds` each.
    void pictures(const QString &name, int count, int seconds)
    {
        for (int i = 0; i < count; ++i) {
            ImageProperty block;
            block.path = QDir(m_files.folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(i + 1));
            writeFile(block.path, png(nextLook(), QStringLiteral("%1 %2").arg(name).arg(i + 1), QSize(640, 360)));
            block.stayTime = seconds;
            m_tree.loadImageObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, block);
        }
    }
    void page()
    {
        UrlProperty block;
        block.address = m_files.page;
        block.playTime = QTime(0, 0, 30);
        lookById[m_id + 1] = m_files.pageLook;
        m_tree.loadUrlObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, block);
        pictures(QStringLiteral("between-pages"), 1, 5);
    }
    void weather()
    {
        WeatherProperty block;
        block.timeLength = QTime(0, 0, 30);
        block.bgColour = nextLook();
        m_tree.loadWeatherObject(++m_id, m_display, m_segment, QStringLiteral("P"), m_window, block);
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
        program(QStringLiteral("Every"), SegmentType::Timing);
        window(QStringLiteral("Notice"), QPoint(0, 0), QSize(480, 270));
        pictures(QStringLiteral("notice"), 3, 5);
        window(QStringLiteral("NoticeSide"), QPoint(480, 0), QSize(480, 270));
        pictures(QStringLiteral("notice-side"), 2, 3);
    }

    // The look of the item about to be made (the next id).
    QColor nextLook()
    {
        static const QVector<QColor> all = looks();
        const QColor look = all.value(m_looksDealt++ % all.size());
        lookById[m_id + 1] = look;
        return look;
    }

    ProjectTree &m_tree;
    QString m_display;
    const Fixtures &m_files;
    int m_looksDealt = 0;
    QString m_segment, m_type, m_window;
    int m_id = 1000;
};

// ---- figures --------------------------------------------------------------------

// Every area of the run on the screen, with the looks of its items by log
// name; the patch goes to the area of one-second pictures beside the video,
// whose looks come back in `patchLooks`.
QStringList watchTheScreen(SoakCoverage::ScreenCoverage &coverage, Widget &w, const MixedBuilder &builder,
                           QVector<QRgb> *patchLooks)
{
    QStringList said; // each area's looks, for the run's output
    const PlayWinObject *display = w.playWinObjects.value(0);
    const QPoint origin = display ? QPoint(display->x, display->y) : QPoint();
    const ProjectTree *tree = w.curProjectWidget->tree();
    auto watch = [&](const QList<ProgramObject *> &programs) {
        for (const ProgramObject *program : programs)
            for (const CommonWinObject *window : program->windows) {
                QMultiHash<QString, QRgb> itemLooks;
                for (const QVLedMediaObject *item : window->media)
                    if (builder.lookById.contains(item->id))
                        itemLooks.insert(CommonPlayWindow::logNameOf(*item), builder.lookById.value(item->id).rgb());
                const QRect onScreen(origin + QPoint(window->x, window->y), QSize(window->width, window->height));
                QStringList words;
                for (auto look = itemLooks.cbegin(); look != itemLooks.cend(); ++look)
                    words << look.key() + QLatin1Char(' ') + ScreenSampler::name(look.value());
                said << window->name + QStringLiteral(": ") + words.join(QStringLiteral(", "));
                coverage.addArea(window->name, onScreen, itemLooks, window->name == QLatin1String("Weather") ? 1 : 3);
                if (window->name != QLatin1String(kBeatArea))
                    continue;
                coverage.setPatch(
                    QRect(onScreen.topLeft() + QPoint(onScreen.width() / 4, onScreen.height() / 4), QSize(2, 2)));
                for (QRgb look : itemLooks)
                    *patchLooks << look;
            }
    };
    for (const GeneralObject *segment : tree->generalSegments)
        watch(segment->programs);
    for (const TimingObject *segment : tree->timingSegments)
        watch(segment->programs);
    return said;
}

// Per area: the rows in which no sample of the screen showed their item.
void printCoverage(QTextStream &out, const QList<SoakCoverage::ScreenCoverage::AreaFigures> &areas)
{
    out << "proof of play, per area, from the screen (8 points 20 times a second): rows in which no sample showed "
           "their item\n";
    out << "  area          rows  unseen        %  rows of 0 s    row s  row s showing another look       %\n";
    for (const auto &a : areas) {
        if (a.rows == 0)
            continue; // an area of no program that played
        out << QString::asprintf("  %-12s %5d %7d %8.2f %12d %8.1f %27.1f %7.2f\n", qPrintable(a.area), a.rows,
                                 a.unseenRows, 100.0 * a.unseenRows / a.rows, a.zeroRows, a.rowSeconds,
                                 a.withoutItemSeconds, 100.0 * a.withoutItemSeconds / qMax(a.rowSeconds, 1e-9));
        for (auto item = a.unseenByName.cbegin(); item != a.unseenByName.cend(); ++item)
            out << QString::asprintf("      %s: %d rows unseen\n", qPrintable(item.key()), item.value());
    }
}

// The hand-overs of the patch's area, and how the reader kept up.
void printHandOvers(QTextStream &out, const SoakCoverage::ScreenCoverage &coverage, const QVector<QRgb> &looks,
                    const QVector<Span> &leftOut)
{
    const auto f = coverage.handOvers(looks, leftOut);
    out << QString::asprintf("hand-overs of the 1 s pictures beside the video (a 2x2 patch read every 0.5 ms), away "
                             "from pauses, stops and insertions: %d changes, %d through black (longest seen %.1f ms, "
                             "at most %.1f ms), %d through another colour   (target: no black)\n",
                             f.changes, f.throughBlack, f.longestBlackSeenMs, f.longestBlackBoundMs, f.throughOther);
    out << "  black seen between two pictures: " << spread(f.blackSeenMs) << "\n";
    const ScreenSampler::ReaderFigures reader = coverage.sampler().figures();
    out << QString::asprintf("  the screen reader (%s): the patch %.0f reads/s, longest gap %.1f ms, %lld gaps over "
                             "2 ms; the points %.1f reads/s; its thread %.1f CPU s (left out of the CPU above)\n",
                             coverage.sampler().usesSharedMemory() ? "MIT-SHM" : "GetImage",
                             reader.patchReadsPerSecond(), reader.longestPatchGapMs, reader.patchGapsOver2Ms,
                             reader.pointReads / qMax(reader.seconds, 1e-9), coverage.sampler().readerCpuSeconds());
}

} // namespace

int main(int argc, char **argv)
{
    Allocator::limitArenas(StartupSequence::kAllocatorArenas); // as the program starts
    BenchSupport::preferOffscreen();
    if (getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TimedApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    initQvResources();
    QTextStream out(stdout);
    double minutes = 10.0;
    bool mixed = false;
    bool soundAsInstalled = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--mixed"))
            mixed = true;
        else if (argument == QLatin1String("--sound-as-installed"))
            soundAsInstalled = true;
        else if (argument.toDouble() > 0)
            minutes = argument.toDouble();
    }
    if (!soundAsInstalled)
        VideoSettings::setOverride("ao", "null");
    const qint64 totalMs = qint64(qMax(0.5, minutes) * 60000);
    const double warmUpMinutes = minutes >= 45 ? 15.0 : minutes / 3;

    BenchSupport::Environment environment;
    const QString log = environment.logPath();
    LocalHttpServer weatherService;
    qputenv(WeatherService::kHostVariable, weatherService.hostAndPort().toUtf8());
    Fixtures fixtures;
    if (mixed) {
        serveWeather(weatherService);
        if (!makeFixtures(environment, soundAsInstalled, &fixtures)) {
            out << "ffmpeg could not make the video clip\n";
            return 1;
        }
        // The program reads its city list from its own folder.
        AppContext::programDirPath = QFileInfo(environment.path(QStringLiteral("city.txt"))).absolutePath();
    }
    StderrFile stderrFile(environment.path(QStringLiteral("stderr.txt")));

    QList<Sample> samples;
    quint64 due = 0;
    int insertions = 0, pauses = 0, stops = 0;
    SoakCoverage::ScreenCoverage coverage;
    QVector<QRgb> patchLooks;
    StayCadence beat;
    QVector<Span> disturbed;
    QVector<double> lookLateness; // of the bench's own 100 ms timer, on the same GUI thread
    ThreadTime guiBefore, guiAfter;
    std::unique_ptr<WebEngineMemory> webMemory;
    if (mixed)
        webMemory.reset(new WebEngineMemory);
    QElapsedTimer wall;
    out << "platform: " << QGuiApplication::platformName() << "; " << (mixed ? "mixed areas" : "8 areas of 1 s texts")
        << " for " << minutes << " min in real time; warm-up " << warmUpMinutes << " min\n";
    out << "   min  program MiB  with helpers MiB  threads  files   CPU %   rows due  written  failed   stderr "
           "bytes  heap used  heap free\n";
    out.flush();
    {
        Widget w;
        if (mixed) {
            // The display window holds the areas side by side, at the screen's corner, as the screen reader expects.
            PlayWinObject *record = w.playWinObjects.value(0);
            record->x = record->y = 0;
            record->width = 4 * kAreaWidth;
            record->height = 3 * kAreaHeight;
            OutputWindows::place(w.displayWindows.value(0), QRect(0, 0, record->width, record->height));
            MixedBuilder builder(w, fixtures);
            builder.build();
            // Each area at its record's place, as the editor puts it when its program is selected.
            for (MainPlayBKLabel *display : qAsConst(w.displayWindows))
                for (CommonPlayWindow *area : qAsConst(display->playWindows))
                    display->updateWindowGeometry(area->winObject);
            out << "the items' looks on the screen, by area:\n  "
                << watchTheScreen(coverage, w, builder, &patchLooks).join(QStringLiteral("\n  ")) << "\n";
            if (!coverage.start()) {
                out << "the screen cannot be read: " << coverage.error() << "\n";
                return 1;
            }
            w.requestStartupWeather();
            for (const MainPlayBKLabel *display : qAsConst(w.displayWindows))
                for (CommonPlayWindow *area : display->playWindows)
                    if (area->winObject && area->winObject->name == QLatin1String(kBeatArea))
                        beat.watch(area);
        } else {
            BenchSupport::buildProgram(w, 8);
        }
        w.slotOverallPlay();
        wall.start();
        guiBefore = guiThreadTime();
        Operator person(w, mixed ? totalMs : 0);
        // The first minute loads the modules and shows each page for the first time: no stay is measured there.
        person.disturbed.append({QDateTime::currentMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch() + 60000});
        // Every 100 ms: what each area holds, the insertions as the sequencer
        // starts them, and what the operator does next.
        QTimer look;
        look.setTimerType(Qt::PreciseTimer);
        bool inserted = false;
        QElapsedTimer sinceLook;
        sinceLook.start();
        QObject::connect(&look, &QTimer::timeout, [&] {
            lookLateness << sinceLook.nsecsElapsed() / 1e6 - 100;
            sinceLook.restart();
            const bool now = w.curProjectWidget->tree()->insertedPlayMode == 2;
            if (now != inserted)
                person.insertion(now);
            insertions += now && !inserted ? 1 : 0;
            inserted = now;
            person.tick(wall.elapsed());
        });
        look.start(100);
        // The screen reader's thread is the bench's, not the program's.
        auto programCpu = [&] { return cpuSeconds() - coverage.sampler().readerCpuSeconds(); };
        double cpuBefore = programCpu();
        QTimer minute;
        QObject::connect(&minute, &QTimer::timeout, [&] {
            const double now = programCpu();
            const Sample sample = sampleAt(wall.elapsed() / 60000.0, coverage.sampler());
            samples << sample;
            const Rows rows = rowsIn(log);
            out << QString::asprintf("%6.1f %12.1f %17.1f %8d %6d %7.1f %10llu %8lld %7lld %14lld %10.1f %10.1f\n",
                                     sample.minute, sample.programMiB, sample.withHelpersMiB, sample.threads,
                                     sample.descriptors, 100.0 * (now - cpuBefore) / 60.0,
                                     static_cast<unsigned long long>(PlayLog::queuedRows()), rows.written, rows.failed,
                                     stderrFile.bytes(), sample.heapUsedMiB, sample.heapFreeMiB);
            out.flush();
            cpuBefore = now;
        });
        minute.start(60000);
        QTimer::singleShot(int(totalMs), &app, &QCoreApplication::quit);
        app.exec();
        guiAfter = guiThreadTime();
        w.slotOverallStop();
        coverage.stop();
        due = PlayLog::queuedRows();
        pauses = person.pauses;
        stops = person.stops;
        disturbed = person.disturbed;
    }
    PlayLog::shutdown();
    const qint64 stderrBytes = stderrFile.bytes();
    stderrFile.restore();

    const double hours = wall.elapsed() / 3600000.0;
    const Rows rows = rowsIn(log);
    const qint64 kept = linesIn(PlayLogFallback::pathFor(log));
    out << QString::asprintf("memory slope after %.1f min: program %+.2f MiB/h, with helpers %+.2f MiB/h   "
                             "(target: under 2 MB an hour)\n",
                             warmUpMinutes, slopePerHour(samples, warmUpMinutes, &Sample::programMiB),
                             slopePerHour(samples, warmUpMinutes, &Sample::withHelpersMiB));
    out << QString::asprintf("allocator after %.1f min: in use %+.2f MiB/h, held free %+.2f MiB/h\n", warmUpMinutes,
                             slopePerHour(samples, warmUpMinutes, &Sample::heapUsedMiB),
                             slopePerHour(samples, warmUpMinutes, &Sample::heapFreeMiB));
    const auto warm = std::find_if(samples.cbegin(), samples.cend(),
                                   [&](const Sample &sample) { return sample.minute >= warmUpMinutes; });
    if (warm != samples.cend())
        out << "after warm-up: threads " << QString::asprintf("%+d", samples.last().threads - warm->threads)
            << ", open files " << QString::asprintf("%+d", samples.last().descriptors - warm->descriptors)
            << "   (target: 0)\n";
    out << "play log: rows due " << due << ", written " << rows.written << " (" << rows.failed
        << " failed), kept in the fallback file " << kept << ", dropped " << PlayLog::droppedRows()
        << "   (target: written + kept = due, none dropped)\n";
    out << "rows by item: " << rowsByName(log).join(QStringLiteral(", ")) << "\n";
    if (mixed)
        out << "timing insertions: " << insertions << "; weather service: " << weatherService.requests.size()
            << " requests (the forecast and its pictures)\n";
    out << QString::asprintf("stderr: %lld bytes, %.0f bytes an hour   (target: under 1 MB an hour)\n", stderrBytes,
                             stderrBytes / qMax(hours, 1e-6));
    const QStringList commonest = stderrFile.commonest(8);
    if (!commonest.isEmpty())
        out << "stderr, the lines written most often:\n  " << commonest.join(QStringLiteral("\n  ")) << "\n";
    if (mixed) {
        webMemory->stop();
        out << "operator: " << pauses << " pauses of " << Operator::kPauseSeconds << " s, " << stops << " stops of "
            << Operator::kStopSeconds << " s\n";
        printCoverage(out, coverage.figures(SoakCoverage::rowsIn(log)));
        // The first minute is left out of the stays only (the modules load): its hand-overs count.
        printHandOvers(out, coverage, patchLooks, disturbed.mid(1));
        const QVector<StayCadence::Stay> beatStays = beat.stays(1000, disturbed, 1500);
        out << "neighbour: the stays of 1 s pictures beside the video, after the first minute, away from pauses, stops "
               "and insertions: "
            << spread(deviationsOf(beatStays)) << "   (target: within 10 ms)\n";
        out << "  " << besideLateStays(beatStays, coverage, 10) << "\n";
        out << "  beside them, the bench's own 100 ms timer on the same thread, against 100 ms: "
            << spread(lookLateness) << "\n";
        out << "  the GUI thread's events over " << TimedApplication::kLongMs << " ms (and inside them, over "
            << TimedApplication::kLongInnerMs << " ms), by receiver and type:\n    "
            << app.longest(12).join(QStringLiteral("\n    ")) << "\n";
        out << QString::asprintf(
            "  the GUI thread was on a CPU %.1f %% of the run and waited for one %.1f %% (run queue)\n",
            (guiAfter.runMs - guiBefore.runMs) / qMax(1.0, double(totalMs)) * 100,
            (guiAfter.waitMs - guiBefore.waitMs) / qMax(1.0, double(totalMs)) * 100);
        out << QString::asprintf(
            "web engine: renderer peak %.1f MiB (%d renderers), all its processes at most %.1f MiB "
            "together (%d processes)   (bound: 512 MB a renderer)\n",
            webMemory->rendererPeakKb() / 1024.0, webMemory->renderers(), webMemory->allPeakKb() / 1024.0,
            webMemory->processes());
    }
    return 0;
}
