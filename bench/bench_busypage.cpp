// What a web page that keeps every core busy costs the area beside it: a
// display window plays four pictures of one second each in a loop, alone,
// then beside a page whose 32 Web Workers count for ever. The figures are the
// times from one picture's begin to the next one's, from the play log (the
// median, the 90th percentile and the longest), and how far the median lies
// from one second. Run it on two cores with nothing else there:
//   taskset -c 0,1 scripts/with-xvfb build/bench/bench_busypage [seconds]   (default 60 each)
// Each half runs in a process of its own, so the page's engine is not there for the pictures alone.

#include "BenchSupport.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "playback/dataBaseConn.h"
#include "resources/QvResources.h"
#include "shell/Widget.h"
#include "support/LocalHttpServer.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextStream>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

const QByteArray kBusyPage = R"(<html><body style='background:#204060;color:white'><h1>Busy</h1><script>
var url = URL.createObjectURL(new Blob(['for (var n = 0;; ++n) {}']));
for (var i = 0; i < 32; ++i)
    new Worker(url);
</script></body></html>)";

qint64 msOfDay(const QString &time)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    return ((parts.value(0).toLongLong() * 60 + parts.value(1).toLongLong()) * 60 + parts.value(2).toLongLong()) * 1000
           + parts.value(3).toLongLong();
}

// Plays the pictures (beside the busy page when `page` is set) for `seconds`
// and prints the times between the pictures' begins, one a line, in ms.
int play(int seconds, const QString &page)
{
    BenchSupport::Environment dir;
    Widget w;
    ProjectTree *tree = w.curProjectWidget->tree();
    const QString d = w.curDisplayName;
    tree->loadGeneralSegment("Bench", d, false, {}, {}, Weekday::allDays(), true, {}, {}, 0);
    tree->loadProgram("P", SegmentType::General, d, Qt::black, {}, 1, {}, 2, 1, QTime(0, 6, 0), 0);
    tree->loadCommonWindow("Pictures", SegmentType::General, false, 0, Qt::red, 0, 0, 640, 360);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    int id = 0;
    for (const QColor &colour : colours) {
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(colour);
        QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, colour.name());
        ImageProperty block;
        block.path = dir.path(colour.name().mid(1) + QStringLiteral(".png"));
        block.stayTime = 1;
        picture.save(block.path);
        tree->loadImageObject(++id, d, "Bench", "P", "Pictures", block);
    }
    if (!page.isEmpty()) {
        tree->loadCommonWindow("Page", SegmentType::General, false, 0, Qt::red, 640, 0, 640, 360);
        UrlProperty block;
        block.address = page;
        block.playTime = QTime(0, 0).addSecs(seconds + 60);
        tree->loadUrlObject(++id, d, "Bench", "P", "Page", block);
    }
    tree->slotStartPlay(d);
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    qApp->exec();
    tree->slotStopPlay(d);
    QList<qint64> begins;
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (const QStringList &row : dataBaseConn().queryLogs(QStringLiteral(".png"), day, day))
        begins << msOfDay(row.value(4));
    std::sort(begins.begin(), begins.end());
    QTextStream out(stdout);
    for (int i = 1; i < begins.size(); ++i)
        out << begins.at(i) - begins.at(i - 1) << "\n";
    return 0;
}

QList<qint64> playInChild(int seconds, const QString &page)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Waited for in an event loop: the page's server answers from this process.
    QEventLoop loop;
    QObject::connect(&child, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play"), QString::number(seconds), page});
    loop.exec();
    QList<qint64> intervals;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            intervals << line.trimmed().toLongLong();
    // The first showings wait for the engine and the first decodes.
    return intervals.mid(qMin(4, intervals.size()));
}

QString figures(QList<qint64> intervals)
{
    if (intervals.isEmpty())
        return QStringLiteral("no pictures were logged");
    std::sort(intervals.begin(), intervals.end());
    const qint64 median = intervals.at(intervals.size() / 2);
    return QStringLiteral("%1 pictures: median %2 ms (%3 ms from 1 s), 90th percentile %4 ms, longest %5 ms")
        .arg(intervals.size())
        .arg(median)
        .arg(median - 1000)
        .arg(intervals.at(intervals.size() * 9 / 10))
        .arg(intervals.last());
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::preferOffscreen();
    QApplication app(argc, argv);
    initQvResources();
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--play"))
        return play(arguments.value(2).toInt(), arguments.value(3));

    const int seconds = arguments.size() > 1 ? arguments.value(1).toInt() : 60;
    LocalHttpServer server;
    server.answers["/busy.html"] = {200, "text/html", kBusyPage};
    QTextStream out(stdout);
    out << "platform: " << QGuiApplication::platformName() << ", " << seconds << " s each\n";
    out.flush();
    const QList<qint64> alone = playInChild(seconds, QString());
    const QList<qint64> beside = playInChild(seconds, server.url(QStringLiteral("/busy.html")));
    out << "1 s pictures alone:                 " << figures(alone) << "\n";
    out << "beside a page of 32 busy workers:   " << figures(beside) << "\n";
    return 0;
}
