/*
 * Decodes a schedule by walking its nesting in file order: display windows, then each window's
 * general, cycle and timing segments, each segment's programs, and each program's windows with
 * their media items. All the read helpers share the stream through m_in, which is set only for the
 * length of one decode. Every record is appended to its owner's list before its fields are read,
 * so whatever was read before a failure hangs from the OwnedSchedule that decode drops. Loops stop
 * once the stream has failed. Every count is checked against the bytes left, using the minimum
 * sizes below. Repairs of inserted play values pile up in m_repairs and are discarded when the
 * decode fails.
 */
#include "model/ScheduleReader.h"

#include "model/KindNames.h"
#include "model/MediaItemCodec.h"
#include "model/PlayValue.h"
#include "model/Schedule.h"
#include "model/ScheduleRecords.h"
#include "model/ScheduleStream.h"

#include <QCoreApplication>

namespace {
// Least bytes each section takes, to bound counts by what the file can hold.
constexpr int kMinDisplayWindowBytes = 4 + 5 * 4 + 3 * 4;
// A string counts as its 4-byte size, a bool as 1, a date or time as a string, and a weekday set
// as seven ints. For example, a general segment has two names, a date flag, two dates, weekdays,
// an all-day flag, two times, a program counter and a program count: 8+1+8+28+1+8+8 = 62 bytes.
constexpr int kMinGeneralSegmentBytes = 2 * 4 + 1 + 2 * 4 + 7 * 4 + 1 + 2 * 4 + 2 * 4;
// Adds the interval, play mode and play value that a cycle segment stores before its date flag.
constexpr int kMinCycleSegmentBytes = kMinGeneralSegmentBytes + 3 * 4;
// Two names, play mode and value, the time point count, then the program counter and program
// count: 28 bytes.
constexpr int kMinTimingSegmentBytes = 2 * 4 + 2 * 4 + 4 + 2 * 4;
// A time, a date flag, two dates and seven weekday ints: 41 bytes.
constexpr int kMinTimePointBytes = 4 + 1 + 2 * 4 + 7 * 4;
// Window counter, three names, three colour ints, the picture name, the display type, the music
// count and the window count: 44 bytes.
constexpr int kMinInsertedProgramBytes = 4 + 3 * 4 + 3 * 4 + 4 + 4 + 4 + 4;
// Adds only the play mode, because the play value is present just for modes 0 and 1.
constexpr int kMinGeneralProgramBytes = kMinInsertedProgramBytes + 4;
// Five names, border flag and width, three colour ints, the four geometry ints and the media item
// count.
constexpr int kMinWindowBytes = 5 * 4 + 1 + 4 + 3 * 4 + 4 * 4 + 4;
// A background music name may be empty, so only its size prefix is certain.
constexpr int kMinStringBytes = 4;

// Reads an inserted segment's play mode and value. Only modes 0 (a length)
// and 1 (passes) ever end an insertion, and the editor writes no other: any
// other mode is read as 0 with the length the file gives a mode without one.
// A count of passes below one is read as the one pass that plays.
template <typename Segment>
void readInsertedPlay(ScheduleStreamReader &in, QList<ScheduleRepair> &repairs, Segment &segment, const char *modeField,
                      const char *valueField, PlayValue::InsertedPlay (*decode)(int playMode, int value))
{
    // Offsets are taken before each read so that a repair records where the replaced value stood.
    const qint64 modeOffset = in.offset();
    segment.playMode = in.readInt(modeField);
    const qint64 valueOffset = in.offset();
    // The value is decoded with the mode as stored. A mode replaced below keeps the minutes and
    // seconds this decode gave it.
    PlayValue::InsertedPlay play = decode(segment.playMode, in.readInt(valueField));
    if (segment.playMode != 0 && segment.playMode != 1) {
        repairs.append({modeField, modeOffset, segment.playMode, 0});
        segment.playMode = 0;
    } else if (segment.playMode == 1 && play.times < 1) {
        repairs.append({valueField, valueOffset, play.times, 1});
        play.times = 1;
    }
    segment.playMinutes = play.minutes;
    segment.playSeconds = play.seconds;
    segment.playTimes = play.times;
}
} // namespace

// Reads from bytes already held whole in memory.
std::unique_ptr<OwnedSchedule> ScheduleReader::decode(const QByteArray &bytes)
{
    ScheduleStreamReader in(bytes);
    return decode(in);
}

// The stream reader pulls from the device in windows, so a large file is not held whole.
std::unique_ptr<OwnedSchedule> ScheduleReader::decode(QIODevice *device, qint64 size)
{
    ScheduleStreamReader in(device, size);
    return decode(in);
}

std::unique_ptr<OwnedSchedule> ScheduleReader::decode(ScheduleStreamReader &in)
{
    // Set so the private read helpers reach the stream. It is cleared before returning because
    // `in` lives only as long as the calling overload.
    m_in = &in;
    // Resets state left by an earlier decode, so a reused reader reports only this one.
    m_error.clear();
    m_repairs.clear();

    auto owned = std::make_unique<OwnedSchedule>();
    Schedule &schedule = owned->schedule();
    // The counter comes before the window count in the file and is stored unchecked.
    schedule.displayWindowCounter = in.readInt("display window counter");
    const int count = in.readCount("display window count", kMinDisplayWindowBytes);
    for (int i = 0; i < count && !in.failed(); ++i) {
        // Appended before being read, so a window that fails partway is still owned by the
        // schedule.
        schedule.displayWindows.append(DisplayWindowSchedule());
        readDisplayWindow(schedule.displayWindows.last());
    }
    // A schedule must end exactly at the end of the bytes. For example, 3 extra bytes fail with "3
    // unexpected bytes" at the offset where the schedule ended.
    if (!in.failed() && in.remaining() > 0)
        in.fail("end of schedule", QCoreApplication::translate("ScheduleReader",
                                                               "%n unexpected byte(s) follow the schedule",
                                                               nullptr, int(in.remaining())));
    m_in = nullptr;
    // On failure the repairs are dropped too, so none are reported for a schedule that is not
    // returned.
    if (in.failed()) {
        m_error = in.errorString();
        m_repairs.clear();
        return nullptr; // the owner frees whatever was read
    }
    return owned;
}

void ScheduleReader::readDisplayWindow(DisplayWindowSchedule &displayWindow)
{
    // Attached to the window at once, so it is owned even if the reads below fail.
    auto *record = new PlayWinObject;
    displayWindow.window = record;
    record->name = m_in->readString("display window name");
    record->x = m_in->readInt("display window x");
    record->y = m_in->readInt("display window y");
    record->width = m_in->readInt("display window width");
    record->height = m_in->readInt("display window height");
    record->onTopMode = m_in->readInt("display window on-top mode");
    // All three counts come before the segments; each is bounded when its list is read.
    const int generalCount = m_in->readInt("general segment count");
    const int cycleCount = m_in->readInt("cycle segment count");
    const int timingCount = m_in->readInt("timing segment count");
    // Each bound uses the bytes left after the previous lists were read, which makes it tighter
    // than a check made when the counts were read.
    readGeneralSegments(m_in->boundCount("general segment count", generalCount, kMinGeneralSegmentBytes),
                        displayWindow.generalSegments);
    readCycleSegments(m_in->boundCount("cycle segment count", cycleCount, kMinCycleSegmentBytes),
                      displayWindow.cycleSegments);
    readTimingSegments(m_in->boundCount("timing segment count", timingCount, kMinTimingSegmentBytes),
                       displayWindow.timingSegments);
}

void ScheduleReader::readGeneralSegments(int count, QList<GeneralObject *> &segments)
{
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        auto *segment = new GeneralObject;
        segments.append(segment);
        segment->displayName = m_in->readString("general segment display window name");
        segment->name = m_in->readString("general segment name");
        segment->specifiedDate = m_in->readBool("general segment date flag");
        segment->startDate = m_in->readDate("general segment start date");
        segment->endDate = m_in->readDate("general segment end date");
        segment->weekdays = m_in->readWeekdays("general segment weekdays");
        segment->allTime = m_in->readBool("general segment all-day flag");
        segment->startTime = m_in->readTime("general segment start time");
        segment->endTime = m_in->readTime("general segment end time");
        segment->programCounter = m_in->readInt("general segment program counter");
        // The programs follow the segment's own fields directly, and their count is bounded by the
        // 48 bytes each general program takes at least.
        readGeneralPrograms(m_in->readCount("general program count", kMinGeneralProgramBytes),
                            segment->programs);
    }
}

void ScheduleReader::readCycleSegments(int count, QList<CycleObject *> &segments)
{
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        auto *segment = new CycleObject;
        segments.append(segment);
        segment->displayName = m_in->readString("cycle segment display window name");
        segment->name = m_in->readString("cycle segment name");
        segment->intervalMinutes = m_in->readInt("cycle segment interval");
        // In a cycle segment the play settings sit between the interval and the date flag.
        readInsertedPlay(*m_in, m_repairs, *segment, "cycle segment play mode", "cycle segment play value",
                         &PlayValue::decodeCycle);
        segment->specifiedDate = m_in->readBool("cycle segment date flag");
        segment->startDate = m_in->readDate("cycle segment start date");
        segment->endDate = m_in->readDate("cycle segment end date");
        segment->weekdays = m_in->readWeekdays("cycle segment weekdays");
        segment->allTime = m_in->readBool("cycle segment all-day flag");
        segment->startTime = m_in->readTime("cycle segment start time");
        segment->endTime = m_in->readTime("cycle segment end time");
        segment->programCounter = m_in->readInt("cycle segment program counter");
        readCyclePrograms(m_in->readCount("cycle program count", kMinInsertedProgramBytes),
                          segment->programs);
    }
}

void ScheduleReader::readTimingSegments(int count, QList<TimingObject *> &segments)
{
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        auto *segment = new TimingObject;
        segments.append(segment);
        segment->displayName = m_in->readString("timing segment display window name");
        segment->name = m_in->readString("timing segment name");
        readInsertedPlay(*m_in, m_repairs, *segment, "timing segment play mode", "timing segment play value",
                         &PlayValue::decodeTiming);
        // Time points are stored inline, between the play settings and the program counter.
        const int pointCount = m_in->readCount("time point count", kMinTimePointBytes);
        for (int p = 0; p < pointCount && !m_in->failed(); ++p) {
            auto *point = new TimePoint;
            segment->timePoints.append(point);
            // The lowercase format still takes the stream's fast path, because that check compares
            // it to "HH:mm:ss" without regard to case.
            point->time = m_in->readTime("time point time", "hh:mm:ss");
            point->specifiedDate = m_in->readBool("time point date flag");
            point->startDate = m_in->readDate("time point start date");
            point->endDate = m_in->readDate("time point end date");
            point->weekdays = m_in->readWeekdays("time point weekdays");
        }
        segment->programCounter = m_in->readInt("timing segment program counter");
        readTimingPrograms(m_in->readCount("timing program count", kMinInsertedProgramBytes),
                           segment->programs);
    }
}

ProgramObject *ScheduleReader::readProgramHead()
{
    // Handed back unowned. Every caller appends it at once, even when a read inside has failed.
    auto *program = new ProgramObject;
    program->windowCounter = m_in->readInt("program window counter");
    program->displayName = m_in->readString("program display window name");
    program->segmentName = m_in->readString("program segment name");
    program->name = m_in->readString("program name");
    program->bgColour = m_in->readColour("program background colour");
    program->bgPicture = m_in->readString("program background picture");
    program->displayType = m_in->readInt("program display type");
    // Each music name takes at least its 4-byte size.
    const int musicCount = m_in->readCount("background music count", kMinStringBytes);
    for (int m = 0; m < musicCount && !m_in->failed(); ++m)
        program->bgMusic.append(m_in->readString("background music file"));
    return program;
}

void ScheduleReader::readGeneralPrograms(int count, QList<ProgramObject *> &programs)
{
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        ProgramObject *program = readProgramHead();
        programs.append(program);
        program->playMode = m_in->readInt("program play mode");
        int storedValue = 0;
        // Other modes store no value and are decoded with 0. For example, mode 2 consumes no bytes
        // here and gives decodeProgram(2, 0).
        if (program->playMode == 0 || program->playMode == 1)
            storedValue = m_in->readInt("program play value");
        const PlayValue::ProgramPlay play = PlayValue::decodeProgram(program->playMode, storedValue);
        program->playTimes = play.times;
        program->playLength = play.length;
        readCommonWindows(m_in->readCount("window count", kMinWindowBytes), program->windows);
    }
}

void ScheduleReader::readCyclePrograms(int count, QList<ProgramObject *> &programs)
{
    // Cycle and timing programs share one layout.
    readInsertedPrograms(count, programs);
}

void ScheduleReader::readTimingPrograms(int count, QList<ProgramObject *> &programs)
{
    readInsertedPrograms(count, programs);
}

void ScheduleReader::readInsertedPrograms(int count, QList<ProgramObject *> &programs)
{
    // Inserted programs store no play settings and keep the defaults.
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        // After the head comes only the window list. The general programs' play mode is absent
        // here.
        ProgramObject *program = readProgramHead();
        programs.append(program);
        readCommonWindows(m_in->readCount("window count", kMinWindowBytes), program->windows);
    }
}

void ScheduleReader::readCommonWindows(int count, QList<CommonWinObject *> &windows)
{
    // One media reader serves every window of this list and reads from the same stream.
    MediaItemReader mediaReader(*m_in);
    for (int i = 0; i < count && !m_in->failed(); ++i) {
        auto *window = new CommonWinObject;
        windows.append(window);
        window->segmentType = m_in->readString("window segment type");
        window->displayName = m_in->readString("window display window name");
        window->segmentName = m_in->readString("window segment name");
        window->programName = m_in->readString("window program name");
        window->name = m_in->readString("window name");
        window->borderEnabled = m_in->readBool("window border flag");
        window->borderWidth = m_in->readInt("window border width");
        window->borderColour = m_in->readColour("window border colour");
        window->x = m_in->readInt("window x");
        window->y = m_in->readInt("window y");
        window->width = m_in->readInt("window width");
        window->height = m_in->readInt("window height");
        // Media items are bounded by the minimum the media reader declares for one item.
        mediaReader.readMediaItems(m_in->readCount("media item count", MediaItemReader::kMinItemBytes),
                                   window->media);
    }
}
