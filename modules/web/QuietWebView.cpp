// A web view with a quiet page of its own, which it lets go first.

#include "modules/web/QuietWebView.h"

#include "modules/web/QuietWebPage.h"

QuietWebView::QuietWebView(QWidget *parent) : QWebEngineView(parent)
{
    setPage(new QuietWebPage(this));
}

QuietWebView::~QuietWebView()
{
    delete page();
}
