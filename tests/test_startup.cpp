// Starts the real program the way an operator or the system does. Each
// program started gets a lock folder of its own (the tests' build of the
// program takes it from QV_TEST_LOCK_FOLDER), so two test runs, or a test
// beside a running player, never meet at the single-instance guard.

#include "playback/PlayLogFallback.h"
#include "shell/WeatherService.h"
#include "support/GeneratedSchedules.h"
#include "support/LocalHttpServer.h"

#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QVDIDUDODID_HOME", home);
    env.insert("QV_TEST_LOCK_FOLDER", home + "/lock");
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts the program with its settings in `home` and in `workingFolder`
// (`home` when empty); what it writes to its error output is passed on and,
// when `errorOutput` is given, also kept there.
void start(QProcess &process, const QString &home, QByteArray *errorOutput = nullptr,
           const QString &workingFolder = QString())
{
    process.setProcessEnvironment(programEnvironment(home));
    process.setWorkingDirectory(workingFolder.isEmpty() ? home : workingFolder);
    if (errorOutput) {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&process, errorOutput] {
            const QByteArray more = process.readAllStandardError();
            errorOutput->append(more);
            fwrite(more.constData(), 1, size_t(more.size()), stderr);
        });
    } else {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    process.start(QStringLiteral(QV_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted());
}

QString closeType(const QString &home)
{
    QSettings settings(home + "/setting.ini", QSettings::IniFormat);
    return settings.value("CloseType", "<absent>").toString();
}

// True when the program reached the end of its start-up: it resets a
// "normal" close type for the run.
bool cameUp(const QString &home, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (closeType(home).isEmpty())
            return true;
        QTest::qWait(50);
    }
    return false;
}

void kill9(QProcess &process)
{
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(5000);
}

// A schedule of two areas of one-second texts that starts playing by itself.
bool preparePlayingStart(const QString &home)
{
    auto owned = GeneratedSchedules::wide(1, 2);
    for (CommonWinObject *window :
         owned->schedule().displayWindows.first().generalSegments.first()->programs.first()->windows) {
        window->media.first()->text.stayTime = 1;
        window->media << new QVLedMediaObject(*window->media.first());
    }
    const QString path = home + "/playing.qvsc";
    if (!GeneratedSchedules::save(*owned, path))
        return false;
    GeneratedSchedules::playAtStart(home, path);
    return true;
}

QStringList loggedNames(const QString &file)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY"); // never makes the file the program would move its log to
        QSqlQuery query(db);
        if (db.open() && query.exec("select name from LOGINFOS"))
            while (query.next())
                names << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("probe");
    return names;
}

// The begin times of the rows in the play log, earliest first ("HH:mm:ss:zzz").
QStringList loggedBeginTimes(const QString &file)
{
    QStringList times;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "times");
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec("select beginTime from LOGINFOS order by beginTime"))
            while (query.next())
                times << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("times");
    return times;
}

// A play log as an earlier run left it in its working folder: one row, and
// one more kept aside beside it.
bool makeEarlierLog(const QString &file, const QString &rowName)
{
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "earlier");
        db.setDatabaseName(file);
        QSqlQuery query(db);
        made = db.open()
               && query.exec("create table LOGINFOS (name varchar,length varchar,beginDate date,endDate date,"
                             "beginTime varchar,endTime varchar,result varchar)")
               && query.exec(QString("insert into LOGINFOS values('%1','1','2026-12-01','2026-12-01','10:00:00:000',"
                                     "'10:00:01:000','success')")
                                 .arg(rowName));
    }
    QSqlDatabase::removeDatabase("earlier");
    QFile kept(PlayLogFallback::pathFor(file));
    return made && kept.open(QIODevice::WriteOnly)
           && kept.write(rowName.toUtf8() + "-kept\t1\t2026-12-01\t2026-12-01\t10:00:01:000\t10:00:02:000\tsuccess\n")
                  > 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program in `workingFolder`, lets it play until the settings
// folder's log has `rows` more rows, and stops it.
void playFor(const QString &home, const QString &workingFolder, int rows)
{
    const QString log = home + "/log.db";
    const int before = loggedNames(log).size();
    QProcess program;
    start(program, home, nullptr, workingFolder);
    QVERIFY2(cameUp(home), "the program did not come up");
    QTRY_VERIFY_WITH_TIMEOUT(loggedNames(log).size() >= before + rows, 20000);
    QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
    QVERIFY2(program.waitForFinished(12000), "the program did not end in time");
    QCOMPARE(closeType(home), QStringLiteral("normal"));
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceAtATimeAndACrashNeverBlocks()
    {
        QTemporaryDir home;
        QSettings(home.filePath("setting.ini"), QSettings::IniFormat).setValue("CloseType", "normal");

        QProcess first;
        start(first, home.path());
        QVERIFY2(cameUp(home.path()), "the program did not come up");

        // a second start while the first runs leaves at once, with 0
        QProcess second;
        start(second, home.path());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // a crash leaves the guard behind; the next start must not be blocked by it
        kill9(first);
        QSettings(home.filePath("setting.ini"), QSettings::IniFormat).setValue("CloseType", "normal");
        QProcess third;
        start(third, home.path());
        QVERIFY2(cameUp(home.path()), "a crashed instance blocked the next start");
        QCOMPARE(third.state(), QProcess::Running);
        kill9(third);
    }

    // A link where the lock folder should be is never followed: the program
    // does not come up, and what it tells names the link.
    void aLockFolderThatIsALinkStopsTheStart()
    {
        QTemporaryDir home;
        QSettings(home.filePath("setting.ini"), QSettings::IniFormat).setValue("CloseType", "normal");
        QVERIFY(QDir().mkpath(home.filePath("elsewhere")));
        QVERIFY(QFile::link(home.filePath("elsewhere"), home.filePath("lock")));

        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(QV_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        QByteArray told;
        QTRY_VERIFY_WITH_TIMEOUT(
            (told += program.readAllStandardError()).contains(QFile::encodeName(home.filePath("lock"))), 15000);
        QVERIFY(!cameUp(home.path(), 1500));
        QVERIFY(QDir(home.filePath("elsewhere")).isEmpty());
        kill9(program);
    }

    void stopSignalEndsTheNormalWayAndKeepsTheLog_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("logHeld");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, log held by another program") << int(SIGTERM) << true;
    }

    void stopSignalEndsTheNormalWayAndKeepsTheLog()
    {
        QFETCH(int, signal);
        QFETCH(bool, logHeld);
        QTemporaryDir home;
        QVERIFY(preparePlayingStart(home.path()));
        const QString log = home.filePath("log.db");
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(log);
        if (logHeld) {
            QVERIFY(holder.open());
            QSqlQuery(holder).exec("create table LOGINFOS (name varchar,length varchar,beginDate date,endDate date,"
                                   "beginTime varchar,endTime varchar,result varchar)");
            QSqlQuery read(holder);
            QVERIFY(QSqlQuery(holder).exec("begin") && read.exec("select count(*) from LOGINFOS") && read.next());
        }

        QProcess program;
        QByteArray errorOutput;
        start(program, home.path(), &errorOutput);
        QVERIFY2(cameUp(home.path()), "the program did not come up");
        // The delayed start, then a few items in each area: written, or, while
        // the log is held, waiting until the program says it keeps them (its
        // first row has waited for a while then, behind many more).
        if (logHeld)
            QTRY_VERIFY_WITH_TIMEOUT(errorOutput.contains("the play log keeps its rows and tries again"), 60000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(loggedNames(log).size() >= 4, 60000);
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY2(program.waitForFinished(12000), "the program did not end in time");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(closeType(home.path()), QStringLiteral("normal"));

        if (logHeld) {
            QSqlQuery(holder).exec("commit");
            holder.close();
        }
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        QFile fallback(PlayLogFallback::pathFor(log));
        const int kept = fallback.open(QIODevice::ReadOnly) ? fallback.readAll().count('\n') : 0;
        const QStringList written = loggedNames(log);
        if (logHeld) {
            QVERIFY(written.isEmpty());
            QVERIFY2(kept >= 4, qPrintable(QString::number(kept)));
        } else {
            QCOMPARE(kept, 0);
            QVERIFY2(written.size() >= 4, qPrintable(written.join(',')));
        }
    }

    // A stop that comes while the program starts, as soon as it holds its
    // single-instance lock, is carried out once its window runs: a normal end.
    void aStopWhileStartingEndsTheNormalWay()
    {
        QTemporaryDir dir;
        const QString home = dir.path();
        QProcess program;
        start(program, home);
        // Looked for without a pause, so the stop comes while the window is still being made.
        QElapsedTimer waited;
        waited.start();
        while (QDir(home + "/lock").isEmpty(QDir::Files | QDir::Hidden) && waited.elapsed() < 20000)
            QThread::usleep(200);
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY2(program.waitForFinished(20000), "the program did not end in time");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(closeType(home), QStringLiteral("normal"));
    }

    // Started under nohup, a closed terminal must not stop the player.
    void aHangUpIgnoredAtStartStaysIgnored()
    {
        QTemporaryDir home;
        QVERIFY(preparePlayingStart(home.path()));
        const QString log = home.filePath("log.db");
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral("nohup"), {QStringLiteral(QV_PROGRAM)});
        QVERIFY(program.waitForStarted());
        QVERIFY2(cameUp(home.path()), "the program did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(!loggedNames(log).isEmpty(), 20000);

        QCOMPARE(::kill(pid_t(program.processId()), SIGHUP), 0);
        QVERIFY(!program.waitForFinished(1500)); // a short wait: proves it does not end
        QVERIFY(closeType(home.path()).isEmpty());
        const int before = loggedNames(log).size();
        QTRY_VERIFY_WITH_TIMEOUT(loggedNames(log).size() > before, 20000); // still playing

        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY2(program.waitForFinished(12000), "the program did not end in time");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(closeType(home.path()), QStringLiteral("normal"));
    }

    // Wherever it is started, the program keeps one log beside its settings.
    // An earlier run's play log in the working folder joins it once, with its
    // kept-aside rows; any other file of that name is left alone.
    void theLogLivesBesideTheSettings_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("an earlier play log") << "play log";
        QTest::newRow("another program's database") << "database";
        QTest::newRow("a text file") << "text";
        QTest::newRow("a working folder that cannot be written") << "unwritable";
    }

    void theLogLivesBesideTheSettings()
    {
        QFETCH(QString, earlier);
        QTemporaryDir home, first, second;
        QVERIFY(preparePlayingStart(home.path()));
        const QString log = home.filePath("log.db");
        QString workingFolder = first.path();
        const QString earlierLog = first.filePath("log.db");
        if (earlier == "play log") {
            QVERIFY(makeEarlierLog(earlierLog, "first"));
        } else if (earlier == "database") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(earlierLog);
            QVERIFY(db.open() && QSqlQuery(db).exec("create table accounts (name varchar)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("foreign");
        } else if (earlier == "text") {
            QFile text(earlierLog);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("the shop's own notes\n") > 0);
        } else {
            workingFolder = "/proc"; // no process may make a file there, root neither
        }
        const QByteArray earlierBytes = bytesOf(earlierLog);

        playFor(home.path(), workingFolder, 3);
        QStringList names = loggedNames(log);
        if (earlier == "play log") {
            QCOMPARE(names.count("first"), 1);
            QCOMPARE(names.count("first-kept"), 1);
            QVERIFY(!QFile::exists(earlierLog));
            QVERIFY(!QFile::exists(PlayLogFallback::pathFor(earlierLog)));
        } else {
            QVERIFY2(names.filter("first").isEmpty(), qPrintable(names.join(',')));
            QCOMPARE(bytesOf(earlierLog), earlierBytes);
        }
        QVERIFY(!QFile::exists(PlayLogFallback::pathFor(log)));
        if (earlier != "play log")
            return;

        // A second working folder, with a log of its own: the settings folder
        // has one now, so nothing moves again and both runs' rows are in it.
        const QString secondLog = second.filePath("log.db");
        QVERIFY(makeEarlierLog(secondLog, "second"));
        const QByteArray secondBytes = bytesOf(secondLog);
        const int firstRun = names.size();
        playFor(home.path(), second.path(), 3);
        names = loggedNames(log);
        QVERIFY(names.size() >= firstRun + 3);
        QCOMPARE(names.count("first"), 1);
        QCOMPARE(names.count("second"), 0);
        QCOMPARE(bytesOf(secondLog), secondBytes);
    }

    void anUnattendedStartAsksForTheWeatherBeforePlayBegins()
    {
        QTemporaryDir home;
        QVERIFY(preparePlayingStart(home.path()));
        LocalHttpServer weather;
        QTime asked;
        weather.answerFor = [&asked](const QUrl &) {
            if (asked.isNull())
                asked = QTime::currentTime();
            return LocalHttpServer::Answer{200, "application/json", "{\"error\":0,\"results\":[]}"};
        };
        qputenv(WeatherService::kHostVariable, weather.hostAndPort().toUtf8());
        QProcess program;
        start(program, home.path());
        qunsetenv(WeatherService::kHostVariable);
        QVERIFY2(cameUp(home.path()), "the program did not come up");
        // the delayed start, then an item
        QTRY_VERIFY_WITH_TIMEOUT(!loggedBeginTimes(home.filePath("log.db")).isEmpty(), 60000);
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY2(program.waitForFinished(12000), "the program did not end in time");

        QCOMPARE(weather.requests.size(), 1);
        QCOMPARE(weather.requests.first().path(), QString("/telematics/v3/weather"));
        // Asked while the main window was built: well before the first item played.
        const QStringList begins = loggedBeginTimes(home.filePath("log.db"));
        QVERIFY2(!begins.isEmpty(), "nothing was played");
        const QTime firstItem = QTime::fromString(begins.first(), "HH:mm:ss:zzz");
        QVERIFY2(asked.msecsTo(firstItem) > 1000, qPrintable(asked.toString("HH:mm:ss.zzz") + " " + begins.first()));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
