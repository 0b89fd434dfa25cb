// The play log when its database misbehaves: held by another program,
// damaged, unwritable, or full; a writer stalled in the disk at the stop;
// a fallback file cut short; and the bound on what waits.

#include "playback/PlayLog.h"
#include "playback/PlayLogFallback.h"
#include "playback/PlayLogMerge.h"
#include "support/FileSizeLimit.h"
#include "support/MessageLog.h"

#include <QtSql>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>

namespace {

QStringList row(int n)
{
    return {QStringLiteral("item-%1").arg(n, 4, 10, QLatin1Char('0')),
            QStringLiteral("1"),
            QStringLiteral("2026-12-07"),
            QStringLiteral("2026-12-07"),
            QStringLiteral("10:00:00:000"),
            QStringLiteral("10:00:01:000"),
            QStringLiteral("success")};
}

// A second connection, as a viewer, a backup or the sqlite3 shell would hold.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &file) : m_name(QStringLiteral("other-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~OtherConnection()
    {
        release();
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    void makeTable()
    {
        QSqlQuery(db()).exec(QStringLiteral("create table LOGINFOS (name varchar,length varchar,beginDate date,"
                                            "endDate date,beginTime varchar,endTime varchar,result varchar)"));
    }
    // A read transaction: nobody may write until it ends.
    bool holdReadLock()
    {
        QSqlQuery begin(db());
        QSqlQuery read(db());
        return begin.exec(QStringLiteral("begin")) && read.exec(QStringLiteral("select count(*) from LOGINFOS"))
               && read.next();
    }
    void release() { QSqlQuery(db()).exec(QStringLiteral("commit")); }
    QList<QStringList> rows()
    {
        QList<QStringList> result;
        QSqlQuery query(db());
        query.exec(QStringLiteral("select * from LOGINFOS order by rowid"));
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < 7; ++column)
                values << query.value(column).toString();
            result << values;
        }
        return result;
    }
    QStringList names()
    {
        QStringList result;
        QSqlQuery query(db());
        query.exec(QStringLiteral("select name from LOGINFOS order by rowid"));
        while (query.next())
            result << query.value(0).toString();
        return result;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

QList<QStringList> fallbackRows(const QString &database)
{
    QList<QStringList> rows;
    QFile file(PlayLogFallback::pathFor(database));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                rows << PlayLogFallback::decode(QString::fromUtf8(line));
    }
    return rows;
}

// The log's kept-aside files: the fallback file and batches not yet removed.
QStringList keptAsideFiles(const QString &database)
{
    const QFileInfo log(database);
    return log.dir().entryList({log.fileName() + QStringLiteral(".fallback*")}, QDir::Files);
}

// Rows as lines, which a failed comparison shows.
QStringList asLines(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(QLatin1Char('|'));
    return lines;
}

// Each name that is not there exactly once, with its count.
QString notExactlyOnce(const QStringList &names, const QStringList &expected)
{
    QStringList wrong;
    for (const QString &name : expected)
        if (names.count(name) != 1)
            wrong << QStringLiteral("%1 x%2").arg(name).arg(names.count(name));
    if (names.size() != expected.size())
        wrong << QStringLiteral("%1 rows for %2").arg(names.size()).arg(expected.size());
    return wrong.join(QStringLiteral(", "));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The writer held at one step of writing, as a disk that stalls holds it, until released.
QByteArray holdStep;
QAtomicInt holdArmed;
QSemaphore writerHeld;
QSemaphore writerReleased;

void holdWriter(const char *step)
{
    if (holdStep != step || !holdArmed.testAndSetOrdered(1, 0))
        return;
    writerHeld.release();
    writerReleased.tryAcquire(1, 120000); // bounded, should a test fail before it releases
}

// Queues rows 0-9 while the writer is held at `step` from the first of
// them on, and stops the log while it is still held.
bool stopWithTheWriterHeldAt(const QString &step)
{
    writerHeld.tryAcquire(writerHeld.available());
    writerReleased.tryAcquire(writerReleased.available());
    holdStep = step.toUtf8();
    holdArmed.storeRelease(1);
    PlayLog::setStepHook(&holdWriter);
    for (int i = 0; i < 5; ++i)
        PlayLog::enqueue(row(i));
    if (!writerHeld.tryAcquire(1, 30000))
        return false;
    for (int i = 5; i < 10; ++i) // rows that wait behind those in hand
        PlayLog::enqueue(row(i));
    PlayLog::shutdown(500);
    return true;
}

// Threads met at chosen steps of a merge and of an append to a fallback
// file (their step hooks): every step reached is noted; a thread reaching a
// held step waits there, as in a disk that stalls, until it is let go.
class Steps
{
public:
    void hold(const QByteArray &step)
    {
        QMutexLocker lock(&m_mutex);
        m_held.insert(step);
    }
    void letGo(const QByteArray &step)
    {
        QMutexLocker lock(&m_mutex);
        m_held.remove(step);
        m_changed.wakeAll();
    }
    // Run once, on the thread that reaches the step, before it is held there.
    void whenReached(const QByteArray &step, std::function<void()> action)
    {
        QMutexLocker lock(&m_mutex);
        m_actions.insert(step, std::move(action));
    }
    // Until any of the steps has been reached.
    bool waitFor(const QList<QByteArray> &any)
    {
        QMutexLocker lock(&m_mutex);
        QDeadlineTimer deadline(30000);
        const auto anyReached = [&] {
            return std::any_of(any.begin(), any.end(),
                               [this](const QByteArray &step) { return m_reached.contains(step); });
        };
        while (!anyReached())
            if (!m_changed.wait(&m_mutex, deadline))
                return false;
        return true;
    }
    // Lets every thread go and forgets everything (a test that failed leaves nobody held).
    void reset()
    {
        QMutexLocker lock(&m_mutex);
        m_held.clear();
        m_reached.clear();
        m_actions.clear();
        m_changed.wakeAll();
    }
    void reach(const QByteArray &step)
    {
        std::function<void()> action;
        {
            QMutexLocker lock(&m_mutex);
            m_reached.insert(step);
            m_changed.wakeAll();
            action = m_actions.take(step);
        }
        if (action)
            action();
        QMutexLocker lock(&m_mutex);
        QDeadlineTimer deadline(120000); // bounded, should a test fail before it lets go
        while (m_held.contains(step) && m_changed.wait(&m_mutex, deadline)) { }
    }

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    QSet<QByteArray> m_held;
    QSet<QByteArray> m_reached;
    QHash<QByteArray, std::function<void()>> m_actions;
};

Steps steps;

void atStep(const char *step)
{
    steps.reach(step);
}

// The play log's writer threads of this process (ended ones included until they are gone).
int writerThreads()
{
    int found = 0;
    for (const QFileInfo &task :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (bytesOf(task.filePath() + QStringLiteral("/comm")).trimmed() == "PlayLogWriter")
            ++found;
    return found;
}

} // namespace

class PlayLogFailuresTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageLog> m_log;
    QString m_file;

private slots:
    void initTestCase() { m_log = std::make_unique<MessageLog>(); }
    void cleanupTestCase() { m_log.reset(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(QStringLiteral("log.db"));
        PlayLog::setDatabasePath(m_file);
        m_log->clear();
    }

    void cleanup()
    {
        PlayLog::setStepHook(nullptr);
        PlayLogMerge::setStepHook(nullptr);
        PlayLogFallback::setStepHook(nullptr);
        writerReleased.release(); // a writer still held by a test that failed goes on
        steps.reset();
        PlayLog::shutdown();
        PlayLog::setQueueLimit(PlayLog::kQueueLimit);
        PlayLog::setRetryDelay(PlayLog::kRetryFailedMs);
        PlayLog::setDatabasePath(QStringLiteral("log.db"));
    }

    void heldLockDelaysRowsButLosesNone()
    {
        OtherConnection other(m_file);
        other.makeTable();
        QVERIFY(other.holdReadLock());
        QStringList expected;
        QElapsedTimer held;
        held.start();
        for (int i = 0; held.elapsed() < 10000; ++i) { // ten seconds, a row every half second
            PlayLog::enqueue(row(i));
            expected << row(i).value(0);
            QTest::qWait(500);
        }
        QVERIFY(other.names().isEmpty());
        other.release();
        QVERIFY(PlayLog::flush(20000));
        QCOMPARE(other.names(), expected);
        QVERIFY(fallbackRows(m_file).isEmpty());
        QCOMPARE(m_log->count(QtWarningMsg, "qv.playback", "dropped"), 0);
    }

    void shutdownEndsInTimeAndKeepsWhatIsLeft()
    {
        OtherConnection other(m_file);
        other.makeTable();
        QVERIFY(other.holdReadLock());
        QList<QStringList> rows;
        for (int i = 0; i < 20; ++i) {
            rows << row(i);
            PlayLog::enqueue(row(i));
        }
        QElapsedTimer closing;
        closing.start();
        PlayLog::shutdown();
        // The deadline and one attempt that was under way, with room for a busy machine.
        QVERIFY2(closing.elapsed() < PlayLog::kShutdownDeadlineMs + 4000,
                 qPrintable(QString::number(closing.elapsed())));
        other.release();
        QCOMPARE(fallbackRows(m_file), rows);
        QVERIFY(other.names().isEmpty());
        QCOMPARE(m_log->count(QtWarningMsg, "qv.playback", PlayLogFallback::pathFor(m_file)), 1);
    }

    void fullQueueDropsTheOldestAndSaysHowMany()
    {
        PlayLog::setQueueLimit(50);
        OtherConnection other(m_file);
        other.makeTable();
        QVERIFY(other.holdReadLock());
        const quint64 droppedBefore = PlayLog::droppedRows();
        for (int i = 0; i < 60; ++i)
            PlayLog::enqueue(row(i));
        // Rows the writer holds in hand while it waits for the file are not
        // dropped: if it took all fifty at once, one more row waits beside them.
        const int dropped = int(PlayLog::droppedRows() - droppedBefore);
        QVERIFY2(dropped == 10 || dropped == 9, qPrintable(QString::number(dropped)));
        other.release();
        QVERIFY(PlayLog::flush(20000));
        const QStringList written = other.names();
        QCOMPARE(written.size() + dropped, 60);     // every row written or counted as dropped
        QCOMPARE(written.last(), row(59).value(0)); // the newest are kept
        QCOMPARE(m_log->count(QtWarningMsg, "qv.playback", "the oldest are dropped"), 1);
        QCOMPARE(
            m_log->count(QtWarningMsg, "qv.playback", QStringLiteral("%1 play log row(s) were dropped").arg(dropped)),
            1);
    }

    void damagedFileIsMovedAsideAndANewOneBegun_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("damaged pages") << QStringLiteral("pages");
    }

    void damagedFileIsMovedAsideAndANewOneBegun()
    {
        QFETCH(QString, damage);
        QByteArray bytes;
        if (damage == QLatin1String("random")) {
            for (int i = 0; i < 4096; ++i)
                bytes += char(QRandomGenerator::global()->bounded(256));
        } else {
            {
                OtherConnection other(m_file);
                other.makeTable();
                QSqlQuery(other.db()).exec(QStringLiteral("insert into LOGINFOS(name) values('old')"));
            }
            bytes = bytesOf(m_file);
            QVERIFY(bytes.size() >= 8192);
            for (int i = 4096; i < 8192; ++i) // the table's page, the file's header kept
                bytes[i] = char(0x5a);
        }
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        PlayLog::enqueue(row(1));
        QVERIFY(PlayLog::flush());
        const QStringList aside = QDir(m_dir->path()).entryList({QStringLiteral("log.db.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(bytesOf(m_dir->filePath(aside.value(0))), bytes); // kept as it was, never deleted
        OtherConnection fresh(m_file);
        QCOMPARE(fresh.names(), QStringList{row(1).value(0)});
        QCOMPARE(m_log->count(QtWarningMsg, "qv.playback", aside.value(0)), 1);
    }

    void unwritableFileKeepsRowsInTheFallbackFile_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("a folder in its place") << QStringLiteral("folder");
        QTest::newRow("full disk") << QStringLiteral("full");
    }

    void unwritableFileKeepsRowsInTheFallbackFile()
    {
        QFETCH(QString, cause);
        if (cause == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(m_file));
        } else {
            OtherConnection other(m_file);
            other.makeTable();
        }
        const qint64 size = QFileInfo(m_file).size();
        QList<QStringList> rows;
        auto write = [&] {
            for (int i = 0; i < 40; ++i) {
                rows << row(i);
                PlayLog::enqueue(row(i));
            }
            QVERIFY(PlayLog::flush());
        };
        if (cause == QLatin1String("full"))
            withFileSizeLimit(rlim_t(size / 2), write); // the log cannot even write its own pages back
        else
            write();
        QCOMPARE(fallbackRows(m_file), rows);
        // Reported once, with the reason.
        QCOMPARE(m_log->count(QtWarningMsg, "qv.playback", "cannot be written"), 1);
        const QString report = m_log->texts("qv.playback").filter("cannot be written").value(0);
        QVERIFY2(report.contains(m_file) && report.size() > m_file.size() + 40, qPrintable(report));
    }

    // The log cannot be written for a while (a folder in its place), then can
    // again: the rows kept aside meanwhile join it, while the program still
    // runs or at its next start.
    void rowsKeptAsideJoinTheLogOnceItTakesRows_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("while it runs") << false;
        QTest::newRow("at the next start") << true;
    }

    void rowsKeptAsideJoinTheLogOnceItTakesRows()
    {
        QFETCH(bool, restart);
        PlayLog::setRetryDelay(0);
        QStringList expected;
        auto play = [&expected](int from, int to) {
            for (int i = from; i < to; ++i) {
                PlayLog::enqueue(row(i));
                expected << row(i).value(0);
            }
            QVERIFY(PlayLog::flush());
        };
        play(0, 5); // written
        QVERIFY(QFile::rename(m_file, m_file + QStringLiteral(".away")));
        QVERIFY(QDir().mkpath(m_file));
        play(5, 25); // kept aside
        QCOMPARE(fallbackRows(m_file).size(), 20);
        if (restart)
            PlayLog::shutdown();
        QVERIFY(QDir(m_file).removeRecursively());
        QVERIFY(QFile::rename(m_file + QStringLiteral(".away"), m_file));
        if (restart) {
            PlayLog::mergeKeptRows();
            QVERIFY(PlayLog::flush());
        }
        play(25, 30);
        OtherConnection log(m_file);
        const QString wrong = notExactlyOnce(log.names(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(keptAsideFiles(m_file), QStringList());
    }

    // The process ends between the steps of adding kept-aside rows: the next
    // start adds what is missing and nothing twice.
    void aMergeCutShortAddsEveryRowOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("after the file was set aside") << QStringLiteral("set aside");
        QTest::newRow("after the rows were added") << QStringLiteral("added");
    }

    void aMergeCutShortAddsEveryRowOnce()
    {
        QFETCH(QString, step);
        QStringList expected;
        PlayLog::enqueue(row(0));
        QVERIFY(PlayLog::flush());
        PlayLog::shutdown();
        expected << row(0).value(0);
        QList<QStringList> kept;
        for (int i = 1; i < 40; ++i) {
            kept << row(i);
            expected << row(i).value(0);
        }
        QString error;
        QVERIFY2(PlayLogFallback::append(m_file, kept, &error), qPrintable(error));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--merge-and-end-at", m_file, step});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(PlayLogMerge::pending(m_file));

        PlayLog::mergeKeptRows();
        QVERIFY(PlayLog::flush());
        OtherConnection log(m_file);
        const QString wrong = notExactlyOnce(log.names(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(keptAsideFiles(m_file), QStringList());
    }

    // The writer stalls in the disk (held by the test) past the stop's wait,
    // at a step of writing rows; then it goes on, or the program ends under
    // it. The next start, which writes a row before it adds the rows kept
    // aside, has every row in the log exactly once.
    void aWriterHeldPastTheStopLeavesEveryRowOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("released"); // else the program ends while it is held
        QTest::newRow("before the commit, released") << "inserted" << true;
        QTest::newRow("in the commit, released") << "committing" << true;
        QTest::newRow("keeping rows aside, released") << "keeping aside" << true;
        QTest::newRow("before the commit, the program ends") << "inserted" << false;
        QTest::newRow("in the commit, the program ends") << "committing" << false;
    }

    void aWriterHeldPastTheStopLeavesEveryRowOnce()
    {
        QFETCH(QString, step);
        QFETCH(bool, released);
        const bool keptAside = step == QLatin1String("keeping aside");
        if (keptAside)
            QVERIFY(QDir().mkpath(m_file)); // the log cannot take rows: they go to the fallback file
        if (released) {
            QVERIFY(stopWithTheWriterHeldAt(step));
            writerReleased.release();
            QTRY_COMPARE_WITH_TIMEOUT(writerThreads(), 0, 30000);
        } else {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {"--hold-writer-and-end", m_file, step});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        }
        if (keptAside)
            QVERIFY(QDir(m_file).removeRecursively());

        PlayLog::enqueue(row(10));
        QVERIFY(PlayLog::flush());
        PlayLog::mergeKeptRows();
        QVERIFY(PlayLog::flush());
        QStringList expected;
        for (int i = 0; i <= 10; ++i)
            expected << row(i).value(0);
        OtherConnection log(m_file);
        const QString wrong = notExactlyOnce(log.names(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(keptAsideFiles(m_file), QStringList());
    }

    // A merge of kept-aside rows is under way when the program stops with
    // rows still queued: the stop's append has the fallback file open when
    // the merge comes to set it aside, and the merge then stalls (held) once
    // it has set its batch aside, or read it. Every row reaches the log once:
    // none is appended to a batch the merge has taken and then removes.
    void rowsKeptAsideAtTheStopBesideAMergeLandOnce_data()
    {
        QTest::addColumn<QByteArray>("heldAfter");
        QTest::newRow("merge held after setting its batch aside") << QByteArray("set aside");
        QTest::newRow("merge held after reading its batch") << QByteArray("read");
    }

    void rowsKeptAsideAtTheStopBesideAMergeLandOnce()
    {
        QFETCH(QByteArray, heldAfter);
        QList<QStringList> kept;
        for (int i = 0; i < 5; ++i)
            kept << row(i);
        QString error;
        QVERIFY2(PlayLogFallback::append(m_file, kept, &error), qPrintable(error));
        steps.hold("setting aside");
        steps.hold(heldAfter);
        // The stop's append has its file open: the merge goes on, until it is
        // held or has to wait for the append.
        steps.whenReached("opened", [heldAfter] {
            steps.letGo("setting aside");
            steps.waitFor({heldAfter, "waiting"});
        });
        PlayLogMerge::setStepHook(&atStep);
        PlayLogFallback::setStepHook(&atStep);
        PlayLog::mergeKeptRows();
        QVERIFY(steps.waitFor({"setting aside"}));
        for (int i = 5; i < 10; ++i) // they wait behind the merge and are kept aside by the stop
            PlayLog::enqueue(row(i));
        PlayLog::shutdown(500);
        QVERIFY(steps.waitFor({"opened"}));
        QVERIFY(steps.waitFor({heldAfter}));
        steps.letGo(heldAfter);
        QTRY_COMPARE_WITH_TIMEOUT(writerThreads(), 0, 30000);

        PlayLogMerge::setStepHook(nullptr);
        PlayLogFallback::setStepHook(nullptr);
        PlayLog::mergeKeptRows(); // as the next start does
        QVERIFY(PlayLog::flush());
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << row(i).value(0);
        OtherConnection log(m_file);
        const QString wrong = notExactlyOnce(log.names(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(keptAsideFiles(m_file), QStringList());
    }

    // The program ended in the middle of appending a row to the fallback
    // file: that row is lost at most; the rows before it and those kept
    // aside after it all join the log, and nothing made of the cut line does.
    void aLineCutShortCostsAtMostItsRow_data()
    {
        QTest::addColumn<QString>("name"); // of the row being appended
        QTest::addColumn<int>("kept");     // of its line's bytes
        QTest::addColumn<bool>("rowsAfter");
        const QString name = row(9).value(0);
        const int line = row(9).join(QLatin1Char('\t')).toUtf8().size();
        QTest::newRow("in the first column") << name << 4 << true;
        QTest::newRow("right after a tab") << name << name.size() + 1 << true;
        QTest::newRow("in the last column") << name << line - 3 << true;
        QTest::newRow("in a character of three bytes") << QStringLiteral("\u8282\u76ee-0009") << 4 << true;
        QTest::newRow("in the last column, nothing after") << name << line - 3 << false;
    }

    void aLineCutShortCostsAtMostItsRow()
    {
        QFETCH(QString, name);
        QFETCH(int, kept);
        QFETCH(bool, rowsAfter);
        // As a run wrote it: whole lines, then the cut one.
        QByteArray text;
        QList<QStringList> whole;
        for (int i = 0; i < 9; ++i) {
            whole << row(i);
            text += row(i).join(QLatin1Char('\t')).toUtf8() + '\n';
        }
        QStringList cut = row(9);
        cut[0] = name;
        text += cut.join(QLatin1Char('\t')).toUtf8().left(kept);
        QFile side(PlayLogFallback::pathFor(m_file));
        QVERIFY(side.open(QIODevice::WriteOnly) && side.write(text) == text.size());
        side.close();
        if (rowsAfter) {
            QList<QStringList> later;
            for (int i = 10; i < 15; ++i)
                later << row(i);
            QString error;
            QVERIFY2(PlayLogFallback::append(m_file, later, &error), qPrintable(error));
            whole << later;
        }

        PlayLog::mergeKeptRows();
        QVERIFY(PlayLog::flush());
        OtherConnection log(m_file);
        QList<QStringList> rows = log.rows();
        rows.removeOne(cut); // whole, it may have come through
        QCOMPARE(asLines(rows), asLines(whole));
        QCOMPARE(keptAsideFiles(m_file), QStringList());
    }

    void anotherUsersReadOnlyFile()
    {
        if (::geteuid() != 0)
            QSKIP("needs to run a process as another user");
        {
            OtherConnection other(m_file);
            other.makeTable();
        }
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
        QProcess child;
        child.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                QCoreApplication::applicationFilePath(), "--write-rows", m_file});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray errors = child.readAllStandardError();
        if (child.exitCode() == 127 || errors.contains("setpriv:"))
            QSKIP(errors.constData());
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(fallbackRows(m_file).size(), 3);
        QVERIFY2(errors.contains("cannot be written") && errors.contains("readonly"), errors.constData());
        OtherConnection other(m_file);
        QVERIFY(other.names().isEmpty());
    }

    // The settings folder cannot be written from the start (read-only; for
    // the super-user the writer runs as another user, whom it refuses too):
    // rows wait in the user's own state folder, the log says where once, and
    // they join the log once the folder can be written, at the next start or
    // while the program still runs, each exactly once (before: "49 play log
    // row(s) are lost"). Only when the state folder cannot be written either
    // are the rows lost, and the log says so.
    void rowsWaitInTheStateFolderWhileTheSettingsFolderIsReadOnly_data()
    {
        QTest::addColumn<QString>("when"); // the settings folder can be written: "next start", "while it runs", "never"
        QTest::newRow("writable at the next start") << "next start";
        QTest::newRow("writable while it runs") << "while it runs";
        QTest::newRow("no state folder either") << "never";
    }

    void rowsWaitInTheStateFolderWhileTheSettingsFolderIsReadOnly()
    {
        QFETCH(QString, when);
        // Folders the writer may pass through, whoever it runs as.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7755)));
        const QString settings = m_dir->filePath("settings");
        const QString state = m_dir->filePath("state");
        QVERIFY(QDir().mkpath(settings) && QDir().mkpath(state));
        const QFileDevice::Permissions readOnly(0x5555), writable(0x7777);
        QVERIFY(QFile::setPermissions(settings, readOnly));
        QVERIFY(QFile::setPermissions(state, when == "never" ? readOnly : writable));
        const QString log = settings + "/log.db";
        qputenv("XDG_STATE_HOME", state.toUtf8());
        const QString waiting = PlayLogFallback::statePathFor(log);
        qunsetenv("XDG_STATE_HOME");
        const QString go = m_dir->filePath("go");

        QProcess first;
        startWriter(first, state, {log, "0", "20", when == "while it runs" ? go : QString(), "25"});
        if (when == "while it runs") {
            QTRY_COMPARE_WITH_TIMEOUT(linesOf(waiting).size(), 20, 20000);
            QVERIFY(QFile::setPermissions(settings, writable));
            QFile(go).open(QIODevice::WriteOnly);
        }
        QVERIFY(first.waitForFinished(60000));
        const QByteArray said = first.readAllStandardError();
        if (first.exitCode() == 127 || said.contains("setpriv:"))
            QSKIP(said.constData());
        QCOMPARE(first.exitCode(), 0);
        if (when == "never") {
            QVERIFY2(said.contains("20 play log row(s) are lost"), said.constData());
            QCOMPARE(QDir(settings).entryList(QDir::Files), QStringList());
            QCOMPARE(QDir(state).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            return;
        }
        // Where they wait, said once.
        QCOMPARE(said.count(QByteArray("play log rows are kept in ") + waiting.toUtf8()), 1);
        QVERIFY2(!said.contains("are lost"), said.constData());
        QStringList expected;
        for (int i = 0; i < 25; ++i)
            expected << row(i).value(0);
        if (when == "next start") {
            QCOMPARE(linesOf(waiting).size(), 20);
            QVERIFY(!QFile::exists(log));
            QVERIFY(QFile::setPermissions(settings, writable));
            QProcess second;
            startWriter(second, state, {log, "20", "25"});
            QVERIFY(second.waitForFinished(60000));
            QCOMPARE(second.exitCode(), 0);
        }
        OtherConnection written(log);
        const QString wrong = notExactlyOnce(written.names(), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(QDir(QFileInfo(waiting).absolutePath()).entryList(QDir::Files), QStringList());
        QCOMPARE(keptAsideFiles(log), QStringList());
    }

private:
    // This program as a writer of rows (see main), as another user when the
    // test runs as the super-user, with `state` as its state folder.
    static void startWriter(QProcess &process, const QString &state, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", state);
        process.setProcessEnvironment(environment);
        const QStringList writer
            = QStringList{QCoreApplication::applicationFilePath(), "--write-rows-from"} + arguments;
        if (::geteuid() == 0)
            process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + writer);
        else
            process.start(writer.first(), writer.mid(1));
    }

    static QStringList linesOf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};

// Child mode: writes three rows to the given log and ends.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--write-rows")) {
        PlayLog::setDatabasePath(args.value(2));
        for (int i = 0; i < 3; ++i)
            PlayLog::enqueue(row(i));
        PlayLog::flush();
        return 0;
    }
    if (args.value(1) == QLatin1String("--write-rows-from")) {
        // As start-up does: kept rows are merged first; a failed log is tried again at every row.
        PlayLog::setDatabasePath(args.value(2));
        PlayLog::setRetryDelay(0);
        PlayLog::mergeKeptRows();
        const auto write = [](int from, int to) {
            for (int i = from; i < to; ++i)
                PlayLog::enqueue(row(i));
            PlayLog::flush(5000);
        };
        write(args.value(3).toInt(), args.value(4).toInt());
        const QString go = args.value(5);
        if (!go.isEmpty() && QTest::qWaitFor([&] { return QFile::exists(go); }, 60000))
            write(args.value(4).toInt(), args.value(6).toInt());
        PlayLog::shutdown();
        return 0;
    }
    if (args.value(1) == QLatin1String("--hold-writer-and-end")) {
        PlayLog::setDatabasePath(args.value(2));
        if (!stopWithTheWriterHeldAt(args.value(3)))
            return 3;
        ::raise(SIGKILL);
    }
    if (args.value(1) == QLatin1String("--merge-and-end-at")) {
        static QByteArray endAt = args.value(3).toUtf8();
        PlayLogMerge::setStepHook([](const char *step) {
            if (endAt == step)
                ::raise(SIGKILL);
        });
        PlayLog::setDatabasePath(args.value(2));
        PlayLog::mergeKeptRows();
        PlayLog::flush();
        return 0;
    }
    PlayLogFailuresTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_playlogfailures.moc"
