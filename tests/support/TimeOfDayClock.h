#pragma once

// The system's clocks with a time of day the test chooses. The reading that
// never steps stays the system's, so stays, paints and time-outs run as in
// the program; only the day and the hour are the test's. A test that plays
// on the real clock and reads rows by their time of day runs at a moment of
// its own choosing: never across the real midnight, unless it means to.

#include "base/Clock.h"

class TimeOfDayClock : public Clock
{
public:
    explicit TimeOfDayClock(const QDateTime &start) { setNow(start); }

    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_shiftMs); }
    // The time of day is `moment` now, and runs on from it.
    void setNow(const QDateTime &moment) { m_shiftMs = QDateTime::currentDateTime().msecsTo(moment); }
    // How far the time of day lies ahead of the system's (a row's time minus
    // this is the system's time of the same moment).
    qint64 shiftMs() const { return m_shiftMs; }

private:
    qint64 m_shiftMs = 0;
};
