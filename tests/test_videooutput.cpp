// What each program asks of libmpv's outputs, against a real libmpv, built
// once per program's back end: the hardware decoders and sound outputs are
// tried at the run's first video only (later starts add no lines to the log,
// so a file that breaks midway still has its error logged); the video output
// is the one the display calls for ("x11" or "gpu", or the render API's
// "libmpv"), in a display window made with OpenGL or made again for the
// video, and said once a run; the first program's GUI thread draws only
// frames libmpv reported ready, and none where the pictures are made on a
// thread of their own.
//
// The order of the tests matters: the first one sees the run's first video.

#include "base/AppContext.h"
#include "playback/OpenGlWindows.h"
#include "playback/video/PlayLabel.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"
#include "support/VideoPlay.h"

#include <QFile>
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

} // namespace

class VideoOutputTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip, m_breaking;
    std::unique_ptr<MessageLog> m_runLog; // the whole run's lines

private slots:
    void initTestCase()
    {
        m_runLog = std::make_unique<MessageLog>();
        VideoClips::prepareLibmpv();
        // As in the field: libmpv tries its sound outputs, and hardware decoding is asked for.
        VideoSettings::setOverride("ao", QByteArray());
        AppContext::HardDecode = 1;
        // H.264 with sound: the codec libmpv tries to decode in hardware.
        m_clip = m_dir.filePath("clip.mkv");
        QProcess ffmpeg;
        ffmpeg.start(
            "ffmpeg",
            {"-v",      "error",    "-y",      "-f",           "lavfi",     "-i",  "testsrc2=size=160x120:rate=25",
             "-f",      "lavfi",    "-i",      "sine=r=44100", "-t",        "1",   "-c:v",
             "libx264", "-pix_fmt", "yuv420p", "-c:a",         "pcm_s16le", m_clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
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
        m_runLog.reset();
    }

    // The run's first videos: what libmpv tries on the first start comes back
    // at none of the later ones. (On a busy machine the second may begin
    // before the first has its answer and try everything as well.)
    void decodersAndSoundOutputsAreTriedOncePerRun()
    {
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
        const int firstStarts = errors();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(kStarts), 20000);
        QVERIFY2(errors() == firstStarts, qPrintable(log.texts("qv.video").join('\n')));

        // The damaged half is told, well inside the log's budget.
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(kStarts + 1), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(errors() > firstStarts, qPrintable(log.texts("qv.video").join('\n')), 10000);
        QCOMPARE(log.count(QtWarningMsg, "qv.video", "further messages left out"), 0);
        const QList<QStringList> rows = PlayFixture::loggedRows();
        QCOMPARE(rows.size(), kStarts + 1);
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
#ifdef QT_NO_DEBUG
        // The play log's own debug line stays out of a release build's log.
        QCOMPARE(m_runLog->count(QtDebugMsg, "qv.playback", "success!!"), 0);
#endif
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
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
            QCOMPARE(PlayFixture::loggedRows().value(0).value(6), QStringLiteral("success"));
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
        const QList<QStringList> rows = PlayFixture::loggedRows();
        QVERIFY(!rows.isEmpty());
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
