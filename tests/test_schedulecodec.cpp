/*
 * Checks the schedule codec against golden bytes: the writer must produce each fixture's bytes and
 * the reader must decode them to a schedule that encodes to the same bytes again. Further slots
 * check where decoded values land, the raw layout of play values, and the stream reader's time and
 * long-text parsing, comparing both with what Qt itself parses. The last slots go through
 * ScheduleFile on disk: a save must write exactly the encoded bytes, a failed save must leave the
 * old file alone, and load errors must name the file.
 */
#include "fixtures/ScheduleFixtures.h"
#include "model/PlayValue.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleReader.h"
#include "model/ScheduleRecords.h"
#include "model/ScheduleStream.h"
#include "model/ScheduleWriter.h"

#include <QBuffer>
#include <QtTest>

#include "support/FileSizeLimit.h"

namespace {

// A new writer is made for each call, so nothing carries over from one encoding to the next.
QByteArray encode(const Schedule &schedule)
{
    return ScheduleWriter().encode(schedule);
}

// Returns null when decoding fails and logs the reader's error first, so a failing
// QVERIFY(decoded) leaves the reason in the output.
std::unique_ptr<OwnedSchedule> decode(const QByteArray &bytes)
{
    ScheduleReader reader;
    auto schedule = reader.decode(bytes);
    if (!schedule)
        qWarning() << reader.errorString();
    return schedule;
}

// A schedule with one display window holding the given segment lists.
struct OneWindow
{
    OwnedSchedule owned;
    // Makes the display window on the first call only, so every call returns the same window and
    // segments appended through separate calls all land in it.
    DisplayWindowSchedule &dw()
    {
        if (owned.schedule().displayWindows.isEmpty()) {
            DisplayWindowSchedule d;
            d.window = new PlayWinObject;
            owned.schedule().displayWindows.append(d);
        }
        return owned.schedule().displayWindows.first();
    }
};

} // namespace

class ScheduleCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void fixturesRoundTripBothWays_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("empty schedule") << 0;
        QTest::newRow("one segment of each kind") << 1;
        QTest::newRow("with every media kind") << 2;
    }

    void fixturesRoundTripBothWays()
    {
        QFETCH(int, which);
        // Row 0 takes the empty fixture, row 1 the structure fixture without media, and row 2 the
        // structure fixture with every media kind.
        ScheduleFixture f = which == 0 ? Fixtures::emptySchedule() : Fixtures::structureSchedule(which == 2);
        // Compared as hex text so that a mismatch prints readable bytes; encoding must match the
        // golden bytes, and so must decoding them and encoding again.
        QCOMPARE(encode(f.records->schedule()).toHex(), f.golden.toHex());
        auto decoded = decode(f.golden);
        QVERIFY(decoded);
        QCOMPARE(encode(decoded->schedule()).toHex(), f.golden.toHex());
    }

    void emptyScheduleIsEightBytes()
    {
        OwnedSchedule empty;
        QCOMPARE(encode(empty.schedule()).size(), 8);
    }

    void decodedValuesLandInTheirFields()
    {
        ScheduleFixture f = Fixtures::structureSchedule();
        auto decoded = decode(f.golden);
        QVERIFY(decoded);
        const Schedule &s = decoded->schedule();
        // The stored counter is 2 while the file holds one window, so the counter is read as
        // stored and is not recounted from the list.
        QCOMPARE(s.displayWindowCounter, 2);
        QCOMPARE(s.displayWindows.size(), 1);
        const DisplayWindowSchedule &dw = s.displayWindows.first();
        QCOMPARE(dw.window->name, QString::fromUtf8("显示窗口1"));
        QCOMPARE(QRect(dw.window->x, dw.window->y, dw.window->width, dw.window->height), QRect(10, 20, 640, 480));
        QCOMPARE(dw.window->onTopMode, 2);
        QVERIFY(!dw.window->backStage);

        const GeneralObject *general = dw.generalSegments.value(0);
        QVERIFY(general);
        QCOMPARE(general->weekdays, QStringList({"Monday", "Sunday"})); // held as Sunday, Monday
        QCOMPARE(general->startDate, QDate(2026, 1, 1));
        QCOMPARE(general->endTime, QTime(20, 30, 15));
        QCOMPARE(general->programCounter, 1); // stored value; the tree's loader adds one
        const ProgramObject *program = general->programs.value(0);
        QVERIFY(program);
        QCOMPARE(program->playMode, 1);
        QCOMPARE(program->playLength, QTime(1, 30, 10));
        QCOMPARE(program->bgMusic, QStringList({"/m/a.mp3", "/m/b.mp3"}));
        QCOMPARE(program->windows.value(0)->borderColour, QColor(0, 255, 0));
        QCOMPARE(program->windows.value(0)->borderColour.alpha(), 255);

        const CycleObject *cycle = dw.cycleSegments.value(0);
        QVERIFY(cycle);
        QCOMPARE(std::make_tuple(cycle->playMinutes, cycle->playSeconds, cycle->playTimes), std::make_tuple(2, 5, 125));
        // The cycle never set a date or times, so they come back null or invalid rather than as a
        // default value.
        QVERIFY(cycle->startDate.isNull() && !cycle->startTime.isValid() && !cycle->endTime.isValid());
        // a text never set stays null, an empty one stays empty: both save back as they were
        QVERIFY(cycle->programs.value(0)->bgPicture.isNull());

        const TimingObject *timing = dw.timingSegments.value(0);
        QVERIFY(timing);
        QCOMPARE(std::make_tuple(timing->playMinutes, timing->playSeconds, timing->playTimes), std::make_tuple(5, 0, 3));
        QCOMPARE(timing->timePoints.size(), 2);
        QCOMPARE(timing->timePoints.value(0)->time, QTime(7, 45, 0));
        QCOMPARE(timing->timePoints.value(0)->weekdays, QStringList({"Saturday"}));
        QVERIFY(timing->timePoints.value(1)->weekdays.isEmpty());
        QVERIFY(timing->timePoints.value(0)->label.isEmpty());
        const ProgramObject *inserted = timing->programs.value(0);
        // Unlike the cycle's program above, this picture text was set to empty, and it must come
        // back empty but not null.
        QVERIFY(inserted && !inserted->bgPicture.isNull() && inserted->bgPicture.isEmpty());
        QCOMPARE(inserted->bgMusic, QStringList({QString::fromUtf8("音乐.mp3")}));
        QCOMPARE(std::make_tuple(inserted->playMode, inserted->playTimes, inserted->playLength),
                 std::make_tuple(0, 1, QTime(0, 6, 0)));
        QCOMPARE(inserted->windows.value(0)->segmentType, QStringLiteral("timingSegment"));
    }

    void displayWindowsKeepFileOrder()
    {
        OwnedSchedule owned;
        // The names are out of alphabetical order, so a reader that sorted the windows by name
        // would fail the comparison.
        for (const char *name : {"B", "A", "C"}) {
            DisplayWindowSchedule dw;
            dw.window = new PlayWinObject;
            dw.window->name = QString::fromLatin1(name);
            owned.schedule().displayWindows.append(dw);
        }
        auto decoded = decode(encode(owned.schedule()));
        QVERIFY(decoded);
        QStringList names;
        for (const DisplayWindowSchedule &dw : decoded->schedule().displayWindows)
            names << dw.window->name;
        QCOMPARE(names, QStringList({"B", "A", "C"}));
    }

    // What survives a save and load of an inserted segment's play settings.
    void insertedSegmentPlayValues_data()
    {
        QTest::addColumn<bool>("timing");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("readMinutes");
        QTest::addColumn<int>("readSeconds");
        QTest::addColumn<int>("readTimes");
        //                                       timing  mode min sec times stored rMin rSec rTimes
        QTest::newRow("cycle length 2:05") << false << 0 << 2 << 5 << 9 << 125 << 2 << 5 << 125;
        // Mode 1 stores only the pass count; the length written is lost, and a cycle reads back as
        // 1:00, where the timing row below reads back as 5:00.
        QTest::newRow("cycle 3 passes") << false << 1 << 7 << 8 << 3 << 3 << 1 << 0 << 3;
        // An unknown mode stores 1 * 60 + 1 = 61, as length mode does, but reads back as 1:00 with
        // 61 passes instead of 1:01.
        QTest::newRow("cycle odd mode") << false << 2 << 1 << 1 << 4 << 61 << 1 << 0 << 61;
        QTest::newRow("timing length 10:00") << true << 0 << 10 << 0 << 2 << 600 << 10 << 0 << 600;
        QTest::newRow("timing 3 passes") << true << 1 << 7 << 8 << 3 << 3 << 5 << 0 << 3;
        // A zero length stores 0 and also reads back 0 passes, not the 1 that was written.
        QTest::newRow("timing zero length") << true << 0 << 0 << 0 << 1 << 0 << 0 << 0 << 0;
    }

    void insertedSegmentPlayValues()
    {
        QFETCH(bool, timing);
        QFETCH(int, mode);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, times);
        QFETCH(int, stored);
        QFETCH(int, readMinutes);
        QFETCH(int, readSeconds);
        QFETCH(int, readTimes);

        OneWindow one;
        int valueOffset = 0;
        if (timing) {
            auto *segment = new TimingObject;
            segment->playMode = mode;
            segment->playMinutes = minutes;
            segment->playSeconds = seconds;
            segment->playTimes = times;
            one.dw().timingSegments.append(segment);
            // The offsets add up to 56 bytes here and 60 for a cycle, whose value comes one 4-byte
            // field later.
            valueOffset = 8 + 4 + 5 * 4 + 3 * 4 + 4 + 4 + 4; // after the two names and the mode
        } else {
            auto *segment = new CycleObject;
            segment->playMode = mode;
            segment->playMinutes = minutes;
            segment->playSeconds = seconds;
            segment->playTimes = times;
            one.dw().cycleSegments.append(segment);
            valueOffset = 8 + 4 + 5 * 4 + 3 * 4 + 4 + 4 + 4 + 4; // after the names, interval and mode
        }
        const QByteArray bytes = encode(one.owned.schedule());
        // Checks the raw file layout as well as the round trip: the stored value is read as a
        // big-endian 32-bit integer at that offset.
        QCOMPARE(qFromBigEndian<qint32>(bytes.constData() + valueOffset), stored);
        auto decoded = decode(bytes);
        QVERIFY(decoded);
        const DisplayWindowSchedule &dw = decoded->schedule().displayWindows.first();
        std::tuple<int, int, int> got;
        if (timing)
            got = {dw.timingSegments.first()->playMinutes, dw.timingSegments.first()->playSeconds,
                   dw.timingSegments.first()->playTimes};
        else
            got = {dw.cycleSegments.first()->playMinutes, dw.cycleSegments.first()->playSeconds,
                   dw.cycleSegments.first()->playTimes};
        // Compared as one tuple so a failure prints all three values together.
        QCOMPARE(got, std::make_tuple(readMinutes, readSeconds, readTimes));
    }

    // What survives of a general program's play settings: mode 0 keeps its
    // times, mode 1 its length, anything else keeps neither.
    void generalProgramPlayValues_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("times");
        QTest::addColumn<QTime>("length");
        QTest::addColumn<QByteArray>("storedTail"); // from the mode to the window count
        QTest::addColumn<int>("readTimes");
        QTest::addColumn<QTime>("readLength");
        // Mode 0 stores the mode, the pass count 4 and a window count of 0 as three big-endian
        // 32-bit values; the 1:00 length is not stored and reads back as 6:00.
        QTest::newRow("times") << 0 << 4 << QTime(0, 1, 0) << QByteArray::fromHex("00000000" "00000004" "00000000")
                               << 4 << QTime(0, 6, 0);
        // Length mode stores 0x1522 = 5410 seconds = 1 * 3600 + 30 * 60 + 10; the pass count is
        // dropped and reads back as 1.
        QTest::newRow("length") << 1 << 4 << QTime(1, 30, 10)
                                << QByteArray::fromHex("00000001" "00001522" "00000000") << 1 << QTime(1, 30, 10);
        // Any other mode stores only the mode and the window count, and reads back with 1 pass and
        // 6:00, the values the other rows get for the field they drop.
        QTest::newRow("loop") << 2 << 4 << QTime(0, 1, 0) << QByteArray::fromHex("00000002" "00000000") << 1
                              << QTime(0, 6, 0);
    }

    void generalProgramPlayValues()
    {
        QFETCH(int, mode);
        QFETCH(int, times);
        QFETCH(QTime, length);
        QFETCH(QByteArray, storedTail);
        QFETCH(int, readTimes);
        QFETCH(QTime, readLength);

        OneWindow one;
        auto *segment = new GeneralObject;
        auto *program = new ProgramObject;
        program->playMode = mode;
        program->playTimes = times;
        program->playLength = length;
        segment->programs.append(program);
        one.dw().generalSegments.append(segment);
        const QByteArray bytes = encode(one.owned.schedule());
        // The program ends the encoded bytes, since it is the only content of the schedule and
        // holds no windows, so its fields form the file's tail.
        QVERIFY(bytes.endsWith(storedTail));
        auto decoded = decode(bytes);
        QVERIFY(decoded);
        const ProgramObject *read = decoded->schedule().displayWindows.first().generalSegments.first()->programs.first();
        QCOMPARE(read->playMode, mode);
        QCOMPARE(read->playTimes, readTimes);
        QCOMPARE(read->playLength, readLength);
    }

    // Times are parsed by a fast path; whatever the text, the result must be
    // what Qt's own parser makes of it.
    void timeTextsReadAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        const QString plain = QStringLiteral("HH:mm:ss"), point = QStringLiteral("hh:mm:ss"),
                      millis = QStringLiteral("HH:mm:ss.zzz");
        // The texts cover both ends of the day, values out of range, a one-digit hour, a stray
        // letter, wrong separators, an empty text and digits outside ASCII, each read with both
        // the HH and hh formats.
        for (const char *text : {"00:00:00", "23:59:59", "24:00:00", "12:60:00", "7:05:00", "07:05:0x",
                                    "07-05-00", "", "١٢:٠٠:٠٠"}) {
            QTest::newRow(qPrintable(plain + " " + text)) << QString::fromUtf8(text) << plain;
            QTest::newRow(qPrintable(point + " " + text)) << QString::fromUtf8(text) << point;
        }
        // The millisecond texts cover a single fractional digit, a missing fraction, a comma
        // instead of a point and a stray letter.
        for (const char *text : {"00:03:25.480", "23:59:59.999", "01:00:00.5", "01:00:00", "01:00:00,123",
                                 "01:00:00.12x"})
            QTest::newRow(qPrintable(millis + " " + text)) << QString::fromUtf8(text) << millis;
    }

    void timeTextsReadAsQtReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QByteArray bytes;
        // The time is stored as a string, so readTime must parse the very text that a string write
        // produces.
        ScheduleStreamWriter(&bytes).writeString(text);
        ScheduleStreamReader in(bytes);
        const QTime read = in.readTime("time", format.toLatin1().constData());
        const QTime expected = QTime::fromString(text, format);
        // Whether the text is valid must match Qt's answer; the values are compared only when Qt
        // accepts the text.
        QCOMPARE(read.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(read, expected);
        // A valid time must write back as Qt formats it: with milliseconds for the millisecond
        // format, and as HH:mm:ss for both other formats, so an hh text comes back in the HH form.
        if (read.isValid()) {
            QByteArray written;
            ScheduleStreamWriter(&written).writeTime(read, format == QLatin1String("HH:mm:ss.zzz") ? "HH:mm:ss.zzz" : "HH:mm:ss");
            QCOMPARE(ScheduleStreamReader(written).readString("time"), read.toString(format == QLatin1String("HH:mm:ss.zzz") ? format : QStringLiteral("HH:mm:ss")));
        }
    }

    // A long text is read from a file a window at a time: whatever its bytes,
    // it reads as QString::fromUtf8 reads them all at once.
    void longTextsReadFromADeviceAsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray plain(2 * 1024 * 1024, 'x');
        // Each repeat is four bytes in UTF-8, giving 4 MiB of text in which three-byte characters
        // fall across any window boundary.
        QTest::newRow("characters across the windows") << QString("中a").repeated(1024 * 1024).toUtf8();
        QTest::newRow("a byte-order mark first") << "\xEF\xBB\xBF" + plain;
        QTest::newRow("a byte-order mark inside") << plain + "\xEF\xBB\xBFy";
        // Puts a byte that is never valid UTF-8 at the 1 MiB mark, in the middle of the text.
        QTest::newRow("bytes that are no UTF-8") << QByteArray(plain).replace(1024 * 1024, 1, "\xFF");
        // The text ends after the first two bytes of a three-byte character.
        QTest::newRow("a character cut at the end") << plain + "\xE4\xB8";
    }

    void longTextsReadFromADeviceAsAtOnce()
    {
        QFETCH(QByteArray, bytes);
        QByteArray stream;
        {
            QDataStream out(&stream, QIODevice::WriteOnly);
            // QDataStream writes the byte array as a 32-bit length followed by the bytes; the test
            // expects the reader to take that framing as a string, and the int after it checks
            // that the reader stops at the text's end.
            out << bytes << qint32(7); // the text, then a value after it
        }
        QBuffer device(&stream);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // The stream's size is passed so the reader knows how much is left; remaining() must then
        // be 0, so the text and the int used up exactly those bytes.
        ScheduleStreamReader in(&device, stream.size());
        QCOMPARE(in.readString("text"), QString::fromUtf8(bytes));
        QCOMPARE(in.readInt("after"), 7);
        QVERIFY2(!in.failed(), qPrintable(in.errorString()));
        QCOMPARE(in.remaining(), 0);
    }

    void savedFileLoadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("schedule.qvsc"));
        ScheduleFixture f = Fixtures::structureSchedule(true);
        QString error;
        QVERIFY2(ScheduleFile::save(path, f.records->schedule(), &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file on disk must hold exactly the golden bytes, with nothing added by the file
        // layer.
        QCOMPARE(file.readAll(), f.golden);
        auto loaded = ScheduleFile::load(path, &error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(encode(loaded->schedule()), f.golden);
    }

    void failedSaveLeavesOldFileAndSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("schedule.qvsc"));
        ScheduleFixture old = Fixtures::structureSchedule(false);
        QString error;
        QVERIFY(ScheduleFile::save(path, old.records->schedule(), &error));

        // A disk that fills up half-way through the write: the file-size limit
        // stops writing even for root.
        ScheduleFixture bigger = Fixtures::structureSchedule(true);
        bool saved_ok = true;
        // The limit lets only 512 bytes be written, and the larger fixture is expected to go past
        // it, so the save stops part way through.
        withFileSizeLimit(512, [&] { saved_ok = ScheduleFile::save(path, bigger.records->schedule(), &error); });

        QVERIFY(!saved_ok);
        QVERIFY2(error.contains(path), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old.golden);
        // The old contents are intact and no other file is left beside it, so a broken save leaves
        // no partial or temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"schedule.qvsc"}));

        // A target that cannot be a file at all.
        QVERIFY(!ScheduleFile::save(dir.path(), old.records->schedule(), &error));
        // Saving onto the directory's own path must fail; only the presence of an error text is
        // checked here.
        QVERIFY(!error.isEmpty());
    }

    void loadErrorsNameTheFile()
    {
        QTemporaryDir dir;
        QString error;
        const QString missing = dir.filePath(QStringLiteral("missing.qvsc"));
        // A file that does not exist must fail to load with an error that names its path.
        QVERIFY(!ScheduleFile::load(missing, &error));
        QVERIFY2(error.contains(missing), qPrintable(error));

        const QString foreign = dir.filePath(QStringLiteral("notes.qvsc"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just some text, not a schedule\n");
        file.close();
        QVERIFY(!ScheduleFile::load(foreign, &error));
        // A plain text file fails as a schedule, and its error names both the file and the offset
        // where reading went wrong.
        QVERIFY2(error.contains(foreign) && error.contains(QStringLiteral("offset")), qPrintable(error));
    }
};

// QTEST_MAIN supplies the main that runs each private slot, feeding every row of its _data slot in
// turn.
QTEST_MAIN(ScheduleCodecTest)
#include "test_schedulecodec.moc"
