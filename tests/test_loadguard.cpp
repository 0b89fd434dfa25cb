// What a player lets libmpv load for one opened file: playlists that lead
// back to themselves or lie too deep are refused, network loads keep their
// gap, and the file ends with its last entry.

#include "modules/mpv/LoadGuard.h"

#include <QtTest>

class LoadGuardTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row: the addresses loaded one below the other, each a playlist of
    // one entry naming the next; the verdict on the last.
    void aPlaylistMayNotLeadBackToItselfNorLieTooDeep_data()
    {
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<int>("verdict");
        const auto verdict = [](LoadGuard::Verdict v) { return int(v); };
        QTest::newRow("names a clip") << QStringList{"http://a/list.m3u", "http://a/clip.ts"}
                                      << verdict(LoadGuard::Verdict::Load);
        QTest::newRow("names itself") << QStringList{"http://a/list.m3u", "http://a/list.m3u"}
                                      << verdict(LoadGuard::Verdict::Loop);
        QTest::newRow("through another") << QStringList{"http://a/1.m3u", "http://b/2.m3u", "http://a/1.m3u"}
                                         << verdict(LoadGuard::Verdict::Loop);
        QStringList deep;
        for (int level = 0; level <= LoadGuard::kMostNested + 1; ++level)
            deep << QStringLiteral("/lists/%1.m3u").arg(level);
        QTest::newRow("as deep as allowed")
            << QStringList(deep.mid(0, LoadGuard::kMostNested + 1)) << verdict(LoadGuard::Verdict::Load);
        QTest::newRow("deeper") << deep << verdict(LoadGuard::Verdict::TooDeep);
    }

    void aPlaylistMayNotLeadBackToItselfNorLieTooDeep()
    {
        QFETCH(QStringList, chain);
        QFETCH(int, verdict);
        LoadGuard guard;
        guard.begin();
        guard.accept(10);
        qint64 entry = 10;
        for (int i = 0; i < chain.size() - 1; ++i) {
            QCOMPARE(guard.loading(entry, chain.at(i)), LoadGuard::Verdict::Load);
            guard.expanded(entry, entry + 1, 1);
            ++entry;
        }
        QCOMPARE(int(guard.loading(entry, chain.last())), verdict);
    }

    // A playlist may name the same clip twice; the file ends with its last
    // entry, and a playlist of none ends it at once.
    void theFileEndsWithItsLastEntry()
    {
        LoadGuard guard;
        guard.begin();
        QCOMPARE(guard.loading(5, "/list.m3u"), LoadGuard::Verdict::Load); // before libmpv's reply
        guard.accept(5);
        guard.expanded(5, 6, 2);
        QVERIFY(!guard.finished());
        QCOMPARE(guard.loading(6, "/clip.mkv"), LoadGuard::Verdict::Load);
        QVERIFY(!guard.ended(6));
        QCOMPARE(guard.loading(7, "/clip.mkv"), LoadGuard::Verdict::Load);
        QVERIFY(guard.ended(7));
        QVERIFY(!guard.owns(4));

        guard.begin();
        guard.accept(20);
        guard.expanded(20, 21, 0);
        QVERIFY(guard.finished());
    }

    // Network loads a gap apart, whichever file they belong to; files on disk at once.
    void networkLoadsKeepTheirGap()
    {
        LoadGuard guard;
        QCOMPARE(guard.waitBefore("http://a/1.m3u", 1000), 0);
        guard.loaded("http://a/1.m3u", 1000);
        QCOMPARE(guard.waitBefore("rtmp://a/live", 1300), qint64(LoadGuard::kMinLoadGapMs - 300));
        QCOMPARE(guard.waitBefore("/media/clip.mkv", 1300), 0);
        QCOMPARE(guard.waitBefore("file:///media/clip.mkv", 1300), 0);
        guard.begin();
        QCOMPARE(guard.waitBefore("http://a/1.m3u", 1000 + LoadGuard::kMinLoadGapMs), 0);
    }
};

QTEST_MAIN(LoadGuardTest)
#include "test_loadguard.moc"
