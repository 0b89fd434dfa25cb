// Items that cannot show, each alone in its area of a display window on a
// virtual screen, played through the program's own players (libmpv, the web
// engine, the camera, the picture cache) on the real clock: over three
// showings of a short stay each holds its area, empty, for the whole stay and
// is tried again at the next showing; each showing has one row, "failed"; the
// reason is in the log once, not once a showing; and the process stays idle
// meanwhile. A web page given as a "file:" URL shows, and is logged "success".
// Weather fails when no forecast came: no request, or a service that answers
// 404, answers what is no forecast, or does not answer in time.

#include "shell/WeatherRequest.h"
#include "shell/WeatherService.h"
#include "support/LocalHttpServer.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/TimeOfDayClock.h"
#include "support/VideoClips.h"

#include <QCameraInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QUrl>
#include <QtTest>

#include <ctime>

namespace {

constexpr int kStaySeconds = 2;
constexpr int kShowings = 3;

// A page that loads has its stay to be drawn in: its renderer, kept below the
// player, took up to 3 s for a small local page beside a machine kept busy.
int staySecondsOf(const QString &what)
{
    return what == QLatin1String("web page as a file: URL") ? 8 : kStaySeconds;
}

// A row's moment from its "HH:mm:ss:zzz" time (the test stays within one day).
qint64 msOfDay(const QString &time)
{
    const QStringList parts = time.split(':');
    return ((parts.value(0).toLongLong() * 60 + parts.value(1).toLongLong()) * 60 + parts.value(2).toLongLong()) * 1000
           + parts.value(3).toLongLong();
}

// The process's CPU time, every thread, in milliseconds.
qint64 cpuMs()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// A port on 127.0.0.1 that nothing listens on once it is closed again.
quint16 closedPort()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return closed.serverPort();
}

} // namespace

class FailedShowingsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    LocalHttpServer m_weatherService;

    // For the weather rows whose service answers: the request is sent and
    // its reply (or time-out) read before play begins.
    void askForWeather(const QString &what, PlayFixture &f)
    {
        if (what == "weather, the service answers 404")
            m_weatherService.answerFor = [](const QUrl &) { return LocalHttpServer::Answer{}; };
        else if (what == "weather, the service answers what is no forecast")
            m_weatherService.answerFor = [](const QUrl &) {
                return LocalHttpServer::Answer{200, "application/json", "<html>sign in first</html>"};
            };
        else if (what == "weather, the service does not answer in time")
            m_weatherService.answerFor = [](const QUrl &) {
                return LocalHttpServer::Answer{200, "application/json", "{}", {}, 60000};
            };
        else
            return;
        QFile cities(f.env.path("city.txt"));
        QVERIFY(cities.open(QIODevice::WriteOnly) && cities.write("101010100 北京\n") > 0);
        cities.close();
        qputenv(WeatherService::kHostVariable, m_weatherService.hostAndPort().toUtf8());
        WeatherRequest::setDeadlineForTests(500);
        bool replied = false;
        connect(f.w->networkManager, &QNetworkAccessManager::finished, this, [&replied] { replied = true; });
        f.w->requestStartupWeather();
        QTRY_VERIFY_WITH_TIMEOUT(replied, 20000);
        qunsetenv(WeatherService::kHostVariable);
        WeatherRequest::setDeadlineForTests(0);
    }

    // Makes the item what the row names; false when this machine cannot try it.
    bool makeItem(const QString &what, QVLedMediaObject *item, QString *why)
    {
        const QTime stay = QTime(0, 0).addSecs(staySecondsOf(what));
        if (what == "web page on a closed port" || what == "web page of a missing file"
            || what == "web page as a file: URL") {
            item->kind = MediaKind::Url;
            item->url.playTime = stay;
            if (what == "web page on a closed port") {
                item->url.address = QStringLiteral("http://127.0.0.1:%1/hall.html").arg(closedPort());
            } else if (what == "web page of a missing file") {
                item->url.address = m_dir.filePath("no-such-page.html");
            } else {
                const QString page = m_dir.filePath("hall page.html");
                QFile file(page);
                if (!file.open(QIODevice::WriteOnly)
                    || file.write("<html><body style='background:#123456'><p>Hall</p></body></html>") <= 0)
                    return false;
                item->url.address = QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded);
            }
        } else if (what == "stream to a closed port") {
            item->kind = MediaKind::Streaming;
            item->streaming.address = QStringLiteral("http://127.0.0.1:%1/live").arg(closedPort());
            item->streaming.timeLength = stay;
        } else if (what == "camera, none connected") {
            if (!QCameraInfo::defaultCamera().isNull()) {
                *why = "this machine has a camera";
                return false;
            }
            item->kind = MediaKind::VideoDevice;
            item->videoDevice.timeLength = stay;
        } else if (what == "picture of a missing file") {
            item->kind = MediaKind::Image;
            item->image.path = m_dir.filePath("gone.png");
            item->image.stayTime = staySecondsOf(what);
        } else if (what == "video of an unreadable file") {
            const QString path = m_dir.filePath("garbage.avi");
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, '\x5a')) != 4096)
                return false;
            item->kind = MediaKind::Video;
            item->video.path = path;
            item->video.duration = stay;
        } else if (what.startsWith("weather")) {
            item->kind = MediaKind::Weather;
            item->weather.timeLength = stay;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VideoClips::prepareLibmpv();
    }

    void eachShowingHoldsItsStayWithOneRow_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("name");   // of its rows
        QTest::addColumn<QString>("result"); // of every row
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("reason"); // the log line that says why, once; empty: none at all
        QTest::newRow("web page on a closed port") << "web page on a closed port"
                                                   << "URL"
                                                   << "failed"
                                                   << "qv.playback"
                                                   << "did not load";
        QTest::newRow("web page of a missing file") << "web page of a missing file"
                                                    << "URL"
                                                    << "failed"
                                                    << "qv.playback"
                                                    << "is no file here";
        QTest::newRow("web page as a file: URL") << "web page as a file: URL"
                                                 << "URL"
                                                 << "success"
                                                 << "qv.playback" << QString();
        QTest::newRow("stream to a closed port") << "stream to a closed port"
                                                 << "Streaming Media"
                                                 << "failed"
                                                 << "qv.video"
                                                 << "cannot play stream";
        QTest::newRow("camera, none connected") << "camera, none connected"
                                                << "Device"
                                                << "failed"
                                                << "qv.playback"
                                                << "a camera item cannot show";
        QTest::newRow("picture of a missing file") << "picture of a missing file"
                                                   << "gone.png"
                                                   << "failed"
                                                   << "qv.playback"
                                                   << "cannot be shown";
        QTest::newRow("video of an unreadable file") << "video of an unreadable file"
                                                     << "garbage.avi"
                                                     << "failed"
                                                     << "qv.video"
                                                     << "cannot play video";
        // No forecast came: empty boxes are not the item shown.
        const QList<QPair<const char *, const char *>> weather{
            {"weather, never asked for", "no forecast has come from the weather service"},
            {"weather, the service answers 404", "the weather service answered 404 Not Found"},
            {"weather, the service answers what is no forecast", "the weather service's reply is no forecast"},
            {"weather, the service does not answer in time",
             "the weather service's reply did not come whole within 0.5 s"},
        };
        for (const auto &row : weather)
            QTest::newRow(row.first) << row.first << "Weather"
                                     << "failed"
                                     << "qv.playback"
                                     << QStringLiteral("a weather item shows no forecast: ") + row.second;
    }

    void eachShowingHoldsItsStayWithOneRow()
    {
        QFETCH(QString, what);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(QString, category);
        QFETCH(QString, reason);
        MessageLog log;
        TimeOfDayClock noon(QDateTime(QDate(2026, 12, 7), QTime(12, 0)));
        PlayFixture f;
        Clock::install(&noon); // the players work on the real clock, its time of day away from midnight
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2); // loops: the item comes round again
        const int staySeconds = staySecondsOf(what);
        CommonWinObject *window = f.addWindow("W", 1, staySeconds);
        window->width = 320;
        window->height = 180;
        QVLedMediaObject *item = window->media.value(0);
        QString skip;
        if (!makeItem(what, item, &skip)) {
            if (skip.isEmpty())
                QFAIL("the item could not be made");
            QSKIP(qPrintable(skip));
        }

        askForWeather(what, f);
        QElapsedTimer wall;
        wall.start();
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        area->owner->show();
        // Each showing of the item begins anew: wait for the fourth to begin,
        // with the CPU the process spent from one beginning to the next. It is
        // cut once it has its result (its picture or its failure) and has held
        // a second of its stay: then it has its row. One whose result comes
        // only at the end of its stay (no picture within it) is cut as the
        // next begins, before that one can have any.
        QList<QDateTime> starts;
        QList<QPair<qint64, qint64>> cpuAndWallAtStart;
        const auto settled = [area] { return !area->waitingForPicture() && area->elapsedMs() >= 1000; };
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QDateTime start = area->currentItemStart(); // also a showing that never had a picture
                if (start.isValid() && !starts.contains(start)) {
                    starts << start;
                    cpuAndWallAtStart << qMakePair(cpuMs(), wall.elapsed());
                }
                return starts.size() > kShowings && (settled() || starts.size() > kShowings + 1);
            }(),
            30000 * kShowings);
        const bool cutWithItsResult = settled();
        f.tree->slotStopPlay(f.display);
        // The showing that cost least: a busy machine slows one down now and
        // then, while an item tried again and again is costly in every one.
        double cpuShare = 1e9;
        for (int i = 0; i + 1 < cpuAndWallAtStart.size(); ++i) {
            const qint64 cpu = cpuAndWallAtStart.at(i + 1).first - cpuAndWallAtStart.at(i).first;
            const qint64 held = cpuAndWallAtStart.at(i + 1).second - cpuAndWallAtStart.at(i).second;
            cpuShare = qMin(cpuShare, double(cpu) / qMax<qint64>(1, held));
        }

        const QList<QStringList> rows = f.loggedRows();
        // A row for each whole showing, and for the last, which the stop cut short, when it had its result.
        const int whole = int(starts.size()) - 1;
        QCOMPARE(rows.size(), whole + (cutWithItsResult ? 1 : 0));
        for (int i = 0; i < whole; ++i) {
            const QStringList &row = rows.at(i);
            QCOMPARE(row.value(0), name);
            QCOMPARE(row.value(6), result);
            // The whole stay, not a second and another try; a busy machine may end it late, never early.
            const qint64 held = msOfDay(row.value(5)) - msOfDay(row.value(4));
            QVERIFY2(held >= staySeconds * 1000 - 100 && held < staySeconds * 1000 + 5000,
                     qPrintable(QStringLiteral("showing %1 held %2 ms").arg(i + 1).arg(held)));
        }
        if (cutWithItsResult) {
            const QStringList cut = rows.value(whole);
            QCOMPARE(cut.value(0), name);
            QCOMPARE(cut.value(6), result);
            QVERIFY(msOfDay(cut.value(5)) - msOfDay(cut.value(4)) < staySeconds * 1000);
        }

        if (!category.isEmpty()) {
            const QStringList said = log.texts(qPrintable(category));
            if (reason.isEmpty()) {
                QCOMPARE(said.filter("cannot").size(), 0);
            } else {
                QCOMPARE(said.filter(reason).size(), 1);
            }
            // One reason for weather too, not a line per showing nor a guess before the reply.
            QCOMPARE(said.filter("a weather item shows no forecast").size(), what.startsWith("weather") ? 1 : 0);
        }
        // Waiting out a stay costs next to nothing (the web engine's own
        // processes are not counted; the stream is closed while it waits).
        qInfo("%s: %.1f %% of a core in its cheapest of %d showings", qPrintable(what), cpuShare * 100, kShowings);
        QVERIFY2(cpuShare < 0.5, qPrintable(QString::number(cpuShare)));
    }
};

QTEST_MAIN(FailedShowingsTest)
#include "test_failedshowings.moc"
