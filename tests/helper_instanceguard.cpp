// A second process for the platform tests.
//   helper_instanceguard KEY [FOLDER]
//     holds the single-instance guard of KEY (its lock in FOLDER, else in
//     the user's own lock folder) so that tests can run a second instance
//     against it and kill it: prints "acquired" and sleeps until killed (a
//     minute at most), or prints "refused: " and the reason and exits 1.
//   helper_instanceguard --end-own-image
//     asks to end every process with its own image name and prints how many
//     were signalled; it must survive to print it.
//   helper_instanceguard --freeze-listening SECONDS
//     listens for stop requests, with SECONDS to end after one, prints
//     "frozen" and lets its GUI thread wait for ever, as one held in a
//     library that never answers: it never reads a request.

#include "platform/InstanceGuard.h"
#include "platform/ProcessControl.h"
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        std::fprintf(stderr,
                     "usage: helper_instanceguard KEY [FOLDER] | --end-own-image | --freeze-listening SECONDS\n");
        return 2;
    }
    if (arguments.value(1) == QLatin1String("--end-own-image")) {
        const QString ownImage = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        std::printf("%d\n", ProcessControl::endProcessesNamed(ownImage));
        std::fflush(stdout);
        return 0;
    }
    if (arguments.value(1) == QLatin1String("--freeze-listening")) {
        StopSignals stopSignals(nullptr, arguments.value(2).toInt());
        QObject::connect(&stopSignals, &StopSignals::stopRequested, &app, &QCoreApplication::quit);
        std::printf("frozen\n");
        std::fflush(stdout);
        for (;;)
            ::pause(); // a request's handler returns here, and it waits again
    }
    InstanceGuard guard(arguments.value(1), arguments.value(2));
    if (!guard.acquire()) {
        std::printf("refused: %s\n", qPrintable(guard.errorString()));
        std::fflush(stdout);
        return 1;
    }
    std::printf("acquired\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}
