// Paths checked before a decoder opens them.

#include "playback/content/MediaPathCheck.h"

#include "base/Log.h"
#include "model/RegularFile.h"

bool MediaPathCheck::accepts(const QString &path)
{
    QString reason;
    if (RegularFile::playable(path, &reason))
        return true;
    // Each refused path is logged only the first time this check sees it, since m_told only grows;
    // later refusals return false silently.
    if (!m_told.contains(path)) {
        m_told.insert(path);
        qCWarning(lcVideo).noquote() << "cannot play" << m_what << escapedForLog(path) << "(" + reason + ")";
    }
    return false;
}
