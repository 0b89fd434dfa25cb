#pragma once

// What the X server shows, read on a thread of its own with a connection of
// its own, so that a reading never waits for the program's GUI thread and
// never asks the program anything. Two kinds of reading, either or both:
//
//  points  8 points spread over each area named with addArea(), all areas at
//          once every `pointsPeriodUs` (20 times a second for the soak;
//          tests that must see a one-frame showing read far more often);
//  patch   a small rectangle (2x2, 4x4) read every `patchPeriodUs` (0: as fast
//          as the X server answers), kept as runs of one colour.
//
// Every reading is stamped on the monotonic clock (the one QElapsedTimer
// reads) and on the wall clock (ms since the epoch, what play-log rows are
// compared with). MIT-SHM is used where the server has it (the server writes
// into memory shared with us), plain GetImage otherwise.
//
// A busy machine delays the reader now and then: a gap between two readings
// is a gap, never a colour. A run of one colour is known from its first to
// its last reading, and lies within the readings of other colours around it.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class ScreenSampler
{
public:
    ScreenSampler();
    ~ScreenSampler();
    ScreenSampler(const ScreenSampler &) = delete;
    ScreenSampler &operator=(const ScreenSampler &) = delete;

    // Before start(): an area of the screen (screen coordinates) read at its 8 points.
    void addArea(const QString &name, const QRect &onScreen);
    // Before start(): the patch, in screen coordinates.
    void setPatch(const QRect &onScreen);

    // Connects to $DISPLAY and starts reading; false (and why in error()) when it cannot.
    bool start(int pointsPeriodUs = 50000, int patchPeriodUs = 500);
    void stop();
    QString error() const { return m_error; }
    bool usesSharedMemory() const { return m_sharedMemory; }

    // 8 points of an area, away from its middle (where a text or a clock's
    // hands are drawn) and from its edges (a border).
    static QVector<QPoint> eightPointsOf(const QRect &area);

    // ---- points --------------------------------------------------------------
    struct Sample
    {
        qint64 monotonicNs = 0;
        qint64 wallMs = 0;
        QVector<QRgb> colours; // the area's 8 points
    };
    // The samples of an area taken within [fromWallMs, toWallMs].
    QVector<Sample> samples(const QString &area, qint64 fromWallMs, qint64 toWallMs) const;
    // All samples of an area so far.
    QVector<Sample> samples(const QString &area) const;

    // ---- the patch -----------------------------------------------------------
    struct Run
    {
        QRgb colour = 0;    // the patch's mean colour at its first reading
        qint64 firstNs = 0; // its first and last reading (monotonic)
        qint64 lastNs = 0;
        qint64 firstWallMs = 0;
        qint64 lastWallMs = 0;
        int reads = 0;
        double seenMs() const { return (lastNs - firstNs) / 1e6; }
    };
    // Runs of one colour (within `kSameColour`), in order; reads within a
    // run that differ from its first colour by less than that stay in it.
    QVector<Run> patchRuns() const;

    // A run of a colour that `isGap` accepts, with the runs on either side of
    // it, which it does not accept; its length lies between the run's own
    // readings (seen) and the readings around it (bound).
    struct Gap
    {
        Run before, gap, after;
        double seenMs() const { return gap.seenMs(); }
        double boundMs() const { return (after.firstNs - before.lastNs) / 1e6; }
    };
    QVector<Gap> gapsBetween(const std::function<bool(QRgb)> &isGap, qint64 fromWallMs, qint64 toWallMs) const;

    // ---- the reader itself ----------------------------------------------------
    struct ReaderFigures
    {
        qint64 patchReads = 0;
        qint64 pointReads = 0;        // of all areas at once
        double seconds = 0;           // from start to the last reading
        double longestPatchGapMs = 0; // between two readings of the patch
        qint64 patchGapsOver2Ms = 0;
        qint64 failedReads = 0; // the server refused them (a point off the screen)
        double patchReadsPerSecond() const { return seconds > 0 ? patchReads / seconds : 0; }
    };
    ReaderFigures figures() const;
    // The CPU time the reader's thread has used (benches count the program's without it).
    double readerCpuSeconds() const;
    // The memory its readings take: as written (resident), and as allocated
    // (the allocator's figures; it grows in steps as the stores double).
    // Benches count the program's memory without it.
    qint64 heldBytes(bool asAllocated) const;

    // ---- colours ----------------------------------------------------------------
    static constexpr int kSameColour = 40; // largest channel difference of one colour (video encodes it loosely)
    static bool near(QRgb a, QRgb b, int tolerance = kSameColour);
    static bool isBlack(QRgb colour) { return near(colour, qRgb(0, 0, 0), 24); }
    // How many of the colours are near `colour`.
    static int countNear(const QVector<QRgb> &colours, QRgb colour, int tolerance = kSameColour);
    static QString name(QRgb colour) { return QColor(colour).name(); }

private:
    class Connection;
    void readLoop(int pointsPeriodUs, int patchPeriodUs);
    void readPoints();
    void readPatch();

    std::unique_ptr<Connection> m_connection;
    QStringList m_areaNames;
    QVector<QPoint> m_points; // 8 a named area, in order
    QRect m_patch;
    QString m_error;
    bool m_sharedMemory = false;

    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<qint64> m_readerCpuNs{0}; // once the reader has ended
    mutable std::mutex m_mutex;           // guards what follows
    QVector<qint64> m_sampleNs;
    QVector<qint64> m_sampleWallMs;
    QVector<QRgb> m_sampleColours; // m_points.size() per sample
    QVector<Run> m_runs;
    ReaderFigures m_figures;
    qint64 m_startNs = 0;
    qint64 m_lastPatchNs = 0;
};
