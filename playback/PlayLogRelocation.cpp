// An earlier run's play log moved to where the log is kept now.

#include "playback/PlayLogRelocation.h"

#include "playback/PlayLogFallback.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool holdsPlayLogTable(const QString &path)
{
    static QAtomicInteger<quint64> counter;
    const QString name = QStringLiteral("qv-playlog-probe-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    bool holds = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Not read-only: a journal left by a run that ended mid-write is rolled
        // back here, so the file moves whole without it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        QSqlQuery query(db);
        holds = db.open()
                && query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = "
                                             "'LOGINFOS'"))
                && query.next() && query.value(0).toInt() > 0;
    }
    QSqlDatabase::removeDatabase(name);
    return holds;
}

// Moves one file; across file systems, or out of a folder that may not be
// changed, by a copy that arrives whole. *kept tells that the source stayed.
bool moveFile(const QString &from, const QString &to, bool *kept, QString *error)
{
    *kept = false;
    if (QFile::rename(from, to))
        return true;
    const QString partial = to + QStringLiteral(".arriving");
    QFile::remove(partial);
    QFile source(from);
    if (!source.copy(partial) || !QFile::rename(partial, to)) {
        *error = QCoreApplication::translate("PlayLog", "cannot move %1 to %2: %3").arg(from, to, source.errorString());
        QFile::remove(partial);
        return false;
    }
    *kept = !QFile::remove(from);
    return true;
}

} // namespace

namespace PlayLogRelocation {

Result relocate(const QString &earlierPath, const QString &databasePath, QString *error)
{
    const QFileInfo earlier(earlierPath), target(databasePath);
    // The same file under two names exists at both: nothing to move either.
    if (!earlier.isFile() || target.exists())
        return Result::NothingToMove;
    if (!holdsPlayLogTable(earlierPath))
        return Result::Foreign;
    bool keptAny = false;
    if (!moveFile(earlierPath, databasePath, &keptAny, error))
        return Result::Failed;
    // Kept-aside rows go along, from both places; rows already kept aside here (the log could not be made) stay
    // first.
    for (const QString &earlierSide : PlayLogFallback::placesFor(earlierPath)) {
        if (!QFile::exists(earlierSide))
            continue;
        QFile from(earlierSide), to(PlayLogFallback::pathFor(databasePath));
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Append)
            || to.write(from.readAll()) < 0 || !to.flush()) {
            *error = QCoreApplication::translate("PlayLog", "cannot move %1 to %2: %3")
                         .arg(earlierSide, to.fileName(), to.errorString());
            return Result::Failed;
        }
        from.close();
        keptAny |= !QFile::remove(earlierSide);
    }
    return keptAny ? Result::MovedKeptCopy : Result::Moved;
}

} // namespace PlayLogRelocation
