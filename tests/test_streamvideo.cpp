// A stream against a real libmpv, once per program's back end: an ffmpeg
// clip served over HTTP on 127.0.0.1 plays at the item's volume and stops
// playing when its item ends; streams that never open hold their stay and are
// logged as failed; a playlist is followed without flooding its server.

#include "playback/content/StreamPlayer.h"
#include "playback/video/PlayLabel.h"
#include "support/LocalHttpServer.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"

#include <QFile>
#include <QTcpServer>
#include <QtTest>

class StreamVideoTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_clip;

    // Plays one stream item of `seconds` at `address` and returns the rows of its showing.
    static QList<QStringList> playStream(const QString &address, int seconds)
    {
        PlayFixture f;
        Clock::install(nullptr);
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", 2, 5);
        QVLedMediaObject *stream = window->media.value(0);
        stream->kind = MediaKind::Streaming;
        stream->streaming.address = address;
        stream->streaming.timeLength = QTime(0, 0, seconds);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        area->owner->show();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(1), 20000 + seconds * 1000); }();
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
};

QTEST_MAIN(StreamVideoTest)
#include "test_streamvideo.moc"
