/*
 * Qt Test cases for a playback sequencer: a data-driven table checks the date, weekday and hour
 * rules of SegmentValidity::isValid, and the other tests drive a ProjectTree through a
 * PlayFixture. Each scenario builds a fresh fixture and adds segments, then programs, then
 * windows, each one attached to the segment or program added just before it. It then starts play
 * and either calls the tree's slots directly or moves the fixture's clock. It checks which areas
 * are playing, which segment is current, the tree's timers and flags, and how the main window's
 * controls react. General play is the base; cycle segments (mode 1) and timing points (mode 2)
 * insert programs over it and must hand control back.
 */
#include "model/SegmentValidity.h"
#include "panels/TimingSegmentPanel.h"
#include "shell/menuButton.h"
#include "support/PlayFixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Segment kind strings passed to addProgram and loadProgram to say which segment a program belongs
// to. The tree's and the main window's segment-type fields are compared against these same values.
const QString General = QStringLiteral("generalSegment");
const QString Cycle = QStringLiteral("cycleSegment");
const QString Timing = QStringLiteral("timingSegment");

// What is on screen, as the tests observe it: names of areas that are visible, hold a current item
// and are not paused. The list follows the order of displayWindows and then of each display's
// playWindows.
QStringList playingWindows(const PlayFixture &f)
{
    QStringList names;
    for (MainPlayBKLabel *d : f.w->displayWindows)
        for (CommonPlayWindow *a : d->playWindows)
            if (!a->isHidden() && a->currentItem && !a->paused)
                names << a->winObject->name;
    return names;
}
} // namespace

class SequencerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row feeds one GeneralObject. The reference moment is Monday at 10:00, and each row
    // changes one rule around it.
    void validity_data()
    {
        QTest::addColumn<bool>("specifiedDate");
        QTest::addColumn<QDate>("startDate");
        QTest::addColumn<QDate>("endDate");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<bool>("allTime");
        QTest::addColumn<QTime>("startTime");
        QTest::addColumn<QTime>("endTime");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("valid");
        const QDate monday(2026, 12, 7);
        const QStringList all = Weekday::allDays();
        const QDateTime tenAm(monday, QTime(10, 0));
        // With specifiedDate false, the row below shows that even dates two years in the past do
        // not invalidate the segment.
        QTest::newRow("no dates, all day") << false << QDate() << QDate() << all << true << QTime() << QTime() << tenAm << true;
        QTest::newRow("dates ignored when not specified") << false << QDate(2020, 1, 1) << QDate(2020, 1, 2) << all << true << QTime() << QTime() << tenAm << true;
        // A range that starts on the day itself and one that ends on it (next row) are both valid,
        // so both ends of the range count.
        QTest::newRow("first day inclusive") << true << monday << monday.addDays(3) << all << true << QTime() << QTime() << tenAm << true;
        QTest::newRow("last day inclusive") << true << monday.addDays(-3) << monday << all << true << QTime() << QTime() << tenAm << true;
        // The range ends the Sunday before, so Monday falls outside it.
        QTest::newRow("after the range") << true << monday.addDays(-3) << monday.addDays(-1) << all << true << QTime() << QTime() << tenAm << false;
        QTest::newRow("weekday missing") << false << QDate() << QDate() << QStringList{"Tuesday"} << true << QTime() << QTime() << tenAm << false;
        // The weekday check is case-sensitive: "monday" does not match, while the names from
        // Weekday::allDays() do.
        QTest::newRow("weekday in lower case") << false << QDate() << QDate() << QStringList{"monday"} << true << QTime() << QTime() << tenAm << false;
        QTest::newRow("inside the hours") << false << QDate() << QDate() << all << false << QTime(9, 0) << QTime(11, 0) << tenAm << true;
        // The end time equals now (10:00) and still counts, so the end of the hours is inclusive.
        QTest::newRow("end inclusive") << false << QDate() << QDate() << all << false << QTime(9, 0) << QTime(10, 0) << tenAm << true;
        // A start one second after now makes the segment invalid.
        QTest::newRow("before the hours") << false << QDate() << QDate() << all << false << QTime(10, 0, 1) << QTime(11, 0) << tenAm << false;
        // A start later than the end is never valid, even at 23:00, which would lie inside a range
        // that crosses midnight.
        QTest::newRow("across midnight never") << false << QDate() << QDate() << all << false << QTime(22, 0) << QTime(2, 0) << QDateTime(monday, QTime(23, 0)) << false;
        // A null end time means never valid, while a null start (last row) counts as the earliest
        // time of day.
        QTest::newRow("no end never") << false << QDate() << QDate() << all << false << QTime(9, 0) << QTime() << tenAm << false;
        QTest::newRow("no start is early") << false << QDate() << QDate() << all << false << QTime() << QTime(11, 0) << tenAm << true;
    }

    // Copies one row into a default GeneralObject and compares the verdict for the row's moment.
    void validity()
    {
        QFETCH(bool, specifiedDate);
        QFETCH(QDate, startDate);
        QFETCH(QDate, endDate);
        QFETCH(QStringList, weekdays);
        QFETCH(bool, allTime);
        QFETCH(QTime, startTime);
        QFETCH(QTime, endTime);
        QFETCH(QDateTime, now);
        QFETCH(bool, valid);
        GeneralObject segment;
        segment.specifiedDate = specifiedDate;
        segment.startDate = startDate;
        segment.endDate = endDate;
        segment.weekdays = weekdays;
        segment.allTime = allTime;
        segment.startTime = startTime;
        segment.endTime = endTime;
        QCOMPARE(SegmentValidity::isValid(segment, now), valid);
    }

    // Two general segments, both valid at start: "Late" comes second in the list and wins while
    // its five-second hours last.
    void laterSegmentsOutrankEarlierOnes()
    {
        PlayFixture f;
        f.addGeneral("Early");
        f.addProgram("P", General);
        f.addWindow("EarlyWin", 1);
        // Hours from 10:00 to 10:00:05 only, with all-day play switched off.
        f.addGeneral("Late", false, QTime(10, 0), QTime(10, 0, 5));
        f.addProgram("P", General);
        f.addWindow("LateWin", 1);
        f.tree->slotStartPlay(f.display);
        QVERIFY(f.tree->playing);
        QCOMPARE(f.tree->currentGeneralSegment->name, QStringLiteral("Late"));
        QCOMPARE(playingWindows(f), QStringList{"LateWin"});
        f.tick(6); // the late one's hours are over: the earlier one takes over
        QCOMPARE(f.tree->currentGeneralSegment->name, QStringLiteral("Early"));
        QCOMPARE(playingWindows(f), QStringList{"EarlyWin"});
        QVERIFY(!f.w->treeArea->isEnabled()); // no editing while it plays
        // nor in a panel first asked for meanwhile
        QVERIFY(f.w->workArea->findChildren<TimingSegmentPanel *>().isEmpty());
        // The timing segment setup control is disabled as well, so no panel can be opened during
        // play.
        QVERIFY(!f.w->timingSegmentSetupLabel()->isEnabled());
    }

    // A new day starts play again at once, whether the clock runs past
    // midnight or is set to another day (back over midnight too, which makes
    // two): the day's segment is chosen again and each list starts from its
    // first item, while the display window stays in play (never the editor's
    // outlines) and an area handed its list again stays on the screen.
    void aNewDayStartsPlayAgainAtOnce()
    {
        // Two seconds before midnight, so a single late tick crosses into Monday.
        PlayFixture f(QDateTime(QDate(2026, 12, 6), QTime(23, 59, 58))); // a Sunday
        f.addGeneral("Every day");
        f.addProgram("P", General, 2);
        CommonWinObject *daily = f.addWindow("Daily", 2);
        f.addGeneral("Tuesdays");
        // Restricts the second general segment to Tuesdays, so which segment is chosen shows which
        // day the tree believes it is.
        f.tree->generalSegments.last()->weekdays = QStringList{"Tuesday"};
        f.addProgram("TP", General, 2);
        f.addWindow("Tuesday", 1);
        // The cycle segment is added so the test can check that its timer is restarted on a new
        // day.
        f.addCycle("C", 5, 1);
        f.addProgram("CP", Cycle);
        f.addWindow("CW", 1);
        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        display->show(); // areas on the screen have pictures to keep
        f.w->slotOverallPlay();
        CommonPlayWindow *dailyArea = f.area(daily);
        dailyArea->playNextElement(); // on its second item
        f.tick(1);
        // Lets the cycle timer run down a little, so that its restart shows up as a larger
        // remaining time.
        QTest::qWait(20);
        const int cycleLeft = f.tree->cycleTimer->remainingTime();

        // Checks that play, not pause, follows a day change, and that the button offers "pause".
        // The playing-window check retries for up to 20 s because areas may start asynchronously.
        const auto newDayPlays = [&](const QString &segment, const QString &window) {
            QVERIFY(f.tree->playing && !f.tree->paused && display->playing);
            QVERIFY(f.tree->currentGeneralSegment);
            QCOMPARE(f.tree->currentGeneralSegment->name, segment);
            QTRY_COMPARE_WITH_TIMEOUT(playingWindows(f), QStringList{window}, 20000);
            QCOMPARE(f.w->playButton->caption, QStringLiteral("pause"));
        };
        f.clock.advanceMs(1500); // a late tick, past midnight: Monday
        f.tree->slotPlayTimeout();
        QVERIFY(!dailyArea->isHidden());
        QVERIFY(dailyArea->currentItem == daily->media.value(0)); // its list again, from the first item
        QVERIFY(f.tree->cycleTimer->remainingTime() > cycleLeft); // the insertions' period counts from now
        newDayPlays("Every day", "Daily");

        f.clock.set(QDateTime(QDate(2026, 12, 8), QTime(10, 0))); // set forward to Tuesday
        f.tree->slotPlayTimeout();
        newDayPlays("Tuesdays", "Tuesday");

        f.clock.set(QDateTime(QDate(2026, 12, 7), QTime(23, 59, 59))); // set back to Monday
        f.tree->slotPlayTimeout();
        newDayPlays("Every day", "Daily");
        // One second from 23:59:59 Monday reaches 00:00:00 Tuesday: a second day change from the
        // same run, after the clock was set back.
        f.tick(1); // and Tuesday again
        newDayPlays("Tuesdays", "Tuesday");

        // The next press pauses the day's play; a stop stays a stop on any day.
        f.w->slotOverallPlay();
        // A press while playing pauses rather than stops.
        QVERIFY(f.tree->paused);
        f.w->slotOverallStop();
        // Wednesday midnight after a stop: the day change must not restart anything.
        f.clock.set(QDateTime(QDate(2026, 12, 9), QTime(0, 0)));
        f.tree->slotPlayTimeout();
        QVERIFY(!f.tree->playing);
        QVERIFY(f.w->realPlayDisplayNames.isEmpty());
    }

    // The schedule holds only a cycle segment and no general program, which counts as empty.
    void emptyScheduleStartsNothing()
    {
        PlayFixture f;
        f.addCycle("C", 1, 1); // timers would be started by it
        f.tree->slotStartPlay(f.display);
        QVERIFY(!f.tree->playing);
        QVERIFY(!f.tree->cycleTimer->isActive());
        QVERIFY(!f.tree->timingCheckTimer->isActive());
        QVERIFY(!f.tree->generalCheckTimer->isActive());
        QVERIFY(f.w->treeArea->isEnabled());
        QVERIFY(f.w->realPlayDisplayNames.isEmpty());
        // Without the unattended flag, the user is told through an information box.
        QCOMPARE(f.prompts.informations, QStringList{"The schedule is empty,please add program!"});

        f.prompts.informations.clear();
        f.w->startingUnattended = true; // nobody is there to answer a box
        // In unattended mode the same message goes to the log as a warning and no box appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The schedule is empty"));
        f.tree->slotStartPlay(f.display);
        QVERIFY(f.prompts.informations.isEmpty());
    }

    // A cycle insertion hides and pauses the general area, plays the cycle programs in turn, then
    // resumes the general area at the same item.
    void cycleInsertionHandsBackToTheGeneralItem()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("GP", General);
        CommonWinObject *general = f.addWindow("GW", 3, 10);
        f.addCycle("C", 1, 1); // count mode: one pass through its two programs
        f.addProgram("CP1", Cycle);
        CommonWinObject *cycle1 = f.addWindow("CW1", 1, 2);
        f.addProgram("CP2", Cycle);
        CommonWinObject *cycle2 = f.addWindow("CW2", 1, 2);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *generalArea = f.area(general);
        generalArea->playNextElement(); // the general window is on its second item
        QVERIFY(generalArea->currentItem);
        QVERIFY(generalArea->currentItem == general->media.at(1));
        // Advances the clock so the general item has real shown time to preserve across the
        // insertion.
        f.clock.advanceMs(3000);
        const qint64 shownBefore = generalArea->elapsedMs();

        f.tree->slotPlayCycleObj();
        // Mode 1 marks a cycle insertion in progress; 0 is plain general play.
        QCOMPARE(f.tree->insertedPlayMode, 1);
        QVERIFY(generalArea->isHidden() && generalArea->paused);
        QCOMPARE(playingWindows(f), QStringList{"CW1"});
        f.tree->slotPlayCycleObj(); // fires again while it plays: nothing doubles
        // Still two programs, so a repeated firing appends nothing to cyclePrograms.
        QCOMPARE(f.tree->cyclePrograms.size(), 2);

        f.area(cycle1)->playNextElement(); // first program played through
        QCOMPARE(playingWindows(f), QStringList{"CW2"});
        f.area(cycle2)->playNextElement();
        QCOMPARE(f.tree->insertedPlayMode, 0);
        QCOMPARE(playingWindows(f), QStringList{"GW"});
        QVERIFY(generalArea->currentItem == general->media.at(1)); // resumed where it stopped
        // The item's shown time is kept as it was, not reset by the hide and resume.
        QCOMPARE(generalArea->elapsedMs(), shownBefore);
        // Finished cycle areas are hidden and their media lists emptied.
        QVERIFY(f.area(cycle1)->isHidden() && f.area(cycle1)->mediaList.isEmpty());
    }

    // Starts two seconds before the 12:00 timing point while a cycle insertion is playing.
    void timingPointPreemptsACycleAndFiresOnce()
    {
        PlayFixture f(QDateTime(QDate(2026, 12, 7), QTime(11, 59, 58)));
        f.addGeneral("G");
        f.addProgram("GP", General);
        f.addWindow("GW", 1);
        f.addCycle("C", 1, 0, 5, 0);
        f.addProgram("CP", Cycle);
        f.addWindow("CW", 1);
        f.addTiming("T", {QTime(12, 0, 0)});
        f.addProgram("TP", Timing);
        f.addWindow("TW", 1);
        f.tree->slotStartPlay(f.display);
        f.tree->slotPlayCycleObj();
        QCOMPARE(playingWindows(f), QStringList{"CW"});

        f.clock.advanceMs(1000);
        // At 11:59:59 the point has not come, so the cycle insertion (mode 1) stays.
        f.tree->slotPlayTimingObj(); // 11:59:59
        QCOMPARE(f.tree->insertedPlayMode, 1);
        // 11:59:59 plus 1.7 s is past 12:00:00, yet the point still fires: a late tick must not
        // skip it.
        f.clock.advanceMs(1700); // a late tick, past the point
        f.tree->slotPlayTimingObj();
        QCOMPARE(f.tree->insertedPlayMode, 2);
        QCOMPARE(playingWindows(f), QStringList{"TW"});
        QCOMPARE(f.tree->timingPrograms.size(), 1);
        QVERIFY(!f.tree->cyclePlayTimer->isActive()); // the cycle's end cannot cut the timing insertion short
        f.clock.advanceMs(300); // an early tick still in the same second
        f.tree->slotPlayTimingObj();
        // Still one timing program, so the point fired only once.
        QCOMPARE(f.tree->timingPrograms.size(), 1);
        f.tree->slotPlayCycleObj(); // a cycle never interrupts a timing insertion
        QCOMPARE(playingWindows(f), QStringList{"TW"});
    }

    // Two display windows with their own trees: the main window's last-played segment type must
    // not steer the first tree's general play.
    void twoDisplayWindowsPlayDifferentKindsApart()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("GP1", General, 0, 1);
        CommonWinObject *first = f.addWindow("GW1", 1);
        f.addProgram("GP2", General, 0, 1);
        f.addWindow("GW2", 1);
        // Confirms the add-display dialog automatically, so the test needs no user input.
        f.prompts.onDialog = [](QDialog *dialog) {
            QMetaObject::invokeMethod(dialog, "sureBtnSlot");
            return dialog->result();
        };
        f.w->slotAddDisplayWindow();
        PlayFixture &g = f; // the second display window is current now
        ProjectTree *other = g.w->curProjectWidget->tree();
        const QString otherName = g.w->curDisplayName;
        // The second display gets only a cycle segment, built with the tree's load calls.
        other->loadCycleSegment("C", otherName, 1, 1, 0, 0, 1, false, {}, {}, Weekday::allDays(), true, {}, {}, 0);
        other->loadProgram("CP", Cycle, otherName, Qt::black, {}, 1, {}, 0, 1, {}, 0);
        other->loadCommonWindow("CW", Cycle, false, 0, Qt::red, 0, 0, 10, 10);
        TextProperty text;
        other->loadTextObject(MediaKind::SimpleText, 1, otherName, "C", "CP", "CW", text);

        f.tree->slotStartPlay(f.display);
        other->slotStartPlay(otherName);
        other->slotPlayCycleObj(); // the other display window plays its cycle segment last
        // The main window records the kind played last, here the other display's cycle.
        QCOMPARE(f.w->playingSegmentType, Cycle);

        f.area(first)->playNextElement(); // the first display window's general program ends its pass
        // The first tree still moves to its next general program and stays in General, while the
        // other keeps its cycle insertion.
        QCOMPARE(f.tree->generalProgramIndex, 1);
        QCOMPARE(f.tree->currentSegmentType, General);
        QCOMPARE(other->insertedPlayMode, 1);
    }

    // A program's length timer starts with the program and is not restarted when a window's pass
    // ends early.
    void lengthCountsFromTheProgramsStart()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("Long", General, 1, 1, QTime(0, 0, 20));
        CommonWinObject *window = f.addWindow("W", 1, 5);
        f.addProgram("Next", General);
        f.addWindow("N", 1);
        f.tree->slotStartPlay(f.display);
        QVERIFY(f.tree->programTimer->isActive());
        // A length of 20 s gives an interval of 20000 ms.
        QCOMPARE(f.tree->programTimer->interval(), 20000);
        const int remainingBefore = f.tree->programTimer->remainingTime();
        QTest::qWait(50);
        f.area(window)->playNextElement(); // a pass ends before the length
        QCOMPARE(f.tree->generalProgramIndex, 0);
        // Index still 0 and less time left than before: the early pass neither advanced the
        // program nor restarted the timer.
        QVERIFY(f.tree->programTimer->remainingTime() < remainingBefore); // not restarted
        // Only the length timeout moves play on to the next program.
        f.tree->slotGeneralProTimeout();
        QCOMPARE(f.tree->generalProgramIndex, 1);
        QCOMPARE(playingWindows(f), QStringList{"N"});
    }

    // The cycle's only window has no items, so there is nothing to insert.
    void nothingToPlayInsertsNothing()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("GP", General);
        f.addWindow("GW", 1);
        f.addCycle("C", 1, 1);
        f.addProgram("Empty", Cycle);
        f.addWindow("EW", 0);
        f.tree->slotStartPlay(f.display);
        f.tree->slotPlayCycleObj();
        QCOMPARE(f.tree->insertedPlayMode, 0); // an insertion with nothing to play would hide the screen for good
        QCOMPARE(playingWindows(f), QStringList{"GW"});
    }

    // Deleting a playing display window must stop its play first, and a new document must stop all
    // play and unlock editing.
    void discardingAPlayingScheduleStopsItFirst()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("GP", General);
        f.addWindow("GW", 1);
        f.prompts.onDialog = [](QDialog *dialog) {
            QMetaObject::invokeMethod(dialog, "sureBtnSlot");
            return dialog->result();
        };
        f.w->slotAddDisplayWindow(); // a second display window, current now
        // Switches back to the first display and plays it before deleting it.
        f.w->slotDisplayWindowChecked(f.display);
        f.w->slotOverallPlay();
        QVERIFY(f.w->realPlayDisplayNames.contains(f.display));
        f.w->slotDeleteDisplayWindow();
        QVERIFY(!f.w->realPlayDisplayNames.contains(f.display));

        // Points the fixture at the remaining display window so that its helpers add to it.
        f.tree = f.w->curProjectWidget->tree();
        f.display = f.w->curDisplayName;
        f.addProgram("P2", General);
        f.addWindow("W2", 1);
        f.w->slotOverallPlay();
        QVERIFY(f.tree->playing);
        QVERIFY(!f.w->treeArea->isEnabled());
        // The prompt raised by slotNewDoc is answered No.
        f.prompts.answer = QMessageBox::No;
        f.w->slotNewDoc(); // the main menu stays open while playing
        QVERIFY(f.w->realPlayDisplayNames.isEmpty());
        QVERIFY(f.w->treeArea->isEnabled());
        // Stopping through the new document resets the play button to "play".
        QCOMPARE(f.w->playButton->caption, QStringLiteral("play"));
    }

    // One pause stops the general, cycle and timing parts together, and one play resumes them all.
    void pauseAndResumeAllKindsTogether()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("GP", General);
        CommonWinObject *window = f.addWindow("GW", 1);
        f.addCycle("C", 1, 1);
        f.addTiming("T", {QTime(23, 0)});
        f.w->slotOverallPlay();
        QVERIFY(f.tree->playing && !f.tree->paused);
        QCOMPARE(f.w->playButton->caption, QStringLiteral("pause"));
        f.w->slotMenuPause();
        // Pausing sets all three paused flags and stops the general check and cycle timers.
        QVERIFY(f.tree->paused && f.tree->cyclePaused && f.tree->timingPaused);
        QVERIFY(!f.tree->generalCheckTimer->isActive() && !f.tree->cycleTimer->isActive());
        QVERIFY(f.area(window)->paused);
        QCOMPARE(f.w->playButton->caption, QStringLiteral("play"));
        f.w->slotMenuPlay();
        QVERIFY(!f.tree->paused && !f.tree->cyclePaused && !f.tree->timingPaused);
        QVERIFY(!f.area(window)->paused);
        f.w->slotOverallStop();
        QVERIFY(!f.tree->playing);
        QVERIFY(f.w->treeArea->isEnabled());
        QCOMPARE(f.w->playButton->caption, QStringLiteral("play"));
        // A stop also ends play on the display window itself.
        QVERIFY(!f.w->displayWindows.first()->playing);
    }
};

// Generates main(). The moc include is needed because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(SequencerTest)
#include "test_sequencer.moc"
