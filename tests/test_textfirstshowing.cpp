// Texts drawn at their stored size from the very first paint of their first
// showing, judged by the height of the glyphs on the screen's pixels: every
// text kind, in the editor's current display window and in one that is not
// its current tab. A first paint that took the widget's font before the
// layout applied the stored one drew the whole first page in the interface's
// small font, and pages are not painted again until they change.

#include "playback/content/TextContentPlayer.h"
#include "playback/textWidget.h"
#include "support/PlayFixture.h"

#include <QFontMetrics>
#include <QScreen>
#include <QtTest>

namespace {

// The rows of the image that hold red ink: their count, the glyphs' height.
int inkHeight(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class TextFirstShowingTest : public QObject
{
    Q_OBJECT

private slots:
    void glyphsHaveTheStoredSizeFromTheFirstPaint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("currentTab");
        for (const QString &kind : {QString(MediaKind::SimpleText), QString(MediaKind::Txt),
                                    QString(MediaKind::SingleRowText), QString(MediaKind::ScrollingText)}) {
            QTest::newRow(qPrintable(kind + ", current tab")) << kind << true;
            QTest::newRow(qPrintable(kind + ", another tab")) << kind << false;
        }
    }

    void glyphsHaveTheStoredSizeFromTheFirstPaint()
    {
        QFETCH(QString, kind);
        QFETCH(bool, currentTab);
        PlayFixture f;
        if (!currentTab)
            f.w->slotAddDisplayWindow(); // the new one is the current tab; the schedule's is not
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", 1, 60);
        window->width = 420;
        window->height = 120;
        QVLedMediaObject *item = window->media.value(0);
        item->kind = kind;
        item->text.text = QStringLiteral("HHHH");
        item->text.fontFamily = QStringLiteral("DejaVu Sans");
        item->text.fontSize = 36;
        item->text.textColour = Qt::red;
        item->text.bgColour = Qt::black;
        item->text.verticalAlign = 2;
        item->text.rollingSpeed = 0; // a rolling text that stands, so its glyphs can be measured
        item->text.playDuration = QTime(0, 1, 0);

        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        QVERIFY(area);
        QWidget *display = area->window();
        display->show();
        QVERIFY(QTest::qWaitForWindowExposed(display, 20000));
        auto *player = qobject_cast<TextContentPlayer *>(area->content().find(MediaFamily::Text));
        QVERIFY(player && player->widget());
        textWidget *text = player->widget();
        const int capHeight = QFontMetrics(text->font, text).capHeight();
        QVERIFY2(capHeight >= 20, qPrintable(QString::number(capHeight)));

        // What the screen shows, never a fresh rendering of the widget (which
        // would paint again, with the font the first paint left behind).
        const QRect onScreen(area->mapTo(display, QPoint(0, 0)), area->size());
        int height = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            (height
             = inkHeight(QGuiApplication::primaryScreen()->grabWindow(display->winId()).toImage().copy(onScreen)))
                > 0,
            20000);
        // Still the first page of the first showing.
        QCOMPARE(area->currentItem, item);
        QCOMPARE(text->page, 0);
        QVERIFY2(qAbs(height - capHeight) <= qMax(3, capHeight / 6),
                 qPrintable(
                     QStringLiteral("glyphs %1 px high, the stored font's capitals %2 px").arg(height).arg(capHeight)));
    }
};

QTEST_MAIN(TextFirstShowingTest)
#include "test_textfirstshowing.moc"
