// A month of unattended play in simulated time: every kind of segment,
// thirty midnights, and nothing that piles up.

#include "support/GeneratedSchedules.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedTime.h"
#include "support/TestEnvironment.h"

#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "playback/PlayLog.h"
#include "shell/Prodoc.h"
#include "shell/Widget.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <map>

namespace {

// The function-local static gives main and the test one shared clock: main builds the dispatcher
// on it before QApplication exists, and the test installs the same object later.
ManualClock &simulatedClock()
{
    // Sunday, 29 November 2026, half a minute after midnight: by the second
    // day both the weekend's and the weekdays' segment have played.
    static ManualClock clock(QDateTime(QDate(2026, 11, 29), QTime(0, 0, 30)));
    return clock;
}

// Set in main before the application object is made; the test uses it to advance simulated time to
// a given moment and to count the timers it holds.
SimulatedEventDispatcher *dispatcher = nullptr;

const QDate kFirstDay(2026, 11, 29);
// Thirty days after the first day, on 29 December 2026; the general segments end here and the day
// loop stops before it.
const QDate kLastDay = kFirstDay.addDays(30);

// Builds one program holding one 160 by 90 window, "Area", with one simple text item per stay
// time, numbered 1 upward; every name points back to its segment, program and window. {30, 30}
// gives items 1 and 2, each staying 30 seconds.
ProgramObject *addProgram(QList<ProgramObject *> &programs, const QString &segment, const QString &displayName,
                          const QString &segmentType, const QList<int> &staySeconds, int playMode = 0)
{
    auto *program = new ProgramObject;
    program->name = segment + QStringLiteral("-program");
    program->segmentName = segment;
    program->displayName = displayName;
    program->playMode = playMode;
    auto *window = new CommonWinObject;
    window->name = QStringLiteral("Area");
    window->programName = program->name;
    window->segmentName = segment;
    window->displayName = displayName;
    window->segmentType = segmentType;
    window->width = 160;
    window->height = 90;
    int id = 0;
    for (int stay : staySeconds) {
        auto *item = new QVLedMediaObject;
        item->kind = MediaKind::SimpleText;
        item->id = ++id;
        item->text.stayTime = stay;
        item->displayName = displayName;
        item->segmentName = segment;
        item->programName = program->name;
        item->windowName = window->name;
        window->media << item;
    }
    program->windows << window;
    programs << program;
    return program;
}

// A general segment dated over the whole month and limited to the given weekdays.
GeneralObject *general(const QString &name, const QString &displayName, const QStringList &weekdays)
{
    auto *segment = new GeneralObject;
    segment->name = name;
    segment->displayName = displayName;
    segment->specifiedDate = true;
    segment->startDate = kFirstDay;
    segment->endDate = kLastDay;
    segment->weekdays = weekdays;
    return segment;
}

// A cycle segment for every weekday that plays for one minute and no seconds, with the given
// interval in minutes and play mode.
CycleObject *cycle(const QString &name, const QString &displayName, int intervalMinutes, int playMode)
{
    auto *segment = new CycleObject;
    segment->name = name;
    segment->displayName = displayName;
    segment->intervalMinutes = intervalMinutes;
    segment->playMode = playMode;
    segment->playMinutes = 1;
    segment->playSeconds = 0;
    segment->weekdays = Weekday::allDays();
    return segment;
}

// Display window "A": weekday and weekend segments, a cycle insertion by
// passes every 7 minutes and time points at midnight, noon and 23:59:59.
// Display window "B": one general segment and a cycle insertion of one
// minute every 11 minutes.
std::unique_ptr<OwnedSchedule> monthSchedule()
{
    auto owned = std::make_unique<OwnedSchedule>();
    Schedule &schedule = owned->schedule();
    // The counter matches the two display windows appended below.
    schedule.displayWindowCounter = 2;
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        DisplayWindowSchedule displayWindow;
        displayWindow.window = new PlayWinObject;
        displayWindow.window->name = name;
        displayWindow.window->width = 320;
        displayWindow.window->height = 180;
        schedule.displayWindows << displayWindow;
    }
    DisplayWindowSchedule &a = schedule.displayWindows.first();
    // The first five days of allDays go to the weekday segment and the last two to the weekend
    // segment, which the daily check expects on days 6 and 7 of the week.
    GeneralObject *weekdays = general("Weekdays", "A", Weekday::allDays().mid(0, 5));
    addProgram(weekdays->programs, "Weekdays", "A", SegmentType::General, {30, 30}, 2);
    GeneralObject *weekend = general("Weekend", "A", Weekday::allDays().mid(5, 2));
    addProgram(weekend->programs, "Weekend", "A", SegmentType::General, {45}, 2);
    a.generalSegments << weekdays << weekend;
    CycleObject *passes = cycle("EverySeven", "A", 7, 1);
    addProgram(passes->programs, "EverySeven", "A", SegmentType::Cycle, {5});
    a.cycleSegments << passes;
    auto *timing = new TimingObject;
    timing->name = QStringLiteral("Points");
    timing->displayName = QStringLiteral("A");
    timing->playMode = 0;
    timing->playMinutes = 0;
    timing->playSeconds = 10;
    // Three time points a day, each of them on every weekday.
    for (const QTime &time : {QTime(0, 0, 0), QTime(12, 0, 0), QTime(23, 59, 59)}) {
        auto *point = new TimePoint;
        point->time = time;
        point->weekdays = Weekday::allDays();
        timing->timePoints << point;
    }
    addProgram(timing->programs, "Points", "A", SegmentType::Timing, {4});
    a.timingSegments << timing;

    DisplayWindowSchedule &b = schedule.displayWindows.last();
    GeneralObject *always = general("Always", "B", Weekday::allDays());
    addProgram(always->programs, "Always", "B", SegmentType::General, {60}, 2);
    b.generalSegments << always;
    CycleObject *length = cycle("EveryEleven", "B", 11, 0);
    addProgram(length->programs, "EveryEleven", "B", SegmentType::Cycle, {20});
    b.cycleSegments << length;
    return owned;
}

ProjectTree *treeOf(Widget &w, const QString &name)
{
    // Null when no panel has that name; the caller checks both trees before using them.
    ProjectWidget *panel = w.projectWidgets.value(name);
    return panel ? panel->tree() : nullptr;
}

// The simulated moment at which a tree's inserted play mode moved to 1 or 2.
struct Insertion
{
    QDateTime at;
    int mode; // 1 cycle, 2 timing
};

} // namespace

class MonthTest : public QObject
{
    Q_OBJECT

private slots:
    void aMonthOfPlayRunsLikeItsFirstDay()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        ManualClock &clock = simulatedClock();
        // Installs the clock so the program reads simulated time; the Widget lives in the inner
        // block, so it is gone before the clock is removed.
        Clock::install(&clock);
        PlayLog::setDatabasePath(env.path("log.db"));
        {
            Widget w;
            const QString path = env.path("month.qvsc");
            QVERIFY(GeneratedSchedules::save(*monthSchedule(), path));
            QVERIFY2(w.document->loadSchedule(path), qPrintable(w.document->errorString()));
            ProjectTree *a = treeOf(w, "A");
            ProjectTree *b = treeOf(w, "B");
            QVERIFY(a && b);

            std::map<ProjectTree *, QList<Insertion>> insertions;
            // Seeding with the current modes keeps an insertion already under way at the start
            // from being counted as new.
            std::map<ProjectTree *, int> modes{{a, a->insertedPlayMode}, {b, b->insertedPlayMode}};
            // Handed to each runUntil call; it records only changes into mode 1 or 2. 0 to 1
            // records a cycle, 1 to 2 records a time point, 2 to 2 records nothing, and 1 to 0
            // only updates the remembered mode.
            const auto watch = [&] {
                for (ProjectTree *tree : {a, b}) {
                    const int mode = tree->insertedPlayMode;
                    // A new insertion: the mode moves to it, or a time point takes over from a cycle.
                    if ((mode == 1 || mode == 2) && modes[tree] != mode)
                        insertions[tree] << Insertion{clock.now(), mode};
                    modes[tree] = mode;
                }
            };

            for (ProjectTree *tree : {a, b})
                tree->slotStartPlay(tree->displayName);
            QVERIFY(a->playing && b->playing);

            QElapsedTimer realTime;
            realTime.start();
            int objectsOnDay2 = 0, timersOnDay2 = 0;
            for (QDate day = kFirstDay; day < kLastDay; day = day.addDays(1)) {
                const QDateTime afternoon(day, QTime(12, 30));
                // Each day runs to half past noon, so midnight, the noon point and the day's first
                // insertions have passed before the checks.
                dispatcher->runUntil(afternoon, watch);
                // The segment of the day's weekday plays, as on the first day.
                const bool weekend = day.dayOfWeek() >= 6;
                QVERIFY(a->currentGeneralSegment);
                QCOMPARE(a->currentGeneralSegment->name,
                         weekend ? QStringLiteral("Weekend") : QStringLiteral("Weekdays"));
                QVERIFY(a->playing && b->playing);
                PlayLog::flush(60000);
                // Day 2 is the baseline, taken after the first midnight restart; on the last day
                // the live objects and timers must count the same, so nothing piles up over the
                // month.
                if (day == kFirstDay.addDays(1)) {
                    objectsOnDay2 = LiveObjects::count();
                    timersOnDay2 = dispatcher->timerCount();
                }
                if (day == kLastDay.addDays(-1)) {
                    QCOMPARE(LiveObjects::count(), objectsOnDay2);
                    QCOMPARE(dispatcher->timerCount(), timersOnDay2);
                }
            }
            // Running to 00:00:30 of the last day lets its midnight point, at 00:00:01, be
            // recorded.
            dispatcher->runUntil(QDateTime(kLastDay, QTime(0, 0, 30)), watch);
            qInfo("30 days played in %.1f s", realTime.elapsed() / 1000.0);

            // Every time point once a day: midnight at the first tick after the day's
            // restart, noon, and 23:59:59.
            QMap<QDateTime, int> timingStarts;
            for (const Insertion &insertion : insertions[a])
                if (insertion.mode == 2)
                    ++timingStarts[insertion.at];
            // The first day has no midnight entry, since the clock starts at 00:00:30, and the
            // last day has only its midnight: 30 midnights plus 30 noons and 30 times 23:59:59
            // make 90 starts.
            QList<QDateTime> expectedTiming;
            for (QDate day = kFirstDay; day <= kLastDay; day = day.addDays(1)) {
                if (day != kFirstDay)
                    expectedTiming << QDateTime(day, QTime(0, 0, 1));
                if (day != kLastDay)
                    expectedTiming << QDateTime(day, QTime(12, 0, 0)) << QDateTime(day, QTime(23, 59, 59));
            }
            const auto missing = [](const QList<QDateTime> &from, const QList<QDateTime> &in) {
                QStringList text;
                for (const QDateTime &at : from)
                    if (!in.contains(at))
                        text << at.toString(Qt::ISODate);
                return text.join(' ');
            };
            // QMap keys come out in time order, so they compare directly with the chronological
            // list; on failure both what is missing and what is extra are named.
            QVERIFY2(timingStarts.keys() == expectedTiming,
                     qPrintable("missing: " + missing(expectedTiming, timingStarts.keys())
                                + "; unexpected: " + missing(timingStarts.keys(), expectedTiming)));
            for (int count : timingStarts)
                QCOMPARE(count, 1);

            // Play starts again at midnight on both display windows, at once: each
            // cycle insertion comes at its interval from there (neither interval
            // divides a day, so a day that did not start again would be off).
            const auto checkCycles = [&](ProjectTree *tree, int intervalSeconds) {
                QMap<QDate, QList<QDateTime>> byDay;
                for (const Insertion &insertion : insertions[tree])
                    if (insertion.mode == 1)
                        byDay[insertion.at.date()] << insertion.at;
                // The first and last days are skipped because neither starts with a full restart
                // at midnight.
                for (QDate day = kFirstDay.addDays(1); day < kLastDay; day = day.addDays(1)) {
                    const QList<QDateTime> starts = byDay.value(day);
                    // (86400 - 1) / interval counts the starts within a day: 205 for 420 seconds,
                    // the last at 23:55, and 130 for 660 seconds, the last at 23:50.
                    QCOMPARE(starts.size(), (86400 - 1) / intervalSeconds);
                    QDateTime expected(day, QTime(0, 0));
                    // Each start must fall exactly one interval after the one before, the first
                    // one interval after midnight.
                    for (const QDateTime &start : starts)
                        QCOMPARE(start, expected = expected.addSecs(intervalSeconds));
                }
            };
            checkCycles(a, 7 * 60);
            checkCycles(b, 11 * 60);

            for (ProjectTree *tree : {a, b})
                tree->slotStopPlay(tree->displayName);
            // After both trees stop, the log must finish writing within 60 seconds and have
            // dropped no rows.
            QVERIFY(PlayLog::flush(60000));
            QCOMPARE(PlayLog::droppedRows(), quint64(0));
        }
        Clock::install(nullptr);
    }
};

int main(int argc, char *argv[])
{
    // No summer time, and the C library never looks for the zone file again.
    qputenv("TZ", "UTC");
    // Installed before any object exists, so the counts cover everything made afterwards.
    LiveObjects::install();
    // Set before QApplication is built, since the application reads it when it chooses its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    dispatcher = new SimulatedEventDispatcher(simulatedClock());
    // The main thread's dispatcher can only be set before the application object creates its own,
    // so this comes first.
    QCoreApplication::setEventDispatcher(dispatcher);
    QApplication app(argc, argv);
    MonthTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_month.moc"
