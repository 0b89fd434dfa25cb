// General play always comes back: two general programs with a timing or a
// cycle insertion, a segment whose time window comes after an insertion,
// pauses that outlast a program's length or an insertion's duration, and
// insertions whose file holds play settings the editor never writes.
// Each case plays on the fake clock with the play invariants watched
// (support/PlayWatch.h) and says, second by second, which programs show.

#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/ScheduleRecords.h"
#include "support/MessageLog.h"
#include "support/Probes.h"
#include "support/ScheduleSimulation.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

ManualClock &simulatedClock()
{
    static ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(10, 0), Qt::UTC));
    return clock;
}

SimulatedEventDispatcher *dispatcher = nullptr;

const QDateTime kStart(QDate(2026, 12, 7), QTime(10, 0), Qt::UTC); // a Monday

struct Scenario
{
    const char *name;
    std::function<void(ScheduleBuilder &)> build;
    QList<PlayCommand> commands;      // on the one display window, "D"
    QList<QPair<int, QString>> shows; // second -> "segment/program" shown then ("" for nothing)
};

QTime at(int seconds)
{
    return kStart.time().addSecs(seconds);
}

// Two general programs of one pass each, pictures of 2 and 3 seconds: P1
// plays 5 s, P2 3 s, and so on.
void twoPrograms(ScheduleBuilder &b)
{
    b.addDisplayWindow("D", 64, 36);
    b.addGeneral("G");
    b.addProgram("P1", 0, 1);
    b.addWindow("W", {2, 3});
    b.addProgram("P2", 0, 1);
    b.addWindow("W", {3});
}

const QList<Scenario> &scenarios()
{
    static const QList<Scenario> list = {
        {"a timing insertion during P1, then P2's turn",
         [](ScheduleBuilder &b) {
             twoPrograms(b);
             b.addTiming("T", 1);
             b.addTimePoint(at(3));
             b.addProgram("TP");
             b.addWindow("W", {2});
         },
         {},
         // P1 0-3, the insertion 3-5, P1's last second 5-7, P2 7-10, P1 10-15, P2 15-18.
         {{1, "G/P1"}, {4, "T/TP"}, {6, "G/P1"}, {8, "G/P2"}, {9, "G/P2"}, {11, "G/P1"}, {16, "G/P2"}}},
        {"a cycle insertion every minute, then P2's turn",
         [](ScheduleBuilder &b) {
             twoPrograms(b);
             b.addCycle("C", 1, 1);
             b.addProgram("CP");
             b.addWindow("W", {2});
         },
         {},
         // P1 and P2 take turns every 8 s: at 60 P1 shows its second picture.
         {{59, "G/P1"},
          {61, "C/CP"},
          {62, "G/P1"},
          {64, "G/P2"},
          {67, "G/P1"},
          {121, "C/CP"},
          {125, "G/P1"},
          {181, "C/CP"},
          {184, "G/P1"}}},
        {"a segment whose time window comes after a timing insertion",
         [](ScheduleBuilder &b) {
             b.addDisplayWindow("D", 64, 36);
             b.addGeneral("G1");
             b.addProgram("P", 2);
             b.addWindow("W", {2, 3});
             WhenValid later;
             later.allTime = false;
             later.startTime = at(30);
             later.endTime = at(60);
             b.addGeneral("G2", later);
             b.addProgram("Q", 2);
             b.addWindow("W", {3});
             b.addTiming("T", 1);
             b.addTimePoint(at(10));
             b.addProgram("TP");
             b.addWindow("W", {2});
         },
         {},
         {{5, "G1/P"}, {11, "T/TP"}, {15, "G1/P"}, {29, "G1/P"}, {31, "G2/Q"}, {50, "G2/Q"}, {62, "G1/P"}}},
        {"a pause that outlasts a program's length",
         [](ScheduleBuilder &b) {
             b.addDisplayWindow("D", 64, 36);
             b.addGeneral("G");
             b.addProgram("P1", 1, 1, QTime(0, 0, 10));
             b.addWindow("W", {3, 3});
             b.addProgram("P2", 0, 1);
             b.addWindow("W", {2});
         },
         {{4, 0, PlayCommand::Pause}, {24, 0, PlayCommand::Play}},
         // P1 has shown 4 of its 10 s at the pause: 6 s more after it.
         {{3, "G/P1"}, {10, "G/P1"}, {23, "G/P1"}, {29, "G/P1"}, {31, "G/P2"}, {33, "G/P1"}}},
        {"a pause during an insertion of ten seconds",
         [](ScheduleBuilder &b) {
             b.addDisplayWindow("D", 64, 36);
             b.addGeneral("G");
             b.addProgram("P", 2);
             b.addWindow("W", {2});
             b.addTiming("T", 0, 0, 10);
             b.addTimePoint(at(5));
             b.addProgram("TP");
             b.addWindow("W", {3});
         },
         {{8, 0, PlayCommand::Pause}, {20, 0, PlayCommand::Play}},
         // 3 of its 10 s before the pause, 7 after it.
         {{6, "T/TP"}, {19, "T/TP"}, {26, "T/TP"}, {28, "G/P"}}},
        {"a length that runs out during an insertion",
         [](ScheduleBuilder &b) {
             b.addDisplayWindow("D", 64, 36);
             b.addGeneral("G");
             b.addProgram("P1", 1, 1, QTime(0, 0, 8));
             b.addWindow("W", {2});
             b.addProgram("P2", 2);
             b.addWindow("W", {3});
             b.addTiming("T", 0, 0, 20);
             b.addTimePoint(at(4));
             b.addProgram("TP");
             b.addWindow("W", {5});
         },
         {},
         // The insertion holds P1's length: 4 s before it, 4 s after it.
         {{3, "G/P1"}, {10, "T/TP"}, {25, "G/P1"}, {27, "G/P1"}, {29, "G/P2"}}},
    };
    return list;
}

// An insertion whose file holds a play setting the editor never writes,
// beside a general program that loops (mode 2, which stays a loop).
struct UnwrittenPlay
{
    const char *name;
    std::function<void(ScheduleBuilder &)> build;
    QString readAs; // the inserted segment's play settings once read
    QString field;  // the one value logged, as the log names it
    int found;      // what the file held there
    QList<QPair<int, QString>> shows;
};

void loopingGeneral(ScheduleBuilder &b)
{
    b.addDisplayWindow("D", 64, 36);
    b.addGeneral("G");
    b.addProgram("P", 2);
    b.addWindow("W", {2});
}

// A cycle segment every two minutes, or a timing segment at 3 s, with one
// program of one picture of 2 s.
void cycleOf(ScheduleBuilder &b, int playMode, int passes)
{
    loopingGeneral(b);
    b.addCycle("C", 2, playMode, 0, 10)->playTimes = passes;
    b.addProgram("CP");
    b.addWindow("W", {2});
}

void timingOf(ScheduleBuilder &b, int playMode, int passes)
{
    loopingGeneral(b);
    b.addTiming("T", playMode, 0, 10)->playTimes = passes;
    b.addTimePoint(at(3));
    b.addProgram("TP");
    b.addWindow("W", {2});
}

const QList<UnwrittenPlay> &unwrittenPlays()
{
    // A cycle insertion of 1:00 at 120 s, a timing one of 5:00 at 3 s; one
    // pass of either takes 2 s. The next cycle is due at 240 s.
    const QList<QPair<int, QString>> cycleMinute
        = {{119, "G/P"}, {121, "C/CP"}, {178, "C/CP"}, {182, "G/P"}, {239, "G/P"}};
    const QList<QPair<int, QString>> timingFiveMinutes = {{2, "G/P"}, {4, "T/TP"}, {301, "T/TP"}, {305, "G/P"}};
    static const QList<UnwrittenPlay> list = {
        {"cycle segment of mode 2", [](ScheduleBuilder &b) { cycleOf(b, 2, 1); }, "mode 0 for 1:00",
         "cycle segment play mode", 2, cycleMinute},
        {"cycle segment of mode -1", [](ScheduleBuilder &b) { cycleOf(b, -1, 1); }, "mode 0 for 1:00",
         "cycle segment play mode", -1, cycleMinute},
        {"timing segment of mode 7", [](ScheduleBuilder &b) { timingOf(b, 7, 1); }, "mode 0 for 5:00",
         "timing segment play mode", 7, timingFiveMinutes},
        {"timing segment of mode 2", [](ScheduleBuilder &b) { timingOf(b, 2, 1); }, "mode 0 for 5:00",
         "timing segment play mode", 2, timingFiveMinutes},
        {"cycle segment of no passes",
         [](ScheduleBuilder &b) { cycleOf(b, 1, 0); },
         "mode 1, 1 pass(es)",
         "cycle segment play value",
         0,
         {{121, "C/CP"}, {124, "G/P"}, {239, "G/P"}}},
        {"timing segment of no passes",
         [](ScheduleBuilder &b) { timingOf(b, 1, 0); },
         "mode 1, 1 pass(es)",
         "timing segment play value",
         0,
         {{4, "T/TP"}, {7, "G/P"}, {60, "G/P"}}},
    };
    return list;
}

template <typename Segment>
QString playSettings(const Segment *segment)
{
    if (!segment)
        return QStringLiteral("no segment");
    if (segment->playMode == 1)
        return QStringLiteral("mode 1, %1 pass(es)").arg(segment->playTimes);
    return QStringLiteral("mode %1 for %2:%3")
        .arg(segment->playMode)
        .arg(segment->playMinutes)
        .arg(segment->playSeconds, 2, 10, QLatin1Char('0'));
}

QString shownPrograms(Widget &w)
{
    QStringList shown;
    for (MainPlayBKLabel *window : qAsConst(w.displayWindows))
        for (CommonPlayWindow *area : window->playWindows)
            if (!area->isHidden() && area->currentItem)
                shown << area->winObject->segmentName + "/" + area->winObject->programName;
    shown.removeDuplicates();
    shown.sort();
    return shown.join(' ');
}

// With the program's own picture player, what the display window shows: the
// centre of every area shown carries its picture's colour, not black.
QString blankAreas(Widget &w)
{
    QStringList blank;
    for (MainPlayBKLabel *window : qAsConst(w.displayWindows)) {
        const QImage screen = window->grab().toImage();
        for (CommonPlayWindow *area : window->playWindows) {
            if (area->isHidden() || !area->currentItem)
                continue;
            const QColor seen = screen.pixelColor(area->geometry().center());
            const QColor picture = ScheduleBuilder::pictureColour(area->currentItem->id);
            if (qAbs(seen.red() - picture.red()) + qAbs(seen.green() - picture.green())
                    + qAbs(seen.blue() - picture.blue())
                > 24)
                blank << area->winObject->programName + "/" + area->winObject->name + " shows " + seen.name();
        }
    }
    return blank.join(", ");
}

} // namespace

class GeneralPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void comesBack_data()
    {
        QTest::addColumn<int>("index");
        // Light players that end their pictures, light ones the area's stay
        // timer ends, or the program's own picture player on a painted screen.
        QTest::addColumn<QString>("players");
        for (int i = 0; i < scenarios().size(); ++i) {
            for (const char *players : {"timed by the player", "timed by the area", "real pictures"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(scenarios().at(i).name, players)))
                    << i << QString(players);
        }
    }

    void comesBack()
    {
        QFETCH(int, index);
        QFETCH(QString, players);
        const Scenario &scenario = scenarios().at(index);
        const bool real = players == QLatin1String("real pictures");
        TestEnvironment env;
        ScriptedPrompts prompts;
        SimulatedCase c;
        c.seed
            = quint64(2 * index + (players == QLatin1String("timed by the area") ? 1 : 0)); // light players: its parity
        c.start = kStart;
        c.displayNames = QStringList{"D"};
        c.schedule = std::make_unique<ScheduleBuilder>(env.path(QString()));
        scenario.build(*c.schedule);
        c.commands = scenario.commands;
        c.seconds = scenario.shows.last().first + 1;

        QStringList wrong;
        ScheduleSimulation simulation(*dispatcher, simulatedClock(), env.path(QString()),
                                      real ? ScheduleSimulation::Content::Real : ScheduleSimulation::Content::Light);
        const ScheduleSimulation::Outcome outcome = simulation.run(c, [&](qint64 second, Widget &w) {
            for (const auto &expected : scenario.shows) {
                if (expected.first != second)
                    continue;
                if (shownPrograms(w) != expected.second)
                    wrong << QStringLiteral("at %1 s: [%2] instead of [%3]")
                                 .arg(second)
                                 .arg(shownPrograms(w), expected.second);
                else if (real && !blankAreas(w).isEmpty())
                    wrong << QStringLiteral("at %1 s: %2").arg(second).arg(blankAreas(w));
            }
        });
        Clock::install(nullptr);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY2(outcome.violations.isEmpty(), qPrintable(outcome.violations.join('\n')));
        QVERIFY(outcome.figures.rows > 0);
    }

    void insertionsTheEditorNeverWritesEnd_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < unwrittenPlays().size(); ++i)
            QTest::newRow(unwrittenPlays().at(i).name) << i;
    }

    // Only a length or passes end an insertion: any other mode is read as a
    // length, a count of no passes as one pass, and the value and its place
    // in the file are logged once.
    void insertionsTheEditorNeverWritesEnd()
    {
        QFETCH(int, index);
        const UnwrittenPlay &row = unwrittenPlays().at(index);
        TestEnvironment env;
        ScriptedPrompts prompts;
        SimulatedCase c;
        c.seed = quint64(100 + index);
        c.start = kStart;
        c.displayNames = QStringList{"D"};
        c.schedule = std::make_unique<ScheduleBuilder>(env.path(QString()));
        row.build(*c.schedule);
        c.seconds = row.shows.last().first + 1;
        QString error;
        QVERIFY2(c.schedule->save(env.path("written.qvsc"), &error), qPrintable(error));
        const QByteArray written = fileBytes(env.path("written.qvsc"));

        MessageLog log;
        QStringList wrong;
        QString readAs;
        ScheduleSimulation simulation(*dispatcher, simulatedClock(), env.path(QString()));
        const ScheduleSimulation::Outcome outcome = simulation.run(c, [&](qint64 second, Widget &w) {
            if (second == 1) {
                const ProjectTree *tree = w.projectWidgets.first()->tree();
                readAs = row.field.startsWith("cycle") ? playSettings(tree->cycleSegments.value(0))
                                                       : playSettings(tree->timingSegments.value(0));
            }
            for (const auto &expected : row.shows) {
                if (expected.first == second && shownPrograms(w) != expected.second)
                    wrong << QStringLiteral("at %1 s: [%2] instead of [%3]")
                                 .arg(second)
                                 .arg(shownPrograms(w), expected.second);
            }
        });
        Clock::install(nullptr);
        QCOMPARE(readAs, row.readAs);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY2(outcome.violations.isEmpty(), qPrintable(outcome.violations.join('\n')));

        const QStringList logged = log.texts("qv.model");
        QCOMPARE(logged.size(), 1);
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("%1 (-?\\d+) at offset (\\d+) ").arg(row.field)).match(logged.first());
        QVERIFY2(match.hasMatch(), qPrintable(logged.first()));
        QCOMPARE(match.captured(1).toInt(), row.found);
        const int offset = match.captured(2).toInt();
        QVERIFY(offset > 0 && offset + 4 <= written.size());
        QCOMPARE(qFromBigEndian<qint32>(written.constData() + offset), qint32(row.found)); // the place it stands
    }
};

int main(int argc, char *argv[])
{
    dispatcher = installSimulatedTime(simulatedClock());
    QApplication app(argc, argv);
    GeneralPlayTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_generalplay.moc"
