/*
 * Tests for the single-instance guard, stop-signal handling and process control, run against a
 * helper program and copies of /bin/sleep whose names the tests choose. A fresh temporary folder
 * is made before each test function and becomes the working directory, and every lock folder,
 * image copy and marker file is placed inside it. The lock tests run the helper as a separate
 * process and read its first output line, which is "acquired" or the refusal text. Tests that need
 * root to change owners or make a user skip themselves otherwise.
 */
#include "platform/InstanceGuard.h"
#include "platform/ProcessControl.h"
#include "platform/StopSignals.h"
#include "support/MadeUser.h"

#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// Path of the helper program. From how the tests use it: given a key, and optionally a folder, it
// holds the guard and prints "acquired", or prints the refusal and exits with 1;
// "--freeze-listening" makes it print "frozen", and "--end-own-image" makes it print a count.
const QString Helper = QStringLiteral(QV_INSTANCEGUARD_HELPER);
// The whole of the helper's standard output, after trimming, when the guard is refused because
// another instance holds it.
const QString RefusedAsRunning = QStringLiteral("refused: another instance runs");

// Keys and image names carry our pid: other people run these tests on the
// same machine at the same time.
QString uniqueKey()
{
    // The random part keeps the keys of different test functions in one run apart, since the pid
    // is the same for all of them.
    return QStringLiteral("QVTEST-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate());
}

// Returns the next output line with its line end trimmed, or an empty string if none comes within
// 10 s; the empty string then fails any comparison with "acquired".
QString firstLine(QProcess &process)
{
    // canReadLine is checked first because a line may already be buffered, and waitForReadyRead
    // would then wait for further data that may never come.
    if (!process.canReadLine() && !process.waitForReadyRead(10000))
        return QString();
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Ends the process only if it still runs, and waits so that it is gone, and its lock free, before
// the test goes on.
void endAndWait(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        // On Unix this sends SIGKILL, so the helper cannot release anything itself.
        process.kill();
        process.waitForFinished(5000);
    }
}
} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and removed in cleanup, so each test function starts with an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A copy of /bin/sleep under the given name, so that its image name is ours to choose.
    QString copyOfSleep(const QString &relativePath) const
    {
        const QString target = path(relativePath);
        // Creates the parent folders first, so a relative path such as "sleeping/name" works; on a
        // failed copy the empty result makes startSleeping fail.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(QStringLiteral("/bin/sleep"), target))
            return QString();
        return target;
    }

    static bool startSleeping(QProcess &process, const QString &program)
    {
        // The argument 60 keeps the copy alive for a minute, longer than any test needs; the tests
        // end it themselves.
        process.start(program, {QStringLiteral("60")});
        return process.waitForStarted(5000);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Makes relative paths, such as the default lock or log places, land inside the temporary
        // folder.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        qputenv("QVDIDUDODID_HOME", m_dir->path().toUtf8());
    }

    void cleanup()
    {
        // Leaves the folder before it is removed, so the working directory is never a deleted
        // folder.
        QDir::setCurrent(QDir::tempPath());
        m_dir.reset();
    }

    void guardIsReleasedWithItsHolder()
    {
        const QString key = uniqueKey();
        const QString folder = path(QStringLiteral("lock"));
        {
            // first lives only until the closing brace; its destruction must free the lock, or
            // afterwards below is refused.
            InstanceGuard first(key, folder);
            QVERIFY2(first.acquire(), qPrintable(first.errorString()));
            QVERIFY(first.acquire()); // asking again while holding it keeps it
            // A second guard in the same process is refused too: holding is per guard object, not
            // per process.
            InstanceGuard second(key, folder);
            QVERIFY(!second.acquire());
            QVERIFY(!second.isHeld());
        }
        InstanceGuard afterwards(key, folder);
        QVERIFY2(afterwards.acquire(), qPrintable(afterwards.errorString()));
    }

    void liveInstanceBlocksAndKilledInstanceDoesNot_data()
    {
        QTest::addColumn<int>("signal");
        // A signal that cannot be caught: the holder gets no chance to clean up, so the lock must
        // be freed by its death alone.
        QTest::newRow("SIGKILL") << int(SIGKILL);
        // A signal the holder may catch, for the same check through the other path.
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    void liveInstanceBlocksAndKilledInstanceDoesNot()
    {
        QFETCH(int, signal);
        const QString key = uniqueKey();
        const QString folder = path(QStringLiteral("lock"));
        QProcess holder;
        // The helper holds the lock until it is killed below.
        holder.start(Helper, {key, folder});
        QVERIFY(holder.waitForStarted(5000));
        QCOMPARE(firstLine(holder), QStringLiteral("acquired"));

        // A second live instance, in another process and in this one, is refused.
        QProcess second;
        second.start(Helper, {key, folder});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), RefusedAsRunning);
        QCOMPARE(second.exitCode(), 1);
        InstanceGuard guard(key, folder);
        QVERIFY(!guard.acquire());
        // The refusal is reported as a live holder, not as an error.
        QVERIFY(guard.heldElsewhere());

        // ::kill is used because QProcess::kill always sends SIGKILL, and the row chooses the
        // signal.
        QCOMPARE(::kill(pid_t(holder.processId()), signal), 0);
        QVERIFY(holder.waitForFinished(5000));

        // However the holder ended, the guard is free again, and then held against others.
        QVERIFY2(guard.acquire(), qPrintable(guard.errorString()));
        QVERIFY(guard.isHeld());
        // A third process proves that the guard now held in this test process blocks other
        // processes as well.
        QProcess third;
        third.start(Helper, {key, folder});
        QVERIFY(third.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(third.readAllStandardOutput()).trimmed(), RefusedAsRunning);
    }

    // The same user started from the desktop, cron, su or a service: the
    // environment differs, the lock does not. Both use the user's own folder.
    void oneInstancePerUserWhateverTheEnvironment_data()
    {
        // Each row lists variables to remove and NAME=value assignments; "<dir>" in a value is
        // replaced by the temporary folder in the test.
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<QStringList>("set");
        QTest::newRow("the same environment") << QStringList{} << QStringList{};
        QTest::newRow("without XDG_RUNTIME_DIR") << QStringList{"XDG_RUNTIME_DIR"} << QStringList{};
        QTest::newRow("another XDG_RUNTIME_DIR") << QStringList{} << QStringList{"XDG_RUNTIME_DIR=<dir>/run-b"};
        QTest::newRow("another TMPDIR") << QStringList{} << QStringList{"TMPDIR=<dir>/tmp-b"};
        QTest::newRow("neither, another HOME")
            << QStringList{"XDG_RUNTIME_DIR", "TMPDIR"} << QStringList{"HOME=<dir>/home-b"};
    }

    void oneInstancePerUserWhateverTheEnvironment()
    {
        QFETCH(QStringList, unset);
        QFETCH(QStringList, set);
        const QString key = uniqueKey();
        // Without a folder the helper uses InstanceGuard::userFolder(), which is outside the
        // temporary folder, so the lock file is removed here when the test ends, whatever its
        // result.
        const auto forget = qScopeGuard(
            [&] { QFile::remove(InstanceGuard::userFolder() + QLatin1Char('/') + key + QStringLiteral(".lock")); });
        for (const char *folder : {"run-a", "tmp-a", "run-b", "tmp-b", "home-b"})
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // Mode 0700, as the data comment notes, so the runtime folders look like real ones.
        for (const char *runtime : {"run-a", "run-b"}) // as a session manager makes them
            QVERIFY(::chmod(QFile::encodeName(path(QLatin1String(runtime))).constData(), 0700) == 0);

        QProcessEnvironment first = QProcessEnvironment::systemEnvironment();
        first.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run-a")));
        first.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp-a")));
        QProcess holder;
        holder.setProcessEnvironment(first);
        // Only the key is given, so the lock place comes from the environment or the user; the row
        // decides which variables the second process sees.
        holder.start(Helper, {key});
        QCOMPARE(firstLine(holder), QStringLiteral("acquired"));

        QProcessEnvironment another = first;
        for (const QString &name : unset)
            another.remove(name);
        // The part before the first '=' is the name and the rest is the value:
        // "TMPDIR=<dir>/tmp-b" gives TMPDIR and the temporary folder followed by "/tmp-b".
        for (const QString &assignment : set)
            another.insert(assignment.section(QLatin1Char('='), 0, 0),
                           assignment.section(QLatin1Char('='), 1).replace(QStringLiteral("<dir>"), m_dir->path()));
        QProcess second;
        second.setProcessEnvironment(another);
        second.start(Helper, {key});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), RefusedAsRunning);
        // The holder sleeps on; it is ended here so the next test starts clean.
        endAndWait(holder);
    }

    // What lies at the lock's place is checked before it is used: a link is
    // never followed, and what belongs to another user is never taken. The
    // reason names what was refused.
    void aLockPlaceNotOfThisUserIsRefusedAndNamed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("named"); // empty: the lock is taken
        QTest::newRow("no folder yet: made") << QString("missing") << QString();
        // The guard must narrow a folder open to others back to mode 0700, and then take the lock.
        QTest::newRow("a folder of ours, open to others: closed") << QString("loose") << QString();
        QTest::newRow("the folder a symbolic link") << QString("folder-link") << QString("<folder>");
        QTest::newRow("the folder another user's") << QString("folder-other") << QString("<folder>");
        QTest::newRow("the folder a file") << QString("folder-file") << QString("<folder>");
        QTest::newRow("the lock file a symbolic link") << QString("file-link") << QString("<file>");
        QTest::newRow("the lock file another user's") << QString("file-other") << QString("<file>");
        QTest::newRow("the lock file a folder") << QString("file-folder") << QString("<file>");
    }

    void aLockPlaceNotOfThisUserIsRefusedAndNamed()
    {
        QFETCH(QString, setup);
        QFETCH(QString, named);
        // The -other rows change owners, which only root may do.
        if (setup.endsWith(QLatin1String("-other")) && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        const QString key = uniqueKey();
        const QString folder = path(QStringLiteral("lock"));
        // The lock file the guard is expected to use: "<key>.lock" inside the folder.
        const QString file = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
        // Links point here, so the test can check that nothing was made, written or changed
        // through them.
        const QString elsewhere = path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString elsewhereFile = elsewhere + QStringLiteral("/target");
        QFile target(elsewhereFile);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        // Recorded before the guard runs, to detect a mode change made through a folder link.
        const QFileDevice::Permissions elsewhereMode = QFileInfo(elsewhere).permissions();
        // Every row except "missing" and the folder- rows gets a real 0700 folder first; the
        // folder- rows put their own entry at the folder's place.
        if (setup != QLatin1String("missing") && !setup.startsWith(QLatin1String("folder-")))
            QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0700) == 0);

        if (setup == QLatin1String("loose")) {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        } else if (setup == QLatin1String("folder-link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (setup == QLatin1String("folder-other")) {
            QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0700) == 0);
            // Gives the folder to uid and gid 65534, which differ from root's, since this row runs
            // only as root.
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        } else if (setup == QLatin1String("folder-file")) {
            QVERIFY(QFile::copy(elsewhereFile, folder));
        } else if (setup == QLatin1String("file-link")) {
            QVERIFY(QFile::link(elsewhereFile, file));
        } else if (setup == QLatin1String("file-other")) {
            QVERIFY(QFile::copy(elsewhereFile, file));
            QVERIFY(::chown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
        } else if (setup == QLatin1String("file-folder")) {
            // Makes a directory at the place of the lock file.
            QVERIFY(QDir().mkpath(file));
        }

        InstanceGuard guard(key, folder);
        const bool acquired = guard.acquire();
        if (named.isEmpty()) {
            QVERIFY2(acquired, qPrintable(guard.errorString()));
            struct stat status;
            // lstat, so that a link at the folder's place is reported as a link and fails S_ISDIR.
            QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            // Exactly 0700: in the "loose" row this proves the guard reset 0777, and in "missing"
            // that it made the folder with that mode.
            QCOMPARE(int(status.st_mode & 07777), 0700);
            return;
        }
        QVERIFY(!acquired);
        // Refusing an unfit place is an error, not a sign of a live instance.
        QVERIFY(!guard.heldElsewhere());
        const QString name = named == QLatin1String("<folder>") ? folder : file;
        QVERIFY2(guard.errorString().contains(name), qPrintable(guard.errorString()));
        // Nothing was made or changed through a link.
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("target")});
        // The target is still empty, so the lock was not written through a file link.
        QCOMPARE(QFileInfo(elsewhereFile).size(), 0);
        QCOMPARE(QFileInfo(elsewhere).permissions(), elsewhereMode);
    }

    void anotherUserIsNeverBlocked()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to make a user and start a process as it");
        // Each user in the lock folder of their own: root's, and that of a
        // user made for the test, who runs a copy of the helper from the
        // test's folder (the build's may be one only root may enter).
        const QString key = uniqueKey();
        // Removes root's lock file from its user folder, which is outside the temporary folder.
        const auto forget = qScopeGuard(
            [&] { QFile::remove(InstanceGuard::userFolder() + QLatin1Char('/') + key + QStringLiteral(".lock")); });
        // QFileDevice flags, not an octal mode: full rights for the owner and read and enter for
        // group and others, so the made user may enter the folder and run the copy placed there.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7755)));
        // The user name carries the pid, so two runs at once make different users; its home is in
        // the temporary folder.
        MadeUser user(QStringLiteral("qvtp%1").arg(QCoreApplication::applicationPid()), path(QStringLiteral("home")));
        QVERIFY2(user.ok(), "the test user could not be made");
        const QString helper = path(QStringLiteral("helper_instanceguard"));
        QVERIFY(MadeUsers::placeFile(Helper, helper));
        // Starts the helper with only the key, either as root from the build's path or as the made
        // user from the copy.
        auto start = [&](QProcess &process, bool asTheUser) {
            if (asTheUser)
                user.start(process, helper, {key});
            else
                process.start(Helper, {key});
        };
        QProcess holder;
        start(holder, false);
        QCOMPARE(firstLine(holder), QStringLiteral("acquired"));
        QCOMPARE(::kill(pid_t(holder.processId()), SIGKILL), 0); // and it left nothing behind that blocks
        QVERIFY(holder.waitForFinished(5000));
        QProcess again;
        start(again, false);
        // This root instance keeps the lock until the end of the test, while the other user starts
        // below.
        QCOMPARE(firstLine(again), QStringLiteral("acquired"));

        QProcess other;
        start(other, true);
        // The other user is not blocked by root's live instance.
        QCOMPARE(firstLine(other), QStringLiteral("acquired"));
        // That user's lock file lies in that user's own folder, not in root's.
        QVERIFY(
            QFileInfo::exists(MadeUsers::lockFolderOf(user.uid()) + QLatin1Char('/') + key + QStringLiteral(".lock")));
        // ... and that user's own second instance is refused.
        QProcess otherSecond;
        start(otherSecond, true);
        QVERIFY(otherSecond.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(otherSecond.readAllStandardOutput()).trimmed(), RefusedAsRunning);
        endAndWait(other);
        endAndWait(again);
    }

    // A stop that comes while nobody listens yet (the program still starting)
    // is held and passed on once, as soon as somebody does; later ones pass straight.
    void aStopBeforeAnybodyListensIsHeldUntilSomebodyDoes()
    {
        StopSignals stopSignals;
        // The handler must be in place, or the SIGTERM raised next would end the test process
        // itself.
        QVERIFY(stopSignals.isWatching());
        QCOMPARE(::raise(SIGTERM), 0);
        // Events are processed before any receiver is connected, so a request sent now would be
        // lost; the count of 1 below shows it was kept instead.
        QCoreApplication::processEvents(); // read while nobody listens
        QSignalSpy requests(&stopSignals, &StopSignals::stopRequested);
        QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, 20000);
        QCOMPARE(requests.first().value(0).toInt(), int(SIGTERM));
        // Once somebody listens, a second stop passes at once; the count of 2 shows the first was
        // not passed on again.
        QCOMPARE(::raise(SIGHUP), 0);
        QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 2, 20000);
        QCOMPARE(requests.last().value(0).toInt(), int(SIGHUP));
    }

    // A stop request ends a process whose GUI thread never gets to read it
    // (held in a call that does not return), once its time to end is over,
    // as the request would have ended it uncaught.
    void aStopEndsAProcessWhoseGuiThreadNoLongerAnswers()
    {
        QProcess frozen;
        // Keeps standard error apart, so the first stdout line is "frozen" and the timeout message
        // is found in stderr.
        frozen.setProcessChannelMode(QProcess::SeparateChannels);
        // The "1" matches the one second named in the expected message below.
        frozen.start(Helper, {QStringLiteral("--freeze-listening"), QStringLiteral("1")});
        QVERIFY(frozen.waitForStarted());
        QCOMPARE(firstLine(frozen), QStringLiteral("frozen"));
        QElapsedTimer sinceTheRequest;
        sinceTheRequest.start();
        QCOMPARE(::kill(pid_t(frozen.processId()), SIGTERM), 0);
        QVERIFY2(frozen.waitForFinished(20000), "the request did not end it");
        // Ended by the signal itself, as an uncaught SIGTERM would end it, not by a normal exit.
        QCOMPARE(frozen.exitStatus(), QProcess::CrashExit);
        QCOMPARE(frozen.exitCode(), int(SIGTERM));
        // 900 ms rather than 1000 leaves room for timer slack while still showing the second of
        // grace was given.
        QVERIFY(sinceTheRequest.elapsed() >= 900); // given its time first
        QVERIFY(frozen.readAllStandardError().contains("did not end within 1 s of the stop request"));
    }

    void executableNameHasNoSuffixHere()
    {
        QCOMPARE(ProcessControl::executableName(QStringLiteral("Dozadi")), QStringLiteral("Dozadi"));
    }

    void endsOnlyProcessesOfTheExactImageName()
    {
        // The pid in the name keeps copies from other test runs on the machine from matching.
        const QString name = QStringLiteral("Doz%1").arg(QCoreApplication::applicationPid());
        QProcess exact, longer, prefixed, linked;
        QVERIFY(startSleeping(exact, copyOfSleep(name)));
        QVERIFY(startSleeping(longer, copyOfSleep(name + QLatin1Char('X'))));
        QVERIFY(startSleeping(prefixed, copyOfSleep(QLatin1Char('x') + name)));
        // Started through a link of the name, its command name is ours but its image is not.
        const QString other = copyOfSleep(QStringLiteral("Other%1").arg(QCoreApplication::applicationPid()));
        const QString link = path(QStringLiteral("link/") + name);
        QVERIFY(QDir().mkpath(path(QStringLiteral("link"))));
        // The link has the exact name but leads to a copy named differently, so only its command
        // name matches.
        QVERIFY(QFile::link(other, link));
        QVERIFY(startSleeping(linked, link));

        // Exactly one process is ended: not the longer name, the prefixed name or the linked one.
        QCOMPARE(ProcessControl::endProcessesNamed(name), 1);
        QVERIFY(exact.waitForFinished(5000));
        QCOMPARE(exact.exitStatus(), QProcess::CrashExit);
        for (QProcess *survivor : {&longer, &prefixed, &linked}) {
            // Still running after 300 ms, so it was not ended.
            QVERIFY(!survivor->waitForFinished(300));
            QCOMPARE(survivor->state(), QProcess::Running);
            endAndWait(*survivor);
        }
    }

    void endsAProcessWhoseImageWasRemoved()
    {
        const QString name = QStringLiteral("Dzr%1").arg(QCoreApplication::applicationPid());
        QProcess process;
        QVERIFY(startSleeping(process, copyOfSleep(name)));
        // The image file is gone while the process runs; it must still be found by name.
        QVERIFY(QFile::remove(path(name)));
        QCOMPARE(ProcessControl::endProcessesNamed(name), 1);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    }

    void neverEndsTheCallingProcess()
    {
        // A copy of the helper under a fresh name, and a sleeping process of
        // the same image name: the helper ends that one and lives to say so.
        const QString name = QStringLiteral("Dzs%1").arg(QCoreApplication::applicationPid());
        QProcess sibling;
        QVERIFY(startSleeping(sibling, copyOfSleep(QStringLiteral("sleeping/") + name)));
        const QString caller = path(QStringLiteral("caller/") + name);
        QVERIFY(QDir().mkpath(path(QStringLiteral("caller"))));
        // A helper copy under the same name in another folder, so the helper and the sibling share
        // one image name.
        QVERIFY(QFile::copy(Helper, caller));

        QProcess helper;
        // From the checks below, the helper ends processes of its own image name and prints how
        // many it ended.
        helper.start(caller, {QStringLiteral("--end-own-image")});
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        // "1": only the sibling was counted, and a normal exit shows that the helper did not end
        // itself.
        QCOMPARE(QString::fromUtf8(helper.readAllStandardOutput()).trimmed(), QStringLiteral("1"));
        QVERIFY(sibling.waitForFinished(5000));
        QCOMPARE(sibling.exitStatus(), QProcess::CrashExit);
    }

    void nothingToEndForAnUnusedOrEmptyName()
    {
        QCOMPARE(ProcessControl::endProcessesNamed(QStringLiteral("Dzn%1").arg(QCoreApplication::applicationPid())), 0);
        // An empty name matches no process.
        QCOMPARE(ProcessControl::endProcessesNamed(QString()), 0);
    }

    void startDetachedRefusesWhatCannotRun_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("QVDidUdodidServer");
        QTest::newRow("not executable") << QStringLiteral("plain.txt");
        QTest::newRow("directory") << QStringLiteral("folder");
    }

    void startDetachedRefusesWhatCannotRun()
    {
        QFETCH(QString, file);
        // plain.txt and folder are made for every row; "missing" names a file that is never made.
        QFile plain(path(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("echo never\n");
        plain.close();
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));

        // The refusal must log a warning naming the path, or the test fails; the path is escaped
        // because it may hold regular-expression characters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path(file))));
        QVERIFY(!ProcessControl::startDetached(path(file)));
    }

    void startDetachedRunsAProgram()
    {
        const QString marker = path(QStringLiteral("started.txt"));
        const QString script = path(QStringLiteral("companion.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes its argument count into the marker; the path is single-quoted for the
        // shell.
        file.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

        QVERIFY(ProcessControl::startDetached(script));
        // A detached program runs on its own time, so the test waits for content rather than for
        // the file, which may exist empty before echo writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 20000);
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // "0": the program was given no arguments.
        QCOMPARE(written.readAll().trimmed(), QByteArray("0")); // started without arguments
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
