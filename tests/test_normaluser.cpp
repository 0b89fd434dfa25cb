// The program installed by root and started by normal users: the program's
// folder is not theirs to write, and no QVDIDUDODID_HOME is set. Settings,
// crash recovery and Office page files must then go to each user's own
// folder ($XDG_CONFIG_HOME/QVDidUdodid, here ~/.config/QVDidUdodid), and one
// user's start must not see another's recovery. The users are made for the
// test (useradd), so it needs root, as CI has.

#include "support/GeneratedSchedules.h"
#include "support/MadeUser.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

QString settingsOf(const MadeUser &user, const QString &name = {})
{
    return user.home(".config/QVDidUdodid") + (name.isEmpty() ? QString() : '/' + name);
}

// Starts the program as the user, in its home, with the environment a plain
// log-in would give (no QVDIDUDODID_HOME, no XDG folders).
void startAs(const MadeUser &user, QProcess &process, const QString &program)
{
    QProcessEnvironment env;
    env.insert("HOME", user.home());
    env.insert("USER", user.name());
    env.insert("LOGNAME", user.name());
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("LANG", "C.UTF-8");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(user.home());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    user.start(process, program);
}

QVariant valueIn(const QString &settingsFile, const QString &key)
{
    return QSettings(settingsFile, QSettings::IniFormat).value(key, QStringLiteral("<absent>"));
}

void end(QProcess &process, int signal)
{
    ::kill(pid_t(process.processId()), signal);
    process.waitForFinished(15000);
}

// A schedule that plays an Office document (plain text LibreOffice reads as
// a Word file) and a text, readable by everybody.
bool writeSchedule(const QString &folder)
{
    QFile document(folder + "/report.docx");
    if (!document.open(QIODevice::WriteOnly))
        return false;
    document.write("A page of the report\n");
    document.close();
    auto owned = GeneratedSchedules::wide(1);
    CommonWinObject *window = GeneratedSchedules::firstWindow(*owned);
    auto *office = new QVLedMediaObject(*window->media.first());
    office->kind = MediaKind::Office;
    office->image.path = folder + "/report.docx";
    window->media.prepend(office);
    return GeneratedSchedules::save(*owned, folder + "/shared.qvsc");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class NormalUserTest : public QObject
{
    Q_OBJECT

private slots:
    void eachUserKeepsSettingsRecoveryAndPagesInTheirOwnFolder()
    {
        if (::geteuid() != 0)
            QSKIP("needs root: the test makes two users of the system (useradd) and starts the program as them");
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            QSKIP("LibreOffice is not installed (scripts/setup installs it)");
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));

        // The program as root installs it: a folder of root's that others may only read.
        const QString programFolder = dir.filePath("program");
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + "/QVDidUdodid";
        QVERIFY(MadeUsers::placeFile(QV_PROGRAM, program));
        QVERIFY(QFile::copy(QFileInfo(QV_PROGRAM).absolutePath() + "/city.txt", programFolder + "/city.txt"));
        // The modules the build has, in the program's own folder: the build's
        // folder may be one that only root may enter.
        const QDir modules(QFileInfo(QV_PROGRAM).absolutePath() + "/modules");
        QVERIFY(QDir().mkpath(programFolder + "/modules"));
        for (const QString &module : modules.entryList({"libqv*.so"}, QDir::Files))
            QVERIFY(MadeUsers::placeFile(modules.filePath(module), programFolder + "/modules/" + module));
        const QStringList shipped = entriesOf(programFolder);
        const QString shared = dir.filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(writeSchedule(shared));

        const QString tag = QString::number(QCoreApplication::applicationPid());
        MadeUser first("qvta" + tag, dir.filePath("home-a"));
        MadeUser second("qvtb" + tag, dir.filePath("home-b"));
        QVERIFY2(first.ok() && second.ok(), "the test users could not be made");

        // First start: the user's folder is made, and a normal end is kept there.
        QProcess run1;
        startAs(first, run1, program);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settingsOf(first)).isDir(), 20000);
        QCOMPARE(QFileInfo(settingsOf(first)).ownerId(), first.uid());
        end(run1, SIGTERM); // caught from before the folder is made: carried out once the window runs
        QCOMPARE(valueIn(settingsOf(first, "setting.ini"), "CloseType").toString(), QString("normal"));

        // Second start plays the schedule, then the program dies.
        {
            QSettings settings(settingsOf(first, "setting.ini"), QSettings::IniFormat);
            settings.setValue("Play", 1);
            settings.setValue("PlayType", 0);
            settings.setValue("SchemePath", shared + "/shared.qvsc");
        }
        first.give(settingsOf(first, "setting.ini"));
        QProcess run2;
        startAs(first, run2, program);
        // The pages of the document, converted as this user, in this user's folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settingsOf(first, "tmp/report.pdf")).size() > 0, 120000);
        QCOMPARE(QFileInfo(settingsOf(first, "tmp/report.pdf")).ownerId(), first.uid());
        // Play started: the schedule is this user's to recover.
        QTRY_COMPARE_WITH_TIMEOUT(valueIn(settingsOf(first, "setting.ini"), "LastSchemePath").toString(),
                                  shared + "/shared.qvsc", 20000);
        end(run2, SIGKILL);
        QCOMPARE(valueIn(settingsOf(first, "setting.ini"), "CloseType").toString(), QString());
        const QByteArray firstSettings = [&] {
            QFile file(settingsOf(first, "setting.ini"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        // Another user starts: nothing of the first user's recovery is taken
        // (opening that schedule would make its pages in this user's folder).
        QProcess other;
        startAs(second, other, program);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settingsOf(second)).isDir(), 20000);
        QTest::qWait(5000);
        QCOMPARE(other.state(), QProcess::Running);
        QVERIFY2(!QFileInfo::exists(settingsOf(second, "tmp")), "the second user opened the first user's schedule");
        end(other, SIGTERM);
        QCOMPARE(valueIn(settingsOf(second, "setting.ini"), "LastSchemePath").toString(), QString("<absent>"));
        QCOMPARE(valueIn(settingsOf(second, "setting.ini"), "CloseType").toString(), QString("normal"));
        QFile firstAfter(settingsOf(first, "setting.ini"));
        QVERIFY(firstAfter.open(QIODevice::ReadOnly));
        QCOMPARE(firstAfter.readAll(), firstSettings);

        // Nothing went next to the program.
        QCOMPARE(entriesOf(programFolder), shipped);
    }
};

QTEST_GUILESS_MAIN(NormalUserTest)
#include "test_normaluser.moc"
