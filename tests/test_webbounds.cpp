// What a web page may take of the player, shown through the program's own
// page player under a virtual display: a page of many frames, shown again
// and again, leaves the player's own memory and open files where an
// ordinary page left them once each showing has ended; and every thread of
// a page's renderer, the workers its scripts start too, runs below the
// player's CPU priority. The pages come from a server in a process of its
// own (this program, started again), so that its sockets and memory are not
// counted as the player's.

#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "modules/web/RendererMemoryWatch.h"
#include "platform/Allocator.h"
#include "platform/ProcessControl.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/content/ContentPlayer.h"
#include "shell/StartupSequence.h"
#include "support/LocalHttpServer.h"
#include "support/TestEnvironment.h"
#include "support/WebArea.h"
#include "support/WebEngineProcesses.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

const QByteArray kOrdinaryPage = "<html><body style='background:#123456'><p>Hall</p></body></html>";

QByteArray framesPage(int frames)
{
    QByteArray page = "<html><body>";
    for (int i = 0; i < frames; ++i)
        page += "<iframe width=40 height=30 src='/frame.html?" + QByteArray::number(i) + "'></iframe>";
    return page + "</body></html>";
}

// Workers that count for ever, and tell the server once they run.
const QByteArray kBusyPage = R"(<html><body><p>Busy</p><script>
var source = 'postMessage(1); for (var n = 0;; ++n) {}';
var url = URL.createObjectURL(new Blob([source]));
for (var i = 0; i < 4; ++i)
    new Worker(url).onmessage = function() { new Image().src = '/running?' + Math.random(); };
</script></body></html>)";

// The pages, served by this program started again with "--serve"; it says
// its address on its first line.
class PageServer
{
public:
    PageServer()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
        if (m_process.waitForReadyRead(20000))
            m_base = QString::fromLatin1(m_process.readLine()).trimmed();
    }
    ~PageServer()
    {
        m_process.kill();
        m_process.waitForFinished(20000);
    }
    QString url(const char *path) const { return m_base + QLatin1String(path); }
    bool started() const { return !m_base.isEmpty(); }

    static int serve(QCoreApplication &app)
    {
        LocalHttpServer server;
        server.answers["/ordinary.html"] = {200, "text/html", kOrdinaryPage};
        server.answers["/frames1000.html"] = {200, "text/html", framesPage(1000)};
        server.answers["/frames300.html"] = {200, "text/html", framesPage(300)};
        server.answers["/busy.html"] = {200, "text/html", kBusyPage};
        server.answerFor = [](const QUrl &) {
            return LocalHttpServer::Answer{200, "text/html", "<html><body><p>Frame</p></body></html>"};
        };
        std::printf("http://%s\n", qPrintable(server.hostAndPort()));
        std::fflush(stdout);
        return app.exec();
    }

private:
    QProcess m_process;
    QString m_base;
};

// Waits until `done`, at most `ms`, in slices of the test library's qWait,
// which runs the event loop whole: its qWaitFor sleeps between short rounds
// of events, and the engine's work on this thread (a thousand frames' worth
// of it, its teardown too) then crawls.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QTest::qWait(200);
    return done();
}

qint64 playerMb()
{
    return WebEngineProcesses::statusKb(WebEngineProcesses::readProc(QStringLiteral("/proc/self/status")), "VmRSS:")
           / 1024;
}

int playerOpenFiles()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

struct AreaBench : WebArea
{
    // Shows the page until it loaded or its renderer ended, as the page
    // player hears it, at most for `stayMs`; true when either came.
    bool showPage(QVLedMediaObject *item, int stayMs = 30000, QString *how = nullptr)
    {
        area->slotPlayURL(item);
        QWidget *shown = page();
        if (!shown)
            return false;
        QSignalSpy loaded(shown, SIGNAL(sigLoadFinished(bool)));
        QSignalSpy ended(shown, SIGNAL(sigRendererEnded(QString)));
        const bool came = waitUntil([&] { return !loaded.isEmpty() || !ended.isEmpty(); }, stayMs);
        if (how)
            *how = !ended.isEmpty()  ? QStringLiteral("its renderer ended")
                   : !loaded.isEmpty() ? QStringLiteral("loaded, ok: %1").arg(loaded.first().first().toBool())
                                       : QStringLiteral("its stay ran out while it loaded");
        return came;
    }
    // What the engine holds of the page once its showing ended.
    QString heldPage() const
    {
        QWebEngineView *view = webView();
        if (!view)
            return QStringLiteral("no web view");
        static const char *const states[] = {"active", "frozen", "discarded"};
        const qint64 renderer = view->page()->renderProcessPid();
        return QStringLiteral("page %1, renderer %2 of %3 MB")
            .arg(QLatin1String(states[int(view->page()->lifecycleState())]))
            .arg(renderer)
            .arg(renderer > 0 ? ProcessControl::residentBytes(renderer) / (1024 * 1024) : 0);
    }
};

// The nice value of each thread of the process; empty when it is gone.
QList<int> threadPriorities(const QString &pid)
{
    QList<int> priorities;
    const QStringList threads
        = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        errno = 0;
        const int nice = ::getpriority(PRIO_PROCESS, id_t(thread.toLongLong()));
        if (errno == 0)
            priorities << nice;
    }
    return priorities;
}

} // namespace

class WebBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    // A page of frames: the engine holds some 400 KB of state for each frame
    // in the player's own memory while the page lives, and an open file or
    // so while a frame loads. A thousand frames: the renderer is ended at
    // its memory bound (before: the player kept 370 MB more after the first
    // showing, 400 MB after the third); three hundred: the page loads and
    // would be kept for its next showing (before: 110 MB more, for as long
    // as it was kept). On a busy machine the renderer, below the player, may
    // still be loading when the showing ends. Once the second and the third
    // showing have ended (the next item shows), the player holds at most 50
    // MB a showing more than after the ordinary page, and its open files are
    // back. (What the first showing leaves, some 50 MB, is the allocator's:
    // blocks still in use scattered over the pages the frames' state took.)
    void aPageOfManyFramesLeavesThePlayerAsItWas_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("1,000 frames") << "/frames1000.html";
        QTest::newRow("300 frames") << "/frames300.html";
    }

    void aPageOfManyFramesLeavesThePlayerAsItWas()
    {
        QFETCH(QString, page);
        PageServer server;
        QVERIFY(server.started());
        AreaBench b;
        QVLedMediaObject *ordinary = b.item(MediaKind::Url);
        ordinary->url.address = server.url("/ordinary.html");
        QVLedMediaObject *frames = b.item(MediaKind::Url);
        frames->url.address = server.url(qPrintable(page));
        QVLedMediaObject *text = b.item(MediaKind::SimpleText);

        QVERIFY(b.showPage(ordinary, 180000)); // a renderer below the player is slow on a busy machine
        b.area->slotPlaySimpleText(text);
        // Stated: the player hands back what the engine freed some seconds after a load; the level is read after.
        QTest::qWait(RendererMemoryWatch::kReleaseAfterMs + 2000);
        const qint64 baseMb = playerMb();
        const int baseFiles = playerOpenFiles();
        qInfo("after an ordinary page: %lld MB, %d open files", baseMb, baseFiles);
        for (int showing = 1; showing <= 3; ++showing) {
            int mostFiles = 0;
            qint64 mostMb = 0;
            QTimer look;
            connect(&look, &QTimer::timeout, [&] {
                mostFiles = qMax(mostFiles, playerOpenFiles());
                mostMb = qMax(mostMb, playerMb());
            });
            look.start(250);
            // On a busy machine the renderer, below the player, may take longer than the stay: its showing ends then.
            QString how;
            b.showPage(frames, 30000, &how);
            look.stop();
            b.area->slotPlaySimpleText(text);
            // Stated: what the page left is let go and handed back within seconds of the showing's end.
            QTest::qWait(RendererMemoryWatch::kReleaseAfterMs + 2000);
            const qint64 boundMb = baseMb + 50 * showing;
            const int boundFiles = baseFiles + 64;
            const bool within
                = waitUntil([&] { return playerMb() <= boundMb && playerOpenFiles() <= boundFiles; }, 30000);
            qInfo("showing %d (%s): up to %lld MB and %d open files while it showed; %lld MB and %d files after it (%s)",
                  showing, qPrintable(how), mostMb, mostFiles, playerMb(), playerOpenFiles(), qPrintable(b.heldPage()));
            if (showing == 1)
                continue;
            QVERIFY2(within, qPrintable(QString("after showing %1 the player holds %2 MB and %3 open files, %4 MB "
                                                "and %5 files after an ordinary page")
                                            .arg(showing)
                                            .arg(playerMb())
                                            .arg(playerOpenFiles())
                                            .arg(baseMb)
                                            .arg(baseFiles)));
        }
    }

    // A page that keeps workers busy: every thread of its renderer, the
    // workers too, runs at least ten steps below the player (before: all at
    // the player's own priority); and so does the renderer made for the
    // next showing after the first one ended.
    void aRendererAndItsWorkersRunBelowThePlayer()
    {
        PageServer server;
        QVERIFY(server.started());
        AreaBench b;
        QVLedMediaObject *busy = b.item(MediaKind::Url);
        busy->url.address = server.url("/busy.html");
        errno = 0;
        const int player = ::getpriority(PRIO_PROCESS, 0);
        QVERIFY(errno == 0);
        const int wanted = qMin(19, player + 10);
        for (int renderer = 1; renderer <= 2; ++renderer) {
            QVERIFY(b.showPage(busy, 180000));
            QWebEngineView *view = b.webView();
            const QString pid = QString::number(view->page()->renderProcessPid());
            // The page's four workers are threads of its renderer.
            QList<int> priorities;
            const bool lowered = waitUntil(
                [&] {
                    priorities = threadPriorities(pid);
                    return priorities.size() > 4
                           && std::all_of(priorities.cbegin(), priorities.cend(), [&](int p) { return p >= wanted; });
                },
                20000);
            QStringList shown;
            for (int p : priorities)
                shown << QString::number(p);
            QVERIFY2(lowered, qPrintable(QString("renderer %1: the player at %2, its threads at %3")
                                             .arg(renderer)
                                             .arg(player)
                                             .arg(shown.join(' '))));
            if (renderer == 1) {
                QSignalSpy ended(view->page(), &QWebEnginePage::renderProcessTerminated);
                QVERIFY(::kill(pid_t(pid.toLongLong()), SIGKILL) == 0); // the engine's child, started here
                QVERIFY(ended.wait(20000));
            }
        }
    }
};

int main(int argc, char *argv[])
{
    // As the program does at its start: the allocator's arenas are part of what the player keeps.
    Allocator::limitArenas(StartupSequence::kAllocatorArenas);
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--serve"))
        return PageServer::serve(app);
    WebBoundsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_webbounds.moc"
