// A video in a display window larger than itself, the usual case on a
// 1920x1080 screen, and cheap drawing beside content that may draw with
// OpenGL. Built once per program's back end (bench_videowindow: the first
// program; bench_videowindow_embedded: the native-window player).
//
// Part one: a 15 s 1920x1080 clip at 30 fps in a 960x540 area in the middle
// of a 1920x1080 display window, against libmpv alone drawing a 960x540
// widget at the same place of a 1920x1080 window (the render API into an
// OpenGL widget, or "wid" into a native window). The frames that reach the
// screen are counted by a reader of the X server's pixels in a process of
// its own (ScreenFrameCounter.h), beside the frames libmpv says it dropped,
// the child's CPU and the X server's. Runs alternate between the two.
//
// Part two (--ticker): CPU of the program's processes (the web engine's
// too) and of the X server over 10 s, after 3 s to settle, for a ticker
// (a rolling text 1920x100 at the bottom), a local page (1920x980 above
// it), a video (960x540), and the ticker beside each of the two.
//
// Pin the program and its X server to two cores and the reader to a third:
//     taskset -c 6,7 xvfb-run -a -s "-screen 0 1920x1080x24 -extension MIT-SHM"
//         build/bench/bench_videowindow [runs] [--reader-cpu 5] [--ticker] [--baseline NAME=VALUE,...]
// (+extension MIT-SHM for the server's shared memory; it is on by default).

#include "BenchMeasure.h"
#include "BenchSupport.h"
#include "ScreenFrameCounter.h"
#include "VideoBench.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/OpenGlWindows.h"
#include "playback/PlayLog.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <sched.h>

namespace {

using BenchMeasure::cpuSecondsOf;
using BenchMeasure::cpuSecondsOfTree;
using BenchSupport::areaRecord;
using BenchSupport::itemIn;
using namespace VideoBench;

constexpr int kClipSeconds = 15;
const QRect kVideoPlace(480, 270, 960, 540);
// The clip's changing patch is its top-left 320x320, a sixth of its width: 160x160 in the area.
const QPoint kPatchCentre = kVideoPlace.topLeft() + QPoint(80, 80);

std::atomic<bool> readerStop{false};

PlayerWatch watch;

// A display window of 1920x1080 playing one item per area.
class DisplayUnderTest
{
public:
    DisplayUnderTest() : m_display(QStringLiteral("Bench"), nullptr)
    {
        m_display.setGeometry(0, 0, 1920, 1080);
        m_display.playing = true;
        m_display.show();
    }
    ~DisplayUnderTest()
    {
        while (!m_display.playWindows.isEmpty())
            m_display.removePlayWindow(m_display.playWindows.last());
        qDeleteAll(m_items);
        qDeleteAll(m_windows);
    }
    QVLedMediaObject *add(const QString &name, const QRect &place, const QString &kind)
    {
        m_windows << areaRecord(name, place);
        m_display.addCommonWin(false, m_windows.last(), SegmentType::General);
        m_display.updateWindowGeometry(m_windows.last());
        m_items << itemIn(*m_windows.last(), kind);
        m_display.playWindows.last()->mediaList = {m_items.last()};
        return m_items.last();
    }
    void start()
    {
        for (CommonPlayWindow *area : qAsConst(m_display.playWindows))
            area->startRealPlay();
    }
    MainPlayBKLabel &display() { return m_display; }

private:
    MainPlayBKLabel m_display;
    QList<CommonWinObject *> m_windows;
    QList<QVLedMediaObject *> m_items;
};

int runProduct(const QString &clip)
{
    OpenGlWindows::allow(); // as for a schedule that holds a video
    DisplayUnderTest display;
    QVLedMediaObject *video = display.add(QStringLiteral("Video"), kVideoPlace, MediaKind::Video);
    video->video.path = clip;
    video->video.duration = QTime(0, 0).addSecs(kClipSeconds);
    QObject::connect(&display.display(), &MainPlayBKLabel::sigCurProgramRealPlayEnd, qApp, &QCoreApplication::quit);
    display.start();
    CommonPlayWindow *area = display.display().playWindows.value(0);
    QTimer poll;
    watch.readEvery200Ms(poll, [area](const char *name) { return areaPlayerText(area, name); });
    return qApp->exec();
}

#ifndef QV_EMBEDDED_BUILD
// libmpv alone: its render API into a 960x540 OpenGL widget of a 1920x1080 window.
int runBaseline(const QString &clip)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background:black"));
    window.setGeometry(0, 0, 1920, 1080);
    auto *widget = new BareRenderWidget(clip, &window);
    widget->setGeometry(kVideoPlace);
    window.show();
    QTimer poll;
    watch.readEvery200Ms(poll, [widget](const char *name) { return mpvText(widget->handle(), name); });
    return qApp->exec();
}
#else
// libmpv alone: "wid" into a 960x540 native window of a 1920x1080 window.
int runBaseline(const QString &clip)
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QWidget window;
    window.setStyleSheet(QStringLiteral("background:black"));
    window.setGeometry(0, 0, 1920, 1080);
    auto *surface = new QWidget(&window);
    surface->setGeometry(kVideoPlace);
    surface->setAttribute(Qt::WA_DontCreateNativeAncestors);
    surface->setAttribute(Qt::WA_NativeWindow);
    window.show();
    mpv_handle *mpv = bareMpv({{"hwdec", "yes"}, {"gpu-sw", "yes"}, {"ao", "null"}});
    int64_t wid = qint64(surface->winId());
    mpv_set_option(mpv, "wid", MPV_FORMAT_INT64, &wid);
    return playAlone(mpv, clip, watch);
}
#endif

// Part two: one display window with the areas `mode` names; prints the CPU of
// the program's processes and of the X server over 10 s, after 3 s to settle.
int runBeside(const QString &mode, const QString &clip, const QString &page)
{
    const bool ticker = mode.contains(QLatin1String("ticker"));
    const bool withPage = mode.contains(QLatin1String("page"));
    const bool withVideo = mode.contains(QLatin1String("video"));
    if (withPage || withVideo)
        OpenGlWindows::allow();
    DisplayUnderTest display;
    if (ticker) {
        QVLedMediaObject *text
            = display.add(QStringLiteral("Ticker"), QRect(0, 980, 1920, 100), MediaKind::ScrollingText);
        text->text.text = QStringLiteral("Spring sale on the second floor: everything half price until Sunday. ");
        text->text.fontSize = 32;
        text->text.rollingSpeed = 10;
        text->text.completePlay = false;
        text->text.playDuration = QTime(1, 0, 0);
    }
    if (withPage) {
        QVLedMediaObject *url = display.add(QStringLiteral("Page"), QRect(0, 0, 1920, 980), MediaKind::Url);
        url->url.address = page;
        url->url.playTime = QTime(1, 0, 0);
    }
    if (withVideo) {
        QVLedMediaObject *video = display.add(QStringLiteral("Video"), kVideoPlace, MediaKind::Video);
        video->video.path = clip;
        video->video.duration = QTime(0, 0).addSecs(kClipSeconds);
    }
    display.start();
    const QString server = displayServer();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ownBefore = cpuSecondsOfTree(), serverBefore = cpuSecondsOf(server);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("RESULT %s %.2f %.2f\n", qPrintable(mode), cpuSecondsOfTree() - ownBefore,
                cpuSecondsOf(server) - serverBefore);
    std::fflush(stdout);
    return 0;
}

int runReader(int cpu)
{
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    std::signal(SIGTERM, [](int) { readerStop = true; });
    const ScreenFrameCounter::Count count = ScreenFrameCounter::count(kPatchCentre, readerStop);
    std::printf("RESULT reader %d %d %.0f\n", count.changes, count.reads, count.firstToLastMs);
    std::fflush(stdout);
    return 0;
}

QStringList resultOf(QProcess &child)
{
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT"))
            return QString::fromUtf8(line).split(' ').mid(1);
    }
    return {};
}

QProcess *startChild(const QStringList &arguments)
{
    auto *child = new QProcess;
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + arguments);
    child->waitForStarted();
    return child;
}

bool makeClip(const QString &path)
{
    // testsrc2 with a 320x320 patch at its top left whose colour jumps at every frame.
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v",
                  "error",
                  "-y",
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=1920x1080:rate=30",
                  "-f",
                  "lavfi",
                  "-i",
                  "color=size=320x320:rate=30,geq=r='mod(N*97,256)':g='mod(N*53+128,256)':b='mod(N*151+64,256)'",
                  "-filter_complex",
                  "[0][1]overlay=0:0:shortest=1",
                  "-t",
                  QString::number(kClipSeconds),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "veryfast",
                  "-pix_fmt",
                  "yuv420p",
                  path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

void runVideoPart(const QString &clip, int runs, int readerCpu, const QString &server)
{
    const char *modes[2] = {"product", "baseline"};
    QList<double> shown[2], cpu[2], withServer[2], drops[2];
    for (int round = 0; round < runs; ++round) {
        for (int m = 0; m < 2; ++m) {
            QProcess *reader = startChild({"reader", QString::number(readerCpu)});
            const double serverBefore = cpuSecondsOf(server);
            QProcess *player = startChild({modes[m], clip});
            player->waitForFinished(300000);
            const double serverCpu = cpuSecondsOf(server) - serverBefore;
            reader->terminate();
            reader->waitForFinished(10000);
            const QStringList played = resultOf(*player), counted = resultOf(*reader);
            delete player;
            delete reader;
            const double frames = counted.value(1).toDouble();
            std::printf("%-8s run %d: frames shown %4.0f of %d (%5.1f/s, %s reads)  libmpv drops %4s  cpu %6s s  "
                        "X server %6.2f s  output %s\n",
                        modes[m], round + 1, frames, kClipSeconds * 30, frames / kClipSeconds,
                        qPrintable(counted.value(2, "?")), qPrintable(played.value(3, "?")),
                        qPrintable(played.value(1, "?")), serverCpu, qPrintable(played.value(4, "?")));
            std::fflush(stdout);
            shown[m] << frames;
            cpu[m] << played.value(1).toDouble();
            withServer[m] << played.value(1).toDouble() + serverCpu;
            drops[m] << played.value(3).toDouble();
        }
    }
    for (int m = 0; m < 2; ++m)
        std::printf("median %-8s frames shown %.0f of %d, libmpv drops %.0f, cpu %.2f s, with X server %.2f s\n",
                    modes[m], median(shown[m]), kClipSeconds * 30, median(drops[m]), median(cpu[m]),
                    median(withServer[m]));
    std::printf("ratio    cpu %.3f, with X server %.3f\n", median(cpu[0]) / qMax(0.01, median(cpu[1])),
                median(withServer[0]) / qMax(0.01, median(withServer[1])));
    std::fflush(stdout);
}

void runTickerPart(const QString &clip, const QString &page, int runs)
{
    const QStringList modes{"ticker", "page", "tickerpage", "video", "tickervideo"};
    QMap<QString, QList<double>> own, server;
    for (int round = 0; round < runs; ++round) {
        for (const QString &mode : modes) {
            QProcess *child = startChild({mode, clip, page});
            child->waitForFinished(120000);
            const QStringList result = resultOf(*child);
            delete child;
            std::printf("%-12s run %d: program %6s s  X server %6s s per 10 s\n", qPrintable(mode), round + 1,
                        qPrintable(result.value(1, "?")), qPrintable(result.value(2, "?")));
            std::fflush(stdout);
            own[mode] << result.value(1).toDouble();
            server[mode] << result.value(2).toDouble();
        }
    }
    for (const QString &mode : modes)
        std::printf("median %-12s program %.2f s, X server %.2f s, both %.2f s per 10 s\n", qPrintable(mode),
                    median(own[mode]), median(server[mode]), median(own[mode]) + median(server[mode]));
    for (const QString neighbour : {"page", "video"}) {
        const double alone = median(own[neighbour]) + median(server[neighbour]);
        const double tickerAlone = median(own["ticker"]) + median(server["ticker"]);
        const double both = median(own["ticker" + neighbour]) + median(server["ticker" + neighbour]);
        std::printf("ticker beside the %s costs %.2f s (with X server), %.2fx the ticker alone\n",
                    qPrintable(neighbour), both - alone, (both - alone) / qMax(0.01, tickerAlone));
    }
}

int runParent(int runs, int readerCpu, bool ticker)
{
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    std::printf("making a %d s 1920x1080 H.264 clip at 30 fps with a patch that changes at every frame...\n",
                kClipSeconds);
    std::fflush(stdout);
    if (!makeClip(clip)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    const QString server = displayServer();
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    QStringList cpus;
    for (int i = 0; i < CPU_SETSIZE; ++i) {
        if (CPU_ISSET(i, &allowed))
            cpus << QString::number(i);
    }
    std::printf("program on cpus %s, reader on cpu %d, X server %s; baseline options \"%s\"\n",
                qPrintable(cpus.join(',')), readerCpu, server.isEmpty() ? "not found" : qPrintable("pid " + server),
                qgetenv(kBaselineOptions).constData());
    if (!ticker) {
        runVideoPart(clip, runs, readerCpu, server);
        return 0;
    }
    const QString page = dir.filePath("page.html");
    QFile file(page);
    file.open(QIODevice::WriteOnly);
    file.write("<html><body style='background:#114;color:white;font:48px sans-serif'><h1>Opening hours</h1>"
               "<p>Monday to Friday 9:00 to 20:00</p><p>Saturday 10:00 to 18:00</p></body></html>");
    file.close();
    runTickerPart(clip, page, runs);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool reader = argc > 2 && qstrcmp(argv[1], "--child") == 0 && qstrcmp(argv[2], "reader") == 0;
    if (reader)
        return runReader(argc > 3 ? std::atoi(argv[3]) : -1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--child")) {
        VideoSettings::setOverride("ao", "null");
        QTemporaryDir dir;
        PlayLog::setDatabasePath(dir.filePath("log.db"));
        const QString mode = arguments.value(2);
        if (mode != QLatin1String("baseline"))
            OpenGlWindows::makeRasterUntilNeeded(); // as the program starts
        int rc = 0;
        if (mode == QLatin1String("product") || mode == QLatin1String("baseline")) {
            rc = mode == QLatin1String("product") ? runProduct(arguments.value(3)) : runBaseline(arguments.value(3));
            std::printf("RESULT %s %.2f 0 %ld %s\n", qPrintable(mode), BenchMeasure::cpuSeconds(), watch.drops,
                        qPrintable(watch.output.isEmpty() ? QStringLiteral("?") : watch.output));
            std::fflush(stdout);
        } else {
            rc = runBeside(mode, arguments.value(3), arguments.value(4));
        }
        PlayLog::shutdown();
        return rc;
    }
    const int at = arguments.indexOf(QStringLiteral("--baseline"));
    qputenv(kBaselineOptions, at >= 0 ? arguments.value(at + 1).toLocal8Bit() : QByteArray());
    const int cpuAt = arguments.indexOf(QStringLiteral("--reader-cpu"));
    const int readerCpu = cpuAt >= 0 ? arguments.value(cpuAt + 1).toInt() : -1;
    const int runs = arguments.value(1).startsWith(QLatin1String("--")) ? 3 : arguments.value(1, "3").toInt();
    return runParent(qMax(1, runs), readerCpu, arguments.contains(QStringLiteral("--ticker")));
}
