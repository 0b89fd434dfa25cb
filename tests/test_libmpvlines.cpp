// libmpv's lines on their way to the program's log, as a player's drain
// hands them on (PlayerLines, then MpvLog into "qv.video"): each row opens a
// file, plays a script of libmpv's messages, playlist entries loading and
// time passing, and compares every line the log got. Control characters are
// written escaped, an address that libmpv cut at its line break is one line
// again, lines that differ only in their numbers are one reason, and a
// playlist's dead entries write one line each and one a minute at most.
//
// The log's state is the process's: every row uses words of its own.

#include "modules/mpv/MpvLog.h"
#include "modules/mpv/PlayerLines.h"
#include "support/MessageLog.h"

#include <mpv/client.h>

#include <QtTest>

namespace {

// One step of a row's script, its fields split by '|':
//   "line|<level>|<prefix>|<text>"  a message of libmpv (its text one message, breaks and all)
//   "entry|<address>"               the playlist's entry that loads now
//   "wait|<ms>"                      time passes
//   "library|<name>|<text>"          a line a library under libmpv wrote itself
void play(PlayerLines &lines, const QString &step, qint64 *nowMs)
{
    const QStringList fields = step.split(QLatin1Char('|'));
    const QString kind = fields.value(0);
    if (kind == QLatin1String("entry")) {
        lines.loadsEntry(fields.value(1));
    } else if (kind == QLatin1String("wait")) {
        *nowMs += fields.value(1).toLongLong();
    } else if (kind == QLatin1String("library")) {
        MpvLog::libraryLine(ReasonLog::Topic::SoundOutput, qPrintable(fields.value(1)), fields.value(2));
    } else {
        const QByteArray prefix = fields.value(2).toUtf8();
        const QByteArray level = fields.value(1).toUtf8();
        const QByteArray text = fields.mid(3).join(QLatin1Char('|')).toUtf8() + '\n';
        mpv_event_log_message message{};
        message.prefix = prefix.constData();
        message.level = level.constData();
        message.text = text.constData();
        lines.take(message, *nowMs);
    }
}

QStringList repeated(const QStringList &steps, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i)
        all += steps;
    return all;
}

} // namespace

class LibmpvLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLineIsEscapedAndToldOnceWhileItsReasonStays_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("written");

        QTest::newRow("an escape byte in an address")
            << QStringLiteral("http://127.0.0.1:9/a\x1b[2Jb")
            << QStringList{QStringLiteral("line|error|stream|Failed to open http://127.0.0.1:9/a\x1b[2Jb.")}
            << QStringList{"libmpv error [stream] Failed to open http://127.0.0.1:9/a\\x1b[2Jb."};
        QTest::newRow("an address that libmpv cut at its line break")
            << "http://127.0.0.1:9/hall\nqv.playback: forged"
            << QStringList{"line|error|stream|Failed to open http://127.0.0.1:9/hall",
                           "line|error|stream|qv.playback: forged.", "line|warn|cplayer|hall closed"}
            << QStringList{"libmpv error [stream] Failed to open http://127.0.0.1:9/hall\\nqv.playback: forged.",
                           "libmpv warn [cplayer] hall closed"};
        QTest::newRow("an entry's address cut at two breaks")
            << "/lists/tv.m3u"
            << QStringList{"entry|/media/a\nb\nc.ts", "line|error|cplayer|Cannot open /media/a", "line|error|cplayer|b",
                           "line|error|cplayer|c.ts."}
            << QStringList{"libmpv error [cplayer] Cannot open /media/a\\nb\\nc.ts."};
        QTest::newRow("a cut whose rest does not come")
            << "/media/x\ny.ts" << QStringList{"line|error|demux|Opening /media/x", "line|error|demux|no rest here"}
            << QStringList{"libmpv error [demux] Opening /media/x", "libmpv error [demux] no rest here"};
        QTest::newRow("a break inside one message, and a library's")
            << "/media/door.ts"
            << QStringList{"line|warn|ffmpeg/demuxer|door: first\nqv.playback: forged",
                           "library|ALSA|snd_pcm_open: door\r\x07\nqv.playback: forged"}
            << QStringList{"libmpv warn [ffmpeg/demuxer] door: first\\nqv.playback: forged",
                           "ALSA: snd_pcm_open: door\\r\\x07\\nqv.playback: forged"};
        // A live stream whose clock jumps every few seconds, all day.
        const QStringList jumps{"line|warn|ffmpeg/demuxer|mpegts: Packet corrupt (stream = 0, dts = 1022400).",
                                "line|warn|cplayer|Invalid video timestamp: 9.960000 -> 999.920000",
                                "wait|10000",
                                "line|warn|ffmpeg/demuxer|mpegts: Packet corrupt (stream = 1, dts = 91015200).",
                                "line|warn|cplayer|Invalid video timestamp: 1009.880000 -> -0.040000",
                                "wait|3600000"};
        QTest::newRow("lines that differ only in their numbers")
            << "http://127.0.0.1:9/live.ts"
            << repeated(jumps, 3) + QStringList{"line|warn|cplayer|Invalid audio timestamp: 9.96 -> 999.92"}
            << QStringList{"libmpv warn [ffmpeg/demuxer] mpegts: Packet corrupt (stream = 0, dts = 1022400).",
                           "libmpv warn [cplayer] Invalid video timestamp: 9.960000 -> 999.920000",
                           "libmpv warn [cplayer] Invalid audio timestamp: 9.96 -> 999.92"};
        // Loaded again at every showing, each time refused.
        const QStringList deadEntry{"entry|http://127.0.0.1:9/lobby.ts",
                                    "line|error|ffmpeg|tcp: Connection to tcp://127.0.0.1:9 failed: Connection refused",
                                    "line|error|stream|Failed to open http://127.0.0.1:9/lobby.ts.", "wait|120000"};
        QTest::newRow("a dead entry again and again")
            << "/lists/lobby.m3u" << repeated(deadEntry, 4)
            << QStringList{"libmpv error [ffmpeg] tcp: Connection to tcp://127.0.0.1:9 failed: Connection refused"};
        QTest::newRow("a playlist of dead entries")
            << "/lists/cameras.m3u"
            << QStringList{"entry|http://127.0.0.1:7/cam-north.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/cam-north.ts.",
                           "wait|1000",
                           "entry|http://127.0.0.1:7/cam-south.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/cam-south.ts.",
                           "wait|1000",
                           "entry|http://127.0.0.1:7/canteen.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/canteen.ts.",
                           "wait|58000",
                           "entry|http://127.0.0.1:7/cam-north.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/cam-north.ts.",
                           "entry|http://127.0.0.1:7/cam-south.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/cam-south.ts.",
                           "wait|1000",
                           "entry|http://127.0.0.1:7/canteen.ts",
                           "line|error|stream|Failed to open http://127.0.0.1:7/canteen.ts."}
            << QStringList{"libmpv error [stream] Failed to open http://127.0.0.1:7/cam-north.ts.",
                           "libmpv error [stream] Failed to open http://127.0.0.1:7/cam-south.ts."};
        QTest::newRow("a file's own lines keep no playlist's pace")
            << "/media/stage.ts"
            << QStringList{"line|warn|ffmpeg/demuxer|stage: first flaw", "line|warn|ffmpeg/demuxer|stage: second flaw"}
            << QStringList{"libmpv warn [ffmpeg/demuxer] stage: first flaw",
                           "libmpv warn [ffmpeg/demuxer] stage: second flaw"};
    }

    void everyLineIsEscapedAndToldOnceWhileItsReasonStays()
    {
        QFETCH(QString, opened);
        QFETCH(QStringList, script);
        QFETCH(QStringList, written);
        MessageLog log(MessageLog::Forward::No);
        PlayerLines lines;
        lines.opened(opened);
        qint64 nowMs = 1000000;
        for (const QString &step : script)
            play(lines, step, &nowMs);
        lines.flush(nowMs);
        QCOMPARE(log.texts("qv.video"), written);
    }
};

QTEST_GUILESS_MAIN(LibmpvLinesTest)
#include "test_libmpvlines.moc"
