// How an area plays its items through the content players: made on first
// use per family, reached by pause, resume, stop and layout, ending an item
// by their own report, and a player that cannot start failing its item only.

#include "playback/MainPlayBKLabel.h"
#include "support/FakeContent.h"
#include "support/PlayFixture.h"
#include "support/TimeOfDayClock.h"

#include <QtTest>

namespace {
const QString General = QStringLiteral("generalSegment");

QList<MediaFamily> families(const QList<FakePlayer *> &players)
{
    QList<MediaFamily> list;
    for (const FakePlayer *player : players)
        list << player->family;
    return list;
}

// Tells once a widget has been painted.
class PaintSpy : public QObject
{
public:
    PaintSpy(QWidget *widget, bool *painted) : m_painted(painted) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            *m_painted = true;
        return false;
    }

private:
    bool *m_painted;
};
} // namespace

class ContentSeamTest : public QObject
{
    Q_OBJECT

private slots:
    void playersAreMadeOnFirstUseAndKept()
    {
        RecordingFactory factory;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *mixed = f.addWindow("Mixed", 3);
        mixed->media.value(1)->kind = MediaKind::SingleRowText;
        mixed->media.value(2)->kind = MediaKind::Image;
        CommonWinObject *texts = f.addWindow("Texts", 2);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *mixedArea = f.area(mixed);
        CommonPlayWindow *textArea = f.area(texts);

        QCOMPARE(families(factory.madeFor(mixedArea)), QList<MediaFamily>{MediaFamily::Text});
        mixedArea->playNextElement(); // another text kind: the same player shows it
        QCOMPARE(families(factory.madeFor(mixedArea)), QList<MediaFamily>{MediaFamily::Text});
        FakePlayer *text = factory.madeFor(mixedArea).value(0);
        QCOMPARE(text->calls.filter("show"), (QStringList{"show simpleText", "show singleRowText"}));
        mixedArea->playNextElement();
        QCOMPARE(families(factory.madeFor(mixedArea)), (QList<MediaFamily>{MediaFamily::Text, MediaFamily::Image}));

        textArea->playNextElement();
        textArea->playNextElement(); // its list ran out and starts again
        QCOMPARE(families(factory.madeFor(textArea)), QList<MediaFamily>{MediaFamily::Text});
        QCOMPARE(textArea->content().count(), 1);
    }

    void pauseResumeStopAndLayoutReachThePlayers()
    {
        RecordingFactory factory;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 2);
        window->media.value(1)->kind = MediaKind::Image;
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        area->playNextElement();
        FakePlayer *text = factory.madeFor(area).value(0);
        FakePlayer *image = factory.madeFor(area).value(1);
        QVERIFY(text && image);
        QCOMPARE(image->placedIn, QRect(0, 0, area->width(), area->height())); // placed as it was made
        QVERIFY(text->view()->isHidden() && !image->view()->isHidden());

        text->calls.clear();
        image->calls.clear();
        area->pauseRealPlay();
        area->resumeRealPlay();
        QCOMPARE(image->calls, (QStringList{"pause", "resume"}));
        QVERIFY(text->calls.isEmpty()); // an idle player is not woken

        window->borderWidth = 4;
        window->width = 200;
        window->height = 80;
        area->owner->updateWindowGeometry(window);
        for (FakePlayer *player : {text, image})
            QCOMPARE(player->placedIn, QRect(2, 2, 192, 72));
        QCOMPARE(image->view()->geometry(), QRect(2, 2, 192, 72));

        area->clearPlayList();
        QCOMPARE(text->calls.value(text->calls.size() - 1), QStringLiteral("stop"));
        QCOMPARE(image->calls.value(image->calls.size() - 1), QStringLiteral("stop"));
        QVERIFY(image->view()->isHidden());
        text->calls.clear();
        area->owner->stopAllWindows();
        QVERIFY(text->calls.contains("stop"));
    }

    void aPlayerThatTimesItselfEndsItsItem()
    {
        RecordingFactory factory;
        factory.selfTimed << MediaFamily::Text;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 3, 10);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        FakePlayer *player = factory.madeFor(area).value(0);
        QVERIFY(player);
        QVERIFY(!area->stayTimer()->isActive()); // the player, not the area, times the item
        const quint64 firstShowing = player->shownTicket;

        // a failure holds the area, empty, for the rest of the item's stay
        f.clock.advanceMs(2500);
        player->finish(false);
        QVERIFY(area->currentItem == window->media.value(0));
        QCOMPARE(area->stayTimer()->interval(), 7500);
        f.clock.advanceMs(7500);
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(1), 20000);

        // a late end of the first showing is dropped: no row, no skip
        player->finishLate(firstShowing, true);
        QCoreApplication::processEvents();
        QVERIFY(area->currentItem == window->media.value(1));
        QVERIFY(!area->stayTimer()->isActive());

        // an end reported while the area is paused waits for the resume
        f.clock.advanceMs(1000);
        area->pauseRealPlay();
        player->finish(true);
        QCoreApplication::processEvents();
        QVERIFY(area->currentItem == window->media.value(1));
        area->resumeRealPlay();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(2), 20000);

        // an item that fails at once holds the area for its stay, so a list that fails cannot spin
        player->finish(false);
        QVERIFY(area->currentItem == window->media.value(2));
        QVERIFY(area->stayTimer()->isActive());
        QCOMPARE(area->stayTimer()->interval(), 10000);

        const QList<QStringList> rows = f.loggedRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.value(0).value(1), QStringLiteral("10"));
        QCOMPARE(rows.value(0).value(6), QStringLiteral("failed"));
        QCOMPARE(rows.value(1).value(1), QStringLiteral("1"));
        QCOMPARE(rows.value(1).value(6), QStringLiteral("success"));
    }

    void aPlayerThatCannotStartFailsItsItemOnly()
    {
        RecordingFactory factory;
        factory.refused << MediaFamily::Video;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 2);
        QVLedMediaObject *video = window->media.value(0);
        video->kind = MediaKind::Video;
        video->video.path = "/clips/intro.mp4";
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot show video item intro.mp4 .*could not create mpv context"));
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area->currentItem == video);
        QVERIFY(area->stayTimer()->isActive()); // it keeps its place, empty, for its stay time
        area->pauseRealPlay();
        area->resumeRealPlay();

        f.clock.advanceMs(3000);
        area->playNextElement(); // as the stay timer does
        QVERIFY(area->currentItem == window->media.value(1));
        QCOMPARE(families(factory.madeFor(area)), QList<MediaFamily>{MediaFamily::Text});
        const QList<QStringList> rows = f.loggedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(0), QStringLiteral("intro.mp4"));
        QCOMPARE(rows.value(0).value(6), QStringLiteral("failed"));
    }

    // On the system's clock a first picture counts once its view has been
    // painted: a showing replaced before that (the next item came in the same
    // moment) was never on the screen and has no row; one replaced just after
    // its paint has its row, however short.
    void aShowingCutBeforeItsPictureWasDrawnHasNoRow()
    {
        RecordingFactory factory;
        TimeOfDayClock noon(QDateTime(QDate(2026, 12, 7), QTime(12, 0))); // real time, away from midnight
        PlayFixture f;
        Clock::install(&noon);
        f.addGeneral("G");
        f.addProgram("P", General, 2);
        CommonWinObject *window = f.addWindow("W", 4, 10);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        QVERIFY(area->currentItem == window->media.value(0));

        area->playNextElement(); // the first item's picture was reported, not painted
        QElapsedTimer shown;
        shown.start();
        QTRY_VERIFY_WITH_TIMEOUT(shown.elapsed() > 1100, 20000);
        area->playNextElement(); // the second, past a second

        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        display->show();
        QVERIFY(QTest::qWaitForWindowExposed(display, 20000));
        area->playNextElement(); // the third, drawn as a player draws its new picture
        FakePlayer *player = factory.madeFor(area).value(0);
        QVERIFY(player && player->view());
        bool painted = false;
        PaintSpy spy(player->view(), &painted);
        player->view()->update();
        QTRY_VERIFY_WITH_TIMEOUT(painted, 20000);
        QCoreApplication::processEvents(); // the frame is handed over
        area->playNextElement();

        // The third row ends with the frame that takes its picture away.
        QTRY_VERIFY_WITH_TIMEOUT(f.loggedRows().size() >= 2, 20000);
        const QList<QStringList> rows = f.loggedRows();
        // The second item's row (over a second) and the third's (0 s); none for the first.
        QStringList written;
        for (const QStringList &row : rows)
            written << row.join(QStringLiteral(" | "));
        QVERIFY2(rows.size() == 2, qPrintable(written.join(QStringLiteral("\n"))));
        QVERIFY2(rows.value(0).value(1).toInt() >= 1, qPrintable(rows.value(0).join(" | ")));
        QCOMPARE(rows.value(1).value(1), QStringLiteral("0"));
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
        QCOMPARE(rows.value(1).value(6), QStringLiteral("success"));
    }

    void previewsShowInTheItemsAreaOnly()
    {
        RecordingFactory factory;
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General);
        CommonWinObject *shown = f.addWindow("A", 1);
        CommonWinObject *other = f.addWindow("B", 1);
        QVLedMediaObject *item = shown->media.value(0);
        item->kind = MediaKind::Image;
        CommonPlayWindow *area = f.area(shown);
        area->owner->previewImage(item);

        FakePlayer *player = factory.madeFor(area).value(0);
        QVERIFY(player);
        QCOMPARE(player->calls, QStringList{"preview image"});
        QVERIFY(factory.madeFor(f.area(other)).isEmpty());
        player->finish(true); // a preview's end goes nowhere
        QVERIFY(!area->currentItem && !area->stayTimer()->isActive());
        QVERIFY(f.loggedRows().isEmpty());

        area->owner->stopAllWindows();
        QCOMPARE(player->calls.value(1), QStringLiteral("stop"));
        QVERIFY(player->view()->isHidden());
    }
};

QTEST_MAIN(ContentSeamTest)
#include "test_contentseam.moc"
