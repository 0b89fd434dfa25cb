// A text item's background as its panel sets it, read from the X server's
// pixels: a colour or a picture, tiled or stretched, over the whole area
// behind every text kind, in play and in the editor's preview; nothing where
// "Transparent" is set; and during a sliding entrance and exit the
// background moves with its text.

#include "playback/AreaEffects.h"
#include "support/PhonePhotos.h"
#include "support/PictureItems.h"
#include "support/PlayFixture.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace PictureItems;

namespace {

enum class Background { Red, PhotoStretched, PhotoTiled, Transparent };

const QColor kRed(220, 0, 0);
const QColor kProgramColour(0, 90, 90);

QImage screenOf(QWidget *display)
{
    return QGuiApplication::primaryScreen()->grabWindow(display->winId()).toImage();
}

bool isRed(const QColor &colour)
{
    return PhonePhotos::near(colour, kRed, 30);
}

// A short text at the area's top left, out of the way of the points read.
TextProperty dotText(Background background, const QString &photo)
{
    TextProperty block;
    block.text = QStringLiteral(".");
    block.fontFamily = loadFont();
    block.textColour = Qt::white;
    block.stayTime = 60;
    block.playDuration = QTime(0, 1, 0);
    block.completePlay = false;
    block.bgColour = kRed;
    block.bgIsColour = background == Background::Red || background == Background::Transparent;
    block.bgTransparent = background == Background::Transparent;
    block.bgPicture = block.bgIsColour ? QString() : photo;
    block.bgImageStyle = background == Background::PhotoTiled ? 0 : 1;
    return block;
}

// Where `rect` of the screen shows the background it should; why not, in `why`.
bool showsBackground(const QImage &shown, const QRect &rect, Background background, const QColor &outside, QString *why)
{
    const QImage area = shown.copy(rect);
    const QPoint corners[] = {{area.width() - 1, 0}, {0, area.height() - 1}, {area.width() - 1, area.height() - 1}};
    switch (background) {
    case Background::Red:
    case Background::Transparent: {
        const QColor expected = background == Background::Red ? kRed : outside;
        for (const QPoint &corner : corners) {
            if (!PhonePhotos::near(area.pixelColor(corner), expected, 30)) {
                *why
                    = QStringLiteral("%1 at %2,%3").arg(area.pixelColor(corner).name()).arg(corner.x()).arg(corner.y());
                return false;
            }
        }
        return true;
    }
    case Background::PhotoStretched:
        *why = PhonePhotos::describe(area);
        return PhonePhotos::showsUpright(area);
    case Background::PhotoTiled: {
        // Tiles of 64 x 32 from the top left: the one at 128, 64 shows the photo's four quarters.
        const QImage tile = area.copy(128, 64, 64, 32);
        *why = PhonePhotos::describe(tile);
        return PhonePhotos::showsUpright(tile);
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Background)

class TextBackgroundsTest : public QObject
{
    Q_OBJECT

private slots:
    void theBackgroundFillsTheAreaBehindTheText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Background>("background");
        QTest::addColumn<bool>("preview");
        QTest::newRow("plain pages on red") << QString(MediaKind::SimpleText) << Background::Red << false;
        QTest::newRow("a text file on red, in the preview") << QString(MediaKind::Txt) << Background::Red << true;
        QTest::newRow("a single row on a stretched photo")
            << QString(MediaKind::SingleRowText) << Background::PhotoStretched << false;
        QTest::newRow("a rolling text on a tiled photo")
            << QString(MediaKind::ScrollingText) << Background::PhotoTiled << false;
        QTest::newRow("a rolling text on a stretched photo, in the preview")
            << QString(MediaKind::ScrollingText) << Background::PhotoStretched << true;
        QTest::newRow("plain pages, transparent") << QString(MediaKind::SimpleText) << Background::Transparent << false;
    }

    void theBackgroundFillsTheAreaBehindTheText()
    {
        QFETCH(QString, kind);
        QFETCH(Background, background);
        QFETCH(bool, preview);
        QTemporaryDir dir;
        const QString photo = dir.filePath("photo.jpg");
        const QSize photoSize = background == Background::PhotoTiled ? QSize(64, 32) : QSize(400, 200);
        QVERIFY(PhonePhotos::writePhoto(photo, photoSize, 6));

        PlayFixture f;
        CommonWinObject *window = emptyWindow(f);
        window->x = 40;
        window->y = 40;
        window->width = 200;
        window->height = 100;
        QVLedMediaObject *item = addText(f, kind, dotText(background, photo));
        MainPlayBKLabel *display = f.w->displayWindows.value(0);
        QVERIFY(display);
        display->updateWindowGeometry(window); // as the editor places it
        if (preview) {
            f.w->checkProgram({window}, f.tree->curProgram, SegmentType::General);
            display->previewSimpleText(item);
        } else {
            f.tree->slotStartPlay(f.display);
        }
        // What shows through a transparent text: the display window's own colour.
        display->backgroundColour = kProgramColour;
        display->update();
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        QWidget *shownIn = area->window();
        shownIn->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownIn, 20000));
        const QRect rect(area->mapTo(shownIn, QPoint(0, 0)), area->size());
        const QPoint outsideOnDisplay(display->width() - 10, display->height() - 10);
        QVERIFY(!area->geometry().contains(outsideOnDisplay));
        const QPoint outside = display->mapTo(shownIn, outsideOnDisplay);

        QString why;
        QImage shown;
        const auto looksRight = [&] {
            shown = screenOf(shownIn);
            return showsBackground(shown, rect, background, shown.pixelColor(outside), &why);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(looksRight(), qPrintable(why), 20000);
        QCOMPARE(shown.pixelColor(outside), kProgramColour); // read where no area lies
    }

    // A text that slides in from the right and out to the left: its red
    // background goes along, half in the area while it moves.
    void theBackgroundMovesWithItsText()
    {
        PlayFixture f;
        CommonWinObject *window = emptyWindow(f);
        window->width = 200;
        window->height = 100;
        TextProperty block = dotText(Background::Red, QString());
        block.comingOn = block.goingOutOn = true;
        block.comingStyle = block.outStyle = 1;  // slide from the right; slide out to the left
        block.comingSpeed = block.outSpeed = 20; // 2 s
        addText(f, MediaKind::SimpleText, block);
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QWidget *shownIn = area->window();
        shownIn->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownIn, 20000));
        TextContentPlayer *player = textPlayer(area);
        QVERIFY(player);
        const QPoint left = area->mapTo(shownIn, QPoint(2, area->height() - 2));
        const QPoint right = area->mapTo(shownIn, QPoint(area->width() - 2, area->height() - 2));

        // Samples of the area's left and right edges while an effect runs.
        auto halfIn = [&](bool redOnTheLeft) {
            bool seen = false;
            while (player->effects()->isRunning() && !seen) {
                const QImage shown = screenOf(shownIn);
                seen = isRed(shown.pixelColor(left)) == redOnTheLeft && isRed(shown.pixelColor(right)) != redOnTheLeft;
                QTest::qWait(20);
            }
            return seen;
        };
        QVERIFY(player->effects()->isRunning());
        QVERIFY2(halfIn(false), "the background did not come in from the right with its text");
        QTRY_VERIFY_WITH_TIMEOUT(isRed(screenOf(shownIn).pixelColor(left)), 20000);
        player->pageTimeout(); // the page's stay is over: it slides out to the left
        QVERIFY(player->effects()->isRunning());
        QVERIFY2(halfIn(true), "the background did not leave to the left with its text");
    }
};

QTEST_MAIN(TextBackgroundsTest)
#include "test_textbackgrounds.moc"
