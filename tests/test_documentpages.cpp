// A document whose pages come slowly, read from the X server's pixels: its
// first page waits for the document to be made, a page drawn slowly waits
// for its drawing, and each shows for its whole stay once it is there; the
// page before stays on the screen meanwhile, never black.

#include "support/PictureItems.h"

#include <QScreen>
#include <QThread>
#include <QtTest>

using namespace PictureItems;

namespace {

// Pages of one colour each; drawing the second takes longer than a page's stay.
class SlowPages : public PicturePages
{
public:
    using PicturePages::PicturePages;
    QImage render(int index, const QSize &size, Qt::AspectRatioMode mode) const override
    {
        if (index == 1)
            QThread::msleep(2600);
        return PicturePages::render(index, size, mode);
    }
};

QList<QImage> colouredPages(const QList<QColor> &colours)
{
    QList<QImage> pages;
    for (const QColor &colour : colours) {
        QImage page(60, 80, QImage::Format_RGB32);
        page.fill(colour);
        pages << page;
    }
    return pages;
}

// A colour seen on the screen from `from` to `to` (ms since the watch began).
struct Run
{
    QColor colour;
    qint64 from = 0;
    qint64 to = 0;
};

} // namespace

class DocumentPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void eachPageShowsForItsWholeStay()
    {
        PlayFixture f;
        Clock::install(nullptr); // the pages come on the real clock
        CommonWinObject *window = emptyWindow(f, 2);
        window->width = 200;
        window->height = 100;
        ImageProperty document;
        document.path = QStringLiteral("/documents/slides.pptx");
        document.stayTime = 2;
        document.pages = DocumentPages::preparing();
        addImage(f, document, MediaKind::Office);
        ImageProperty after;
        after.path = QStringLiteral("/pictures/after.png");
        after.stayTime = 2;
        after.pixmap = filled({40, 20}, Qt::yellow);
        addImage(f, after);

        const DocumentPages pages = f.tree->curCommonWin->media.value(0)->image.pages;
        QTimer::singleShot(1500, [pages] {
            pages.setReady(std::make_shared<SlowPages>(colouredPages({Qt::red, Qt::green, Qt::blue})));
        });
        QElapsedTimer watch;
        watch.start();
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        QVERIFY(QTest::qWaitForWindowExposed(area->window(), 20000));
        QList<Run> runs;
        const auto sample = [&] {
            const QPoint middle = area->mapToGlobal(area->rect().center());
            const QColor seen = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, middle.x(), middle.y(), 1, 1)
                                    .toImage()
                                    .pixelColor(0, 0);
            const qint64 now = watch.elapsed();
            if (runs.isEmpty() || runs.last().colour != seen)
                runs.append(Run{seen, now, now});
            runs.last().to = now;
            return seen == QColor(Qt::yellow);
        };
        QTRY_VERIFY_WITH_TIMEOUT(sample(), 30000);
        f.tree->slotStopPlay(f.display);

        QStringList seen;
        for (const Run &run : runs)
            seen << QStringLiteral("%1 %2-%3 ms").arg(run.colour.name()).arg(run.from).arg(run.to);
        const QString told = seen.join(", ");
        // The pages in order, straight from one to the next, each for its stay.
        QList<QColor> order;
        for (const Run &run : runs)
            if (run.colour != QColor(Qt::black) || !order.isEmpty())
                order << run.colour;
        QVERIFY2(order == (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow}), qPrintable(told));
        for (int i = runs.size() - 4; i < runs.size() - 1; ++i) {
            // Sampled: a run is seen from its first sample to its last, up to a sample's time short.
            const qint64 shown = runs.value(i + 1).from - runs.value(i).from;
            QVERIFY2(shown >= 1900, qPrintable(told));
        }
        const QList<QStringList> rows = PlayFixture::loggedRows();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first().value(0), QStringLiteral("slides.pptx"));
        QCOMPARE(rows.first().value(6), QStringLiteral("success"));
    }
};

QTEST_MAIN(DocumentPagesTest)
#include "test_documentpages.moc"
