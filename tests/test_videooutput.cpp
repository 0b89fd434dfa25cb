// What each program asks of libmpv's outputs, against a real libmpv, built
// once per program's back end: every file asks for hardware decoding, and a
// sound output that failed is tried again once a sound device appears or a
// minute after; what those tries write (libmpv and the libraries under it)
// reaches the log once while its reason stays and never the terminal, so a
// file that breaks midway still has its error logged; the video output is
// the one the display calls for ("x11" or "gpu", or the render API's
// "libmpv"), in a display window made with OpenGL or made again for the
// video, and said once a run; the first program's GUI thread draws only
// frames libmpv reported ready, and none where the pictures are made on a
// thread of their own.
//
// The order of the tests matters: the first one sees the run's first video.
// The machine has no sound card: a sound server that appears is played by a
// socket of the test where PulseAudio's would be, which refuses what comes.

#include "base/AppContext.h"
#include "playback/OpenGlWindows.h"
#include "playback/video/PlayLabel.h"
#include "support/CapturedOutput.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"
#include "support/VideoPlay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QOpenGLWidget>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <mpv/render.h>

#include <atomic>
#include <dlfcn.h>

// The renderer's entry points, seen before libmpv's (the test program exports
// them): a drawing call is counted as blind unless the update that came
// before it reported a frame.
namespace RendererCalls {
std::atomic<int> drawn{0};
std::atomic<int> blind{0};
std::atomic<int> onGuiThread{0};
std::atomic<bool> frameReported{false};

template <typename Function>
Function real(const char *name)
{
    static void *library = dlopen("libmpv.so.2", RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<Function>(library ? dlsym(library, name) : nullptr);
}
} // namespace RendererCalls

extern "C" Q_DECL_EXPORT uint64_t mpv_render_context_update(mpv_render_context *context)
{
    using Update = uint64_t (*)(mpv_render_context *);
    static const Update update = RendererCalls::real<Update>("mpv_render_context_update");
    const uint64_t flags = update(context);
    if (flags & MPV_RENDER_UPDATE_FRAME)
        RendererCalls::frameReported = true;
    return flags;
}

extern "C" Q_DECL_EXPORT int mpv_render_context_render(mpv_render_context *context, mpv_render_param *params)
{
    using Render = int (*)(mpv_render_context *, mpv_render_param *);
    static const Render render = RendererCalls::real<Render>("mpv_render_context_render");
    if (RendererCalls::frameReported.exchange(false))
        ++RendererCalls::drawn;
    else
        ++RendererCalls::blind;
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++RendererCalls::onGuiThread;
    return render(context, params);
}

namespace {

// Counts, paint by paint of a window, the paints of the video's surface (one
// a frame) that came in a paint that also drew the window's animation (a
// small widget of its own) and those that came in a paint without it.
class PaintSharing : public QObject
{
public:
    PaintSharing(QWidget *window, QWidget *surface)
        : m_window(window), m_surface(surface), m_animation(new Animation(window, &m_animated))
    {
        m_animation->setGeometry(0, 0, 40, 20);
        m_animation->show();
        window->installEventFilter(this);
        surface->installEventFilter(this);
    }
    ~PaintSharing() override
    {
        m_window->removeEventFilter(this);
        m_surface->removeEventFilter(this);
        delete m_animation;
    }
    QWidget *animation() const { return m_animation; }

    int shared = 0;
    int lonely = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // What the last paint drew is known when the next one is asked.
        if (watched == m_surface && event->type() == QEvent::Paint)
            m_surfacePainted = true;
        if (watched == m_window && event->type() == QEvent::UpdateRequest) {
            if (m_surfacePainted)
                ++(m_animated ? shared : lonely);
            m_surfacePainted = false;
            m_animated = false;
        }
        return false;
    }

private:
    class Animation : public QWidget
    {
    public:
        Animation(QWidget *parent, bool *painted) : QWidget(parent), m_painted(painted) { }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            *m_painted = true;
            QPainter(this).fillRect(rect(), QColor::fromHsv(int(++m_step * 7 % 360), 255, 255));
        }

    private:
        bool *m_painted;
        int m_step = 0;
    };

    QWidget *m_window;
    QWidget *m_surface;
    bool m_animated = false;
    bool m_surfacePainted = false;
    QWidget *m_animation;
};

// The widget that fills the label and shows its frames (an OpenGL widget or a picture widget).
QWidget *surfaceOf(PlayLabel *player)
{
    return player ? player->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The output the display's facts call for.
QString expectedOutput()
{
#ifdef QV_EMBEDDED_BUILD
    return QString::fromLatin1(VideoOutputs::nativeWindowOutput(VideoSettings::forPlayer().display));
#else
    return QStringLiteral("libmpv"); // the render API, into OpenGL or into pictures
#endif
}

// The hardware decoding a file asks for where it may use it.
QString hardwareDecoding()
{
#ifdef QV_EMBEDDED_BUILD
    return QStringLiteral("yes");
#else
    // Frames drawn into pictures are copied back from the decoder.
    return VideoOutputs::renderThroughOpenGl(VideoSettings::forPlayer().display) ? QStringLiteral("auto")
                                                                                  : QStringLiteral("auto-copy");
#endif
}

// What libmpv and the libraries under it write about the outputs and
// decoders they try, as the log has it.
int triedOutputLines(const MessageLog &log)
{
    int lines = 0;
    for (const QString &text : log.texts("qv.video")) {
        for (const char *tried : {"[ao", "audio device", "ALSA:", "PipeWire:", "Wayland:", "AVHWDeviceContext",
                                  "libcuda", "v4l2m2m", "Could not open codec", "[vaapi]", "[vo", "[libmpv_render]"}) {
            if (text.contains(QLatin1String(tried))) {
                ++lines;
                break;
            }
        }
    }
    return lines;
}

// A sound server's socket where PulseAudio's client looks for it: it takes
// each connection and closes it, so every output tried fails.
class RefusingSoundServer
{
public:
    explicit RefusingSoundServer(const QString &path) : m_path(path)
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                socket->abort();
                socket->deleteLater();
            }
        });
    }
    // The server starts: its socket appears.
    bool listen()
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QLocalServer::removeServer(m_path);
        return m_server.listen(m_path);
    }
    int connections = 0;

private:
    const QString m_path;
    QLocalServer m_server;
};

} // namespace

class VideoOutputTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip, m_longClip, m_breaking, m_hevc, m_vp9;
    std::unique_ptr<MessageLog> m_runLog; // the whole run's lines

    // ffmpeg: a clip with sound in a codec libmpv tries to decode in hardware (H.264 by default).
    static bool makeClip(const QString &path, int seconds, const QString &encoder = QStringLiteral("libx264"))
    {
        QProcess ffmpeg;
        const QStringList sources = QStringLiteral("-v error -y -f lavfi -i testsrc2=size=160x120:rate=25 -f lavfi "
                                                   "-i sine=r=44100 -pix_fmt yuv420p -c:a pcm_s16le")
                                        .split(' ');
        ffmpeg.start("ffmpeg", sources + QStringList{"-t", QString::number(seconds), "-c:v", encoder, path});
        return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
    }

    // The hardware decoding the file playing in `area` asked for, once its decoder stands.
    static QString askedDecoding(CommonPlayWindow *area)
    {
        PlayLabel *player = area->videoPlayer();
        [player] { QTRY_VERIFY_WITH_TIMEOUT(!player->propertyText("hwdec-current").isEmpty(), 20000); }();
        return player->propertyText("hwdec");
    }

private slots:
    void initTestCase()
    {
        m_runLog = std::make_unique<MessageLog>();
        // The user's runtime folder, where sound servers put their sockets, is the test's.
        QVERIFY(QDir(m_dir.path()).mkdir("runtime"));
        QFile(m_dir.filePath("runtime"))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath("runtime").toUtf8());
        VideoClips::prepareLibmpv();
        // As in the field: libmpv tries its sound outputs, and hardware decoding is asked for.
        VideoSettings::setOverride("ao", QByteArray());
        AppContext::HardDecode = 1;
        m_clip = m_dir.filePath("clip.mkv");
        QVERIFY(makeClip(m_clip, 1));
        // Long enough for the test to act while it plays.
        m_longClip = m_dir.filePath("long.mkv");
        QVERIFY(makeClip(m_longClip, 3));
        m_hevc = m_dir.filePath("hevc.mkv");
        QVERIFY(makeClip(m_hevc, 1, "libx265"));
        m_vp9 = m_dir.filePath("vp9.mkv");
        QVERIFY(makeClip(m_vp9, 1, "libvpx-vp9"));
        QProcess ffmpeg;
        // Four seconds of MPEG-TS with a few packets' payloads damaged in its second half.
        m_breaking = m_dir.filePath("breaking.ts");
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-t", "4",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p", "-f", "mpegts", m_breaking});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        QFile file(m_breaking);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        constexpr int kPacket = 188;
        const int packets = bytes.size() / kPacket;
        for (int packet = packets / 2; packet < packets; packet += 8) {
            for (int i = packet * kPacket + 20; i < (packet + 1) * kPacket; i += 7)
                bytes[i] = char(bytes.at(i) ^ 0x55);
        }
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    }

    void cleanupTestCase()
    {
        VideoSettings::setOverride("ao", "null");
        VideoSettings::setOutputRetryMs(VideoSettings::kOutputRetryMs);
        m_runLog.reset();
    }

    // The run's first videos, each trying the sound outputs and the hardware
    // decoders again (a retry delay of 0): what the tries write reaches the
    // log at the first start and at none of the later ones; what the
    // libraries write themselves is caught there too, not on the terminal.
    void triedOutputsAndDecodersAreWrittenOnceWhileTheirReasonStays()
    {
        CapturedOutput terminal;
        VideoSettings::setOutputRetryMs(0);
        constexpr int kStarts = 6;
        QStringList paths;
        for (int i = 0; i < kStarts; ++i)
            paths << m_clip;
        VideoPlay play(paths << m_breaking << QString());
        const MessageLog &log = *m_runLog;
        // What libmpv calls errors: its failed tries are among them.
        auto errors = [&log] {
            return log.count(QtWarningMsg, "qv.video", "libmpv error")
                   + log.count(QtWarningMsg, "qv.video", "libmpv fatal");
        };
        CommonPlayWindow *area = play.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(2), 20000);
        const int firstStarts = triedOutputLines(log);
        // The libraries' own lines are in the log, not on the terminal.
        QVERIFY2(log.count(QtWarningMsg, "qv.video", "ALSA:") > 0, qPrintable(log.texts("qv.video").join('\n')));
        for (int i = 3; i < kStarts; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(i), 20000);
            QCOMPARE(askedDecoding(area), hardwareDecoding());
        }
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(kStarts), 20000);
        QVERIFY2(triedOutputLines(log) == firstStarts, qPrintable(log.texts("qv.video").join('\n')));
        const int beforeDamage = errors();

        // The damaged half is told, well inside the log's budget.
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(kStarts + 1), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(errors() > beforeDamage, qPrintable(log.texts("qv.video").join('\n')), 10000);
        QCOMPARE(log.count(QtWarningMsg, "qv.video", "further messages left out"), 0);
        // The damaged clip's row ends when the text after it shows; the text's own ends 5 s later.
        QTRY_COMPARE_WITH_TIMEOUT(PlayFixture::loggedRows().size(), kStarts + 1, 20000);
        const QList<QStringList> rows = PlayFixture::loggedRows();
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
        // (libvdpau and the CUDA loader print straight to the terminal: nothing can catch them.)
        const QByteArray written = terminal.text();
        for (const char *caught : {"ALSA lib", "pw.conf", "XDG_RUNTIME_DIR"})
            QVERIFY2(!written.contains(caught), written.constData());
#ifdef QT_NO_DEBUG
        // The play log's own debug line stays out of a release build's log.
        QCOMPARE(m_runLog->count(QtDebugMsg, "qv.playback", "success!!"), 0);
#endif
    }

    // After the sound outputs failed, videos play with the null output and
    // try nothing, until a sound server appears (its socket); then the next
    // video tries it, and once it failed again, a video a minute later does.
    void aSoundServerThatAppearsIsTriedByTheNextVideo()
    {
        VideoSettings::setOutputRetryMs(600000); // the sound failed in the test before
        RefusingSoundServer server(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
        int tried = 0;
        {
            VideoPlay play({m_longClip, m_longClip, m_longClip, QString()});
            CommonPlayWindow *area = play.start();
            auto currentOutput = [area] { return area->videoPlayer()->propertyText("current-ao"); };
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(0), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(currentOutput(), QString("null"), 20000);

            QVERIFY(server.listen());
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(server.connections > 0, 20000);
            // Its sound outputs are tried before it plays.
            QTRY_VERIFY_WITH_TIMEOUT(area->videoPlayer()->propertyText("time-pos").toDouble() > 0.5, 20000);
            tried = server.connections;

            // Tried and failed again: the next video tries nothing.
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(2), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(currentOutput(), QString("null"), 20000);
            QCOMPARE(server.connections, tried);
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(3), 20000);
        }

        // The retry delay passes.
        VideoSettings::setOutputRetryMs(1000);
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY_WITH_TIMEOUT(since.elapsed() > 1000, 20000);
        VideoPlay later({m_clip, QString()});
        CommonPlayWindow *laterArea = later.start();
        QTRY_VERIFY_WITH_TIMEOUT(laterArea->currentItem == later.item(1), 20000);
        QVERIFY2(server.connections > tried, qPrintable(QString::number(server.connections)));
        VideoSettings::setOutputRetryMs(VideoSettings::kOutputRetryMs);
    }

    // A file no hardware decoder takes (HEVC here) changes nothing for a
    // file of another codec; files of its own codec decode in software until
    // the retry delay has passed, and meanwhile nothing is tried: the
    // terminal gets nothing at all.
    void hardwareDecodingIsTriedAgainByCodecAfterTheRetryDelay()
    {
        VideoSettings::setOutputRetryMs(600000);
        {
            VideoPlay play({m_hevc, m_vp9, m_hevc, m_vp9, QString()});
            CommonPlayWindow *area = play.start();
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(0), 20000);
            QCOMPARE(askedDecoding(area), hardwareDecoding());
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
            QCOMPARE(askedDecoding(area), hardwareDecoding());
            CapturedOutput terminal;
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(2), 20000);
            QCOMPARE(askedDecoding(area), QString("no"));
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(3), 20000);
            QCOMPARE(askedDecoding(area), QString("no"));
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(4), 20000);
            const QByteArray written = terminal.text();
            QVERIFY2(written.isEmpty(), written.constData());
        }
        // The delay passes (the second failure in a row waits twice as long).
        VideoSettings::setOutputRetryMs(1000);
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY_WITH_TIMEOUT(since.elapsed() > 1000, 20000);
        VideoPlay later({m_hevc, m_hevc, QString()});
        CommonPlayWindow *area = later.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == later.item(0), 20000);
        QCOMPARE(askedDecoding(area), hardwareDecoding());
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == later.item(1), 20000);
        QCOMPARE(askedDecoding(area), QString("no"));
        VideoSettings::setOutputRetryMs(VideoSettings::kOutputRetryMs);
    }

    // Made without OpenGL (the display window is made again for the video) or with it.
    void drawsWithItsOutputWhateverTheDisplayWindowWasMadeAs()
    {
        for (const bool raster : {true, false}) {
            if (raster)
                OpenGlWindows::makeRasterUntilNeeded();
            VideoPlay play({m_clip, QString()});
            MainPlayBKLabel *display = play.f.w->displayWindows.value(0);
            QVERIFY(QTest::qWaitForWindowExposed(display, 20000));
            QCOMPARE(OpenGlWindows::canShow(display), !raster);
            CommonPlayWindow *area = play.start();
            OpenGlWindows::allow();
            QVERIFY(OpenGlWindows::canShow(display));
            PlayLabel *player = area->videoPlayer();
            QVERIFY(player);
            QTRY_VERIFY_WITH_TIMEOUT(!player->propertyText("current-vo").isEmpty(), 20000);
            QCOMPARE(player->propertyText("current-vo"), expectedOutput());
            // Nothing hands a path to an outside program.
            QCOMPARE(player->propertyText("ytdl"), QString("no"));
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
            // The clip's row ends when the text after it shows.
            QTRY_COMPARE_WITH_TIMEOUT(PlayFixture::loggedRows().value(0).value(6), QStringLiteral("success"), 20000);
        }
        // Said once a run, by whichever player drew first.
        QCOMPARE(m_runLog->count(QtInfoMsg, "qv.video", "video output"), 1);
        QCOMPARE(m_runLog->count(QtInfoMsg, "qv.video", "video output " + expectedOutput()), 1);
    }

    // Qt paints the surface for its own reasons too (here a flood of
    // repaints); none of them may call libmpv's renderer without a frame.
    void theGuiThreadDrawsOnlyFramesLibmpvReportedReady()
    {
#ifdef QV_EMBEDDED_BUILD
        QSKIP("libmpv draws this program's videos on its own thread");
#endif
        VideoPlay play({m_clip, m_clip, QString()});
        CommonPlayWindow *area = play.start();
        QWidget *surface = surfaceOf(area->videoPlayer());
        QVERIFY(surface);
        const bool openGl = qobject_cast<QOpenGLWidget *>(surface);
        RendererCalls::drawn = 0;
        RendererCalls::blind = 0;
        RendererCalls::onGuiThread = 0;
        QTimer repaints;
        QObject::connect(&repaints, &QTimer::timeout, surface, [surface] { surface->update(); });
        repaints.start(3);
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(2), 20000);
        repaints.stop();
        QVERIFY2(RendererCalls::drawn >= 10, qPrintable(QString::number(RendererCalls::drawn)));
        if (openGl)
            QCOMPARE(RendererCalls::blind.load(), 0);
        else // its own thread makes the pictures, and draws one again at a new size
            QCOMPARE(RendererCalls::onGuiThread.load(), 0);
    }

    // On a machine whose sound output cannot open, libmpv ends every file that
    // had sound with that error, even one whose pictures played to the end:
    // the showing was on the screen and is logged as played.
    void aVideoWhoseSoundCannotOpenIsPlayedToItsEnd()
    {
        VideoSettings::setOverride("ao", "pcm");
        VideoSettings::setOverride("ao-pcm-file", m_dir.filePath("no such folder/sound.wav").toUtf8());
        VideoPlay play({m_clip, QString()});
        play.item(0)->video.duration = QTime(0, 0, 3); // the file's own end comes first
        CommonPlayWindow *area = play.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        VideoSettings::setOverride("ao", QByteArray());
        VideoSettings::setOverride("ao-pcm-file", QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(!PlayFixture::loggedRows().isEmpty(), 20000); // once the text after it shows
        const QList<QStringList> rows = PlayFixture::loggedRows();
        QCOMPARE(rows.last().value(6), QStringLiteral("success"));
    }

    // A rolling text or any other animation keeps the window painting every
    // screen frame: the video's frames are drawn in those paints, not in
    // paints of their own, each of which would compose the whole window again.
    void framesRideOnTheWindowsPaintsWhileItAnimates()
    {
#ifdef QV_EMBEDDED_BUILD
        QSKIP("libmpv draws this program's videos in a window of its own");
#endif
        VideoPlay play({m_clip, m_clip, m_clip, QString()});
        CommonPlayWindow *area = play.start();
        QWidget *surface = surfaceOf(area->videoPlayer());
        QVERIFY(surface);
        PaintSharing sharing(surface->window(), surface);
        QWidget *animation = sharing.animation();
        QTimer frames;
        frames.setTimerType(Qt::PreciseTimer);
        QObject::connect(&frames, &QTimer::timeout, animation, [animation] { animation->update(); });
        frames.start(16);
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(3), 20000);
        frames.stop();
        const QString counts
            = QStringLiteral("video frames drawn in the animation's paints: %1, in paints of their own: %2")
                  .arg(sharing.shared)
                  .arg(sharing.lonely);
        QVERIFY2(sharing.shared >= 20, qPrintable(counts));
        QVERIFY2(sharing.shared >= 3 * sharing.lonely, qPrintable(counts));
    }
};

QTEST_MAIN(VideoOutputTest)
#include "test_videooutput.moc"
