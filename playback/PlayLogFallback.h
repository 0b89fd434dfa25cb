#pragma once

// Rows the play log's database cannot take wait in a plain text file: UTF-8,
// one line per row, the seven columns of LOGINFOS in table order separated
// by tabs; a tab, line break or backslash inside a value is written as \t,
// \n, \r or \\. A row the program was still committing when it stopped
// waiting for the database has an eighth column, the rowid that commit gave
// it (PlayLogStore::insertBatch). Lines are only ever appended; a line a
// process ended in the middle of is closed with a carriage return before the
// next rows, and is never read back. The file lies next to the log,
// "<log file>.fallback.txt"; when the log's folder cannot take it either (a
// settings folder that cannot be written), in the user's own state folder
// (AppContext::userStateFolder(), "play-log/<log file name>-<key>.fallback.txt",
// the key telling one log's file from another's), so that no row is lost
// while any place the user may write exists.

#include <QList>
#include <QString>
#include <QStringList>

namespace PlayLogFallback {

// The file next to the log.
QString pathFor(const QString &databasePath);
// The file in the user's state folder.
QString statePathFor(const QString &databasePath);
// Both, in the order they are tried.
QStringList placesFor(const QString &databasePath);

// One row as its line, without the line end.
QString encode(const QStringList &row);
QStringList decode(const QString &line);
// The rows of a file's text, its whole lines only.
QList<QStringList> readRows(const QByteArray &text);
// Appends the rows to the first place that takes them; *keptIn says which.
// False, with *error set (the reason of each place), when none does.
bool append(const QString &databasePath, const QList<QStringList> &rows, QString *error, QString *keptIn = nullptr);

// Renames the file at `placePath` to `batchPath` between two appends, never
// during one: the rows of an append are all in the renamed file, or all in
// the fresh file begun after it. False when it cannot be renamed.
bool setAside(const QString &placePath, const QString &batchPath);

// Called at the steps of using the files: "opened" (an append has its file
// open and has written nothing yet), "waiting" (setting a file aside waits
// for an append under way to end). Tests hold a thread there.
using StepHook = void (*)(const char *step);
void setStepHook(StepHook hook);

} // namespace PlayLogFallback
