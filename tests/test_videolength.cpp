// One rule for a video item's length in both programs, against a real
// libmpv: in play the stored length rules (a loaded item keeps it, the look
// at a video just loaded only fills in a missing one), and what the editor
// previews of the item stores the file's length.

#include "playback/content/ContentFactory.h"
#include "playback/content/ContentPlayer.h"
#include "playback/video/PlayLabel.h"
#include "support/HostileProbes.h"
#include "support/LoggedRow.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"

#include <QThread>
#include <QtTest>

namespace {

const QString General = QStringLiteral("generalSegment");

// A main window on the real clock whose one window holds a text of 5 s; the
// video is loaded after it as the schedule file loads it.
struct LoadedVideo
{
    LoadedVideo(const QString &path, const QTime &stored)
    {
        Clock::install(nullptr);
        f.addGeneral("G");
        f.addProgram("P", General);
        window = f.addWindow("W", 1, 5);
        f.w->displayWindows.first()->show();
        f.tree->loadVideoObject(99, path, f.display, "G", "P", "W", 0, stored, false, QTime(), QTime(), 0, 0, true,
                                Qt::black, {}, 0, false, false, {}, 12, false, false, false, Qt::white, {}, 0, false, 0,
                                0, 0);
        video = window->media.last();
        window->media.move(window->media.size() - 1, 0); // the video plays first
    }
    PlayFixture f;
    CommonWinObject *window = nullptr;
    QVLedMediaObject *video = nullptr;
};

// The program's own players, the video player made slowly the first time, as
// when its module is loaded on a busy machine.
class SlowFirstPlayer : public ContentFactory
{
public:
    explicit SlowFirstPlayer(int delayMs) : m_delayMs(delayMs) { ContentFactory::install(this); }
    ~SlowFirstPlayer() override { ContentFactory::install(nullptr); }
    std::unique_ptr<ContentPlayer> create(MediaFamily family, QWidget *area) override
    {
        if (family == MediaFamily::Video && made++ == 0)
            QThread::msleep(m_delayMs);
        return ContentFactory::create(family, area);
    }
    int made = 0;

private:
    int m_delayMs;
};

} // namespace

class VideoLengthTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_four;

private slots:
    void initTestCase()
    {
        VideoClips::prepareLibmpv();
        m_four = m_dir.filePath("four.avi");
        QVERIFY(VideoClips::make(m_four, "testsrc2=size=64x48:rate=10", 4));
    }

    // The row spans the stored length, to the millisecond within a hand-over,
    // even when the player's first making is slow (its module loaded on first
    // use, on a busy machine): that delays the item, it does not lengthen its row.
    void aStoredLengthRulesPlay()
    {
        SlowFirstPlayer slow(1500);
        LoadedVideo loaded(m_four, QTime(0, 0, 2));
        QTest::qWait(1500); // long enough for the look at the loaded file to hear its length
        QCOMPARE(loaded.video->video.duration, QTime(0, 0, 2));
        QCOMPARE(slow.made, 0); // the area's video player is made as play reaches the item
        loaded.f.tree->slotStartPlay(loaded.f.display);
        CommonPlayWindow *area = loaded.f.area(loaded.window);
        QVERIFY(area->currentItem == loaded.video);
        QCOMPARE(slow.made, 1);
        // From the item's start on: how late the GUI thread came back to its timers.
        HostileProbes::GuiStallProbe lateness(10);
        lateness.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem != loaded.video, 20000);
        const qint64 lateMs = lateness.longestGapMs();
        // The row, of whatever date: the item may end on the day after it began.
        // It ends when the next item's picture comes.
        QStringList row;
        const auto written = [&row] {
            for (const QStringList &logged : PlayFixture::loggedRows()) {
                if (logged.value(0) == QLatin1String("four.avi"))
                    row = logged;
            }
            return !row.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(written(), 20000);
        // Two seconds, not the file's four, and not the time the player took to
        // be made: within a hand-over, and never earlier; later only by as much
        // as a busy machine kept the GUI thread from its timers.
        const qint64 spanMs = wallMsOf(row.value(3), row.value(5)) - wallMsOf(row.value(2), row.value(4));
        QVERIFY2(
            spanMs >= 1900 && spanMs <= 2100 + lateMs,
            qPrintable(QStringLiteral("%1 (the GUI thread came up to %2 ms late)").arg(row.join(' ')).arg(lateMs)));
        // The whole seconds of the time shown, rounded down (the clock that
        // measures it and the times of day may differ by a millisecond).
        const qint64 length = row.value(1).toLongLong();
        QVERIFY2(length == (spanMs - 2) / 1000 || length == (spanMs + 2) / 1000, qPrintable(row.join(' ')));
        QCOMPARE(loaded.video->video.duration, QTime(0, 0, 2));
    }

    void theEditorsPreviewStoresTheFilesLength()
    {
        LoadedVideo loaded(m_four, QTime(0, 0, 2));                // stored before the file was replaced
        loaded.f.area(loaded.window)->slotPlayVideo(loaded.video); // the editor shows the selected item
        QTRY_COMPARE_WITH_TIMEOUT(loaded.video->video.duration.second(), 4, 20000);
    }
};

QTEST_MAIN(VideoLengthTest)
#include "test_videolength.moc"
