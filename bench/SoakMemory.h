#pragma once

// The soak's memory figures: the program's resident size alone and with its
// helper processes, its threads and open files, and the allocator's own
// count, a sample a minute; and the slope of each over the run.

#include "BenchMeasure.h"
#include "support/ScreenSampler.h"

#include <QDir>
#include <QList>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace SoakMemory {

using BenchMeasure::residentKilobytes;
using BenchMeasure::residentOfTree;

struct Sample
{
    double minute = 0;
    double programMiB = 0;
    double withHelpersMiB = 0;
    int threads = 0;        // of the program
    int descriptors = 0;    // open files of the program
    double heapUsedMiB = 0; // what the allocator has handed out and not had back
    double heapFreeMiB = 0; // what it holds free inside its arenas
};

// The allocator's own count tells a leak (used grows) from memory it keeps
// after frees (free grows); -1 where the C library does not say.
inline void heapFigures(double *usedMiB, double *freeMiB)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    *usedMiB = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    *freeMiB = double(info.fordblks) / (1024.0 * 1024.0);
#else
    *usedMiB = *freeMiB = -1;
#endif
}

// The screen reader's readings are the bench's, held in the program's
// process: they are left out of its figures, as the reader's CPU is.
inline Sample sampleAt(double minute, const ScreenSampler &reader)
{
    constexpr double kMiB = 1024.0 * 1024.0;
    const double readingsMiB = reader.heldBytes(false) / kMiB;
    Sample sample{minute, residentKilobytes() / 1024.0 - readingsMiB, residentOfTree() / 1024.0 - readingsMiB,
                  QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                  QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()};
    heapFigures(&sample.heapUsedMiB, &sample.heapFreeMiB);
    sample.heapUsedMiB -= reader.heldBytes(true) / kMiB;
    return sample;
}

// Least-squares slope of y over the samples from `fromMinute` on, in MiB an hour.
inline double slopePerHour(const QList<Sample> &samples, double fromMinute, double Sample::*y)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample &s : samples) {
        if (s.minute < fromMinute)
            continue;
        n += 1;
        sx += s.minute;
        sy += s.*y;
        sxx += s.minute * s.minute;
        sxy += s.minute * (s.*y);
    }
    const double denominator = n * sxx - sx * sx;
    return n < 2 || denominator == 0 ? 0 : 60.0 * (n * sxy - sx * sy) / denominator;
}

} // namespace SoakMemory
