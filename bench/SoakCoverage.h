#pragma once

// Proof of play, measured from the screen: the X server's pixels are read
// (support/ScreenSampler.h: 8 points of every place on the screen, and a 2x2
// patch of one place every 0.5 ms), never the program's state, and set
// against the play log's rows read back at the end. Every item has a look of
// its own (the colour it fills its area with; a video one for each colour it
// plays), and rows go to areas by the item's log name, so the bench gives
// every area names of its own.
//
// A place is a rectangle of the screen: the areas of every program at that
// rectangle share it, and an area larger than the places (an insertion's)
// lends its looks to each place it covers.
//
//  rows        per area: the rows in which no sample showed their item (a
//              showing that never reached the screen, or a row far from it),
//              and the share of row time whose samples show another look;
//  hand-overs  the patch's colour runs: black between two looks, and looks
//              that change through a third;
//  hand-overs in time: where a place's look changed, for the stays' timing.

#include "support/ScreenSampler.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QRect>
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
    bool isEmpty() const { return endMs <= beginMs; }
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
    bool failed = false;
};

inline QVector<Row> rowsIn(const QString &file)
{
    QVector<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("coverage"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(
                QStringLiteral("select name, beginDate, beginTime, endDate, endTime, length, result from LOGINFOS")))
            while (query.next())
                rows.append({query.value(0).toString(),
                             {msOf(query.value(1).toString(), query.value(2).toString()),
                              msOf(query.value(3).toString(), query.value(4).toString())},
                             query.value(5).toInt(),
                             query.value(6).toString() != QLatin1String("success")});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("coverage"));
    return rows;
}

// A sample shows a look when at least this many of its 8 points have its
// colour (a text's letters or a clock's hands may cover the others).
constexpr int kPointsOfALook = 3;

// One look an item fills its area with.
struct Look
{
    QString area; // the area's record name
    QString name; // the item's log name
    QRgb colour = 0;
    int item = 0;                // the item's id
    int part = 0;                // the look's place among the item's, in the order it plays them (one place: at once)
    bool video = false;          // a video's or a stream's
    int points = kPointsOfALook; // of the 8, how many tell it (fewer where the item draws over most of it)
};

// A change from one look to another is a hand-over when it goes to another
// item, or to the same item's start again; a video's own next colour is
// none, nor is a text's background after its letters.
inline bool isHandOver(const Look &from, const Look &to)
{
    return from.item != to.item || to.part < from.part;
}

// What one reading of a place showed.
struct Seen
{
    qint64 wallMs = 0;
    int look = -1;      // in the place's looks; -1 for none
    bool black = false; // every point black
};

struct Place
{
    QString name; // the names of the areas at its rectangle
    QRect onScreen;
    QStringList own;   // those areas
    QStringList areas; // those areas, and the larger ones that cover it
    QVector<Look> looks;
};

class ScreenCoverage
{
public:
    // Before start(): an area on the screen and the looks of its items.
    void addArea(const QString &area, const QRect &onScreen, const QVector<Look> &looks)
    {
        m_areas.append({area, onScreen, looks});
    }
    // The place whose hand-overs the patch watches (away from its middle, where pictures carry a word).
    void setPatch(const QRect &onScreen) { m_sampler.setPatch(m_patch = onScreen); }
    QRect patch() const { return m_patch; }
    bool start(int pointsPeriodUs, int patchPeriodUs)
    {
        for (const Place &place : places())
            m_sampler.addArea(place.name, place.onScreen);
        return m_sampler.start(pointsPeriodUs, patchPeriodUs);
    }
    void stop() { m_sampler.stop(); }
    QString error() const { return m_sampler.error(); }
    const ScreenSampler &sampler() const { return m_sampler; }

    // The places, top to bottom and left to right; laid out from the areas on the first call.
    const QVector<Place> &places() const
    {
        if (m_places.isEmpty())
            layOut();
        return m_places;
    }
    // What each reading of the place showed, worked out once the reading is over.
    const QVector<Seen> &seen(int place) const
    {
        if (m_seen.isEmpty()) {
            m_seen.resize(places().size());
            for (int i = 0; i < m_places.size(); ++i)
                for (const ScreenSampler::Sample &sample : m_sampler.samples(m_places.at(i).name))
                    m_seen[i].append({sample.wallMs, lookOf(m_places.at(i), sample.colours),
                                      std::all_of(sample.colours.cbegin(), sample.colours.cend(),
                                                  [](QRgb c) { return ScreenSampler::isBlack(c); })});
        }
        return m_seen.at(place);
    }

    // The places whose look was handed over within [fromMs, toMs], once a hand-over.
    QStringList handOversWithin(qint64 fromMs, qint64 toMs) const
    {
        QStringList result;
        for (int p = 0; p < places().size(); ++p) {
            const QVector<Seen> &readings = seen(p);
            const QVector<Look> &looks = m_places.at(p).looks;
            int previous = -1;
            for (auto s = firstAt(readings, fromMs - 200); s != readings.cend() && s->wallMs <= toMs; ++s) {
                if (s->look < 0)
                    continue;
                if (previous >= 0 && s->look != previous && s->wallMs >= fromMs
                    && isHandOver(looks.at(previous), looks.at(s->look)))
                    result << m_places.at(p).name;
                previous = s->look;
            }
        }
        return result;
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

    // Per area, read at its place (an insertion's area at the first place it covers).
    QList<AreaFigures> figures(const QVector<Row> &rows) const
    {
        QList<AreaFigures> result;
        for (const AreaEntry &area : m_areas) {
            AreaFigures f;
            f.area = area.name;
            const int home = homePlaceOf(area);
            const QVector<Seen> &readings = seen(home);
            const QVector<Look> &looks = m_places.at(home).looks;
            QStringList names;
            for (const Look &look : area.looks)
                names << look.name;
            for (const Row &row : rows) {
                if (!names.contains(row.name))
                    continue;
                ++f.rows;
                f.zeroRows += row.length == 0;
                int inside = 0, showing = 0;
                for (auto s = firstAt(readings, row.span.beginMs); s != readings.cend() && s->wallMs <= row.span.endMs;
                     ++s) {
                    ++inside;
                    showing += s->look >= 0 && looks.at(s->look).name == row.name;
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

    static QVector<Seen>::const_iterator firstAt(const QVector<Seen> &readings, qint64 wallMs)
    {
        return std::lower_bound(readings.cbegin(), readings.cend(), wallMs,
                                [](const Seen &s, qint64 ms) { return s.wallMs < ms; });
    }

private:
    struct AreaEntry
    {
        QString name;
        QRect onScreen;
        QVector<Look> looks;
    };

    // Every rectangle of an area is a place, unless it holds another area's
    // rectangle: that larger area lends its looks to the places inside it.
    void layOut() const
    {
        QVector<QRect> rects;
        for (const AreaEntry &area : m_areas)
            if (!rects.contains(area.onScreen))
                rects << area.onScreen;
        for (const QRect &rect : qAsConst(rects)) {
            const bool holdsAnother = std::any_of(rects.cbegin(), rects.cend(), [&](const QRect &other) {
                return other != rect && rect.contains(other);
            });
            if (!holdsAnother)
                m_places.append({QString(), rect, {}, {}, {}});
        }
        std::sort(m_places.begin(), m_places.end(), [](const Place &a, const Place &b) {
            return a.onScreen.y() != b.onScreen.y() ? a.onScreen.y() < b.onScreen.y() : a.onScreen.x() < b.onScreen.x();
        });
        for (Place &place : m_places) {
            for (const AreaEntry &area : m_areas) {
                if (!area.onScreen.contains(place.onScreen))
                    continue;
                if (area.onScreen == place.onScreen)
                    place.own << area.name;
                place.areas << area.name;
                place.looks += area.looks;
            }
            place.name = place.own.join(QLatin1Char('/'));
        }
    }
    int homePlaceOf(const AreaEntry &area) const
    {
        int first = -1;
        for (int i = 0; i < places().size(); ++i) {
            if (m_places.at(i).onScreen == area.onScreen)
                return i;
            if (first < 0 && area.onScreen.contains(m_places.at(i).onScreen))
                first = i;
        }
        return qMax(first, 0);
    }
    // The look the sample shows most points of, of those it shows enough of; -1 for none.
    static int lookOf(const Place &place, const QVector<QRgb> &colours)
    {
        int best = -1, bestPoints = 0;
        for (int i = 0; i < place.looks.size(); ++i) {
            const int points = ScreenSampler::countNear(colours, place.looks.at(i).colour);
            if (points >= place.looks.at(i).points && points > bestPoints) {
                best = i;
                bestPoints = points;
            }
        }
        return best;
    }

    ScreenSampler m_sampler;
    QVector<AreaEntry> m_areas;
    QRect m_patch;
    mutable QVector<Place> m_places;
    mutable QVector<QVector<Seen>> m_seen;
};

} // namespace SoakCoverage
