// What a video looks like on the screen under each way a program can draw
// it, chosen from the display's facts (set here as a machine would report
// them), against a real libmpv, built once per program: the first program
// draws into pictures where OpenGL is drawn in software and through an
// OpenGL widget where a graphics card draws it; the second program's libmpv
// takes its "x11" output where OpenGL is drawn in software and the X server
// shares memory, "gpu" elsewhere. Under each: the picture fills the label at
// scale 0 and keeps its aspect at scale 1, a file's rotation is shown, the
// picture stays inside the label's place, the first frame of a file is told
// once it is on the screen, the last one stays after a close or the file's
// end until the next file's first frame replaces it or it is cleared (what
// lies under the label shows then), and the choice is logged once.

#include "playback/video/PlayLabel.h"
#include "playback/video/VideoModule.h"
#include "support/MessageLog.h"
#include "support/VideoClips.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString Software = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
const QString Hardware = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");

bool isRed(const QColor &c)
{
    return c.red() > 170 && c.green() < 90 && c.blue() < 90;
}

bool isBlue(const QColor &c)
{
    return c.blue() > 170 && c.red() < 90 && c.green() < 90;
}

bool isBlack(const QColor &c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The colour of the window under the label, where a test gives it one.
const QString kGround = QStringLiteral("#30a040");
bool isGround(const QColor &c)
{
    return qAbs(c.red() - 0x30) < 30 && qAbs(c.green() - 0xa0) < 30 && qAbs(c.blue() - 0x40) < 30;
}

} // namespace

Q_DECLARE_METATYPE(DisplayFacts)

class VideoPictureTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_red, m_blue, m_shortRed, m_upright, m_turned;
    std::unique_ptr<MessageLog> m_log;

    // A black window with the label at (40, 30), 320 x 120, shown.
    struct Shown
    {
        Shown()
        {
            window.setGeometry(0, 0, 400, 200);
            window.setStyleSheet(QStringLiteral("background:black"));
            label = new PlayLabel(&window);
            label->setGeometry(40, 30, 320, 120);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        }
        QImage screen() const
        {
            const QPoint origin = window.mapToGlobal(QPoint(0, 0));
            return QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), 400, 200).toImage();
        }
        QWidget window;
        PlayLabel *label = nullptr;
    };

    // Opens `next` in the label of `shown`, which holds the last frame of a
    // file: until the next file's first frame is told, every reading of the
    // screen shows the one or the other, and then the next.
    static void takesOverFrom(Shown &shown, const QString &next, bool (*isLast)(const QColor &),
                              bool (*isNext)(const QColor &))
    {
        QSignalSpy firstFrames(shown.label, &PlayLabel::sigFirstFrameShown);
        shown.label->on_file_open(next);
        shown.label->on_file_contiue();
        QElapsedTimer waited;
        waited.start();
        int samples = 0;
        while (firstFrames.isEmpty() && waited.elapsed() < 20000) {
            const QColor seen = shown.screen().pixelColor(200, 90);
            QVERIFY2(isLast(seen) || isNext(seen), qPrintable(seen.name()));
            ++samples;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        QVERIFY(!firstFrames.isEmpty());
        QVERIFY(samples > 0);
#ifdef QV_EMBEDDED_BUILD
        // libmpv draws into the window itself and tells only the position it shows.
        QTRY_VERIFY_WITH_TIMEOUT(isNext(shown.screen().pixelColor(200, 90)), 20000);
#else
        const QColor told = shown.screen().pixelColor(200, 90);
        QVERIFY2(isNext(told), qPrintable(told.name()));
#endif
    }

private slots:
    void initTestCase()
    {
        VideoClips::prepareLibmpv();
        m_log = std::make_unique<MessageLog>();
        m_red = m_dir.filePath("red.avi");
        QVERIFY(VideoClips::make(m_red, "color=c=red:size=160x120:rate=10", 30));
        m_blue = m_dir.filePath("blue.avi");
        QVERIFY(VideoClips::make(m_blue, "color=c=blue:size=160x120:rate=10", 30));
        m_shortRed = m_dir.filePath("short-red.avi");
        QVERIFY(VideoClips::make(m_shortRed, "color=c=red:size=160x120:rate=10", 1));
        // Red on the left, blue on the right; its file says it is shown turned a quarter.
        m_upright = m_dir.filePath("upright.mp4");
        QVERIFY(VideoClips::make(m_upright,
                                 "color=c=red:size=160x120:rate=10,drawbox=x=80:y=0:w=80:h=120:color=blue:t=fill", 30));
        m_turned = m_dir.filePath("turned.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg",
                     {"-v", "error", "-y", "-i", m_upright, "-c", "copy", "-metadata:s:v:0", "rotate=90", m_turned});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    }

    void cleanupTestCase() { m_log.reset(); }

    void showsThePictureAsTheOtherWayWould_data()
    {
        QTest::addColumn<DisplayFacts>("facts");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("openGlWidget");
#ifdef QV_EMBEDDED_BUILD
        QTest::newRow("software OpenGL, shared memory")
            << DisplayFacts{Software, SharedMemory::Shared} << "x11" << false;
        QTest::newRow("software OpenGL, no shared memory")
            << DisplayFacts{Software, SharedMemory::None} << "gpu" << false;
        QTest::newRow("graphics card, shared memory") << DisplayFacts{Hardware, SharedMemory::Shared} << "gpu" << false;
#else
        QTest::newRow("software OpenGL") << DisplayFacts{Software, SharedMemory::Shared} << "libmpv" << false;
        QTest::newRow("graphics card") << DisplayFacts{Hardware, SharedMemory::Shared} << "libmpv" << true;
#endif
    }

    void showsThePictureAsTheOtherWayWould()
    {
        QFETCH(DisplayFacts, facts);
        QFETCH(QString, output);
        QFETCH(bool, openGlWidget);
        VideoSettings::setDisplayFacts(facts);
        Shown shown;
        PlayLabel &label = *shown.label;
        QCOMPARE(label.findChild<QOpenGLWidget *>() != nullptr, openGlWidget);
        label.on_file_open(m_red);
        label.on_file_contiue();
        QTRY_COMPARE_WITH_TIMEOUT(label.propertyText("current-vo"), output, 20000);

        // Scale 1: the 4:3 picture whole, black bars beside it; scale 0: it fills the label.
        auto sample = [&shown](int x, int y) { return shown.screen().pixelColor(x, y); };
        label.on_file_Scale(1);
        QTRY_VERIFY_WITH_TIMEOUT(isRed(sample(200, 90)) && isBlack(sample(48, 90)), 20000);
        label.on_file_Scale(0);
        QTRY_VERIFY_WITH_TIMEOUT(isRed(sample(200, 90)) && isRed(sample(48, 90)) && isRed(sample(352, 90)), 20000);
        // Nothing of it outside the label's place.
        for (const QPoint &outside : {QPoint(36, 90), QPoint(364, 90), QPoint(200, 26), QPoint(200, 154)})
            QVERIFY2(isBlack(sample(outside.x(), outside.y())),
                     qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));

        // Turned by its file, and by the area's rotation: one colour lies above the other.
        auto stacked = [&sample] {
            return (isRed(sample(200, 40)) && isBlue(sample(200, 140)))
                   || (isBlue(sample(200, 40)) && isRed(sample(200, 140)));
        };
        label.on_file_Scale(1);
        label.on_file_open(m_turned);
        label.on_file_contiue();
        QTRY_VERIFY_WITH_TIMEOUT(stacked(), 20000);
        label.on_file_open(m_upright);
        label.on_file_contiue();
        label.video_rotate(90);
        QTRY_VERIFY_WITH_TIMEOUT(stacked(), 20000);
        label.video_rotate(0);
        QTRY_VERIFY_WITH_TIMEOUT(isRed(sample(170, 90)) && isBlue(sample(230, 90)), 20000);
        label.on_file_close();
    }

    // A player that hands over to the next item tells when its first frame
    // is on the screen, and keeps its last frame after a close until it is
    // told to clear it; cleared, it shows nothing of its own, neither a frame
    // nor black, but what lies under it.
    void tellsItsFirstFrameAndKeepsItsLast_data()
    {
        showsThePictureAsTheOtherWayWould_data();
    }

    void tellsItsFirstFrameAndKeepsItsLast()
    {
        QFETCH(DisplayFacts, facts);
        VideoSettings::setDisplayFacts(facts);
        Shown shown;
        PlayLabel &label = *shown.label;
        QSignalSpy firstFrames(&label, &PlayLabel::sigFirstFrameShown);
        label.on_file_Scale(1);
        label.on_file_open(m_red);
        label.on_file_contiue();
        QVERIFY(firstFrames.wait(20000));
        auto centre = [&shown] { return shown.screen().pixelColor(200, 90); };
#ifdef QV_EMBEDDED_BUILD
        // libmpv draws into the window itself and tells only the position it shows.
        QTRY_VERIFY_WITH_TIMEOUT(isRed(centre()), 20000);
#else
        QVERIFY(isRed(centre())); // already on the screen when told
#endif
        QTest::qWait(300);
        QCOMPARE(firstFrames.size(), 1);
        QCOMPARE(firstFrames.first().first().toString(), m_red);

        label.on_file_close();
        QTest::qWait(500); // what a close would do, it has done by now
        QVERIFY(isRed(centre()));
        shown.window.setStyleSheet(QStringLiteral("background:") + kGround);
        label.clearPicture();
        QTRY_VERIFY_WITH_TIMEOUT(isGround(centre()), 20000);
    }

    // The next file takes over from the last frame of the one before without
    // black between, read from the screen until the next file's first frame
    // is told: after a file that played to its end, and after one closed (as
    // an item's time ends).
    void theNextFileReplacesTheLastFrameWithoutBlack_data()
    {
        showsThePictureAsTheOtherWayWould_data();
    }

    void theNextFileReplacesTheLastFrameWithoutBlack()
    {
        QFETCH(DisplayFacts, facts);
        VideoSettings::setDisplayFacts(facts);
        Shown shown;
        PlayLabel &label = *shown.label;
        QSignalSpy firstFrames(&label, &PlayLabel::sigFirstFrameShown);
        QSignalSpy ends(&label, &PlayLabel::sigFileEnded);
        label.on_file_Scale(0);
        label.on_file_open(m_shortRed);
        label.on_file_contiue();
        QVERIFY(firstFrames.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(isRed(shown.screen().pixelColor(200, 90)), 20000);
        QVERIFY(ends.wait(20000));
        takesOverFrom(shown, m_blue, isRed, isBlue);
        if (QTest::currentTestFailed())
            return;
        label.on_file_close();
        takesOverFrom(shown, m_red, isBlue, isRed);
    }

    // Last: every player of the run said how it draws in one line.
    void theWayOfDrawingIsLoggedOnce()
    {
#ifdef QV_EMBEDDED_BUILD
        const char *line = "videos are drawn in their windows by libmpv's output";
#else
        const char *line = "videos are drawn";
#endif
        QCOMPARE(m_log->count(QtInfoMsg, "qv.video", line), 1);
    }
};

QTEST_MAIN(VideoPictureTest)
#include "test_videopicture.moc"
