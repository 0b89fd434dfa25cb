// Streams in their area, on the recording video back end: opened at the
// item's volume, paused and resumed with the area, closed when the item ends
// and when the area stops; a stream that fails holds its area empty for its
// stay and is logged as failed, as is one that never showed a picture; the
// panel's live volume reaching the stream of
// the current window's own area, and only the stored value while playing.

#include "panels/StreamingPanel.h"
#include "playback/content/StreamPlayer.h"
#include "support/FakeVideo.h"
#include "support/PlayFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {
const QString General = QStringLiteral("generalSegment");

FakeVideoEngine *streamEngine(const CommonPlayWindow *area)
{
    auto *player = qobject_cast<StreamPlayer *>(area->content().find(MediaFamily::Streaming));
    return player ? FakeVideoEngine::of(player->playLabel()) : nullptr;
}

void makeStream(QVLedMediaObject *item, const QString &address, int volume)
{
    item->kind = MediaKind::Streaming;
    item->streaming.address = address;
    item->streaming.volume = volume;
    item->streaming.timeLength = QTime(0, 0, 1);
}
// Whether `upper` lies over `lower` among the widgets of one parent.
bool liesOver(const QWidget *upper, const QWidget *lower)
{
    const QObjectList &stacking = upper->parent()->children(); // bottom first
    return stacking.indexOf(const_cast<QWidget *>(upper)) > stacking.indexOf(const_cast<QWidget *>(lower));
}
} // namespace

class StreamPlayTest : public QObject
{
    Q_OBJECT

private slots:
    // While the area is paused it holds what it shows: a first frame of a
    // video or stream that comes then stays under the picture kept over it
    // and begins nothing, until play resumes. So does one that was ready
    // (raised to be painted) before the pause and is drawn during it (before:
    // it came up on the screen while its row waited for the resume).
    void aFirstFrameThatComesWhilePausedWaitsForPlayToResume_data()
    {
        QTest::addColumn<bool>("stream");
        QTest::addColumn<bool>("readyBeforeThePause");
        QTest::newRow("video") << false << false;
        QTest::newRow("stream") << true << false;
        QTest::newRow("video ready before the pause") << false << true;
        QTest::newRow("stream ready before the pause") << true << true;
    }
    void aFirstFrameThatComesWhilePausedWaitsForPlayToResume()
    {
        QFETCH(bool, stream);
        QFETCH(bool, readyBeforeThePause);
        FakeVideoEngine::firstFrameAtOnce = false;
        const auto atOnceAgain = qScopeGuard([] { FakeVideoEngine::firstFrameAtOnce = true; });
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 2, 10); // a text, then the video or stream
        QVLedMediaObject *item = window->media.value(1);
        if (stream) {
            makeStream(item, "rtmp://127.0.0.1/live/hall", 40);
        } else {
            item->kind = MediaKind::Video;
            item->video.path = f.env.path("a.mp4");
            QFile(item->video.path).open(QIODevice::WriteOnly);
        }
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        const QWidget *kept = area->content().find(MediaFamily::Text)->view();
        QTRY_VERIFY_WITH_TIMEOUT(kept->isVisible(), 20000);
        area->playNextElement();
        ContentPlayer *player = area->content().find(stream ? MediaFamily::Streaming : MediaFamily::Video);
        QVERIFY(player);
        PlayLabel *label = stream ? qobject_cast<StreamPlayer *>(player)->playLabel() : area->videoPlayer();
        FakeVideoEngine *engine = FakeVideoEngine::of(label);
        QVERIFY(engine && !engine->opened.isEmpty());
        QSignalSpy onScreen(player, &ContentPlayer::sigOnScreen);
        QVERIFY(liesOver(kept, label));

        if (readyBeforeThePause) {
            engine->reportFrameReady();
            QVERIFY(liesOver(label, kept)); // raised, to be painted
        }
        area->pauseRealPlay();
        engine->reportPosition(0); // its first frame, ready and drawn
        QCOMPARE(onScreen.count(), 0);
        QVERIFY(liesOver(kept, label));

        area->resumeRealPlay();
        QCOMPARE(onScreen.count(), 1);
        QVERIFY(liesOver(label, kept));
    }

    void aStreamPlaysAtItsVolumeAndClosesWithItsItem()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 2);
        makeStream(window->media.value(0), "rtmp://127.0.0.1/live/hall", 40);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        FakeVideoEngine *engine = streamEngine(area);
        QVERIFY(engine);
        QCOMPARE(engine->calls, (QStringList{"open rtmp://127.0.0.1/live/hall", "volume 40", "contiue"}));
        QVERIFY(!engine->label->isHidden());

        area->pauseRealPlay();
        area->resumeRealPlay();
        QCOMPARE(engine->calls.mid(3), (QStringList{"pause", "contiue"}));

        QTRY_COMPARE_WITH_TIMEOUT(area->index, 1, 20000); // the stay time is over
        // Closed once the next item's picture is up, its last picture cleared with it.
        QCOMPARE(engine->calls.mid(engine->calls.size() - 2), (QStringList{"close", "clear"}));
        QVERIFY(engine->label->isHidden());

        // Shown again, then the area stops: the stream is closed, not left playing.
        engine->calls.clear();
        area->playNextElement();
        QCOMPARE(area->index, 0);
        QCOMPARE(engine->calls.value(0), QString("open rtmp://127.0.0.1/live/hall"));
        area->clearPlayList();
        QVERIFY(engine->calls.contains("close"));
    }

    void aStreamThatFailsHoldsItsStayEmptyAndIsLoggedAsFailed()
    {
        FakeVideoEngine::firstFrameAtOnce = false; // each stream's first picture comes when the test says
        const auto restore = qScopeGuard([] { FakeVideoEngine::firstFrameAtOnce = true; });
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 4);
        makeStream(window->media.value(0), "http://127.0.0.1:1/refused", 40);
        makeStream(window->media.value(1), "http://127.0.0.1/hall", 40);
        makeStream(window->media.value(2), "http://127.0.0.1/trickle", 40);
        window->media.value(0)->streaming.timeLength = QTime(0, 0, 2);
        window->media.value(1)->streaming.timeLength = window->media.value(2)->streaming.timeLength = QTime(0, 10, 0);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        FakeVideoEngine *engine = streamEngine(area);
        QElapsedTimer held;
        held.start();
        engine->fail();
        // Closed at once and hidden: the area stands empty, and nothing is retried, for the item's stay.
        QCOMPARE(engine->calls.value(engine->calls.size() - 1), QString("close"));
        QVERIFY(engine->label->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(area->index, 1, 20000);
        QVERIFY2(held.elapsed() >= 1900, qPrintable(QString::number(held.elapsed())));
        QCOMPARE(engine->callsOf("open").size(), 2);
        engine->reportPosition(0.5f); // its first picture
        f.clock.advanceMs(2000);
        area->playNextElement(); // the second one played
        // The third connects but never gets as far as a picture within its
        // stay: the second one's last picture stays 3 s of it, then black.
        QCOMPARE(area->stayTimer()->interval(), 3000);
        f.clock.advanceMs(3000);
        emit area->stayTimer()->timeout({});
        QCOMPARE(area->index, 2);
        QCOMPARE(engine->calls.value(engine->calls.size() - 1), QString("clear"));
        f.clock.advanceMs(2000);
        emit area->stayTimer()->timeout({});
        QCOMPARE(area->index, 3);

        const QList<QStringList> rows = f.loggedRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.value(0).value(6), QString("failed"));
        QCOMPARE(rows.value(1).value(6), QString("success"));
        QCOMPARE(rows.value(2).value(6), QString("failed"));
    }

    void theLiveVolumeReachesTheCurrentWindowsOwnArea()
    {
        PlayFixture f;
        f.addGeneral("G");
        // Two programs whose windows have the same default name.
        f.addProgram("P1", General, 2);
        CommonWinObject *first = f.addWindow("Common Window1", 1);
        f.addProgram("P2", General, 2);
        CommonWinObject *second = f.addWindow("Common Window1", 1);
        makeStream(first->media.value(0), "http://127.0.0.1/one", 30);
        makeStream(second->media.value(0), "http://127.0.0.1/two", 30);
        CommonPlayWindow *firstArea = f.area(first);
        CommonPlayWindow *secondArea = f.area(second);
        firstArea->slotPlayStreaming(first->media.value(0));
        secondArea->slotPlayStreaming(second->media.value(0));
        f.w->curCommonWin = second;
        f.w->curMedia = second->media.value(0);
        f.w->slotAddStreamingObject(0, second->media.value(0));
        streamEngine(firstArea)->calls.clear();
        streamEngine(secondArea)->calls.clear();

        auto *volume = f.w->streamingSetupLabel()->findChild<QSlider *>("volume");
        volume->setValue(55);
        QCOMPARE(second->media.value(0)->streaming.volume, 55);
        QCOMPARE(streamEngine(secondArea)->calls, QStringList{"volume 55"}); // not restarted
        QVERIFY(streamEngine(firstArea)->calls.isEmpty());

        f.w->displayWindows.first()->playing = true;
        f.w->realPlayDisplayNames << f.display;
        volume->setValue(70);
        QCOMPARE(second->media.value(0)->streaming.volume, 70);
        QCOMPARE(streamEngine(secondArea)->calls, QStringList{"volume 55"});
        f.w->realPlayDisplayNames.clear();
        f.w->displayWindows.first()->playing = false;
    }
};

QTEST_MAIN(StreamPlayTest)
#include "test_streamplay.moc"
