// The clocks and the count timer on a clock that stands still: offsets across
// midnight, 12-hour rows, date lines, multi-row bands, the analog hands, and
// a count that holds at its ends and while paused, and the background rule
// the clocks, the count timer and the weather window share.

#include "base/Clock.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "playback/content/AnalogClockWidget.h"
#include "playback/content/ClockPlayers.h"
#include "playback/content/ClockTexts.h"
#include "playback/content/ContentBackground.h"
#include "playback/content/DigitalTimerWin.h"
#include "playback/content/digitalClockWidget.h"
#include "support/PlayFixture.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {
// Every fixed date below is built from this Sunday, 6 December 2026, so weekday names can be
// checked.
const QDate Sunday(2026, 12, 6);

// A digital clock showing every part, ticked once at `moment`.
struct TickedClock
{
    // Members are built in declaration order, so the manual clock exists before the widget. It is
    // installed in the body, once both exist.
    explicit TickedClock(const QDateTime &moment) : clock(moment) { Clock::install(&clock); }
    // The destructor body runs before the members are destroyed, so the global clock is cleared
    // while the manual clock still exists.
    ~TickedClock() { Clock::install(nullptr); }
    // Calls the widget's timer slot directly, so a test sees exactly one update at the fixed
    // moment without waiting on a real timer.
    void tick() { widget.slotTimeout(); }

    ManualClock clock;
    digitalClockWidget widget{nullptr};
};

QTime ms(int msecs)
{
    // Milliseconds since midnight as a time. For example, ms(4900) is 00:00:04.900.
    return QTime::fromMSecsSinceStartOfDay(msecs);
}
} // namespace

class ClocksTest : public QObject
{
    Q_OBJECT

private slots:
    // As the rows show, mode 0 moves the time ahead by the offset and mode 1 moves it back. The
    // date and weekday follow the shifted time, not the clock's own time.
    void offsetsMoveDateAndWeekdayAcrossMidnight_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QTime>("offset");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("week");

        QTest::newRow("ahead past midnight, Sunday to Monday")
            << QDateTime(Sunday, QTime(23, 30)) << 0 << QTime(1, 0) << "00:30:00"
            << "2026/12/07"
            << "Monday";
        // 23:00 plus one hour lands on 00:00:00, which already belongs to Monday the 7th.
        QTest::newRow("ahead to exactly midnight is the next day")
            << QDateTime(Sunday, QTime(23, 0)) << 0 << QTime(1, 0) << "00:00:00"
            << "2026/12/07"
            << "Monday";
        QTest::newRow("behind past midnight")
            << QDateTime(Sunday.addDays(1), QTime(0, 5)) << 1 << QTime(0, 10) << "23:55:00"
            << "2026/12/06"
            << "Sunday";
        // 00:00:30 on 1 January minus one minute is 23:59:30 on 31 December 2025, a Wednesday, so
        // the year, month and day all roll back.
        QTest::newRow("behind from New Year's morning into the old year")
            << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 30)) << 1 << QTime(0, 1) << "23:59:30"
            << "2025/12/31"
            << "Wednesday";
        // An invalid QTime and a mode other than 0 or 1 both leave the time as it is.
        QTest::newRow("an invalid offset is none") << QDateTime(Sunday, QTime(0, 30)) << 0 << QTime() << "00:30:00"
                                                   << "2026/12/06"
                                                   << "Sunday";
        QTest::newRow("an unknown mode is none") << QDateTime(Sunday, QTime(12, 0)) << 2 << QTime(5, 0) << "12:00:00"
                                                 << "2026/12/06"
                                                 << "Sunday";
    }

    void offsetsMoveDateAndWeekdayAcrossMidnight()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, mode);
        QFETCH(QTime, offset);
        QFETCH(QString, time);
        QFETCH(QString, date);
        QFETCH(QString, week);
        TickedClock c(now);
        c.widget.timeDiffMode = mode;
        c.widget.timeDiff = offset;
        c.tick();
        QCOMPARE(c.widget.timeLine, time);
        QCOMPARE(c.widget.dateLine, date);
        QCOMPARE(c.widget.weekText, week);

        // The analog widget reads the same manual clock, which c still has installed, and must
        // shift its time the same way.
        AnalogClockWidget analog(nullptr);
        analog.timeDiffMode = mode;
        analog.timeDiff = offset;
        analog.slotTimeout();
        QCOMPARE(analog.shownTime.toString("HH:mm:ss"), time);
        QCOMPARE(analog.weekText, week);
        // mid(5) drops the "yyyy/" part, so "2026/12/07" becomes "12/07".
        QCOMPARE(analog.dateText, date.mid(5)); // "MM/dd"
    }

    // Noon starts the afternoon, and a 12-hour clock shows 12 in the hour after midnight and after noon.
    void halfDayAtNoonAndMidnight_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("hour12");
        QTest::addColumn<QString>("line");
        // Each moment gives two rows, named like "13:05 12h" and "13:05 24h". The 24-hour line
        // keeps the hour as it is but still takes the AM or PM suffix, which turns at 12:00.
        const struct
        {
            QTime now;
            const char *twelve, *twentyFour;
        } cases[] = {
            {QTime(0, 5), "12:05AM", "00:05AM"},  {QTime(11, 59), "11:59AM", "11:59AM"},
            {QTime(12, 0), "12:00PM", "12:00PM"}, {QTime(12, 5), "12:05PM", "12:05PM"},
            {QTime(13, 5), "01:05PM", "13:05PM"}, {QTime(9, 30), "09:30AM", "09:30AM"},
        };
        for (const auto &c : cases) {
            const QString at = c.now.toString("HH:mm");
            QTest::newRow(qPrintable(at + " 12h")) << c.now << true << QString(c.twelve);
            QTest::newRow(qPrintable(at + " 24h")) << c.now << false << QString(c.twentyFour);
        }
    }

    void halfDayAtNoonAndMidnight()
    {
        QFETCH(QTime, now);
        QFETCH(bool, hour12);
        QFETCH(QString, line);
        TickedClock c(QDateTime(Sunday, now));
        c.widget.hour12 = hour12;
        // Seconds and every date part are off and the clock is multi-row, so the time is the only
        // line shown.
        c.widget.secondOn = false;
        c.widget.multiRow = true;
        c.widget.yearOn = c.widget.monthOn = c.widget.dayOn = c.widget.weekOn = false;
        c.tick();
        QCOMPARE(c.widget.shownLines(), QStringList{line});
        // The hour text is always two digits, whether it shows "12", "09" or "13".
        QCOMPARE(c.widget.hourText.size(), 2);
    }

    void dateLines_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("year");
        QTest::addColumn<bool>("month");
        QTest::addColumn<bool>("day");
        QTest::addColumn<bool>("twoDigit");
        QTest::addColumn<QString>("line");
        // Style 0 is year/month/day, 1 is day/month/year and 2 is month/day/year. twoDigit
        // shortens the year to "26".
        QTest::newRow("year month day") << 0 << true << true << true << false << "2026/12/06";
        QTest::newRow("day month year, two-digit") << 1 << true << true << true << true << "06/12/26";
        QTest::newRow("month day year") << 2 << true << true << true << false << "12/06/2026";
        // Parts that are off are left out together with their strokes, so no line starts or ends
        // with "/".
        QTest::newRow("only the year: no trailing stroke") << 0 << true << false << false << false << "2026";
        QTest::newRow("month and year, day left out") << 1 << true << true << false << false << "12/2026";
        QTest::newRow("every part off") << 0 << false << false << false << false << "";
        // A style other than 0 to 2 gives no date line, even with every part on.
        QTest::newRow("unknown style") << 3 << true << true << true << false << "";
    }

    void dateLines()
    {
        QFETCH(int, style);
        QFETCH(bool, year);
        QFETCH(bool, month);
        QFETCH(bool, day);
        QFETCH(bool, twoDigit);
        QFETCH(QString, line);
        TickedClock c(QDateTime(Sunday, QTime(8, 0)));
        c.widget.dateStyle = style;
        c.widget.yearOn = year;
        c.widget.monthOn = month;
        c.widget.dayOn = day;
        c.widget.twoDigit = twoDigit;
        c.tick();
        QCOMPARE(c.widget.dateLine, line);
    }

    void timeLinesDropWhatIsOff_data()
    {
        QTest::addColumn<bool>("hour");
        QTest::addColumn<bool>("minute");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << true << true << true << "14:07:09";
        QTest::newRow("no seconds") << true << true << false << "14:07";
        QTest::newRow("hours alone") << true << false << false << "14";
        QTest::newRow("minutes and seconds") << false << true << true << "07:09";
        QTest::newRow("none") << false << false << false << "";
    }

    void timeLinesDropWhatIsOff()
    {
        QFETCH(bool, hour);
        QFETCH(bool, minute);
        QFETCH(bool, second);
        QFETCH(QString, line);
        TickedClock c(QDateTime(Sunday, QTime(14, 7, 9)));
        c.widget.hourOn = hour;
        c.widget.minuteOn = minute;
        c.widget.secondOn = second;
        // The AM/PM suffix is off, so the line holds only the time parts. Parts that are off
        // disappear together with their colons.
        c.widget.amPmOn = false;
        c.tick();
        QCOMPARE(c.widget.timeLine, line);
    }

    void singleLineAndMultiRowBands()
    {
        TickedClock c(QDateTime(Sunday, QTime(14, 7, 9)));
        // With no fixed text and the weekday and AM/PM off, the single line is the date and then
        // the time, spaced by the widget itself.
        c.widget.setItemText(QString());
        c.widget.weekOn = false;
        c.widget.amPmOn = false;
        c.tick();
        QCOMPARE(c.widget.shownLines(), QStringList{"  2026/12/06    14:07:09 "});
        // shownLines is read again without another tick, so switching to multi-row regroups the
        // lines already made.
        c.widget.multiRow = true;
        // no fixed text, no weekday: two rows
        QCOMPARE(c.widget.shownLines(), (QStringList{"2026/12/06", "14:07:09"}));
        // The fixed text takes a leading space, and the rows come in the order text, date,
        // weekday, time.
        c.widget.setItemText("Hall");
        c.widget.weekOn = true;
        c.tick();
        QCOMPARE(c.widget.shownLines(), (QStringList{" Hall", "2026/12/06", "Sunday", "14:07:09"}));

        // Equal gaps: (100 - 2 * 20) / 3 = 20
        QCOMPARE(ClockTexts::bandTops(100, 20, 2), (QVector<int>{20, 60}));
        // Four rows of 20 in 100 leave (100 - 80) / 5 = 4 per gap, so the tops are 4, 28, 52 and
        // 76. No rows give no tops.
        QCOMPARE(ClockTexts::bandTops(100, 20, 4), (QVector<int>{4, 28, 52, 76}));
        QCOMPARE(ClockTexts::bandTops(100, 20, 0), QVector<int>{});
    }

    void analogClockAtHalfPastTen()
    {
        TestEnvironment env;
        ManualClock clock(QDateTime(Sunday, QTime(10, 30, 0)));
        Clock::install(&clock);
        AnalogClockWidget analog(nullptr);
        analog.resize(200, 200);
        analog.setStyleSheet("background:black");
        analog.dateOn = false;
        // The hour hand, the other hands and the scales each get their own colour, so single
        // pixels below can tell them apart.
        analog.hourHandColour = Qt::red;
        analog.minuteHandColour = analog.secondHandColour = Qt::blue;
        analog.timeScaleColour = analog.minuteScaleColour = Qt::green;
        analog.slotTimeout();
        // The clock is uninstalled once the slot has stored the time it shows.
        Clock::install(nullptr);

        // At 10:30:00 the hour hand sits at 10.5 × 30 = 315 degrees, the minute hand at 30 × 6 =
        // 180 degrees and the second hand at 0 degrees, counted clockwise from twelve.
        const ClockTexts::HandAngles angles = ClockTexts::handAngles(analog.shownTime);
        QCOMPARE(angles.hour, 315.0);
        QCOMPARE(angles.minute, 180.0);
        QCOMPARE(angles.second, 0.0);

        // The widget is 200 by 200, so its centre is (100, 100).
        const QImage image = analog.grab().toImage();
        // 20 units out from the centre towards half past ten, and the mirror points.
        auto colourAt = [&](int dx, int dy) { return QColor(image.pixel(100 + dx, 100 + dy)); };
        auto reddish = [&](int dx, int dy) { return colourAt(dx, dy).red() > 150 && colourAt(dx, dy).blue() < 50; };
        // (-14, -14) is about 20 units up and to the left of the centre, along 315 degrees. The
        // mirror points to the upper right and lower right must not be red.
        QVERIFY(reddish(-14, -14));
        QVERIFY(!reddish(14, -14));
        QVERIFY(!reddish(14, 14));
        QVERIFY(colourAt(0, 20).blue() > 150); // the minute hand points down
    }

    void countTimerHoldsAtItsEnds()
    {
        QTime value(0, 0, 5);
        // Mode 0 counts down one tenth of a second per step, so 5.000 s becomes 4.900 s.
        value = DigitalTimerWin::nextValue(value, QTime(0, 0, 5), 0);
        QCOMPARE(value, ms(4900));
        QCOMPARE(DigitalTimerWin::lcdText(value), QString("00:00:04:9")); // the tenths, on ten digits
        // Sixty more steps would take 6 s off 4.9 s. The count stops at zero instead of going
        // below it.
        for (int i = 0; i < 60; ++i)
            value = DigitalTimerWin::nextValue(value, QTime(0, 0, 5), 0);
        QCOMPARE(value, QTime(0, 0)); // never 23:59:59.9

        QTime up(0, 0);
        // Mode 1 counts up from zero. Sixty steps would reach 6 s, but the count stops at the 5 s
        // length.
        for (int i = 0; i < 60; ++i)
            up = DigitalTimerWin::nextValue(up, QTime(0, 0, 5), 1);
        QCOMPARE(up, QTime(0, 0, 5));
        // An unknown mode leaves the value unchanged.
        QCOMPARE(DigitalTimerWin::nextValue(ms(1200), QTime(0, 0, 5), 7), ms(1200));
    }

    void countTimerPlaysPausesAndResumes()
    {
        TestEnvironment env;
        QWidget area;
        area.resize(480, 200);
        DigitalTimerPlayer player(&area);
        player.placeIn(QRect(0, 0, 480, 200));
        QVLedMediaObject item;
        item.kind = MediaKind::DigitalTimer;
        item.digitalTimer.length = QTime(0, 0, 5);
        item.digitalTimer.countMode = 0;
        item.digitalTimer.numberColour = QColor(0, 255, 0);
        player.show(&item, ContentPlayer::Purpose::RealPlay, 1);
        DigitalTimerWin *timer = player.timer();
        QVERIFY(timer && !timer->isHidden());
        QVERIFY(timer->tickTimer->isActive());
        // The tick interval is 100 ms, matching the tenth-of-a-second step of nextValue.
        QCOMPARE(timer->tickTimer->interval(), 100);
        timer->slotTimeout();
        QCOMPARE(timer->value, ms(4900));
        // The item's digit colour ends up in the widget's style sheet.
        QVERIFY(timer->styleSheet().contains("color:rgb(0,255,0);"));

        player.pause();
        QVERIFY(!timer->tickTimer->isActive());
        // 250 ms covers two ticks at 100 ms, so an unchanged value shows that the paused timer did
        // not step.
        QTest::qWait(250);
        QCOMPARE(timer->value, ms(4900));
        player.resume();
        QVERIFY(timer->tickTimer->isActive());

        item.digitalTimer.countMode = 1;
        // Showing the item again, now counting up, restarts the value at zero on the same widget.
        player.show(&item, ContentPlayer::Purpose::Preview, 0);
        QCOMPARE(timer->value, QTime(0, 0));
        player.stop();
        QVERIFY(timer->isHidden());
        QVERIFY(!timer->tickTimer->isActive());
    }

    void countTimerKeepsItsBackgroundUnderTheDigitColour()
    {
        TestEnvironment env;
        QWidget area;
        DigitalTimerPlayer player(&area);
        QVLedMediaObject item;
        item.kind = MediaKind::DigitalTimer;
        item.digitalTimer.bgIsColour = true;
        item.digitalTimer.bgColour = QColor(1, 2, 3);
        player.show(&item, ContentPlayer::Purpose::Preview, 0);
        // Two ticks run so that a tick which rewrote the style sheet would show up. The sheet must
        // still start with the background colour and end with the digit colour.
        player.timer()->slotTimeout();
        player.timer()->slotTimeout();
        QVERIFY(player.timer()->styleSheet().startsWith("background:rgb(1,2,3);"));
        QVERIFY(player.timer()->styleSheet().endsWith("color:rgb(255,0,0);"));
    }

    void clocksTickOnlyWhileTheirItemShows()
    {
        TestEnvironment env;
        QWidget area;
        DigitalClockPlayer digital(&area);
        AnalogClockPlayer analog(&area);
        // The player creates its clock widget only when it first shows an item.
        QCOMPARE(digital.view(), nullptr); // nothing made before the first item
        QVLedMediaObject item;
        item.kind = MediaKind::DigitalClock;
        item.digitalClock.fixedText = "Lobby";
        item.digitalClock.bgIsColour = false;
        item.digitalClock.bgPicture = "/pictures/sea.png";
        item.digitalClock.bgImageStyle = 1;
        digital.show(&item, ContentPlayer::Purpose::RealPlay, 1);
        // The fixed text gains a leading space.
        QCOMPARE(digital.clock()->fixedText, QString(" Lobby"));
        QCOMPARE(digital.clock()->styleSheet(), QString("background:transparent;")); // the picture is painted
        QVERIFY(digital.clock()->tickTimer->isActive());
        digital.pause();
        QVERIFY(!digital.clock()->tickTimer->isActive());
        digital.resume();
        QVERIFY(digital.clock()->tickTimer->isActive());
        // stop both halts the tick and hides the clock.
        digital.stop();
        QVERIFY(!digital.clock()->tickTimer->isActive());
        QVERIFY(digital.clock()->isHidden());

        item.kind = MediaKind::AnalogClock;
        item.analogClock.bgTransparent = true;
        item.analogClock.text = "Hall";
        analog.show(&item, ContentPlayer::Purpose::Preview, 0);
        // A transparent analog background gives the sheet without a trailing semicolon, which is
        // also what the transparent row of theBackgroundRule expects.
        QCOMPARE(analog.clock()->styleSheet(), QString("background:transparent"));
        QCOMPARE(analog.clock()->text, QString("Hall"));
        // The analog clock ticks every 500 ms.
        QCOMPARE(analog.clock()->tickTimer->interval(), 500);
        analog.stop();
        QVERIFY(!analog.clock()->tickTimer->isActive());
    }

    // One background rule for the clocks, the count timer and the weather
    // window; only the clocks show another picture style as their pixmap. A
    // picture is never named in the style sheet: it is decoded in the
    // background and painted under the label, tiled or stretched.
    void theBackgroundRule_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("isColour");
        QTest::addColumn<int>("imageStyle");
        QTest::addColumn<bool>("pixmapAllowed");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("pixmap");
        QTest::addColumn<QColor>("seenAt12"); // invalid: nothing painted under the label
        const QColor blue(Qt::blue), yellow(Qt::yellow);
        // Transparency wins over the colour: the sheet is transparent and nothing is painted under
        // the label.
        QTest::newRow("transparent over a colour")
            << true << true << 0 << true << "background:transparent" << false << QColor();
        // A colour goes into the sheet whatever the image style is.
        QTest::newRow("a colour") << false << true << 1 << true << "background:rgb(10,200,30);" << false
                                  << QColor(10, 200, 30);
        // With isColour off, a picture leaves the sheet transparent and is painted under the
        // label.
        QTest::newRow("a tiled picture") << false << false << 0 << true << "background:transparent;" << false
                                         << yellow; // x 12 is x 4 of the second tile
        // pixmapAllowed is false here, which shows that a stretched picture is painted whichever
        // OtherStyles is passed.
        QTest::newRow("a stretched picture") << false << false << 1 << false << "background:transparent;" << false
                                             << blue; // x 12 of 40 is in the left half
        // Style 2 with SetPixmap gives no sheet and shows the picture as the label's pixmap.
        QTest::newRow("another style: the clock's pixmap")
            << false << false << 2 << true << QString() << true << QColor();
        // With NoBackground the same style gives neither a sheet nor a pixmap, so the pixmap the
        // previous item left is cleared.
        QTest::newRow("another style: no weather background")
            << false << false << 2 << false << QString() << false << QColor();
    }

    void theBackgroundRule()
    {
        QFETCH(bool, transparent);
        QFETCH(bool, isColour);
        QFETCH(int, imageStyle);
        QFETCH(bool, pixmapAllowed);
        QFETCH(QString, sheet);
        QFETCH(bool, pixmap);
        QFETCH(QColor, seenAt12);
        TestEnvironment env;
        // The name contains a space and parentheses, which a url() in a style sheet would need
        // quoted.
        const QString picture = env.path("sea (1).png"); // left half blue, right half yellow
        // An 8 by 8 picture: columns 0 to 3 are blue and columns 4 to 7 are yellow.
        QImage sea(8, 8, QImage::Format_RGB32);
        sea.fill(Qt::blue);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                sea.setPixelColor(x, y, Qt::yellow);
        QVERIFY(sea.save(picture));
        BackgroundFields fields;
        fields.transparent = transparent;
        fields.isColour = isColour;
        fields.colour = QColor(10, 200, 30);
        fields.picture = picture;
        fields.imageStyle = imageStyle;
        QLabel label;
        label.resize(40, 20);
        // A pixmap is set beforehand, so rows that expect no pixmap show that apply removes it.
        label.setPixmap(QPixmap(picture)); // what the item before left
        const auto others
            = pixmapAllowed ? ContentBackground::OtherStyles::SetPixmap : ContentBackground::OtherStyles::NoBackground;
        ContentBackground::apply(&label, fields, others);
        QCOMPARE(label.styleSheet(), sheet);
        // Both the pixmap and the painted colour are polled for up to 20 s, since they may arrive
        // after apply returns.
        QTRY_COMPARE_WITH_TIMEOUT(!label.pixmap(Qt::ReturnByValue).isNull(), pixmap, 20000);
        if (seenAt12.isValid()) // Qt draws the colour and the painted picture: a sheet it refuses would show none
            QTRY_COMPARE_WITH_TIMEOUT(QColor(label.grab().toImage().pixel(12, 10)), seenAt12, 20000);
        // The same fields with the selector "WeatherWindow" give a sheet wrapped in that selector
        // exactly when the label got a non-empty sheet.
        QCOMPARE(ContentBackground::styleSheet(fields, "WeatherWindow").startsWith("WeatherWindow { "),
                 !sheet.isEmpty());
        // The next item's background replaces the picture: nothing of it is painted any more.
        fields.transparent = false;
        fields.isColour = true;
        ContentBackground::apply(&label, fields, others);
        // Checked at once, without polling: the colour is expected as soon as apply returns.
        QCOMPARE(QColor(label.grab().toImage().pixel(12, 10)), QColor(10, 200, 30));
        QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());
    }

    // One general program whose window holds two items, a digital clock and then a count timer.
    void aKindsStayTimeoutEndsItsItem()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", SegmentType::General, 2);
        CommonWinObject *window = f.addWindow("W", 2);
        window->media.value(0)->kind = MediaKind::DigitalClock;
        window->media.value(1)->kind = MediaKind::DigitalTimer;
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        auto *clock = dynamic_cast<DigitalClockPlayer *>(area->content().find(MediaFamily::DigitalClock));
        QVERIFY(clock && !clock->clock()->isHidden());
        // Calling the clock's stay timeout directly ends its item. The area moves to index 1, the
        // timer item, and the clock is hidden with its tick stopped.
        area->slotPlayDigitalClockTimeout();
        QCOMPARE(area->index, 1);
        QCOMPARE(area->currentKind, QString(MediaKind::DigitalTimer));
        QVERIFY(clock->clock()->isHidden());
        QVERIFY(!clock->clock()->tickTimer->isActive());
        // Pausing the area stops the tick of the count timer now showing, and resuming starts it
        // again.
        area->pauseRealPlay();
        auto *timer = dynamic_cast<DigitalTimerPlayer *>(area->content().find(MediaFamily::DigitalTimer));
        QVERIFY(timer && !timer->timer()->tickTimer->isActive());
        area->resumeRealPlay();
        QVERIFY(timer->timer()->tickTimer->isActive());
    }
};

QTEST_MAIN(ClocksTest)
#include "test_clocks.moc"
