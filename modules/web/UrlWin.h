#pragma once

// The web page of an area: a web view under a transparent label (so a drag
// in the editor moves the area instead of reaching the page). A page that is
// hidden keeps its content but is muted and frozen, so it neither plays
// sound nor runs scripts behind the next item; shown again, it goes on
// without a reload. A page that had not finished loading, or whose renderer
// is larger than kMostKeptRendererBytes, is let go instead (the engine holds
// a large page's state in the player's own memory, some 400 KB for every
// frame of it) and loads afresh at its next showing. The page puts nothing
// else on the screen (QuietWebPage).

#include <QElapsedTimer>
#include <QLabel>
#include <QTime>
#include <QUrl>

class QWebEngineView;

class UrlWin : public QLabel
{
    Q_OBJECT

public:
    explicit UrlWin(QWidget *parent);
    ~UrlWin() override;

    QLabel *overlayLabel = nullptr;
    QTime playTime;
    QString address;
    QWebEngineView *webView = nullptr;

    // A hidden page whose renderer holds more is not kept for its next showing.
    static constexpr qint64 kMostKeptRendererBytes = 160LL * 1024 * 1024;

    // The rules below are written here, so that they can be asked without
    // opening the web module (its tests do).
    // An address that begins with "http://" or "https://", in any letter case.
    static bool isWebAddress(const QString &address)
    {
        return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
               || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    }
    // The local file an address that is not a web address names: the address
    // itself, or the file of a "file:" URL (as a browser's address bar gives it).
    static QString localFileOf(const QString &address)
    {
        if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return QUrl(address).toLocalFile();
        return address;
    }
    // What an address names: the address itself, or a local file (which the
    // view loads through LocalPageScheme, never as a "file:" address).
    static QUrl urlFor(const QString &address)
    {
        return isWebAddress(address) ? QUrl(address) : QUrl::fromLocalFile(localFileOf(address));
    }
    // The page zoom for a window of that width: width / 1240 below 1240 pixels, else 1.
    static qreal zoomFor(int width)
    {
        constexpr int fullZoomWidth = 1240;
        return width < fullZoomWidth ? qreal(width) / fullZoomWidth : 1.0;
    }

    // Loads the address unless the view shows it already: a web address
    // shown twice loads once, however it is spelt, unless it failed to load;
    // a file (a path or a "file:" URL) loads each time. True when a load started.
    bool loadAddress(const QString &address);
    // Zoom of the window's current width.
    void applyZoom();

signals:
    // The view's load is over, of the address asked for last (a load that a
    // newer one cut short reports nothing).
    void sigLoadFinished(bool ok);
    // The page that loaded last has drawn its content: the engine has shown
    // its first paint, or a second passed after the load without one (a page
    // that draws nothing but a white page). Until then the view holds the
    // engine's blank page.
    void sigContentDrawn();
    // The engine's process that drew the page ended (killed, out of memory,
    // crashed): the view shows nothing more, and the next load of any address
    // starts afresh. `why` names how it ended.
    void sigRendererEnded(const QString &why);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The view shows this address already (a web address in any spelling of it).
    bool isShowing(const QString &address) const;
    // Keeps only the page shown now in the view's history.
    void forgetEarlierPages();
    // The page just hidden is let go rather than kept for its next showing.
    bool costsTooMuchToKeep() const;
    // Asks the page, in a world of the program's own, whether it has drawn
    // yet, until it has (sigContentDrawn).
    void watchFirstPaint(quint64 load);

    bool m_loadFailed = false; // the last load failed or its renderer ended: the view shows nothing of it
    bool m_loading = false;    // a load has started and not finished
    bool m_discarded = false;  // let go while hidden: its next showing loads it afresh
    int m_abandonedLoads = 0;  // loads cut short by letting the page go, whose end is still to be told
    bool m_showingEnded = false; // hidden since the last showing, and no new load since
    quint64 m_loads = 0;         // names the load asked for last: answers about an earlier one are dropped
    QElapsedTimer m_sinceLoaded; // since the last load finished
};
