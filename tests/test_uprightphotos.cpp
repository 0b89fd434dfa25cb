// Phone photos upright on the screen wherever a picture from a file shows:
// an item's picture in play and in the editor's preview, an item's
// background picture and a program's background, read from the X server's
// pixels. The item's own rotation turns the photo as it is seen upright.

#include "support/PhonePhotos.h"
#include "support/PictureItems.h"
#include "support/PlayFixture.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureItems;

namespace {

enum class Where { ItemInPlay, ItemInPreview, ItemBackground, ProgramBackground };

QImage screenOf(QWidget *display)
{
    return QGuiApplication::primaryScreen()->grabWindow(display->winId()).toImage();
}

// True once the four corners of `rect` show something other than black.
bool somethingShows(const QImage &shown, const QRect &rect)
{
    for (const QColor &colour : PhonePhotos::cornerColours(shown, rect)) {
        if (colour.red() + colour.green() + colour.blue() < 60)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Where)

class UprightPhotosTest : public QObject
{
    Q_OBJECT

private slots:
    void aPhotoShowsUprightWhereverItShows_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("rotation");
        QTest::newRow("an item's picture in play, stored on its side") << Where::ItemInPlay << 6 << 0;
        QTest::newRow("an item's picture in play, stored mirrored") << Where::ItemInPlay << 2 << 0;
        QTest::newRow("an item's picture in the preview, stored upside down") << Where::ItemInPreview << 3 << 0;
        QTest::newRow("an item's picture turned half round, stored on its side") << Where::ItemInPlay << 8 << 2;
        QTest::newRow("an item's background picture") << Where::ItemBackground << 7 << 0;
        QTest::newRow("a program's background picture") << Where::ProgramBackground << 5 << 0;
    }

    void aPhotoShowsUprightWhereverItShows()
    {
        QFETCH(Where, where);
        QFETCH(int, orientation);
        QFETCH(int, rotation);
        QTemporaryDir dir;
        const QString photo = dir.filePath("photo.jpg");
        QVERIFY(PhonePhotos::writePhoto(photo, QSize(400, 200), orientation));

        PlayFixture f;
        CommonWinObject *window = emptyWindow(f);
        window->x = 60;
        window->y = 70;
        window->width = 200;
        window->height = 100;
        ImageProperty block;
        block.stayTime = 60;
        block.rotateAngle = rotation;
        if (where == Where::ItemBackground) {
            // A narrow picture in the middle leaves the background's corners in view.
            block.pixmap = filled({10, 100}, Qt::white);
            block.scaleType = 1;
            block.bgIsColour = false;
            block.bgPicture = photo;
        } else if (where == Where::ProgramBackground) {
            block.pixmap = filled({10, 10}, Qt::white);
        } else {
            block.path = photo;
        }
        QVLedMediaObject *item = addImage(f, block);
        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        QVERIFY(display);
        display->updateWindowGeometry(window); // as the editor places it

        if (where == Where::ItemInPlay || where == Where::ItemBackground) {
            f.tree->slotStartPlay(f.display);
        } else if (where == Where::ItemInPreview) {
            f.w->checkProgram({window}, f.tree->curProgram, SegmentType::General);
            display->previewImage(item);
        } else {
            f.tree->curProgram->bgPicture = photo;
            f.w->checkProgram({window}, f.tree->curProgram, SegmentType::General);
        }
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        QWidget *shownIn = area->window();
        shownIn->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownIn, 20000));
        const QRect rect = where == Where::ProgramBackground
                               ? QRect(display->mapTo(shownIn, QPoint(0, 0)), display->size())
                               : QRect(area->mapTo(shownIn, QPoint(0, 0)), area->size());
        QVERIFY(!area->geometry().contains(QPoint(40, 30))); // the program's corners are free

        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT(somethingShows(shown = screenOf(shownIn), rect), 20000);
        // Half round: the upright photo's bottom right comes to the top left.
        const QImage seen = rotation == 2 ? shown.copy(rect).mirrored(true, true) : shown.copy(rect);
        QVERIFY2(PhonePhotos::showsUpright(seen), qPrintable(PhonePhotos::describe(seen)));
    }
};

QTEST_MAIN(UprightPhotosTest)
#include "test_uprightphotos.moc"
