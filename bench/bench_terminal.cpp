// What the program writes to its terminal while a stream keeps going wrong
// for a long stay: it starts the program itself, with a settings folder of
// its own that opens and plays one display window at start-up, one area
// showing one stream item again and again, and counts every byte the
// program writes to stdout and stderr.
//   bench_terminal <program> [minutes] --live | --dead-playlist
//   (default 20 minutes; run under an X display of its own:
//    scripts/with-xvfb build/bench/bench_terminal build/QVDidUdodid 20 --live)
// --live: an endless MPEG-TS served on 127.0.0.1 in real time whose
// timestamps jump at every two seconds, forwards and back (segments made
// apart and sent one after the other); the item stays a minute and opens
// the stream again at each showing.
// --dead-playlist: a playlist (.m3u) of a dozen addresses on 127.0.0.1 where
// nothing answers; the item stays 30 s.
// Every minute a line gives the bytes so far; at the end the bytes of the
// run, a day at that pace, a day at the pace of the run's second half (what
// start-up and the first tries write comes once, not 72 times a day), and
// the lines written most often.
// The program's one-copy lock lies in /tmp: to run two of these side by
// side, give each a /tmp of its own (unshare -m, a tmpfs on /tmp).

#include "CommonestLines.h"
#include "support/GeneratedSchedules.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// ---- a live stream whose timestamps jump -----------------------------------

class JumpingLiveStream : public QObject
{
public:
    static constexpr int kSegmentSeconds = 2;
    static constexpr int kTickMs = 100;

    // Makes the segments in `folder` (ffmpeg); false when it could not.
    bool make(const QString &folder)
    {
        // Where each segment's clock starts, in seconds: every boundary jumps.
        for (int offset : {0, 1000, 250, 4000, 60}) {
            const QString path = QDir(folder).filePath(QStringLiteral("segment%1.ts").arg(offset));
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("ffmpeg"), {"-v",
                                                    "error",
                                                    "-y",
                                                    "-f",
                                                    "lavfi",
                                                    "-i",
                                                    "testsrc2=size=160x120:rate=25",
                                                    "-t",
                                                    QString::number(kSegmentSeconds),
                                                    "-c:v",
                                                    "libx264",
                                                    "-g",
                                                    "25",
                                                    "-pix_fmt",
                                                    "yuv420p",
                                                    "-output_ts_offset",
                                                    QString::number(offset),
                                                    "-f",
                                                    "mpegts",
                                                    path});
            if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
                return false;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            m_segments << file.readAll();
        }
        return true;
    }

    bool listen()
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            return false;
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                answerWhenAsked(socket);
        });
        m_tick.callOnTimeout(this, [this] { sendSlices(); });
        m_tick.start(kTickMs);
        return true;
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/live.ts").arg(m_server.serverPort()); }
    int connections() const { return m_connections; }

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        int segment = 0;
        int offset = 0;
    };

    void answerWhenAsked(QTcpSocket *socket)
    {
        ++m_connections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_requests[socket] += socket->readAll();
            if (!m_requests[socket].contains("\r\n\r\n"))
                return;
            m_requests.remove(socket);
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            socket->write("HTTP/1.0 200 OK\r\nContent-Type: video/mp2t\r\n\r\n");
            m_clients.append({socket, 0, 0});
        });
    }

    // Each client gets the next tenth of a second of the stream.
    void sendSlices()
    {
        const int slicesPerSegment = kSegmentSeconds * 1000 / kTickMs;
        for (auto client = m_clients.begin(); client != m_clients.end();) {
            QTcpSocket *socket = client->socket;
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                client = m_clients.erase(client);
                continue;
            }
            // A paused player reads nothing: its share waits, without piling up.
            if (socket->bytesToWrite() < 4 * 1024 * 1024) {
                const QByteArray &segment = m_segments.at(client->segment);
                const int slice = segment.size() / slicesPerSegment + 1;
                socket->write(segment.mid(client->offset, slice));
                client->offset += slice;
                if (client->offset >= segment.size()) {
                    client->offset = 0;
                    client->segment = (client->segment + 1) % m_segments.size();
                }
            }
            ++client;
        }
    }

    QList<QByteArray> m_segments;
    QTcpServer m_server;
    QTimer m_tick;
    QMap<QTcpSocket *, QByteArray> m_requests;
    QList<Client> m_clients;
    int m_connections = 0;
};

// ---- a playlist of addresses where nothing answers -------------------------

QString writeDeadPlaylist(const QString &folder)
{
    QTcpServer closed; // a port nobody listens on once it is closed again
    if (!closed.listen(QHostAddress::LocalHost))
        return QString();
    const QString host = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    QByteArray text = "#EXTM3U\n";
    for (const char *entry :
         {"cam-north.ts", "cam-south.ts", "lobby.ts", "hall-east.m3u8", "stage/live.ts", "car-park.ts", "canteen.ts",
          "entrance.ts", "feed/1.ts", "feed/2.ts", "feed/3.ts", "feed/4.ts"})
        text += host.toUtf8() + entry + "\n";
    const QString path = QDir(folder).filePath(QStringLiteral("dead.m3u"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// ---- the program ---------------------------------------------------------------

// A schedule of one area showing one stream item for `stay`, and settings
// that play it at start-up.
bool writeSchedule(const QTemporaryDir &home, const QString &address, const QTime &stay)
{
    auto owned = GeneratedSchedules::wide(1);
    CommonWinObject *window = GeneratedSchedules::firstWindow(*owned);
    window->x = 0;
    window->y = 0;
    window->width = 320;
    window->height = 180;
    QVLedMediaObject *item = window->media.first();
    item->kind = MediaKind::Streaming;
    item->streaming.address = address;
    item->streaming.timeLength = stay;
    const QString schedule = home.filePath(QStringLiteral("stream.qvsc"));
    if (!GeneratedSchedules::save(*owned, schedule))
        return false;
    QSettings settings(home.filePath(QStringLiteral("setting.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Play"), 1);
    settings.setValue(QStringLiteral("PlayType"), 0);
    settings.setValue(QStringLiteral("SchemePath"), schedule);
    settings.setValue(QStringLiteral("CloseType"), QStringLiteral("normal"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void startProgram(QProcess &process, const QString &program, const QTemporaryDir &home)
{
    for (const char *folder : {"run", "tmp"})
        QDir(home.path()).mkpath(QLatin1String(folder));
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QVDIDUDODID_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(home.filePath(QStringLiteral("terminal.txt")));
    process.start(program, QStringList());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments().mid(1);
    const bool live = arguments.contains(QStringLiteral("--live"));
    const bool dead = arguments.contains(QStringLiteral("--dead-playlist"));
    // The program starts in its settings folder: its path is taken from here.
    const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.value(0)).absoluteFilePath();
    const int minutes = arguments.value(1).startsWith(QLatin1String("--")) ? 20 : arguments.value(1, "20").toInt();
    if (program.isEmpty() || live == dead || minutes <= 0) {
        out << "usage: bench_terminal <program> [minutes] --live | --dead-playlist\n";
        return 2;
    }

    QTemporaryDir home;
    JumpingLiveStream stream;
    QString address;
    if (live) {
        if (!stream.make(home.path()) || !stream.listen()) {
            out << "the live stream could not be made or served\n";
            return 1;
        }
        address = stream.url();
    } else {
        address = writeDeadPlaylist(home.path());
    }
    if (address.isEmpty() || !writeSchedule(home, address, live ? QTime(0, 1) : QTime(0, 0, 30))) {
        out << "the schedule could not be written\n";
        return 1;
    }

    QProcess process;
    startProgram(process, program, home);
    if (!process.waitForStarted(10000)) {
        out << "the program did not start: " << process.errorString() << "\n";
        return 1;
    }
    const QString terminal = home.filePath(QStringLiteral("terminal.txt"));
    out << QStringLiteral("%1, %2 minutes, playing %3\n").arg(program).arg(minutes).arg(address);
    out << "   min   bytes so far   this minute\n";
    out.flush();

    QElapsedTimer clock;
    clock.start();
    qint64 lastBytes = 0, halfwayBytes = 0;
    int minute = 0;
    QTimer everyMinute;
    everyMinute.callOnTimeout([&] {
        ++minute;
        const qint64 bytes = QFileInfo(terminal).size();
        if (minute == minutes / 2)
            halfwayBytes = bytes;
        out << QString::asprintf("%6d %14lld %13lld%s\n", minute, bytes, bytes - lastBytes,
                                 process.state() == QProcess::Running ? "" : "   (the program has ended)");
        out.flush();
        lastBytes = bytes;
        if (minute >= minutes)
            app.quit();
    });
    everyMinute.start(60000);
    app.exec();

    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(10000);
    }
    const qint64 bytes = QFileInfo(terminal).size();
    const double perDay = double(lastBytes) * 1440 / minutes;
    const int half = minutes / 2;
    const double steadyPerDay
        = half > 0 ? halfwayBytes + double(lastBytes - halfwayBytes) * (1440 - half) / (minutes - half) : perDay;
    out << QString::asprintf("terminal: %lld bytes in %d minutes (%lld until the stop)\n", lastBytes, minutes, bytes);
    out << QString::asprintf("a day at this pace: %.0f bytes; at the pace of the second half: %.0f bytes\n", perDay,
                             steadyPerDay);
    if (live)
        out << "the stream was opened " << stream.connections() << " times\n";
    out << "the lines written most often (numbers as #):\n  " << commonestLines(terminal, 10, true).join(QStringLiteral("\n  "))
        << "\n";
    return 0;
}
