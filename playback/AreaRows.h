#pragma once

// The play-log rows of one area, written in the order their showings end.
//
// A row ends when its picture leaves the screen. A change made now (a view
// hidden, the area hidden behind an insertion) reaches the screen with the
// next frame of the area's window, which a busy GUI thread may draw a good
// while later: the row of what the change removes is written once that frame
// has been handed to the display server, ending then. Rows that end now are
// written at once, unless one waits for its frame: they follow it.
//
// Rows of one area never overlap: a row that would begin before the one
// written (or waiting) before it ended begins where that one ended. So the
// "failed" row of an item whose first picture never came begins when the
// picture kept before it left the screen, and the row of the next picture
// with the frame that took the old one away.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class PaintWatch;
class QWidget;
class writeLogThread;

class AreaRows : public QObject
{
    Q_OBJECT

public:
    // A moment as a row tells it: the time of day (its texts) and the clock
    // that never steps (its length).
    struct Moment
    {
        QDateTime at;
        qint64 ms = 0;
    };
    static Moment now();

    // `area`: the widget whose window's frames take pictures off the screen.
    explicit AreaRows(QWidget *area);
    // Writes what waits for a frame, ending now.
    ~AreaRows() override;

    // A row that ends now.
    void write(const QString &name, const Moment &begin, bool succeeded);
    // A row whose picture leaves the screen with the next frame of the area's
    // window: written then, or now where nothing of the window is on the
    // screen or the clock is a test's own (its frames keep no time of it).
    void writeWhenGone(const QString &name, const Moment &begin, bool succeeded);
    // Writes the rows that wait for their frame at once, ending now.
    void writeWaiting();

private:
    struct Row
    {
        QString name;
        Moment begin;
        bool succeeded = true;
        bool endsWithFrame = false; // else it ended at `end`
        Moment end;
    };
    void queue(const Row &row);
    // Writes the rows queued, those that wait for a frame ending at `frame`.
    void writeQueued(const Moment &frame);
    void writeOne(Row row);

    QWidget *m_area;
    PaintWatch *m_frames;
    writeLogThread *m_writer = nullptr;
    QList<Row> m_queued;
    Moment m_lastEnd; // where the last row written ended
    bool m_anyWritten = false;
};
