#pragma once

// What one player loads for the file opened last. When that file is a
// playlist, libmpv puts the entries it names in its place and loads them one
// after another by itself, playlists among them too; it would follow a
// playlist that names itself for ever, as fast as the server answers. The
// guard keeps the tree of those loads:
// - an entry whose address is that of a playlist above it (a loop, directly
//   or through other playlists), or that lies more than kMostNested
//   playlists deep, is not loaded: the file fails;
// - loads of network addresses keep kMinLoadGapMs apart, so a player asks
//   its server for at most one load a second, whatever the playlists hold
//   (a load is one request, and the redirects the server answers with,
//   kMostRedirects at most);
// - the file has ended when the last of its entries has.
// Entry ids are libmpv's playlist entry ids, which only grow: every entry
// from the opened file's on belongs to it, since the open replaces the list.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class LoadGuard
{
public:
    static constexpr int kMinLoadGapMs = 1000;
    static constexpr int kMostRedirects = 3;
    static constexpr int kMostNested = 16;

    enum class Verdict {
        Load,    // go ahead (once the gap has passed)
        Loop,    // the address is a playlist above it
        TooDeep, // more than kMostNested playlists above it
        Foreign, // not an entry of the file opened last
    };

    // A file was opened: its entry is not known yet.
    void begin();
    // The opened file's entry, from libmpv's reply to the open.
    void accept(qint64 entryId);
    bool owns(qint64 entryId) const;
    // `entryId` is one that a playlist of the file named, not the file itself.
    bool isNamed(qint64 entryId) const { return owns(entryId) && entryId != m_root; }

    // libmpv is about to load `address` for `entryId`. The first entry seen
    // after begin() is taken for the opened file's when its reply has not come.
    Verdict loading(qint64 entryId, const QString &address);
    // How long a load of `address` at `nowMs` waits; loaded() notes one that went.
    qint64 waitBefore(const QString &address, qint64 nowMs) const;
    void loaded(const QString &address, qint64 nowMs);

    // `entryId` was a playlist of `count` entries, numbered from `firstId`.
    void expanded(qint64 entryId, qint64 firstId, int count);
    // `entryId` ended otherwise; true when no entry of the file is left.
    bool ended(qint64 entryId);
    // No entry of the file is left (a playlist of none, say).
    bool finished() const { return m_root >= 0 && m_pending <= 0; }

private:
    // Entries [first, last] named by one playlist, with the playlists above them.
    struct Span
    {
        qint64 first;
        qint64 last;
        QStringList above;
    };
    QStringList above(qint64 entryId) const;
    static bool isNetwork(const QString &address);

    qint64 m_root = -1;
    int m_pending = 0;               // entries of the file not ended yet
    QList<Span> m_spans;             // newest last
    QMap<qint64, QString> m_loading; // entries loaded and not ended, by id
    qint64 m_lastNetworkLoadMs = -1; // kept across files: the gap is the server's
};
