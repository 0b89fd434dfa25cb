/*
 * Windows side of ProcessControl: programs carry an .exe name, and a process is opened by id with
 * only the access each call needs, its handle closed before the call returns. Ending by name is
 * handed to TASKKILL without waiting, resident memory is the working set, and priority is one
 * class per process. The parent, the image and the memory release have nothing to read or do here.
 */
#include "platform/ProcessControl.h"

#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <windows.h>
#include <shellapi.h>
#include <psapi.h>

namespace ProcessControl {
QString executableName(const QString &baseName)
{
    return baseName + QStringLiteral(".exe");
}

int endProcessesNamed(const QString &imageName)
{
    // TASKKILL would read "*" as a wildcard: only an exact name is taken.
    if (imageName.isEmpty() || imageName.contains(QLatin1Char('*')))
        return 0;
    // /IM takes the exact image name and the PID filter leaves this process out, so /F never
    // force-ends our own.
    const QString parameters = QStringLiteral("/F /IM \"%1\" /FI \"PID ne %2\"")
                                   .arg(imageName)
                                   .arg(GetCurrentProcessId());
    ShellExecuteW(nullptr, L"open", L"TASKKILL", reinterpret_cast<LPCWSTR>(parameters.utf16()), nullptr,
                  SW_HIDE);
    return -1;
}

bool runsAsSuperUser()
{
    return false;
}

qint64 residentBytes(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return -1;
    PROCESS_MEMORY_COUNTERS counters{};
    // The working set stands for the resident bytes that statm gives on Unix.
    const bool read = GetProcessMemoryInfo(process, &counters, sizeof(counters));
    CloseHandle(process);
    return read ? qint64(counters.WorkingSetSize) : -1;
}

bool endProcess(qint64 pid)
{
    if (pid <= 0 || DWORD(pid) == GetCurrentProcessId())
        return false;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 1);
    CloseHandle(process);
    return ended;
}

int lowerPriority(qint64 pid, int)
{
    // Windows keeps one priority class per process, which its threads follow.
    if (pid <= 0 || DWORD(pid) == GetCurrentProcessId())
        return -1;
    HANDLE process = OpenProcess(PROCESS_SET_INFORMATION | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return -1;
    const DWORD before = GetPriorityClass(process);
    // Steps are not used: a process already idle or below normal counts as 0, and any other drops
    // to below normal and counts as 1.
    const bool lowered = before != IDLE_PRIORITY_CLASS && before != BELOW_NORMAL_PRIORITY_CLASS
                         && SetPriorityClass(process, BELOW_NORMAL_PRIORITY_CLASS);
    CloseHandle(process);
    return lowered ? 1 : 0;
}

qint64 parentOf(qint64)
{
    return -1; // each engine process is lowered on its own there
}

QString imageOf(qint64)
{
    return QString();
}

void releaseFreeMemory()
{ } // the system's heap gives back what it frees
} // namespace ProcessControl
