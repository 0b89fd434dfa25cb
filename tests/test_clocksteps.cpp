// The time of day stepped during play, as an operator who corrects the clock
// or a time server does: back an hour, forward a day. Stays, rows and their
// lengths run on a clock that never steps, so every area goes on with its
// items, no row is negative, and rows keep coming.

#include "support/PictureItems.h"

#include <QtTest>

using namespace PictureItems;

namespace {

// The system's clocks, with the time of day moved by the test.
class SteppedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_stepMs); }
    void step(qint64 ms) { m_stepMs += ms; }

private:
    qint64 m_stepMs = 0;
};

QList<QStringList> allRows()
{
    PlayLog::flush();
    return dataBaseConn().queryLogs(QString(), QStringLiteral("2000-01-01"), QStringLiteral("2100-01-01"));
}

int rowsNamed(const QList<QStringList> &rows, const QString &name)
{
    int count = 0;
    for (const QStringList &row : rows)
        count += row.value(0) == name ? 1 : 0;
    return count;
}

} // namespace

class ClockStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void playGoesOnWhenTheTimeOfDaySteps_data()
    {
        QTest::addColumn<qint64>("stepMs");
        QTest::newRow("back one hour") << qint64(-3600 * 1000);
        QTest::newRow("forward one day") << qint64(24 * 3600 * 1000);
    }
    void playGoesOnWhenTheTimeOfDaySteps()
    {
        QFETCH(qint64, stepMs);
        PlayFixture f;
        SteppedClock clock;
        Clock::install(&clock);
        // Two areas of one program in a loop: pictures of 1 s beside pictures of 2 s.
        f.addGeneral(QStringLiteral("G"));
        f.addProgram(QStringLiteral("P"), QStringLiteral("generalSegment"), 2);
        const QList<QPair<QString, int>> items{
            {"short-a.png", 1}, {"short-b.png", 1}, {"long-a.png", 2}, {"long-b.png", 2}};
        for (int area = 0; area < 2; ++area) {
            f.addWindow(QStringLiteral("W%1").arg(area), 0);
            for (int i = 0; i < 2; ++i) {
                ImageProperty block;
                block.path = QStringLiteral("/pictures/") + items.value(2 * area + i).first;
                block.stayTime = items.value(2 * area + i).second;
                block.pixmap = filled({40, 20}, area ? Qt::blue : Qt::red);
                addImage(f, block);
            }
        }
        f.tree->slotStartPlay(f.display);
        QTRY_VERIFY_WITH_TIMEOUT(rowsNamed(allRows(), "short-b.png") >= 1, 20000);
        const int before = allRows().size();

        clock.step(stepMs);
        // Each area goes on at its own pace: both pictures of each come round twice more.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QStringList> rows = allRows().mid(before);
                for (const auto &item : items)
                    if (rowsNamed(rows, item.first) < 2)
                        return false;
                return true;
            }(),
            30000);
        f.tree->slotStopPlay(f.display);

        for (const QStringList &row : allRows()) {
            const int length = row.value(1).toInt();
            const QString name = row.value(0);
            int stay = 0;
            for (const auto &item : items)
                if (item.first == name)
                    stay = item.second;
            // Whole seconds of the time really shown, rounded down: a stay or a second less, a cut one
            // (the stop, a new day's restart) shorter; never negative, never the step.
            QVERIFY2(length >= 0 && length <= stay, qPrintable(row.join(' ')));
        }
        Clock::install(nullptr);
    }

    // A time point the clock passes twice (set back an hour after it) plays
    // once that day, and again the next day.
    void aTimePointPassedTwicePlaysOnceADay()
    {
        PlayFixture f(QDateTime(QDate(2026, 12, 7), QTime(10, 59, 58)));
        f.addGeneral(QStringLiteral("G"));
        f.addProgram(QStringLiteral("P"), QStringLiteral("generalSegment"), 2);
        f.addWindow(QStringLiteral("W"), 1);
        f.addTiming(QStringLiteral("T"), {QTime(11, 0, 0)}, 0); // plays for 10 s
        f.addProgram(QStringLiteral("TP"), QStringLiteral("timingSegment"));
        f.addWindow(QStringLiteral("TW"), 1);
        f.tree->slotStartPlay(f.display);
        int insertions = 0;
        const auto tickFor = [&](int seconds) {
            for (int i = 0; i < seconds; ++i) {
                const int before = f.tree->insertedPlayMode;
                f.clock.advanceMs(1000);
                f.tree->slotPlayTimingObj();
                insertions += before != 2 && f.tree->insertedPlayMode == 2 ? 1 : 0;
                if (f.tree->insertedPlayMode == 2 && f.tree->timingPlayTimer->isActive())
                    emit f.tree->timingPlayTimer->timeout({}); // each insertion ends at once here
            }
        };
        tickFor(5);
        QCOMPARE(insertions, 1);
        f.clock.set(QDateTime(QDate(2026, 12, 7), QTime(10, 59, 58))); // set back: 11:00:00 comes again
        tickFor(5);
        QCOMPARE(insertions, 1);
        f.clock.set(QDateTime(QDate(2026, 12, 8), QTime(10, 59, 58)));
        f.tree->slotPlayTimeout(); // a new day: play starts afresh
        tickFor(5);
        QCOMPARE(insertions, 2);
    }
};

QTEST_MAIN(ClockStepsTest)
#include "test_clocksteps.moc"
