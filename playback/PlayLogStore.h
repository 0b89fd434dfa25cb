#pragma once

// The play log's database file as its writer sees it: opened on the writer's
// thread, the table made when missing, rows inserted in one transaction. Every
// failure is sorted: another process holding the file (try again soon), or
// a file that cannot take rows now (read-only, full disk, cannot be opened).
// A file that is not a database, or a damaged one, is moved aside as
// "<file>.damaged-<date-time>" (never deleted) and a fresh one is made.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QSqlError;

class PlayLogStore
{
public:
    enum class Outcome {
        Written,
        Busy,     // another connection holds the file: the row waits and is tried again
        Failed,   // the file cannot take rows now: reason() says why
        Withdrawn // the commit gate took the rows back: nothing was written
    };

    // Called once the rows are in the file's open transaction, with the
    // rowids they were given in order, just before they are committed; false
    // takes them back.
    using CommitGate = std::function<bool(const QVector<qint64> &rowids)>;

    explicit PlayLogStore(const QString &path);
    ~PlayLogStore();
    PlayLogStore(const PlayLogStore &) = delete;
    PlayLogStore &operator=(const PlayLogStore &) = delete;

    // Inserts the rows in order, all or none.
    Outcome insert(const QList<QStringList> &rows, const CommitGate &gate = CommitGate());
    // Inserts a batch of rows kept aside, all or none, together with the
    // batch's key; a batch whose key the file already holds is not added
    // again. So a batch interrupted anywhere is added exactly once. A row of
    // eight values carries as its eighth the rowid a write whose end nobody
    // saw gave it: it is left out when that rowid holds the same seven values.
    // *added counts the rows added.
    Outcome insertBatch(const QString &batchKey, const QList<QStringList> &rows, int *added);
    QString reason() const { return m_reason; }
    // Where the damaged file went, when one was moved aside (empty otherwise).
    QString movedAsideTo() const { return m_movedAsideTo; }

    // How long one attempt may wait for a lock held by someone else.
    static constexpr int kBusyTimeoutMs = 250;

private:
    bool open();
    void close();
    // Makes the table when the file has none; false with the outcome set when it cannot.
    bool ensureTable(Outcome *outcome);
    bool insertAll(const QList<QStringList> &rows, const QString &batchKey, const CommitGate &gate, Outcome *outcome,
                   int *added);
    Outcome insertOnce(const QList<QStringList> &rows, const QString &batchKey, const CommitGate &gate, int *added);
    // Inside a transaction: false when the batch is already in the file.
    bool batchIsNew(const QString &batchKey, Outcome *outcome, bool *isNew);
    bool recordBatch(const QString &batchKey, Outcome *outcome);
    bool insertRows(const QList<QStringList> &rows, QVector<qint64> *rowids, Outcome *outcome);
    // Inside a transaction: whether the row's rowid, when it has one, holds its values.
    bool alreadyHolds(const QStringList &row, bool *holds, Outcome *outcome);
    void rollback();
    Outcome classify(const QSqlError &error, const QString &what);
    bool moveAside();

    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_ready = false; // open, with the table
    bool m_damaged = false;
    QString m_reason;
    QString m_movedAsideTo;
};
