// The play log's database file, written by the log's writer thread.

#include "playback/PlayLogStore.h"

#include "base/Clock.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// SQLite's primary result codes, as Qt's driver reports them.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
// Corrupt and not-a-database are the only codes that make classify mark the file damaged, which
// lets insertOnce move it aside.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

const char *const kCreateStatement = "create table LOGINFOS (name varchar,length varchar,beginDate date,"
                                     "endDate date,beginTime varchar,endTime varchar,result varchar)";
// The keys of the batches of kept-aside rows already added to the log.
const char *const kMergedStatement = "create table if not exists LOGMERGED (batch varchar primary key)";
// The placeholders are bound by index 0 to 6 in insertRows, in the same column order as the
// fallback lines.
const char *const kInsertStatement = "insert into LOGINFOS(name,length,beginDate,endDate,beginTime,endTime,"
                                     "result)values(?,?,?,?,?,?,?)";

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    // Connection names are unique per process. The counter starts at 1, so stores get
    // "qv-playlog-writer-1", "-2", and so on, and two stores never share a connection.
    return QStringLiteral("qv-playlog-writer-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PlayLog", text);
}

} // namespace

PlayLogStore::PlayLogStore(const QString &path) : m_path(path), m_connectionName(nextConnectionName())
{ }

PlayLogStore::~PlayLogStore()
{
    close();
}

void PlayLogStore::close()
{
    if (m_db.isValid()) {
        m_db.close();
        // removeDatabase warns while a QSqlDatabase handle still refers to the connection, so m_db
        // is reset first.
        m_db = QSqlDatabase(); // the handle goes before the connection
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    // Cleared so that the next open checks for the table again.
    m_ready = false;
}

bool PlayLogStore::open()
{
    if (m_db.isValid() && m_db.isOpen())
        return true;
    // Drops a connection that is registered but not open, so addDatabase can reuse the name.
    close();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    // An attempt never waits long for a lock: the row stays queued and is tried again.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (m_db.open())
        return true;
    // The error is read before close(), which removes the connection it belongs to.
    m_reason = tr("cannot open %1: %2").arg(m_path, m_db.lastError().text());
    close();
    return false;
}

PlayLogStore::Outcome PlayLogStore::classify(const QSqlError &error, const QString &what)
{
    // A missing or non-numeric native code becomes 0 and falls through to a plain failure.
    const int code = error.nativeErrorCode().toInt();
    if (code == kSqliteBusy || code == kSqliteLocked) {
        m_reason = tr("%1 is held by another program").arg(m_path);
        return Outcome::Busy;
    }
    // Set on every classification, so the last failure decides. insertOnce resets it before each
    // attempt.
    m_damaged = code == kSqliteCorrupt || code == kSqliteNotADatabase;
    m_reason = tr("cannot %1 %2: %3").arg(what, m_path, error.text());
    return Outcome::Failed;
}

bool PlayLogStore::ensureTable(Outcome *outcome)
{
    QSqlQuery query(m_db);
    // A file that is not a database already fails here with code 26. insertOnce then moves it
    // aside rather than creating a table in it.
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = 'LOGINFOS'"))) {
        *outcome = classify(query.lastError(), tr("read"));
        return false;
    }
    if (query.next() && query.value(0).toInt() > 0)
        return true;
    QSqlQuery create(m_db);
    if (!create.exec(QLatin1String(kCreateStatement))) {
        *outcome = classify(create.lastError(), tr("write"));
        return false;
    }
    return true;
}

bool PlayLogStore::batchIsNew(const QString &batchKey, Outcome *outcome, bool *isNew)
{
    QSqlQuery create(m_db);
    QSqlQuery find(m_db);
    // LOGMERGED is made inside the transaction, so a rollback also undoes its creation.
    if (!create.exec(QLatin1String(kMergedStatement))
        || !find.prepare(QStringLiteral("select count(*) from LOGMERGED where batch = ?"))) {
        *outcome = classify(create.lastError().isValid() ? create.lastError() : find.lastError(), tr("write"));
        return false;
    }
    find.bindValue(0, batchKey);
    if (!find.exec() || !find.next()) {
        *outcome = classify(find.lastError(), tr("read"));
        return false;
    }
    *isNew = find.value(0).toInt() == 0;
    return true;
}

bool PlayLogStore::recordBatch(const QString &batchKey, Outcome *outcome)
{
    QSqlQuery record(m_db);
    if (record.prepare(QStringLiteral("insert into LOGMERGED(batch)values(?)"))) {
        record.bindValue(0, batchKey);
        if (record.exec())
            return true;
    }
    *outcome = classify(record.lastError(), tr("write"));
    return false;
}

bool PlayLogStore::alreadyHolds(const QStringList &row, bool *holds, Outcome *outcome)
{
    *holds = false;
    bool isNumber = false;
    // A seven-value row, or one whose eighth value is not a number, has no rowid to check. *holds
    // stays false and the row is inserted.
    const qint64 rowid = row.value(7).toLongLong(&isNumber);
    if (!isNumber)
        return true;
    QSqlQuery find(m_db);
    if (!find.prepare(QStringLiteral("select name,length,beginDate,endDate,beginTime,endTime,result from LOGINFOS "
                                     "where rowid = ?"))) {
        *outcome = classify(find.lastError(), tr("read"));
        return false;
    }
    find.bindValue(0, rowid);
    if (!find.exec()) {
        *outcome = classify(find.lastError(), tr("read"));
        return false;
    }
    // Nothing at that rowid, so the row is new.
    if (!find.next())
        return true;
    *holds = true;
    // Compared as strings, stopping at the first difference. If rowid 42 holds the same name but a
    // different endTime, *holds is false and the row is added again.
    for (int column = 0; column < 7 && *holds; ++column)
        *holds = find.value(column).toString() == row.value(column);
    return true;
}

bool PlayLogStore::insertRows(const QList<QStringList> &rows, QVector<qint64> *rowids, Outcome *outcome)
{
    QSqlQuery query(m_db);
    if (!query.prepare(QLatin1String(kInsertStatement))) {
        *outcome = classify(query.lastError(), tr("write"));
        return false;
    }
    for (const QStringList &row : rows) {
        bool holds = false;
        // Checked inside the same transaction as the inserts, so a row that an unseen earlier
        // commit already wrote is skipped, not doubled.
        if (!alreadyHolds(row, &holds, outcome))
            return false;
        if (holds)
            continue;
        for (int column = 0; column < 7; ++column)
            query.bindValue(column, row.value(column));
        if (!query.exec()) {
            *outcome = classify(query.lastError(), tr("write"));
            return false;
        }
        *rowids << query.lastInsertId().toLongLong();
    }
    return true;
}

void PlayLogStore::rollback()
{
    // The statement's result is not checked.
    QSqlQuery(m_db).exec(QStringLiteral("rollback"));
}

bool PlayLogStore::insertAll(const QList<QStringList> &rows, const QString &batchKey, const CommitGate &gate,
                             Outcome *outcome, int *added)
{
    // Statements rather than QSqlDatabase::transaction(): only they keep
    // SQLite's own code of a failure (a lock held elsewhere is not an error).
    QSqlQuery control(m_db);
    // A lock held elsewhere already shows here and classifies as Busy.
    if (!control.exec(QStringLiteral("begin"))) {
        *outcome = classify(control.lastError(), tr("write"));
        return false;
    }
    bool isNew = true;
    QVector<qint64> rowids;
    // An empty key means a plain insert with no LOGMERGED check. If the key is already recorded,
    // isNew is false: the inserts and the record are skipped, the empty transaction commits, and
    // *added stays 0 with Written.
    bool written = batchKey.isEmpty() || batchIsNew(batchKey, outcome, &isNew);
    written = written && (!isNew || insertRows(rows, &rowids, outcome));
    written = written && (!isNew || batchKey.isEmpty() || recordBatch(batchKey, outcome));
    // The gate runs only after every write has succeeded and before the commit. Withdrawn leaves
    // m_reason untouched.
    if (written && gate && !gate(rowids)) {
        rollback();
        *outcome = Outcome::Withdrawn;
        return false;
    }
    if (written && control.exec(QStringLiteral("commit"))) {
        *added = rowids.size();
        return true;
    }
    // When an earlier step failed, it has already set *outcome; only a failed commit is classified
    // here.
    if (written)
        *outcome = classify(control.lastError(), tr("write"));
    rollback();
    return false;
}

PlayLogStore::Outcome PlayLogStore::insert(const QList<QStringList> &rows, const CommitGate &gate)
{
    int added = 0;
    return insertOnce(rows, QString(), gate, &added);
}

PlayLogStore::Outcome PlayLogStore::insertBatch(const QString &batchKey, const QList<QStringList> &rows, int *added)
{
    return insertOnce(rows, batchKey, CommitGate(), added);
}

PlayLogStore::Outcome PlayLogStore::insertOnce(const QList<QStringList> &rows, const QString &batchKey,
                                               const CommitGate &gate, int *added)
{
    *added = 0;
    // Cleared on every call, so movedAsideTo() reports only a move made by this call.
    m_movedAsideTo.clear();
    // Two tries: the second one on a fresh file when the first found the file damaged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_damaged = false;
        Outcome outcome = Outcome::Failed;
        if (!open())
            return Outcome::Failed;
        // m_ready skips the table check while the connection stays open from an earlier call.
        if (m_ready || ensureTable(&outcome)) {
            m_ready = true;
            if (insertAll(rows, batchKey, gate, &outcome, added))
                return Outcome::Written;
        }
        // The connection is kept open: a busy file or a withdrawn batch says nothing against it.
        if (outcome == Outcome::Busy || outcome == Outcome::Withdrawn)
            return outcome;
        if (!m_damaged) {
            close(); // the next attempt opens again: the disk may have room by then
            return outcome;
        }
        // A fresh file that is damaged too, or a damaged file that cannot be moved, ends the call
        // with no further attempt.
        if (attempt > 0 || !moveAside())
            return Outcome::Failed;
    }
    return Outcome::Failed;
}

bool PlayLogStore::moveAside()
{
    close();
    // The stamp is to the second. A second move within the same second gets "-2", then "-3", from
    // the loop below.
    const QString stamp = Clock::current().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target)) {
        // Appended to the reason classify gave, so both the damage and the failed move are
        // reported.
        m_reason += tr("; it could not be moved aside to %1").arg(target);
        return false;
    }
    // A journal left beside it belongs to the damaged file, never to the fresh one.
    for (const char *companion : {"-journal", "-wal", "-shm"}) {
        const QString from = m_path + QLatin1String(companion);
        if (QFile::exists(from))
            QFile::rename(from, target + QLatin1String(companion));
    }
    m_movedAsideTo = target;
    return true;
}
