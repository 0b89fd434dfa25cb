// How fast the screen sampler reads the X server: a 2x2 patch as fast as the
// server answers, then paced at 500 us, then 8 points of 12 areas at 20 a
// second beside the paced patch; reads a second, the longest gap between
// two readings of the patch and how many gaps were over 2 ms.
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bench/bench_screensampler [seconds]
// Run it once on a quiet machine and once beside busy loops on the same cores.

#include "support/ScreenSampler.h"

#include <QGuiApplication>
#include <QTextStream>

#include <thread>

namespace {

void measure(QTextStream &out, const char *what, int seconds, int pointsPeriodUs, int patchPeriodUs, int areas)
{
    ScreenSampler sampler;
    sampler.setPatch(QRect(100, 100, 2, 2));
    for (int i = 0; i < areas; ++i)
        sampler.addArea(QStringLiteral("area%1").arg(i), QRect((i % 4) * 240, (i / 4) * 135, 240, 135));
    if (!sampler.start(pointsPeriodUs, patchPeriodUs)) {
        out << what << ": " << sampler.error() << "\n";
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    sampler.stop();
    const ScreenSampler::ReaderFigures f = sampler.figures();
    out << QString::asprintf("%-44s %s  patch %9.0f reads/s, longest gap %6.2f ms, gaps over 2 ms %6lld; "
                             "points %6.1f reads/s; reader CPU %5.1f %%\n",
                             what, sampler.usesSharedMemory() ? "MIT-SHM " : "GetImage", f.patchReadsPerSecond(),
                             f.longestPatchGapMs, f.patchGapsOver2Ms, f.pointReads / qMax(f.seconds, 1e-9),
                             100.0 * sampler.readerCpuSeconds() / qMax(f.seconds, 1e-9));
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    // The application's own connection keeps the X server from resetting between two samplers.
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    QTextStream out(stdout);
    measure(out, "2x2 patch, as fast as the server answers", seconds, 0, 0, 0);
    measure(out, "2x2 patch every 500 us", seconds, 0, 500, 0);
    measure(out, "2x2 patch every 500 us, 12 areas of 8 points at 20/s", seconds, 50000, 500, 12);
    return 0;
}
