#pragma once

// What play did during the soak, as the bench sees it beside the screen:
// when a program's pass ended (from the display windows' signal), when the
// general program changed, when insertions began and ended and the operator
// stopped play, and which areas were playing at each look (every 100 ms:
// shown, with an item, not paused). The screen's figures use it only to
// class what they read and to tell an area that is due from one that is not;
// whether the screen was right is read from the screen alone.

#include "SoakCoverage.h"
#include "model/ScheduleRecords.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "shell/Widget.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QVector>

#include <algorithm>

namespace SoakPlayRecord {

using SoakCoverage::Span;

class PlayRecord
{
public:
    // How far apart two looks of play may be and still be one span: the looks come every 100 ms.
    static constexpr qint64 kLookSlackMs = 150;

    QVector<qint64> passEnds;       // wall ms: a program's pass ended (an insertion's programs too)
    QVector<qint64> programChanges; // wall ms: the general program's pass ended and the next one began
    QVector<qint64> insertionEdges; // wall ms: an insertion began or ended
    QVector<qint64> stops;          // wall ms: play was stopped (the operator, the run's end)

    // Listens to the display windows: each pass end of a general program is a change of program.
    void watch(Widget &w)
    {
        for (MainPlayBKLabel *display : qAsConst(w.displayWindows))
            QObject::connect(display, &MainPlayBKLabel::sigCurProgramRealPlayEnd, display,
                             [this](const QString &, CommonWinObject *window) {
                                 const qint64 now = QDateTime::currentMSecsSinceEpoch();
                                 passEnds << now;
                                 if (window && window->segmentType == SegmentType::General)
                                     programChanges << now;
                             });
    }

    // A look at the program: which areas play now.
    void look(const Widget &w)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const MainPlayBKLabel *display : qAsConst(w.displayWindows))
            for (const CommonPlayWindow *area : display->playWindows) {
                if (!area->winObject || !area->isVisible() || !area->currentItem || area->paused)
                    continue;
                QVector<Span> &spans = m_inPlay[area->winObject->name];
                if (!spans.isEmpty() && now - spans.last().endMs <= kLookSlackMs)
                    spans.last().endMs = now;
                else
                    spans.append({now, now});
            }
    }

    // True when one of `areas` was playing at every look within `span` (a
    // look's slack at either end): the place was due to show something throughout.
    bool playingThroughout(const QStringList &areas, const Span &span) const
    {
        return coveredBy(mergedOf(areas), span);
    }

    // The span, among those when one of `areas` played, that holds `wallMs`;
    // an empty span when none does. Its end is the last look that found one
    // playing: an area hidden since then is not taken for one still due.
    Span playingAt(const QStringList &areas, qint64 wallMs) const
    {
        const QVector<Span> &spans = mergedOf(areas);
        auto after = std::upper_bound(spans.cbegin(), spans.cend(), wallMs,
                                      [](qint64 ms, const Span &s) { return ms < s.beginMs; });
        if (after == spans.cbegin())
            return {};
        const Span &span = *(after - 1);
        return wallMs <= span.endMs ? span : Span{};
    }

    // True when one of `moments` lies within `margin` ms of the span.
    static bool near(const QVector<qint64> &moments, const Span &span, qint64 margin)
    {
        return std::any_of(moments.cbegin(), moments.cend(),
                           [&](qint64 at) { return at >= span.beginMs - margin && at <= span.endMs + margin; });
    }

private:
    // The spans when any of the areas played, merged, in order; kept per set of areas once made.
    const QVector<Span> &mergedOf(const QStringList &areas) const
    {
        const QString key = areas.join(QLatin1Char('\n'));
        auto found = m_merged.find(key);
        if (found != m_merged.end())
            return *found;
        QVector<Span> all;
        for (const QString &area : areas)
            all += m_inPlay.value(area);
        std::sort(all.begin(), all.end(), [](const Span &a, const Span &b) { return a.beginMs < b.beginMs; });
        QVector<Span> merged;
        for (const Span &span : qAsConst(all)) {
            if (!merged.isEmpty() && span.beginMs - merged.last().endMs <= kLookSlackMs)
                merged.last().endMs = qMax(merged.last().endMs, span.endMs);
            else
                merged << span;
        }
        return *m_merged.insert(key, merged);
    }
    static bool coveredBy(const QVector<Span> &spans, const Span &span)
    {
        return std::any_of(spans.cbegin(), spans.cend(), [&](const Span &s) {
            return s.beginMs <= span.beginMs + kLookSlackMs && s.endMs >= span.endMs - kLookSlackMs;
        });
    }

    QHash<QString, QVector<Span>> m_inPlay; // by area name
    mutable QHash<QString, QVector<Span>> m_merged;
};

} // namespace SoakPlayRecord
