#pragma once

// Proof of play, measured from outside the program: which item holds each
// area of the display windows is looked at every 100 ms in real time (an item
// holds its area while the area is seen with it: playing, frozen by a pause,
// or failed and holding its stay; an area hidden behind an insertion holds
// nothing), and at the end the play log's rows are read back. A moment an
// area held an item is covered when a row of that item spans it. Rows are
// matched to areas by the item's log name, so the bench gives every area
// names of its own (its pictures' file names, a kind no other area plays).

#include "model/ScheduleRecords.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "shell/Widget.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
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

// The rows of the log, by item name, each name's spans sorted and merged.
inline QHash<QString, QVector<Span>> rowsByName(const QString &file)
{
    QHash<QString, QVector<Span>> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("coverage"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("select name, beginDate, beginTime, endDate, endTime from LOGINFOS")))
            while (query.next())
                rows[query.value(0).toString()].append({msOf(query.value(1).toString(), query.value(2).toString()),
                                                        msOf(query.value(3).toString(), query.value(4).toString())});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("coverage"));
    for (QVector<Span> &spans : rows) {
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.beginMs < b.beginMs; });
        QVector<Span> merged;
        for (const Span &span : spans) {
            if (!merged.isEmpty() && span.beginMs <= merged.last().endMs)
                merged.last().endMs = qMax(merged.last().endMs, span.endMs);
            else
                merged.append(span);
        }
        spans = merged;
    }
    return rows;
}

// The time of [from, to] that the merged spans hold, in ms.
inline qint64 heldBy(const QVector<Span> &merged, qint64 from, qint64 to)
{
    qint64 held = 0;
    for (const Span &span : merged) {
        if (span.beginMs > to)
            break;
        held += qMax<qint64>(0, qMin(to, span.endMs) - qMax(from, span.beginMs));
    }
    return held;
}

// Whether one of the merged spans holds `ms`.
inline bool spans(const QVector<Span> &merged, qint64 ms)
{
    auto after = std::upper_bound(merged.cbegin(), merged.cend(), ms,
                                  [](qint64 value, const Span &span) { return value < span.beginMs; });
    return after != merged.cbegin() && (after - 1)->endMs >= ms;
}

class Sampler
{
public:
    // Notes what every area of every display window holds now. Looks in a
    // row that see the same item make one run, so a long run costs no memory.
    void sample(const Widget &w)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A late look stands for the time since the one before, up to a second.
        const qint64 weight = m_lastMs ? qBound<qint64>(0, now - m_lastMs, 1000) : 100;
        for (const MainPlayBKLabel *display : w.displayWindows) {
            for (CommonPlayWindow *area : display->playWindows) {
                if (!area->winObject)
                    continue;
                const bool holds = area->isVisible() && area->currentItem;
                const int name = nameId(holds ? CommonPlayWindow::logNameOf(*area->currentItem) : QString());
                // One showing: the same item, started at the same moment, seen without a break.
                const qint64 showing = holds ? area->currentItemStart().toMSecsSinceEpoch() : 0;
                QVector<Run> &runs = m_areas[area->winObject->name];
                if (!runs.isEmpty() && runs.last().name == name && runs.last().item == area->currentItem
                    && runs.last().itemStartMs == showing) {
                    runs.last().lastMs = runs.last().nextMs = now;
                    runs.last().weightMs += weight;
                    continue;
                }
                if (!runs.isEmpty())
                    runs.last().nextMs = now;
                runs.append({name, holds ? area->currentItem : nullptr, showing, now, now, m_lastMs ? m_lastMs : now,
                             now, weight});
            }
        }
        m_lastMs = now;
        if (!m_firstMs)
            m_firstMs = now;
    }

    // The areas (by name) whose item changed between two looks within [fromMs, toMs],
    // once for each change.
    QStringList handOversWithin(qint64 fromMs, qint64 toMs) const
    {
        QStringList areas;
        for (auto it = m_areas.cbegin(); it != m_areas.cend(); ++it) {
            auto run = std::lower_bound(it->cbegin(), it->cend(), fromMs,
                                        [](const Run &r, qint64 ms) { return r.firstMs < ms; });
            for (; run != it->cend() && run->firstMs <= toMs; ++run)
                if (run != it->cbegin() && !m_names.value(run->name).isEmpty())
                    areas << it.key();
        }
        return areas;
    }

    struct AreaFigures
    {
        QString area;
        double heldSeconds = 0;           // an item of it held the area
        double withoutRowSeconds = 0;     // ... and no row of that item spans the moment
        double rowSeconds = 0;            // a row of one of its items spans the moment
        double rowWithoutItemSeconds = 0; // ... while the area surely did not hold that item
        QMap<QString, double> withoutRowByItem;
        int runs = 0; // showings seen (looks at one item without a break)
    };

    // Figures of each area against the log's rows.
    QList<AreaFigures> figures(const QHash<QString, QVector<Span>> &rows) const
    {
        QList<AreaFigures> result;
        for (auto it = m_areas.cbegin(); it != m_areas.cend(); ++it) {
            AreaFigures f;
            f.area = it.key();
            QSet<int> names; // the items seen in the area
            for (const Run &run : *it) {
                const QString name = m_names.value(run.name);
                if (name.isEmpty())
                    continue;
                ++f.runs;
                const double seconds = run.weightMs / 1000.0;
                f.heldSeconds += seconds;
                const QVector<Span> &spansOfName = rows.value(name);
                // Between the first and last look the item surely held the area.
                const double uncovered = run.lastMs > run.firstMs
                                             ? 1.0
                                                   - double(heldBy(spansOfName, run.firstMs, run.lastMs))
                                                         / double(run.lastMs - run.firstMs)
                                             : (spans(spansOfName, run.firstMs) ? 0.0 : 1.0);
                f.withoutRowSeconds += uncovered * seconds;
                if (uncovered > 0)
                    f.withoutRowByItem[name] += uncovered * seconds;
                names.insert(run.name);
            }
            // Rows of this area's items, within the looks, where the item surely did not hold the
            // area: from the look before a run to the look after it, it may have.
            for (int name : qAsConst(names)) {
                const QVector<Span> &spansOfName = rows.value(m_names.value(name));
                const qint64 rowMs = heldBy(spansOfName, m_firstMs, m_lastMs);
                qint64 withItemMs = 0;
                for (const Run &run : *it)
                    if (run.name == name)
                        withItemMs += heldBy(spansOfName, run.prevMs, run.nextMs);
                f.rowSeconds += rowMs / 1000.0;
                f.rowWithoutItemSeconds += qMax<qint64>(0, rowMs - withItemMs) / 1000.0;
            }
            result << f;
        }
        return result;
    }

private:
    struct Run
    {
        int name;                     // index into m_names; the empty name: nothing held
        const QVLedMediaObject *item; // compared, never read
        qint64 itemStartMs;
        qint64 firstMs; // the first and last look that saw it
        qint64 lastMs;
        qint64 prevMs; // the look before, and the look after (the next run's first)
        qint64 nextMs;
        qint64 weightMs; // the time its looks stand for
    };

    int nameId(const QString &name)
    {
        auto found = m_ids.constFind(name);
        if (found != m_ids.cend())
            return *found;
        m_names << name;
        m_ids.insert(name, m_names.size() - 1);
        return m_names.size() - 1;
    }

    QMap<QString, QVector<Run>> m_areas;
    QStringList m_names;
    QHash<QString, int> m_ids;
    qint64 m_firstMs = 0;
    qint64 m_lastMs = 0;
};

} // namespace SoakCoverage
