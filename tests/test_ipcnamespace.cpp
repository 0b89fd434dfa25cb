// Both programs started in an IPC namespace of their own beside an X server
// outside it, as in a container or a sandbox: the server offers its shared
// memory, but a segment the program makes is not one the server can see.
// Read from the X server's pixels (support/ScreenSampler.h), never from the
// program: a video plays where the display can draw it, and fails with one
// "failed" row a showing where it cannot, while the picture after it plays
// on; every row tells what the screen showed; a stop request ends the
// program the normal way.

#include "model/KindNames.h"
#include "support/GeneratedSchedules.h"
#include "support/LoggedRow.h"
#include "support/ScreenSampler.h"
#include "support/VideoClips.h"

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The display window, clear of the main window (centred, 1024 x 715).
const QRect kDisplay(1500, 820, 320, 180);
const QColor kClipColour(0, 200, 0);
const QColor kPictureColour(200, 0, 200);
const QString kClip = QStringLiteral("clip.avi");
const QString kPicture = QStringLiteral("picture.png");
// Most of an area's 8 points show an item's colour while it shows.
constexpr int kPointsOfALook = 6;

// What starts a program in an IPC namespace of its own here; empty when nothing may.
QStringList namespaceLauncher()
{
    const QList<QStringList> launchers{
        {QStringLiteral("unshare"), QStringLiteral("--ipc")},
        {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
         QStringLiteral("--ipc")},
    };
    for (const QStringList &launcher : launchers) {
        QProcess probe;
        probe.start(launcher.first(), launcher.mid(1) << QStringLiteral("true"));
        if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return launcher;
    }
    return {};
}

// A schedule that plays at start: one area filling the display window, the
// clip (its colour for two seconds), then a picture for a second.
bool preparePlayingStart(const QString &home)
{
    if (!VideoClips::makeInColours(home + "/" + kClip, {kClipColour}, 2.0, QSize(160, 90)))
        return false;
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(kPictureColour);
    if (!picture.save(home + "/" + kPicture))
        return false;

    auto owned = GeneratedSchedules::wide(1);
    PlayWinObject *display = owned->schedule().displayWindows.first().window;
    display->x = kDisplay.x();
    display->y = kDisplay.y();
    display->width = kDisplay.width();
    display->height = kDisplay.height();
    CommonWinObject *area = GeneratedSchedules::firstWindow(*owned);
    area->x = 0;
    area->y = 0;
    area->width = kDisplay.width();
    area->height = kDisplay.height();
    QVLedMediaObject *clip = area->media.first();
    auto *still = new QVLedMediaObject(*clip);
    clip->kind = MediaKind::Video;
    clip->video.path = home + "/" + kClip;
    clip->video.duration = QTime(0, 0, 2);
    still->kind = MediaKind::Image;
    still->id = clip->id + 1;
    still->image.path = home + "/" + kPicture;
    still->image.stayTime = 1;
    area->media << still;
    const QString path = home + "/playing.qvsc";
    if (!GeneratedSchedules::save(*owned, path))
        return false;
    GeneratedSchedules::playAtStart(home, path);
    QSettings(home + "/setting.ini", QSettings::IniFormat).setValue("Language", 1); // rows say "success" and "failed"
    return true;
}

QString closeType(const QString &home)
{
    QSettings settings(home + "/setting.ini", QSettings::IniFormat);
    return settings.value("CloseType", "<absent>").toString();
}

using Row = LoggedRow;

QList<Row> loggedRows(const QString &file)
{
    QList<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        if (db.open() && query.exec("select name, beginDate, endDate, beginTime, endTime, result from LOGINFOS"))
            while (query.next()) {
                Row row;
                row.name = query.value(0).toString();
                row.beginMs = wallMsOf(query.value(1).toString(), query.value(3).toString());
                row.endMs = wallMsOf(query.value(2).toString(), query.value(4).toString());
                row.failed = query.value(5).toString() != QLatin1String("success");
                row.text = QStringList{query.value(0).toString(), query.value(3).toString(), query.value(4).toString(),
                                       query.value(5).toString()}
                               .join(QLatin1Char(' '));
                rows << row;
            }
    }
    QSqlDatabase::removeDatabase("rows");
    return rows;
}

int countOf(const QList<Row> &rows, const QString &name, bool succeeded)
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [&](const Row &row) { return row.name.endsWith(name) && row.failed != succeeded; }));
}

// True when a sample within the row showed `colour` at most of the area's points.
bool seenDuring(const ScreenSampler &sampler, const Row &row, const QColor &colour)
{
    for (const ScreenSampler::Sample &sample : sampler.samples(QStringLiteral("area"), row.beginMs, row.endMs)) {
        if (ScreenSampler::countNear(sample.colours, colour.rgb()) >= kPointsOfALook)
            return true;
    }
    return false;
}

} // namespace

class IpcNamespaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_launcher = namespaceLauncher(); }

    // What the program finds by having the server read a pixel from a
    // segment of its own, asked on the connection it keeps drawing on.
    void theServerReadsOnlyMemoryItCanSee_data()
    {
        QTest::addColumn<bool>("ownNamespace");
        QTest::addColumn<QString>("serverOptions"); // empty: the test's own server
        QTest::addColumn<QString>("found");
        QTest::newRow("beside the server") << false << QString() << "shared";
        QTest::newRow("in an IPC namespace of its own") << true << QString() << "refused";
        QTest::newRow("a server without MIT-SHM") << false << "-extension MIT-SHM" << "none";
    }

    void theServerReadsOnlyMemoryItCanSee()
    {
        QFETCH(bool, ownNamespace);
        QFETCH(QString, serverOptions);
        QFETCH(QString, found);
        if (ownNamespace && m_launcher.isEmpty())
            QSKIP("no IPC namespace of its own can be made here");
        QStringList command = ownNamespace ? m_launcher : QStringList();
        if (!serverOptions.isEmpty())
            command << QStringLiteral(QV_WITH_XVFB) << QStringLiteral("--server-options") << serverOptions;
        // Bounded where it runs: a helper that hangs leaves no process behind.
        command << QStringLiteral("timeout") << QStringLiteral("30") << QStringLiteral(QV_DISPLAY_HELPER);
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        helper.setProcessEnvironment(env);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(command.takeFirst(), command);
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);
        // The answer, and a connection the question did not break.
        QCOMPARE(QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{found, QStringLiteral("answers")}));
    }

    void playsAndEndsBesideAnXServerThatSharesNoMemoryWithIt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("openGl");
        QTest::addColumn<QString>("mpvOptions"); // over the program's own
        QTest::addColumn<QString>("clip");       // "shows", "fails", or "stuck" (not judged)
        QTest::newRow("QVDidUdodid") << QStringLiteral(QV_PROGRAM) << true << QString() << "shows";
        QTest::newRow("QVDidUdodidEmbedded") << QStringLiteral(QV_PROGRAM_EMBEDDED) << true << QString() << "shows";
        // Neither OpenGL nor shared memory: nothing can draw the clip.
        QTest::newRow("QVDidUdodidEmbedded without OpenGL")
            << QStringLiteral(QV_PROGRAM_EMBEDDED) << false << QString() << "fails";
        // The output that waits for the server's answer for ever, put there
        // on purpose: libmpv is stuck, the program is not.
        QTest::newRow("QVDidUdodidEmbedded, libmpv stuck in its x11 output")
            << QStringLiteral(QV_PROGRAM_EMBEDDED) << true << "vo=x11"
            << "stuck";
    }

    void playsAndEndsBesideAnXServerThatSharesNoMemoryWithIt()
    {
        QFETCH(QString, program);
        QFETCH(bool, openGl);
        QFETCH(QString, mpvOptions);
        QFETCH(QString, clip);
        if (m_launcher.isEmpty())
            QSKIP("no IPC namespace of its own can be made here: neither \"unshare --ipc\" nor "
                  "\"unshare --user --map-root-user --ipc\" is allowed");
        QTemporaryDir home;
        QVERIFY(preparePlayingStart(home.path()));
        const QString log = home.filePath("log.db");

        ScreenSampler sampler;
        sampler.addArea(QStringLiteral("area"), kDisplay);
        QVERIFY2(sampler.start(20000, 0), qPrintable(sampler.error()));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QVDIDUDODID_HOME", home.path());
        env.insert("QV_TEST_LOCK_FOLDER", home.path() + "/lock");
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (!openGl)
            env.insert("QT_XCB_GL_INTEGRATION", "none"); // no OpenGL context can be made
        env.insert("QV_TEST_MPV_OPTIONS", mpvOptions);
        QProcess player;
        player.setProcessEnvironment(env);
        player.setWorkingDirectory(home.path());
        player.setProcessChannelMode(QProcess::ForwardedChannels);
        player.start(m_launcher.first(), m_launcher.mid(1) << program);
        QVERIFY(player.waitForStarted());

        // Two rounds of the area: each clip's showing, then the picture's. A
        // reading of the log may wait for the program's writer: the bound is the clock's.
        QElapsedTimer waited;
        waited.start();
        while (countOf(loggedRows(log), kPicture, true) < 2 && player.state() == QProcess::Running
               && waited.elapsed() < 90000)
            QTest::qWait(200);
        QCOMPARE(player.state(), QProcess::Running);

        QElapsedTimer stopping;
        stopping.start();
        const qint64 stopRequestMs = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(::kill(pid_t(player.processId()), SIGTERM), 0);
        const bool ended = player.waitForFinished(12000);
        qInfo().noquote() << QStringLiteral("%1 ms from the stop request to the end").arg(stopping.elapsed());
        if (!ended) {
            ::kill(pid_t(player.processId()), SIGKILL);
            player.waitForFinished(10000);
        }
        sampler.stop();
        QVERIFY2(ended, "the program did not end in time after the stop request");
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 0);
        QCOMPARE(closeType(home.path()), QStringLiteral("normal"));

        const QList<Row> rows = loggedRows(log);
        QStringList told;
        for (const Row &row : rows)
            told << row.text;
        const QByteArray rowsText = told.join(QLatin1String("; ")).toUtf8();
        QVERIFY2(countOf(rows, kPicture, true) >= 2, rowsText.constData()); // play went on
        // Every showing of the clip has a row: "success" where the screen showed it, else "failed".
        if (clip != QLatin1String("stuck")) {
            const bool shows = clip == QLatin1String("shows");
            QVERIFY2(countOf(rows, kClip, shows) >= 2, rowsText.constData());
            QVERIFY2(countOf(rows, kClip, !shows) == 0, rowsText.constData());
        }
        for (const Row &row : rows) {
            // A showing the stop cut within a moment of its first frame proves
            // nothing: the native window shows the frame a few tens of ms
            // after libmpv took it, later on a busy machine.
            const bool cutAtOnce = row.endMs >= stopRequestMs - 50 && row.endMs - row.beginMs < 150;
            if (row.name.endsWith(kClip) && clip != QLatin1String("stuck") && !cutAtOnce)
                QVERIFY2(seenDuring(sampler, row, kClipColour) == !row.failed, qPrintable(row.text));
            else if (row.name.endsWith(kPicture))
                QVERIFY2(!row.failed && seenDuring(sampler, row, kPictureColour), qPrintable(row.text));
        }
    }

private:
    QStringList m_launcher;
};

QTEST_MAIN(IpcNamespaceTest)
#include "test_ipcnamespace.moc"
