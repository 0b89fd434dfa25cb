// What a local page may read: its folder and below, never a hidden name, a
// link out, the program's settings or state folders, and only its own file
// where it lies in the home folder or above it.

#include "modules/web/PageReach.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
bool write(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}
} // namespace

class PageReachTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // canonicalFilePath resolves any links in the temporary folder's own path. Paths built
        // from m_base then compare equal to the resolved paths fileFor gives back, as the link-in
        // row shows: a link yields its target's path.
        m_base = QFileInfo(m_root.path()).canonicalFilePath();
        // Each name becomes a file of one byte. The set gives every row its case: files beside and
        // below the page, hidden names at three depths, files inside the folders later passed as
        // closed, a sibling folder and one whose name only begins with the page folder's name, a
        // home folder holding a key, a page above home and a page inside a closed folder.
        for (const char *name : {"site/page/index.html", "site/page/own.txt", "site/page/sub/deep.txt",
                                 "site/page/.secret", "site/page/.hidden/x.txt", "site/page/sub/.git/config",
                                 "site/page/cfg/setting.ini", "site/page/state/log.txt", "site/sib/s.txt",
                                 "site/pages/p.txt", "home/page.html", "home/beside.txt", "home/.ssh/id_rsa",
                                 "top.html", "cfg2/page.html", "cfg2/near.txt"})
            QVERIFY(write(m_base + "/" + name));
        // Each link has a plain name while its target differs, so these rows judge a path by where
        // it ends, not by how it is named: out to the sibling, staying inside, into a hidden
        // folder, and a whole folder leading out.
        QVERIFY(QFile::link(m_base + "/site/sib/s.txt", m_base + "/site/page/link-out.txt"));
        QVERIFY(QFile::link(m_base + "/site/page/own.txt", m_base + "/site/page/link-in.txt"));
        QVERIFY(QFile::link(m_base + "/site/page/.hidden/x.txt", m_base + "/site/page/to-hidden.txt"));
        QVERIFY(QFile::link(m_base + "/site/sib", m_base + "/site/page/sibling"));
        // An empty folder, so a path naming a folder rather than a file can be asked for.
        QVERIFY(QDir().mkpath(m_base + "/site/page/folder"));
    }

    void fileFor_data()
    {
        QTest::addColumn<QString>("page");   // below the test's folder
        QTest::addColumn<QString>("path");   // as a URL's decoded path gives it
        QTest::addColumn<QString>("served"); // below the test's folder; empty: nothing
        const QString page = "site/page/index.html";
        QTest::newRow("a file beside the page") << page << "/own.txt" << "site/page/own.txt";
        QTest::newRow("a file below the page") << page << "/sub/deep.txt" << "site/page/sub/deep.txt";
        QTest::newRow("the page itself") << page << "/index.html" << "site/page/index.html";
        // Whether a leading ".." is held at the page's folder, giving site/page/sib/s.txt, which
        // was never written, or climbs to site/sib/s.txt, which lies outside, nothing is served.
        QTest::newRow("up out of the folder stays in it") << page << "/../sib/s.txt" << "";
        // A ".." that stays within the folder is allowed: sub/../own.txt comes to own.txt.
        QTest::newRow("down and back up") << page << "/sub/../own.txt" << "site/page/own.txt";
        QTest::newRow("deep up out") << page << "/sub/../../../../etc/passwd" << "";
        QTest::newRow("a hidden file") << page << "/.secret" << "";
        QTest::newRow("a file in a hidden folder") << page << "/.hidden/x.txt" << "";
        QTest::newRow("a hidden folder deeper down") << page << "/sub/.git/config" << "";
        QTest::newRow("a link out of the folder") << page << "/link-out.txt" << "";
        QTest::newRow("a linked folder out of it") << page << "/sibling/s.txt" << "";
        QTest::newRow("a link to a hidden file") << page << "/to-hidden.txt" << "";
        QTest::newRow("a link inside the folder") << page << "/link-in.txt" << "site/page/own.txt";
        // cfg and state lie below the page's folder but are in the closed list fileFor builds, so
        // they are refused though otherwise in reach.
        QTest::newRow("the settings folder below the page") << page << "/cfg/setting.ini" << "";
        QTest::newRow("the state folder below the page") << page << "/state/log.txt" << "";
        // Folders give nothing, the page's own folder included: only files are served.
        QTest::newRow("a folder") << page << "/folder" << "";
        QTest::newRow("the page's folder") << page << "/" << "";
        QTest::newRow("no such file") << page << "/nothing.txt" << "";
        // The NUL must not cut the path short and so serve own.txt.
        QTest::newRow("a NUL in the path") << page << QString("/own.txt") + QChar(0) + "x" << "";
        // In the home folder a page reaches only itself, so a key kept there stays out of reach.
        QTest::newRow("a page in the home folder: itself") << "home/page.html" << "/page.html" << "home/page.html";
        QTest::newRow("a page in the home folder: beside it") << "home/page.html" << "/beside.txt" << "";
        QTest::newRow("a page in the home folder: a key") << "home/page.html" << "/.ssh/id_rsa" << "";
        // top.html lies above home, so its folder holds home; only its own file is served, never a
        // file inside home.
        QTest::newRow("a page above the home folder") << "top.html" << "/home/beside.txt" << "";
        QTest::newRow("a page above the home folder: itself") << "top.html" << "/top.html" << "top.html";
        // cfg2 is in the closed list, so a page inside it, like a page in home, reaches only
        // itself.
        QTest::newRow("a page in the settings folder: itself") << "cfg2/page.html" << "/page.html" << "cfg2/page.html";
        QTest::newRow("a page in the settings folder: beside it") << "cfg2/page.html" << "/near.txt" << "";
    }
    void fileFor()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, served);
        // A folder that does not exist is in the list too; reach.isValid() must still hold and the
        // other answers must not change.
        const QStringList closed{m_base + "/site/page/cfg", m_base + "/site/page/state", m_base + "/cfg2",
                                 m_base + "/no-such-folder"};
        const PageReach reach = PageReach::of(m_base + "/" + page, closed, m_base + "/home");
        QVERIFY(reach.isValid());
        // An empty served means fileFor returns a null QString; otherwise it returns the full path
        // below m_base.
        QCOMPARE(reach.fileFor(path), served.isEmpty() ? QString() : m_base + "/" + served);
    }

    void pagesOfOneFolderShareAReachAndOthersDoNot()
    {
        const QStringList closed;
        const QString home = m_base + "/home";
        const PageReach a = PageReach::of(m_base + "/site/page/index.html", closed, home);
        const PageReach b = PageReach::of(m_base + "/site/page/own.txt", closed, home);
        const PageReach sibling = PageReach::of(m_base + "/site/sib/s.txt", closed, home);
        const PageReach inHome = PageReach::of(m_base + "/home/page.html", closed, home);
        const PageReach besideInHome = PageReach::of(m_base + "/home/beside.txt", closed, home);
        // Two files of one folder give the same key, so they compare as one reach; a sibling
        // folder gives another.
        QCOMPARE(a.key(), b.key());
        QVERIFY(a.key() != sibling.key());
        // In the home folder each page is a reach of its own: one may not read the other.
        QVERIFY(inHome.key() != besideInHome.key());
        // Only the page in home is limited to its own file; the page in site/page reads its whole
        // folder.
        QVERIFY(inHome.ownFileOnly() && !a.ownFileOnly());
        // A page that does not exist, or a folder in a page's place, gives no valid reach.
        QVERIFY(!PageReach::of(m_base + "/site/page/missing.html", closed, home).isValid());
        QVERIFY(!PageReach::of(m_base + "/site/page/folder", closed, home).isValid());
    }

private:
    QTemporaryDir m_root;
    QString m_base;
};

QTEST_GUILESS_MAIN(PageReachTest)
#include "test_pagereach.moc"
