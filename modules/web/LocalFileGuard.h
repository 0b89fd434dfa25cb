#pragma once

// No page, frame or worker of the web engine loads a "file:" address: local
// pages are served through LocalPageScheme, which gives each only its reach.
// Set on the profile, so that it sees the requests of every context the engine
// has, the workers' too, which a page's own guard never sees.

#include <QWebEngineUrlRequestInterceptor>

class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    bool m_refusalLogged = false;
};
