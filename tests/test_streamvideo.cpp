// A stream against a real libmpv, once per program's back end: an ffmpeg
// clip served over HTTP on 127.0.0.1 plays at the item's volume and stops
// playing when its item ends; streams that never open hold their stay and are
// logged as failed; a playlist is followed without flooding its server, nor
// the log when nothing answers its entries; what libmpv says of an address
// with control characters in it is one line of the log, escaped.

#include "playback/content/StreamPlayer.h"
#include "playback/video/PlayLabel.h"
#include "support/LocalHttpServer.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>

class StreamVideoTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_clip;

    // Plays `showings` stream items of `seconds` at `address`, one after the
    // other, and returns the rows of their showings.
    static QList<QStringList> playStream(const QString &address, int seconds, int showings = 1)
    {
        PlayFixture f;
        Clock::install(nullptr);
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", showings + 1, 5);
        for (int i = 0; i < showings; ++i) {
            QVLedMediaObject *stream = window->media.value(i);
            stream->kind = MediaKind::Streaming;
            stream->streaming.address = address;
            stream->streaming.timeLength = QTime(0, 0, seconds);
        }
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        area->owner->show();
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(showings),
                                     20000 + showings * seconds * 1000);
            // The last showing's row ends when the text after it shows.
            QTRY_COMPARE_WITH_TIMEOUT(f.loggedRows().size(), showings, 20000);
        }();
        return f.loggedRows();
    }

private slots:
    void initTestCase()
    {
        VideoClips::prepareLibmpv();
        const QString path = m_dir.filePath("hall.avi");
        QVERIFY(VideoClips::make(path, "testsrc2=size=64x48:rate=10", 6));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_clip = file.readAll();
    }

    void aServedClipPlaysAtTheItemsVolumeAndClosesAtItsEnd()
    {
        LocalHttpServer server;
        server.answers["/live/hall.avi"] = {200, "video/x-msvideo", m_clip};
        PlayFixture f;
        Clock::install(nullptr); // libmpv plays on the real clock
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", 2, 5);
        QVLedMediaObject *stream = window->media.value(0);
        stream->kind = MediaKind::Streaming;
        stream->streaming.address = server.url("/live/hall.avi");
        stream->streaming.volume = 40;
        stream->streaming.timeLength = QTime(0, 0, 3);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        area->owner->show();
        auto *player = qobject_cast<StreamPlayer *>(area->content().find(MediaFamily::Streaming));
        QVERIFY(player);
        PlayLabel *label = player->playLabel();
        QCOMPARE(label->openedPath(), server.url("/live/hall.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(label->propertyText("time-pos").toDouble() > 0.5, 20000);
        QCOMPARE(label->propertyText("volume").toDouble(), 40.0);
        // Nothing hands the address to an outside program.
        QCOMPARE(label->propertyText("ytdl"), QString("no"));

        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(1), 20000);
        QVERIFY(label->isHidden());
#ifdef QV_EMBEDDED_BUILD
        // The second program's close holds the file paused: it plays on no more.
        QTRY_COMPARE_WITH_TIMEOUT(label->propertyText("pause"), QString("yes"), 20000);
#else
        QVERIFY(label->openedPath().isEmpty());
#endif
    }

    void aStreamThatNeverOpenedIsLoggedAsFailed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::newRow("refused") << QString() << "failed";
        QTest::newRow("a redirect loop") << "/loop"
                                         << "failed";
        QTest::newRow("garbage") << "/garbage"
                                 << "failed";
        QTest::newRow("a clip") << "/live/hall.avi"
                                << "success";
    }

    void aStreamThatNeverOpenedIsLoggedAsFailed()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        LocalHttpServer server;
        server.answers["/live/hall.avi"] = {200, "video/x-msvideo", m_clip};
        server.answers["/loop"] = {302, "text/plain", {}, "Location: " + server.url("/loop").toUtf8() + "\r\n"};
        QByteArray garbage(64 * 1024, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919) ^ (i >> 3));
        server.answers["/garbage"] = {200, "video/x-msvideo", garbage};
        QString address = server.url(path);
        if (path.isEmpty()) {
            QTcpServer closed; // a port nobody listens on once it is closed again
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QStringLiteral("http://127.0.0.1:%1/live").arg(closed.serverPort());
        }

        const QList<QStringList> rows = playStream(address, 4);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(0), QString("Streaming Media"));
        QCOMPARE(rows.value(0).value(6), result);
        // A clip plays its stay time; what never opened holds the area, empty, for it too.
        const int seconds = rows.value(0).value(1).toInt();
        QVERIFY2(seconds >= 3, qPrintable(QString::number(seconds)));
    }

    // libmpv loads what a playlist names by itself. One that names itself,
    // directly or through another, fails its stay at once; one that names a
    // new playlist at every turn is asked one load a second; one that names
    // a clip plays it, also after an entry that cannot be read. A server
    // that redirects to itself is asked four times a load.
    void aStreamPlaylistIsFollowedWithoutFloodingItsServer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("mostRequests");
        QTest::addColumn<int>("mostInASecond");
        QTest::newRow("names itself") << "/self.m3u"
                                      << "failed" << 1 << 1;
        QTest::newRow("names itself through another") << "/a.m3u"
                                                      << "failed" << 2 << 1;
        // A load a second through the stay of 4 s, and the first.
        QTest::newRow("names a new one at every turn") << "/turn/1.m3u"
                                                       << "failed" << 5 << 1;
        QTest::newRow("names a clip") << "/hall.m3u"
                                      << "success" << 2 << 1;
        QTest::newRow("names a file that is gone, then a clip") << "/two.m3u"
                                                                << "success" << 3 << 1;
        QTest::newRow("redirects to itself") << "/loop"
                                             << "failed" << 4 << 4;
    }

    void aStreamPlaylistIsFollowedWithoutFloodingItsServer()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        QFETCH(int, mostRequests);
        QFETCH(int, mostInASecond);
        LocalHttpServer server;
        const auto playlist = [&server](const QString &entry) {
            return LocalHttpServer::Answer{200, "audio/x-mpegurl", "#EXTM3U\n" + server.url(entry).toUtf8() + "\n"};
        };
        server.answers["/live/hall.avi"] = {200, "video/x-msvideo", m_clip};
        server.answers["/hall.m3u"] = playlist("/live/hall.avi");
        server.answers["/self.m3u"] = playlist("/self.m3u");
        server.answers["/two.m3u"]
            = {200, "audio/x-mpegurl",
               "#EXTM3U\n" + server.url("/gone").toUtf8() + "\n" + server.url("/live/hall.avi").toUtf8() + "\n"};
        server.answers["/a.m3u"] = playlist("/b.m3u");
        server.answers["/b.m3u"] = playlist("/a.m3u");
        server.answers["/loop"] = {302, "text/plain", {}, "Location: " + server.url("/loop").toUtf8() + "\r\n"};
        server.answerFor = [&playlist](const QUrl &url) {
            if (!url.path().startsWith("/turn/"))
                return LocalHttpServer::Answer(); // 404
            const int turn = url.path().section('/', 2).section('.', 0, 0).toInt();
            return playlist(QStringLiteral("/turn/%1.m3u").arg(turn + 1));
        };

        const QList<QStringList> rows = playStream(server.url(path), 4);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(6), result);
        QStringList paths;
        for (const QUrl &url : server.requests)
            paths << url.path();
        const QString asked = QStringLiteral("%1 requests: %2").arg(paths.size()).arg(paths.mid(0, 20).join(' '));
        QVERIFY2(!paths.isEmpty(), qPrintable(asked));
        QVERIFY2(paths.size() <= mostRequests, qPrintable(asked));
        // Loads keep a second apart.
        QVERIFY2(server.mostRequestsWithin(900) <= mostInASecond, qPrintable(asked));
    }

    // libmpv names the address it cannot open, and cuts its line at the
    // address's line break: the log has it as one line, the break and the
    // escape sequence written escaped, and no line with a control character.
    void anAddressWithControlCharactersIsOneLineOfTheLog()
    {
        QTcpServer closed; // a port nobody listens on once it is closed again
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1/live").arg(closed.serverPort());
        closed.close();
        MessageLog log;
        const QList<QStringList> rows = playStream(address + "\x1b[2J\nqv.playback: forged", 2);
        QCOMPARE(rows.value(0).value(6), QString("failed"));
        // libmpv's lines come on a queue of their own and may follow the failure.
        QTRY_VERIFY_WITH_TIMEOUT(!log.texts("qv.video").filter("libmpv").filter(address).isEmpty(), 20000);
        const QStringList said = log.texts("qv.video");
        const QString all = said.join('\n');
        QVERIFY2(said.filter("libmpv").filter(address + "\\x1b[2J\\nqv.playback: forged").size() == 1, qPrintable(all));
        QVERIFY2(std::none_of(said.cbegin(), said.cend(),
                              [](const QString &line) {
                                  return std::any_of(line.cbegin(), line.cend(),
                                                     [](QChar c) { return c.unicode() < 0x20; });
                              }),
                 qPrintable(all));
    }

    // A playlist of addresses where nothing answers, shown three times in a
    // row: libmpv tries every entry at every showing and says twice why each
    // fails, but of all that one line reaches the log in a minute, and the
    // playlist's failure is told once.
    void aPlaylistOfDeadEntriesWritesALineAMinute()
    {
        QTcpServer closed; // a port nobody listens on once it is closed again
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 deadPort = closed.serverPort();
        const QString dead = QStringLiteral("http://127.0.0.1:%1/").arg(deadPort);
        closed.close();
        LocalHttpServer server;
        QByteArray playlist = "#EXTM3U\n";
        for (const char *entry : {"cam-north.ts", "lobby.ts", "canteen.ts"})
            playlist += dead.toUtf8() + entry + "\n";
        server.answers["/cameras.m3u"] = {200, "audio/x-mpegurl", playlist};
        MessageLog log;

        const QList<QStringList> rows = playStream(server.url("/cameras.m3u"), 4, 3);
        QCOMPARE(rows.size(), 3);
        for (const QStringList &row : rows)
            QCOMPARE(row.value(6), QString("failed"));
        QCOMPARE(server.requests.size(), 3); // the playlist, at every showing
        const QStringList said = log.texts("qv.video");
        const QString all = said.join('\n');
        QCOMPARE(said.filter(QStringLiteral("cannot play stream")).size(), 1);
        // Each entry's lines name the port where nothing answers: the first entry tried tells why.
        QVERIFY2(said.filter(QStringLiteral("127.0.0.1:%1").arg(deadPort)).size() == 1, qPrintable(all));
    }
};

QTEST_MAIN(StreamVideoTest)
#include "test_streamvideo.moc"
