// An area's play-log rows: ends taken from the frames that take pictures off
// the screen, and no row beginning before the one before it ended.

#include "playback/AreaRows.h"

#include "base/Clock.h"
#include "playback/PaintWatch.h"
#include "playback/PlayLog.h"
#include "playback/writeLogThread.h"

#include <QWidget>

// Both clocks are read together, so a row's texts use the time of day and its length uses the
// clock that never steps.
AreaRows::Moment AreaRows::now()
{
    return {Clock::current().now(), Clock::current().elapsedMs()};
}

AreaRows::AreaRows(QWidget *area) : QObject(area), m_area(area), m_frames(new PaintWatch(this))
{ }

AreaRows::~AreaRows()
{
    // Rows still waiting for their frame are written here, ending now.
    writeWaiting();
}

void AreaRows::write(const QString &name, const Moment &begin, bool succeeded)
{
    queue({name, begin, succeeded, false, now()});
}

void AreaRows::writeWhenGone(const QString &name, const Moment &begin, bool succeeded)
{
    // The end is left empty; writeQueued fills it with the moment the frame came.
    queue({name, begin, succeeded, true, {}});
}

void AreaRows::writeWaiting()
{
    if (!m_queued.isEmpty())
        writeQueued(now());
}

void AreaRows::queue(const Row &row)
{
    const bool firstToWait = m_queued.isEmpty();
    m_queued.append(row);
    // A row ending now with nothing queued is written at once; with rows queued, it waits behind
    // them so the order is kept.
    if (!row.endsWithFrame && firstToWait) {
        writeQueued(now());
        return;
    }
    if (!firstToWait)
        return; // the frame watched for the rows before takes it too
    if (!Clock::systemInUse()) {
        writeQueued(now());
        return;
    }
    m_frames->afterNextFrame(m_area, [this](qint64) { writeQueued(now()); });
}

void AreaRows::writeQueued(const Moment &frame)
{
    const QList<Row> rows = m_queued;
    m_queued.clear();
    // Stops the frame watch so the rows just taken are not written twice.
    m_frames->cancel();
    for (Row row : rows) {
        if (row.endsWithFrame)
            row.end = frame;
        writeOne(row);
    }
}

void AreaRows::writeOne(Row row)
{
    // Keeps rows from overlapping: if the last row ended at 5000 ms and this one begins at 4800
    // ms, it begins at 5000 ms.
    if (m_anyWritten && row.begin.ms < m_lastEnd.ms)
        row.begin = m_lastEnd;
    // Clamps the end so the length is never negative.
    if (row.end.ms < row.begin.ms)
        row.end = row.begin;
    m_lastEnd = row.end;
    m_anyWritten = true;
    if (!m_writer)
        m_writer = new writeLogThread(this);
    const QStringList texts
        = PlayLog::makeRow(row.name, row.begin.at, row.end.at, row.end.ms - row.begin.ms, row.succeeded);
    m_writer->setLogInfo(texts.value(0), texts.value(1), texts.value(2), texts.value(3), texts.value(4), texts.value(5),
                         texts.value(6));
    m_writer->start();
}
