// Video items in real play against a real libmpv, built once per program's
// back end: a never-previewed file lasts its length, a range plays from its
// start for its length, a missing file fails after a second and play goes
// on, pause and resume count against the length, and a player that has
// ended its item reports nothing more; a video shows on the screen in a
// display window that was made without OpenGL, as the program makes them;
// and a video still plays when the OpenGL context all windows share was
// made after the windows were up, as the first web page makes it.

#include "playback/MainPlayBKLabel.h"
#include "playback/OpenGlWindows.h"
#include "playback/SharedOpenGl.h"
#include "playback/content/ContentFactory.h"
#include "playback/video/PlayLabel.h"
#include "support/FakeContent.h"
#include "support/PlayFixture.h"
#include "support/VideoClips.h"
#include "support/VideoPlay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The rows once the first is written: the outgoing video's row ends when its
// picture leaves, at the next item's first picture, a moment after the area
// took that item. Rows of any date, for a run across midnight.
QList<QStringList> rowsOnceWritten()
{
    QList<QStringList> rows;
    (void)QTest::qWaitFor([&rows] {
        rows = PlayFixture::loggedRows();
        return !rows.isEmpty();
    }, 20000);
    return rows;
}

// Milliseconds from a row's begin to its end (same day).
qint64 spanOf(const QStringList &row)
{
    const QTime begin = QTime::fromString(row.value(4), "HH:mm:ss:zzz");
    const QTime end = QTime::fromString(row.value(5), "HH:mm:ss:zzz");
    return begin.isValid() && end.isValid() ? begin.msecsTo(end) : -1;
}

// A row's span holds the clip's own play (from `atLeastMs`) and no more than
// the test saw the item hold its area: a loaded machine may start a video
// late, and the row then begins as late as the item's stay.
QByteArray spanFits(const QStringList &row, qint64 atLeastMs, qint64 heldMs)
{
    const qint64 span = spanOf(row);
    if (span >= atLeastMs - 100 && span <= heldMs + 100)
        return QByteArray();
    return QStringLiteral("row %1: span %2 ms, clip %3 ms, held %4 ms")
        .arg(row.join(','))
        .arg(span)
        .arg(atLeastMs)
        .arg(heldMs)
        .toUtf8();
}

// How many colours the screen shows over `widget`: a test picture has many,
// an area before its video shows has one.
int coloursOnScreen(const QWidget *widget)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
                             .toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 0; x < shown.width(); x += 2)
            colours.insert(shown.pixel(x, y));
    }
    return colours.size();
}

} // namespace

class VideoAreaTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_three, m_four;

private slots:
    void initTestCase()
    {
        VideoClips::prepareLibmpv();
        m_three = m_dir.filePath("three.avi");
        m_four = m_dir.filePath("four.avi");
        QVERIFY(VideoClips::make(m_three, "testsrc2=size=64x48:rate=10", 3));
        QVERIFY(VideoClips::make(m_four, "testsrc2=size=64x48:rate=10", 4));
    }

    void aNeverPreviewedVideoLastsItsFile()
    {
        VideoPlay play({m_three, QString()});
        QElapsedTimer held;
        held.start();
        CommonPlayWindow *area = play.start();
        QVERIFY(area->currentItem == play.item(0));
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        const QList<QStringList> rows = rowsOnceWritten();
        const qint64 heldMs = held.elapsed();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(0), QStringLiteral("three.avi"));
        const QByteArray misfit = spanFits(rows.value(0), 3000, heldMs);
        QVERIFY2(misfit.isEmpty(), misfit.constData());
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
    }

    void aRangePlaysFromItsStartForItsLength()
    {
        VideoPlay play({m_four, QString()});
        VideoProperty &video = play.item(0)->video;
        video.rangeOn = true;
        video.startTime = QTime(0, 0, 1);
        video.endTime = QTime(0, 0, 2);
        video.duration = QTime(0, 0, 4);
        QElapsedTimer held;
        held.start();
        CommonPlayWindow *area = play.start();
        PlayLabel *player = area->videoPlayer();
        QVERIFY(player);
        QSignalSpy positions(player, &PlayLabel::sigProgressChange);
        QTRY_VERIFY_WITH_TIMEOUT(player->propertyText("time-pos").toDouble() >= 1.0, 20000);
        // the picture is drawn (the position can reach the range's start a moment before the output is up)
        QTRY_COMPARE_WITH_TIMEOUT(player->propertyText("vo-configured"), QStringLiteral("yes"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        // Its range: two seconds from 1 s, stopped at 3 s and not at the end of the file (4 s).
        const QStringList row = rowsOnceWritten().value(0);
        const qint64 heldMs = held.elapsed();
        const QByteArray misfit = spanFits(row, 2000, heldMs);
        QVERIFY2(misfit.isEmpty(), misfit.constData());
        double furthest = -1;
        for (const QList<QVariant> &position : positions)
            furthest = qMax(furthest, position.value(0).toDouble());
        QVERIFY2(furthest >= 1.0 && furthest < 3.5, qPrintable(QString::number(furthest)));
    }

    void aMissingFileFailsAfterASecondAndPlayGoesOn()
    {
        VideoPlay play({m_dir.filePath("missing.avi"), QString()});
        CommonPlayWindow *area = play.start();
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        const QList<QStringList> rows = rowsOnceWritten();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(0), QStringLiteral("missing.avi"));
        QCOMPARE(rows.value(0).value(6), QStringLiteral("failed"));
    }

    void pauseAndResumeCountAgainstTheLength()
    {
        VideoPlay play({m_four, QString()});
        play.item(0)->video.duration = QTime(0, 0, 4);
        CommonPlayWindow *area = play.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(0) && area->elapsedMs() >= 2500, 20000);
        area->pauseRealPlay();
        QVERIFY(area->videoPlayer()->paused);
        const qint64 remaining = 4000 - area->elapsedMs();
        QTest::qWait(1500); // stated wait: the paused item must not end
        QVERIFY(area->currentItem == play.item(0));
        area->resumeRealPlay();
        QElapsedTimer resumed;
        resumed.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        // What was left of its length, never less; a busy machine may end it
        // late, but not as late as a length counted from the start again.
        QVERIFY2(
            resumed.elapsed() >= remaining - 100 && resumed.elapsed() < remaining + 2000,
            qPrintable(QStringLiteral("%1 ms after the resume, %2 ms left").arg(resumed.elapsed()).arg(remaining)));
    }

    void nothingIsReportedAfterTheItemEnds()
    {
        VideoPlay play({m_four, QString()});
        play.item(0)->video.rangeOn = true;
        play.item(0)->video.endTime = QTime(0, 0, 1);
        CommonPlayWindow *area = play.start();
        PlayLabel *player = area->videoPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        QVERIFY(player->isHidden());
        QSignalSpy positions(player, &PlayLabel::sigProgressChange);
        QTest::qWait(800);
        QVERIFY(positions.isEmpty());
    }

    void aThrowingPlayerFactoryDoesNotStopPlay()
    {
        RecordingFactory factory;
        factory.refused << MediaFamily::Video;
        VideoPlay play({m_three, QString()});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot show video item three.avi"));
        CommonPlayWindow *area = play.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        QCOMPARE(rowsOnceWritten().value(0).value(6), QStringLiteral("failed"));
    }

    // Qt makes a GL surface's context anew when the surface changes window:
    // the file goes on from where it was, and the item ends as it should.
    void aVideoGoesOnWhenItsSurfaceIsMadeAgain()
    {
        VideoPlay play({m_four, QString()});
        QElapsedTimer held;
        held.start();
        CommonPlayWindow *area = play.start();
        PlayLabel *player = area->videoPlayer();
        auto *surface = player->findChild<QOpenGLWidget *>();
        if (!surface)
            QSKIP("this build draws its videos into a native window");
        QSignalSpy positions(player, &PlayLabel::sigProgressChange);
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty() && positions.last().value(0).toInt() >= 1, 20000);

        QWidget elsewhere;
        elsewhere.resize(100, 60);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere, 20000));
        surface->setParent(&elsewhere);
        surface->show();
        QTest::qWait(100);
        surface->setParent(player);
        surface->show();
        positions.clear();

        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        QVERIFY(!positions.isEmpty());
        QVERIFY2(positions.first().value(0).toInt() >= 1, "the file started again from its beginning");
        const QList<QStringList> rows = rowsOnceWritten();
        QCOMPARE(rows.size(), 1);
        const QByteArray misfit = spanFits(rows.value(0), 4000, held.elapsed());
        QVERIFY2(misfit.isEmpty(), misfit.constData());
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
    }

    void aVideoShowsInADisplayWindowMadeWithoutOpenGl()
    {
        OpenGlWindows::makeRasterUntilNeeded();
        struct AllowedAfter
        {
            ~AllowedAfter() { OpenGlWindows::allow(); } // the next tests make their windows as Qt does
        } allowedAfter;
        VideoPlay play({m_three, QString()});
        MainPlayBKLabel *display = play.f.w->displayWindows.value(0);
        QVERIFY(display);
        QVERIFY(QTest::qWaitForWindowExposed(display, 20000));
        QVERIFY(!OpenGlWindows::canShow(display));
        const QRect place = display->geometry();

        CommonPlayWindow *area = play.start();
        QVERIFY(OpenGlWindows::canShow(display));
        QVERIFY(display->isVisible());
        QCOMPARE(display->geometry(), place);
        QTRY_VERIFY_WITH_TIMEOUT(coloursOnScreen(area) >= 8, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        const QList<QStringList> rows = rowsOnceWritten();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
    }

    // Last: once made, the shared context stays for the rest of the process.
    void aVideoPlaysAfterTheSharedContextWasMadeLate()
    {
        QVERIFY(SharedOpenGl::ensure());
        VideoPlay play({m_three, QString()});
        CommonPlayWindow *area = play.start();
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == play.item(1), 20000);
        const QList<QStringList> rows = rowsOnceWritten();
        QCOMPARE(rows.size(), 1);
        // Its three seconds from its first frame on the screen, whole seconds
        // rounded down: a file that reaches its end a little before is 2.
        QVERIFY2(QStringList({"2", "3", "4"}).contains(rows.value(0).value(1)), qPrintable(rows.value(0).value(1)));
        QCOMPARE(rows.value(0).value(6), QStringLiteral("success"));
    }
};

QTEST_MAIN(VideoAreaTest)
#include "test_videoarea.moc"
