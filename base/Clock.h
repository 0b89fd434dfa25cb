#pragma once

// Where the player reads the time. Two readings: the time of day (what a
// clock shows, which segment or time point is due, a row's begin and end
// texts) and a monotonic count of milliseconds that never steps (stays,
// effects, time-outs, lengths), so an operator who sets the time of day back
// or a time server's step never stops or hurries play. The program uses the
// system's clocks; tests install their own to run a day in milliseconds, to
// cross midnight on purpose and to step the wall clock alone.

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate currentDate() const { return now().date(); }
    QTime currentTime() const { return now().time(); }

    // Milliseconds on a clock that never steps; only differences mean
    // anything.
    virtual qint64 elapsedMs() const;

    // The clock in use; installing null restores the system clock.
    static Clock &current();
    static void install(Clock *clock);
    // True while the clock that never steps is the system's (no test clock
    // installed, or one that moves only the time of day): what the program
    // measures on the system's own timers compares with its readings.
    static bool systemInUse();

protected:
    // False for a clock whose elapsed reading is its own.
    virtual bool elapsedIsSystems() const { return true; }
};

// A clock that stands still until told to move. advanceMs moves both
// readings; set moves only the time of day, as a step of the wall clock
// does.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime &start) : m_now(start) { }
    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsedMs; }
    void set(const QDateTime &moment) { m_now = moment; }
    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsedMs += ms;
    }

protected:
    bool elapsedIsSystems() const override { return false; }

private:
    QDateTime m_now;
    qint64 m_elapsedMs = 0;
};
