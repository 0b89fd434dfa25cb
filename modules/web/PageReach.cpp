// What a local page may read: its folder and below, less what must stay private.

#include "modules/web/PageReach.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString canonical(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// A name below the reach that begins with a dot: a hidden file or folder
// (".ssh", ".git", ".config" and the like), never meant to be shown.
bool hasHiddenName(const QString &relativePath)
{
    const QStringList names = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')))
            return true;
    }
    return false;
}
} // namespace

PageReach PageReach::of(const QString &pageFile, const QStringList &closedFolders, const QString &homeFolder)
{
    PageReach reach;
    const QFileInfo page(pageFile);
    reach.m_ownFile = page.canonicalFilePath();
    reach.m_folder = canonical(page.absolutePath());
    if (reach.m_ownFile.isEmpty() || reach.m_folder.isEmpty() || !page.isFile()) {
        reach.m_ownFile.clear();
        return reach;
    }
    for (const QString &closed : closedFolders) {
        const QString folder = canonical(closed);
        if (!folder.isEmpty())
            reach.m_closed << folder;
    }
    const QString home = canonical(homeFolder);
    // The root, the home folder and the folders above it hold everything the
    // user has; a page among them has no folder of its own to read.
    reach.m_ownFileOnly = reach.m_folder == QLatin1String("/") || (!home.isEmpty() && liesBelow(home, reach.m_folder))
                          || reach.isClosed(reach.m_folder);
    return reach;
}

QString PageReach::ownRelativePath() const
{
    return isValid() ? QFileInfo(m_ownFile).fileName() : QString();
}

QString PageReach::key() const
{
    return m_ownFileOnly ? m_folder + QLatin1Char('\n') + m_ownFile : m_folder;
}

QString PageReach::fileFor(const QString &path) const
{
    if (!isValid() || path.contains(QChar(0)))
        return {};
    // Whatever the path says, it stays below the folder: "/.." is "/".
    const QString relative = QDir::cleanPath(QLatin1Char('/') + path).mid(1);
    if (relative.isEmpty() || relative == QLatin1String(".."))
        return {};
    const QString asked = m_folder == QLatin1String("/") ? QLatin1Char('/') + relative : m_folder + QLatin1Char('/') + relative;
    const QString file = canonical(asked);
    if (file.isEmpty())
        return {};
    if (file == m_ownFile && !hasHiddenName(relative.section(QLatin1Char('/'), 0, -2)))
        return file;
    if (m_ownFileOnly || hasHiddenName(relative) || !liesBelow(file, m_folder) || file == m_folder)
        return {};
    const QString below = m_folder == QLatin1String("/") ? file.mid(1) : file.mid(m_folder.size() + 1);
    if (hasHiddenName(below) || isClosed(file) || !QFileInfo(file).isFile())
        return {};
    return file;
}

bool PageReach::isClosed(const QString &canonicalFile) const
{
    for (const QString &closed : m_closed) {
        if (liesBelow(canonicalFile, closed))
            return true;
    }
    return false;
}

bool PageReach::liesBelow(const QString &file, const QString &folder)
{
    if (file.isEmpty() || folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return file.startsWith(QLatin1Char('/'));
    return file == folder || file.startsWith(folder + QLatin1Char('/'));
}
