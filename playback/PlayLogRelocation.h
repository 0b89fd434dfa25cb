#pragma once

// A play log left where an earlier run kept it (the working folder it was
// started in) joins the one the program keeps now: moved there with its
// kept-aside rows, only when there is no log there yet and only when the
// earlier file is a play log (it holds the LOGINFOS table). Any other file
// of that name belongs to somebody else and is left alone.

#include <QString>

namespace PlayLogRelocation {

enum class Result {
    NothingToMove, // no earlier file, the same file, or a log is there already
    Foreign,       // the earlier file is not a play log: left alone
    Moved,
    MovedKeptCopy, // copied, but the earlier folder would not let it go
    Failed         // left where it was; *error says why
};

// Runs on the play log's writer thread, before the log is opened there.
Result relocate(const QString &earlierPath, const QString &databasePath, QString *error);

} // namespace PlayLogRelocation
