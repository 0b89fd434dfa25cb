// Kept-aside play-log rows merged back into the log.

#include "playback/PlayLogMerge.h"

#include "base/Log.h"
#include "playback/PlayLogFallback.h"

#include <QAtomicPointer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

// The merge's step hook, kept as an untyped atomic pointer. setStepHook stores it with release and
// reached() loads it with acquire, so a hook set on a test's thread is seen whole on the writer's
// thread.
QAtomicPointer<void> stepHook;

void reached(const char *step)
{
    // Does nothing when no hook is set.
    if (auto hook = reinterpret_cast<PlayLogMerge::StepHook>(stepHook.loadAcquire()))
        hook(step);
}

// Batch files are named "<fallback file name>.merging-<key>". mergeSide gets the key back by
// cutting off the fallback name and this mark.
const QString kBatchMark = QStringLiteral(".merging-");

// The batches of one fallback file of the log, oldest first.
QStringList batchesOf(const QString &sidePath)
{
    const QFileInfo side(sidePath);
    QDir folder = side.absoluteDir();
    QStringList found;
    // QDir::Time lists the newest first, and Reversed turns that to oldest first. A folder that
    // does not exist gives an empty list.
    for (const QString &name :
         folder.entryList({side.fileName() + kBatchMark + QLatin1Char('*')}, QDir::Files, QDir::Time | QDir::Reversed))
        found << folder.filePath(name);
    return found;
}

// The rows of a batch; a line cut short by a process that ended while appending is skipped.
QList<QStringList> rowsOf(const QString &batchPath, bool *readable)
{
    QFile file(batchPath);
    *readable = file.open(QIODevice::ReadOnly);
    // An unopenable batch yields no rows and *readable false. The caller treats that as a failure,
    // never as an empty batch that could be removed.
    return *readable ? PlayLogFallback::readRows(file.readAll()) : QList<QStringList>();
}

// Sets the side file aside as a batch of its own and adds every batch of it; *added counts the rows new to the log.
PlayLogStore::Outcome mergeSide(const QString &side, PlayLogStore &store, int *added)
{
    if (QFileInfo::exists(side)) {
        // A fresh UUID per batch means a new batch never shares its key with one already recorded
        // in LOGMERGED.
        const QString batch = side + kBatchMark + QUuid::createUuid().toString(QUuid::WithoutBraces);
        reached("setting aside");
        // Returns before touching any batch. Batches left by earlier merges stay for the next try.
        if (!PlayLogFallback::setAside(side, batch)) {
            qCWarning(lcPlayback).noquote()
                << "the kept-aside play log rows in" << escapedForLog(side) << "cannot be set aside";
            return PlayLogStore::Outcome::Failed;
        }
        reached("set aside");
    }
    // This loop also takes batches that an earlier, interrupted merge set aside, not only the one
    // made just now.
    for (const QString &batch : batchesOf(side)) {
        bool readable = false;
        const QList<QStringList> rows = rowsOf(batch, &readable);
        if (!readable)
            return PlayLogStore::Outcome::Failed;
        reached("read");
        // For side "log.db.fallback.txt" and batch "log.db.fallback.txt.merging-K", the key is
        // "K". A batch added but not removed therefore gives the same key on the next merge, and
        // insertBatch adds nothing for it.
        const QString key = QFileInfo(batch).fileName().mid(QFileInfo(side).fileName().size() + kBatchMark.size());
        int addedNow = 0;
        const PlayLogStore::Outcome outcome = store.insertBatch(key, rows, &addedNow);
        if (outcome != PlayLogStore::Outcome::Written)
            return outcome;
        reached("added");
        // A batch is removed only after its commit. If a process ends between the commit and the
        // removal, the next merge finds the key already recorded.
        if (!QFile::remove(batch)) {
            qCWarning(lcPlayback).noquote()
                << "the merged play log rows in" << escapedForLog(batch) << "cannot be removed";
            return PlayLogStore::Outcome::Failed;
        }
        *added += addedNow;
    }
    return PlayLogStore::Outcome::Written;
}

} // namespace

namespace PlayLogMerge {

void setStepHook(StepHook hook)
{
    stepHook.storeRelease(reinterpret_cast<void *>(hook));
}

bool pending(const QString &databasePath)
{
    // Either place counts, and so does a leftover batch with no fallback file beside it.
    for (const QString &side : PlayLogFallback::placesFor(databasePath))
        if (QFileInfo::exists(side) || !batchesOf(side).isEmpty())
            return true;
    return false;
}

PlayLogStore::Outcome merge(const QString &databasePath, PlayLogStore &store, int *added)
{
    if (added)
        *added = 0;
    for (const QString &side : PlayLogFallback::placesFor(databasePath)) {
        int fromSide = 0;
        const PlayLogStore::Outcome outcome = mergeSide(side, store, &fromSide);
        // Counted even when this place failed partway, because the batches it removed before
        // failing are already in the log.
        if (added)
            *added += fromSide;
        // Stops at the first place that is not Written; the places after it wait for the next
        // merge.
        if (outcome != PlayLogStore::Outcome::Written)
            return outcome;
    }
    return PlayLogStore::Outcome::Written;
}

} // namespace PlayLogMerge
