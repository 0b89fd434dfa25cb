// The system clocks behind Clock and the installed stand-in of tests.

#include "base/Clock.h"

#include <QElapsedTimer>

namespace {
Clock *installed = nullptr;
}

qint64 Clock::elapsedMs() const
{
    // One monotonic timer for the whole process, started on first use.
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

Clock &Clock::current()
{
    static Clock system;
    return installed ? *installed : system;
}

bool Clock::systemInUse()
{
    return installed == nullptr || installed->elapsedIsSystems();
}

void Clock::install(Clock *clock)
{
    installed = clock;
}
