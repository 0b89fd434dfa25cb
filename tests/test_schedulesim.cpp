// Schedules made from seeds, played for simulated minutes to hours on the
// fake clock while every timer event and every second is held against the
// invariants of the schedule (support/PlayWatch.h). A failing seed is
// printed with its schedule; to replay it alone:
//     QV_SIM_SEED=<seed> tests/test_schedulesim
// and add QV_SIM_TRACE=<HH:mm:ss or a prefix of it> to see every showing
// that begins or ends then. QV_SIM_SEEDS=<n> plays seeds 1 to n instead of
// the usual count; QV_SIM_SHARD=<k>/<m> plays every m-th of them from the
// k-th on (CTest runs the seeds in shards side by side). The seeds that once
// found a fault play first. bench/bench_schedulesim plays thousands, for days.

#include "support/MusicFiles.h"
#include "support/ScheduleSimulation.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlaylist>
#include <QPointer>
#include <QtTest>

namespace {

ManualClock &simulatedClock()
{
    static ManualClock clock(QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    return clock;
}

SimulatedEventDispatcher *dispatcher = nullptr;

constexpr int kSeeds = 300;
constexpr qint64 kShortest = 20 * 60; // seconds
constexpr qint64 kLongest = 8 * 3600;
// The spans the bench played with when it found a seed.
constexpr qint64 kBenchShortest = 2 * 3600;
constexpr qint64 kBenchLongest = 7 * 86400;

struct FoundFault
{
    quint64 seed;
    qint64 shortest;
    qint64 longest;
    const char *fault;
};

// Seeds that once broke an invariant, with the spans they were made with
// and the faults they found.
const QList<FoundFault> kFoundFaults = {
    {1, kShortest, kLongest,
     "areas the editor left shown stood empty over play; a cycle insertion with no general program due never ended"},
    {6, kShortest, kLongest, "the stay left over from an item started over ended its new showing at once"},
    {14, kShortest, kLongest, "a program's length ran on during an insertion and cut its next turn to 3 of 34 s"},
    {70, kShortest, kLongest, "a time point during its own insertion started what showed over: the insertion ran long"},
    {1000016, kBenchShortest, kBenchLongest,
     "after an insertion a general program showed on after its segment's time was over"},
};

} // namespace

class ScheduleSimulationTest : public QObject
{
    Q_OBJECT

private:
    // Plays the seeds and fails with every one that broke an invariant.
    void play(const QList<quint64> &seeds, qint64 shortest, qint64 longest)
    {
        QList<FoundFault> cases;
        for (quint64 seed : seeds)
            cases << FoundFault{seed, shortest, longest, ""};
        play(cases);
    }

    void play(const QList<FoundFault> &cases)
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        ScheduleSimulation simulation(*dispatcher, simulatedClock(), env.path(QString()));
        QStringList failures;
        qint64 seconds = 0;
        int rows = 0, failedRows = 0, timingRestarts = 0, insertions = 0, pauses = 0, advances = 0;
        QElapsedTimer realTime;
        realTime.start();
        for (const FoundFault &one : cases) {
            const SimulatedCase c
                = ScheduleGenerator::generate(one.seed, one.shortest, one.longest, env.path(QString()));
            const ScheduleSimulation::Outcome outcome = simulation.run(c);
            seconds += outcome.seconds;
            rows += outcome.figures.rows;
            failedRows += outcome.figures.failedRows;
            timingRestarts += outcome.figures.timingRestarts;
            insertions += outcome.figures.insertions;
            pauses += outcome.figures.pauses;
            advances += outcome.figures.advances;
            if (!outcome.violations.isEmpty())
                failures << ScheduleGenerator::describe(c) + "\n  " + outcome.violations.join("\n  ")
                                + (*one.fault ? QStringLiteral("\n  (it once found: %1)").arg(one.fault) : QString());
        }
        Clock::install(nullptr);
        qInfo("%d seeds, %.1f simulated days, %d log rows (%d failed), %d insertions (%d time points met during "
              "their own), %d pauses, %d program advances in %.1f s",
              int(cases.size()), seconds / 86400.0, rows, failedRows, insertions, timingRestarts, pauses, advances,
              realTime.elapsed() / 1000.0);
        for (const QString &failure : qAsConst(failures))
            qWarning().noquote() << failure;
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 seeds failed (above)").arg(failures.size()).arg(cases.size())));
    }

    static QList<quint64> seedsFromEnvironment(bool *given)
    {
        *given = qEnvironmentVariableIsSet("QV_SIM_SEED");
        if (*given)
            return {qEnvironmentVariable("QV_SIM_SEED").toULongLong()};
        const int count
            = qEnvironmentVariableIsSet("QV_SIM_SEEDS") ? qEnvironmentVariableIntValue("QV_SIM_SEEDS") : kSeeds;
        const QStringList shard = qEnvironmentVariable("QV_SIM_SHARD", QStringLiteral("1/1")).split('/');
        const int part = qMax(1, shard.value(0).toInt()), parts = qMax(1, shard.value(1).toInt());
        QList<quint64> seeds;
        for (int i = part; i <= count; i += parts)
            seeds << quint64(i);
        return seeds;
    }

private slots:
    void seedsThatFoundFaults()
    {
        bool replay = false;
        seedsFromEnvironment(&replay);
        const bool firstShard
            = qEnvironmentVariable("QV_SIM_SHARD", QStringLiteral("1/1")).startsWith(QLatin1String("1/"));
        if (replay || !firstShard || kFoundFaults.isEmpty())
            QSKIP("the fixed cases play in the first shard, unless one seed is replayed");
        play(kFoundFaults);
    }

    // A time point due while its own insertion shows: the insertion counts
    // its time afresh, its program's music starts again, and each timing
    // area's current item starts afresh where it was in its list; the
    // showings this cuts have their rows (the watcher holds every row).
    void aTimePointDuringItsOwnInsertionStartsItsItemsAndMusicAgain()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        const QString music = env.path("tone.wav");
        if (!MusicFiles::writeTone(music))
            QSKIP("ffmpeg could not make the music");
        SimulatedCase c;
        c.seed = 900001;
        c.start = QDateTime(QDate(2026, 11, 3), QTime(10, 0), Qt::UTC);
        c.seconds = 90;
        c.displayNames << "D1";
        c.schedule = std::make_unique<ScheduleBuilder>(env.path(QString()));
        ScheduleBuilder &b = *c.schedule;
        b.addDisplayWindow("D1", 64, 36);
        b.addGeneral("G1");
        b.addProgram("G1P1", 2);
        b.addWindow("W1", {5, 5});
        b.addTiming("T1", 0, 0, 40);
        b.addTimePoint(QTime(10, 0, 10));
        b.addTimePoint(QTime(10, 0, 30));
        b.addProgram("T1P1")->bgMusic = QStringList{music};
        b.addWindow("W1", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        b.addWindow("W2", {7, 7, 7, 7, 7, 7, 7, 7});

        ScheduleSimulation simulation(*dispatcher, simulatedClock(), env.path(QString()));
        QHash<CommonPlayWindow *, int> indexBefore;
        int musicStarts = 0, musicStartsBefore = 0, restartedAreas = 0;
        QPointer<QMediaPlaylist> playlist;
        bool musicPlayed = false;
        const ScheduleSimulation::Outcome outcome = simulation.run(c, [&](qint64 second, Widget &w) {
            ProjectTree *tree = w.projectWidgets.value("D1")->tree();
            if (!playlist && tree->musicPlaylist) {
                playlist = tree->musicPlaylist;
                QObject::connect(playlist, &QMediaPlaylist::mediaInserted, [&] { ++musicStarts; });
                musicStarts = 1; // connected after the first start
                musicPlayed = true;
            }
            QList<CommonPlayWindow *> timingAreas;
            for (CommonPlayWindow *area : w.displayWindows.value(0)->playWindows)
                if (area->segmentType == SegmentType::Timing && !area->isHidden() && area->currentItem)
                    timingAreas << area;
            if (second == 29) {
                musicStartsBefore = musicStarts;
                for (CommonPlayWindow *area : timingAreas)
                    indexBefore.insert(area, area->index);
            } else if (second == 30) {
                for (CommonPlayWindow *area : timingAreas) {
                    if (area->currentItemStart() == simulatedClock().now()
                        && area->index == indexBefore.value(area, -1))
                        ++restartedAreas;
                }
            }
        });
        Clock::install(nullptr);
        QVERIFY2(outcome.violations.isEmpty(), qPrintable(outcome.violations.join("\n")));
        QCOMPARE(outcome.figures.timingRestarts, 1);
        QCOMPARE(restartedAreas, 2);                  // both areas' items, each at its place
        QVERIFY(musicPlayed);                         // the music played
        QCOMPARE(musicStarts, musicStartsBefore + 1); // and started again at the time point
    }

    void generatedSchedules()
    {
        bool replay = false;
        const QList<quint64> seeds = seedsFromEnvironment(&replay);
        play(seeds, kShortest, kLongest);
    }
};

int main(int argc, char *argv[])
{
    dispatcher = installSimulatedTime(simulatedClock());
    QApplication app(argc, argv);
    ScheduleSimulationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_schedulesim.moc"
