#pragma once

// A web view that shows a QuietWebPage of its own. The page goes first when
// the view goes, while the view is still whole: left among the view's
// children, the page was destroyed after the view and told the half-gone
// view it went (now and then a crash where an area with a page was let go).

#include <QWebEngineView>

class QuietWebView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit QuietWebView(QWidget *parent);
    ~QuietWebView() override;
};
