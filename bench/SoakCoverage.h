#pragma once

// Proof of play, measured from the screen: the X server's pixels are read
// (support/ScreenSampler.h: 8 points of every area 20 times a second, and a
// 2x2 patch of one area every 0.5 ms), never the program's state, and set
// against the play log's rows read back at the end. Every item has a look of
// its own (the colour it fills its area with), and rows go to areas by the
// item's log name, so the bench gives every area names of its own.
//
//  rows        per area: the rows in which no sample showed their item (a
//              showing that never reached the screen, or a row far from it),
//              and the share of row time whose samples show another look;
//  hand-overs  the patch's colour runs: black between two looks, and looks
//              that change through a third;
//  hand-overs in time: where an area's look changed, for the stays' timing.

#include "support/ScreenSampler.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace SoakCoverage {

struct Span
{
    qint64 beginMs = 0;
    qint64 endMs = 0;
};

// Milliseconds since the epoch of a row's "yyyy-MM-dd" and "HH:mm:ss:zzz" (local time).
inline qint64 msOf(const QString &date, const QString &time)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    const QTime clock(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt());
    return QDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")), clock).toMSecsSinceEpoch();
}

struct Row
{
    QString name;
    Span span;
    int length = 0; // the row's own length, in seconds
};

inline QVector<Row> rowsIn(const QString &file)
{
    QVector<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("coverage"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("select name, beginDate, beginTime, endDate, endTime, length from LOGINFOS")))
            while (query.next())
                rows.append({query.value(0).toString(),
                             {msOf(query.value(1).toString(), query.value(2).toString()),
                              msOf(query.value(3).toString(), query.value(4).toString())},
                             query.value(5).toInt()});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("coverage"));
    return rows;
}

// A sample shows a look when at least this many of its 8 points have its
// colour (a text's letters or a clock's hands may cover the others).
constexpr int kPointsOfALook = 3;

class ScreenCoverage
{
public:
    // An area on the screen and the looks of its items by log name (several
    // colours under one name: a sample of any of them shows that name).
    // `pointsOfALook`: fewer for an area whose items draw over most of their look (the weather's labels).
    void addArea(const QString &area, const QRect &onScreen, const QMultiHash<QString, QRgb> &looks,
                 int pointsOfALook = kPointsOfALook)
    {
        m_sampler.addArea(area, onScreen);
        m_looks.insert(area, looks);
        m_pointsOfALook.insert(area, pointsOfALook);
    }
    // The area whose hand-overs the patch watches (away from its middle, where pictures carry a word).
    void setPatch(const QRect &onScreen) { m_sampler.setPatch(onScreen); }
    bool start() { return m_sampler.start(50000, 500); }
    void stop() { m_sampler.stop(); }
    QString error() const { return m_sampler.error(); }
    const ScreenSampler &sampler() const { return m_sampler; }

    // The name whose look the sample shows; empty for none.
    QString lookOf(const QString &area, const ScreenSampler::Sample &sample) const
    {
        const QMultiHash<QString, QRgb> looks = m_looks.value(area);
        const int needed = m_pointsOfALook.value(area, kPointsOfALook);
        for (auto it = looks.cbegin(); it != looks.cend(); ++it)
            if (ScreenSampler::countNear(sample.colours, it.value()) >= needed)
                return it.key();
        return QString();
    }

    // The areas whose look changed from one item to another within [fromMs, toMs], once a change.
    QStringList handOversWithin(qint64 fromMs, qint64 toMs) const
    {
        QStringList areas;
        for (auto it = seen().cbegin(); it != seen().cend(); ++it) {
            QString previous;
            for (auto look = firstAt(*it, fromMs - 200); look != it->cend() && look->wallMs <= toMs; ++look) {
                if (look->name.isEmpty())
                    continue;
                if (!previous.isEmpty() && look->name != previous && look->wallMs >= fromMs)
                    areas << it.key();
                previous = look->name;
            }
        }
        return areas;
    }

    struct AreaFigures
    {
        QString area;
        int rows = 0;
        int unseenRows = 0;    // no sample in the row showed its item
        int zeroRows = 0;      // rows of 0 s
        double rowSeconds = 0; // the rows' time, and of it the samples that showed another look
        double withoutItemSeconds = 0;
        QMap<QString, int> unseenByName;
    };

    QList<AreaFigures> figures(const QVector<Row> &rows) const
    {
        QList<AreaFigures> result;
        for (auto it = m_looks.cbegin(); it != m_looks.cend(); ++it) {
            AreaFigures f;
            f.area = it.key();
            const QVector<Seen> &looks = seen().value(it.key());
            for (const Row &row : rows) {
                if (!it->contains(row.name))
                    continue;
                ++f.rows;
                f.zeroRows += row.length == 0;
                int inside = 0, showing = 0;
                for (auto look = firstAt(looks, row.span.beginMs);
                     look != looks.cend() && look->wallMs <= row.span.endMs; ++look) {
                    ++inside;
                    showing += look->name == row.name;
                }
                if (showing == 0) {
                    ++f.unseenRows;
                    ++f.unseenByName[row.name];
                }
                const double seconds = (row.span.endMs - row.span.beginMs) / 1000.0;
                f.rowSeconds += seconds;
                if (inside > 0)
                    f.withoutItemSeconds += seconds * (inside - showing) / inside;
            }
            result << f;
        }
        return result;
    }

    struct HandOverFigures
    {
        int changes = 0;      // from one look to another, away from the spans left out
        int throughBlack = 0; // of them, with black between
        int throughOther = 0; // ... with another colour between
        double longestBlackSeenMs = 0;
        double longestBlackBoundMs = 0;
        QVector<double> blackSeenMs;
    };

    // The patch's changes from one of `looks` to another of them, outside `leftOut` (pauses, stops).
    HandOverFigures handOvers(const QVector<QRgb> &looks, const QVector<Span> &leftOut) const
    {
        auto lookIndex = [&](QRgb colour) {
            for (int i = 0; i < looks.size(); ++i)
                if (ScreenSampler::near(colour, looks.at(i)))
                    return i;
            return -1;
        };
        auto leftOutAt = [&](qint64 from, qint64 to) {
            return std::any_of(leftOut.cbegin(), leftOut.cend(),
                               [&](const Span &s) { return s.beginMs < to && s.endMs > from; });
        };
        HandOverFigures f;
        const QVector<ScreenSampler::Run> runs = m_sampler.patchRuns();
        int lastLook = -1; // the run of a look seen last, and the runs since
        for (int i = 0; i < runs.size(); ++i) {
            const int look = lookIndex(runs.at(i).colour);
            if (look < 0)
                continue;
            if (lastLook >= 0 && look != lookIndex(runs.at(lastLook).colour)
                && !leftOutAt(runs.at(lastLook).lastWallMs, runs.at(i).firstWallMs)) {
                ++f.changes;
                bool black = false, other = false;
                qint64 blackFirst = 0, blackLast = 0;
                for (int between = lastLook + 1; between < i; ++between) {
                    if (ScreenSampler::isBlack(runs.at(between).colour)) {
                        if (!black)
                            blackFirst = runs.at(between).firstNs;
                        blackLast = runs.at(between).lastNs;
                        black = true;
                    } else {
                        other = true;
                    }
                }
                f.throughBlack += black;
                f.throughOther += other && !black;
                if (black) {
                    const double seen = (blackLast - blackFirst) / 1e6;
                    f.blackSeenMs << seen;
                    f.longestBlackSeenMs = qMax(f.longestBlackSeenMs, seen);
                    f.longestBlackBoundMs
                        = qMax(f.longestBlackBoundMs, (runs.at(i).firstNs - runs.at(lastLook).lastNs) / 1e6);
                }
            }
            lastLook = i;
        }
        return f;
    }

private:
    struct Seen
    {
        qint64 wallMs;
        QString name; // the look the sample showed, empty for none
    };
    // What each area's samples showed, worked out once the reading is over.
    const QMap<QString, QVector<Seen>> &seen() const
    {
        if (m_seen.isEmpty())
            for (auto it = m_looks.cbegin(); it != m_looks.cend(); ++it) {
                QVector<Seen> &looks = m_seen[it.key()];
                for (const ScreenSampler::Sample &sample : m_sampler.samples(it.key()))
                    looks.append({sample.wallMs, lookOf(it.key(), sample)});
            }
        return m_seen;
    }
    static QVector<Seen>::const_iterator firstAt(const QVector<Seen> &looks, qint64 wallMs)
    {
        return std::lower_bound(looks.cbegin(), looks.cend(), wallMs,
                                [](const Seen &s, qint64 ms) { return s.wallMs < ms; });
    }

    ScreenSampler m_sampler;
    QMap<QString, QMultiHash<QString, QRgb>> m_looks;
    QHash<QString, int> m_pointsOfALook;
    mutable QMap<QString, QVector<Seen>> m_seen;
};

} // namespace SoakCoverage
