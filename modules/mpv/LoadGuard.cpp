// The loads of one opened file: loops, depth, pace and end.

#include "modules/mpv/LoadGuard.h"

void LoadGuard::begin()
{
    // m_lastNetworkLoadMs is left as it is, so the gap between network loads holds across files.
    m_root = -1;
    m_pending = 0;
    m_spans.clear();
    m_loading.clear();
}

void LoadGuard::accept(qint64 entryId)
{
    if (m_root == entryId)
        return; // its load came first
    // Otherwise the file's state starts afresh, with only the root entry itself pending.
    begin();
    m_root = entryId;
    m_pending = 1;
}

bool LoadGuard::owns(qint64 entryId) const
{
    // Entry ids only grow, so every id from the root on belongs to the file opened last; before a
    // root is known nothing is owned.
    return m_root >= 0 && entryId >= m_root;
}

QStringList LoadGuard::above(qint64 entryId) const
{
    // The spans are searched newest first, and the first one that holds the id gives its
    // playlists; an id in no span has none above it.
    for (auto span = m_spans.crbegin(); span != m_spans.crend(); ++span) {
        if (entryId >= span->first && entryId <= span->last)
            return span->above;
    }
    return {};
}

LoadGuard::Verdict LoadGuard::loading(qint64 entryId, const QString &address)
{
    if (m_root < 0)
        accept(entryId);
    if (!owns(entryId))
        return Verdict::Foreign;
    const QStringList playlists = above(entryId);
    if (playlists.contains(address))
        return Verdict::Loop;
    // More than kMostNested, so an entry with 17 playlists above it is refused while 16 still
    // load.
    if (playlists.size() > kMostNested)
        return Verdict::TooDeep;
    m_loading.insert(entryId, address);
    return Verdict::Load;
}

bool LoadGuard::isNetwork(const QString &address)
{
    const int schemeEnd = address.indexOf(QLatin1String("://"));
    return schemeEnd > 0 && address.leftRef(schemeEnd).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0;
}

qint64 LoadGuard::waitBefore(const QString &address, qint64 nowMs) const
{
    if (!isNetwork(address) || m_lastNetworkLoadMs < 0)
        return 0;
    // For example, a last load at 5000 and a new one at 5400 wait 5000 + 1000 - 5400 = 600 ms;
    // once a second has passed the wait is 0.
    return qMax<qint64>(0, m_lastNetworkLoadMs + kMinLoadGapMs - nowMs);
}

void LoadGuard::loaded(const QString &address, qint64 nowMs)
{
    if (isNetwork(address))
        m_lastNetworkLoadMs = nowMs;
}

void LoadGuard::expanded(qint64 entryId, qint64 firstId, int count)
{
    if (!owns(entryId))
        return;
    QStringList playlists = above(entryId);
    // take() also removes the entry from m_loading, and its own address becomes the innermost
    // playlist above the entries it names.
    playlists << m_loading.take(entryId);
    if (count > 0)
        m_spans.append({firstId, firstId + count - 1, playlists});
    // The playlist is replaced by its count entries, so pending grows by count - 1. A playlist of
    // none ends itself: pending drops by one.
    m_pending += count - 1;
}

bool LoadGuard::ended(qint64 entryId)
{
    if (!owns(entryId))
        return false;
    m_loading.remove(entryId);
    --m_pending;
    // Pending may fall below zero, and that still counts as finished.
    return m_pending <= 0;
}
