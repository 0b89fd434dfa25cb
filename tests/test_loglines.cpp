// Names and paths that reach the program's log come from schedules somebody
// else made, and any of them may hold a line break: one row for each kind
// whose name is written when it cannot show (a video, a stream, a picture, a
// program's background, an Office document, a web page, background music, a
// schedule file, a display window), named with a line break and what would
// look like a line of the log after it. The schedule opens as start-up opens
// it and plays: the line that names it is one line, with the break written
// "\n", and no line of the log holds a control character.

#include "base/AppContext.h"
#include "base/Log.h"
#include "support/GeneratedSchedules.h"
#include "support/MessageLog.h"
#include "support/PlayFixture.h"
#include "support/Probes.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// What follows the break would pass for a line of the player's own.
const QString kForged = QStringLiteral("\nqv.playback: forged");
const QString kForgedEscaped = QStringLiteral("\\nqv.playback: forged");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The messages of the program's own categories that hold a control character.
QStringList linesWithControls(const MessageLog &log)
{
    QStringList found;
    for (const char *category : {"qv.model", "qv.editor", "qv.playback", "qv.video", "qv.shell"})
        for (const QString &text : log.texts(category))
            if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; }))
                found << text;
    return found;
}

} // namespace

class LogLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppContext::Play = 0; }
    void cleanup() { AppContext::Play = 0; }

    void escapedForLogKeepsEveryLineOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << "/media/hall 1.png"
                               << "/media/hall 1.png";
        QTest::newRow("line break, return, tab") << "a\nb\rc\td"
                                                 << "a\\nb\\rc\\td";
        QTest::newRow("escape and delete") << QStringLiteral("a\x1b[2Jb\x7f") << "a\\x1b[2Jb\\x7f";
        QTest::newRow("a C1 control") << QString(QChar(0x85)) << "\\x85";
        QTest::newRow("Unicode line and paragraph ends")
            << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) << "a\\u2028b\\u2029";
        QTest::newRow("a right-to-left override") << QString("exe.") + QChar(0x202e) + "gnp"
                                                  << "exe.\\u202egnp";
        QTest::newRow("backslashes and CJK stay") << "C:\\节目\\a.png"
                                                  << "C:\\节目\\a.png";
    }

    void escapedForLogKeepsEveryLineOne()
    {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QCOMPARE(escapedForLog(text), logged);
    }

    void aNameWithALineBreakIsOneLineOfTheLog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("told"); // the words of the line that names it
        QTest::newRow("video") << "video"
                               << "qv.video"
                               << "cannot play video";
        QTest::newRow("stream") << "stream"
                                << "qv.video"
                                << "cannot play stream";
        QTest::newRow("picture") << "picture"
                                 << "qv.playback"
                                 << "cannot be shown";
        QTest::newRow("program background") << "program background"
                                            << "qv.playback"
                                            << "cannot be shown";
        QTest::newRow("Office document") << "office"
                                         << "qv.editor"
                                         << "is missing";
        QTest::newRow("web page") << "web page"
                                  << "qv.playback"
                                  << "a web page cannot show";
        QTest::newRow("background music") << "music"
                                          << "qv.playback"
                                          << "background music";
        QTest::newRow("schedule file") << "schedule"
                                       << "qv.shell"
                                       << "start-up schedule not opened";
        QTest::newRow("display window") << "display window"
                                        << "qv.editor"
                                        << "The schedule is empty";
    }

    void aNameWithALineBreakIsOneLineOfTheLog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, category);
        QFETCH(QString, told);
        if (kind == "web page" && QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("a web page needs a display");
        MessageLog log;
        PlayFixture f;
        Clock::install(nullptr); // the players work on the real clock
        const QString named = f.env.path(kind + kForged);

        auto owned = GeneratedSchedules::wide(1);
        CommonWinObject *window = GeneratedSchedules::firstWindow(*owned);
        ProgramObject *program = owned->schedule().displayWindows.first().generalSegments.first()->programs.first();
        window->width = 320;
        window->height = 180;
        QVLedMediaObject *item = window->media.first();
        item->text.stayTime = 1;
        if (kind == "video") {
            item->kind = MediaKind::Video;
            item->video.path = named;
        } else if (kind == "stream") {
            item->kind = MediaKind::Streaming;
            item->streaming.address = named;
            item->streaming.timeLength = QTime(0, 0, 1);
        } else if (kind == "picture") {
            item->kind = MediaKind::Image;
            item->image.path = named;
            item->image.stayTime = 1;
        } else if (kind == "program background") {
            program->bgPicture = named;
        } else if (kind == "office") {
            item->kind = MediaKind::Office;
            item->image.path = named;
            item->image.stayTime = 1;
        } else if (kind == "web page") {
            item->kind = MediaKind::Url;
            item->url.address = named;
            // Long enough for the engine, slow to start on a busy machine, to tell the load failed within the stay.
            item->url.playTime = QTime(0, 1, 0);
        } else if (kind == "music") {
            QVERIFY(writeFile(named, "no sound in here"));
            program->bgMusic = QStringList{named};
        } else if (kind == "display window") {
            owned->schedule().displayWindows.first().window->name = QStringLiteral("Hall") + kForged;
            qDeleteAll(window->media);
            window->media.clear();
        }
        const QString schedule = kind == "schedule" ? named : f.env.path("play.qvsc");
        if (kind == "schedule")
            QVERIFY(writeFile(schedule, "no schedule in here"));
        else
            QVERIFY(GeneratedSchedules::save(*owned, schedule));

        AppContext::Play = kind == "display window" ? 1 : 0; // starts by itself, with nobody to answer
        f.w->slotOpenSettingsDoc(schedule);
        const quint64 rowsBefore = PlayLog::queuedRows();
        if (kind != "schedule" && kind != "display window") {
            ProjectTree *tree = f.w->curProjectWidget->tree();
            tree->slotStartPlay(tree->displayName);
            QTRY_VERIFY_WITH_TIMEOUT(PlayLog::queuedRows() > rowsBefore, 90000);
            tree->slotStopPlay(tree->displayName);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!log.texts(qPrintable(category)).filter(told).isEmpty(), 20000);

        const QStringList said = log.texts(qPrintable(category)).filter(told);
        QVERIFY2(said.first().contains(kForgedEscaped), qPrintable(said.first()));
        const QStringList broken = linesWithControls(log);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(" | "))));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LogLinesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_loglines.moc"
