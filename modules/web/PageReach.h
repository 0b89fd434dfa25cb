#pragma once

// What a local page may read: its reach. A schedule is often made by somebody
// other than the operator whose machine plays it, and the player may run as
// root, so a page's scripts must not read the machine's files and send them
// out. Whatever a page shows its scripts can read back (a picture through a
// canvas, a style sheet through its rules, a script's globals), so the reach
// holds for everything the page loads, not only for what its scripts ask.
//
// The reach of a page is the folder it lies in and the folders below it, but
// - never a file or folder whose name begins with a dot below it,
// - never the program's settings or state folders, nor anything in them,
// - a page lying in the root folder, in the user's home folder or in a folder
//   above it reaches only its own file.
// Links are followed before a file is judged: a link in the page's folder to a
// file elsewhere counts as elsewhere. The page's own file is always in reach.

#include <QString>
#include <QStringList>

class PageReach
{
public:
    PageReach() = default;
    // The reach of the page `pageFile`; `closedFolders` are never read (the
    // settings and state folders), `homeFolder` is the user's home.
    static PageReach of(const QString &pageFile, const QStringList &closedFolders, const QString &homeFolder);

    // False for a page that is no file here (nothing is in its reach).
    bool isValid() const { return !m_ownFile.isEmpty(); }
    // The canonical folder the page's addresses are relative to.
    const QString &folder() const { return m_folder; }
    // The page's own file, relative to folder().
    QString ownRelativePath() const;
    // True when the page reaches only its own file.
    bool ownFileOnly() const { return m_ownFileOnly; }
    // A name that tells reaches apart: the same page folder, the same reach.
    QString key() const;

    // The canonical path of the file that `path` names below folder() (a URL's
    // path, decoded: "/" is the folder itself), when the page may read it;
    // empty when it may not or no such file exists.
    QString fileFor(const QString &path) const;

    // True when `file` (canonical) is `folder` or lies below it.
    static bool liesBelow(const QString &file, const QString &folder);

private:
    bool isClosed(const QString &canonicalFile) const;

    QString m_folder;
    QString m_ownFile;
    QStringList m_closed;
    bool m_ownFileOnly = false;
};
