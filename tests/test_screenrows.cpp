// The play log against the screen, in both programs: small schedules play on
// a virtual X display while a reader of its own (support/ScreenSampler.h)
// reads the server's pixels on a thread and a connection of its own, never
// the program's state. Every item fills its area with a colour of its own (a
// clip changes colour halfway, so that its first picture is told from the
// last one of the showing before), so a sample tells which item it shows.
// A table of schedules: two clips of one length in two areas, pictures
// around a timing and around a cycle insertion, the first seconds of play,
// and play, pause, play, stop and play again clicked on the tool strip; the
// clock driven across midnight, and two clips of one length over five passes
// while one of them ends a little late; a picture held back until well into
// an insertion, a start whose GUI thread is held right after its first paint,
// and a stream that sends nothing. Play runs on the real clock at a time of
// day the test chooses (never the real midnight, which a run may cross).
//
//  - every row was seen: a sample inside it showed its item (a "failed" row
//    excepted: its item could not show);
//  - every row begins with its item's first picture on the screen: within
//    150 ms of the first sample of the showing the row holds;
//  - while paused, every area holds what it showed;
//  - one picture hands over to the next without black and without any other
//    colour between, beside a playing clip (a 2x2 patch read every 0.5 ms);
//  - so do videos and streams: a stream after a page, video after video in
//    one area, and program changes into video areas lying over and under the
//    areas whose pictures are kept, with no row "failed";
//  - a row ends when its picture leaves the screen, also where the GUI
//    thread draws that frame late (an insertion's start);
//  - a picture kept for an item that shows nothing leaves after its bound,
//    then the area is black, and the rows of an area never overlap.

#include "platform/OutputWindows.h"
#include "playback/content/ContentFactory.h"
#include "playback/content/ContentPlayer.h"
#include "shell/menuButton.h"
#include "support/LoggedRow.h"
#include "support/LocalHttpServer.h"
#include "support/FloodingHttpServer.h"
#include "support/PlayFixture.h"
#include "support/ScreenSampler.h"
#include "support/TimeOfDayClock.h"
#include "support/VideoClips.h"
#include "support/X11Desktop.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The display window, clear of where the main window stands (centred, 1024 x 715).
const QRect kDisplay(1480, 810, 420, 240);
const QString kGeneral = QStringLiteral("generalSegment");
// Pictures and clips fill their area: a sample shows an item when most of its points have its colour.
constexpr int kPointsOfALook = 6;
// How far a row's begin may lie from the first sample that shows its item.
constexpr qint64 kFirstPictureMs = 150;
// Readings further apart than this leave what showed between them unknown.
constexpr qint64 kReaderGapMs = 10;
constexpr int kBoundMs = 60000;
// The cycle insertion comes a minute after play starts; in some runs its
// first showing was not seen whole and the next one, a minute later, was.
constexpr int kCycleBoundMs = 200000;

using Row = LoggedRow;

QString clock(qint64 wallMs)
{
    return QDateTime::fromMSecsSinceEpoch(wallMs).toString(QStringLiteral("HH:mm:ss.zzz"));
}

// An item as the screen shows it: the name of its rows and the colour of its first picture.
struct Look
{
    QString name;
    QRgb colour;
};

struct Area
{
    QString name;
    QRect onScreen;
    QVector<Look> looks;
};

// A schedule built in the tree, played on the real clock in a display window
// at kDisplay, with the screen read from outside.
class ScreenPlay
{
public:
    // The files of the schedule go to `folder` (made here): pictures no other case has decoded.
    explicit ScreenPlay(const QString &folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        Clock::install(&timeOfDay);
        PlayWinObject *record = f.w->playWinObjects.value(0);
        record->x = kDisplay.x();
        record->y = kDisplay.y();
        record->width = kDisplay.width();
        record->height = kDisplay.height();
        display = f.w->displayWindows.value(0);
        OutputWindows::place(display, kDisplay);
    }

    void general()
    {
        segment(QStringLiteral("G"), kGeneral, [&] { f.addGeneral("G"); });
    }
    // One pass of its programs at `at` (whole seconds).
    void timing(const QTime &at)
    {
        segment(QStringLiteral("T"), QStringLiteral("timingSegment"), [&] { f.addTiming("T", {at}, 0); });
    }
    // One pass of its programs every `minutes`.
    void cycle(int minutes)
    {
        segment(QStringLiteral("C"), QStringLiteral("cycleSegment"), [&] { f.addCycle("C", minutes, 1); });
    }
    // An area of the program loaded last, at `place` in the display window.
    void area(const QString &name, const QRect &place)
    {
        f.tree->loadCommonWindow(name, m_type, false, 0, Qt::red, place.x(), place.y(), place.width(), place.height());
        m_window = f.tree->curCommonWin;
        m_areas.append({name, place.translated(kDisplay.topLeft()), {}});
        m_placed << m_window;
    }
    // A picture of one colour; `large`: a photograph's size and grain (4000 x
    // 3000 pixels that differ a little each), which takes a while to decode.
    void picture(const QColor &look, int staySeconds, bool large = false)
    {
        const QString name = QStringLiteral("picture-%1.png").arg(look.name().mid(1));
        QImage image = large ? QImage(4000, 3000, QImage::Format_RGB32) : QImage(64, 36, QImage::Format_RGB32);
        image.fill(look);
        for (int y = 0; large && y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = int(QRandomGenerator::global()->bounded(17)) - 8;
                line[x] = qRgb(qBound(0, look.red() + grain, 255), qBound(0, look.green() + grain, 255),
                               qBound(0, look.blue() + grain, 255));
            }
        }
        QVERIFY(image.save(QDir(m_folder).filePath(name)));
        ImageProperty block;
        block.path = QDir(m_folder).filePath(name);
        block.stayTime = staySeconds;
        f.tree->loadImageObject(++m_id, f.display, m_segment, m_program, m_window->name, block);
        m_areas.last().looks.append({name, look.rgb()});
    }
    // A clip of 0 bytes, whose showings fail: the colour it is given never shows.
    void brokenVideo(const QColor &never, int staySeconds)
    {
        const QString name = QStringLiteral("broken-%1.avi").arg(never.name().mid(1));
        QFile file(QDir(m_folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        f.tree->loadVideoObject(++m_id, file.fileName(), f.display, m_segment, m_program, m_window->name, 0,
                                QTime(0, 0, staySeconds), false, QTime(), QTime(), 0, 0, true, Qt::black, {}, 0, false,
                                false, {}, 12, false, false, false, Qt::white, {}, 0, false, 0, 0, 0);
        m_areas.last().looks.append({name, never.rgb()});
    }
    // A clip of the colours one after the other, `secondsEach` each, its stored length theirs.
    void video(const QList<QColor> &looks, double secondsEach)
    {
        const QString name = QStringLiteral("clip-%1.avi").arg(looks.value(0).name().mid(1));
        const QString path = QDir(m_folder).filePath(name);
        QVERIFY(QFileInfo::exists(path) || VideoClips::makeInColours(path, looks, secondsEach));
        const QTime length = QTime(0, 0).addMSecs(int(secondsEach * looks.size() * 1000));
        f.tree->loadVideoObject(++m_id, path, f.display, m_segment, m_program, m_window->name, 0, length, false,
                                QTime(), QTime(), 0, 0, true, Qt::black, {}, 0, false, false, {}, 12, false, false,
                                false, Qt::white, {}, 0, false, 0, 0, 0);
        m_areas.last().looks.append({name, looks.value(0).rgb()});
    }

    // ---- programs one after another, pages and streams ----
    // Another program of the segment loaded last: it plays after the one before, once a pass.
    void program(const QString &name)
    {
        m_program = name;
        f.addProgram(m_program, m_type);
    }
    // A local page of one colour, or (`address`) the page there, whose look is `look`.
    void page(const QColor &look, int staySeconds, const QString &address = {})
    {
        UrlProperty block;
        block.address = address;
        if (address.isEmpty()) {
            block.address = QDir(m_folder).filePath(QStringLiteral("page-%1.html").arg(look.name().mid(1)));
            QFile file(block.address);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<html><body style='margin:0;background:%1'></body></html>")
                           .arg(look.name())
                           .toUtf8());
        }
        block.playTime = QTime(0, 0).addSecs(staySeconds);
        f.tree->loadUrlObject(++m_id, f.display, m_segment, m_program, m_window->name, block);
        m_areas.last().looks.append({QStringLiteral("URL"), look.rgb()});
    }
    // A stream read from a clip of the colours, `secondsEach` each, shown `staySeconds`;
    // its rows are named "Streaming Media".
    void stream(const QList<QColor> &looks, double secondsEach, int staySeconds)
    {
        const QString path = QDir(m_folder).filePath(QStringLiteral("stream-%1.avi").arg(looks.value(0).name().mid(1)));
        QVERIFY(VideoClips::makeInColours(path, looks, secondsEach));
        StreamingProperty block;
        block.address = path;
        block.timeLength = QTime(0, 0).addSecs(staySeconds);
        f.tree->loadStreamingObject(++m_id, f.display, m_segment, m_program, m_window->name, block);
        m_areas.last().looks.append({QStringLiteral("Streaming Media"), looks.value(0).rgb()});
    }

    // Areas at their places (as the editor puts them), the display window
    // shown, and the reader started: points every 2 ms, the patch (if any) every 0.5 ms.
    void showAndRead(const QRect &patch = {})
    {
        for (CommonWinObject *window : qAsConst(m_placed))
            display->updateWindowGeometry(window);
        display->show();
        QVERIFY(QTest::qWaitForWindowExposed(display, 20000));
        for (const Area &a : qAsConst(m_areas))
            sampler.addArea(a.name, a.onScreen);
        if (patch.isValid())
            sampler.setPatch(patch);
        QVERIFY2(sampler.start(2000, 500), qPrintable(sampler.error()));
    }
    // ---- items whose first picture the test decides ------------------------
    // A count timer whose player is the test's stand-in (HeldBackPictures):
    // its picture, all `look`, comes when the test releases it.
    void heldBack(const QColor &look, int staySeconds)
    {
        DigitalTimerProperty block;
        block.length = QTime(0, 0).addSecs(staySeconds);
        f.tree->loadDigitalTimerObject(++m_id, f.display, m_segment, m_program, m_window->name, block);
        m_areas.last().looks.append({QStringLiteral("Digital Timer"), look.rgb()});
    }
    // A stream from a server on 127.0.0.1 that takes the request and never
    // answers: the colour it is given never shows.
    void silentStream(const QColor &never, int staySeconds)
    {
        if (!m_silentServer)
            m_silentServer = std::make_unique<FloodingHttpServer>(FloodingHttpServer::Mode::Silent);
        StreamingProperty block;
        block.address = QStringLiteral("http://%1/live").arg(m_silentServer->hostAndPort());
        block.timeLength = QTime(0, 0).addSecs(staySeconds);
        f.tree->loadStreamingObject(++m_id, f.display, m_segment, m_program, m_window->name, block);
        m_areas.last().looks.append({QStringLiteral("Streaming Media"), never.rgb()});
    }
    // The inserted segment loaded last plays for `seconds` at each of its times.
    void insertionLasts(int seconds)
    {
        TimingObject *timing = f.tree->timingSegments.value(f.tree->timingSegments.size() - 1);
        QVERIFY(timing);
        timing->playMode = 0;
        timing->playMinutes = 0;
        timing->playSeconds = seconds;
    }
    // --------------------------------------------------------------------------

    void play() { f.w->slotOverallPlay(); }
    void stopAll()
    {
        if (f.tree->playing)
            f.w->slotOverallStop();
        sampler.stop();
    }

    // The rows written so far of the items of the areas.
    QList<Row> rows() const
    {
        QList<Row> result;
        for (const QStringList &row : PlayFixture::loggedRows()) {
            if (!areaOf(row.value(0)))
                continue;
            // On the system's clock, as the reader stamps its readings.
            result.append({row.value(0), wallMsOf(row.value(2), row.value(4)) - timeOfDay.shiftMs(),
                           wallMsOf(row.value(3), row.value(5)) - timeOfDay.shiftMs(),
                           row.value(6) == QLatin1String("failed"), row.join(QStringLiteral(" | "))});
        }
        return result;
    }
    // The item has shown without a break for `ms` up to the last sample: a screen event.
    bool shownFor(const QString &itemName, qint64 ms) const
    {
        const Area *area = areaOf(itemName);
        const QVector<ScreenSampler::Sample> recent
            = sampler.samples(area->name, QDateTime::currentMSecsSinceEpoch() - ms - 1000, LLONG_MAX);
        qint64 since = -1;
        for (const ScreenSampler::Sample &s : recent)
            since = ScreenSampler::countNear(s.colours, lookOf(*area, itemName)) >= kPointsOfALook
                        ? (since < 0 ? s.wallMs : since)
                        : -1;
        return since >= 0 && recent.last().wallMs - since >= ms;
    }
    int rowsNamed(const QString &name) const
    {
        int count = 0;
        for (const Row &row : rows())
            count += row.name == name;
        return count;
    }

    const Area *areaOf(const QString &itemName) const
    {
        for (const Area &a : m_areas)
            for (const Look &look : a.looks)
                if (look.name == itemName)
                    return &a;
        return nullptr;
    }
    const Area *areaNamed(const QString &name) const
    {
        for (const Area &a : m_areas)
            if (a.name == name)
                return &a;
        return nullptr;
    }
    static QRgb lookOf(const Area &area, const QString &itemName)
    {
        for (const Look &look : area.looks)
            if (look.name == itemName)
                return look.colour;
        return 0;
    }
    // The first sample in [from, to] that shows the item; -1 for none.
    qint64 firstSeen(const Row &row, qint64 fromMs, qint64 toMs) const
    {
        const Area *area = areaOf(row.name);
        for (const ScreenSampler::Sample &s : sampler.samples(area->name, fromMs, toMs))
            if (ScreenSampler::countNear(s.colours, lookOf(*area, row.name)) >= kPointsOfALook)
                return s.wallMs;
        return -1;
    }
    // The first sample of the showing of the row's item that the row holds
    // most of (samples that show the item without a break, from 2 s before
    // the row on); -1 when none of the row's time shows it.
    // `before`: the reading before that sample (the picture came between the two).
    qint64 firstOfShowing(const Row &row, qint64 *before = nullptr) const
    {
        const Area *area = areaOf(row.name);
        qint64 best = -1, bestBefore = -1, bestOverlap = -1, runFirst = -1, runBefore = -1, runLast = -1, last = -1;
        auto close = [&] {
            const qint64 overlap = qMin(runLast, row.endMs) - qMax(runFirst, row.beginMs);
            if (runFirst >= 0 && runLast >= row.beginMs && runFirst <= row.endMs && overlap > bestOverlap) {
                best = runFirst;
                bestBefore = runBefore;
                bestOverlap = overlap;
            }
            runFirst = -1;
        };
        for (const ScreenSampler::Sample &s : sampler.samples(area->name, row.beginMs - 2000, row.endMs)) {
            if (ScreenSampler::countNear(s.colours, lookOf(*area, row.name)) >= kPointsOfALook) {
                if (runFirst < 0) {
                    runFirst = s.wallMs;
                    runBefore = last < 0 ? s.wallMs : last;
                }
                runLast = s.wallMs;
            } else {
                close();
            }
            last = s.wallMs;
        }
        close();
        if (before)
            *before = bestBefore;
        return best;
    }
    // Whether the reader read the area around [from, to] well enough to say
    // what showed: no gap between its readings (or the window's ends) longer
    // than kReaderGapMs and than half the window, the span and kReaderGapMs
    // on either side. A busy machine holds the reader now and then.
    bool readAround(const QString &areaName, qint64 fromMs, qint64 toMs) const
    {
        const qint64 from = fromMs - kReaderGapMs, to = toMs + kReaderGapMs;
        qint64 last = from, longest = 0;
        for (const ScreenSampler::Sample &s : sampler.samples(areaName, from, to)) {
            longest = qMax(longest, s.wallMs - last);
            last = s.wallMs;
        }
        longest = qMax(longest, to - last);
        return longest <= kReaderGapMs || longest <= (to - from) / 2;
    }
    // What the samples of the row's area showed in [from, to]: "name x count" for each look.
    QString seenIn(const Area &area, qint64 fromMs, qint64 toMs) const
    {
        QMap<QString, int> counts;
        for (const ScreenSampler::Sample &s : sampler.samples(area.name, fromMs, toMs)) {
            QString what = QStringLiteral("no item (") + ScreenSampler::name(s.colours.value(0)) + QLatin1Char(')');
            for (const Area &any : m_areas)
                for (const Look &look : any.looks)
                    if (ScreenSampler::countNear(s.colours, look.colour) >= kPointsOfALook)
                        what = look.name;
            ++counts[what];
        }
        QStringList words;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            words << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        return words.isEmpty() ? QStringLiteral("no sample") : words.join(QStringLiteral(", "));
    }

    // The time of day play reads: the real clock's, at noon of a day of the
    // test's (a case sets it otherwise before play); made before the fixture,
    // whose areas write their last rows as it goes.
    TimeOfDayClock timeOfDay{QDateTime(QDate(2026, 12, 7), QTime(12, 0))};
    PlayFixture f;
    MainPlayBKLabel *display = nullptr;
    ScreenSampler sampler;

private:
    void segment(const QString &name, const QString &type, const std::function<void()> &load)
    {
        load();
        m_segment = name;
        m_type = type;
        m_program = name + QStringLiteral("P");
        f.addProgram(m_program, type);
    }

    QString m_folder;
    std::unique_ptr<FloodingHttpServer> m_silentServer;
    QString m_segment, m_type, m_program;
    CommonWinObject *m_window = nullptr;
    QList<CommonWinObject *> m_placed;
    QVector<Area> m_areas;
    int m_id = 0;
};

// ---- what the screen must have shown ---------------------------------------

// Every row but a "failed" one (its item could not show): a sample inside it showed its item.
// A row the reader did not read around (a busy machine held it for longer
// than kReaderGapMs) is not judged: what showed then is not known.
QStringList rowsNotSeen(const ScreenPlay &play, const QList<Row> &rows, int *unjudged)
{
    QStringList faults;
    for (const Row &row : rows) {
        if (row.failed || play.firstSeen(row, row.beginMs, row.endMs) >= 0)
            continue;
        if (!play.readAround(play.areaOf(row.name)->name, row.beginMs, row.endMs)) {
            ++*unjudged;
            continue;
        }
        faults << QStringLiteral("never on the screen during its row: %1\n      the screen showed: %2")
                      .arg(row.text, play.seenIn(*play.areaOf(row.name), row.beginMs, row.endMs));
    }
    return faults;
}

// Every row but a "failed" one begins within kFirstPictureMs of its item's
// first picture of the showing that most of the row holds: the picture came
// after the reading before the first sample that shows it, and by that sample.
QStringList rowsAwayFromFirstPicture(const ScreenPlay &play, const QList<Row> &rows)
{
    QStringList faults;
    for (const Row &row : rows) {
        qint64 before = -1;
        const qint64 first = play.firstOfShowing(row, &before);
        // A row its item never showed in is one fault, told by rowsNotSeen().
        if (row.failed || first < 0
            || (row.beginMs > before - kFirstPictureMs && row.beginMs <= first + kFirstPictureMs))
            continue;
        const Area &area = *play.areaOf(row.name);
        faults << QStringLiteral("%1\n      begins %2, its item first seen %3; the screen from the row's begin to "
                                 "then: %4")
                      .arg(row.text, clock(row.beginMs), first < 0 ? QStringLiteral("never") : clock(first),
                           play.seenIn(area, qMin(row.beginMs, first < 0 ? row.endMs : first),
                                       qMax(row.beginMs, first < 0 ? row.endMs : first)));
    }
    return faults;
}

// A clip comes whole: no two readings in a row in the half second up to its
// first picture on the screen show it in some of its area's points only (its
// first frame drawn into a window that had not reached the area's size yet).
// One such reading alone may straddle the change: each point is a request of
// its own, and the server may draw between two of them.
QStringList clipsThatCameInPart(const ScreenPlay &play, const QList<Row> &rows)
{
    QStringList faults;
    for (const Row &row : rows) {
        const qint64 first = play.firstOfShowing(row);
        if (row.failed || first < 0 || !row.name.startsWith(QLatin1String("clip-")))
            continue;
        const Area &area = *play.areaOf(row.name);
        const QRgb look = ScreenPlay::lookOf(area, row.name);
        bool partBefore = false;
        for (const ScreenSampler::Sample &s : play.sampler.samples(area.name, first - 500, first - 1)) {
            const int points = ScreenSampler::countNear(s.colours, look);
            const bool part = points > 0 && points < kPointsOfALook;
            if (part && partBefore) {
                faults << QStringLiteral("%1\n      came in part: %2 of %3 points at %4, whole at %5")
                              .arg(row.text)
                              .arg(points)
                              .arg(s.colours.size())
                              .arg(clock(s.wallMs), clock(first));
                break;
            }
            partBefore = part;
        }
    }
    return faults;
}

QString report(const QStringList &faults, const ScreenSampler &sampler)
{
    const ScreenSampler::ReaderFigures f = sampler.figures();
    return faults.join(QStringLiteral("\n    "))
           + QStringLiteral("\n    (the reader: %1 point readings in %2 s, %3 refused)")
                 .arg(f.pointReads)
                 .arg(f.seconds, 0, 'f', 1)
                 .arg(f.failedReads);
}

// The looks of a row of colours no two of which are alike.
QColor look(int i)
{
    static const QList<QColor> all{QColor(230, 40, 40),   QColor(40, 200, 60),  QColor(50, 70, 230),
                                   QColor(230, 200, 40),  QColor(200, 40, 200), QColor(40, 200, 210),
                                   QColor(240, 140, 40),  QColor(130, 60, 200), QColor(140, 220, 140),
                                   QColor(240, 160, 200), QColor(120, 120, 40), QColor(40, 120, 120)};
    return all.value(i % all.size());
}

// Clicks a button of the main window's tool strip with the real pointer.
void click(QWidget *button)
{
    RealPointer::click(button->mapToGlobal(button->rect().center()));
}

// The changes of the patch from one look to another, and what lay between when anything did.
struct HandOvers
{
    int changes = 0;
    QStringList faults;
};
HandOvers handOversOf(const ScreenSampler &sampler, const QVector<QRgb> &looks)
{
    auto lookIndex = [&](QRgb colour) {
        for (int i = 0; i < looks.size(); ++i)
            if (ScreenSampler::near(colour, looks.at(i)))
                return i;
        return -1;
    };
    HandOvers result;
    const QVector<ScreenSampler::Run> runs = sampler.patchRuns();
    int last = -1; // the last run of a look
    for (int i = 0; i < runs.size(); ++i) {
        if (lookIndex(runs.at(i).colour) < 0)
            continue;
        if (last >= 0 && lookIndex(runs.at(i).colour) != lookIndex(runs.at(last).colour)) {
            ++result.changes;
            QStringList between;
            for (int b = last + 1; b < i; ++b)
                between << QStringLiteral("%1 seen %2 ms in %3 readings")
                               .arg(ScreenSampler::isBlack(runs.at(b).colour) ? QStringLiteral("black")
                                                                              : ScreenSampler::name(runs.at(b).colour))
                               .arg(runs.at(b).seenMs(), 0, 'f', 1)
                               .arg(runs.at(b).reads);
            if (!between.isEmpty())
                result.faults << QStringLiteral("%1 %2 -> %3: %4 (%5 ms from the last reading of one to the first of "
                                                "the other)")
                                     .arg(clock(runs.at(last).lastWallMs), ScreenSampler::name(runs.at(last).colour),
                                          ScreenSampler::name(runs.at(i).colour), between.join(QStringLiteral(", ")))
                                     .arg((runs.at(i).firstNs - runs.at(last).lastNs) / 1e6, 0, 'f', 1);
        }
        last = i;
    }
    return result;
}

// ---- a new day and the end of a pass ------------------------------------------

// A stand-in for the program's own player of one area's clips: it plays them
// through that player and passes everything on, but tells each clip's end
// 150-200 ms late, as a clip a little longer than its stored length would.
class LateEndPlayer : public ContentPlayer
{
public:
    struct End
    {
        qint64 endedWallMs; // the clip's own end
        qint64 toldWallMs;  // told to its area
    };
    using Ends = std::shared_ptr<QVector<End>>;

    LateEndPlayer(std::unique_ptr<ContentPlayer> own, Ends ends) : m_own(std::move(own)), m_ends(std::move(ends))
    {
        connect(m_own.get(), &ContentPlayer::sigOnScreen, this, &ContentPlayer::sigOnScreen);
        connect(m_own.get(), &ContentPlayer::sigItemFinished, this, [this](quint64 ticket, bool succeeded) {
            const qint64 ended = QDateTime::currentMSecsSinceEpoch();
            QTimer::singleShot(150 + int(QRandomGenerator::global()->bounded(51)), this,
                               [this, ticket, succeeded, ended] {
                                   m_ends->append({ended, QDateTime::currentMSecsSinceEpoch()});
                                   reportFinished(ticket, succeeded);
                               });
        });
    }

    QWidget *view() const override { return m_own->view(); }
    bool timesItself() const override { return m_own->timesItself(); }
    void pause() override { m_own->pause(); }
    void resume() override { m_own->resume(); }
    void placeIn(const QRect &contentRect) override { m_own->placeIn(contentRect); }
    void freeze() override { m_own->freeze(); }
    void dropKeptPicture() override { m_own->dropKeptPicture(); }
    bool contentOnScreen() const override { return m_own->contentOnScreen(); }
    void showingEndedWithoutContent() override { m_own->showingEndedWithoutContent(); }

protected:
    void showItem(QVLedMediaObject *item, Purpose purpose) override { m_own->show(item, purpose, currentTicket()); }
    void stopItem() override { m_own->stop(); }

private:
    std::unique_ptr<ContentPlayer> m_own;
    Ends m_ends;
};

// The program's own players, but the clips of the area named are told ended late.
class LateEndFactory : public ContentFactory
{
public:
    explicit LateEndFactory(const QString &areaName) : m_areaName(areaName) { ContentFactory::install(this); }
    ~LateEndFactory() override { ContentFactory::install(nullptr); }

    std::unique_ptr<ContentPlayer> create(MediaFamily family, QWidget *area) override
    {
        std::unique_ptr<ContentPlayer> own = ContentFactory::create(family, area);
        const auto *owner = qobject_cast<CommonPlayWindow *>(area);
        if (family != MediaFamily::Video || !owner || owner->winObject->name != m_areaName)
            return own;
        return std::make_unique<LateEndPlayer>(std::move(own), ends);
    }

    LateEndPlayer::Ends ends = std::make_shared<QVector<LateEndPlayer::End>>();

private:
    QString m_areaName;
};

// The first reading in [fromWallMs, toWallMs] at which the area showed
// `first` right after `last` (a clip back at its first frame from its last);
// -1 for none.
qint64 jumpBack(const ScreenPlay &play, const QString &areaName, QRgb last, QRgb first, qint64 fromWallMs,
                qint64 toWallMs)
{
    bool afterLast = false;
    for (const ScreenSampler::Sample &s : play.sampler.samples(areaName, fromWallMs, toWallMs)) {
        if (ScreenSampler::countNear(s.colours, last) >= kPointsOfALook)
            afterLast = true;
        else if (afterLast && ScreenSampler::countNear(s.colours, first) >= kPointsOfALook)
            return s.wallMs;
    }
    return -1;
}

// Runs of black (an area's empty outline, or nothing) in the area from its
// first picture to `untilWallMs`: at most of its points, read and not a gap.
QStringList blackIn(const ScreenPlay &play, const QString &areaName, qint64 untilWallMs)
{
    QStringList faults;
    const Area &area = *play.areaNamed(areaName);
    bool pictured = false;
    qint64 runFirst = -1, runLast = -1;
    auto close = [&] {
        if (runFirst >= 0)
            faults << QStringLiteral("%1: black from %2 to %3").arg(areaName, clock(runFirst), clock(runLast));
        runFirst = -1;
    };
    for (const ScreenSampler::Sample &s : play.sampler.samples(areaName, 0, untilWallMs)) {
        bool shows = false;
        for (const Look &look : area.looks)
            shows = shows || ScreenSampler::countNear(s.colours, look.colour) >= kPointsOfALook;
        pictured = pictured || shows;
        if (pictured && ScreenSampler::countNear(s.colours, qRgb(0, 0, 0), 24) >= kPointsOfALook) {
            runFirst = runFirst < 0 ? s.wallMs : runFirst;
            runLast = s.wallMs;
        } else {
            close();
        }
    }
    close();
    return faults;
}

// ---- hand-overs to videos and streams ----------------------------------------

// What a look of a hand-over case is: a picture within an item, or the first
// picture of the next item, whose hand-over is judged; the way to a page's
// first picture is judged only for black (what the engine shows while it
// loads is the web tests' to judge), and a page that showed nothing of
// itself (a failed showing) hands over through what a failed showing shows.
enum class Turn { WithinItem, NextItem, NextPage };

// The patch's looks against the order a schedule shows them in, round after round.
struct VideoHandOvers
{
    int firstPictures = 0;   // first pictures of an item read after another picture, or after none
    QStringList faults;      // anything between two looks, or a look out of its order
    QVector<double> blackMs; // each black run read between two looks
};
// Runs read after `untilWallMs` (the stop) are left out.
VideoHandOvers videoHandOversOf(const ScreenSampler &sampler, const QVector<QRgb> &order, const QVector<Turn> &turns,
                                qint64 untilWallMs = LLONG_MAX)
{
    auto lookIndex = [&](QRgb colour) {
        for (int i = 0; i < order.size(); ++i)
            if (ScreenSampler::near(colour, order.at(i)))
                return i;
        return -1;
    };
    VideoHandOvers result;
    const QVector<ScreenSampler::Run> runs = sampler.patchRuns();
    int last = -1; // the last run of a look
    for (int i = 0; i < runs.size() && runs.at(i).firstWallMs <= untilWallMs; ++i) {
        const int look = lookIndex(runs.at(i).colour);
        if (look < 0)
            continue;
        if (last < 0) {
            result.firstPictures += turns.value(look) == Turn::NextItem;
            last = i;
            continue;
        }
        const int lastLook = lookIndex(runs.at(last).colour);
        const int next = (lastLook + 1) % order.size();
        const bool pageSkipped = turns.value(next) == Turn::NextPage && look == (next + 1) % order.size();
        const bool expected = look == lastLook || look == next || pageSkipped;
        const bool newItem = look != lastLook && turns.value(look) == Turn::NextItem;
        result.firstPictures += expected && newItem;
        if (pageSkipped) {
            last = i;
            continue;
        }
        QStringList between;
        bool black = false;
        for (int b = last + 1; b < i; ++b) {
            const ScreenSampler::Run &run = runs.at(b);
            black = black || ScreenSampler::isBlack(run.colour);
            if (ScreenSampler::isBlack(run.colour))
                result.blackMs << run.seenMs();
            between << QStringLiteral("%1 seen %2 ms in %3 readings")
                           .arg(ScreenSampler::isBlack(run.colour) ? QStringLiteral("black")
                                                                   : ScreenSampler::name(run.colour))
                           .arg(run.seenMs(), 0, 'f', 1)
                           .arg(run.reads);
        }
        // Within one clip the encoder may blur its change of colour; black never, nor a look out of turn.
        if (!expected || black || (newItem && !between.isEmpty()))
            result.faults << QStringLiteral("%1 %2 -> %3%4: %5 (%6 ms from the last reading of one to the first of "
                                            "the other)")
                                 .arg(clock(runs.at(last).lastWallMs), ScreenSampler::name(runs.at(last).colour),
                                      ScreenSampler::name(runs.at(i).colour),
                                      expected ? QString() : QStringLiteral(" out of turn"),
                                      between.isEmpty() ? QStringLiteral("nothing between")
                                                        : between.join(QStringLiteral(", ")))
                                 .arg((runs.at(i).firstNs - runs.at(last).lastNs) / 1e6, 0, 'f', 1);
        last = i;
    }
    return result;
}

// "n black runs, median m ms, longest l ms" of the runs read.
QString blackFigures(QVector<double> blackMs)
{
    if (blackMs.isEmpty())
        return QStringLiteral("no black run");
    std::sort(blackMs.begin(), blackMs.end());
    return QStringLiteral("%1 black runs, median %2 ms, longest %3 ms")
        .arg(blackMs.size())
        .arg(blackMs.at(blackMs.size() / 2), 0, 'f', 1)
        .arg(blackMs.last(), 0, 'f', 1);
}

// The rows written as "failed": in a schedule whose items all can show, each
// one is a fault (a page's, the first after start, is the web tests' to judge).
QStringList failedRows(const QList<Row> &rows)
{
    QStringList faults;
    for (const Row &row : rows)
        if (row.failed && row.name != QLatin1String("URL"))
            faults << QStringLiteral("failed although its item can show: %1").arg(row.text);
    return faults;
}

// ---- pictures that come late: behind an insertion, after a held GUI thread, never ----

// The test's stand-in for the player of count timers: an area filled with one
// colour, which shows (and is reported) only when the test releases it.
class HeldBackPicture : public ContentPlayer
{
public:
    HeldBackPicture(QWidget *area, const QColor &look) : m_area(area), m_look(look) { }
    ~HeldBackPicture() override { delete m_view; }

    QWidget *view() const override { return m_view; }
    bool timesItself() const override { return false; }
    void pause() override { }
    void resume() override { }
    void placeIn(const QRect &rect) override
    {
        m_rect = rect;
        if (m_view)
            m_view->setGeometry(rect);
    }
    // True while an item is shown whose picture has not been released.
    bool waiting() const { return m_waiting; }
    void release()
    {
        m_waiting = false;
        m_view->show();
        m_view->raise();
        reportOnScreen();
    }

protected:
    void showItem(QVLedMediaObject *, Purpose) override
    {
        if (!m_view) {
            m_view = new QLabel(m_area);
            m_view->setStyleSheet(QStringLiteral("background:%1;").arg(m_look.name())); // over the area's own
            m_view->setGeometry(m_rect);
            m_view->hide();
        }
        m_waiting = true;
    }
    void stopItem() override
    {
        m_waiting = false;
        if (m_view)
            m_view->hide();
    }

private:
    QWidget *m_area;
    QColor m_look;
    QRect m_rect;
    QPointer<QLabel> m_view;
    bool m_waiting = false;
};

// The program's players, but the count timer's is the stand-in above.
class HeldBackPictures : public ContentFactory
{
public:
    explicit HeldBackPictures(const QColor &look) : m_look(look) { ContentFactory::install(this); }
    ~HeldBackPictures() override { ContentFactory::install(nullptr); }

    std::unique_ptr<ContentPlayer> create(MediaFamily family, QWidget *area) override
    {
        if (family != MediaFamily::DigitalTimer)
            return ContentFactory::create(family, area);
        auto player = std::make_unique<HeldBackPicture>(area, m_look);
        made = player.get();
        return player;
    }
    QPointer<HeldBackPicture> made;

private:
    QColor m_look;
};

// Holds the GUI thread for 3 s right after the first paint of what shows in
// the area named: as a slow call (a module loading) does at a slow start.
class GuiHeldAfterFirstPaint : public QObject
{
public:
    explicit GuiHeldAfterFirstPaint(const QString &areaName) : m_areaName(areaName) { qApp->installEventFilter(this); }
    bool held() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_held || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *area = qobject_cast<CommonPlayWindow *>(static_cast<QWidget *>(watched)->parentWidget());
        if (!area || area->winObject->name != m_areaName || !area->currentItem)
            return false;
        m_held = true;
        QTimer::singleShot(0, [] { QThread::msleep(3000); });
        return false;
    }

private:
    QString m_areaName;
    bool m_held = false;
};

// The rows of one area by their begin.
QList<Row> rowsOfArea(const ScreenPlay &play, const QList<Row> &rows, const QString &areaName)
{
    QList<Row> inArea;
    for (const Row &row : rows)
        if (play.areaOf(row.name)->name == areaName)
            inArea << row;
    std::sort(inArea.begin(), inArea.end(), [](const Row &a, const Row &b) { return a.beginMs < b.beginMs; });
    return inArea;
}

// No row of an area begins before the one before it ended.
QStringList overlappingRows(const ScreenPlay &play, const QList<Row> &rows, const QString &areaName)
{
    QStringList faults;
    const QList<Row> inArea = rowsOfArea(play, rows, areaName);
    for (int i = 1; i < inArea.size(); ++i)
        if (inArea.at(i).beginMs < inArea.at(i - 1).endMs)
            faults << QStringLiteral("%1\n      begins before the row before it ended: %2")
                          .arg(inArea.at(i).text, inArea.at(i - 1).text);
    return faults;
}

// Every row of the area ends when its picture leaves the screen: the picture
// is not seen after the row's end (before the row's next showing begins).
QStringList picturesAfterTheirRows(const ScreenPlay &play, const QList<Row> &rows, const QString &areaName)
{
    QStringList faults;
    const QList<Row> inArea = rowsOfArea(play, rows, areaName);
    const Area &area = *play.areaNamed(areaName);
    for (int i = 0; i < inArea.size(); ++i) {
        const Row &row = inArea.at(i);
        qint64 until = row.endMs + 2000;
        for (int j = i + 1; j < inArea.size(); ++j)
            if (inArea.at(j).name == row.name)
                until = qMin(until, inArea.at(j).beginMs - kFirstPictureMs);
        const qint64 from = row.endMs + kFirstPictureMs;
        if (row.failed || until <= from)
            continue;
        for (const ScreenSampler::Sample &s : play.sampler.samples(areaName, from, until)) {
            if (ScreenSampler::countNear(s.colours, ScreenPlay::lookOf(area, row.name)) >= kPointsOfALook) {
                faults << QStringLiteral("%1\n      its picture still seen %2 ms after the row ended")
                              .arg(row.text)
                              .arg(s.wallMs - row.endMs);
                break;
            }
        }
    }
    return faults;
}

// A stream that sends nothing after a picture: the picture stays 3 s, then the
// area is black until the stream's stay ends, with one "failed" row from when
// the picture left; the rows of the area do not overlap.
QStringList silentStreamFaults(const ScreenPlay &play, const QList<Row> &rows)
{
    QStringList faults = overlappingRows(play, rows, QStringLiteral("Live"));
    const QList<Row> live = rowsOfArea(play, rows, QStringLiteral("Live"));
    const QString before = QStringLiteral("picture-%1.png").arg(look(0).name().mid(1));
    const QString after = QStringLiteral("picture-%1.png").arg(look(1).name().mid(1));
    int kept = -1, stream = -1, next = -1;
    for (int i = 0; i < live.size(); ++i) {
        const QString &name = live.at(i).name;
        if (name == before && kept < 0)
            kept = i;
        else if (name == QLatin1String("Streaming Media") && kept >= 0 && stream < 0)
            stream = i;
        else if (name == after && stream >= 0 && next < 0)
            next = i;
    }
    if (kept < 0 || stream != kept + 1 || next != stream + 1) {
        QStringList all;
        for (const Row &row : live)
            all << row.text;
        return faults << QStringLiteral("not a picture, one stream row and a picture:\n      ")
                             + all.join(QStringLiteral("\n      "));
    }
    const Row &picture = live.at(kept);
    const Row &silent = live.at(stream);
    // The picture stays 3 s of the stream's 20 s (counted from when the
    // stream's player has it): the failed row, from when it left, spans the other 17.
    if (!silent.failed || silent.beginMs != picture.endMs)
        faults << QStringLiteral("the stream's row is not one \"failed\" row from when the picture left: %1")
                      .arg(silent.text);
    if (silent.endMs - silent.beginMs < 16500 || silent.endMs - silent.beginMs > 17700)
        faults << QStringLiteral("the picture before the stream was not kept for 3 s of its 20: %1, %2")
                      .arg(picture.text, silent.text);
    // Black from a little after the picture left to a little before the next one came.
    const Area &area = *play.areaNamed(QStringLiteral("Live"));
    const QString seen = play.seenIn(area, picture.endMs + kFirstPictureMs, live.at(next).beginMs - kFirstPictureMs);
    if (!seen.startsWith(QLatin1String("no item (#000000)")) || seen.contains(QLatin1Char(',')))
        faults << QStringLiteral("not black while the stream sent nothing: %1").arg(seen);
    return faults;
}

} // namespace

class ScreenRowsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Plays until `enough` holds, then stops.
    static void playUntil(ScreenPlay &play, const std::function<bool()> &enough, int boundMs = kBoundMs)
    {
        play.play();
        QTRY_VERIFY_WITH_TIMEOUT(enough(), boundMs);
        play.stopAll();
    }

    static QString nameOf(const QString &prefix, const QColor &look, const QString &suffix)
    {
        return prefix + look.name().mid(1) + suffix;
    }

private slots:
    void initTestCase()
    {
        VideoClips::prepareLibmpv();
        QVERIFY(m_dir.isValid());
    }

    void rowsFollowTheScreen_data()
    {
        QTest::addColumn<QString>("schedule");
        // First: the first seconds of play in a program that has shown nothing yet.
        QTest::newRow("the first seconds of play") << "start";
        QTest::newRow("two clips of one length in two areas") << "clips";
        QTest::newRow("pictures around a timing insertion") << "timing";
        QTest::newRow("pictures around a cycle insertion") << "cycle";
        QTest::newRow("pause, play and stop from the tool strip") << "toolstrip";
        // A new day and the end of a pass.
        QTest::newRow("the clock driven across midnight") << "midnight";
        QTest::newRow("two clips of one length, one ending late, over five passes") << "lateclip";
        // Pictures that come late.
        QTest::newRow("a picture held back until 20 s into a 40 s insertion") << "heldback";
        QTest::newRow("the GUI thread held 3 s right after the first paint of a start") << "guiheld";
        QTest::newRow("a stream that sends nothing for 20 s") << "silentstream";
    }

    // Every row was seen: a sample inside it showed its item (a "failed" row
    // excepted, whose item could not show). So no row for the restart of a
    // list cut as its program's pass ends, none for an item held behind an
    // insertion unless it is seen again. And every row begins with its item's
    // first picture on the screen, within 150 ms of the first sample of it,
    // and a clip's first picture fills its area.
    void rowsFollowTheScreen()
    {
        QFETCH(QString, schedule);
        ScreenPlay play(m_dir.filePath(schedule));
        build(play, schedule);
        if (schedule == QLatin1String("toolstrip")) {
            play.f.w->show();
            QVERIFY(QTest::qWaitForWindowExposed(play.f.w.get(), 20000));
            QVERIFY2(!play.f.w->frameGeometry().intersects(kDisplay), "the main window covers the display window");
        }
        play.showAndRead();
        QPair<qint64, qint64> pause;
        drive(play, schedule, &pause);
        if (QTest::currentTestFailed())
            return;
        const QList<Row> rows = play.rows();
        QVERIFY(!rows.isEmpty());
        if (qEnvironmentVariableIsSet("QV_SCREEN_ROWS"))
            for (const Row &row : rows)
                qInfo().noquote() << row.text << "\n      first picture" << play.firstOfShowing(row) - row.beginMs
                                  << "ms after the row's begin;"
                                  << play.seenIn(*play.areaOf(row.name), row.beginMs, row.endMs);
        int unjudged = 0;
        QStringList faults = rowsNotSeen(play, rows, &unjudged) + rowsAwayFromFirstPicture(play, rows)
                             + clipsThatCameInPart(play, rows);
        if (schedule == QLatin1String("silentstream"))
            faults += silentStreamFaults(play, rows);
        if (schedule == QLatin1String("heldback"))
            faults += picturesAfterTheirRows(play, rows, QStringLiteral("General"));
        if (unjudged > 0)
            qInfo() << unjudged << "rows not seen lay in a gap of the reader and were not judged";
        // The reader kept up, if not every 2 ms then every 20 ms on the whole, and judged most rows.
        const ScreenSampler::ReaderFigures reader = play.sampler.figures();
        QVERIFY2(reader.failedReads == 0 && reader.pointReads >= reader.seconds * 50 && unjudged * 4 <= rows.size(),
                 qPrintable(report({QStringLiteral("the reader fell behind: %1 rows not judged").arg(unjudged)},
                                   play.sampler)));
        // While paused, every area holds what it showed.
        for (const QString &area : {QStringLiteral("Pictures"), QStringLiteral("Clip")}) {
            if (schedule != QLatin1String("toolstrip"))
                break;
            const QString seen = play.seenIn(*play.areaNamed(area), pause.first, pause.second);
            if (seen.contains(QLatin1Char(',')))
                faults << QStringLiteral("the area %1 changed during the pause: %2").arg(area, seen);
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults in %2 rows:\n    ").arg(faults.size()).arg(rows.size())
                            + report(faults, play.sampler)));
    }

    // One-second pictures beside a playing clip hand over from one to the
    // next directly: no black and no other colour between them, read from a
    // 2x2 patch of their area every 0.5 ms. A reading the busy machine
    // delayed is a gap, never black: black counts only where it was read.
    void picturesHandOverWithoutBlack()
    {
        ScreenPlay play(m_dir.filePath(QStringLiteral("handover")));
        play.general();
        play.area("Clip", QRect(0, 0, 200, 110));
        play.video({look(0), look(1)}, 10);
        play.area("Pictures", QRect(210, 0, 200, 110));
        QVector<QRgb> pictures;
        for (int i = 2; i < 6; ++i) {
            play.picture(look(i), 1);
            pictures << look(i).rgb();
        }
        const QRect area = QRect(210, 0, 200, 110).translated(kDisplay.topLeft());
        play.showAndRead(QRect(area.x() + area.width() / 4, area.y() + area.height() / 4, 2, 2));
        playUntil(play, [&] { return handOversOf(play.sampler, pictures).changes >= 12; });
        const HandOvers seen = handOversOf(play.sampler, pictures);
        const ScreenSampler::ReaderFigures reader = play.sampler.figures();
        qInfo().noquote() << QStringLiteral("%1 changes; the patch read %2 times a second, its longest gap %3 ms")
                                 .arg(seen.changes)
                                 .arg(reader.patchReadsPerSecond(), 0, 'f', 0)
                                 .arg(reader.longestPatchGapMs, 0, 'f', 1);
        // Every 2 ms on the whole at least (every 0.5 ms asked): a reader that fell behind sees no short black.
        QVERIFY2(reader.failedReads == 0 && reader.patchReadsPerSecond() >= 500, "the patch was read too seldom");
        QVERIFY2(
            seen.faults.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 changes not direct:\n    ").arg(seen.faults.size()).arg(seen.changes)
                       + seen.faults.join(QStringLiteral("\n    "))));
    }

    // A page comes on the screen with its content: after a picture, the
    // picture stays until the page's own colour replaces it, with no frame of
    // the engine's white (or anything else) between; a page that never loads,
    // the first item of its area, shows nothing (black) rather than the
    // engine's blank page, and the picture after it comes as usual.
    void aPageComesOnTheScreenWithItsContent_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::newRow("a page after a picture") << true;
        QTest::newRow("a page that never loads, first in its area") << false;
    }
    void aPageComesOnTheScreenWithItsContent()
    {
        QFETCH(bool, loads);
        LocalHttpServer server;
        server.answers["/never.html"] = {200, "text/html", "<html></html>", {}, 600000};
        ScreenPlay play(m_dir.filePath(loads ? QStringLiteral("page") : QStringLiteral("nopage")));
        play.general();
        play.area("Pages", QRect(0, 0, 420, 230));
        if (loads) {
            play.picture(look(0), 1);
            play.page(look(1), 5);
        } else {
            play.page(look(1), 4, server.url("/never.html"));
            play.picture(look(0), 2);
        }
        const QRect area = QRect(0, 0, 420, 230).translated(kDisplay.topLeft());
        play.showAndRead(QRect(area.x() + area.width() * 3 / 4, area.y() + area.height() * 3 / 4, 2, 2));
        const QVector<QRgb> looks{look(0).rgb(), look(1).rgb()};
        if (loads) {
            playUntil(play, [&] { return handOversOf(play.sampler, looks).changes >= 6; });
            const HandOvers seen = handOversOf(play.sampler, looks);
            QVERIFY2(seen.faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 changes not direct:\n    ")
                                                           .arg(seen.faults.size())
                                                           .arg(seen.changes)
                                                       + seen.faults.join(QStringLiteral("\n    "))));
            return;
        }
        playUntil(play, [&] { return play.shownFor(nameOf("picture-", look(0), ".png"), 500); });
        QStringList white;
        for (const ScreenSampler::Run &run : play.sampler.patchRuns())
            if (ScreenSampler::near(run.colour, qRgb(255, 255, 255)))
                white << QStringLiteral("%1 for %2 ms").arg(clock(run.firstWallMs)).arg(run.seenMs(), 0, 'f', 1);
        QVERIFY2(white.isEmpty(), qPrintable("the engine's blank page showed: " + white.join(", ")));
        const QList<Row> rows = play.rows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().name, QStringLiteral("URL"));
        QVERIFY(rows.first().failed);
    }

    // ---- videos, streams and program changes hand over on the screen ----

    void videosHandOverOnTheScreen_data()
    {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<int>("changes"); // first pictures of items to read (the first one of play too)
        // Two passes: on the first one after start the page may show nothing of itself yet.
        QTest::newRow("streams after a page, from the start") << "pagestream" << 2;
        QTest::newRow("video after video in one area") << "videos" << 11;
        QTest::newRow("program changes into video areas over and under the old") << "programs" << 11;
    }

    // A video or stream takes over from the picture before it directly, and
    // its rows follow the screen. Read from a 2x2 patch every 0.5 ms: no black
    // and no other colour between one item's picture and the next one's, the
    // looks in the order the schedule shows them. Every row seen and none
    // "failed" (every item can show), each beginning with its item's first picture.
    void videosHandOverOnTheScreen()
    {
        QFETCH(QString, schedule);
        QFETCH(int, changes);
        ScreenPlay play(m_dir.filePath(QStringLiteral("handover-") + schedule));
        QVector<QRgb> order;
        QVector<Turn> turns;
        buildHandOvers(play, schedule, &order, &turns);
        const QRect area = QRect(0, 0, 200, 110).translated(kDisplay.topLeft());
        play.showAndRead(QRect(area.x() + area.width() / 4, area.y() + area.height() / 4, 2, 2));
        play.play();
        // Until the first pictures were read and the last picture has shown a while (a stop cuts its row).
        const bool read = QTest::qWaitFor(
            [&] {
                const QVector<ScreenSampler::Run> runs = play.sampler.patchRuns();
                return videoHandOversOf(play.sampler, order, turns).firstPictures >= changes && !runs.isEmpty()
                       && runs.last().seenMs() >= 300;
            },
            kBoundMs * 2);
        // What a stop shows (the editor's view) is no hand-over of play.
        const qint64 stopped = QDateTime::currentMSecsSinceEpoch();
        play.stopAll();
        const VideoHandOvers seen = videoHandOversOf(play.sampler, order, turns, stopped);
        if (qEnvironmentVariableIsSet("QV_SCREEN_ROWS"))
            for (const ScreenSampler::Run &run : play.sampler.patchRuns())
                qInfo().noquote() << clock(run.firstWallMs) << ScreenSampler::name(run.colour) << run.seenMs() << "ms";
        const ScreenSampler::ReaderFigures reader = play.sampler.figures();
        qInfo().noquote() << QStringLiteral("%1 first pictures of items; %2; the patch read %3 times a second, its "
                                            "longest gap %4 ms")
                                 .arg(seen.firstPictures)
                                 .arg(blackFigures(seen.blackMs))
                                 .arg(reader.patchReadsPerSecond(), 0, 'f', 0)
                                 .arg(reader.longestPatchGapMs, 0, 'f', 1);
        const QList<Row> rows = play.rows();
        if (qEnvironmentVariableIsSet("QV_SCREEN_ROWS"))
            for (const Row &row : rows)
                qInfo().noquote() << row.text << "\n      "
                                  << play.seenIn(*play.areaOf(row.name), row.beginMs, row.endMs);
        int unjudged = 0;
        const QStringList rowFaults
            = failedRows(rows) + rowsNotSeen(play, rows, &unjudged) + rowsAwayFromFirstPicture(play, rows);
        QVERIFY2(reader.failedReads == 0 && reader.patchReadsPerSecond() >= 500 && unjudged * 4 <= rows.size(),
                 "the patch was read too seldom");
        QVERIFY2(seen.faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of the changes not direct:\n    ").arg(seen.faults.size())
                            + seen.faults.join(QStringLiteral("\n    "))));
        QVERIFY2(rowFaults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults in %2 rows:\n    ").arg(rowFaults.size()).arg(rows.size())
                            + report(rowFaults, play.sampler)));
        QVERIFY2(read, qPrintable(QStringLiteral("only %1 of %2 first pictures of items were read")
                                      .arg(seen.firstPictures)
                                      .arg(changes)));
    }

private:
    // The schedule of a row of the table.
    static void build(ScreenPlay &play, const QString &schedule)
    {
        play.general();
        if (isLatePictures(schedule)) {
            buildLatePictures(play, schedule);
            return;
        }
        if (schedule == QLatin1String("clips")) {
            play.area("Left", QRect(0, 0, 200, 110));
            play.video({look(0), look(1)}, 1.5);
            play.area("Right", QRect(210, 0, 200, 110));
            play.video({look(2), look(3)}, 1.5);
        } else if (schedule == QLatin1String("timing") || schedule == QLatin1String("cycle")) {
            // A clip that cannot show holds most of each pass, so the insertion
            // may come while it holds its stay; then pictures.
            play.area("Pictures", QRect(0, 0, 200, 110));
            play.brokenVideo(look(11), 6);
            play.picture(look(0), 1);
            play.picture(look(1), 1);
            play.area("Beside", QRect(210, 0, 200, 110));
            play.picture(look(3), 1);
            play.picture(look(4), 1);
            if (schedule == QLatin1String("timing"))
                play.timing(QTime(23, 59, 59)); // set as play starts
            else
                play.cycle(1);
            // The insertion covers the general areas with pictures of a photograph's size.
            play.area("Inserted", QRect(0, 0, 420, 110));
            play.picture(look(5), 1, true);
            play.picture(look(6), 1, true);
        } else if (schedule == QLatin1String("midnight")) {
            // Lists that are on a later item when the day changes.
            play.area("Pictures", QRect(0, 0, 200, 110));
            for (int i = 0; i < 3; ++i)
                play.picture(look(i), 3);
            play.area("Beside", QRect(210, 0, 200, 110));
            for (int i = 3; i < 6; ++i)
                play.picture(look(i), 2);
        } else if (schedule == QLatin1String("lateclip")) {
            play.area("Early", QRect(0, 0, 200, 110));
            play.video({look(6), look(7)}, 1.5);
            play.area("Late", QRect(210, 0, 200, 110));
            play.video({look(8), look(9)}, 1.5);
        } else if (schedule == QLatin1String("start")) {
            // A clip and pictures of a photograph's size, none shown before.
            play.area("Clip", QRect(0, 0, 200, 110));
            play.video({look(3), look(4)}, 1.5);
            play.picture(look(5), 1, true);
            play.area("Pictures", QRect(210, 0, 200, 110));
            play.picture(look(0), 2, true);
            play.picture(look(1), 2, true);
        } else {
            play.area("Pictures", QRect(0, 0, 200, 110));
            for (int i = 0; i < 3; ++i)
                play.picture(look(i), 2, i == 0);
            play.area("Clip", QRect(210, 0, 200, 110));
            play.video({look(3), look(4)}, 1.5);
            play.picture(look(5), 1);
        }
    }

    // The schedule of a hand-over case: `order` the looks of its items in the
    // order they show, round after round, `turns` what each look is.
    static void buildHandOvers(ScreenPlay &play, const QString &schedule, QVector<QRgb> *order, QVector<Turn> *turns)
    {
        auto item = [&](const QList<QColor> &looks, Turn first = Turn::NextItem) {
            for (int i = 0; i < looks.size(); ++i) {
                *order << looks.at(i).rgb();
                *turns << (i == 0 ? first : Turn::WithinItem);
            }
        };
        play.general();
        if (schedule == QLatin1String("pagestream")) {
            // The page's view lies over the stream's video until the stream is raised.
            play.area("Page", QRect(0, 0, 200, 110));
            play.page(look(6), 3);
            play.stream({look(7), look(8)}, 2, 6);
            item({look(6)}, Turn::NextPage);
            item({look(7), look(8)});
        } else if (schedule == QLatin1String("videos")) {
            // Clips of two seconds: each ends as the next one comes.
            play.area("Clips", QRect(0, 0, 200, 110));
            for (int i = 0; i < 4; ++i) {
                play.video({look(2 * i), look(2 * i + 1)}, 1);
                item({look(2 * i), look(2 * i + 1)});
            }
        } else {
            // Two programs of one clip each, in two areas at one place: the
            // second program's area lies over the first's, so every other
            // change brings a video area in under the picture kept.
            play.area("Under", QRect(0, 0, 200, 110));
            play.video({look(0), look(1)}, 1);
            play.program(QStringLiteral("GP2"));
            play.area("Over", QRect(0, 0, 200, 110));
            play.video({look(2), look(3)}, 1);
            item({look(0), look(1)});
            item({look(2), look(3)});
        }
    }

    // Plays the row's schedule as its case asks, and stops.
    static void drive(ScreenPlay &play, const QString &schedule, QPair<qint64, qint64> *pause)
    {
        if (isLatePictures(schedule)) {
            driveLatePictures(play, schedule);
            return;
        }
        if (schedule == QLatin1String("clips")) {
            // Three passes: at each end one list runs out a moment before the other.
            playUntil(play, [&] { return play.rowsNamed(nameOf("clip-", look(0), ".avi")) >= 3; });
        } else if (schedule == QLatin1String("timing") || schedule == QLatin1String("cycle")) {
            if (schedule == QLatin1String("timing")) {
                // 2-3 s into the clip that cannot show (the time point's second is whole).
                const QTime now = Clock::current().now().time();
                play.f.tree->timingSegments.last()->timePoints.first()->time
                    = QTime(now.hour(), now.minute(), now.second()).addSecs(3);
            }
            playAroundInsertion(play, schedule == QLatin1String("cycle") ? kCycleBoundMs : kBoundMs);
        } else if (schedule == QLatin1String("midnight")) {
            driveAcrossMidnight(play);
        } else if (schedule == QLatin1String("lateclip")) {
            driveWithALateClip(play);
        } else if (schedule == QLatin1String("start")) {
            // Until the last of them has shown for a while (a stop as another begins would cut that one).
            playUntil(play, [&] { return play.shownFor(nameOf("picture-", look(1), ".png"), 500); });
        } else {
            driveTheToolStrip(play, pause);
        }
    }

    // ---- pictures that come late ----------------------------------------------
    static bool isLatePictures(const QString &schedule)
    {
        return schedule == QLatin1String("heldback") || schedule == QLatin1String("guiheld")
               || schedule == QLatin1String("silentstream");
    }

    static void buildLatePictures(ScreenPlay &play, const QString &schedule)
    {
        if (schedule == QLatin1String("heldback")) {
            // The count timer's picture waits while a timing insertion of 40 s
            // covers its area; it comes 20 s into the insertion. The GUI
            // thread is held 1 s as the insertion's first picture comes: the
            // general area's picture leaves with the frame drawn after that.
            play.area("General", QRect(0, 0, 420, 110));
            play.picture(look(0), 1);
            play.heldBack(look(7), 60);
            play.timing(QTime(23, 59, 59)); // set as play starts
            play.insertionLasts(40);
            play.area("Inserted", QRect(0, 0, 420, 110));
            play.picture(look(5), 1);
            play.picture(look(6), 1);
        } else if (schedule == QLatin1String("guiheld")) {
            play.area("Pictures", QRect(0, 0, 420, 110));
            play.picture(look(0), 2);
            play.picture(look(1), 2);
        } else if (schedule == QLatin1String("silentstream")) {
            play.area("Live", QRect(0, 0, 420, 110));
            play.picture(look(0), 2);
            play.silentStream(look(9), 20);
            play.picture(look(1), 2);
        }
    }

    static void driveLatePictures(ScreenPlay &play, const QString &schedule)
    {
        if (schedule == QLatin1String("heldback")) {
            HeldBackPictures standIn(look(7));
            CommonPlayWindow *insertedArea = nullptr;
            for (CommonPlayWindow *area : play.display->playWindows)
                if (area->winObject->name == QLatin1String("Inserted"))
                    insertedArea = area;
            QVERIFY(insertedArea);
            QObject holdOnce;
            QObject::connect(insertedArea, &CommonPlayWindow::sigPictureSettled, &holdOnce, [&] {
                QThread::msleep(1000);
                QObject::disconnect(insertedArea, nullptr, &holdOnce, nullptr);
            });
            const QTime now = Clock::current().now().time();
            play.f.tree->timingSegments.last()->timePoints.first()->time
                = QTime(now.hour(), now.minute(), now.second()).addSecs(3);
            play.play();
            const bool inserted
                = QTest::qWaitFor([&] { return play.shownFor(nameOf("picture-", look(5), ".png"), 50); }, kBoundMs);
            QElapsedTimer intoInsertion;
            intoInsertion.start();
            // The moment the case is about: 20 s into the insertion.
            QVERIFY(QTest::qWaitFor([&] { return intoInsertion.elapsed() >= 20000; }, 40000));
            const bool held = inserted && standIn.made && standIn.made->waiting();
            if (held)
                standIn.made->release();
            const auto heldPictureSeen = [&] { return play.shownFor(QStringLiteral("Digital Timer"), 1000); };
            const bool seen = held && QTest::qWaitFor(heldPictureSeen, kBoundMs);
            play.stopAll();
            if (!seen)
                for (const Row &row : play.rows())
                    qInfo().noquote() << row.text << "\n      "
                                      << play.seenIn(*play.areaOf(row.name), row.beginMs, row.endMs);
            QVERIFY2(inserted, "the insertion's picture was never seen");
            QVERIFY2(held, "the count timer's picture did not wait behind the insertion");
            QVERIFY2(seen, "the count timer's picture was not seen after the insertion");
        } else if (schedule == QLatin1String("guiheld")) {
            GuiHeldAfterFirstPaint hold(QStringLiteral("Pictures"));
            playUntil(play, [&] { return play.shownFor(nameOf("picture-", look(1), ".png"), 500); });
            QVERIFY2(hold.held(), "the GUI thread was not held");
        } else if (schedule == QLatin1String("silentstream")) {
            playUntil(play, [&] { return play.shownFor(nameOf("picture-", look(1), ".png"), 500); });
        }
    }
    // ----------------------------------------------------------------------------

    // Screen events: the insertion's last picture, then the general pictures again, a pass of them.
    static void playAroundInsertion(ScreenPlay &play, int boundMs)
    {
        play.play();
        const bool inserted
            = QTest::qWaitFor([&] { return play.shownFor(nameOf("picture-", look(6), ".png"), 300); }, boundMs);
        const bool back
            = inserted
              && QTest::qWaitFor([&] { return play.shownFor(nameOf("picture-", look(0), ".png"), 300); }, kBoundMs)
              && QTest::qWaitFor([&] { return play.shownFor(nameOf("picture-", look(1), ".png"), 500); }, kBoundMs);
        play.stopAll();
        if (!back)
            for (const Row &row : play.rows())
                qInfo().noquote() << row.text << "\n      "
                                  << play.seenIn(*play.areaOf(row.name), row.beginMs, row.endMs);
        QVERIFY2(inserted, "the insertion's last picture was never seen");
        QVERIFY2(back, "the general pictures were not seen again after the insertion");
    }

    // Play from 3.5 s before midnight (its check ticks on whole seconds of
    // play) until the pictures' list has started again and shown its second
    // picture. Neither area shows black between its first picture and the
    // stop, and the list started again at midnight: its first picture came
    // back within two seconds of it.
    static void driveAcrossMidnight(ScreenPlay &play)
    {
        const QDateTime midnight(QDate(2026, 12, 8), QTime(0, 0));
        play.timeOfDay.setNow(midnight.addMSecs(-3500));
        const qint64 midnightWallMs = midnight.toMSecsSinceEpoch() - play.timeOfDay.shiftMs();
        play.play();
        QTRY_VERIFY_WITH_TIMEOUT(Clock::current().now() > midnight.addSecs(4)
                                     && play.shownFor(nameOf("picture-", look(1), ".png"), 300),
                                 kBoundMs);
        const qint64 stopWallMs = QDateTime::currentMSecsSinceEpoch();
        play.stopAll();
        QStringList faults = blackIn(play, "Pictures", stopWallMs) + blackIn(play, "Beside", stopWallMs);
        Row first;
        first.name = nameOf("picture-", look(0), ".png");
        if (play.firstSeen(first, midnightWallMs, midnightWallMs + 2000) < 0)
            faults << QStringLiteral("the first picture did not come back by %1: the screen showed %2")
                          .arg(clock(midnightWallMs + 2000),
                               play.seenIn(*play.areaNamed("Pictures"), midnightWallMs, midnightWallMs + 2000));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults, play.sampler)));
    }

    // Five passes of two clips of one length, the late area's told ended
    // 150-200 ms after its clip ended. The early one waits for the pass's end
    // on its last frame: no row under a second but those the stop cut, and its
    // first frame never shows while the late clip's end is still to be told.
    static void driveWithALateClip(ScreenPlay &play)
    {
        LateEndFactory late(QStringLiteral("Late"));
        play.play();
        QTRY_VERIFY_WITH_TIMEOUT(late.ends->size() >= 5, kBoundMs);
        const qint64 stopWallMs = QDateTime::currentMSecsSinceEpoch();
        play.stopAll();
        QStringList faults;
        for (const Row &row : play.rows())
            if (row.endMs < stopWallMs && row.endMs - row.beginMs < 1000)
                faults << QStringLiteral("a row under a second: ") + row.text;
        const QVector<LateEndPlayer::End> ends = *late.ends;
        int judged = 0;
        for (const LateEndPlayer::End &end : ends) {
            // Readings stamped as they began: one well before the end was told shows what was there before it.
            const qint64 to = end.toldWallMs - 30;
            if (!play.readAround(QStringLiteral("Early"), end.endedWallMs, to))
                continue;
            ++judged;
            // From a second before the late clip ended: the early one may have ended first.
            const qint64 jumped = jumpBack(play, QStringLiteral("Early"), look(7).rgb(), look(6).rgb(),
                                           end.endedWallMs - 1000, to);
            if (jumped >= 0)
                faults << QStringLiteral("the early clip showed its first frame at %1, %2 ms before the pass ended")
                              .arg(clock(jumped))
                              .arg(end.toldWallMs - jumped);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults, play.sampler)));
        QVERIFY2(judged * 2 >= ends.size(),
                 qPrintable(QStringLiteral("%1 passes, %2 read well enough to judge").arg(ends.size()).arg(judged)));
    }

    // The operator's clicks: play, pause, play again, stop, play after the stop, stop.
    // `pause`: when the pause held (wall-clock ms).
    static void driveTheToolStrip(ScreenPlay &play, QPair<qint64, qint64> *pause)
    {
        Widget &w = *play.f.w;
        auto rowsSoFar = [&] { return play.rows().size(); };
        click(w.playButton);
        QTRY_VERIFY_WITH_TIMEOUT(play.f.tree->playing && rowsSoFar() >= 3, kBoundMs);
        click(w.playButton); // it shows "pause" while playing
        QTRY_VERIFY_WITH_TIMEOUT(play.f.tree->paused, 20000);
        pause->first = QDateTime::currentMSecsSinceEpoch();
        QTest::qWait(1500); // a pause of the operator's length: the screen holds
        pause->second = QDateTime::currentMSecsSinceEpoch();
        click(w.playButton);
        QTRY_VERIFY_WITH_TIMEOUT(!play.f.tree->paused, 20000);
        int before = rowsSoFar();
        QTRY_VERIFY_WITH_TIMEOUT(rowsSoFar() >= before + 3, kBoundMs);
        click(w.stopButton);
        QTRY_VERIFY_WITH_TIMEOUT(!play.f.tree->playing, 20000);
        click(w.playButton);
        before = rowsSoFar();
        QTRY_VERIFY_WITH_TIMEOUT(rowsSoFar() >= before + 4, kBoundMs);
        click(w.stopButton);
        QTRY_VERIFY_WITH_TIMEOUT(!play.f.tree->playing, 20000);
        play.stopAll();
    }
};

QTEST_MAIN(ScreenRowsTest)
#include "test_screenrows.moc"
