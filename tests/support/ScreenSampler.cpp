// The screen sampler's reader: its own X connection on its own thread,
// MIT-SHM where the server has it, plain GetImage otherwise.

#include "support/ScreenSampler.h"

#include <QDateTime>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// One connection to the X server and, where it has MIT-SHM, a segment it writes the pixels into.
class ScreenSampler::Connection
{
public:
    // Tears down in reverse order of setup: the server is told to drop the segment before this
    // process detaches it, and the connection goes last because the detach request needs it.
    ~Connection()
    {
        if (m_segment != XCB_NONE && m_connection)
            xcb_shm_detach(m_connection, m_segment);
        if (m_memory)
            shmdt(m_memory);
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Connects and checks the pixel layout (32 bits a pixel, 8 bits a channel, RGB from the top).
    bool open(int largestRead, QString *error)
    {
        // xcb_connect fills in the screen number named by DISPLAY, which picks the root window
        // read below.
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns a connection object even when it fails, so the error is read from it
        // rather than tested for null.
        if (xcb_connection_has_error(m_connection)) {
            *error = QStringLiteral("no X display to read (error %1)").arg(xcb_connection_has_error(m_connection));
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        // Steps the roots iterator forward to the screen xcb_connect chose, stopping early if the
        // setup lists fewer screens.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        // The readers copy each 32-bit pixel word straight into a QRgb, so anything other than
        // this layout would give wrong colours rather than a failed read.
        if (!layoutIsRgb32(screens.data)) {
            *error = QStringLiteral("the screen's pixels are not 32-bit RGB");
            return false;
        }
        // A missing or failing MIT-SHM leaves m_memory null, which is not an error: read() then
        // falls back to plain GetImage.
        attachSharedMemory(largestRead);
        return true;
    }
    bool sharedMemory() const { return m_memory != nullptr; }

    // Reads each rectangle's pixels into `out` (one after the other), all
    // requests sent before the first answer is awaited.
    bool read(const QVector<QRect> &rects, QRgb *out)
    {
        return m_memory ? readShared(rects, out) : readPlain(rects, out);
    }

private:
    bool layoutIsRgb32(const xcb_screen_t *screen) const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        // With LSB-first byte order, a 32-bit pixel word read as quint32 on this little-endian
        // reader holds 0x00RRGGBB, matching the masks checked below.
        if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
            return false;
        bool thirtyTwo = false;
        // The last pixmap format whose depth equals the root depth decides whether pixels take 32
        // bits.
        for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
            if (formats.data->depth == screen->root_depth)
                thirtyTwo = formats.data->bits_per_pixel == 32;
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == screen->root_visual)
                    return thirtyTwo && visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00
                           && visuals.data->blue_mask == 0xff;
        return false;
    }

    // largestRead is in pixels; the segment holds that many 4-byte pixels, enough for the biggest
    // single read (the patch or all points together).
    void attachSharedMemory(int largestRead)
    {
        xcb_shm_query_version_reply_t *version
            = xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr);
        const bool present = version != nullptr;
        std::free(version);
        if (!present)
            return;
        const int id = shmget(IPC_PRIVATE, size_t(largestRead) * 4, IPC_CREAT | 0600);
        if (id < 0)
            return;
        void *memory = shmat(id, nullptr, 0);
        m_segment = xcb_generate_id(m_connection);
        // The attach is only sent when shmat succeeded; xcb_request_check waits for the server's
        // answer so a refused attach is known here.
        xcb_generic_error_t *failure
            = memory == reinterpret_cast<void *>(-1)
                  ? nullptr
                  : xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, m_segment, uint32_t(id), 0));
        // Marking the segment for removal right away means it cannot outlive both processes, even
        // if this one exits without cleaning up.
        shmctl(id, IPC_RMID, nullptr); // gone once both sides let go
        if (memory == reinterpret_cast<void *>(-1) || failure) {
            std::free(failure);
            if (memory != reinterpret_cast<void *>(-1))
                shmdt(memory);
            m_segment = XCB_NONE;
            return;
        }
        m_memory = static_cast<quint32 *>(memory);
    }

    // Each rectangle is written into the shared segment at its own offset, so several rectangles
    // share one segment without overlapping; offset counts pixels and the byte offset is four
    // times that.
    bool readShared(const QVector<QRect> &rects, QRgb *out)
    {
        QVector<xcb_shm_get_image_cookie_t> cookies;
        cookies.reserve(rects.size());
        uint32_t offset = 0;
        for (const QRect &r : rects) {
            cookies << xcb_shm_get_image(m_connection, m_root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                                         uint16_t(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, offset * 4);
            offset += uint32_t(r.width() * r.height());
        }
        bool complete = true;
        for (const auto &cookie : cookies) {
            xcb_generic_error_t *error = nullptr; // taken here, so that none piles up unread
            xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(m_connection, cookie, &error);
            // Any missing reply makes the whole read fail, and then nothing is copied into out.
            complete = complete && reply;
            std::free(reply);
            std::free(error);
        }
        for (uint32_t i = 0; complete && i < offset; ++i)
            out[i] = QRgb(0xff000000u | m_memory[i]);
        return complete;
    }

    bool readPlain(const QVector<QRect> &rects, QRgb *out)
    {
        QVector<xcb_get_image_cookie_t> cookies;
        cookies.reserve(rects.size());
        for (const QRect &r : rects)
            cookies << xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(r.x()), int16_t(r.y()),
                                     uint16_t(r.width()), uint16_t(r.height()), ~0u);
        bool complete = true;
        int at = 0;
        for (int i = 0; i < cookies.size(); ++i) {
            xcb_generic_error_t *error = nullptr;
            xcb_get_image_reply_t *reply = xcb_get_image_reply(m_connection, cookies.at(i), &error);
            std::free(error);
            const int pixels = rects.at(i).width() * rects.at(i).height();
            // The reply must carry at least four bytes per requested pixel. A short or missing
            // reply fails the read, but `at` still advances so later rectangles land in their own
            // places in out.
            if (reply && xcb_get_image_data_length(reply) >= pixels * 4) {
                const auto *data = reinterpret_cast<const quint32 *>(xcb_get_image_data(reply));
                for (int p = 0; p < pixels; ++p)
                    out[at + p] = QRgb(0xff000000u | data[p]);
            } else {
                complete = false;
            }
            at += pixels;
            std::free(reply);
        }
        return complete;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_shm_seg_t m_segment = XCB_NONE;
    quint32 *m_memory = nullptr;
};

ScreenSampler::ScreenSampler() = default;

ScreenSampler::~ScreenSampler()
{
    stop();
}

void ScreenSampler::addArea(const QString &name, const QRect &onScreen)
{
    m_areaNames << name;
    m_points += eightPointsOf(onScreen);
}

void ScreenSampler::setPatch(const QRect &onScreen)
{
    m_patch = onScreen;
}

// For an area at x=100 with width 50: left=110, midX=125, right=140; the same is done vertically,
// giving eight points with the centre left out.
QVector<QPoint> ScreenSampler::eightPointsOf(const QRect &area)
{
    QVector<QPoint> points;
    // A ring at a fifth and four fifths of each side, and the middles of the sides.
    const int left = area.x() + area.width() / 5, right = area.x() + area.width() * 4 / 5;
    const int top = area.y() + area.height() / 5, bottom = area.y() + area.height() * 4 / 5;
    const int midX = area.x() + area.width() / 2, midY = area.y() + area.height() / 2;
    points << QPoint(left, top) << QPoint(midX, top) << QPoint(right, top) << QPoint(left, midY) << QPoint(right, midY)
           << QPoint(left, bottom) << QPoint(midX, bottom) << QPoint(right, bottom);
    return points;
}

bool ScreenSampler::start(int pointsPeriodUs, int patchPeriodUs)
{
    // Stopping first makes a second start replace the running reader instead of leaving two
    // threads on one connection.
    stop();
    const int patchPixels = m_patch.isValid() ? m_patch.width() * m_patch.height() : 0;
    m_connection.reset(new Connection);
    // The segment is sized for whichever read is larger, the patch or the one request for all
    // points; at least one pixel so shmget is never asked for zero bytes.
    if (!m_connection->open(qMax(1, qMax(patchPixels, m_points.size())), &m_error)) {
        m_connection.reset();
        return false;
    }
    m_sharedMemory = m_connection->sharedMemory();
    m_stopping = false;
    m_startNs = monotonicNs();
    // The thread owns the connection from here until stop() joins it, which is why stop() resets
    // the connection only after the join.
    m_thread = std::thread([this, pointsPeriodUs, patchPeriodUs] { readLoop(pointsPeriodUs, patchPeriodUs); });
    return true;
}

void ScreenSampler::stop()
{
    // The reader sleeps at most 20 ms at a time, so this flag is seen within about that long.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    m_connection.reset();
}

void ScreenSampler::readLoop(int pointsPeriodUs, int patchPeriodUs)
{
    // The reader sleeps most of the time; raised above the work beside it
    // (where it may be), it is not left waiting behind a busy machine's loops.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), -10);
    const bool points = !m_points.isEmpty(), patch = m_patch.isValid();
    qint64 nextPoints = monotonicNs(), nextPatch = nextPoints;
    while (!m_stopping) {
        qint64 now = monotonicNs();
        if (patch && now >= nextPatch) {
            readPatch();
            // The patch's next time is measured after its read, so a read that runs late pushes
            // the next one back rather than causing a burst of catch-up reads.
            nextPatch = qMax(nextPatch + patchPeriodUs * 1000ll, monotonicNs());
        }
        now = monotonicNs();
        if (points && now >= nextPoints) {
            readPoints();
            // A late reading is not made up for: the next one keeps the period from now.
            nextPoints = qMax(nextPoints + pointsPeriodUs * 1000ll, now);
        }
        // An unused reader counts as due never, so only the active one decides the sleep.
        const qint64 due = qMin(patch ? nextPatch : LLONG_MAX, points ? nextPoints : LLONG_MAX);
        const qint64 wait = due - monotonicNs();
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(qMin<qint64>(wait, 20000000)));
    }
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // Stored on the way out so readerCpuSeconds still has the figure once the thread is gone and
    // its clock can no longer be read.
    m_readerCpuNs = qint64(used.tv_sec) * 1000000000ll + used.tv_nsec;
}

double ScreenSampler::readerCpuSeconds() const
{
    // After the join the thread's CPU clock no longer exists, so the figure kept by readLoop is
    // returned.
    if (!m_thread.joinable())
        return m_readerCpuNs / 1e9;
    clockid_t clock;
    timespec used{};
    // While the reader runs, its own per-thread CPU clock is read live; if that fails the answer
    // is 0.
    if (pthread_getcpuclockid(const_cast<std::thread &>(m_thread).native_handle(), &clock) != 0
        || clock_gettime(clock, &used) != 0)
        return 0;
    return used.tv_sec + used.tv_nsec / 1e9;
}

qint64 ScreenSampler::heldBytes(bool asAllocated) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto bytes = [asAllocated](const auto &store) {
        // asAllocated counts reserved capacity rather than filled elements, showing what the
        // growing stores actually hold on to.
        return qint64(asAllocated ? store.capacity() : store.size()) * qint64(sizeof(store.at(0)));
    };
    return bytes(m_sampleNs) + bytes(m_sampleWallMs) + bytes(m_sampleColours) + bytes(m_runs);
}

void ScreenSampler::readPoints()
{
    QVector<QRect> rects;
    rects.reserve(m_points.size());
    for (const QPoint &p : qAsConst(m_points))
        rects << QRect(p, QSize(1, 1));
    // One request of one-pixel rectangles fetches every point of every area at once, in the order
    // addArea added them.
    QVector<QRgb> colours(m_points.size());
    // Both times are taken before the read, so a sample is stamped with when its read was asked
    // for.
    const qint64 wallMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 ns = monotonicNs();
    if (!m_connection->read(rects, colours.data())) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A failed read is only counted; it stores no sample, so samples stay evenly sized rows of
        // m_points.size() colours.
        ++m_figures.failedReads;
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sampleNs << ns;
    m_sampleWallMs << wallMs;
    m_sampleColours += colours;
    ++m_figures.pointReads;
    m_figures.seconds = (ns - m_startNs) / 1e9;
}

void ScreenSampler::readPatch()
{
    QVector<QRgb> pixels(m_patch.width() * m_patch.height());
    const qint64 wallMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 ns = monotonicNs();
    if (!m_connection->read({m_patch}, pixels.data())) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_figures.failedReads;
        return;
    }
    int red = 0, green = 0, blue = 0;
    for (QRgb p : qAsConst(pixels)) {
        red += qRed(p);
        green += qGreen(p);
        blue += qBlue(p);
    }
    const int n = pixels.size();
    const QRgb mean = qRgb(red / n, green / n, blue / n);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first patch read has no earlier read to measure a gap from.
    if (m_lastPatchNs) {
        const double gapMs = (ns - m_lastPatchNs) / 1e6;
        m_figures.longestPatchGapMs = qMax(m_figures.longestPatchGapMs, gapMs);
        m_figures.patchGapsOver2Ms += gapMs > 2.0;
    }
    m_lastPatchNs = ns;
    ++m_figures.patchReads;
    m_figures.seconds = (ns - m_startNs) / 1e9;
    // A mean close to the last run's colour extends that run; otherwise a new run starts, so
    // m_runs holds one entry per change of colour, not per read.
    if (!m_runs.isEmpty() && near(m_runs.last().colour, mean)) {
        Run &run = m_runs.last();
        run.lastNs = ns;
        run.lastWallMs = wallMs;
        ++run.reads;
        return;
    }
    m_runs.append({mean, ns, ns, wallMs, wallMs, 1});
}

QVector<ScreenSampler::Sample> ScreenSampler::samples(const QString &area, qint64 fromWallMs, qint64 toWallMs) const
{
    // The area's index is its position in addArea order; its eight colours sit at index*8 within
    // each sample's row.
    const int index = m_areaNames.indexOf(area);
    QVector<Sample> result;
    if (index < 0)
        return result;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int width = m_points.size();
    for (int i = 0; i < m_sampleNs.size(); ++i) {
        if (m_sampleWallMs.at(i) < fromWallMs || m_sampleWallMs.at(i) > toWallMs)
            continue;
        // Example: with three areas (24 points), area 2 of sample 3 starts at 3*24+16 = 88.
        result.append({m_sampleNs.at(i), m_sampleWallMs.at(i), m_sampleColours.mid(i * width + index * 8, 8)});
    }
    return result;
}

QVector<ScreenSampler::Sample> ScreenSampler::samples(const QString &area) const
{
    return samples(area, LLONG_MIN, LLONG_MAX);
}

QVector<ScreenSampler::Run> ScreenSampler::patchRuns() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runs;
}

QVector<ScreenSampler::Gap> ScreenSampler::gapsBetween(const std::function<bool(QRgb)> &isGap, qint64 fromWallMs,
                                                       qint64 toWallMs) const
{
    const QVector<Run> runs = patchRuns();
    QVector<Gap> gaps;
    // Starting at 1 and stopping before the last run means a gap always has a non-gap run before
    // and after it, so the first and last runs are never gaps.
    for (int i = 1; i + 1 < runs.size(); ++i) {
        if (!isGap(runs.at(i).colour) || isGap(runs.at(i - 1).colour))
            continue;
        // Runs of gap colours in a row (black, then a darker black) make one gap.
        Run gap = runs.at(i);
        int last = i;
        while (last + 1 < runs.size() && isGap(runs.at(last + 1).colour)) {
            ++last;
            gap.lastNs = runs.at(last).lastNs;
            gap.lastWallMs = runs.at(last).lastWallMs;
            gap.reads += runs.at(last).reads;
        }
        // The window test uses the gap's first wall time only, so a gap that begins inside the
        // window counts even if it ends after it.
        if (last + 1 < runs.size() && gap.firstWallMs >= fromWallMs && gap.firstWallMs <= toWallMs)
            gaps.append({runs.at(i - 1), gap, runs.at(last + 1)});
        // Skipping to the gap's last run keeps the runs just merged from being looked at again.
        i = last;
    }
    return gaps;
}

ScreenSampler::ReaderFigures ScreenSampler::figures() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_figures;
}

bool ScreenSampler::near(QRgb a, QRgb b, int tolerance)
{
    // Each channel is compared on its own against the tolerance; alpha is ignored.
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

int ScreenSampler::countNear(const QVector<QRgb> &colours, QRgb colour, int tolerance)
{
    int count = 0;
    for (QRgb c : colours)
        count += near(c, colour, tolerance);
    return count;
}
