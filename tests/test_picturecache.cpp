// Reading pictures within a budget and keeping them: the size a picture is
// decoded at, the caps that refuse what cannot be shrunk while it is read,
// paths that are no regular file, and a cache that decodes a file once,
// again when it changes, and holds no more than its bound. A phone photo
// comes upright, at the size its upright picture needs.

#include "base/PictureCache.h"
#include "base/PictureFile.h"
#include "base/PictureRequest.h"
#include "support/HostilePictures.h"
#include "support/HostileProbes.h"
#include "support/PhonePhotos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

namespace {
// Asks the cache and, while the answer is Pending, waits up to a minute for any sigDecoded before
// asking again. Every signal, for this path or another, leads to one more ask. When a minute
// passes with no signal it gives back the last answer, still Pending.
PictureCache::Result settle(const QString &path, const QSize &cover)
{
    PictureCache &cache = PictureCache::instance();
    PictureCache::Result result = cache.picture(path, cover);
    QSignalSpy decoded(&cache, &PictureCache::sigDecoded);
    while (result.state == PictureCache::State::Pending && decoded.wait(60000))
        result = cache.picture(path, cover);
    return result;
}
} // namespace

class PictureCacheTest : public QObject
{
    Q_OBJECT

private slots:
    // The cache is one shared instance, so each test starts from an empty cache and no picture
    // held by an earlier test answers for it.
    void init() { PictureCache::instance().clear(); }

    void aPictureCoversWhereItShowsWithinTheCap_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("cover");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("its own size") << QSize(800, 600) << QSize() << QSize(800, 600);
        QTest::newRow("never larger than it is") << QSize(800, 600) << QSize(1920, 1080) << QSize(800, 600);
        // Both sides must cover, so the larger ratio wins: 400/3000 beats 400/4000, giving 4000 ×
        // 0.1333 = 533.3, rounded up to 534, by 400.
        QTest::newRow("shrunk, both sides covered") << QSize(4000, 3000) << QSize(400, 400) << QSize(534, 400);
        // 100/1001 beats 50/1001, so the square stays square at 100 × 100, with the 100 side met
        // rather than fallen short of.
        QTest::newRow("odd scale rounds up") << QSize(1001, 1001) << QSize(100, 50) << QSize(100, 100);
        // 4096 × 4096 is 16,777,216 pixels; the sliver below lands at the same count with a width
        // of 1, so the cap limits pixels, not the length of a side.
        QTest::newRow("huge, at its own size: the cap") << QSize(16000, 16000) << QSize() << QSize(4096, 4096);
        QTest::newRow("a cover beyond the cap") << QSize(30000, 30000) << QSize(8000, 8000) << QSize(4096, 4096);
        QTest::newRow("a sliver") << QSize(1, 1000000000) << QSize(100, 100) << QSize(1, 16777216);
    }

    void aPictureCoversWhereItShowsWithinTheCap()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, cover);
        QFETCH(QSize, decoded);
        const QSize size = PictureFile::decodeSize(source, cover);
        QCOMPARE(size, decoded);
        // Whatever the row, the decoded size never holds more pixels than the cap.
        QVERIFY(qint64(size.width()) * size.height() <= PictureFile::kMaxShownPixels);
    }

    // All eight ways a phone stores a photo: it comes upright, whole or shrunk
    // while it is read, and its sizes are those of the upright picture.
    void aPhotoComesUprightAsItsFileSays_data()
    {
        QTest::addColumn<int>("orientation");
        // A phone photo stores its orientation as one of eight values, 1 to 8, and each is written
        // and read here.
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("orientation %d", orientation) << orientation;
    }

    void aPhotoComesUprightAsItsFileSays()
    {
        QFETCH(int, orientation);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        // The picture is written so that, turned upright, it is 640 × 320; for the values that
        // turn it on its side it is stored 320 × 640.
        QVERIFY(PhonePhotos::writePhoto(path, QSize(640, 320), orientation));
        const PictureFile::Decoded whole = PictureFile::read(path, QSize());
        // sourceSize is the upright size, whatever shape the file stores.
        QCOMPARE(whole.sourceSize, QSize(640, 320));
        QCOMPARE(whole.image.size(), QSize(640, 320));
        QVERIFY2(PhonePhotos::showsUpright(whole.image), qPrintable(PhonePhotos::describe(whole.image)));
        // An area of the upright shape takes a quarter of it; one of the stored
        // shape would have taken the whole width of the picture on its side.
        const PictureFile::Decoded shrunk = PictureFile::read(path, QSize(160, 80));
        // 160 × 80 covers a quarter of each upright side.
        QCOMPARE(shrunk.image.size(), QSize(160, 80));
        QVERIFY2(PhonePhotos::showsUpright(shrunk.image), qPrintable(PhonePhotos::describe(shrunk.image)));
    }

    // What a format cannot shrink while reading is held whole for a moment:
    // only up to its cap. The header alone refuses the rest.
    void largePicturesAreShrunkOrRefusedByTheirHeader_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<bool>("decodes");
        // A PNG stored row by row can be shrunk as it is read, so 8000 × 8000 is never held whole.
        // An interlaced one must be held whole first: 2000 × 2000 at four bytes a pixel is 16 MB
        // and fits, while 8000 × 8000 is 256 MB and is refused.
        QTest::newRow("8000 x 8000, row by row: shrunk") << QSize(8000, 8000) << false << true;
        QTest::newRow("2000 x 2000 interlaced: whole, then shrunk") << QSize(2000, 2000) << true << true;
        QTest::newRow("8000 x 8000 interlaced: past the cap") << QSize(8000, 8000) << true << false;
        // 40000 × 40000 is refused from its header alone, before any row is read.
        QTest::newRow("40000 x 40000: past the source cap") << QSize(40000, 40000) << false << false;
    }

    void largePicturesAreShrunkOrRefusedByTheirHeader()
    {
        QFETCH(QSize, size);
        QFETCH(bool, interlaced);
        QFETCH(bool, decodes);
        QTemporaryDir dir;
        const QString path = dir.filePath("big.png");
        QVERIFY(HostilePictures::writeHugePng(path, size.width(), size.height(), qRgb(10, 20, 30), interlaced));
        // Only the memory the read itself adds is measured, from start() on.
        HostileProbes::PeakMemory memory;
        QVERIFY(memory.start());
        const PictureFile::Decoded decoded = PictureFile::read(path, QSize(300, 200));
        // The size from the header is given back even when the picture is refused.
        QCOMPARE(decoded.sourceSize, size);
        QCOMPARE(decoded.image.isNull(), !decodes);
        if (decodes) {
            QCOMPARE(decoded.image.size(), PictureFile::decodeSize(size, QSize(300, 200)));
            // The picture is one colour, so any pixel of the shrunk result, here one inside 300 ×
            // 200, keeps it.
            QCOMPARE(decoded.image.pixel(150, 150), qRgb(10, 20, 30));
        } else {
            // A refusal names the picture's size in its text, as "8000 x 8000 pixels".
            QVERIFY2(decoded.error.contains(QString("%1 x %2 pixels").arg(size.width()).arg(size.height())),
                     qPrintable(decoded.error));
        }
        // 2000 x 2000 whole is 16 MB; none of the others is ever held whole.
        QVERIFY2(memory.growthMb() < 40, qPrintable(QString("%1 MB").arg(memory.growthMb())));
    }

    // An SVG is drawn at the size asked for: its canvas costs nothing, what
    // it draws does (elements, what <use> repeats, nesting, embedded pictures).
    void anSvgIsJudgedByWhatItDraws_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("refusal"); // empty: it draws
        // The canvas is 50000 wide, yet drawn at the size asked for it costs no more than a small
        // one.
        QTest::newRow("a canvas of 50000 x 50000") << "simple"
                                                   << "";
        QTest::newRow("packed, a canvas of 50000 x 50000") << "packed"
                                                           << "";
        QTest::newRow("a small embedded picture") << "embedded 64 x 64"
                                                  << "";
        // Rows without their own branch below are written by writeCostlySvg from the content name.
        QTest::newRow("10^10 rectangles by <use>") << "<use> repeats"
                                                   << "with what <use> repeats";
        QTest::newRow("a <use> of what holds it") << "use loop"
                                                  << "repeats itself";
        QTest::newRow("60,000 elements") << "60,000 elements"
                                         << "more than 50000 elements";
        QTest::newRow("nested 100 deep") << "nested"
                                         << "nested more than 64 deep";
        QTest::newRow("an embedded 16000 x 16000 picture") << "an embedded 16000 x 16000 picture"
                                                           << "embedded pictures of more than";
        QTest::newRow("a picture named outside it") << "outside"
                                                    << "not an embedded picture";
    }

    void anSvgIsJudgedByWhatItDraws()
    {
        QFETCH(QString, content);
        QFETCH(QString, refusal);
        using namespace HostilePictures;
        QTemporaryDir dir;
        const QString path = dir.filePath("drawing.svg");
        const QByteArray red = "<rect width=\"100\" height=\"100\" fill=\"#0a141e\"/>";
        bool made = false;
        if (content == "simple") {
            made = writeSimpleSvg(path, 50000, qRgb(10, 20, 30));
        } else if (content == "packed") {
            // The plain drawing is written first, then packed with gzip under the SVG's own name,
            // so the reader must unpack it.
            made = writeSimpleSvg(path + ".plain", 50000, qRgb(10, 20, 30));
            QFile plain(path + ".plain");
            made = made && plain.open(QIODevice::ReadOnly) && writeGzip(path, plain.readAll());
        } else if (content == "embedded 64 x 64") {
            QVERIFY(writePicture(dir.filePath("small.png"), QSize(64, 64), QColor(10, 20, 30)));
            QFile small(dir.filePath("small.png"));
            QVERIFY(small.open(QIODevice::ReadOnly));
            made = writeSvg(path, "<image width=\"100\" height=\"100\" xlink:href=\"data:image/png;base64,"
                                      + small.readAll().toBase64() + "\"/>");
        } else if (content == "use loop") {
            // Group a holds a <use> of a, so following the <use> never ends.
            made = writeSvg(path, "<g id=\"a\">" + red + "<use xlink:href=\"#a\"/></g>");
        } else if (content == "nested") {
            // One hundred nested groups, past the limit of 64 the refusal names.
            made = writeSvg(path, QByteArray("<g>").repeated(100) + red + QByteArray("</g>").repeated(100));
        } else if (content == "outside") {
            // The picture is named by a file path rather than carried in the drawing as data, and
            // is refused without being opened.
            made = writeSvg(path, "<image width=\"100\" height=\"100\" xlink:href=\"/dev/zero\"/>");
        } else {
            made = writeCostlySvg(path, content);
        }
        QVERIFY(made);
        HostileProbes::PeakMemory memory;
        QVERIFY(memory.start());
        const PictureFile::Decoded decoded = PictureFile::read(path, QSize(300, 200));
        if (refusal.isEmpty()) {
            QVERIFY2(!decoded.image.isNull(), qPrintable(decoded.error));
            // The limit is 300 × 300, not 300 × 200: a drawing of another shape covering both
            // sides asked for may pass one of them.
            QVERIFY(decoded.image.width() * decoded.image.height() <= 300 * 300);
            // The middle pixel shows the colour the drawing fills with.
            QCOMPARE(decoded.image.pixel(decoded.image.width() / 2, decoded.image.height() / 2), qRgb(10, 20, 30));
        } else {
            QVERIFY(decoded.image.isNull());
            QVERIFY2(decoded.error.contains(refusal), qPrintable(decoded.error));
        }
        // The memory budget is scaled for sanitizer builds, which use more of it.
        QVERIFY2(memory.growthMb() < 40 * HostileProbes::kSanitizerMemoryScale,
                 qPrintable(QString("%1 MB").arg(memory.growthMb())));
    }

    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("folder") << "folder";
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("a link to /dev/zero") << "link";
    }

    // Each kind of path must be refused before its contents are read: a FIFO, a folder, a device,
    // and a link to a device.
    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath("picture.png");
        if (kind == "FIFO")
            QVERIFY(HostilePictures::makeFifo(path));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("picture.png"));
        else if (kind == "link")
            QVERIFY(HostilePictures::linkTo("/dev/zero", path));
        else
            path = kind;
        // The release object is made only for the FIFO and lives until the test ends.
        std::unique_ptr<HostilePictures::FifoRelease> release;
        if (kind == "FIFO")
            release = std::make_unique<HostilePictures::FifoRelease>(path, 10);
        // The read runs on a thread of its own, so a read that waits shows up after five seconds
        // as "the read waited".
        auto reading = std::async(std::launch::async, [&path] { return PictureFile::read(path, QSize(100, 100)); });
        QVERIFY2(reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready, "the read waited");
        const PictureFile::Decoded decoded = reading.get();
        QVERIFY(decoded.image.isNull());
        // All four kinds give the same error text.
        QCOMPARE(decoded.error, QString("it is not a regular file"));
    }

    void aFileIsDecodedOnceUntilItChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("shot.png");
        QVERIFY(HostilePictures::writePicture(path, QSize(400, 300), Qt::red));
        PictureCache &cache = PictureCache::instance();
        // Counts are checked against the value at the start of the test.
        const quint64 before = cache.decodesStarted();

        // Two areas ask while it is decoded, and again later, one for fewer pixels: one decode.
        QCOMPARE(cache.picture(path, QSize(200, 150)).state, PictureCache::State::Pending);
        QCOMPARE(cache.picture(path, QSize(200, 150)).state, PictureCache::State::Pending);
        QCOMPARE(settle(path, QSize(200, 150)).picture.size(), QSize(200, 150));
        // 100 × 75 needs fewer pixels than the 200 × 150 held, so the answer is Ready at once,
        // from the picture already held.
        QCOMPARE(settle(path, QSize(100, 75)).state, PictureCache::State::Ready);
        QCOMPARE(cache.decodesStarted(), before + 1);

        // More pixels are wanted: decoded again, at most at the picture's own size.
        QCOMPARE(settle(path, QSize(800, 600)).picture.size(), QSize(400, 300));
        QCOMPARE(cache.decodesStarted(), before + 2);

        // The file changes: the new picture is read, not the one held.
        QTest::qWait(20); // a new time of change, also on a coarse clock
        QVERIFY(HostilePictures::writePicture(path, QSize(40, 30), Qt::blue));
        const PictureCache::Result changed = settle(path, QSize(800, 600));
        // The new size and colour show that the file was read again, not the picture held.
        QCOMPARE(changed.picture.size(), QSize(40, 30));
        QCOMPARE(changed.picture.pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(cache.decodesStarted(), before + 3);
    }

    // A broken file is decoded and reported once; repaired, it shows.
    void aFailureIsToldOnceUntilTheFileChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.png");
        QVERIFY(HostilePictures::writeCorruptPicture(path));
        PictureCache &cache = PictureCache::instance();
        const quint64 before = cache.decodesStarted();
        const PictureCache::Result first = settle(path, QSize(100, 100));
        QCOMPARE(first.state, PictureCache::State::Failed);
        // firstFailure is set on the first answer only, so the failure can be reported once.
        QVERIFY(first.firstFailure);
        const PictureCache::Result again = cache.picture(path, QSize(100, 100));
        QCOMPARE(again.state, PictureCache::State::Failed);
        // Asked again, the cache gives the failure it holds, with firstFailure clear and no new
        // decode.
        QVERIFY(!again.firstFailure);
        QCOMPARE(cache.decodesStarted(), before + 1);

        // A new time of change, so the rewritten file is seen as changed.
        QTest::qWait(20);
        QVERIFY(HostilePictures::writePicture(path, QSize(10, 10), Qt::green));
        QCOMPARE(settle(path, QSize(100, 100)).state, PictureCache::State::Ready);

        // A missing file is told once too, and never handed to a worker.
        const QString missing = dir.filePath("gone.png");
        // A missing file is also told once. The count stays at two, one decode for the broken file
        // and one for the repaired one, so no worker was started for it.
        QVERIFY(cache.picture(missing, QSize()).firstFailure);
        QVERIFY(!cache.picture(missing, QSize()).firstFailure);
        QCOMPARE(cache.decodesStarted(), before + 2);
    }

    void theCacheHoldsNoMoreThanItsBound()
    {
        QTemporaryDir dir;
        PictureCache &cache = PictureCache::instance();
        // Each picture is 4096 × 4096 at four bytes a pixel, 67,108,864 bytes. After every decode
        // the bytes held stay within the bound.
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QString("big%1.png").arg(i));
            QVERIFY(HostilePictures::writeHugePng(path, 4096, 4096, qRgb(i, 0, 0)));
            const PictureCache::Result result = settle(path, QSize()); // 64 MB each
            QCOMPARE(result.picture.size(), QSize(4096, 4096));
            QVERIFY(cache.bytesHeld() <= PictureCache::kMaxBytes);
        }
        // Two pictures are held after the third: the first was dropped to make room.
        QCOMPARE(cache.bytesHeld(), 2 * 4096LL * 4096 * 4); // the first went
        // big0 was dropped, so asking for it starts a new decode.
        QCOMPARE(cache.picture(dir.filePath("big0.png"), QSize()).state, PictureCache::State::Pending);
    }

    // A request waits for its decode, and hears nothing of a picture it no longer wants.
    void aRequestSettlesOnceForWhatItWantsNow()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.png");
        const QString second = dir.filePath("second.png");
        QVERIFY(HostilePictures::writePicture(first, QSize(50, 50), Qt::red));
        QVERIFY(HostilePictures::writePicture(second, QSize(60, 60), Qt::blue));
        PictureRequest request(QStringLiteral("picture"), nullptr);
        QList<PictureCache::Result> settled;
        connect(&request, &PictureRequest::sigSettled, this,
                [&settled](const PictureCache::Result &result) { settled << result; });
        // The request first wants one file, then another, before either is decoded.
        QCOMPARE(request.want(first, QSize()).state, PictureCache::State::Pending);
        QCOMPARE(request.want(second, QSize()).state, PictureCache::State::Pending);
        // It settles once, for the second file, the one it wants now.
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 20000);
        QCOMPARE(settled.first().picture.size(), QSize(60, 60));
        // A late answer for the first file would show up in this wait; none may.
        QTest::qWait(100);
        QCOMPARE(settled.size(), 1);
        // After forget and an emptied cache, the request wants the first file again and forgets it
        // while it is decoded.
        request.forget();
        PictureCache::instance().clear();
        QCOMPARE(request.want(first, QSize()).state, PictureCache::State::Pending);
        request.forget();
        // Nothing settles for a decode the request has forgotten.
        QTest::qWait(300);
        QCOMPARE(settled.size(), 1);
    }
};

QTEST_MAIN(PictureCacheTest)
#include "test_picturecache.moc"
