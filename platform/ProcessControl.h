#pragma once

// Starting and ending programs of the same product that live outside this one.

#include <QString>

namespace ProcessControl {
// The file name of a program: baseName + ".exe" on Windows, baseName elsewhere.
QString executableName(const QString &baseName);

// Starts programPath detached, without arguments, in our working directory.
// False, with a debug line, when the file is missing or does not start.
bool startDetached(const QString &programPath);

// Force-ends every process whose image name is exactly imageName, never our
// own process and never by pattern. Linux: the image name is the file name
// of /proc/<pid>/exe; only when that cannot be read does the kernel's command
// name count, and then only for names short enough to be held whole.
// Returns how many processes were signalled; on Windows the ending is left
// to TASKKILL, whose outcome is not waited for, and the result is -1.
int endProcessesNamed(const QString &imageName);

// Whether the process runs with the rights of the system's super-user
// (effective user 0 on Unix). False on Windows, where elevation does not
// change how the programs we start behave.
bool runsAsSuperUser();

// The resident memory of the process `pid` in bytes; -1 when it cannot be read.
qint64 residentBytes(qint64 pid);

// Force-ends the process `pid`, never our own. True when it was signalled.
bool endProcess(qint64 pid);

// Lowers the CPU priority of every thread of the process `pid` to `steps`
// below this process's own (on Unix the nice value, at most the lowest there
// is); a thread that already runs that low or lower is left as it is. Threads
// the process starts afterwards take the priority of the thread that starts
// them. Returns how many threads were lowered now, or -1 when the process
// cannot be read (gone, another user's).
int lowerPriority(qint64 pid, int steps);

// The process that started `pid`; -1 when it cannot be read.
qint64 parentOf(qint64 pid);

// The program file the process `pid` runs; empty when it cannot be read.
QString imageOf(qint64 pid);

// Hands the memory this process has freed back to the system. The C
// library's allocator gives back by itself only what lies at the top of its
// heap: after a burst of many small blocks (the web engine's state for a page
// of a thousand frames) hundreds of MB stay resident, free but below blocks
// still in use. Takes some milliseconds per hundred MB: call it off the GUI
// thread.
void releaseFreeMemory();
} // namespace ProcessControl
