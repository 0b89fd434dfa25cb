// What a page may read of the local files: its own folder, and what it shows.

#include "modules/web/LocalFileGuard.h"

#include "base/Log.h"

#include <QFileInfo>
#include <QUrl>

namespace {
// Requests whose content a page shows but cannot read back as data.
bool isShownNotRead(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return true;
    default:
        return false;
    }
}

bool isTopDocument(const QWebEngineUrlRequestInfo &info)
{
    return info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
}
} // namespace

QString LocalFileGuard::folderOf(const QUrl &page)
{
    if (!page.isLocalFile())
        return {};
    const QFileInfo file(page.toLocalFile());
    return QFileInfo(file.absolutePath()).canonicalFilePath();
}

bool LocalFileGuard::liesBelow(const QString &file, const QString &folder)
{
    if (file.isEmpty() || folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return file.startsWith(QLatin1Char('/'));
    return file == folder || file.startsWith(folder + QLatin1Char('/'));
}

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (allows(info))
        return;
    info.block(true);
    // Once a page: a page that asks in a loop would otherwise fill the program's log.
    if (!m_refusalLogged)
        qCInfo(lcPlayback) << "a page was refused local files outside its own folder, first"
                           << info.requestUrl().toLocalFile();
    m_refusalLogged = true;
}

bool LocalFileGuard::allows(const QWebEngineUrlRequestInfo &info)
{
    // Only the program loads a page as typed into an address bar.
    if (isTopDocument(info) && info.navigationType() == QWebEngineUrlRequestInfo::NavigationTypeTyped) {
        m_folder = folderOf(info.requestUrl());
        m_refusalLogged = false;
        return true;
    }
    const QUrl wanted = info.requestUrl();
    if (!wanted.isLocalFile())
        return true;
    if (m_folder.isEmpty() || !info.firstPartyUrl().isLocalFile())
        return false; // a web page, or a local page that went to the web
    const QString file = QFileInfo(wanted.toLocalFile()).canonicalFilePath();
    if (liesBelow(file, m_folder))
        return true;
    return !isTopDocument(info) && isShownNotRead(info.resourceType());
}
