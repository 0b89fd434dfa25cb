// The play log's queue and its writer thread.

#include "playback/PlayLog.h"

#include "base/Log.h"
#include "playback/PlayLogFallback.h"
#include "playback/PlayLogMerge.h"
#include "playback/PlayLogRelocation.h"
#include "playback/PlayLogStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <deque>
#include <map>
#include <memory>

namespace {

QString translated(const char *text, int n = -1)
{
    return QCoreApplication::translate("PlayLog", text, nullptr, n);
}

// Work done on the writer's thread before the rows queued after it.
struct QueuedTask
{
    enum Kind { AdoptEarlierLog, MergeKeptRows } kind;
    QString path; // the database, resolved when the task was queued
    QString earlierPath;
};

struct QueuedRow
{
    QString path; // the database the row is for, resolved when it was queued
    QStringList values;
};

// What the writer is doing with the rows in its hands, which tells shutdown
// whose they are once it stops waiting for it.
enum class InHand {
    Writing,    // not yet committed: the writer takes them back, shutdown keeps them
    Committing, // their fate is the commit's: shutdown keeps them with their rowids
    KeptAside   // the writer keeps them in the fallback file itself
};

// What the GUI thread and the writer share. Made once and never freed: a
// writer that hangs in the disk at exit may still come back to it.
struct LogQueue
{
    QMutex mutex;
    QWaitCondition rowsQueued;
    QWaitCondition progress;   // rows left the queue
    QWaitCondition stopWanted; // cuts a writer's pause short
    std::deque<QueuedRow> rows;
    std::deque<QueuedTask> tasks;
    quint64 tasksQueued = 0;
    quint64 tasksDone = 0;
    int tasksInHand = 0; // taken by the writer, not yet done
    int inFlight = 0;    // rows at the head the writer is writing now
    quint64 queued = 0;  // ever queued
    quint64 settled = 0; // ever written, kept in the fallback file or dropped
    quint64 dropped = 0; // ever dropped
    quint64 droppedInEpisode = 0;
    InHand inHand = InHand::Writing; // what is done with the rows in flight
    QVector<qint64> inFlightRowids;  // while they are committed
    bool stopping = false;
    int limit = PlayLog::kQueueLimit;
    QAtomicInt retryFailedMs = PlayLog::kRetryFailedMs; // read by the writer without the lock
    std::shared_ptr<QAtomicInt> writerState;
};

// What shutdown wants of the writer.
enum WriterState { Running = 0, StopNow = 1, Abandoned = 2 };

QAtomicPointer<void> stepHook;

void reached(const char *step)
{
    if (auto hook = reinterpret_cast<PlayLog::StepHook>(stepHook.loadAcquire()))
        hook(step);
}

LogQueue &queue()
{
    static LogQueue *shared = new LogQueue;
    return *shared;
}

constexpr int kBatchRows = 200;
constexpr int kLongestPauseMs = 2000;
// A lock held longer than this is reported (once).
constexpr qint64 kReportBusyAfterMs = 10000;

// The writer: takes rows from the head of the queue in order, writes them
// and only then lets them go.
class LogWriter : public QThread
{
public:
    explicit LogWriter(std::shared_ptr<QAtomicInt> state) : m_state(std::move(state))
    {
        setObjectName(QStringLiteral("PlayLogWriter"));
    }

protected:
    void run() override;

private:
    enum class Step { Done, Retry };
    Step write(const QString &path, const QList<QStringList> &rows);
    bool mayCommit(const QVector<qint64> &rowids);
    Step keepInFallback(const QString &path, const QList<QStringList> &rows);
    PlayLogStore &storeFor(const QString &path);
    void runTask(const QueuedTask &task);
    void adoptEarlierLog(const QString &earlierPath, const QString &path);
    void mergeKeptRows(const QString &path);
    void reportOnce(const QString &key, const QString &text);
    void recovered(const QString &path);

    bool running() const { return m_state->loadAcquire() == Running; }
    // Shutdown took the rows over: this writer touches neither them nor the queue again.
    bool abandoned() const { return m_state->loadAcquire() == Abandoned; }

    std::shared_ptr<QAtomicInt> m_state;
    std::map<QString, std::unique_ptr<PlayLogStore>> m_stores;
    QMap<QString, qint64> m_retryAt;   // per file: when a failed file is tried again
    QMap<QString, qint64> m_busySince; // per file: since when it is held
    QSet<QString> m_mergeDue;          // files with rows kept aside, to add once they take rows
    QSet<QString> m_reported;
    QElapsedTimer m_clock;
};

void LogWriter::run()
{
    m_clock.start();
    LogQueue &q = queue();
    int pauseMs = 0;
    QMutexLocker lock(&q.mutex);
    for (;;) {
        if (pauseMs > 0 && running())
            q.stopWanted.wait(&q.mutex, pauseMs);
        while (q.rows.empty() && q.tasks.empty() && !q.stopping && running())
            q.rowsQueued.wait(&q.mutex);
        if (!running())
            return;
        if (!q.tasks.empty()) {
            std::deque<QueuedTask> tasks;
            tasks.swap(q.tasks);
            q.tasksInHand = int(tasks.size());
            lock.unlock();
            for (const QueuedTask &task : tasks)
                runTask(task);
            lock.relock();
            if (m_state->loadAcquire() == Abandoned)
                return;
            q.tasksDone += tasks.size();
            q.tasksInHand = 0;
            q.progress.wakeAll();
            continue;
        }
        if (q.rows.empty())
            return;
        // The rows at the head that go to the same file, in order.
        const QString path = q.rows.front().path;
        QList<QStringList> batch;
        for (auto it = q.rows.begin(); it != q.rows.end() && it->path == path && batch.size() < kBatchRows; ++it)
            batch << it->values;
        q.inFlight = batch.size();
        q.inHand = InHand::Writing;
        lock.unlock();
        const Step step = write(path, batch);
        lock.relock();
        if (m_state->loadAcquire() == Abandoned)
            return; // shutdown gave up waiting and took the rows over
        const int done = step == Step::Done ? q.inFlight : 0;
        q.inFlight = 0;
        for (int i = 0; i < done && !q.rows.empty(); ++i)
            q.rows.pop_front();
        q.settled += done;
        pauseMs = step == Step::Done ? 0 : qBound(100, pauseMs * 2, kLongestPauseMs);
        if (q.rows.empty() && q.droppedInEpisode > 0) {
            qCWarning(lcPlayback).noquote()
                << translated("%n play log row(s) were dropped while the queue was full", int(q.droppedInEpisode));
            q.droppedInEpisode = 0;
        }
        q.progress.wakeAll();
    }
}

LogWriter::Step LogWriter::write(const QString &path, const QList<QStringList> &rows)
{
    const qint64 now = m_clock.elapsed();
    if (m_retryAt.value(path, 0) > now)
        return keepInFallback(path, rows);
    PlayLogStore *store = &storeFor(path);
    const PlayLogStore::Outcome outcome
        = store->insert(rows, [this](const QVector<qint64> &rowids) { return mayCommit(rowids); });
    if (!store->movedAsideTo().isEmpty())
        qCWarning(lcPlayback).noquote()
            << translated("the play log %1 is damaged (%2); it was moved aside to %3 and a new one begun")
                   .arg(escapedForLog(path), escapedForLog(store->reason()), escapedForLog(store->movedAsideTo()));
    switch (outcome) {
    case PlayLogStore::Outcome::Written:
        recovered(path);
        // Never beside a shutdown that is keeping rows in the same files.
        if (running() && m_mergeDue.contains(path))
            mergeKeptRows(path);
        return Step::Done;
    case PlayLogStore::Outcome::Withdrawn:
        return Step::Done; // shutdown keeps them
    case PlayLogStore::Outcome::Busy:
        if (!m_busySince.contains(path))
            m_busySince.insert(path, now);
        if (now - m_busySince.value(path) >= kReportBusyAfterMs)
            reportOnce(
                path + QStringLiteral("#busy"),
                translated("%1; the play log keeps its rows and tries again").arg(escapedForLog(store->reason())));
        return Step::Retry;
    case PlayLogStore::Outcome::Failed:
        break;
    }
    reportOnce(path + QStringLiteral("#failed"),
               translated("the play log cannot be written: %1").arg(escapedForLog(store->reason())));
    m_retryAt.insert(path, now + queue().retryFailedMs.loadRelaxed());
    return keepInFallback(path, rows);
}

bool LogWriter::mayCommit(const QVector<qint64> &rowids)
{
    reached("inserted");
    LogQueue &q = queue();
    {
        QMutexLocker lock(&q.mutex);
        if (abandoned())
            return false;
        q.inHand = InHand::Committing;
        q.inFlightRowids = rowids;
    }
    reached("committing");
    return true;
}

LogWriter::Step LogWriter::keepInFallback(const QString &path, const QList<QStringList> &rows)
{
    LogQueue &q = queue();
    {
        QMutexLocker lock(&q.mutex);
        if (abandoned())
            return Step::Done; // shutdown keeps them
        q.inHand = InHand::KeptAside;
    }
    reached("keeping aside");
    QString error;
    QString keptIn;
    const bool kept = PlayLogFallback::append(path, rows, &error, &keptIn);
    bool lost = false;
    if (!kept) {
        QMutexLocker lock(&q.mutex);
        lost = abandoned(); // shutdown left them to this writer
        if (!lost)
            q.inHand = InHand::Writing; // they wait in the queue, shutdown's again
    }
    if (lost) {
        qCWarning(lcPlayback).noquote()
            << translated("%n play log row(s) are lost: %1", rows.size()).arg(escapedForLog(error));
        return Step::Done;
    }
    if (!kept) {
        reportOnce(path + QStringLiteral("#fallback"),
                   translated("%1; the rows wait in the queue").arg(escapedForLog(error)));
        return Step::Retry;
    }
    m_mergeDue.insert(path);
    // Said once for each place the rows wait in (next to the log, else the user's state folder).
    reportOnce(path + QStringLiteral("#kept:") + keptIn,
               translated("play log rows are kept in %1 until %2 can be written")
                   .arg(escapedForLog(keptIn), escapedForLog(path)));
    return Step::Done;
}

PlayLogStore &LogWriter::storeFor(const QString &path)
{
    std::unique_ptr<PlayLogStore> &store = m_stores[path];
    if (!store)
        store = std::make_unique<PlayLogStore>(path);
    return *store;
}

void LogWriter::runTask(const QueuedTask &task)
{
    switch (task.kind) {
    case QueuedTask::AdoptEarlierLog:
        adoptEarlierLog(task.earlierPath, task.path);
        break;
    case QueuedTask::MergeKeptRows:
        m_mergeDue.insert(task.path);
        // A file that failed a moment ago is tried with the next row.
        if (m_retryAt.value(task.path, 0) <= m_clock.elapsed())
            mergeKeptRows(task.path);
        break;
    }
}

void LogWriter::adoptEarlierLog(const QString &earlierPath, const QString &path)
{
    if (m_stores.count(path) && QFileInfo::exists(path))
        return;           // already in use here
    m_stores.erase(path); // a store that found no file opens the moved one afresh
    QString error;
    switch (PlayLogRelocation::relocate(earlierPath, path, &error)) {
    case PlayLogRelocation::Result::NothingToMove:
        break;
    case PlayLogRelocation::Result::Foreign:
        qCInfo(lcPlayback).noquote() << "the file" << escapedForLog(earlierPath) << "is no play log and is left alone";
        break;
    case PlayLogRelocation::Result::Moved:
        qCInfo(lcPlayback).noquote() << "the play log" << escapedForLog(earlierPath) << "was moved to"
                                     << escapedForLog(path);
        break;
    case PlayLogRelocation::Result::MovedKeptCopy:
        qCWarning(lcPlayback).noquote() << translated("the play log %1 was copied to %2 and could not be removed")
                                               .arg(escapedForLog(earlierPath), escapedForLog(path));
        break;
    case PlayLogRelocation::Result::Failed:
        qCWarning(lcPlayback).noquote() << translated("the play log %1 stays where it is: %2")
                                               .arg(escapedForLog(earlierPath), escapedForLog(error));
        break;
    }
}

void LogWriter::mergeKeptRows(const QString &path)
{
    if (!PlayLogMerge::pending(path)) {
        m_mergeDue.remove(path);
        return;
    }
    int added = 0;
    const PlayLogStore::Outcome outcome = PlayLogMerge::merge(path, storeFor(path), &added);
    if (added > 0)
        qCInfo(lcPlayback).noquote() << added << "kept-aside play log rows were added to" << escapedForLog(path);
    // Otherwise the rows stay kept aside and are tried again once the file takes a row.
    if (outcome == PlayLogStore::Outcome::Written)
        m_mergeDue.remove(path);
}

void LogWriter::reportOnce(const QString &key, const QString &text)
{
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    qCWarning(lcPlayback).noquote() << text;
}

void LogWriter::recovered(const QString &path)
{
    m_busySince.remove(path);
    m_retryAt.remove(path);
    bool wasReported = false;
    for (auto it = m_reported.begin(); it != m_reported.end();) {
        if (it->startsWith(path + QLatin1Char('#'))) {
            it = m_reported.erase(it);
            wasReported = true;
        } else {
            ++it;
        }
    }
    if (wasReported)
        qCWarning(lcPlayback).noquote() << translated("the play log %1 takes rows again").arg(escapedForLog(path));
}

QMutex pathMutex;
QString &configuredPath()
{
    static QString path = QStringLiteral("log.db");
    return path;
}

// Guards making and stopping the writer; rows travel through the queue.
QMutex writerMutex;
LogWriter *writer = nullptr;

void ensureWriter()
{
    if (writer)
        return;
    // A thread still running when the application object goes is fatal.
    qAddPostRoutine(&PlayLog::shutdown);
    LogQueue &q = queue();
    auto state = std::make_shared<QAtomicInt>(Running);
    {
        QMutexLocker lock(&q.mutex);
        q.stopping = false;
        q.writerState = state;
    }
    writer = new LogWriter(state);
    writer->start();
}

// Keeps what is still queued in the fallback files; reports what even they refuse.
void keepLeftovers(std::deque<QueuedRow> rows)
{
    QMap<QString, QList<QStringList>> byPath;
    QStringList order;
    for (QueuedRow &row : rows) {
        if (!byPath.contains(row.path))
            order << row.path;
        byPath[row.path] << row.values;
    }
    for (const QString &path : qAsConst(order)) {
        const QList<QStringList> &left = byPath[path];
        QString error;
        QString keptIn;
        if (PlayLogFallback::append(path, left, &error, &keptIn))
            qCWarning(lcPlayback).noquote()
                << translated("%n play log row(s) could not be written in time and are kept in %1", left.size())
                       .arg(escapedForLog(keptIn));
        else
            qCWarning(lcPlayback).noquote()
                << translated("%n play log row(s) are lost: %1", left.size()).arg(escapedForLog(error));
    }
}

// The rows the writer still has in hand when shutdown stops waiting for it
// (at the head of `rows`): those it keeps in the fallback file itself leave
// `rows` (their number is returned); those it may be committing carry their
// rowids, so that adding them back never adds what the commit wrote.
int takeOverRowsInHand(const LogQueue &q, std::deque<QueuedRow> &rows)
{
    const int inHand = qMin(q.inFlight, int(rows.size()));
    switch (q.inHand) {
    case InHand::Writing:
        return 0;
    case InHand::KeptAside:
        rows.erase(rows.begin(), rows.begin() + inHand);
        return inHand;
    case InHand::Committing:
        for (int i = 0; i < inHand && i < q.inFlightRowids.size(); ++i)
            rows[size_t(i)].values << QString::number(q.inFlightRowids.at(i));
        return 0;
    }
    return 0;
}

} // namespace

namespace PlayLog {

void setDatabasePath(const QString &newPath)
{
    QMutexLocker lock(&pathMutex);
    configuredPath() = newPath;
}

QString databasePath()
{
    QMutexLocker lock(&pathMutex);
    return configuredPath();
}

namespace {
void queueTask(QueuedTask task)
{
    task.path = QFileInfo(databasePath()).absoluteFilePath();
    QMutexLocker writerLock(&writerMutex);
    ensureWriter();
    LogQueue &q = queue();
    QMutexLocker lock(&q.mutex);
    q.tasks.push_back(std::move(task));
    ++q.tasksQueued;
    q.rowsQueued.wakeOne();
}
} // namespace

void adoptEarlierLog(const QString &earlierPath)
{
    queueTask({QueuedTask::AdoptEarlierLog, QString(), QFileInfo(earlierPath).absoluteFilePath()});
}

void mergeKeptRows()
{
    queueTask({QueuedTask::MergeKeptRows, QString(), QString()});
}

void enqueue(const QStringList &row)
{
    // Resolved here: the working directory of the moment the row was made counts.
    const QString target = QFileInfo(databasePath()).absoluteFilePath();
    QMutexLocker writerLock(&writerMutex);
    ensureWriter();
    LogQueue &q = queue();
    QMutexLocker lock(&q.mutex);
    if (q.rows.size() >= size_t(qMax(1, q.limit))) {
        // The oldest row that is not being written makes room.
        const auto oldest = q.rows.begin() + q.inFlight;
        if (oldest != q.rows.end()) {
            q.rows.erase(oldest);
            ++q.dropped;
            ++q.settled;
            if (q.droppedInEpisode++ == 0)
                qCWarning(lcPlayback).noquote()
                    << translated("the play log queue holds %1 rows: the oldest are dropped until it can write again")
                           .arg(q.limit);
        }
    }
    q.rows.push_back({target, row});
    ++q.queued;
    q.rowsQueued.wakeOne();
}

bool flush(int timeoutMs)
{
    LogQueue &q = queue();
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&q.mutex);
    const quint64 target = q.queued;
    const quint64 tasksTarget = q.tasksQueued;
    while (q.settled < target || q.tasksDone < tasksTarget) {
        if (!q.progress.wait(&q.mutex, deadline))
            return q.settled >= target && q.tasksDone >= tasksTarget;
    }
    return true;
}

void shutdown(int deadlineMs)
{
    QMutexLocker writerLock(&writerMutex);
    if (!writer)
        return;
    LogQueue &q = queue();
    {
        QMutexLocker lock(&q.mutex);
        q.stopping = true;
        q.rowsQueued.wakeAll();
        QDeadlineTimer deadline(deadlineMs);
        while (!q.rows.empty() && q.progress.wait(&q.mutex, deadline)) { }
        q.writerState->storeRelease(StopNow);
        q.stopWanted.wakeAll();
        q.rowsQueued.wakeAll();
    }
    // A write under way is given the time of one attempt to end.
    const bool ended = writer->wait(PlayLogStore::kBusyTimeoutMs * 4 + 1000);
    std::deque<QueuedRow> leftovers;
    int keptByWriter = 0;
    {
        QMutexLocker lock(&q.mutex);
        q.writerState->storeRelease(Abandoned); // a writer that hangs touches nothing when it comes back
        leftovers.swap(q.rows);
        q.settled += leftovers.size();
        keptByWriter = takeOverRowsInHand(q, leftovers);
        // The next start does them; those a writer that hangs still has in hand it may yet finish.
        q.tasksDone += q.tasks.size() + q.tasksInHand;
        q.tasks.clear();
        q.tasksInHand = 0;
        q.inFlight = 0;
        q.inHand = InHand::Writing;
        q.inFlightRowids.clear();
        if (q.droppedInEpisode > 0) {
            qCWarning(lcPlayback).noquote()
                << translated("%n play log row(s) were dropped while the queue was full", int(q.droppedInEpisode));
            q.droppedInEpisode = 0;
        }
        q.progress.wakeAll();
    }
    keepLeftovers(std::move(leftovers));
    if (ended)
        delete writer; // its stores and their connections went with its thread
    else if (keptByWriter > 0)
        qCWarning(lcPlayback).noquote() << "the play log writer hangs in the disk and is left behind, keeping"
                                        << keptByWriter << "row(s) in the fallback file";
    else
        qCWarning(lcPlayback) << "the play log writer hangs in the disk and is left behind";
    writer = nullptr;
    qRemovePostRoutine(&PlayLog::shutdown);
}

void shutdown()
{
    shutdown(kShutdownDeadlineMs);
}

void setStepHook(StepHook hook)
{
    stepHook.storeRelease(reinterpret_cast<void *>(hook));
}

void setRetryDelay(int ms)
{
    queue().retryFailedMs.storeRelaxed(ms);
}

void setQueueLimit(int rows)
{
    LogQueue &q = queue();
    QMutexLocker lock(&q.mutex);
    q.limit = rows;
}

quint64 queuedRows()
{
    LogQueue &q = queue();
    QMutexLocker lock(&q.mutex);
    return q.queued;
}

quint64 droppedRows()
{
    LogQueue &q = queue();
    QMutexLocker lock(&q.mutex);
    return q.dropped;
}

QStringList makeRow(const QString &name, const QDateTime &begin, const QDateTime &end, qint64 spanMs, bool succeeded)
{
    const QString timeFormat = QStringLiteral("HH:mm:ss:zzz");
    const QString dateFormat = QStringLiteral("yyyy-MM-dd");
    return {name,
            QString::number(qMax<qint64>(0, spanMs) / 1000),
            begin.date().toString(dateFormat),
            end.date().toString(dateFormat),
            begin.time().toString(timeFormat),
            end.time().toString(timeFormat),
            succeeded ? QCoreApplication::translate("CommonPlayWindow", "success")
                      : QCoreApplication::translate("CommonPlayWindow", "failed")};
}

} // namespace PlayLog
