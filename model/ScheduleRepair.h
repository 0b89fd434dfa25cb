#pragma once

// A value of a schedule file that the reader does not take as it stands:
// what it was, where it stood, and what the records hold instead.

#include <QtGlobal>

struct ScheduleRepair
{
    const char *field; // as the reader names it in its errors
    qint64 offset;
    int found;
    int readAs;
};
