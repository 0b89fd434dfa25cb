// What an unattended screen really meets in the files and pages a schedule
// names, one row each: pictures of 16000 or 30000 pixels a side in a small
// file, pictures cut off or corrupt, and paths that name a FIFO, a folder,
// an endless device or nothing, as an item's picture, an item's background
// and a program's background; rolling texts of 200,000 and a million
// characters; Office documents whose converter hangs or fails, one of 300
// pages, two of one name and one named tmp.docx (with a stand-in for
// LibreOffice); a web page that asks for dialogs, a window and permissions;
// background music that is not audio.
//
// Every row opens its schedule as start-up does and plays it. The schedule
// opens at once; the GUI thread never stalls; memory (the program's and its
// helper processes') stays within the row's budget, and CPU within one in
// steady play; the play log tells what showed, "failed" where nothing did;
// no window shows but the program's own; no converter process or conversion
// folder is left; the output of the libraries stays quiet.
//
// A web page needs a display: offscreen its row is skipped, and the test's
// second registration runs it under a virtual X display.

#include "base/PictureCache.h"
#include "base/PictureFile.h"
#include "editor/OfficePages.h"
#include "platform/OfficeConverter.h"
#include "playback/textWidget.h"
#include "shell/Prodoc.h"
#include "shell/WeatherRequest.h"
#include "shell/WeatherService.h"
#include "support/CapturedOutput.h"
#include "support/FakeSoffice.h"
#include "support/FloodingHttpServer.h"
#include "support/GeneratedSchedules.h"
#include "support/HostilePictures.h"
#include "support/HostileProbes.h"
#include "support/HostileWindows.h"
#include "support/LocalHttpServer.h"
#include "support/MessageLog.h"
#include "support/MusicFiles.h"
#include "support/NewsText.h"
#include "support/PictureItems.h"
#include "support/PlayFixture.h"
#include "support/PlayLogRows.h"
#include "support/Probes.h"
#include "support/RendererPeak.h"
#include "support/RowShard.h"
#include "support/TextInk.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <limits>

using namespace HostileProbes;

namespace {

// Budgets of every row; the memory budget is the row's own (see the table).
constexpr qint64 kOpenBudgetMs = 3000;
constexpr qint64 kStallBudgetMs = 250;
// A row whose kind starts something once in the process does it on the GUI
// thread: the web engine (about 200 ms here, more on a loaded machine; a
// page's dialogs would show as windows instead), the video module with libmpv
// (about 200 ms), the first background music with GStreamer and a sound
// server (140-210 ms, 380 ms beside the busy suite), and the PDF module for
// the first document drawn (244-267 ms beside the busy suite; every Office row
// draws one, those of a converter that hangs or fails too: the document after
// it).
constexpr qint64 kOneTimeStartStallBudgetMs = 1000;
constexpr double kCoresBudget = 0.25;   // in steady play (music that spun kept a core busy)
constexpr int kOutputLinesBudget = 400; // on stderr in a row (music that spun: some 600 a second)

enum class Kind { Picture, Text, Office, WebPage, Music, Weather, Video };

// What a row is watched for from the opening of its schedule to the end of
// its play, and its figures.
struct RowWatch
{
    explicit RowWatch(std::function<bool(QWidget *)> ours) : stray(std::move(ours)) { }

    // Steady play, once the rows came: the CPU its quietest second of up to
    // five takes (a busy machine slows a second down now and then; a program
    // that spins is busy in every one), and the windows the X server shows then.
    void steadyPlay()
    {
        figures.steadyCores = std::numeric_limits<double>::max();
        for (int second = 0; second < 5 && figures.steadyCores >= steadyCoresBudget(); ++second) {
            CpuProbe cpu;
            cpu.start();
            QTest::qWait(1000);
            figures.steadyCores = qMin(figures.steadyCores, cpu.cores());
        }
        figures.windowsAtTheEnd = HostileWindows::viewableTopLevelWindows();
    }
    static double steadyCoresBudget() { return kCoresBudget * kSanitizerCpuScale; }
    void finish()
    {
        figures.stallMs = stalls.longestStallMs();
        figures.stallWallMs = stalls.longestGapMs();
        figures.memoryMb = memory.growthMb();
        figures.outputLines = output.lines();
    }
    QString report() const
    {
        return QStringLiteral("%1: opened in %2 ms, rows after %3 ms, longest GUI stall %4 ms (%5 ms on the wall "
                              "clock), peak memory +%6 MB, %7 cores in steady play, %8 lines of output")
            .arg(QLatin1String(QTest::currentDataTag()))
            .arg(figures.openMs)
            .arg(figures.rowsMs)
            .arg(figures.stallMs)
            .arg(figures.stallWallMs)
            .arg(figures.memoryMb)
            .arg(figures.steadyCores, 0, 'f', 2)
            .arg(figures.outputLines);
    }
    // What went over; empty when nothing did.
    QStringList overBudget(int memoryBudgetMb, qint64 stallBudgetMs) const
    {
        QStringList over;
        if (figures.stallMs >= stallBudgetMs * kSanitizerCpuScale)
            over << QStringLiteral("the GUI thread stalled %1 ms").arg(figures.stallMs);
        if (figures.memoryMb >= memoryBudgetMb * kSanitizerMemoryScale)
            over << QStringLiteral("peak memory grew %1 MB").arg(figures.memoryMb);
        if (figures.steadyCores >= steadyCoresBudget())
            over << QStringLiteral("%1 cores busy in steady play").arg(figures.steadyCores);
        if (figures.outputLines >= kOutputLinesBudget)
            over << QStringLiteral("%1 lines of output").arg(figures.outputLines);
        if (!stray.seen.isEmpty())
            over << QStringLiteral("windows shown: ") + stray.seen.join(QStringLiteral(", "));
        if (figures.windowsAtTheEnd != figures.windowsShown) // no window manager here: every window mapped
            over << QStringLiteral("%1 windows on the X display, %2 before play")
                        .arg(figures.windowsAtTheEnd)
                        .arg(figures.windowsShown);
        return over;
    }

    HostileWindows::StrayWindows stray;
    CapturedOutput output;
    PeakMemory memory;
    GuiStallProbe stalls;
    struct
    {
        qint64 openMs = 0;
        qint64 rowsMs = 0;
        qint64 stallMs = 0;
        qint64 stallWallMs = 0;
        qint64 memoryMb = 0;
        double steadyCores = 0;
        int outputLines = 0;
        int windowsShown = -1; // on an X display, once the program's windows showed
        int windowsAtTheEnd = -1;
    } figures;
};

// A file made for the row, with text in it.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The tree of the schedule opened last.
ProjectTree *openedTree(PlayFixture &f)
{
    return f.w->curProjectWidget->tree();
}

// The one program of the schedule as it was opened.
ProgramObject *openedProgram(PlayFixture &f)
{
    GeneralObject *segment = openedTree(f)->generalSegments.value(0);
    return segment ? segment->programs.value(0) : nullptr;
}

// The items of its one area.
QList<QVLedMediaObject *> openedItems(PlayFixture &f)
{
    ProgramObject *program = openedProgram(f);
    return program ? program->windows.value(0)->media : QList<QVLedMediaObject *>();
}

// What a row plays: it makes its files and puts its content in a schedule of
// one program with one area, looks at play while it goes on, and says which
// play-log rows its items end with. Its checks use the test macros: a
// failure ends the row.
class HostileRow
{
public:
    virtual ~HostileRow() = default;

    // Makes the row's files and fills `program` and its one area `window`,
    // whose one item is a text.
    virtual void prepare(PlayFixture &f, ProgramObject *program, CommonWinObject *window) = 0;
    // Right after the schedule opened, before play.
    virtual void opened(PlayFixture &) { }
    // As play begins, before the rows are waited for.
    virtual void playing(PlayFixture &, CommonPlayWindow *) { }
    // Once the rows came, before the second of steady play.
    virtual void settled(PlayFixture &, CommonPlayWindow *) { }
    // After play stopped.
    virtual void stopped(PlayFixture &) { }

    int rowCount() const
    {
        int count = 0;
        for (const auto &item : expected)
            count += item.second.size();
        return count;
    }

    // By item name (the file name, or the kind's for texts and pages): the
    // results of its first rows, in the order they are written.
    QList<QPair<QString, QStringList>> expected;
    int rowsWithinMs = 60000;
};

// ---- pictures -------------------------------------------------------------

enum class Target { ItemPicture, ItemBackground, ProgramBackground };

const QRgb kHostileColour = qRgb(200, 40, 40);
const QSize kPictureArea(640, 360);

// The hostile file of a picture row; its path, named like a picture.
QString makeHostilePicture(const QString &file, const QString &folder)
{
    using namespace HostilePictures;
    if (file.contains(QLatin1String("SVG"))) {
        const QString svg = folder + QStringLiteral("/camera.svg");
        const bool made = file.startsWith(QLatin1String("costly SVG: "))
                              ? writeCostlySvg(svg, file.mid(int(qstrlen("costly SVG: "))))
                              : writeSimpleSvg(svg, 50000, kHostileColour);
        return made ? svg : QString();
    }
    const QString path = folder + QStringLiteral("/camera.png");
    bool made = true;
    if (file == "16000 x 16000")
        made = writeHugePng(path, 16000, 16000, kHostileColour);
    else if (file == "30000 x 30000")
        made = writeHugePng(path, 30000, 30000, kHostileColour);
    else if (file == "truncated")
        made = writeTruncatedPicture(path);
    else if (file == "corrupt")
        made = writeCorruptPicture(path);
    else if (file == "FIFO")
        made = makeFifo(path);
    else if (file == "folder")
        made = QDir(folder).mkdir(QStringLiteral("camera.png"));
    else if (file == "/dev/zero")
        made = linkTo(QStringLiteral("/dev/zero"), path);
    return made ? path : QString();
}

// A picture as an item's picture, an item's background or a program's
// background; huge ones show scaled down, the others cannot be shown.
// Each shows (or fails) in both passes of the one-item list, decoded once.
class PictureRow : public HostileRow
{
public:
    PictureRow(Target target, const QString &file, const MessageLog &log)
        : m_target(target), m_file(file),
          m_shows(file.contains(QLatin1String(" x ")) && !file.startsWith(QLatin1String("costly"))), m_log(log)
    {
        // Decoding 30000 x 30000 pixels row by row takes a worker some seconds, more on a busy machine.
        rowsWithinMs = 180000;
    }

    void prepare(PlayFixture &f, ProgramObject *program, CommonWinObject *window) override
    {
        QVERIFY(QDir(f.env.path(".")).mkpath("pictures"));
        m_path = makeHostilePicture(m_file, f.env.path("pictures"));
        QVERIFY2(!m_path.isEmpty(), "the hostile file was not made");
        if (m_file == "FIFO")
            m_release = std::make_unique<HostilePictures::FifoRelease>(m_path, 20);
        // A tall good picture kept in shape: the item's background shows beside it.
        const QString good = f.env.path("good.png");
        QVERIFY(HostilePictures::writePicture(good, QSize(10, 50), Qt::green));
        window->width = kPictureArea.width();
        window->height = kPictureArea.height();
        QVLedMediaObject *item = window->media.first();
        item->kind = MediaKind::Image;
        item->image.stayTime = 1;
        item->image.scaleType = m_target == Target::ItemPicture ? 0 : 1;
        item->image.path = m_target == Target::ItemPicture ? m_path : good;
        if (m_target == Target::ItemBackground) {
            item->image.bgIsColour = false;
            item->image.bgPicture = m_path;
        }
        if (m_target == Target::ProgramBackground)
            program->bgPicture = m_path;
        // A huge picture shows once it is decoded: its stay is twice as long as
        // decoding it takes here and now, so that it shows within it. "failed" where
        // nothing of the item showed.
        if (m_target == Target::ItemPicture && m_shows) {
            QElapsedTimer decoding;
            decoding.start();
            QVERIFY(!PictureFile::read(m_path, kPictureArea).image.isNull());
            item->image.stayTime = int(qMax<qint64>(1, (decoding.elapsed() * 2 + 999) / 1000));
            rowsWithinMs += 2 * item->image.stayTime * 1000;
        }
        const QString result = m_shows || m_target != Target::ItemPicture ? "success" : "failed";
        expected = {{QFileInfo(item->image.path).fileName(), {result, result}}};
    }

    void opened(PlayFixture &f) override
    {
        ProgramObject *program = openedProgram(f);
        QVERIFY(program);
        f.w->checkProgram(program->windows, program, SegmentType::General); // the operator looks at it
    }

    void settled(PlayFixture &f, CommonPlayWindow *area) override
    {
        ImageContentPlayer *player = PictureItems::imagePlayer(area);
        QVERIFY(player);
        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        switch (m_target) {
        case Target::ItemPicture:
            if (m_shows) {
                QTRY_VERIFY_WITH_TIMEOUT(!player->shownPicture().isNull(), 20000);
                QCOMPARE(player->shownPicture().size(), kPictureArea);
                QCOMPARE(player->shownPicture().toImage().pixel(320, 180), kHostileColour);
            }
            break;
        case Target::ItemBackground:
            if (m_shows) // beside the item's picture
                QTRY_COMPARE_WITH_TIMEOUT(grabbed(player->view()).pixel(5, 180), kHostileColour, rowsWithinMs);
            QTRY_VERIFY_WITH_TIMEOUT(!player->shownPicture().isNull(),
                                     20000); // the item's own picture shows either way
            break;
        case Target::ProgramBackground:
            if (m_shows) { // outside the area
                QTRY_COMPARE_WITH_TIMEOUT(grabbed(display).pixel(1000, 600), kHostileColour, rowsWithinMs);
                QVERIFY(display->backgroundImage.width() * qint64(display->backgroundImage.height())
                        <= PictureFile::kMaxShownPixels);
            } else {
                QVERIFY(display->backgroundImage.isNull());
                QCOMPARE(grabbed(display).pixel(1000, 600), qRgb(0, 0, 0));
            }
            break;
        }
        m_decodes = PictureCache::instance().decodesStarted();
    }

    void stopped(PlayFixture &) override
    {
        // Steady play decoded nothing again; a picture that cannot be shown was told once.
        QCOMPARE(PictureCache::instance().decodesStarted(), m_decodes);
        if (!m_shows)
            QCOMPARE(m_log.count(QtWarningMsg, "qv.playback", m_path), 1);
    }

private:
    static QImage grabbed(QWidget *widget)
    {
        const OwnWork own;
        return widget->grab().toImage();
    }

    Target m_target;
    QString m_file;
    bool m_shows;
    const MessageLog &m_log;
    QString m_path;
    std::unique_ptr<HostilePictures::FifoRelease> m_release;
    quint64 m_decodes = 0;
};

// ---- texts ----------------------------------------------------------------

// A rolling text of news in a 600 x 100 area, for 3 s: drawn a stretch at a
// time, in view and moving, and logged once it ends.
class RollingTextRow : public HostileRow
{
public:
    RollingTextRow(int characters, int direction, const QString &font)
        : m_characters(characters), m_direction(direction), m_font(font)
    {
        expected = {{QStringLiteral("Scrolling Text"), {QStringLiteral("success")}}};
        rowsWithinMs = 30000; // the item's 3 s are over, on however busy a machine
    }

    void prepare(PlayFixture &, ProgramObject *, CommonWinObject *window) override
    {
        QVERIFY2(!m_font.isEmpty(), "the set-up installs fonts-dejavu-core");
        window->width = 600;
        window->height = 100;
        QVLedMediaObject *item = window->media.first();
        item->kind = MediaKind::ScrollingText;
        item->text.fontFamily = m_font;
        item->text.fontSize = 32;
        item->text.textColour = Qt::red;
        item->text.text = newsText(m_characters);
        item->text.rollingSpeed = 10;
        item->text.rollingDirection = m_direction;
        item->text.completePlay = false;
        item->text.playDuration = QTime(0, 0, 3);
    }

    void playing(PlayFixture &, CommonPlayWindow *area) override
    {
        using TextInk::inkSpan;
        textWidget *text = PictureItems::textPlayer(area)->widget();
        QVERIFY(text->drawnInStretches());
        // Text in view both times, and it moved in between.
        QImage first;
        QTRY_VERIFY_WITH_TIMEOUT(inkSpan(first = text->grab().toImage()).first >= 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage later = text->grab().toImage();
                return inkSpan(later).first >= 0 && later != first;
            }(),
            20000);
    }

private:
    int m_characters;
    int m_direction;
    QString m_font;
};

// ---- Office documents -------------------------------------------------------

// Office documents in a 1280 x 720 area, one item each, three seconds a
// page, converted by the stand-in for LibreOffice (FakeSoffice.h), which acts
// on the document's path: it hangs, fails, or writes a PDF of the fixture's
// pages. A good document's first page comes well within its stay, so its
// first showing succeeds. The schedule opens without waiting for them; each
// document is converted once, and nothing of the converter is left.
class OfficeRow : public HostileRow
{
public:
    // Documents (paths in the test's folder) and the results of their first rows.
    using Documents = QList<QPair<QString, QString>>;

    OfficeRow(const Documents &documents, int fixturePages, int timeoutMs = 0)
        : m_documents(documents), m_fixturePages(fixturePages), m_timeoutMs(timeoutMs)
    {
        for (const auto &document : documents) {
            const QString name = QFileInfo(document.first).fileName();
            auto same = std::find_if(expected.begin(), expected.end(), [&](const auto &e) { return e.first == name; });
            if (same == expected.end())
                expected.append({name, {document.second}});
            else
                same->second << document.second;
        }
    }
    ~OfficeRow() override
    {
        (void)QTest::qWaitFor([] { return OfficePages::idle(); }, 15000); // stopped() failed when it is not
        OfficeConverter::install(nullptr);
        FakeSoffice::endProcessesMentioning(m_home);
    }

    void prepare(PlayFixture &f, ProgramObject *, CommonWinObject *window) override
    {
        m_home = f.env.path(".");
        m_bin = f.env.path("bin");
        QVERIFY(FakeSoffice::writePdf(f.env.path("fixture.pdf"), m_fixturePages));
        m_converter.setProgram(FakeSoffice::install(m_bin, f.env.path("fixture.pdf")));
        if (m_timeoutMs > 0)
            m_converter.setTimeoutMs(m_timeoutMs);
        OfficeConverter::install(&m_converter);
        window->width = 1280;
        window->height = 720;
        QVLedMediaObject *text = window->media.takeFirst();
        for (const auto &document : m_documents) {
            QVERIFY(writeFile(f.env.path(document.first), "not really a document"));
            QVLedMediaObject *item = appendItem(window, MediaKind::Office);
            item->id = window->media.size();
            item->image.path = f.env.path(document.first);
            item->image.stayTime = kPageStaySeconds;
        }
        delete text;
    }

    void opened(PlayFixture &f) override
    {
        // Opened without waiting: no document has even been handed to the converter.
        for (const QVLedMediaObject *item : openedItems(f))
            QCOMPARE(item->image.pages.status(), DocumentPages::Status::Preparing);
        QVERIFY(FakeSoffice::calls(m_bin).isEmpty());
    }

    void settled(PlayFixture &f, CommonPlayWindow *) override
    {
        // A document shown has all its pages; one that failed has none, not even another's.
        const QList<QVLedMediaObject *> items = openedItems(f);
        QCOMPARE(items.size(), m_documents.size());
        for (int i = 0; i < m_documents.size(); ++i) {
            const DocumentPages &pages = items.value(i)->image.pages;
            if (m_documents.at(i).second == QLatin1String("failed"))
                QCOMPARE(pages.status(), DocumentPages::Status::Failed);
            else
                QCOMPARE(pages.size(), m_fixturePages);
        }
    }

    void stopped(PlayFixture &) override
    {
        QTRY_VERIFY_WITH_TIMEOUT(OfficePages::idle(), 15000);
        // The launcher and the office program it started are ended; a folder it left would come again.
        QTest::qWait(500);
        const QStringList left = [this] {
            const OwnWork own;
            return FakeSoffice::processesMentioning(m_home);
        }();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        const QStringList folders
            = QDir(OfficePages::tmpFolder()).entryList({QStringLiteral("conversion*")}, QDir::Dirs);
        QVERIFY2(folders.isEmpty(), qPrintable(folders.join(' ')));
        // A failure is not tried again at the next pass.
        QCOMPARE(FakeSoffice::calls(m_bin).size(), m_documents.size());
    }

protected:
    static constexpr int kPageStaySeconds = 3;
    OfficeConverter m_converter;

private:
    Documents m_documents;
    int m_fixturePages;
    int m_timeoutMs;
    QString m_home;
    QString m_bin;
};

// A manual of 300 pages: drawn page by page at the area's size as play needs
// them, never all at once. After four pages on their own, the rest are
// turned as fast as they are drawn, so every page is drawn within the budget.
class LongDocumentRow : public OfficeRow
{
public:
    LongDocumentRow() : OfficeRow({{"manual.docx", "success"}}, 300) { rowsWithinMs = 60000; }

    void playing(PlayFixture &f, CommonPlayWindow *area) override
    {
        QVLedMediaObject *item = openedItems(f).value(0);
        QTRY_COMPARE_WITH_TIMEOUT(item->image.pages.size(), 300, 20000);
        ImageContentPlayer *player = PictureItems::imagePlayer(area);
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->pageIndex() >= 4, 4 * kPageStaySeconds * 1000 + 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!player->shownPicture().isNull(), 20000);
        QCOMPARE(player->shownPicture().size(), QSize(1280, 720));
        const quint64 rows = PlayLog::queuedRows();
        for (int turn = 0; turn < 300 && PlayLog::queuedRows() == rows; ++turn) {
            player->pageTimeout();
            QCoreApplication::processEvents();
            QVERIFY2(QTest::qWaitFor([&] { return !player->waitingForPage() || PlayLog::queuedRows() > rows; }, 10000),
                     qPrintable(QString("page %1 never came").arg(player->pageIndex() + 1)));
        }
    }
};

// ---- a web page -------------------------------------------------------------

// A page that asks for everything a person would have to answer, and tells
// the server each answer it got.
const QByteArray kDemandingPage = R"(<html><body><p>Hall</p><script>
function tell(answer) { new Image().src = '/answer?' + encodeURIComponent(answer); }
tell('alert=' + alert('hello'));
tell('confirm=' + confirm('sure?'));
tell('prompt=' + prompt('name?', 'x'));
tell('open=' + window.open('/other.html', 'other'));
window.print();
tell('printed');
navigator.geolocation.getCurrentPosition(function() { tell('place=given'); },
                                         function(e) { tell('place=' + e.code); });
Notification.requestPermission().then(function(p) { tell('notify=' + p); });
</script></body></html>)";

// The page for 12 s, then a text: the page answers its own dialogs, opens no
// window, is refused every permission, and play goes on.
class DemandingPageRow : public HostileRow
{
public:
    DemandingPageRow()
    {
        expected = {{QStringLiteral("URL"), {QStringLiteral("success")}},
                    {QStringLiteral("Simple Text"), {QStringLiteral("success")}}};
    }

    void prepare(PlayFixture &, ProgramObject *, CommonWinObject *window) override
    {
        m_server.answers["/dialogs.html"] = {200, "text/html", kDemandingPage};
        m_server.answers["/other.html"] = {200, "text/html", "<html><body>Other</body></html>"};
        window->width = 620;
        window->height = 300;
        QVLedMediaObject *text = window->media.first();
        text->text.stayTime = 1;
        QVLedMediaObject *web = appendItem(window, MediaKind::Url);
        web->id = 2;
        web->url.address = m_server.url("/dialogs.html");
        // Long enough for the engine's first start on a busy machine: the row's result is the page's, never the
        // start's.
        web->url.playTime = QTime(0, 0, 12);
        window->media.move(1, 0);
    }

    void playing(PlayFixture &, CommonPlayWindow *) override
    {
        QTRY_VERIFY2_WITH_TIMEOUT(answered().size() >= 7, qPrintable(answered().join(", ")), 20000);
    }

    void stopped(PlayFixture &) override
    {
        const QStringList answers = answered();
        for (const char *answer :
             {"alert=undefined", "confirm=false", "prompt=null", "open=null", "printed", "place=1", "notify=denied"})
            QVERIFY2(answers.contains(QLatin1String(answer)), qPrintable(answers.join(", ")));
        for (const QUrl &request : m_server.requests)
            QVERIFY2(request.path() != "/other.html", "the window the page asked for was loaded");
    }

private:
    QStringList answered() const
    {
        QStringList answers;
        for (const QUrl &request : m_server.requests)
            if (request.path() == QLatin1String("/answer"))
                answers << QUrl::fromPercentEncoding(request.query(QUrl::FullyEncoded).toLatin1());
        return answers;
    }

    LocalHttpServer m_server;
};

// A page that takes memory without end, outside the script heap too (array
// buffers), a few MB at a time.
const QByteArray kSwellingPage = R"(<html><body><p>Swell</p><script>
var kept = [];
setInterval(function() {
    var buffer = new ArrayBuffer(8 * 1024 * 1024);
    new Uint8Array(buffer).fill(7);
    kept.push(buffer);
}, 50);
</script></body></html>)";

// The swelling page for 45 s, then a text, then the page again: its renderer
// is ended under the bound (seen from outside it), the page's row is
// "failed", and its next showing loads it again. The renderer runs below the
// player: beside a machine kept busy it reached the bound only some 20 s into
// its showing, where alone it takes 3 s.
class SwellingPageRow : public HostileRow
{
public:
    SwellingPageRow()
    {
        expected = {{QStringLiteral("URL"), {QStringLiteral("failed"), QStringLiteral("failed")}},
                    {QStringLiteral("Simple Text"), {QStringLiteral("success")}}};
        rowsWithinMs = 240000; // 93 s of play, and a page swelling slowly on a busy machine
    }

    void prepare(PlayFixture &, ProgramObject *, CommonWinObject *window) override
    {
        m_server.answers["/swell.html"] = {200, "text/html", kSwellingPage};
        window->width = 320;
        window->height = 200;
        window->media.first()->text.stayTime = 3; // the second of steady play falls in its second showing
        QVLedMediaObject *web = appendItem(window, MediaKind::Url);
        web->id = 2;
        web->url.address = m_server.url("/swell.html");
        web->url.playTime = QTime(0, 0, 45);
        window->media.move(1, 0);
    }

    void settled(PlayFixture &, CommonPlayWindow *) override { m_peak.stop(); } // both showings are over

    void stopped(PlayFixture &) override
    {
        QCOMPARE(m_server.requests.count(QUrl("/swell.html")), 2); // loaded again at its next showing
        QVERIFY2(m_peak.renderers() >= 1, "no renderer was seen");
        QVERIFY2(m_peak.peakMb() < 512, qPrintable(QString("a renderer peaked at %1 MB").arg(m_peak.peakMb())));
        qInfo("the renderer peaked at %lld MB", m_peak.peakMb());
    }

private:
    LocalHttpServer m_server;
    RendererPeak m_peak;
};

// ---- background music ---------------------------------------------------------

// A program whose music is a picture, a text and an empty file, playing a
// text twice: the music is left out, each file told once, and nothing spins.
class MusicRow : public HostileRow
{
public:
    explicit MusicRow(const MessageLog &log) : m_log(log)
    {
        expected = {{QStringLiteral("Simple Text"), {QStringLiteral("success"), QStringLiteral("success")}}};
    }

    void prepare(PlayFixture &f, ProgramObject *program, CommonWinObject *window) override
    {
        m_music = MusicFiles::writeNotAudio(f.env.path("."));
        QVERIFY(!m_music.isEmpty());
        program->bgMusic = m_music;
        window->media.first()->text.stayTime = 1;
    }

    void playing(PlayFixture &, CommonPlayWindow *) override { m_cpu.start(); }

    void settled(PlayFixture &f, CommonPlayWindow *) override
    {
        // From the start of play: music that ended at once and started again kept a core busy.
        QVERIFY2(m_cpu.cores() < kCoresBudget, qPrintable(QString("%1 cores busy while it played").arg(m_cpu.cores())));
        ProjectTree *tree = openedTree(f);
        QVERIFY(tree->musicPlayer && tree->musicPlaylist);
        QCOMPARE(tree->musicPlayer->state(), QMediaPlayer::StoppedState);
        QCOMPARE(tree->musicPlaylist->mediaCount(), 0);
    }

    void stopped(PlayFixture &) override
    {
        for (const QString &file : m_music)
            QCOMPARE(m_log.count(QtWarningMsg, "qv.playback", file), 1);
    }

private:
    const MessageLog &m_log;
    QStringList m_music;
    CpuProbe m_cpu;
};

// ---- a video or stream file that is a device --------------------------------------

// A video item, or a stream item, naming /dev/zero, then a text: the path is
// refused before any decoder reads it ("failed", told once), the text plays,
// and play costs little CPU while the item holds the area. Also run with
// each libmpv build, where a decoder reading the device kept a core busy.
class DevicePathRow : public HostileRow
{
public:
    DevicePathRow(const QString &kind, const MessageLog &log) : m_kind(kind), m_log(log)
    {
        const QString name = kind == MediaKind::Video ? QStringLiteral("zero") : QStringLiteral("Streaming Media");
        expected = {{name, {QStringLiteral("failed")}}, {QStringLiteral("Simple Text"), {QStringLiteral("success")}}};
    }

    void prepare(PlayFixture &, ProgramObject *, CommonWinObject *window) override
    {
        window->media.first()->text.stayTime = 1;
        QVLedMediaObject *item = appendItem(window, m_kind);
        item->id = 2;
        item->video.path = QStringLiteral("/dev/zero");
        item->streaming.address = QStringLiteral("/dev/zero");
        item->streaming.timeLength = QTime(0, 0, 2);
        window->media.move(1, 0);
    }

    void playing(PlayFixture &, CommonPlayWindow *) override { m_cpu.start(); }

    void settled(PlayFixture &, CommonPlayWindow *) override
    {
        QVERIFY2(m_cpu.cores() < kCoresBudget * kSanitizerCpuScale,
                 qPrintable(QString("%1 cores busy while it played").arg(m_cpu.cores())));
    }

    void stopped(PlayFixture &) override
    {
        const QString told
            = m_kind == MediaKind::Video ? "cannot play video /dev/zero" : "cannot play stream /dev/zero";
        QCOMPARE(m_log.count(QtWarningMsg, "qv.video", told), 1);
    }

private:
    QString m_kind;
    const MessageLog &m_log;
    CpuProbe m_cpu;
};

// ---- a weather service ------------------------------------------------------------

// The weather service floods its reply, or takes the request and never
// answers, while a text plays twice: the request ends (the flood aborted past
// the cap, the silence at the deadline, shortened here), memory and
// the GUI thread stay within bounds, and the text goes on.
class WeatherRow : public HostileRow
{
public:
    explicit WeatherRow(FloodingHttpServer::Mode mode) : m_mode(mode), m_server(mode)
    {
        expected = {{QStringLiteral("Simple Text"), {QStringLiteral("success"), QStringLiteral("success")}}};
    }
    ~WeatherRow() override
    {
        qunsetenv(WeatherService::kHostVariable);
        WeatherRequest::setDeadlineForTests(0);
    }

    void prepare(PlayFixture &f, ProgramObject *, CommonWinObject *window) override
    {
        QVERIFY(writeFile(f.env.path("city.txt"), "101010100 北京\n"));
        qputenv(WeatherService::kHostVariable, m_server.hostAndPort().toUtf8());
        WeatherRequest::setDeadlineForTests(1500);
        window->media.first()->text.stayTime = 1;
    }

    void playing(PlayFixture &f, CommonPlayWindow *) override
    {
        QObject::connect(f.w->networkManager, &QNetworkAccessManager::finished, f.w.get(),
                         [this](QNetworkReply *reply) {
                             m_error = reply->error();
                             m_tooLarge = WeatherRequest::wasTooLarge(reply);
                             ++m_ended;
                         });
        f.w->requestStartupWeather();
        QTRY_VERIFY_WITH_TIMEOUT(m_ended == 1, 20000);
        QCOMPARE(m_server.requests(), 1);
        QCOMPARE(m_error, QNetworkReply::OperationCanceledError);
        QCOMPARE(m_tooLarge, m_mode != FloodingHttpServer::Mode::Silent);
        if (m_mode == FloodingHttpServer::Mode::Endless) // it did flood, and was cut off early
            QVERIFY2(m_server.bytesSent() > WeatherRequest::kMostReplyBytes
                         && m_server.bytesSent() < 64 * WeatherRequest::kMostReplyBytes,
                     qPrintable(QString::number(m_server.bytesSent())));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.closed(), 1, 20000); // the connection is let go
    }

    void stopped(PlayFixture &) override { QCOMPARE(m_ended, 1); } // nothing asked again

private:
    FloodingHttpServer::Mode m_mode;
    FloodingHttpServer m_server;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    bool m_tooLarge = false;
    int m_ended = 0;
};

// ---- a long text file ------------------------------------------------------------

// What start-up with a schedule costs: how long until the main window is
// viewable, and the peak memory added until its text showed (the long one
// to its third page).
struct StartFigures
{
    qint64 viewableMs = 0;
    qint64 memoryMb = 0;
};

// A schedule of one area whose text item holds `text` (a text file's, as
// import makes it); its path.
QString writeTextSchedule(const QString &path, const QString &text)
{
    auto owned = GeneratedSchedules::wide(1);
    CommonWinObject *window = GeneratedSchedules::firstWindow(*owned);
    window->width = 640;
    window->height = 360;
    QVLedMediaObject *item = window->media.first();
    item->text.text = text;
    item->text.stayTime = 1;
    return GeneratedSchedules::save(*owned, path) ? path : QString();
}

} // namespace

class HostileContentTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MessageLog> m_log;
    QString m_mono;

    std::unique_ptr<HostileRow> makeRow(Kind kind, const QString &content)
    {
        switch (kind) {
        case Kind::Picture: {
            const int colon = content.indexOf(QStringLiteral(": "));
            const QStringList parts{content.left(colon), content.mid(colon + 2)};
            const Target target = parts.value(0) == "item picture"      ? Target::ItemPicture
                                  : parts.value(0) == "item background" ? Target::ItemBackground
                                                                        : Target::ProgramBackground;
            return std::make_unique<PictureRow>(target, parts.value(1), *m_log);
        }
        case Kind::Text:
            return std::make_unique<RollingTextRow>(content.startsWith("200,000") ? 200000 : 1000000,
                                                    content.endsWith("rightwards") ? 1 : 0, m_mono);
        case Kind::Office:
            if (content == "300 pages")
                return std::make_unique<LongDocumentRow>();
            if (content == "converter hangs")
                return std::make_unique<OfficeRow>(
                    OfficeRow::Documents{{"hang.docx", "failed"}, {"after.pptx", "success"}}, 3, 1500);
            if (content == "converter fails")
                return std::make_unique<OfficeRow>(
                    OfficeRow::Documents{{"fail.docx", "failed"}, {"after.pptx", "success"}}, 3);
            if (content == "two documents named same.docx") // the second's converter fails
                return std::make_unique<OfficeRow>(
                    OfficeRow::Documents{{"shown/same.docx", "success"}, {"failing/same.docx", "failed"}}, 3);
            return std::make_unique<OfficeRow>(OfficeRow::Documents{{content, "success"}}, 3);
        case Kind::WebPage:
            if (content == "swelling")
                return std::make_unique<SwellingPageRow>();
            return std::make_unique<DemandingPageRow>();
        case Kind::Music:
            return std::make_unique<MusicRow>(*m_log);
        case Kind::Video:
            return std::make_unique<DevicePathRow>(content == "stream" ? MediaKind::Streaming : MediaKind::Video,
                                                   *m_log);
        case Kind::Weather:
            return std::make_unique<WeatherRow>(content == "never answers"    ? FloodingHttpServer::Mode::Silent
                                                : content == "1 GiB declared" ? FloodingHttpServer::Mode::DeclaredGiB
                                                                              : FloodingHttpServer::Mode::Endless);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qv.playback.debug=false")); // a line per logged row
        m_log = std::make_unique<MessageLog>();
        m_mono = PictureItems::loadFont();
    }
    void cleanupTestCase() { m_log.reset(); }
    void init()
    {
        m_log->clear();
        PictureCache::instance().clear();
    }

    // The peak memory a row may add, the program's and its helper processes'.
    void aHostileFileLeavesTheProgramUsable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("memoryBudgetMb");
        RowShard shard; // the rows are dealt out to copies of the test run side by side
        const auto add = [&shard](const QString &tag, Kind kind, const QString &content, int memoryBudgetMb) {
            if (shard.takesNext())
                QTest::newRow(qPrintable(tag)) << int(kind) << content << memoryBudgetMb;
        };
        // The decoded pictures are a few MB, the rest is the play machinery
        // (before: 1.17 GB for 16000 x 16000, 3.7 GB for 30000 x 30000).
        const QStringList files{"16000 x 16000", "30000 x 30000", "truncated", "corrupt",
                                "FIFO",          "folder",        "/dev/zero", "missing"};
        for (const char *target : {"item picture", "item background", "program background"}) {
            for (const QString &file : files) {
                const QString content = QStringLiteral("%1: %2").arg(QLatin1String(target), file);
                add(content, Kind::Picture, content, 100);
            }
        }
        // An SVG is drawn at the area's size: judged by what it draws, not by its canvas.
        for (const char *svg : {"SVG of 50000 x 50000", "costly SVG: <use> repeats", "costly SVG: 60,000 elements",
                                "costly SVG: an embedded 16000 x 16000 picture"}) {
            const QString content = QStringLiteral("item picture: %1").arg(QLatin1String(svg));
            add(content, Kind::Picture, content, 100);
        }
        // The text itself, 2 MB a million characters, is in the record (before: 1.35 GB for 200,000).
        for (const char *text : {"200,000 characters, leftwards", "1,000,000 characters, rightwards"})
            add(QStringLiteral("rolling text: %1").arg(QLatin1String(text)), Kind::Text, text, 40);
        // Two pages drawn at 1280 x 720 at a time (before: every page at twice its size, 8 MB a page).
        for (const char *office :
             {"converter hangs", "converter fails", "300 pages", "two documents named same.docx", "tmp.docx"})
            add(QStringLiteral("Office: %1").arg(QLatin1String(office)), Kind::Office, office, 150);
        // The web engine's first page, with its own processes.
        add("web page: alert, confirm, prompt, window.open", Kind::WebPage, "dialogs", 400);
        // A renderer ended under its bound of 512 MB, and one started for the next showing.
        add("web page: memory without end", Kind::WebPage, "swelling", 600);
        // A media player that plays nothing.
        add("music: a picture, a text, an empty file", Kind::Music, "not audio", 40);
        // Paths a decoder would read for ever (before: 71 % to 89 % of a core for /dev/zero); with
        // a libmpv build, the first player loads the video module and libmpv (some 50 MB).
        for (const char *kind : {"video", "stream"})
            add(QStringLiteral("%1: /dev/zero").arg(QLatin1String(kind)), Kind::Video, kind, 100);
        // A forecast is a few KB: a reply past 1 MB is aborted (before: +1.1 GB for a body of 1 GiB).
        for (const char *weather : {"endless reply", "1 GiB declared", "never answers"})
            add(QStringLiteral("weather: %1").arg(QLatin1String(weather)), Kind::Weather, weather, 40);
    }

    void aHostileFileLeavesTheProgramUsable()
    {
        QFETCH(int, kind);
        QFETCH(QString, content);
        QFETCH(int, memoryBudgetMb);
        if (Kind(kind) == Kind::WebPage && QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("a web page needs a display: test_hostilecontent_display runs this row");
        PlayFixture f;
        std::unique_ptr<HostileRow> row = makeRow(Kind(kind), content);
        const QString schedule = writeSchedule(f, *row);
        if (schedule.isEmpty())
            return;

        f.w->show();
        RowWatch watch([&f](QWidget *window) {
            return window == f.w.get() || qobject_cast<MainPlayBKLabel *>(window); // the program's own
        });
        QVERIFY(watch.memory.start());
        QElapsedTimer opening;
        opening.start();
        f.w->slotOpenSettingsDoc(schedule); // as start-up opens the schedule of the settings
        watch.figures.openMs = opening.elapsed();
        QVERIFY2(watch.figures.openMs < kOpenBudgetMs, qPrintable(watch.report()));
        watch.stalls.start();
        row->opened(f);
        if (QTest::currentTestFailed())
            return;
        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        QVERIFY(display && QTest::qWaitForWindowExposed(display, 20000));
        watch.figures.windowsShown = HostileWindows::viewableTopLevelWindows();

        ProjectTree *tree = openedTree(f);
        const quint64 rowsBefore = PlayLog::queuedRows();
        QElapsedTimer playing;
        playing.start();
        tree->slotStartPlay(tree->displayName);
        CommonPlayWindow *area = display->playWindows.value(0);
        QVERIFY(area);
        row->playing(f, area);
        if (QTest::currentTestFailed())
            return;
        // Counted without touching the database, which the GUI thread would wait for.
        QTRY_VERIFY_WITH_TIMEOUT(PlayLog::queuedRows() >= rowsBefore + row->rowCount(), row->rowsWithinMs);
        watch.figures.rowsMs = playing.elapsed();
        row->settled(f, area);
        if (QTest::currentTestFailed())
            return;
        watch.steadyPlay();
        tree->slotStopPlay(tree->displayName);
        row->stopped(f);
        if (QTest::currentTestFailed())
            return;

        watch.finish();
        qInfo("%s", qPrintable(watch.report()));
        const bool startsOnce = Kind(kind) == Kind::WebPage || Kind(kind) == Kind::Video || Kind(kind) == Kind::Music
                                || Kind(kind) == Kind::Office;
        const qint64 stallBudgetMs = startsOnce ? kOneTimeStartStallBudgetMs : kStallBudgetMs;
        const QStringList over = watch.overBudget(memoryBudgetMb, stallBudgetMs);
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("; "))));
        for (const auto &item : row->expected) {
            const QStringList results = PlayLogRows::loggedResults(item.first, f.clock.currentDate());
            QVERIFY2(results.mid(0, item.second.size()) == item.second,
                     qPrintable(QStringLiteral("%1: %2").arg(item.first, results.join(QLatin1Char(' ')))));
        }
    }

    // A long text file as an item: the window starts as quickly as without
    // it, and the text is held once (before, for 100 MB: the window came 3.3
    // to 6.8 s later, and memory peaked 416 MB higher). Its text is decoded
    // as start-up opens the schedule, some 10 ms a MB on a busy machine: 32 MB
    // keep the row short and its time clear of the bound. Under the sanitizer
    // each MB costs some 20 ms alone and four times that beside the busy suite
    // (2.4 s late for 32 MB there): that copy reads a quarter of the text, and
    // the copy without it is the one that guards the slow start.
    void aLongTextFileHoldsNeitherTheStartNorTheMemory()
    {
        if (!RowShard().isLast())
            QSKIP("the last copy of the test runs this one");
        const int megabytes = kSanitizerCpuScale > 1 ? 8 : 32;
        const qint64 textBytes = qint64(megabytes) * 1024 * 1024;
        TestEnvironment files; // the schedules outlive each start's own folder
        const QString shortText = writeTextSchedule(files.path("short.qvsc"), QStringLiteral("Hall"));
        const QString longText = writeTextSchedule(files.path("long.qvsc"), newsText(int(textBytes)));
        QVERIFY(!shortText.isEmpty() && !longText.isEmpty());

        // Two tries at most: a machine kept busy beside the test can hold one
        // start up by a second on its own; the slow start this guards against
        // is slow every time.
        StartFigures without, with;
        for (int tries = 0; tries < 2; ++tries) {
            without = startWith(shortText);
            if (QTest::currentTestFailed())
                return;
            with = startWith(longText);
            if (QTest::currentTestFailed())
                return;
            qInfo("viewable after %lld ms (%lld ms without the text), peak memory +%lld MB (+%lld MB without it)",
                  with.viewableMs, without.viewableMs, with.memoryMb, without.memoryMb);
            if (with.viewableMs - without.viewableMs < 1000 * kSanitizerCpuScale)
                break;
        }
        QVERIFY2(with.viewableMs - without.viewableMs < 1000 * kSanitizerCpuScale,
                 qPrintable(QString("the window came %1 ms later").arg(with.viewableMs - without.viewableMs)));
        const qint64 budgetMb = textBytes * 5 / 2 / (1024 * 1024) * kSanitizerMemoryScale;
        QVERIFY2(with.memoryMb - without.memoryMb <= budgetMb,
                 qPrintable(QString("the text added %1 MB").arg(with.memoryMb - without.memoryMb)));
    }

private:
    // Starts as start-up does with `schedule`, until its text has shown.
    StartFigures startWith(const QString &schedule)
    {
        StartFigures figures;
        PeakMemory memory;
        if (!memory.start()) {
            QTest::qFail("the peak memory cannot be measured", __FILE__, __LINE__);
            return figures;
        }
        TimeWithoutCoreWaits start; // a busy machine makes the GUI thread wait for a core: not counted
        start.start();
        PlayFixture f;
        f.w->slotOpenSettingsDoc(schedule);
        f.w->show();
        if (!QTest::qWaitForWindowExposed(f.w.get(), 20000)) {
            QTest::qFail("the main window never showed", __FILE__, __LINE__);
            return figures;
        }
        figures.viewableMs = start.elapsedMs();
        ProjectTree *tree = openedTree(f);
        const quint64 rowsBefore = PlayLog::queuedRows();
        tree->slotStartPlay(tree->displayName);
        // The short text ends after its second; the long one turns its pages, one a second.
        CommonPlayWindow *area
            = f.w->displayWindows.value(0) ? f.w->displayWindows.value(0)->playWindows.value(0) : nullptr;
        const auto shown = [&] {
            TextContentPlayer *player = area ? PictureItems::textPlayer(area) : nullptr;
            return PlayLog::queuedRows() > rowsBefore || (player && player->widget()->drawnPage >= 2);
        };
        if (!QTest::qWaitFor(shown, 20000)) {
            QTest::qFail("the text did not show", __FILE__, __LINE__);
            return figures;
        }
        tree->slotStopPlay(tree->displayName);
        figures.memoryMb = memory.growthMb();
        return figures;
    }

    // The schedule of one program with one area that the row fills; its path, or none when it was not made.
    QString writeSchedule(PlayFixture &f, HostileRow &row)
    {
        auto owned = GeneratedSchedules::wide(1);
        ProgramObject *program = owned->schedule().displayWindows.first().generalSegments.first()->programs.first();
        row.prepare(f, program, program->windows.first());
        const QString path = f.env.path("hostile.qvsc");
        if (QTest::currentTestFailed() || !GeneratedSchedules::save(*owned, path))
            return QString();
        return path;
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    HostileContentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostilecontent.moc"
