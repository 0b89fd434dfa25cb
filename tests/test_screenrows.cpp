// The play log against the screen, in both programs: small schedules play on
// a virtual X display while a reader of its own (support/ScreenSampler.h)
// reads the server's pixels on a thread and a connection of its own, never
// the program's state. Every item fills its area with a colour of its own (a
// clip changes colour halfway, so that its first picture is told from the
// last one of the showing before), so a sample tells which item it shows.
// A table of schedules: two clips of one length in two areas, pictures
// around a timing and around a cycle insertion, the first seconds of play,
// and play, pause, play, stop and play again clicked on the tool strip; a
// picture held back until well into an insertion, a start whose GUI thread is
// held right after its first paint, and a stream that sends nothing.
//
//  - every row was seen: a sample inside it showed its item (a "failed" row
//    excepted: its item could not show);
//  - every row begins with its item's first picture on the screen: within
//    150 ms of the first sample of the showing the row holds;
//  - while paused, every area holds what it showed;
//  - one picture hands over to the next without black and without any other
//    colour between, beside a playing clip (a 2x2 patch read every 0.5 ms);
//  - a row ends when its picture leaves the screen, also where the GUI
//    thread draws that frame late (an insertion's start);
//  - a picture kept for an item that shows nothing leaves after its bound,
//    then the area is black, and the rows of an area never overlap.

#include "platform/OutputWindows.h"
#include "playback/content/ContentFactory.h"
#include "playback/content/ContentPlayer.h"
#include "shell/menuButton.h"
#include "support/FloodingHttpServer.h"
#include "support/PlayFixture.h"
#include "support/ScreenSampler.h"
#include "support/VideoClips.h"
#include "support/X11Desktop.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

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

struct Row
{
    QString name;
    qint64 beginMs = 0;
    qint64 endMs = 0;
    bool failed = false;
    QString text;
};

qint64 wallMsOf(const QString &date, const QString &time)
{
    return QDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(time, QStringLiteral("HH:mm:ss:zzz")))
        .toMSecsSinceEpoch();
}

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
        Clock::install(nullptr);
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
            result.append({row.value(0), wallMsOf(row.value(2), row.value(4)), wallMsOf(row.value(3), row.value(5)),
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
        // Pictures that come late.
        QTest::newRow("a picture held back until 20 s into a 40 s insertion") << "heldback";
        QTest::newRow("the GUI thread held 3 s right after the first paint of a start") << "guiheld";
        QTest::newRow("a stream that sends nothing for 20 s") << "silentstream";
    }

    // Every row was seen: a sample inside it showed its item (a "failed" row
    // excepted, whose item could not show). So no row for the restart of a
    // list cut as its program's pass ends, none for an item held behind an
    // insertion unless it is seen again. And every row begins with its item's
    // first picture on the screen, within 150 ms of the first sample of it.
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
        QStringList faults = rowsNotSeen(play, rows, &unjudged) + rowsAwayFromFirstPicture(play, rows);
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

    // Plays the row's schedule as its case asks, and stops.
    static void drive(ScreenPlay &play, const QString &schedule, QPair<qint64, qint64> *pause)
    {
        if (isLatePictures(schedule)) {
            driveLatePictures(play, schedule);
            return;
        }
        if (schedule == QLatin1String("clips")) {
            // Three passes: each ends with one list's restart.
            playUntil(play, [&] { return play.rowsNamed(nameOf("clip-", look(0), ".avi")) >= 3; });
        } else if (schedule == QLatin1String("timing") || schedule == QLatin1String("cycle")) {
            if (schedule == QLatin1String("timing")) {
                // 2-3 s into the clip that cannot show (the time point's second is whole).
                const QTime now = QTime::currentTime();
                play.f.tree->timingSegments.last()->timePoints.first()->time
                    = QTime(now.hour(), now.minute(), now.second()).addSecs(3);
            }
            playAroundInsertion(play, schedule == QLatin1String("cycle") ? kCycleBoundMs : kBoundMs);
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
            const QTime now = QTime::currentTime();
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
