#pragma once

// How many of libmpv's lines a playlist's entries may write. libmpv loads a
// playlist's entries one after another, a second apart at least (LoadGuard),
// and a playlist of dead addresses is loaded again at every showing of its
// item, all day: each entry would write its lines at every turn. Here an
// entry writes one line at most, and one playlist one line a minute at most,
// whichever entry it comes from; a line held back is not lost for good, it
// is written when its reason comes again in a later minute. What was told
// is kept once a run, or once in a while when very many entries come.
//
// Called on the GUI thread: every player drains its events there.

#include <QHash>
#include <QSet>
#include <QString>

#include <iterator>

class PlaylistLines
{
public:
    static constexpr qint64 kGapMs = 60000;
    static constexpr int kMostKept = 512;

    // May a line about `entry` of `playlist` be written at `nowMs` (of a
    // clock that never goes back)? An empty entry is the playlist's own.
    bool mayWrite(const QString &playlist, const QString &entry, qint64 nowMs) const
    {
        if (!entry.isEmpty() && m_toldEntries.contains(entryKey(playlist, entry)))
            return false;
        const auto last = m_lastLineMs.constFind(playlist);
        return last == m_lastLineMs.cend() || nowMs - *last >= kGapMs;
    }

    // A line about `entry` of `playlist` was written at `nowMs`.
    void wrote(const QString &playlist, const QString &entry, qint64 nowMs)
    {
        if (m_lastLineMs.size() >= kMostKept) {
            // A playlist that wrote longer than a minute ago holds nothing back.
            for (auto last = m_lastLineMs.begin(); last != m_lastLineMs.end();)
                last = nowMs - *last >= kGapMs ? m_lastLineMs.erase(last) : std::next(last);
        }
        m_lastLineMs.insert(playlist, nowMs);
        if (entry.isEmpty())
            return;
        if (m_toldEntries.size() >= kMostKept)
            m_toldEntries.clear();
        m_toldEntries.insert(entryKey(playlist, entry));
    }

private:
    static QString entryKey(const QString &playlist, const QString &entry)
    {
        return playlist + QLatin1Char('\n') + entry;
    }

    QHash<QString, qint64> m_lastLineMs; // by playlist
    QSet<QString> m_toldEntries;         // playlist and entry
};
