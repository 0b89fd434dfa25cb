#include "playback/dataBaseConn.h"
#include "support/FakeContent.h"
#include "support/PlayFixture.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(CommonWinObject *)

namespace {
const QString General = QStringLiteral("generalSegment");

QList<QStringList> rowsOfTheDay(const PlayFixture &f)
{
    PlayLog::flush();
    const QString today = f.clock.currentDate().toString("yyyy-MM-dd");
    return dataBaseConn().queryLogs(QString(), today, today);
}

QString joined(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(QStringLiteral(" | "));
    return lines.join(QLatin1Char('\n'));
}
} // namespace

class AreaPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void aProgramEndsOnceItsLongestListHasPlayed()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2); // loop: the same program again after each pass
        CommonWinObject *shortList = f.addWindow("One", 1);
        CommonWinObject *longList = f.addWindow("Three", 3);
        f.addWindow("Empty", 0); // nothing to play: it never holds the program
        QSignalSpy programEnds(f.w.get(), &Widget::sigCurProgramRealPlayEnd);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *one = f.area(shortList);
        CommonPlayWindow *three = f.area(longList);

        one->playNextElement(); // the short list ends and starts again
        QCOMPARE(programEnds.count(), 0);
        QCOMPARE(one->index, 0);
        QVERIFY(one->currentItem);
        three->playNextElement();
        three->playNextElement();
        one->playNextElement();
        QCOMPARE(programEnds.count(), 0);
        three->playNextElement(); // the longest list is through
        QCOMPARE(programEnds.count(), 1);
        QCOMPARE(programEnds.first().at(0).toString(), f.display);
        // the program begins its next pass on every area that has something to play
        QVERIFY(one->currentItem && three->currentItem);
        QCOMPARE(three->index, 0);
        QVERIFY(!one->finished && !three->finished);
    }

    // An area whose list runs out while every other of its program will end
    // within a second by the stays it planned keeps its last item (its row
    // open) until the pass ends, instead of starting its list only to be cut.
    // Later than planned, or not known, it starts its list again.
    void aListThatEndsAsItsPassEndsWaitsForIt_data()
    {
        QTest::addColumn<int>("otherLeftMs"); // of the other area's stay, by its plan
        QTest::addColumn<bool>("otherLengthKnown");
        QTest::addColumn<bool>("otherEnds"); // as planned, else it plays on past the plan
        QTest::addColumn<bool>("waits");
        QTest::newRow("the pass ends within a second") << 600 << true << true << true;
        QTest::newRow("the pass ends later than planned") << 600 << true << false << true;
        QTest::newRow("the pass ends in a second and a half") << 1500 << true << true << false;
        QTest::newRow("a video of no known length plays beside it") << 600 << false << true << false;
    }
    void aListThatEndsAsItsPassEndsWaitsForIt()
    {
        QFETCH(int, otherLeftMs);
        QFETCH(bool, otherLengthKnown);
        QFETCH(bool, otherEnds);
        QFETCH(bool, waits);
        constexpr int kStayMs = 60000; // the area's own timers, on the real clock, are far off
        RecordingFactory factory;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *early = f.addWindow("Early", 1, kStayMs / 1000);
        CommonWinObject *other = f.addWindow("Other", 1, kStayMs / 1000);
        if (!otherLengthKnown)
            other->media.value(0)->kind = MediaKind::Video; // of no stored length
        QSignalSpy programEnds(f.w.get(), &Widget::sigCurProgramRealPlayEnd);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *earlyArea = f.area(early);
        CommonPlayWindow *otherArea = f.area(other);
        FakePlayer *earlyPlayer = factory.madeFor(earlyArea).value(0);
        QVERIFY(earlyPlayer);
        const int shows = earlyPlayer->calls.filter("show").size();

        f.clock.advanceMs(kStayMs - otherLeftMs);
        earlyArea->playNextElement(); // its list runs out
        if (!waits) {
            QCOMPARE(earlyArea->index, 0);
            QCOMPARE(earlyPlayer->calls.filter("show").size(), shows + 1);
            return;
        }
        QCOMPARE(earlyArea->index, 1);
        QVERIFY(earlyArea->currentItem == early->media.value(0)); // its last item stays
        QVERIFY(earlyArea->currentShowingStart().isValid());      // and its row runs on
        QCOMPARE(earlyPlayer->calls.filter("show").size(), shows);
        if (otherEnds) {
            otherArea->playNextElement();
            QCOMPARE(programEnds.count(), 1); // one pass end, both lists from their first item
            QVERIFY(earlyArea->index == 0 && otherArea->index == 0 && !earlyArea->finished);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(earlyArea->index, 0, 20000); // starts its list again, as if it had not waited
            QCOMPARE(programEnds.count(), 0);
        }
        QCOMPARE(earlyPlayer->calls.filter("show").size(), shows + 1);
    }

    void pauseKeepsWhatWasShown()
    {
        RecordingFactory factory; // texts shown by a player the area's stay timer times
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General);
        CommonWinObject *window = f.addWindow("W", 1, 10);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QCOMPARE(area->stayTimer()->interval(), 10000);
        f.clock.advanceMs(3400);
        area->pauseRealPlay();
        QVERIFY(!area->stayTimer()->isActive());
        f.clock.advanceMs(60000); // a long pause does not count
        area->resumeRealPlay();
        QVERIFY(area->stayTimer()->isActive());
        QCOMPARE(area->stayTimer()->interval(), 6600);

        // time that ran out during the pause ends the item at once, never with a negative wait
        f.clock.advanceMs(9000);
        area->pauseRealPlay();
        area->resumeRealPlay();
        QCOMPARE(area->stayTimer()->interval(), 1);

        area->pauseRealPlay();
        area->resumeRealPlay();
        area->resumeRealPlay(); // a resume without a pause changes nothing
        QCOMPARE(area->stayTimer()->interval(), 1);
    }

    // An insertion holds the area while its item's first picture is on its
    // way; the picture comes 20 s into the insertion, which lasts 40 s. Its
    // row and its stay begin when the area is seen again, not behind the insertion.
    void aPictureThatComesBehindAnInsertionBeginsItsRowWhenSeenAgain()
    {
        RecordingFactory factory;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 3, 10);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        FakePlayer *player = factory.madeFor(area).value(0);
        QVERIFY(player);
        f.clock.advanceMs(5000);
        player->pictureAtOnce = false;
        area->playNextElement(); // the second text is on its way; the first one's picture stays

        area->beginLeaving(true); // the insertion takes the screen
        area->finishLeaving();
        QVERIFY(area->isHidden() && area->paused);
        f.clock.advanceMs(20000);
        player->showPicture();
        f.clock.advanceMs(20000);
        area->resumeRealPlay(); // the insertion is over
        QCOMPARE(area->stayTimer()->interval(), 10000);
        f.clock.advanceMs(2000);
        player->pictureAtOnce = true; // the third text replaces it at once
        area->playNextElement();

        const QList<QStringList> rows = rowsOfTheDay(f);
        QVERIFY2(rows.size() == 2, qPrintable(joined(rows)));
        QCOMPARE(rows.at(0).mid(1, 6),
                 (QStringList{"5", "2026-12-07", "2026-12-07", "10:00:00:000", "10:00:05:000", "success"}));
        QCOMPARE(rows.at(1).mid(1, 6),
                 (QStringList{"2", "2026-12-07", "2026-12-07", "10:00:45:000", "10:00:47:000", "success"}));
    }

    // The picture of the item before stands in for the next item's first
    // picture for a while, by the next item's kind (never for longer than its
    // stay); then it leaves and the area waits in black. A first picture that
    // comes after that begins its row; none in its stay makes one "failed"
    // row from when the kept picture left. The rows do not overlap.
    void aKeptPictureStandsInForAWhile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("staySeconds");
        QTest::addColumn<int>("keptMs");
        QTest::addColumn<int>("pictureAfterMs"); // -1: none in its stay
        QTest::newRow("a stream that sends nothing") << QString(MediaKind::Streaming) << 20 << 3000 << -1;
        QTest::newRow("a stream that sends late") << QString(MediaKind::Streaming) << 20 << 3000 << 5000;
        QTest::newRow("a camera that sends nothing") << QString(MediaKind::VideoDevice) << 20 << 3000 << -1;
        QTest::newRow("a picture not decoded") << QString(MediaKind::Image) << 20 << 10000 << -1;
        QTest::newRow("a picture of a short stay") << QString(MediaKind::Image) << 4 << 4000 << -1;
    }

    void aKeptPictureStandsInForAWhile()
    {
        QFETCH(QString, kind);
        QFETCH(int, staySeconds);
        QFETCH(int, keptMs);
        QFETCH(int, pictureAfterMs);
        RecordingFactory factory;
        factory.awaitPicture << MediaFamily::Streaming << MediaFamily::VideoDevice << MediaFamily::Image;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 3, 10);
        QVLedMediaObject *next = window->media.value(1);
        next->kind = kind;
        next->streaming.timeLength = QTime(0, 0, staySeconds);
        next->videoDevice.timeLength = QTime(0, 0, staySeconds);
        next->image.stayTime = staySeconds;
        next->image.path = QStringLiteral("/pictures/next.png");
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        FakePlayer *text = factory.madeFor(area).value(0);
        QVERIFY(text);
        f.clock.advanceMs(4000);
        area->playNextElement();
        FakePlayer *waited = factory.madeFor(area).value(1);
        QVERIFY(waited && !text->calls.contains("stop"));
        QCOMPARE(area->stayTimer()->interval(), keptMs);

        f.clock.advanceMs(keptMs);
        area->stayTimer()->start(0); // its time runs out now
        QTRY_VERIFY_WITH_TIMEOUT(text->calls.contains("stop"), 20000);
        if (pictureAfterMs >= 0) {
            f.clock.advanceMs(pictureAfterMs - keptMs);
            waited->showPicture();
            f.clock.advanceMs(1000);
            area->playNextElement();
        } else if (keptMs < staySeconds * 1000) {
            QVERIFY(area->currentItem == next);
            QCOMPARE(area->stayTimer()->interval(), staySeconds * 1000 - keptMs);
            f.clock.advanceMs(staySeconds * 1000 - keptMs);
            area->stayTimer()->start(0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(2), 20000);

        const QList<QStringList> rows = rowsOfTheDay(f);
        QVERIFY2(rows.size() == 2, qPrintable(joined(rows)));
        QCOMPARE(rows.at(0).value(1), QString::number(4 + keptMs / 1000));
        QCOMPARE(rows.at(0).value(6), QStringLiteral("success"));
        QCOMPARE(rows.at(1).value(6), pictureAfterMs < 0 ? QStringLiteral("failed") : QStringLiteral("success"));
        const QTime keptLeft = QTime(10, 0).addMSecs(4000 + keptMs);
        QCOMPARE(rows.at(0).value(5), keptLeft.toString("HH:mm:ss:zzz"));
        const QTime nextBegins = pictureAfterMs < 0 ? keptLeft : QTime(10, 0).addMSecs(4000 + pictureAfterMs);
        QCOMPARE(rows.at(1).value(4), nextBegins.toString("HH:mm:ss:zzz"));
    }

    void stayTimesByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ms");
        QTest::newRow("image seconds") << "image" << 7000;
        QTest::newRow("clock length") << "analogClock" << 65000;
        QTest::newRow("video range, both ends") << "video" << 11000;
        QTest::newRow("scrolling text duration") << "scrollingText" << 90000;
        QTest::newRow("nothing is never zero") << "streaming" << 1000;
    }

    void stayTimesByKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, ms);
        QVLedMediaObject item;
        item.kind = kind;
        item.image.stayTime = 7;
        item.analogClock.playTime = QTime(0, 1, 5);
        item.video.rangeOn = true;
        item.video.startTime = QTime(0, 0, 10);
        item.video.endTime = QTime(0, 0, 20);
        item.text.playDuration = QTime(0, 1, 30);
        item.streaming.timeLength = QTime(0, 0, 0);
        QCOMPARE(CommonPlayWindow::stayMs(item), ms);
    }

    void everyFinishedItemIsLogged()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 2, 10);
        window->media.first()->kind = MediaKind::Image;
        window->media.first()->image.path = "/pictures/o'brien 100%.png";
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        f.clock.advanceMs(4250);
        area->playNextElement();
        f.clock.advanceMs(1000);
        area->playNextElement();
        QVERIFY(PlayLog::flush());
        dataBaseConn log;
        const QString today = f.clock.currentDate().toString("yyyy-MM-dd");
        const QList<QStringList> rows = log.queryLogs(QString(), today, today);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(0), QStringLiteral("o'brien 100%.png"));
        QCOMPARE(rows.at(0).value(1), QStringLiteral("4"));
        QCOMPARE(rows.at(0).value(4), QStringLiteral("10:00:00:000"));
        QCOMPARE(rows.at(0).value(5), QStringLiteral("10:00:04:250"));
        QCOMPARE(rows.at(1).value(0), QStringLiteral("Simple Text"));
        QCOMPARE(log.queryLogs(QStringLiteral("'brien 100%"), today, today).size(), 1);
    }
};

QTEST_MAIN(AreaPlayerTest)
#include "test_areaplayer.moc"
