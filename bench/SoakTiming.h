#pragma once

// What the soak bench does and measures in time: the operator it plays
// (pauses and stops on a plan), the length of each stay of one area, which
// other areas handed over during the late ones, and how long the GUI thread
// ran or waited for a CPU. Header-only, for bench_soak.

#include "SoakCoverage.h"
#include "playback/CommonPlayWindow.h"
#include "shell/Widget.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <limits>

#include <unistd.h>

namespace SoakTiming {

using SoakCoverage::Span;

// What an operator does during the run, at fixed times from its start: a
// pause (the play button, then play again) of kPauseSeconds every
// kPauseEveryMinutes from 1:40 on, and a stop, play started again
// kStopSeconds later, every kStopEveryMinutes from 5:10 on. The spans it
// disturbs are kept (wall-clock ms), with the insertions', so the neighbour's
// stays can be measured outside them; its own apart, with the moments it stopped play.
class Operator
{
public:
    static constexpr int kPauseSeconds = 20;
    static constexpr int kPauseEveryMinutes = 4;
    static constexpr int kStopSeconds = 10;
    static constexpr int kStopEveryMinutes = 7;

    Operator(Widget &w, qint64 totalMs) : m_w(w)
    {
        for (qint64 at = 100000; at < totalMs; at += kPauseEveryMinutes * 60000) {
            m_plan.append({at, Act::Pause});
            m_plan.append({at + kPauseSeconds * 1000, Act::Resume});
        }
        for (qint64 at = 310000; at < totalMs; at += kStopEveryMinutes * 60000) {
            m_plan.append({at, Act::Stop});
            m_plan.append({at + kStopSeconds * 1000, Act::Start});
        }
        std::stable_sort(m_plan.begin(), m_plan.end(), [](const Step &a, const Step &b) { return a.atMs < b.atMs; });
    }

    // Does what is due `elapsedMs` into the run.
    void tick(qint64 elapsedMs)
    {
        while (!m_plan.isEmpty() && m_plan.first().atMs <= elapsedMs)
            act(m_plan.takeFirst().act);
    }
    // The insertion shows from now / has ended now.
    void insertion(bool shows) { disturb(m_openInsertion, shows); }

    int pauses = 0, stops = 0;
    QVector<Span> disturbed; // by the operator and by the insertions
    QVector<Span> byOperator;
    QVector<qint64> stoppedAt;

private:
    enum class Act { Pause, Resume, Stop, Start };
    struct Step
    {
        qint64 atMs;
        Act act;
    };
    enum class State { Playing, Paused, Stopped };

    void act(Act act)
    {
        // Each step only from the state it belongs to: a stop during a pause ends the pause too.
        switch (act) {
        case Act::Pause:
            if (m_state != State::Playing)
                return;
            m_w.slotOverallPlay(); // the button shows "pause": it pauses
            m_state = State::Paused;
            ++pauses;
            disturb(m_openOperator, true);
            return;
        case Act::Resume:
            if (m_state != State::Paused)
                return;
            m_w.slotOverallPlay();
            m_state = State::Playing;
            disturb(m_openOperator, false);
            return;
        case Act::Stop:
            if (m_state == State::Stopped)
                return;
            if (m_state == State::Playing)
                disturb(m_openOperator, true);
            m_w.slotOverallStop();
            stoppedAt << QDateTime::currentMSecsSinceEpoch();
            m_state = State::Stopped;
            ++stops;
            return;
        case Act::Start:
            if (m_state != State::Stopped)
                return;
            m_w.slotOverallPlay();
            m_state = State::Playing;
            disturb(m_openOperator, false);
            return;
        }
    }
    // Opens or closes the span of one source (the operator, the insertions); the two may overlap.
    void disturb(int &open, bool begins)
    {
        if (&open == &m_openOperator)
            openOrClose(byOperator, m_openOwn, begins);
        openOrClose(disturbed, open, begins);
    }
    static void openOrClose(QVector<Span> &spans, int &open, bool begins)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (begins && open < 0) {
            open = spans.size();
            spans.append({now, std::numeric_limits<qint64>::max()});
        } else if (!begins && open >= 0) {
            spans[open].endMs = now;
            open = -1;
        }
    }

    Widget &m_w;
    QVector<Step> m_plan;
    State m_state = State::Playing;
    int m_openOperator = -1; // the index of the span still open, or -1
    int m_openInsertion = -1;
    int m_openOwn = -1; // in byOperator
};

// The length of each stay of some areas, from one end of a stay to the
// next in the same area, as its stay timer ends them.
class StayCadence
{
public:
    void watch(CommonPlayWindow *area)
    {
        if (!m_clock.isValid())
            m_clock.start();
        const int list = m_ends.size();
        m_ends.append(QVector<End>());
        // Connected after the area's own slot: the moment noted is when the hand-over is done.
        QObject::connect(area->stayTimer(), &QTimer::timeout, area, [this, list] {
            m_ends[list].append({QDateTime::currentMSecsSinceEpoch(), m_clock.nsecsElapsed()});
        });
    }

    struct Stay
    {
        Span span;          // wall-clock ms
        double deviationMs; // its length less the stay it was given
    };
    // The stays that neither a pause, a stop nor an insertion came near (`margin` ms).
    QVector<Stay> stays(int stayMs, const QVector<Span> &disturbed, qint64 margin) const
    {
        QVector<Stay> result;
        for (const QVector<End> &ends : m_ends)
            for (int i = 1; i < ends.size(); ++i) {
                const qint64 from = ends.at(i - 1).wallMs - margin, to = ends.at(i).wallMs + margin;
                const bool near = std::any_of(disturbed.cbegin(), disturbed.cend(),
                                              [&](const Span &span) { return span.beginMs < to && span.endMs > from; });
                if (!near)
                    result.append({{ends.at(i - 1).wallMs, ends.at(i).wallMs},
                                   (ends.at(i).ns - ends.at(i - 1).ns) / 1e6 - stayMs});
            }
        std::sort(result.begin(), result.end(),
                  [](const Stay &a, const Stay &b) { return a.span.beginMs < b.span.beginMs; });
        return result;
    }

private:
    struct End
    {
        qint64 wallMs;
        qint64 ns;
    };
    QElapsedTimer m_clock;
    QVector<QVector<End>> m_ends; // an area each
};

// Which places handed over during the stays late by more than `lateMs`,
// against how often they did so during all stays: a place whose hand-overs
// come with late stays far more often than with stays in general holds the thread.
inline QString besideLateStays(const QVector<StayCadence::Stay> &stays, const SoakCoverage::ScreenCoverage &coverage,
                               double lateMs)
{
    QMap<QString, int> late, all;
    int lateStays = 0;
    for (const StayCadence::Stay &stay : stays) {
        const bool isLate = stay.deviationMs > lateMs;
        lateStays += isLate;
        // A hand-over seen by a look up to 100 ms after it was made.
        for (const QString &area : coverage.handOversWithin(stay.span.beginMs, stay.span.endMs + 100)) {
            ++all[area];
            late[area] += isLate;
        }
    }
    QStringList words;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        words << QStringLiteral("%1 %2 of %3").arg(it.key()).arg(late.value(it.key())).arg(it.value());
    return QStringLiteral("%1 of %2 stays late by over %3 ms; hand-overs beside the late ones, of those beside any: %4")
        .arg(lateStays)
        .arg(stays.size())
        .arg(lateMs)
        .arg(words.join(QStringLiteral(", ")));
}

inline QVector<double> deviationsOf(const QVector<StayCadence::Stay> &stays)
{
    QVector<double> values;
    for (const StayCadence::Stay &stay : stays)
        values << stay.deviationMs;
    return values;
}

// The GUI thread's time on a CPU and waiting in the run queue for one, in ms
// (the kernel's schedstat of the process's first thread); zero where it does not say.
struct ThreadTime
{
    double runMs = 0;
    double waitMs = 0;
};
inline ThreadTime guiThreadTime()
{
    QFile file(QStringLiteral("/proc/self/task/%1/schedstat").arg(::getpid()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> words = file.readAll().split(' ');
    return {words.value(0).toLongLong() / 1e6, words.value(1).toLongLong() / 1e6};
}

// The application, timing each event the GUI thread handles: those at the
// outermost level longer than kLongMs, and those handled inside another
// (the paints of a window's repaint) longer than kLongInnerMs, are counted by
// what received them (its class, its parent's class) and the event's type,
// to tell what holds the thread when a timer comes late.
class TimedApplication : public QApplication
{
public:
    static constexpr double kLongMs = 16;
    static constexpr double kLongInnerMs = 4;
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const QEvent::Type type = event->type(); // the event may be gone afterwards
        const QString who = whoIs(receiver);     // so may the receiver
        const bool inner = m_depth > 0;
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        if (ms > (inner ? kLongInnerMs : kLongMs)) {
            Long &entry = m_long[(inner ? QStringLiteral("  inside it: ") : QString()) + who + QLatin1Char(' ')
                                 + QString::fromLatin1(typeName(type))];
            ++entry.count;
            entry.totalMs += ms;
            entry.maxMs = qMax(entry.maxMs, ms);
        }
        return result;
    }

    // The receivers and event types that took longest in all, "count x, total, max" each.
    QStringList longest(int count) const
    {
        QList<QPair<double, QString>> sorted;
        for (auto it = m_long.cbegin(); it != m_long.cend(); ++it)
            sorted.append({it->totalMs, QString::asprintf("%5d x, %7.0f ms in all, at most %5.0f ms: ", it->count,
                                                          it->totalMs, it->maxMs)
                                            + it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList result;
        for (const auto &entry : sorted.mid(0, count))
            result << entry.second;
        return result;
    }

private:
    struct Long
    {
        int count = 0;
        double totalMs = 0;
        double maxMs = 0;
    };
    static QString whoIs(const QObject *receiver)
    {
        if (!receiver)
            return QStringLiteral("?");
        const QObject *parent = receiver->parent();
        return QString::fromLatin1(receiver->metaObject()->className())
               + (parent ? QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className()) : QString());
    }
    static const char *typeName(QEvent::Type type)
    {
        const char *name = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        return name ? name : "event";
    }

    int m_depth = 0;
    QHash<QString, Long> m_long;
};

// "median +x ms, p95 +y ms, max +z ms" of the values.
inline QString spread(QVector<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("none measured");
    std::sort(values.begin(), values.end());
    auto at = [&](double share) { return values.at(qMin(values.size() - 1, int(share * values.size()))); };
    return QString::asprintf("median %+.1f ms, p95 %+.1f ms, max %+.1f ms, min %+.1f ms", at(0.5), at(0.95),
                             values.last(), values.first());
}

} // namespace SoakTiming
