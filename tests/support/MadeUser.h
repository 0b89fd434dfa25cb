#pragma once

// A user of the system made for one test (useradd, so the test needs root)
// and removed with the object, and what the test hands over to it. Its
// number is one that no user has and whose lock folder of the program
// (/tmp/qvdidudodid-<number>) nobody holds: a folder left there by a user
// removed long ago, or made by another program, decides nothing here. The
// test's files reach it only through folders it may enter: programs are
// linked or copied into the test's own folder, never reached in the build.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace MadeUsers {

inline QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString::fromUtf8(process.readAllStandardOutput()).trimmed()
               : QString();
}

inline QString lockFolderOf(uint uid)
{
    return QStringLiteral("/tmp/qvdidudodid-%1").arg(uid);
}

// Puts `source` at `target`: a hard link where the file system allows one
// (the file's own mode then decides who may run it), else a copy.
inline bool placeFile(const QString &source, const QString &target)
{
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    return QFile::copy(source, target)
           && QFile::setPermissions(target,
                                    QFile::permissions(source) | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

} // namespace MadeUsers

class MadeUser
{
public:
    MadeUser(const QString &name, const QString &home) : m_name(name), m_home(home)
    {
        // Numbers of ordinary users, from a place of their own for each run:
        // tests made side by side try different ones first.
        uint uid = 20000 + QRandomGenerator::global()->bounded(30000);
        for (int tries = 0; tries < 200 && !m_made; ++tries, ++uid) {
            if (::getpwuid(uid) || ::getgrgid(uid) || QFileInfo::exists(MadeUsers::lockFolderOf(uid)))
                continue;
            m_made
                = QProcess::execute("useradd", {"--no-create-home", "--home-dir", home, "--shell", "/usr/sbin/nologin",
                                                "--uid", QString::number(uid), "--user-group", name})
                  == 0;
        }
        m_uid = MadeUsers::output("id", {"-u", name});
        m_gid = MadeUsers::output("id", {"-g", name});
        if (m_made && QDir().mkpath(home))
            give(home);
    }
    ~MadeUser()
    {
        if (!m_made)
            return;
        QProcess::execute("userdel", {m_name});
        QDir(MadeUsers::lockFolderOf(uid())).removeRecursively();           // its instance lock
        QDir(QStringLiteral("/tmp/runtime-") + m_name).removeRecursively(); // Qt's stand-in runtime folder
    }
    MadeUser(const MadeUser &) = delete;
    MadeUser &operator=(const MadeUser &) = delete;

    bool ok() const { return m_made && !m_uid.isEmpty() && QFileInfo(m_home).ownerId() == m_uid.toUInt(); }
    QString name() const { return m_name; }
    QString home(const QString &name = {}) const { return name.isEmpty() ? m_home : m_home + '/' + name; }
    uint uid() const { return m_uid.toUInt(); }
    QString uidText() const { return m_uid; }
    QString gidText() const { return m_gid; }
    // Makes a file this user's (what the test writes as root is root's).
    void give(const QString &path) const { QProcess::execute("chown", {m_uid + ":" + m_gid, path}); }

    // Starts `program` as this user, with only this user's groups.
    void start(QProcess &process, const QString &program, const QStringList &arguments = {}) const
    {
        process.start("setpriv",
                      QStringList{"--reuid=" + m_uid, "--regid=" + m_gid, "--init-groups", program} + arguments);
    }

private:
    QString m_name;
    QString m_home;
    QString m_uid;
    QString m_gid;
    bool m_made = false;
};
