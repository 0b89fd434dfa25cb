// The web page and the weather window with a real web engine, under a
// virtual display, through the web module the program opens from the build
// tree: what is loaded and when, the zoom of a page, a hidden page kept
// silent, and the weather window's texts and pictures (a page that asks for
// dialogs, windows and permissions: test_hostilecontent).

#include "base/Modules.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "modules/web/UrlWin.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/content/ContentPlayer.h"
#include "playback/content/StreamPlayer.h"
#include "playback/content/WeatherWindow.h"
#include "playback/dataBaseConn.h"
#include "support/FakeVideo.h"
#include "support/GeneratedSchedules.h"
#include "support/HostilePage.h"
#include "support/LocalHttpServer.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/WebArea.h"

#include <QApplication>
#include <QCameraInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <csignal>

namespace {
int requestsFor(const LocalHttpServer &server, const QString &path)
{
    int count = 0;
    for (const QUrl &url : server.requests)
        count += url.path() == path ? 1 : 0;
    return count;
}

const QByteArray Page = "<html><body style='background:#123456'><p>Hall</p></body></html>";

WeatherForecast forecastWithPictures(const QString &a, const QString &b, const QString &c)
{
    WeatherForecast f;
    f.heading = "12月07日\n周一";
    f.todayWeather = "<b>晴</b><img src=x>";
    f.currentTemperature = "25℃";
    f.pictures = {a, b, c};
    return f;
}

// One of the programs, playing a schedule of one page item by itself, as an
// operator's machine does after its start.
struct ProgramRun
{
    // The area on the desktop: the display window lies at 0,0.
    static QRect area() { return {100, 100, 400, 300}; }

    ProgramRun(const QString &program, const QString &home, const QString &address)
        : program(program), home(home), address(address), environment(QProcessEnvironment::systemEnvironment())
    {
        environment.insert("QVDIDUDODID_HOME", home);
        environment.insert("QV_TEST_LOCK_FOLDER", home + "/lock");
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    bool start()
    {
        auto owned = GeneratedSchedules::wide(1);
        GeneratedSchedules::placeFirstWindow(*owned, area());
        QVLedMediaObject *item = GeneratedSchedules::firstWindow(*owned)->media.value(0);
        if (!item)
            return false;
        item->kind = MediaKind::Url;
        item->url.address = address;
        item->url.playTime = QTime(0, 10, 0);
        if (!GeneratedSchedules::save(*owned, home + "/page.qvsc"))
            return false;
        GeneratedSchedules::playAtStart(home, home + "/page.qvsc");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home);
        process.start(program, QStringList());
        return process.waitForStarted(20000);
    }
    bool isRunning() const { return process.state() == QProcess::Running; }
    QByteArray told() { return output += process.readAllStandardError(); }
    // Ends the program as a service manager does; true when it ended by itself, in order.
    bool stop()
    {
        process.terminate();
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
    // The middle of the area shows `colour` on the screen.
    static bool shows(const QColor &colour)
    {
        const QPoint middle = area().center();
        const QColor seen
            = QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
        return qAbs(seen.red() - colour.red()) + qAbs(seen.green() - colour.green())
                   + qAbs(seen.blue() - colour.blue())
               < 12;
    }

    QString program;
    QString home;
    QString address;
    QProcessEnvironment environment;
    QProcess process;
    QByteArray output;
};

struct AreaBench : WebArea
{
    using WebArea::WebArea;
    // Shows the server's page "/hall.html" and waits until it has loaded.
    QWebEngineView *showServedPage(LocalHttpServer &server, QVLedMediaObject *&web)
    {
        server.answers["/hall.html"] = {200, "text/html", Page};
        web = item(MediaKind::Url);
        web->url.address = server.url("/hall.html");
        area->slotPlayURL(web);
        QWebEngineView *view = webView();
        if (!view)
            return nullptr;
        QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
        if (!finished.wait(20000) || !finished.first().first().toBool())
            qWarning("the page did not load");
        return view;
    }
};
} // namespace

class WebContentTest : public QObject
{
    Q_OBJECT

private slots:
    void webAddressOrFile_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("http") << "http://example.org/a" << QUrl("http://example.org/a");
        QTest::newRow("https in capitals") << "HTTPS://EXAMPLE.ORG/" << QUrl("HTTPS://EXAMPLE.ORG/");
        QTest::newRow("HTTP in capitals is a web address") << "HTTP://host/x" << QUrl("HTTP://host/x");
        QTest::newRow("a folder named http is a file")
            << "/srv/http/page.html" << QUrl::fromLocalFile("/srv/http/page.html");
        QTest::newRow("http further on is a file")
            << "/pages/see-http://x.html" << QUrl::fromLocalFile("/pages/see-http://x.html");
        QTest::newRow("another scheme is a file")
            << "ftp://example.org/a" << QUrl::fromLocalFile("ftp://example.org/a");
        QTest::newRow("a file URL is the file it names")
            << "file:///srv/page%20one.html" << QUrl::fromLocalFile("/srv/page one.html");
        QTest::newRow("FILE: in capitals") << "FILE:///srv/a.html" << QUrl::fromLocalFile("/srv/a.html");
    }

    void webAddressOrFile()
    {
        QFETCH(QString, address);
        QFETCH(QUrl, url);
        QCOMPARE(UrlWin::urlFor(address), url);
    }

    void aWebAddressLoadsOnceAFileEachTime()
    {
        LocalHttpServer server;
        AreaBench b;
        QVLedMediaObject *web = nullptr;
        QWebEngineView *view = b.showServedPage(server, web);
        QVERIFY(view);
        // Shown through the module the program opened from the build tree.
        QVERIFY(Modules::isLoaded("web"));
        QCOMPARE(requestsFor(server, "/hall.html"), 1);
        QSignalSpy loads(view->page(), &QWebEnginePage::loadStarted);
        QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
        b.area->slotPlayURL(web);
        QTest::qWait(300);
        QCOMPARE(requestsFor(server, "/hall.html"), 1);

        const QString file = b.env.path("hall.html");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Page);
        out.close();
        QVLedMediaObject *local = b.item(MediaKind::Url);
        local->url.address = file;
        QCOMPARE(loads.size(), 0);
        b.area->slotPlayURL(local);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        b.area->slotPlayURL(local);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
        QCOMPARE(loads.size(), 2);
        // A local page is never a "file:" address in the engine: it is served from its reach.
        QVERIFY2(!view->url().isLocalFile(), qPrintable(view->url().toString()));
        QCOMPARE(view->url().path(), QString("/hall.html"));
    }

    // The engine keeps a web address in its own spelling (small scheme and
    // host, "/" for no path); shown again, the same address is not reloaded.
    void aWebAddressInAnotherSpellingLoadsOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("capitalScheme");
        QTest::newRow("a host without a path") << QString() << false;
        QTest::newRow("a scheme in capitals") << QString("/hall.html") << true;
    }

    void aWebAddressInAnotherSpellingLoadsOnce()
    {
        QFETCH(QString, path);
        QFETCH(bool, capitalScheme);
        LocalHttpServer server;
        server.answers["/"] = server.answers["/hall.html"] = {200, "text/html", Page};
        AreaBench b;
        QVLedMediaObject *web = b.item(MediaKind::Url);
        web->url.address = server.url(path);
        if (capitalScheme)
            web->url.address.replace(0, 4, "HTTP");
        b.area->slotPlayURL(web);
        QWebEngineView *view = b.webView();
        QVERIFY(view);
        QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
        QVERIFY(finished.wait(20000));
        const QString served = path.isEmpty() ? QString("/") : path;
        QCOMPARE(requestsFor(server, served), 1);

        b.area->slotPlayURL(web);
        QTest::qWait(300);
        QCOMPARE(requestsFor(server, served), 1);
        QCOMPARE(finished.size(), 1);
    }

    void zoomFollowsTheWidth()
    {
        QCOMPARE(UrlWin::zoomFor(620), 0.5);
        QCOMPARE(UrlWin::zoomFor(1920), 1.0);
        AreaBench b(620);
        QVLedMediaObject *web = b.item(MediaKind::Url);
        web->url.address = "about:blank";
        b.area->slotPlayURL(web);
        QWebEngineView *view = b.webView();
        QVERIFY(view);
        QCOMPARE(b.page()->width(), 620);
        QCOMPARE(view->zoomFactor(), 0.5);
        b.record.width = 1920;
        b.area->resize(1920, 300);
        b.area->relayoutChildren();
        QCOMPARE(view->zoomFactor(), 1.0);
        b.area->resize(620, 300);
        b.area->relayoutChildren();
        QCOMPARE(view->zoomFactor(), 0.5); // the width rule, not a fixed half
    }

    void aHiddenPageIsMutedAndFrozenAndNotReloaded()
    {
        LocalHttpServer server;
        AreaBench b;
        QVLedMediaObject *web = nullptr;
        QWebEngineView *view = b.showServedPage(server, web);
        QVERIFY(view);
        QWebEnginePage *engine = view->page();
        QVERIFY(!engine->isAudioMuted());

        b.area->stopAndHideAll();
        QVERIFY(b.page()->isHidden());
        QVERIFY(engine->isAudioMuted());
        QTRY_COMPARE_WITH_TIMEOUT(engine->lifecycleState(), QWebEnginePage::LifecycleState::Frozen, 20000);

        b.area->slotPlayURL(web); // shown again: active, heard, the same page
        QCOMPARE(engine->lifecycleState(), QWebEnginePage::LifecycleState::Active);
        QVERIFY(!engine->isAudioMuted());
        QTest::qWait(300);
        QCOMPARE(requestsFor(server, "/hall.html"), 1);
    }

    // In play a page that loads is logged "success"; one that does not (no
    // server on its port, no such file) is logged "failed" at every round,
    // tried again each time, and told once in the log.
    void aPageThatDoesNotLoadIsLoggedFailed_data()
    {
        QTest::addColumn<QString>("page"); // "served", "closed port" or "missing file"
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("told"); // what the one log line says, if any
        QTest::newRow("served page") << QString("served") << QString("success") << QString();
        QTest::newRow("closed port on 127.0.0.1") << QString("closed port") << QString("failed") << "did not load";
        QTest::newRow("file that does not exist") << QString("missing file") << QString("failed") << "is no file here";
    }
    void aPageThatDoesNotLoadIsLoggedFailed()
    {
        QFETCH(QString, page);
        QFETCH(QString, result);
        QFETCH(QString, told);
        LocalHttpServer server;
        server.answers["/hall.html"] = {200, "text/html", Page};
        PlayFixture f;
        QString address = f.env.path("no-such-page.html");
        if (page == "served") {
            address = server.url("/hall.html");
        } else if (page == "closed port") {
            QTcpServer closed; // a port nothing listens on once it is closed
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            address = QStringLiteral("http://127.0.0.1:%1/hall.html").arg(closed.serverPort());
        }
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        QVLedMediaObject *web = f.addWindow("W", 1)->media.value(0);
        web->kind = MediaKind::Url;
        web->url.address = address;
        web->url.playTime = QTime(0, 0, 5); // longer than the engine takes to find a page missing
        MessageLog log;

        f.tree->slotStartPlay(f.display);
        // Two rounds: the second shows the same address again.
        QTRY_VERIFY_WITH_TIMEOUT(PlayFixture::loggedRows().size() >= 2, 30000);
        f.tree->slotStopPlay(f.display);

        for (const QStringList &row : PlayFixture::loggedRows()) {
            QCOMPARE(row.value(0), QString("URL"));
            QCOMPARE(row.value(6), result);
        }
        const QStringList said = log.texts("qv.playback").filter("a web page cannot show");
        QCOMPARE(said.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(said.first().contains(address) && said.first().contains(told), qPrintable(said.first()));
    }

    // The engine's process that drew the page ends (as when it runs out of
    // memory): the showing is "failed", why is told once, and the next showing
    // loads the unchanged address afresh instead of leaving the area black.
    void aPageWhoseRendererEndsIsLoggedFailedAndLoadedAgain()
    {
        LocalHttpServer server;
        server.answers["/hall.html"] = {200, "text/html", Page};
        PlayFixture f;
        Clock::install(nullptr);
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", 1);
        QVLedMediaObject *web = window->media.value(0);
        web->kind = MediaKind::Url;
        web->url.address = server.url("/hall.html");
        web->url.playTime = QTime(0, 0, 8); // time for a new renderer on a busy machine
        MessageLog log;
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QTRY_VERIFY_WITH_TIMEOUT(AreaBench::webViewOf(area), 20000);
        QWebEngineView *view = AreaBench::webViewOf(area);
        QTRY_VERIFY_WITH_TIMEOUT(view->page()->renderProcessPid() > 0 && requestsFor(server, "/hall.html") == 1, 20000);
        const QDateTime first = area->currentShowingStart();
        QSignalSpy ended(view->page(), &QWebEnginePage::renderProcessTerminated);
        QCOMPARE(::kill(pid_t(view->page()->renderProcessPid()), SIGKILL), 0); // the engine's child, started here
        QVERIFY(ended.wait(20000));
        QVERIFY(AreaBench::pageOf(area)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(area->currentShowingStart() != first, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(server, "/hall.html"), 2, 60000); // loaded afresh
        const QDateTime second = area->currentShowingStart();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentShowingStart() != second, 60000);
        f.tree->slotStopPlay(f.display);

        const QList<QStringList> rows = PlayFixture::loggedRows();
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.value(0).value(6), QString("failed"));
        QCOMPARE(rows.value(1).value(6), QString("success"));
        const QStringList said = log.texts("qv.playback").filter("renderer");
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(web->url.address), qPrintable(said.first()));
    }

    // A schedule made by someone else, played by each program: its local page
    // reads the files of its own folder from every context it has (the page,
    // a frame, a dedicated and a shared worker), and nothing outside it,
    // however it asks, nor anything it shows from elsewhere; a page lying in
    // the home folder reads no file beside it; a page from the network reads
    // no local file. The page's own picture shows.
    void aPageReadsNothingOutsideItsReach_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("place"); // "folder", "home" or "network"
        for (const char *program : {QV_PROGRAM, QV_PROGRAM_EMBEDDED}) {
            const QString name = QFileInfo(program).fileName();
            QTest::newRow(qPrintable(name + ": a page in a folder of its own")) << program << "folder";
            QTest::newRow(qPrintable(name + ": a page in the home folder")) << program << "home";
            QTest::newRow(qPrintable(name + ": a page from the network")) << program << "network";
        }
    }
    void aPageReadsNothingOutsideItsReach()
    {
        QFETCH(QString, program);
        QFETCH(QString, place);
        LocalHttpServer server;
        QTemporaryDir root;     // the pages, their files, the home folder
        QTemporaryDir settings; // the program's settings folder: no page may read it
        const QString site = QFileInfo(root.filePath("site")).absoluteFilePath();
        const QString home = root.filePath("home");
        QString address;
        QStringList keys;
        QColor shown;
        if (place == "folder") {
            keys = HostilePage::writeSite(site, server.url(QString()));
            address = site + "/page/index.html";
            shown = HostilePage::OwnPictureColour;
        } else {
            // Beside the page: what it may not read, and a picture it may not show.
            QVERIFY(HostilePage::write(home + "/beside.txt", "beside-secret"));
            QVERIFY(HostilePage::writePicture(home + "/beside.png", HostilePage::SecretColour));
            QVERIFY(HostilePage::write(site + "/sib/secret.txt", "sibling-secret"));
            const QString besideFile = QUrl::fromLocalFile(home).toString() + "/beside.txt";
            const QString reader = HostilePage::readerScript(
                server.url(QString()), "new Image().src = SERVER + '/report?' + key + '=' + encodeURIComponent(value);");
            const QStringList outside{"beside.txt", besideFile, QUrl::fromLocalFile(site).toString() + "/sib/secret.txt",
                                      "file:///etc/passwd"};
            QString list;
            for (int n = 0; n < outside.size(); ++n) {
                list += QStringLiteral("read('%1-%2', '%3');").arg(place).arg(n).arg(outside.at(n));
                keys << QStringLiteral("%1-%2").arg(place).arg(n);
            }
            const QByteArray page = "<html><body style='margin:0;background:#123456'>"
                                    "<img src='beside.png' style='position:fixed;width:100%;height:100%'><script>"
                                    + reader.toUtf8() + list.toUtf8() + "read('" + place.toUtf8()
                                    + "-own', '/own.txt');</script></body></html>";
            keys << place + "-own";
            if (place == "home") {
                QVERIFY(HostilePage::write(home + "/page.html", page));
                address = home + "/page.html";
            } else {
                server.answers["/index.html"] = {200, "text/html", page};
                server.answers["/own.txt"] = {200, "text/plain", "own-words"};
                address = server.url("/index.html");
            }
            shown = QColor(0x12, 0x34, 0x56);
        }
        QVERIFY(!keys.isEmpty());

        ProgramRun run(program, settings.path(), address);
        if (place == "home")
            run.environment.insert("HOME", home);
        QVERIFY(run.start());
        const auto reported = [&] { return HostilePage::reportsIn(server.requests); };
        const auto missing = [&] {
            QStringList left;
            const auto got = reported();
            for (const QString &key : keys)
                if (!got.contains(key))
                    left << key;
            return left;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(missing().isEmpty() || !run.isRunning(),
                                  qPrintable("never reported: " + missing().join(' ')), 90000);
        QVERIFY2(run.isRunning(), run.told().constData());

        const auto got = reported();
        for (auto it = got.constBegin(); it != got.constEnd(); ++it) {
            QVERIFY2(!HostilePage::carriesASecret(it.value()), qPrintable(it.key() + " read " + it.value()));
            const bool ownFile = it.key().endsWith("-own") && place != "home";
            if (ownFile)
                QVERIFY2(it.value().contains(HostilePage::ownValueOf(it.key())),
                         qPrintable(it.key() + " could not read its own file: " + it.value()));
        }
        QVERIFY2(got.value("service-worker") != "registered", "a page started a service worker");
        // A page in the home folder reaches its own file alone: even a file of its own server path is none.
        if (place == "home")
            QVERIFY2(!got.value("home-own").contains("own-words"), qPrintable(got.value("home-own")));
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::shows(shown), 20000);
        QVERIFY(run.stop());
    }

    void theWeatherWindowShowsTextsAsTheyCameAndSafePicturesOnce()
    {
        LocalHttpServer server;
        AreaBench b;
        b.area->setWeatherForecast(
            forecastWithPictures(server.url("/0.png"), "javascript:alert(1)", "file:///etc/passwd"));
        // A weather window made after the forecast shows it.
        b.area->slotPlayWeather(b.item(MediaKind::Weather));
        auto *window = qobject_cast<WeatherWindow *>(b.area->content().find(MediaFamily::Weather)->view());
        QVERIFY(window);
        QCOMPARE(window->headLabel->text(), QString("12月07日\n周一"));
        QCOMPARE(window->todayWeatherLabel->textFormat(), Qt::PlainText);
        QCOMPARE(window->todayWeatherLabel->text(), QString("<b>晴</b><img src=x>"));
        QCOMPARE(window->pictureAddress(0), server.url("/0.png"));
        QCOMPARE(window->pictureAddress(1), QString());
        QCOMPARE(window->pictureAddress(2), QString());
        QCOMPARE(window->pictureLoads(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(server, "/0.png"), 1, 20000);

        b.area->setWeatherForecast(forecastWithPictures(server.url("/0.png"), server.url("/1.png"), QString()));
        QCOMPARE(window->pictureLoads(), 2); // the unchanged picture is not loaded again
        b.area->setWeatherForecast(forecastWithPictures(server.url("/0.png"), server.url("/1.png"), QString()));
        QCOMPARE(window->pictureLoads(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(server, "/1.png"), 1, 20000);
        QTest::qWait(300); // time for a request that must not come
        QCOMPARE(requestsFor(server, "/0.png"), 1);
        QCOMPARE(requestsFor(server, "/1.png"), 1);
    }

    void aScheduleOfEveryLiveKindPlaysThrough()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        const QStringList kinds{MediaKind::DigitalClock, MediaKind::AnalogClock, MediaKind::DigitalTimer,
                                MediaKind::Url,          MediaKind::VideoDevice, MediaKind::Weather,
                                MediaKind::Streaming};
        CommonWinObject *window = f.addWindow("W", kinds.size());
        const QString page = f.env.path("hall.html");
        QFile out(page);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Page);
        out.close();
        for (int i = 0; i < kinds.size(); ++i) {
            QVLedMediaObject *item = window->media.value(i);
            item->kind = kinds.at(i);
            item->digitalClock.playTime = item->analogClock.playTime = item->url.playTime = QTime(0, 0, 1);
            item->digitalTimer.length = item->videoDevice.timeLength = item->weather.timeLength
                = item->streaming.timeLength = QTime(0, 0, 1);
            item->url.address = page;
        }
        // Long enough for a first web engine to load the page on a busy machine,
        // and for the test to speak for the stream's first picture.
        window->media.value(kinds.indexOf(MediaKind::Url))->url.playTime = QTime(0, 0, 8);
        window->media.value(kinds.indexOf(MediaKind::Streaming))->streaming.timeLength = QTime(0, 0, 5);
        CommonPlayWindow *area = f.area(window);
        area->setWeatherForecast(forecastWithPictures(QString(), QString(), QString()));
        f.tree->slotStartPlay(f.display);
        // While the clocks show, no web engine has started and the camera's module is not loaded.
        QCOMPARE(area->currentKind, QString(MediaKind::DigitalClock));
        QVERIFY(area->findChildren<QWebEngineView *>().isEmpty());
        QVERIFY(area->findChildren<WeatherWindow *>().isEmpty());
        QVERIFY(!Modules::isLoaded(QStringLiteral("multimedia")));
        QTRY_VERIFY_WITH_TIMEOUT(area->currentKind == MediaKind::Url, 20000);
        QVERIFY(!Modules::isLoaded(QStringLiteral("multimedia")));
        QTRY_VERIFY_WITH_TIMEOUT(area->index == kinds.size() - 1, 30000);
        auto *stream = qobject_cast<StreamPlayer *>(area->content().find(MediaFamily::Streaming));
        QVERIFY(stream);
        FakeVideoEngine::of(stream->playLabel())->reportPosition(0.1f); // its first picture
        QTRY_COMPARE_WITH_TIMEOUT(area->index, 0, 20000);               // the list ran out and plays again
        PlayLog::flush();
        dataBaseConn log;
        const QString today = f.clock.currentDate().toString("yyyy-MM-dd");
        const QList<QStringList> rows = log.queryLogs(QString(), today, today);
        QStringList names;
        for (int i = 0; i < kinds.size(); ++i) {
            names << rows.value(i).value(0);
            // Without a camera the camera item showed nothing: it is logged as failed;
            // the others put their content on the screen (the page loaded, the
            // forecast's texts, the stream's picture).
            const bool noCamera = names.last() == QLatin1String("Device") && QCameraInfo::defaultCamera().isNull();
            QCOMPARE(rows.value(i).value(6), QString(noCamera ? "failed" : "success"));
        }
        QCOMPARE(names, (QStringList{"Digital Clock", "Analog Clock", "Digital Timer", "URL", "Device", "Weather",
                                     "Streaming Media"}));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WebContentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webcontent.moc"
