#pragma once

// Rows kept aside in the fallback files (next to the log, and in the user's
// state folder) go back into the play log once it takes rows again. Each
// file is first renamed to a batch of its own, in its folder, under a unique
// key, between two appends to it (PlayLogFallback::setAside: rows kept aside
// meanwhile start a fresh file, never join a batch); each batch is added
// with its key in one transaction and only then removed. A process
// killed at any point leaves either a batch not yet in the log or one the
// log already holds: every row reaches the log exactly once.

#include "playback/PlayLogStore.h"

#include <QString>

namespace PlayLogMerge {

// True when the log has rows kept aside, in its fallback file or in a batch
// not yet removed.
bool pending(const QString &databasePath);

// Adds every kept-aside row of the log through its store. Written when
// nothing is left; otherwise the store's outcome, the batches stay and are
// tried again later. *added counts the rows added now.
PlayLogStore::Outcome merge(const QString &databasePath, PlayLogStore &store, int *added = nullptr);

// Called on the writer's thread at the steps of a merge: "setting aside"
// (a fallback file is about to be renamed to a batch), "set aside", "read"
// (a batch's rows are read), "added"; tests end the process or hold the
// writer there.
using StepHook = void (*)(const char *step);
void setStepHook(StepHook hook);

} // namespace PlayLogMerge
