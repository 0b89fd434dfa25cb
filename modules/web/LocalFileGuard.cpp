// Every "file:" address refused, whoever asks for it.

#include "modules/web/LocalFileGuard.h"

#include "base/Log.h"

#include <QUrl>

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // Any spelling the engine takes for a local file ("FILE:", "file://localhost/") reaches here as "file".
    if (info.requestUrl().scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return;
    info.block(true);
    // Once a run: a page that asks in a loop would otherwise fill the program's log.
    if (!m_refusalLogged)
        qCInfo(lcPlayback).noquote() << "a page was refused the local file"
                                     << escapedForLog(info.requestUrl().toLocalFile())
                                     << "(pages read only their own folder; said once)";
    m_refusalLogged = true;
}
