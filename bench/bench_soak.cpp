// Plays a display window in real time and reports what an unattended
// screen must not do over hours: grow in memory (its own or its helper
// processes', such as the web engine's), lose play-log rows, or fill the
// service log with what it writes to stderr.
//   bench_soak [minutes] [--mixed] [--sound-as-installed]
//   (default 10 minutes; run under Xvfb for a real display)
// Without --mixed every area plays three one-second texts. With it
// (SoakSchedule.h) the general segment's two programs play one pass each in
// turn: the first a video, a scrolling text, two clocks and a count timer,
// pictures, the weather (from a weather service of its own on 127.0.0.1),
// short texts, and one-second pictures beside the video; the second two
// videos in a row where the first has its video, other pictures where it
// has pictures, the local web page and then a stream (a clip served over
// HTTP on 127.0.0.1) where it has nothing, and one-second pictures of its
// own beside them. A timing insertion of 30 s interrupts them every 3
// minutes, and the bench plays the operator: a pause of 20 s every 4 minutes
// and a stop, with play started again 10 s later, every 7 minutes. Each run
// on a virtual display of its own (two may run side by side):
//   LIBGL_ALWAYS_SOFTWARE=1 scripts/with-xvfb build/bench/bench_soak 30 --mixed
// bench_soak_embedded is the same bench with the native-window video player.
// Every minute a line gives the resident memory of the program alone and with
// its helpers, its threads and open files, CPU, rows, stderr so far and the
// X server's CPU; at the end, the slope of memory after warm-up (the first 15
// minutes, or a third of a shorter run), rows due against rows written, and
// stderr bytes an hour with the lines written most often. The allocator is
// kept as the program keeps it (two shared arenas); its own figures tell
// memory in use from memory it holds free. With --mixed also, read from the
// X server's pixels (every item fills its area with a colour of its own; 8
// points of each place every 10 ms, set against the rows read back at the
// end; SoakCoverage.h, SoakHandOvers.h):
//  - per area, the share of rows in which no picture of their item was seen;
//  - per place, every change from one item's look to another's, classed as
//    an insertion's, a change of program's, a video after a video in one
//    area, or ordinary: how many went through black (and how long), how many
//    through another colour;
//  - black outside those hand-overs while an area was due: under a "failed"
//    row or with no row open (the kept picture's bound was over), and the
//    rows under 0.3 s that no stop cut (a list started again at a pass end);
//  - from a 2x2 patch of the one-second pictures read every 0.5 ms, the
//    black between two pictures;
//  - what the reader costs: its thread's CPU, its readings' memory, and the
//    X server's CPU with nothing drawing, alone and with readers at the old
//    pace (50 ms) and at this one, for 5 s each before play;
//  - the length of each one-second stay against 1 s (with what else held the
//    GUI thread: the places that handed over beside the late stays, the
//    thread's longest events, its time waiting for a CPU), and the peak
//    memory of the web engine's renderer.
// The CPU printed is the program's, without the screen reader's thread. With
// --sound-as-installed libmpv tries its sound outputs as on an operator's
// machine, not the bench's "null" one, and the videos are H.264 with sound
// (which libmpv tries to decode in hardware).

#include "BenchSupport.h"
#include "CommonestLines.h"
#include "SoakCoverage.h"
#include "SoakHandOvers.h"
#include "SoakMemory.h"
#include "SoakPlayRecord.h"
#include "SoakSchedule.h"
#include "SoakTiming.h"
#include "WebEngineMemory.h"
#include "XServerCost.h"
#include "base/AppContext.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "platform/Allocator.h"
#include "platform/OutputWindows.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/PlayLog.h"
#include "playback/PlayLogFallback.h"
#include "playback/video/VideoModule.h"
#include "resources/QvResources.h"
#include "shell/StartupSequence.h"
#include "shell/WeatherService.h"
#include "shell/Widget.h"
#include "support/LocalHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

using BenchMeasure::cpuSeconds;
using namespace SoakMemory;
using SoakCoverage::Span;
using namespace SoakTiming;
using namespace SoakSchedule;

// The places' points are read often enough to see a black of 20 ms; the patch every 0.5 ms.
constexpr int kPointsPeriodUs = 10000;
constexpr int kPatchPeriodUs = 500;

// ---- what the run writes to stderr -----------------------------------------

// Everything written to stderr from now on, by this process and every process
// it starts (the web engine's), goes to a file whose size is read as it grows.
class StderrFile
{
public:
    explicit StderrFile(const QString &path) : m_path(path)
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
        if (file) {
            ::dup2(::fileno(file), STDERR_FILENO);
            std::fclose(file);
        }
    }
    ~StderrFile() { restore(); }
    qint64 bytes() const
    {
        std::fflush(stderr);
        return QFileInfo(m_path).size();
    }
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    // The lines written most often, with their counts.
    QStringList commonest(int count) const { return commonestLines(m_path, count, false); }

private:
    QString m_path;
    int m_saved = -1;
};

// ---- the play log ---------------------------------------------------------------

struct Rows
{
    qint64 written = -1;
    qint64 failed = -1;
};

Rows rowsIn(const QString &file)
{
    Rows rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("select count(*), sum(result <> 'success') from LOGINFOS"))
            && query.next()) {
            rows.written = query.value(0).toLongLong();
            rows.failed = query.value(1).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return rows;
}

// "name rows" of each item name in the log, most rows first.
QStringList rowsByName(const QString &file)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("names"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("select name, count(*) from LOGINFOS group by name order by count(*) desc")))
            while (query.next())
                names << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("names"));
    return names;
}

qint64 linesIn(const QString &file)
{
    QFile text(file);
    return text.open(QIODevice::ReadOnly) ? text.readAll().count('\n') : 0;
}

// ---- figures --------------------------------------------------------------------

// Every area of the run on the screen, with the looks of its items; the
// patch goes to the place of one-second pictures beside the video, whose
// looks come back in `patchLooks`.
QStringList watchTheScreen(SoakCoverage::ScreenCoverage &coverage, Widget &w, const MixedBuilder &builder,
                           QVector<QRgb> *patchLooks)
{
    QStringList said; // each area's looks, for the run's output
    const PlayWinObject *display = w.playWinObjects.value(0);
    const QPoint origin = display ? QPoint(display->x, display->y) : QPoint();
    const ProjectTree *tree = w.curProjectWidget->tree();
    QRect beat;
    auto watch = [&](const QList<ProgramObject *> &programs) {
        for (const ProgramObject *program : programs)
            for (const CommonWinObject *window : program->windows) {
                // The weather's labels draw over most of its look.
                const int points = window->name == QLatin1String("Weather") ? 1 : SoakCoverage::kPointsOfALook;
                QVector<SoakCoverage::Look> looks;
                QStringList words;
                for (const QVLedMediaObject *item : window->media) {
                    const QVector<QColor> colours = builder.lookById.value(item->id);
                    MediaFamily family = MediaFamily::Image;
                    const bool video = MediaKinds::familyOf(item->kind, &family)
                                       && (family == MediaFamily::Video || family == MediaFamily::Streaming);
                    const QString name = CommonPlayWindow::logNameOf(*item);
                    for (int i = 0; i < colours.size(); ++i) {
                        const int part = builder.inTurn.contains(item->id) ? i : 0;
                        looks.append({window->name, name, colours.at(i).rgb(), item->id, part, video, points});
                        words << name + QLatin1Char(' ') + ScreenSampler::name(colours.at(i).rgb());
                    }
                }
                if (looks.isEmpty())
                    continue; // an area of the default schedule, empty
                const QRect onScreen(origin + QPoint(window->x, window->y), QSize(window->width, window->height));
                said << program->name + QLatin1Char(' ') + window->name + QStringLiteral(": ")
                            + words.join(QStringLiteral(", "));
                coverage.addArea(window->name, onScreen, looks);
                if (!kBeatAreas.contains(window->name))
                    continue;
                beat = onScreen;
                for (const SoakCoverage::Look &look : qAsConst(looks))
                    *patchLooks << look.colour;
            }
    };
    for (const GeneralObject *segment : tree->generalSegments)
        watch(segment->programs);
    for (const TimingObject *segment : tree->timingSegments)
        watch(segment->programs);
    coverage.setPatch(QRect(beat.topLeft() + QPoint(beat.width() / 4, beat.height() / 4), QSize(2, 2)));
    return said;
}

// Per area: the rows in which no sample of the screen showed their item.
void printCoverage(QTextStream &out, const QList<SoakCoverage::ScreenCoverage::AreaFigures> &areas)
{
    out << QString::asprintf("proof of play, per area, from the screen (8 points every %d ms): rows in which no "
                             "sample showed their item\n",
                             kPointsPeriodUs / 1000);
    out << "  area          rows  unseen        %  rows of 0 s    row s  row s showing another look       %\n";
    for (const auto &a : areas) {
        if (a.rows == 0)
            continue; // an area of no program that played
        out << QString::asprintf("  %-12s %5d %7d %8.2f %12d %8.1f %27.1f %7.2f\n", qPrintable(a.area), a.rows,
                                 a.unseenRows, 100.0 * a.unseenRows / a.rows, a.zeroRows, a.rowSeconds,
                                 a.withoutItemSeconds, 100.0 * a.withoutItemSeconds / qMax(a.rowSeconds, 1e-9));
        for (auto item = a.unseenByName.cbegin(); item != a.unseenByName.cend(); ++item)
            out << QString::asprintf("      %s: %d rows unseen\n", qPrintable(item.key()), item.value());
    }
}

// The hand-overs of the patch's area, and how the reader kept up.
void printHandOvers(QTextStream &out, const SoakCoverage::ScreenCoverage &coverage, const QVector<QRgb> &looks,
                    const QVector<Span> &leftOut)
{
    const auto f = coverage.handOvers(looks, leftOut);
    out << QString::asprintf("hand-overs of the 1 s pictures beside the video (a 2x2 patch read every 0.5 ms), away "
                             "from pauses, stops and insertions: %d changes, %d through black (longest seen %.1f ms, "
                             "at most %.1f ms), %d through another colour   (target: no black)\n",
                             f.changes, f.throughBlack, f.longestBlackSeenMs, f.longestBlackBoundMs, f.throughOther);
    out << "  black seen between two pictures: " << spread(f.blackSeenMs) << "\n";
}

// How the screen reader kept up, and what it cost: its own thread, its
// readings' memory and the X server's CPU.
void printReaderCost(QTextStream &out, const XServerCost::ReaderCost &cost,
                     const SoakCoverage::ScreenCoverage &coverage, double xServerPercent)
{
    const ScreenSampler::ReaderFigures reader = coverage.sampler().figures();
    out << QString::asprintf("the screen reader (%s): the patch %.0f reads/s, longest gap %.1f ms, %lld gaps over "
                             "2 ms; the points of %d places %.1f reads/s; its thread %.1f CPU s (left out of the CPU "
                             "above), its readings %.1f MiB (left out of the memory above)\n",
                             coverage.sampler().usesSharedMemory() ? "MIT-SHM" : "GetImage",
                             reader.patchReadsPerSecond(), reader.longestPatchGapMs, reader.patchGapsOver2Ms,
                             int(coverage.places().size()), reader.pointReads / qMax(reader.seconds, 1e-9),
                             coverage.sampler().readerCpuSeconds(), coverage.sampler().heldBytes(false) / 1048576.0);
    if (!cost.measured) {
        out << "  the X server's process was not found: its CPU is not measured\n";
        return;
    }
    QStringList ways;
    for (const XServerCost::Reading &r : cost.readings) {
        QString way = r.pointsUs == 0 ? QStringLiteral("the patch alone")
                      : r.patch       ? QStringLiteral("the points every %1 ms and the patch").arg(r.pointsUs / 1000)
                                      : QStringLiteral("the points alone every %1 ms").arg(r.pointsUs / 1000);
        way += QString::asprintf(" %.1f %%", r.percent);
        if (r.patch)
            way += QString::asprintf(" (the patch %.0f reads/s, %lld gaps over 2 ms)", r.patchReadsPerSecond,
                                     r.patchGapsOver2Ms);
        ways << way;
    }
    out << QString::asprintf("  the X server, of one CPU, 5 s each before play with nothing drawing: nothing read "
                             "%.1f %%; ",
                             cost.alonePercent)
        << ways.join(QStringLiteral("; "))
        << QString::asprintf(". Over the run, playing and read: %.1f %%\n", xServerPercent);
}

} // namespace

int main(int argc, char **argv)
{
    Allocator::limitArenas(StartupSequence::kAllocatorArenas); // as the program starts
    BenchSupport::preferOffscreen();
    if (getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TimedApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    initQvResources();
    QTextStream out(stdout);
    double minutes = 10.0;
    bool mixed = false;
    bool soundAsInstalled = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--mixed"))
            mixed = true;
        else if (argument == QLatin1String("--sound-as-installed"))
            soundAsInstalled = true;
        else if (argument.toDouble() > 0)
            minutes = argument.toDouble();
    }
    if (!soundAsInstalled)
        VideoSettings::setOverride("ao", "null");
    const qint64 totalMs = qint64(qMax(0.5, minutes) * 60000);
    const double warmUpMinutes = minutes >= 45 ? 15.0 : minutes / 3;

    BenchSupport::Environment environment;
    const QString log = environment.logPath();
    LocalHttpServer weatherService;
    qputenv(WeatherService::kHostVariable, weatherService.hostAndPort().toUtf8());
    LocalHttpServer streamServer;
    Fixtures fixtures;
    if (mixed) {
        serveWeather(weatherService);
        const QString folder = QFileInfo(environment.path(QStringLiteral("city.txt"))).absolutePath();
        if (!makeFixtures(folder, soundAsInstalled, &fixtures)) {
            out << "ffmpeg could not make the video clips\n";
            return 1;
        }
        serveStream(streamServer, &fixtures);
        // The program reads its city list from its own folder.
        AppContext::programDirPath = folder;
    }
    const QString xServer = XServerCost::serverPid();
    StderrFile stderrFile(environment.path(QStringLiteral("stderr.txt")));

    QList<Sample> samples;
    quint64 due = 0;
    int insertions = 0, pauses = 0, stops = 0;
    SoakCoverage::ScreenCoverage coverage;
    QVector<QRgb> patchLooks;
    StayCadence beat;
    SoakPlayRecord::PlayRecord play;
    XServerCost::ReaderCost readerCost;
    QVector<Span> disturbed, byOperator;
    QVector<double> lookLateness; // of the bench's own 100 ms timer, on the same GUI thread
    ThreadTime guiBefore, guiAfter;
    double xServerBefore = 0, xServerAfter = 0;
    std::unique_ptr<WebEngineMemory> webMemory;
    if (mixed)
        webMemory.reset(new WebEngineMemory);
    QElapsedTimer wall;
    out << "platform: " << QGuiApplication::platformName() << "; " << (mixed ? "mixed areas" : "8 areas of 1 s texts")
        << " for " << minutes << " min in real time; warm-up " << warmUpMinutes << " min\n";
    out << "   min  program MiB  with helpers MiB  threads  files   CPU %   rows due  written  failed   stderr "
           "bytes  heap used  heap free  X server CPU %\n";
    out.flush();
    {
        Widget w;
        if (mixed) {
            // The display window holds the areas side by side, at the screen's corner, as the screen reader expects.
            PlayWinObject *record = w.playWinObjects.value(0);
            record->x = record->y = 0;
            record->width = 4 * kAreaWidth;
            record->height = 3 * kAreaHeight;
            OutputWindows::place(w.displayWindows.value(0), QRect(0, 0, record->width, record->height));
            MixedBuilder builder(w, fixtures);
            builder.build();
            // Each area at its record's place, as the editor puts it when its program is selected.
            for (MainPlayBKLabel *display : qAsConst(w.displayWindows))
                for (CommonPlayWindow *area : qAsConst(display->playWindows))
                    display->updateWindowGeometry(area->winObject);
            out << "the items' looks on the screen, by program and area:\n  "
                << watchTheScreen(coverage, w, builder, &patchLooks).join(QStringLiteral("\n  ")) << "\n";
            out.flush();
            // Before play, with nothing drawing: what the reader alone costs the X server.
            QVector<QRect> places;
            for (const SoakCoverage::Place &place : coverage.places())
                places << place.onScreen;
            readerCost = XServerCost::measure(
                xServer, places, coverage.patch(),
                {{0, true}, {50000, false}, {kPointsPeriodUs, false}, {kPointsPeriodUs, true}}, 5);
            if (!coverage.start(kPointsPeriodUs, kPatchPeriodUs)) {
                out << "the screen cannot be read: " << coverage.error() << "\n";
                return 1;
            }
            w.requestStartupWeather();
            for (const MainPlayBKLabel *display : qAsConst(w.displayWindows))
                for (CommonPlayWindow *area : display->playWindows)
                    if (area->winObject && kBeatAreas.contains(area->winObject->name))
                        beat.watch(area);
            play.watch(w);
        } else {
            BenchSupport::buildProgram(w, 8);
        }
        w.slotOverallPlay();
        wall.start();
        xServerBefore = BenchMeasure::cpuSecondsOf(xServer);
        guiBefore = guiThreadTime();
        Operator person(w, mixed ? totalMs : 0);
        // The first minute loads the modules and shows each page for the first time: no stay is measured there.
        person.disturbed.append({QDateTime::currentMSecsSinceEpoch(), QDateTime::currentMSecsSinceEpoch() + 60000});
        // Every 100 ms: what each area holds, the insertions as the sequencer
        // starts them, and what the operator does next.
        QTimer look;
        look.setTimerType(Qt::PreciseTimer);
        bool inserted = false;
        QElapsedTimer sinceLook;
        sinceLook.start();
        QObject::connect(&look, &QTimer::timeout, [&] {
            lookLateness << sinceLook.nsecsElapsed() / 1e6 - 100;
            sinceLook.restart();
            const bool now = w.curProjectWidget->tree()->insertedPlayMode == 2;
            if (now != inserted) {
                person.insertion(now);
                play.insertionEdges << QDateTime::currentMSecsSinceEpoch();
            }
            play.look(w);
            insertions += now && !inserted ? 1 : 0;
            inserted = now;
            person.tick(wall.elapsed());
        });
        look.start(100);
        // The screen reader's thread is the bench's, not the program's.
        auto programCpu = [&] { return cpuSeconds() - coverage.sampler().readerCpuSeconds(); };
        double cpuBefore = programCpu();
        double xBefore = BenchMeasure::cpuSecondsOf(xServer);
        QTimer minute;
        QObject::connect(&minute, &QTimer::timeout, [&] {
            const double now = programCpu();
            const double xNow = BenchMeasure::cpuSecondsOf(xServer);
            const Sample sample = sampleAt(wall.elapsed() / 60000.0, coverage.sampler());
            samples << sample;
            const Rows rows = rowsIn(log);
            out << QString::asprintf(
                "%6.1f %12.1f %17.1f %8d %6d %7.1f %10llu %8lld %7lld %14lld %10.1f %10.1f %15.1f\n", sample.minute,
                sample.programMiB, sample.withHelpersMiB, sample.threads, sample.descriptors,
                100.0 * (now - cpuBefore) / 60.0, static_cast<unsigned long long>(PlayLog::queuedRows()), rows.written,
                rows.failed, stderrFile.bytes(), sample.heapUsedMiB, sample.heapFreeMiB,
                100.0 * (xNow - xBefore) / 60.0);
            out.flush();
            cpuBefore = now;
            xBefore = xNow;
        });
        minute.start(60000);
        QTimer::singleShot(int(totalMs), &app, &QCoreApplication::quit);
        app.exec();
        xServerAfter = BenchMeasure::cpuSecondsOf(xServer);
        guiAfter = guiThreadTime();
        w.slotOverallStop();
        play.stops = person.stoppedAt;
        play.stops << QDateTime::currentMSecsSinceEpoch();
        coverage.stop();
        due = PlayLog::queuedRows();
        pauses = person.pauses;
        stops = person.stops;
        disturbed = person.disturbed;
        byOperator = person.byOperator;
    }
    PlayLog::shutdown();
    const qint64 stderrBytes = stderrFile.bytes();
    stderrFile.restore();

    const double hours = wall.elapsed() / 3600000.0;
    const Rows rows = rowsIn(log);
    const qint64 kept = linesIn(PlayLogFallback::pathFor(log));
    out << QString::asprintf("memory slope after %.1f min: program %+.2f MiB/h, with helpers %+.2f MiB/h   "
                             "(target: under 2 MB an hour)\n",
                             warmUpMinutes, slopePerHour(samples, warmUpMinutes, &Sample::programMiB),
                             slopePerHour(samples, warmUpMinutes, &Sample::withHelpersMiB));
    out << QString::asprintf("allocator after %.1f min: in use %+.2f MiB/h, held free %+.2f MiB/h\n", warmUpMinutes,
                             slopePerHour(samples, warmUpMinutes, &Sample::heapUsedMiB),
                             slopePerHour(samples, warmUpMinutes, &Sample::heapFreeMiB));
    const auto warm = std::find_if(samples.cbegin(), samples.cend(),
                                   [&](const Sample &sample) { return sample.minute >= warmUpMinutes; });
    if (warm != samples.cend())
        out << "after warm-up: threads " << QString::asprintf("%+d", samples.last().threads - warm->threads)
            << ", open files " << QString::asprintf("%+d", samples.last().descriptors - warm->descriptors)
            << "   (target: 0)\n";
    out << "play log: rows due " << due << ", written " << rows.written << " (" << rows.failed
        << " failed), kept in the fallback file " << kept << ", dropped " << PlayLog::droppedRows()
        << "   (target: written + kept = due, none dropped)\n";
    out << "rows by item: " << rowsByName(log).join(QStringLiteral(", ")) << "\n";
    if (mixed)
        out << "timing insertions: " << insertions << "; changes of program: " << play.programChanges.size()
            << "; weather service: " << weatherService.requests.size()
            << " requests (the forecast and its pictures); the stream's server: " << streamServer.requests.size()
            << " requests\n";
    out << QString::asprintf("stderr: %lld bytes, %.0f bytes an hour   (target: under 1 MB an hour)\n", stderrBytes,
                             stderrBytes / qMax(hours, 1e-6));
    const QStringList commonest = stderrFile.commonest(8);
    if (!commonest.isEmpty())
        out << "stderr, the lines written most often:\n  " << commonest.join(QStringLiteral("\n  ")) << "\n";
    if (mixed) {
        webMemory->stop();
        out << "operator: " << pauses << " pauses of " << Operator::kPauseSeconds << " s, " << stops << " stops of "
            << Operator::kStopSeconds << " s\n";
        printCoverage(out, coverage.figures(SoakCoverage::rowsIn(log)));
        // The first minute is left out of the stays only (the modules load): its hand-overs count.
        printHandOvers(out, coverage, patchLooks, disturbed.mid(1));
        printReaderCost(out, readerCost, coverage,
                        xServer.isEmpty() ? -1 : (xServerAfter - xServerBefore) / hours / 36);
        SoakHandOvers::print(out, SoakHandOvers::ScreenReading(coverage, play, byOperator, SoakCoverage::rowsIn(log)),
                             kPointsPeriodUs / 1000.0);
        // A change of program ends a stay that is not one second's.
        QVector<Span> notOneSecond = disturbed;
        for (qint64 at : qAsConst(play.programChanges))
            notOneSecond.append({at, at});
        const QVector<StayCadence::Stay> beatStays = beat.stays(1000, notOneSecond, 1500);
        out << "neighbour: the stays of 1 s pictures beside the video, after the first minute, away from pauses, "
               "stops, "
               "insertions and changes of program: "
            << spread(deviationsOf(beatStays)) << "   (target: within 10 ms)\n";
        out << "  " << besideLateStays(beatStays, coverage, 10) << "\n";
        out << "  beside them, the bench's own 100 ms timer on the same thread, against 100 ms: "
            << spread(lookLateness) << "\n";
        out << "  the GUI thread's events over " << TimedApplication::kLongMs << " ms (and inside them, over "
            << TimedApplication::kLongInnerMs << " ms), by receiver and type:\n    "
            << app.longest(12).join(QStringLiteral("\n    ")) << "\n";
        out << QString::asprintf(
            "  the GUI thread was on a CPU %.1f %% of the run and waited for one %.1f %% (run queue)\n",
            (guiAfter.runMs - guiBefore.runMs) / qMax(1.0, double(totalMs)) * 100,
            (guiAfter.waitMs - guiBefore.waitMs) / qMax(1.0, double(totalMs)) * 100);
        out << QString::asprintf(
            "web engine: renderer peak %.1f MiB (%d renderers), all its processes at most %.1f MiB "
            "together (%d processes)   (bound: 512 MB a renderer)\n",
            webMemory->rendererPeakKb() / 1024.0, webMemory->renderers(), webMemory->allPeakKb() / 1024.0,
            webMemory->processes());
    }
    return 0;
}
