/*
 * Tests for the play log: PlayLog sets the database path, builds rows, flushes and shuts down the
 * writing; dataBaseConn inserts and queries rows directly; writeLogThread writes rows in the
 * background after setLogInfo and start. Each test uses a fresh temporary folder and database, and
 * any warning or critical message from any thread fails the test that made it, unless the test
 * removes the ones it expects. main also has a child mode that queues rows and returns at once, to
 * check they are written before the process ends.
 */
#include "playback/PlayLog.h"
#include "playback/dataBaseConn.h"
#include "playback/writeLogThread.h"

#include <QtSql>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Warnings from any thread (the writer's included) fail the test that made them.
QMutex warningsMutex;
// Shared with the writer thread, so it is only touched under warningsMutex.
QStringList warnings;
// initTestCase runs inside qExec, so the handler replaced there is the test framework's; passing
// messages on keeps its output and QTest::ignoreMessage working, though ignored messages are still
// recorded here.
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&warningsMutex);
        warnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Compared with the definition SQLite keeps, after tableDefinitions lower-cases "CREATE TABLE".
const QString createStatement
    = QStringLiteral("create table LOGINFOS (name varchar,length varchar,beginDate date,endDate date,"
                     "beginTime varchar,endTime varchar,result varchar)");

// The seven fields in column order; begin and end dates are the same, so a single-day query finds
// the row.
QStringList row(const QString &name, const QString &beginDate = QStringLiteral("2019-03-15"))
{
    return {name,
            QStringLiteral("15"),
            beginDate,
            beginDate,
            QStringLiteral("14:04:54:100"),
            QStringLiteral("14:05:09:250"),
            QStringLiteral("success")};
}

void insert(dataBaseConn &conn, const QStringList &r)
{
    conn.insertLog(r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6));
}

// Sets the fields and starts the thread; the burst test calls this again before earlier rows are
// written.
void startRow(writeLogThread &writer, const QStringList &r)
{
    writer.setLogInfo(r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6));
    writer.start();
}

QStringList names(const QList<QStringList> &rows)
{
    QStringList result;
    for (const QStringList &r : rows)
        result << r.value(0);
    // Sorted, so results compare regardless of the order in which rows come back.
    std::sort(result.begin(), result.end());
    return result;
}

// The table definitions in the file, read past the code under test. SQLite
// keeps the statement as given except for upper-casing "create table".
QStringList tableDefinitions(const QString &file)
{
    QStringList definitions;
    {
        // A connection of its own under the name "probe", so the connections of the code under
        // test are left alone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select sql from sqlite_master where type = 'table'"));
            while (query.next())
                definitions << query.value(0).toString().replace(QStringLiteral("CREATE TABLE"),
                                                                 QStringLiteral("create table"));
        }
    }
    // Called after the inner block has destroyed db and query; otherwise Qt warns that the
    // connection is still in use, and that warning would fail cleanup.
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return definitions;
}

} // namespace

class PlayLogTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;

    QList<QStringList> allRows()
    {
        dataBaseConn conn;
        // An empty name matches every row, and the dates span every plausible date.
        return conn.queryLogs(QString(), QStringLiteral("0000-01-01"), QStringLiteral("9999-12-31"));
    }

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(recordWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // An absolute path inside the temporary folder, so no test touches a real log.
        PlayLog::setDatabasePath(m_dir->filePath(QStringLiteral("log.db")));
        QMutexLocker lock(&warningsMutex);
        warnings.clear();
    }

    void cleanup()
    {
        // Flushes before the folder is removed, so the writer is not left writing into a deleted
        // folder.
        QVERIFY(PlayLog::flush());
        // Puts back the default path, which firstStartCreatesFileAndTableOnce relies on.
        PlayLog::setDatabasePath(QStringLiteral("log.db"));
        QDir::setCurrent(m_previousDir);
        m_dir.reset();
        QMutexLocker lock(&warningsMutex);
        // Fails the test with every warning it left, joined one per line.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void firstStartCreatesFileAndTableOnce()
    {
        // The default: "log.db" in the working directory.
        PlayLog::setDatabasePath(QStringLiteral("log.db"));
        const QString file = m_dir->filePath(QStringLiteral("log.db"));
        QVERIFY(!QFile::exists(file));

        writeLogThread writer;
        startRow(writer, row(QStringLiteral("first.mp4")));
        QVERIFY(PlayLog::flush());
        QVERIFY(QFile::exists(file));
        // Exactly one table, made with the expected statement.
        QCOMPARE(tableDefinitions(file), QStringList{createStatement});
        QCOMPARE(allRows(), QList<QStringList>{row(QStringLiteral("first.mp4"))});

        // A new start: a fresh writer thread and connection find the table.
        PlayLog::shutdown();
        writeLogThread again;
        startRow(again, row(QStringLiteral("second.mp4")));
        QVERIFY(PlayLog::flush());
        // Still one table: the second start found it and did not create it again.
        QCOMPARE(tableDefinitions(file), QStringList{createStatement});
        QCOMPARE(names(allRows()), (QStringList{QStringLiteral("first.mp4"), QStringLiteral("second.mp4")}));
    }

    void burstFromThreeWritersLosesNothing()
    {
        writeLogThread writers[3];
        QList<QStringList> expected;
        for (int i = 0; i < 100; ++i) {
            // Each writer's fields are set again before the previous row can be written.
            const QStringList r = row(QStringLiteral("item-%1").arg(i, 3, 10, QLatin1Char('0')));
            startRow(writers[i % 3], r);
            expected << r;
        }
        QVERIFY(PlayLog::flush());

        QList<QStringList> rows = allRows();
        // All fields but the name are equal, so sorting orders by name and must give expected
        // exactly.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows, expected);
    }

    void nameIsSearchedAsLiteralText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected");
        const QString apostrophe = QStringLiteral("it's.mp4");
        const QString percent = QStringLiteral("100% clip");
        const QString plain = QStringLiteral("100 clip");
        const QString underscore = QStringLiteral("a_b.png");
        const QString axb = QStringLiteral("axb.png");
        const QString backslash = QStringLiteral("back\\slash");
        const QString upper = QStringLiteral("CLIP");
        QTest::newRow("apostrophe") << QStringLiteral("'") << QStringList{apostrophe};
        QTest::newRow("percent") << QStringLiteral("%") << QStringList{percent};
        // No name contains the literal text "'s%", so nothing matches.
        QTest::newRow("apostrophe and percent") << QStringLiteral("'s%") << QStringList{};
        // The underscore is not a wildcard: "axb.png" must not match.
        QTest::newRow("underscore") << QStringLiteral("a_b") << QStringList{underscore};
        QTest::newRow("backslash") << QStringLiteral("\\") << QStringList{backslash};
        // A backslash is not an escape: no name contains "\%".
        QTest::newRow("escaped-looking") << QStringLiteral("\\%") << QStringList{};
        QTest::newRow("injection") << QStringLiteral("' or '1'='1") << QStringList{};
        // "clip" matches "100 clip", "100% clip" and "CLIP".
        QTest::newRow("ASCII case ignored") << QStringLiteral("clip") << QStringList{plain, percent, upper};
        QTest::newRow("empty: every row")
            << QString() << QStringList{plain, percent, upper, underscore, axb, backslash, apostrophe};
    }

    void nameIsSearchedAsLiteralText()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        dataBaseConn conn;
        for (const char *name : {"it's.mp4", "100% clip", "100 clip", "a_b.png", "axb.png", "back\\slash", "CLIP"})
            insert(conn, row(QString::fromUtf8(name)));

        // The same single day as row's default date, so only the name filter decides.
        const QList<QStringList> rows
            = conn.queryLogs(search, QStringLiteral("2019-03-15"), QStringLiteral("2019-03-15"));
        std::sort(expected.begin(), expected.end());
        QCOMPARE(names(rows), expected);
    }

    void dateRangeIsInclusive_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        // Each name is the row's date without the year.
        QTest::newRow("March") << QStringLiteral("2019-03-01") << QStringLiteral("2019-03-31")
                               << QStringList{QStringLiteral("03-01"), QStringLiteral("03-15"),
                                              QStringLiteral("03-31")};
        QTest::newRow("one day") << QStringLiteral("2019-03-31") << QStringLiteral("2019-03-31")
                                 << QStringList{QStringLiteral("03-31")};
        // Names compare as text, so "12-31" sorts after "02-28" and "03-01".
        QTest::newRow("across the year") << QStringLiteral("2018-12-31") << QStringLiteral("2019-03-01")
                                         << QStringList{QStringLiteral("02-28"), QStringLiteral("03-01"),
                                                        QStringLiteral("12-31")};
        QTest::newRow("reversed") << QStringLiteral("2019-03-31") << QStringLiteral("2019-03-01") << QStringList{};
        // Compared as text, never read as part of the statement.
        QTest::newRow("apostrophe in a date") << QStringLiteral("2019-03-01") << QStringLiteral("2019-03-01' or '1'='1")
                                              << QStringList{QStringLiteral("03-01")};
    }

    void dateRangeIsInclusive()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        dataBaseConn conn;
        for (const char *date : {"2018-12-31", "2019-02-28", "2019-03-01", "2019-03-15", "2019-03-31", "2019-04-01"}) {
            const QString beginDate = QString::fromLatin1(date);
            // mid(5) drops the year: "2019-03-15" becomes "03-15".
            insert(conn, row(beginDate.mid(5), beginDate));
        }
        QCOMPARE(names(conn.queryLogs(QString(), from, to)), expected);
    }

    void connectionsDoNotReplaceEachOther()
    {
        auto first = std::make_unique<dataBaseConn>();
        dataBaseConn second;
        insert(*first, row(QStringLiteral("a")));
        insert(second, row(QStringLiteral("b")));
        // Destroying one connection must leave the other usable: the "c" row below must still be
        // written.
        first.reset();
        insert(second, row(QStringLiteral("c")));
        QCOMPARE(names(second.queryLogs(QString(), QStringLiteral("2019-03-15"), QStringLiteral("2019-03-15"))),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    void rowsQueuedAtExitAreWritten()
    {
        const QString file = m_dir->filePath(QStringLiteral("exit.db"));
        QProcess child;
        // Runs this same executable in the child mode handled in main.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-and-exit"), file});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, errors.constData());
        QCOMPARE(child.exitCode(), 0);
        // Qt complains on standard error with a message naming QThread when a thread object is
        // destroyed while still running.
        QVERIFY2(!errors.contains("QThread"), errors.constData());
        PlayLog::setDatabasePath(file);
        // All 50 rows the child queued reached the file.
        QCOMPARE(allRows().size(), 50);
    }

    void rowBuilder_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<qint64>("spanMs");
        QTest::addColumn<QStringList>("expected");
        const QDate day(2019, 3, 15);
        const auto row = [](const QString &length, const QString &beginDate, const QString &endDate,
                            const QString &beginTime, const QString &endTime) {
            return QStringList{QStringLiteral("clip.mp4"), length, beginDate, endDate, beginTime, endTime,
                               QStringLiteral("success")};
        };
        // 15150 ms gives "15"; times are written as hours, minutes, seconds and milliseconds.
        QTest::newRow("example") << QDateTime(day, QTime(14, 4, 54, 100)) << QDateTime(day, QTime(14, 5, 9, 250))
                                 << qint64(15150)
                                 << row("15", "2019-03-15", "2019-03-15", "14:04:54:100", "14:05:09:250");
        // Whole seconds of the span, rounded down: one below QTime::secsTo here.
        QTest::newRow("second boundary") << QDateTime(day, QTime(9, 0, 0, 900)) << QDateTime(day, QTime(9, 0, 1, 100))
                                         << qint64(200)
                                         << row("0", "2019-03-15", "2019-03-15", "09:00:00:900", "09:00:01:100");
        // 4995 ms gives "4", and the begin and end dates differ.
        QTest::newRow("across midnight") << QDateTime(QDate(2019, 12, 31), QTime(23, 59, 58, 5))
                                         << QDateTime(QDate(2020, 1, 1), QTime(0, 0, 3, 0)) << qint64(4995)
                                         << row("4", "2019-12-31", "2020-01-01", "23:59:58:005", "00:00:03:000");
        // The wall clock set back an hour during the showing: the texts say
        // what the clock said, the length what really passed.
        QTest::newRow("wall clock set back")
            << QDateTime(day, QTime(10, 30, 0, 0)) << QDateTime(day, QTime(9, 30, 5, 0)) << qint64(5000)
            << row("5", "2019-03-15", "2019-03-15", "10:30:00:000", "09:30:05:000");
        // A negative span gives "0", never a negative length.
        QTest::newRow("no time at all") << QDateTime(day, QTime(8, 0)) << QDateTime(day, QTime(8, 0)) << qint64(-3)
                                        << row("0", "2019-03-15", "2019-03-15", "08:00:00:000", "08:00:00:000");
    }

    void rowBuilder()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(qint64, spanMs);
        QFETCH(QStringList, expected);
        // The length comes from spanMs alone, not from the difference of begin and end.
        QCOMPARE(PlayLog::makeRow(QStringLiteral("clip.mp4"), begin, end, spanMs), expected);
    }

    void unopenableDatabaseIsLoggedNotFatal()
    {
        // A directory cannot be opened as a database file.
        const QString folder = m_dir->filePath(QStringLiteral("folder.db"));
        QVERIFY(QDir().mkpath(folder));
        PlayLog::setDatabasePath(folder);
        const QRegularExpression failure(QStringLiteral("^unable to open database:.+"));
        // The connection's open failure is expected; it is removed from the recorded warnings at
        // the end.
        QTest::ignoreMessage(QtWarningMsg, failure);
        dataBaseConn conn;
        QVERIFY(!conn.errorText().isEmpty());
        // queryLogs reports the stored error text again as a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(conn.errorText())));
        QCOMPARE(conn.queryLogs(QString(), QStringLiteral("0000-01-01"), QStringLiteral("9999-12-31")),
                 QList<QStringList>{});

        // The writer keeps that row beside the folder and goes on once the path is usable again.
        writeLogThread writer;
        startRow(writer, row(QStringLiteral("kept aside")));
        QVERIFY(PlayLog::flush());
        // The row is kept in "<path>.fallback.txt" as one tab-separated line.
        QFile fallback(folder + QStringLiteral(".fallback.txt"));
        QVERIFY(fallback.open(QIODevice::ReadOnly));
        QCOMPARE(fallback.readAll(), row(QStringLiteral("kept aside")).join(QLatin1Char('\t')).toUtf8() + '\n');
        PlayLog::setDatabasePath(m_dir->filePath(QStringLiteral("log.db")));
        // The same writer is started again after the path has changed.
        startRow(writer, row(QStringLiteral("kept")));
        QVERIFY(PlayLog::flush());
        // Only "kept": the row kept aside stays in the fallback file and is not moved into the
        // database.
        QCOMPARE(names(allRows()), QStringList{QStringLiteral("kept")});

        // The failures were reported, and nothing else went wrong.
        QMutexLocker lock(&warningsMutex);
        const QString reason = conn.errorText();
        QVERIFY(!warnings.isEmpty());
        const auto fromWriter = [&](const QString &w) {
            return w.contains(folder)
                   && (w.contains(QStringLiteral("cannot be written")) || w.contains(QStringLiteral("kept in")));
        };
        // Exactly two writer warnings name the folder: one that it cannot be written and one that
        // the row was kept.
        QCOMPARE(int(std::count_if(warnings.begin(), warnings.end(), fromWriter)), 2);
        // Removes every expected warning, so the check in cleanup fails only on warnings nobody
        // expected.
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [&](const QString &w) {
                                          return failure.match(w).hasMatch() || w == reason || fromWriter(w);
                                      }),
                       warnings.end());
    }
};

// Child mode: queue rows and leave at once; the writer must finish them
// and stop before the process ends.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode, used by rowsQueuedAtExitAreWritten with the database file as the second
    // argument.
    if (args.value(1) == QLatin1String("--write-and-exit")) {
        PlayLog::setDatabasePath(args.value(2));
        writeLogThread writer;
        for (int i = 0; i < 50; ++i)
            startRow(writer, row(QString::number(i)));
        // Returns at once: the writer is destroyed here and the rows must still be written before
        // the process ends.
        return 0;
    }
    // A main of its own instead of the usual test macro, so the child mode above can run before
    // the tests.
    PlayLogTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_playlog.moc"
