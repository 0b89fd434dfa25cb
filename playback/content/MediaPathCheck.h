#pragma once

// The check a video or stream player makes before it hands a path to its
// decoder: an address stays an address, a file must be a regular file (a
// device such as /dev/zero, a FIFO or a folder would keep the decoder busy
// or waiting for good). A path refused is told once per player.

#include <QSet>
#include <QString>

class MediaPathCheck
{
public:
    // `what` names the item's kind in the log ("video", "stream").
    explicit MediaPathCheck(const char *what) : m_what(what) { }

    // True when the path may be opened; otherwise false, told in the log the first time.
    bool accepts(const QString &path);

private:
    const char *m_what;
    QSet<QString> m_told;
};
