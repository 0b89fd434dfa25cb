#pragma once

// Local pages are served through an address scheme of the program's own,
// never as "file:" addresses. The engine keeps every "file:" page of one
// origin and lets it read any file, from every context it has (frames,
// workers of every kind), and whatever a page loads, its scripts can read
// back. Under this scheme each page folder is an origin of its own that the
// engine grants no local access: everything its page, frames and workers load
// comes through requestStarted(), which serves only the files in the page's
// reach (PageReach), and only to that origin or to the program itself.
// LocalFileGuard refuses every "file:" address besides.

#include "modules/web/PageReach.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

class LocalPageScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    // The scheme's name in addresses.
    static const QByteArray &name();
    // Makes the scheme known to the engine; before it starts (at the first
    // web view), or it is not taken.
    static void registerScheme();
    // The one handler, serving every profile it is installed on.
    static LocalPageScheme &instance();

    // Serves local pages in `profile` and keeps its pages from "file:"
    // addresses; once for each profile.
    void installOn(QWebEngineProfile *profile);

    // The address a view loads to show the local page `file`, from which its
    // reach is served: the page's own reach, worked out afresh (the files may
    // have changed). A file that does not exist gives an address that fails.
    QUrl addressFor(const QString &file);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The host that names a reach: the same folder, the same origin, in every run.
    static QString hostOf(const PageReach &reach);
    // Why the job is not served, logged once a page folder.
    void refuse(QWebEngineUrlRequestJob *job, const QString &host, QWebEngineUrlRequestJob::Error error,
                const char *why);

    QHash<QString, PageReach> m_reaches; // by host
    QSet<QString> m_toldRefusals;        // hosts whose first refusal was logged
    QSet<QWebEngineProfile *> m_profiles;
};
