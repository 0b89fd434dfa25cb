// Local pages, each folder an origin of its own, served only what lies in its reach.

#include "modules/web/LocalPageScheme.h"

#include "base/AppContext.h"
#include "base/Log.h"
#include "model/RegularFile.h"
#include "modules/web/LocalFileGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

const QByteArray &LocalPageScheme::name()
{
    static const QByteArray scheme = QByteArrayLiteral("qvpage");
    return scheme;
}

void LocalPageScheme::registerScheme()
{
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(name());
        // A host names the page folder, so that each folder is an origin of its own.
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        // No local access, no service workers; a page may fetch its own
        // files (requestStarted refuses every other origin).
        scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    Q_UNUSED(registered)
}

LocalPageScheme &LocalPageScheme::instance()
{
    static auto *handler = new LocalPageScheme;
    return *handler;
}

void LocalPageScheme::installOn(QWebEngineProfile *profile)
{
    if (!profile || m_profiles.contains(profile))
        return;
    m_profiles.insert(profile);
    profile->installUrlSchemeHandler(name(), this);
    // Set on the profile, it sees the requests of every context, workers included.
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
}

QString LocalPageScheme::hostOf(const PageReach &reach)
{
    // A letter first: a host of digits alone would be read as an IP address.
    const QByteArray hash = QCryptographicHash::hash(reach.key().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("p") + QString::fromLatin1(hash.toHex().left(32));
}

QUrl LocalPageScheme::addressFor(const QString &file)
{
    const QStringList closed = {AppContext::appDirPath, AppContext::userSettingsFolder(),
                                AppContext::userStateFolder()};
    const PageReach reach = PageReach::of(file, closed, QDir::homePath());
    QUrl address;
    address.setScheme(QString::fromLatin1(name()));
    if (!reach.isValid()) {
        // Nothing serves this host: the load fails as a missing file does.
        address.setHost(QStringLiteral("missing"));
        address.setPath(QStringLiteral("/"));
        return address;
    }
    const QString host = hostOf(reach);
    m_reaches.insert(host, reach);
    address.setHost(host);
    address.setPath(QLatin1Char('/') + reach.ownRelativePath());
    return address;
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString host = url.host();
    const auto reach = m_reaches.constFind(host);
    if (reach == m_reaches.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The program's own load has no initiator; every other request comes from
    // a page, frame or worker, and only the page folder's own may read it.
    const QUrl initiator = job->initiator();
    const bool ownOrigin = initiator.scheme() == QLatin1String(name()) && initiator.host() == host;
    if (!initiator.isEmpty() && !ownOrigin) {
        refuse(job, host, QWebEngineUrlRequestJob::RequestDenied, "it was asked for by another origin");
        return;
    }
    if (job->requestMethod() != "GET") {
        refuse(job, host, QWebEngineUrlRequestJob::RequestDenied, "only reading is served");
        return;
    }
    const QString path = reach->fileFor(url.path(QUrl::FullyDecoded));
    if (path.isEmpty()) {
        refuse(job, host, QWebEngineUrlRequestJob::UrlNotFound, "it lies outside the page's reach or is missing");
        return;
    }
    // A regular file only, opened without waiting; the engine reads it on a thread of its own.
    auto *file = new QFile(path, job);
    QString why;
    if (!RegularFile::open(*file, &why)) {
        refuse(job, host, QWebEngineUrlRequestJob::UrlNotFound, "it is not a regular file");
        return;
    }
    static const QMimeDatabase types;
    job->reply(types.mimeTypeForFile(path).name().toUtf8(), file);
}

void LocalPageScheme::refuse(QWebEngineUrlRequestJob *job, const QString &host, QWebEngineUrlRequestJob::Error error,
                             const char *why)
{
    job->fail(error);
    // Once a page folder: a page that asks in a loop would otherwise fill the program's log.
    if (m_toldRefusals.contains(host))
        return;
    m_toldRefusals.insert(host);
    const QString folder = m_reaches.value(host).folder();
    qCInfo(lcPlayback).noquote() << "a local page in" << escapedForLog(folder) << "was not given"
                                 << escapedForLog(job->requestUrl().path(QUrl::FullyDecoded)) << "because" << why
                                 << "(said once a page folder)";
}
