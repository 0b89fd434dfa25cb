// The web module: the one part of the program that links the web engine. The
// program opens it the first time a web page or a weather window shows.

#include "modules/web/LocalPageScheme.h"
#include "modules/web/QuietWebView.h"
#include "modules/web/RendererMemoryWatch.h"
#include "modules/web/UrlPlayer.h"
#include "playback/content/WebModule.h"

#include <QObject>
#include <QUrl>
#include <QWebEngineView>

class WebModuleRoot : public QObject, public WebModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebModule_iid)
    Q_INTERFACES(WebModule)

public:
    // Made as the module is opened, before the engine starts at the first web view.
    WebModuleRoot()
    {
        RendererMemoryWatch::limitJavaScriptHeap();
        LocalPageScheme::registerScheme();
    }

    std::unique_ptr<ContentPlayer> createPagePlayer(QWidget *area) override
    {
        return std::make_unique<UrlPlayer>(area);
    }

    QWidget *createPictureView(QWidget *parent, int width, int height) override
    {
        // A picture address may name a page with scripts of its own.
        auto *view = new QuietWebView(parent);
        view->setFixedSize(width, height);
        view->page()->setBackgroundColor(QColor(QStringLiteral("#0f0f1000")));
        return view;
    }

    void showPicture(QWidget *view, const QUrl &url) override
    {
        auto *web = qobject_cast<QWebEngineView *>(view);
        if (!web)
            return;
        if (url.isEmpty())
            web->setHtml(QString());
        else
            web->load(url);
    }
};

#include "WebModuleRoot.moc"
