// What a video costs in the product beside libmpv alone on the same output
// path. Built once per program's back end (bench_video: render API into an
// OpenGL widget; bench_video_embedded: libmpv into a native window).
//
// Makes a 15 s 1920x1080 H.264 clip at 30 fps, then plays it, each run in a
// child process: (a) one 1280x720 area of a display window playing the clip
// as a video item; (b) libmpv alone on the same output path with the same
// options. Five runs of each, interleaved, on a quiet machine and again with
// a CPU hog beside them (one spinning process per CPU the bench may use).
// Per run: the child's CPU seconds (user + system), the X server's CPU
// seconds meanwhile (a video output that hands frames to the server as images
// costs its CPU there), the frames libmpv dropped, and the video output it
// chose. Prints the medians and their ratios, then the resident memory an
// area keeps once its video ended, beside areas that never had a player.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_video [runs]
//         [--product NAME=VALUE,...] [--baseline NAME=VALUE,...] [--quiet-only | --loaded-only]
//
// --product and --baseline set libmpv options of the product's player (after
// its own) or of libmpv alone, e.g. "gpu-context=x11" (GLX) against
// "gpu-context=x11egl" (EGL): which presentation path makes the X server copy
// frames, and what an option costs or saves.

#include "BenchMeasure.h"
#include "VideoBench.h"
#include "base/AppContext.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/PlayLog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <sched.h>

namespace {

using BenchMeasure::cpuSeconds;
using BenchMeasure::cpuSecondsOf;
using BenchMeasure::residentKilobytes;
using namespace VideoBench;

constexpr int kClipSeconds = 15;
// The children read the options given to the product's player ("name=value,...") from this.
const char *const kProductOptions = "QV_BENCH_PRODUCT_OPTIONS";

PlayerWatch watch;

QVLedMediaObject *videoItem(const QString &path, const CommonWinObject &window, int seconds)
{
    auto *item = new QVLedMediaObject;
    item->kind = QStringLiteral("video");
    item->windowName = window.name;
    item->programName = window.programName;
    item->segmentName = window.segmentName;
    item->video.path = path;
    item->video.duration = QTime(0, 0).addSecs(seconds);
    return item;
}

CommonWinObject *windowRecord(int number, int width, int height)
{
    auto *window = new CommonWinObject;
    window->name = QStringLiteral("W%1").arg(number);
    window->programName = QStringLiteral("P");
    window->segmentName = QStringLiteral("G");
    window->width = width;
    window->height = height;
    return window;
}

// (a) the product: one area of a display window plays the clip as a video item.
int runProduct(const QString &clip)
{
    MainPlayBKLabel display(QStringLiteral("Display window1"), nullptr);
    display.setGeometry(0, 0, 1280, 720);
    display.playing = true;
    display.show();
    CommonWinObject *window = windowRecord(1, 1280, 720);
    display.addCommonWin(false, window, QStringLiteral("generalSegment"));
    CommonPlayWindow *area = display.playWindows.value(0);
    QVLedMediaObject *item = videoItem(clip, *window, kClipSeconds);
    area->mediaList = {item};
    QObject::connect(&display, &MainPlayBKLabel::sigCurProgramRealPlayEnd, qApp, &QCoreApplication::quit);
    area->startRealPlay();
    QTimer poll;
    watch.readEvery200Ms(poll, [area](const char *name) { return areaPlayerText(area, name); });
    const int rc = qApp->exec();
    display.removePlayWindow(area);
    delete item;
    delete window;
    return rc;
}

#ifndef QV_EMBEDDED_BUILD
// (b) libmpv alone: its render API into a 1280x720 OpenGL widget.
int runBaseline(const QString &clip)
{
    BareRenderWidget widget(clip);
    widget.setGeometry(0, 0, 1280, 720);
    widget.show();
    QTimer poll;
    watch.readEvery200Ms(poll, [&widget](const char *name) { return mpvText(widget.handle(), name); });
    return qApp->exec();
}
#else
// (b) libmpv alone: "wid" into a 1280x720 native window.
int runBaseline(const QString &clip)
{
    QWidget window;
    window.setGeometry(0, 0, 1280, 720);
    window.setAttribute(Qt::WA_NativeWindow);
    window.show();
    mpv_handle *mpv = bareMpv({{"hwdec", "yes"}, {"gpu-sw", "yes"}, {"ao", "null"}});
    int64_t wid = qint64(window.winId());
    mpv_set_option(mpv, "wid", MPV_FORMAT_INT64, &wid);
    mpv_observe_property(mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "track-list", MPV_FORMAT_NODE);
    mpv_observe_property(mpv, 0, "chapter-list", MPV_FORMAT_NODE);
    return playAlone(mpv, clip, watch);
}
#endif

// Resident memory of areas that played a video and went idle, beside areas that never had a player.
int runMemory(const QString &shortClip)
{
    constexpr int kAreas = 4;
    MainPlayBKLabel display(QStringLiteral("Display window1"), nullptr);
    display.setGeometry(0, 0, 1280, 720);
    display.playing = true;
    display.show();
    QList<CommonWinObject *> windows;
    QList<QVLedMediaObject *> items;
    auto addAreas = [&](int first) {
        for (int i = first; i < first + kAreas; ++i) {
            windows << windowRecord(i, 320, 180);
            display.addCommonWin(false, windows.last(), QStringLiteral("generalSegment"));
        }
    };
    // One area plays first, so the libraries libmpv and OpenGL load once are not counted per area.
    addAreas(2 * kAreas);
    CommonPlayWindow *warmUp = display.playWindows.value(0);
    items << videoItem(shortClip, *windows.value(0), 2);
    warmUp->mediaList = {items.last()};
    QMetaObject::Connection warmed
        = QObject::connect(&display, &MainPlayBKLabel::sigCurProgramRealPlayEnd, qApp, &QCoreApplication::quit);
    warmUp->startRealPlay();
    qApp->exec();
    QObject::disconnect(warmed);
    while (display.playWindows.size() > 1)
        display.removePlayWindow(display.playWindows.last());
    const int firstMeasured = 1;
    QCoreApplication::processEvents();
    const long start = residentKilobytes();
    addAreas(0);
    QCoreApplication::processEvents();
    const long plain = residentKilobytes();
    addAreas(kAreas);
    int finished = 0;
    QObject::connect(&display, &MainPlayBKLabel::sigCurProgramRealPlayEnd, qApp, [&] {
        if (++finished == 1)
            QTimer::singleShot(1500, qApp, &QCoreApplication::quit); // every area has ended its item by then
    });
    for (int i = firstMeasured + kAreas; i < firstMeasured + 2 * kAreas; ++i) {
        CommonPlayWindow *area = display.playWindows.value(i);
        items << videoItem(shortClip, *area->winObject, 2);
        area->mediaList = {items.last()};
        area->startRealPlay();
    }
    qApp->exec();
    const long idle = residentKilobytes();
    std::printf("RESULT memory %.1f %.1f\n", double(plain - start) / kAreas, double(idle - plain) / kAreas);
    while (!display.playWindows.isEmpty())
        display.removePlayWindow(display.playWindows.last());
    qDeleteAll(items);
    qDeleteAll(windows);
    return 0;
}

// A CPU hog: spins until it is ended.
[[noreturn]] void runHog()
{
    for (volatile unsigned long spin = 0;; spin = spin + 1) { }
}

int runChild(const QString &mode, const QString &clip)
{
    QElapsedTimer wall;
    wall.start();
    int rc = 0;
    if (mode == QLatin1String("product"))
        rc = runProduct(clip);
    else if (mode == QLatin1String("baseline"))
        rc = runBaseline(clip);
    else if (mode == QLatin1String("hog"))
        runHog();
    else
        return runMemory(clip);
    std::printf("RESULT %s %.2f %.2f %ld %s\n", qPrintable(mode), cpuSeconds(), wall.elapsed() / 1000.0, watch.drops,
                qPrintable(watch.output.isEmpty() ? QStringLiteral("?") : watch.output));
    std::fflush(stdout);
    return rc;
}

bool makeClip(const QString &path, const QString &size, int seconds, int fps)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i",
                  QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(fps), "-t", QString::number(seconds), "-c:v",
                  "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

// One child's run: its RESULT line's fields (mode, CPU, wall, drops, output).
QStringList childResult(const QString &mode, const QString &clip)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--child", mode, clip});
    child.waitForFinished(300000);
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT"))
            return QString::fromUtf8(line).split(' ').mid(1);
    }
    return {};
}

// Spinning children, one per CPU this bench may run on; they end with the object.
class Hogs
{
public:
    explicit Hogs(bool on)
    {
        if (!on)
            return;
        cpu_set_t allowed;
        const int cpus = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 2;
        for (int i = 0; i < cpus; ++i) {
            auto *hog = new QProcess;
            hog->start(QCoreApplication::applicationFilePath(), {"--child", "hog", ""});
            m_hogs << hog;
        }
    }
    ~Hogs()
    {
        for (QProcess *hog : qAsConst(m_hogs)) {
            hog->kill();
            hog->waitForFinished(5000);
        }
        qDeleteAll(m_hogs);
    }

private:
    QList<QProcess *> m_hogs;
};

struct Figures
{
    QList<double> cpu, server, drops;
    QStringList outputs;
};

void runCondition(const QString &clip, bool loaded, int runs, const QString &server)
{
    const char *modes[2] = {"product", "baseline"};
    Figures figures[2];
    Hogs hogs(loaded);
    const char *condition = loaded ? "loaded" : "quiet";
    for (int round = 0; round < runs; ++round) {
        for (int m = 0; m < 2; ++m) {
            const double serverBefore = cpuSecondsOf(server);
            const QStringList result = childResult(modes[m], clip);
            const double serverCpu = cpuSecondsOf(server) - serverBefore;
            std::printf("%-6s %-8s run %d: cpu %6s s  X server %6.2f s  wall %6s s  drops %4s  output %s\n", condition,
                        modes[m], round + 1, qPrintable(result.value(1, "?")), serverCpu,
                        qPrintable(result.value(2, "?")), qPrintable(result.value(3, "?")),
                        qPrintable(result.value(4, "?")));
            std::fflush(stdout);
            figures[m].cpu << result.value(1).toDouble();
            figures[m].server << serverCpu;
            figures[m].drops << result.value(3).toDouble();
        }
    }
    const double own[2] = {median(figures[0].cpu), median(figures[1].cpu)};
    QList<double> withServer[2];
    for (int m = 0; m < 2; ++m) {
        for (int i = 0; i < figures[m].cpu.size(); ++i)
            withServer[m] << figures[m].cpu.at(i) + figures[m].server.at(i);
    }
    const double all[2] = {median(withServer[0]), median(withServer[1])};
    const double drops[2] = {median(figures[0].drops), median(figures[1].drops)};
    std::printf("%-6s median   product: cpu %.2f s, with X server %.2f s, drops %.0f | baseline: cpu %.2f s, with X "
                "server %.2f s, drops %.0f\n",
                condition, own[0], all[0], drops[0], own[1], all[1], drops[1]);
    std::printf("%-6s ratio    cpu %.3f, cpu with X server %.3f; drops %.0f against %.0f\n", condition,
                own[1] > 0 ? own[0] / own[1] : 0.0, all[1] > 0 ? all[0] / all[1] : 0.0, drops[0], drops[1]);
    std::fflush(stdout);
}

int runParent(int runs, bool quiet, bool loaded)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    const QString shortClip = dir.filePath("short.mp4");
    std::printf("making a %d s 1920x1080 H.264 clip at 30 fps...\n", kClipSeconds);
    std::fflush(stdout);
    if (!makeClip(clip, "1920x1080", kClipSeconds, 30) || !makeClip(shortClip, "320x240", 2, 30)) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }
    const QString server = displayServer();
    if (server.isEmpty())
        std::printf("the X server of DISPLAY=%s is not found: its CPU counts as 0\n",
                    qPrintable(qEnvironmentVariable("DISPLAY")));
    std::printf("options added: product \"%s\", libmpv alone \"%s\"\n", qgetenv(kProductOptions).constData(),
                qgetenv(kBaselineOptions).constData());
    if (quiet)
        runCondition(clip, false, runs, server);
    if (loaded)
        runCondition(clip, true, runs, server);
    const QStringList memory = childResult("memory", shortClip);
    std::printf("memory  resident per area: never had a player %s kB, idle after its video %s kB\n",
                qPrintable(memory.value(1, "?")), qPrintable(memory.value(2, "?")));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--child")) {
        VideoSettings::setOverride("ao", "null");
        for (const auto &option : optionsFrom(kProductOptions))
            VideoSettings::setOverride(option.first, option.second);
        QTemporaryDir dir;
        PlayLog::setDatabasePath(dir.filePath("log.db"));
        const int rc = runChild(arguments.value(2), arguments.value(3));
        PlayLog::shutdown();
        return rc;
    }
    const auto option = [&arguments](const char *name) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at >= 0 ? arguments.value(at + 1).toLocal8Bit() : QByteArray();
    };
    qputenv(kProductOptions, option("--product"));
    qputenv(kBaselineOptions, option("--baseline"));
    const int runs = arguments.value(1).startsWith(QLatin1String("--")) ? 5 : arguments.value(1, "5").toInt();
    return runParent(qMax(1, runs), !arguments.contains(QStringLiteral("--loaded-only")),
                     !arguments.contains(QStringLiteral("--quiet-only")));
}
