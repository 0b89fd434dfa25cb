// Stop requests on Unix: the signal handler only writes the signal's number
// into a socket (all a handler may safely do); the GUI thread reads it there.
// The time to end is the process's alarm, started by the handler itself, so
// it runs whatever the GUI thread is doing; when it rings, the request is
// carried out as if it had never been caught.

#include "platform/StopSignals.h"

#include "base/Log.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int pipeEnds[2] = {-1, -1};
// SIGHUP: the terminal the program was started from closed.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof(kSignals) / sizeof(kSignals[0]));
struct sigaction previous[kSignalCount];
bool caught[kSignalCount] = {};

// The time to end: its length while somebody listens (0: nobody does), the
// request it runs for (0: none yet), and what is written when it is over,
// made beforehand (a handler may not format).
int endWithinSeconds = 0;
volatile sig_atomic_t armedSeconds = 0;
volatile sig_atomic_t endingRequest = 0;
char overdueLine[160] = {};
size_t overdueLength = 0;
struct sigaction previousAlarm;

// Async-signal-safe: the first request while somebody listens starts it.
void startTimeToEnd(int number)
{
    if (armedSeconds == 0 || endingRequest != 0)
        return;
    endingRequest = number;
    ::alarm(unsigned(armedSeconds));
}

void onSignal(int number)
{
    const int savedErrno = errno;
    const char byte = char(number);
    if (::write(pipeEnds[1], &byte, 1) < 0) {
        // Nothing a handler can do; the request is lost only if the socket is full of others.
    }
    startTimeToEnd(number);
    errno = savedErrno;
}

void onTimeToEndOver(int)
{
    const int number = endingRequest;
    if (number == 0)
        return;
    if (::write(STDERR_FILENO, overdueLine, overdueLength) < 0) {
        // The end comes all the same.
    }
    struct sigaction uncaught = {};
    uncaught.sa_handler = SIG_DFL;
    sigemptyset(&uncaught.sa_mask);
    ::sigaction(number, &uncaught, nullptr);
    ::raise(number);
    ::_exit(128 + number); // a request whose default is not to end (none of ours)
}
} // namespace

StopSignals::StopSignals(QObject *parent, int endWithin) : QObject(parent)
{
    if (pipeEnds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qCWarning(lcShell) << "stop requests cannot be caught:" << qt_error_string(errno);
        return;
    }
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPending);
    for (int i = 0; i < kSignalCount; ++i) {
        // A hang-up ignored by whoever started us (nohup) stays ignored.
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        caught[i] = kSignals[i] != SIGHUP || previous[i].sa_handler != SIG_IGN;
        if (!caught[i])
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
    endWithinSeconds = endWithin;
    const int length = std::snprintf(
        overdueLine, sizeof overdueLine,
        "qv.shell: the program did not end within %d s of the stop request (something it waits for does not "
        "answer): it ends here\n",
        endWithin);
    overdueLength = length > 0 ? qMin(size_t(length), sizeof overdueLine - 1) : 0;
    struct sigaction action = {};
    action.sa_handler = onTimeToEndOver;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previousAlarm);
    m_watching = true;
}

StopSignals::~StopSignals()
{
    if (!m_watching)
        return;
    // Ended in time (or never asked to): the time to end goes with this object.
    ::alarm(0);
    armedSeconds = 0;
    endingRequest = 0;
    ::sigaction(SIGALRM, &previousAlarm, nullptr);
    for (int i = 0; i < kSignalCount; ++i)
        if (caught[i])
            ::sigaction(kSignals[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::readPending()
{
    char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) == 1)
        request(int(byte));
}

void StopSignals::listening()
{
    if (!m_watching || armedSeconds != 0)
        return;
    armedSeconds = endWithinSeconds;
    // A request held while the program started: its time runs from now.
    if (m_held != 0)
        startTimeToEnd(m_held);
}
