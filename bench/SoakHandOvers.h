#pragma once

// The soak's figures of what each place of the screen showed between two
// looks, read from the screen reader's points (support/ScreenSampler.h):
//
//  hand-overs  every change of a place from one item's look to another's (or
//              to the same item's start again), where something was due to
//              show throughout, away from the operator's pauses and stops;
//              classed by what play did then: an insertion began or ended
//              (within 1.5 s), the general program changed (within 1.5 s),
//              a video followed a video in one area, or none of these; a
//              hand-over between two areas belongs to an insertion where
//              one is an insertion's, else to a change of program, however
//              late the old picture left (one kept too long). For
//              each class: how many went through black, how long the black
//              was, how many through another colour.
//  black       outside the hand-overs, while an area of the place was due:
//              under a "failed" row (the kept picture's bound was over and
//              nothing came), with no row open after a picture had been
//              there, before an area's first picture where nothing was kept,
//              and under a "success" row.
//  short rows  rows under 0.3 s that no stop cut: at a pass's end, a list
//              started again (its first item) and cut, or an item cut within
//              its list; cut by an insertion; elsewhere.
//
// What play did comes from SoakPlayRecord.h; the screen alone says what was shown.

#include "SoakCoverage.h"
#include "SoakPlayRecord.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace SoakHandOvers {

using SoakCoverage::Look;
using SoakCoverage::Row;
using SoakCoverage::Seen;
using SoakCoverage::Span;
using SoakPlayRecord::PlayRecord;

// How close to an insertion's edge or a change of program a hand-over counts as theirs.
constexpr qint64 kNearMs = 1500;
// A reading stands for the time to the next one, but never more than this (the reader fell behind).
constexpr qint64 kLongestReadingMs = 50;

enum Kind { Ordinary, Insertion, ProgramChange, VideoToVideo, KindCount };

inline const char *kindName(int kind)
{
    static const char *const names[] = {"ordinary", "insertion", "program change", "video to video"};
    return names[kind];
}

struct Change
{
    QString place;
    QString from, to; // the log names of the two looks
    Span gap;         // from the last reading of the look before to the first of the next
    Kind kind = Ordinary;
    bool late = false; // between two areas, over 1.5 s from the edge or change it belongs to
    bool black = false;
    bool other = false;      // another colour, and no black
    double blackSeenMs = 0;  // the longest black: between its own first and last readings
    double blackBoundMs = 0; // ... and between the readings of something else around it
};

struct KindFigures
{
    int changes = 0;
    int late = 0;
    int throughBlack = 0;
    int throughOther = 0;
    QVector<double> blackBoundMs;
    QVector<Change> blackOnes;
};

// Black outside the hand-overs while an area of the place was due, in seconds.
struct BlackOutside
{
    double underFailedRow = 0;
    double noRowAfterPicture = 0;
    double beforeFirstPicture = 0;
    double underSuccessRow = 0;
    QMap<QString, double> failedByPlace, noRowByPlace, successByPlace;
};

struct ShortRows
{
    int listAgain = 0;  // at a pass end, its area's first item: the list had started again
    int withinList = 0; // at a pass end, another item
    int atInsertion = 0;
    int elsewhere = 0;
    int stops = 0; // cut by a stop: left out of the others
    QVector<Row> counted;
    int count() const { return listAgain + withinList + atInsertion + elsewhere; }
};

class ScreenReading
{
public:
    // `operatorSpans`: the pauses and stops, left out of the hand-overs.
    ScreenReading(const SoakCoverage::ScreenCoverage &coverage, const PlayRecord &play,
                  const QVector<Span> &operatorSpans, const QVector<Row> &rows)
        : m_coverage(coverage), m_play(play), m_operator(operatorSpans), m_rows(rows)
    {
        for (int p = 0; p < coverage.places().size(); ++p)
            findChanges(p);
    }

    const QVector<Change> &changes() const { return m_changes; }

    KindFigures figuresOf(Kind kind) const
    {
        KindFigures f;
        for (const Change &change : m_changes) {
            if (change.kind != kind)
                continue;
            ++f.changes;
            f.late += change.late;
            f.throughOther += change.other;
            if (change.black) {
                ++f.throughBlack;
                f.blackBoundMs << change.blackBoundMs;
                f.blackOnes << change;
            }
        }
        std::sort(f.blackOnes.begin(), f.blackOnes.end(),
                  [](const Change &a, const Change &b) { return a.blackBoundMs > b.blackBoundMs; });
        return f;
    }

    BlackOutside blackOutside() const
    {
        BlackOutside f;
        const QVector<SoakCoverage::Place> &places = m_coverage.places();
        for (int p = 0; p < places.size(); ++p) {
            const SoakCoverage::Place &place = places.at(p);
            const QVector<Row> rows = rowsOf(place);
            const QVector<Seen> &readings = m_coverage.seen(p);
            qint64 lastLookMs = 0;
            for (int i = 0; i < readings.size(); ++i) {
                const Seen &s = readings.at(i);
                if (s.look >= 0)
                    lastLookMs = s.wallMs;
                if (!s.black || i + 1 == readings.size())
                    continue;
                const Span due = m_play.playingAt(place.areas, s.wallMs);
                if (due.endMs == 0 || inHandOver(p, s.wallMs) || byOperator({s.wallMs, s.wallMs}))
                    continue;
                const double seconds = qMin(readings.at(i + 1).wallMs - s.wallMs, kLongestReadingMs) / 1000.0;
                bool failed = false, succeeded = false;
                for (const Row &row : rows) {
                    if (row.span.beginMs <= s.wallMs && s.wallMs <= row.span.endMs)
                        (row.failed ? failed : succeeded) = true;
                }
                if (failed) {
                    f.underFailedRow += seconds;
                    f.failedByPlace[place.name] += seconds;
                } else if (succeeded) {
                    f.underSuccessRow += seconds;
                    f.successByPlace[place.name] += seconds;
                } else if (lastLookMs >= due.beginMs) {
                    f.noRowAfterPicture += seconds;
                    f.noRowByPlace[place.name] += seconds;
                } else {
                    f.beforeFirstPicture += seconds;
                }
            }
        }
        return f;
    }

    ShortRows shortRows(qint64 underMs) const
    {
        // The log name of each area's first item, by the log names of its items.
        QHash<QString, QString> firstOfList;
        for (const SoakCoverage::Place &place : m_coverage.places()) {
            QHash<QString, QString> firstOfArea;
            for (const Look &look : place.looks)
                if (!firstOfArea.contains(look.area))
                    firstOfArea.insert(look.area, look.name);
            for (const Look &look : place.looks)
                firstOfList.insert(look.name, firstOfArea.value(look.area));
        }
        ShortRows f;
        for (const Row &row : m_rows) {
            if (row.span.endMs - row.span.beginMs >= underMs)
                continue;
            if (PlayRecord::near(m_play.stops, row.span, 1000)) {
                ++f.stops;
                continue;
            }
            f.counted << row;
            if (PlayRecord::near(m_play.passEnds, row.span, kNearMs))
                ++(firstOfList.value(row.name) == row.name ? f.listAgain : f.withinList);
            else if (PlayRecord::near(m_play.insertionEdges, row.span, kNearMs))
                ++f.atInsertion;
            else
                ++f.elsewhere;
        }
        std::sort(f.counted.begin(), f.counted.end(), [](const Row &a, const Row &b) {
            return a.span.endMs - a.span.beginMs < b.span.endMs - b.span.beginMs;
        });
        return f;
    }

private:
    void findChanges(int p)
    {
        const SoakCoverage::Place &place = m_coverage.places().at(p);
        const QVector<Seen> &readings = m_coverage.seen(p);
        int last = -1; // the last reading that showed a look
        for (int i = 0; i < readings.size(); ++i) {
            if (readings.at(i).look < 0)
                continue;
            if (last >= 0 && readings.at(i).look != readings.at(last).look) {
                const Look &from = place.looks.at(readings.at(last).look);
                const Look &to = place.looks.at(readings.at(i).look);
                const Span gap{readings.at(last).wallMs, readings.at(i).wallMs};
                if (SoakCoverage::isHandOver(from, to) && !byOperator(gap)
                    && m_play.playingThroughout(place.areas, gap)) {
                    Change change{place.name, from.name, to.name, gap};
                    classify(place, from, to, &change);
                    readBetween(readings, last, i, &change);
                    m_changes << change;
                    m_gaps[p] << gap;
                }
            }
            last = i;
        }
    }
    void classify(const SoakCoverage::Place &place, const Look &from, const Look &to, Change *change) const
    {
        const bool nearInsertion = PlayRecord::near(m_play.insertionEdges, change->gap, kNearMs);
        const bool nearChange = PlayRecord::near(m_play.programChanges, change->gap, kNearMs);
        const bool twoAreas = from.area != to.area;
        const bool insertionArea = twoAreas && (!place.own.contains(from.area) || !place.own.contains(to.area));
        if (insertionArea || nearInsertion) {
            change->kind = Insertion;
            change->late = insertionArea && !nearInsertion;
        } else if (twoAreas || nearChange) {
            change->kind = ProgramChange;
            change->late = twoAreas && !nearChange;
        } else {
            change->kind = from.video && to.video ? VideoToVideo : Ordinary;
        }
    }
    // What the readings strictly between two looks showed: the longest run of black, or another colour.
    static void readBetween(const QVector<Seen> &readings, int from, int to, Change *change)
    {
        for (int i = from + 1; i < to; ++i) {
            if (!readings.at(i).black) {
                change->other = true;
                continue;
            }
            int end = i;
            while (end + 1 < to && readings.at(end + 1).black)
                ++end;
            change->black = true;
            change->blackSeenMs = qMax(change->blackSeenMs, double(readings.at(end).wallMs - readings.at(i).wallMs));
            change->blackBoundMs
                = qMax(change->blackBoundMs, double(readings.at(end + 1).wallMs - readings.at(i - 1).wallMs));
            i = end;
        }
        change->other = change->other && !change->black;
    }
    bool byOperator(const Span &span) const
    {
        return std::any_of(m_operator.cbegin(), m_operator.cend(),
                           [&](const Span &s) { return s.beginMs <= span.endMs && s.endMs >= span.beginMs; });
    }
    bool inHandOver(int place, qint64 wallMs) const
    {
        const QVector<Span> &gaps = m_gaps.value(place);
        return std::any_of(gaps.cbegin(), gaps.cend(),
                           [&](const Span &g) { return g.beginMs < wallMs && wallMs < g.endMs; });
    }
    QVector<Row> rowsOf(const SoakCoverage::Place &place) const
    {
        QStringList names;
        for (const Look &look : place.looks)
            names << look.name;
        QVector<Row> rows;
        for (const Row &row : m_rows)
            if (names.contains(row.name))
                rows << row;
        return rows;
    }

    const SoakCoverage::ScreenCoverage &m_coverage;
    const PlayRecord &m_play;
    QVector<Span> m_operator;
    QVector<Row> m_rows;
    QVector<Change> m_changes;
    QHash<int, QVector<Span>> m_gaps; // by place: the hand-overs counted
};

// "median x ms, p95 y ms, longest z ms" of the values.
inline QString spreadMs(QVector<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("none");
    std::sort(values.begin(), values.end());
    auto at = [&](double share) { return values.at(qMin(values.size() - 1, int(share * values.size()))); };
    return QString::asprintf("median %.0f ms, p95 %.0f ms, longest %.0f ms", at(0.5), at(0.95), values.last());
}

inline QString timeOfDay(qint64 wallMs)
{
    return QDateTime::fromMSecsSinceEpoch(wallMs).toString(QStringLiteral("HH:mm:ss.zzz"));
}

inline void print(QTextStream &out, const ScreenReading &reading, double readEveryMs)
{
    out << QString::asprintf("hand-overs per place of the screen (8 points read every %.0f ms), where something was "
                             "due throughout, away from pauses and stops   (target: no black); late: between two "
                             "areas over %.1f s after the insertion's edge or change of program (the old picture "
                             "kept too long)\n",
                             readEveryMs, kNearMs / 1000.0);
    out << "  class              changes   late  through black  through another colour   black (from the readings "
           "around it)\n";
    for (int kind = 0; kind < KindCount; ++kind) {
        const KindFigures f = reading.figuresOf(Kind(kind));
        out << QString::asprintf("  %-16s %9d %6d %14d %24d   %s\n", kindName(kind), f.changes, f.late, f.throughBlack,
                                 f.throughOther, qPrintable(spreadMs(f.blackBoundMs)));
        QMap<QString, int> byPlace;
        for (const Change &change : f.blackOnes)
            ++byPlace[change.place + QStringLiteral(" (") + change.from + QStringLiteral(" > ") + change.to
                      + QLatin1Char(')')];
        QStringList words;
        for (auto it = byPlace.cbegin(); it != byPlace.cend(); ++it)
            words << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        if (!words.isEmpty())
            out << "      through black: " << words.join(QStringLiteral(", ")) << "\n";
        for (const Change &change : f.blackOnes.mid(0, 3))
            out << QString::asprintf("      at %s: %s, %s > %s, black seen %.0f ms, at most %.0f ms\n",
                                     qPrintable(timeOfDay(change.gap.beginMs)), qPrintable(change.place),
                                     qPrintable(change.from), qPrintable(change.to), change.blackSeenMs,
                                     change.blackBoundMs);
    }
    const BlackOutside black = reading.blackOutside();
    auto byPlace = [](const QMap<QString, double> &seconds) {
        QStringList words;
        for (auto it = seconds.cbegin(); it != seconds.cend(); ++it)
            words << QString::asprintf("%s %.1f s", qPrintable(it.key()), it.value());
        return words.isEmpty() ? QString() : QStringLiteral(" (") + words.join(QStringLiteral(", ")) + ")";
    };
    out << QString::asprintf("black outside the hand-overs, while an area of the place was due: under a \"failed\" "
                             "row %.1f s%s; with no row open after a picture %.1f s%s   (both: black shown after a "
                             "kept picture's bound)\n",
                             black.underFailedRow, qPrintable(byPlace(black.failedByPlace)), black.noRowAfterPicture,
                             qPrintable(byPlace(black.noRowByPlace)));
    out << QString::asprintf("  under a \"success\" row %.1f s%s; before an area's first picture where nothing was "
                             "kept %.1f s\n",
                             black.underSuccessRow, qPrintable(byPlace(black.successByPlace)),
                             black.beforeFirstPicture);
    const ShortRows rows = reading.shortRows(300);
    out << QString::asprintf("rows under 0.3 s, the stops' %d left out: %d; at a pass end, a list started again "
                             "%d   (target: 0), an item cut within its list %d; at an insertion's start or end %d; "
                             "elsewhere %d\n",
                             rows.stops, rows.count(), rows.listAgain, rows.withinList, rows.atInsertion,
                             rows.elsewhere);
    QStringList shortest;
    for (const Row &row : rows.counted.mid(0, 5))
        shortest << QStringLiteral("%1 ms %2 at %3")
                        .arg(row.span.endMs - row.span.beginMs)
                        .arg(row.name, timeOfDay(row.span.beginMs));
    if (!shortest.isEmpty())
        out << "  shortest: " << shortest.join(QStringLiteral(", ")) << "\n";
}

} // namespace SoakHandOvers
