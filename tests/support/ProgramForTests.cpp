// The program as the tests start it: the same start-up as shell/main.cpp,
// with the single-instance lock in the folder that $QV_TEST_LOCK_FOLDER
// names, so that test runs beside each other (or beside a player of the
// same user) never meet at the lock, and with the libmpv options that
// $QV_TEST_MPV_OPTIONS names ("name=value" pairs between commas) over the
// players' own, so that a test can put libmpv where the program would not.
// Built for the tests only, never installed: the real program has no way to
// move its lock or to change libmpv's options.

#include "playback/video/VideoModule.h"
#include "shell/StartupSequence.h"

int main(int argc, char *argv[])
{
    const QString options = qEnvironmentVariable("QV_TEST_MPV_OPTIONS");
    for (const QString &option : options.split(QLatin1Char(','), Qt::SkipEmptyParts))
        VideoSettings::setOverride(option.section(QLatin1Char('='), 0, 0).toUtf8(),
                                   option.section(QLatin1Char('='), 1).toUtf8());
    return StartupSequence::run(argc, argv, qEnvironmentVariable("QV_TEST_LOCK_FOLDER"));
}
