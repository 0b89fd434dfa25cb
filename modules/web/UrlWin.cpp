// The web page widget: what is loaded, its zoom, and a hidden page kept silent.

#include "modules/web/UrlWin.h"

#include "modules/web/LocalPageScheme.h"
#include "modules/web/QuietWebView.h"
#include "platform/ProcessControl.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

UrlWin::UrlWin(QWidget *parent) : QLabel(parent)
{
    webView = new QuietWebView(this);
    // Made after the view, so it lies over it.
    overlayLabel = new QLabel(this);
    overlayLabel->setStyleSheet(QStringLiteral("background:transparent"));
    connect(webView->page(), &QWebEnginePage::loadStarted, this, [this] { m_loading = true; });
    connect(webView->page(), &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        if (m_abandonedLoads > 0) {
            --m_abandonedLoads; // the load the page was let go in, told afterwards: nobody waits for it
            return;
        }
        m_loadFailed = !ok;
        forgetEarlierPages();
        emit sigLoadFinished(ok);
        if (ok) {
            m_sinceLoaded.start();
            watchFirstPaint(m_loads);
        }
    });
    connect(webView->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                m_loading = false;
                ++m_loads;           // whatever it had drawn is gone
                m_loadFailed = true; // an unchanged address must load again, or the area stays black
                forgetEarlierPages();
                const char *how = status == QWebEnginePage::CrashedTerminationStatus    ? "crashed"
                                  : status == QWebEnginePage::KilledTerminationStatus   ? "was killed"
                                  : status == QWebEnginePage::AbnormalTerminationStatus ? "ended abnormally"
                                                                                        : "ended";
                emit sigRendererEnded(
                    QStringLiteral("its renderer %1 (exit code %2)").arg(QLatin1String(how)).arg(exitCode));
            });
    // The engine freezes only a page it sees hidden, which it learns after this widget's hide event.
    // (A page let go comes back hidden at its next load, before this widget shows: that is no showing's end.)
    connect(webView->page(), &QWebEnginePage::visibleChanged, this, [this](bool visible) {
        if (visible || isVisible() || !m_showingEnded)
            return;
        QWebEnginePage *page = webView->page();
        page->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
        if (costsTooMuchToKeep()) {
            m_abandonedLoads += m_loading ? 1 : 0;
            m_discarded = true;
            page->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        }
    });
}

UrlWin::~UrlWin()
{
    // The page's last signals, as it goes, must reach neither this widget nor its player: both are on their way out.
    webView->page()->disconnect(this);
    delete webView;
}

bool UrlWin::costsTooMuchToKeep() const
{
    // Half a page, frozen, would go on where it stopped at its next showing: it loads afresh instead.
    if (m_loading)
        return true;
    // The engine's state of a page in the player grows with the page (a page of
    // 300 frames holds some 110 MB there, its renderer some 220 MB): its
    // renderer's size tells.
    const qint64 renderer = webView->page()->renderProcessPid();
    return renderer > 0 && ProcessControl::residentBytes(renderer) > kMostKeptRendererBytes;
}

void UrlWin::watchFirstPaint(quint64 load)
{
    // The page's load ends with its document, often a frame or two before the
    // engine has drawn it: shown then, the engine's blank page would flash.
    // Its first paint is in the page's own paint timings; a page may also
    // draw nothing but white, which has none.
    constexpr qint64 longestWaitMs = 1000;
    constexpr int askEveryMs = 8;
    const QPointer<UrlWin> self(this);
    webView->page()->runJavaScript(
        QStringLiteral("performance.getEntriesByType('paint').length"), QWebEngineScript::ApplicationWorld,
        [self, load](const QVariant &paints) {
            if (!self || load != self->m_loads)
                return;
            if (paints.toInt() > 0 || self->m_sinceLoaded.elapsed() >= longestWaitMs) {
                emit self->sigContentDrawn();
                return;
            }
            QTimer::singleShot(askEveryMs, self, [self, load] {
                if (self)
                    self->watchFirstPaint(load);
            });
        });
}

void UrlWin::forgetEarlierPages()
{
    // Nobody goes back on a display window, and every entry of the view's
    // history keeps the state of each frame its page had in the player's own
    // memory: some MB an entry for a page of many frames, up to fifty entries.
    webView->history()->clear();
}

bool UrlWin::isShowing(const QString &newAddress) const
{
    const QUrl shown = webView->url();
    if (!isWebAddress(newAddress))
        return false; // a file may have changed since
    // The engine keeps a web address in its own spelling: small scheme and host, "/" for no path.
    QUrl wanted(newAddress);
    if (wanted.path().isEmpty())
        wanted.setPath(QStringLiteral("/"));
    return wanted.adjusted(QUrl::NormalizePathSegments) == shown.adjusted(QUrl::NormalizePathSegments);
}

bool UrlWin::loadAddress(const QString &newAddress)
{
    address = newAddress;
    m_showingEnded = false;
    // A page that failed is tried again: its server may be up by now.
    if (!m_loadFailed && !m_discarded && isShowing(newAddress))
        return false;
    m_loadFailed = false;
    m_discarded = false;
    ++m_loads;
    const QUrl url = urlFor(newAddress);
    webView->load(url.isLocalFile() ? LocalPageScheme::instance().addressFor(url.toLocalFile()) : url);
    return true;
}

void UrlWin::applyZoom()
{
    // The engine refuses factors below a quarter; a tiny area shows the page at that.
    webView->setZoomFactor(qBound<qreal>(0.25, zoomFor(width()), 5.0));
}

void UrlWin::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    webView->resize(event->size());
    overlayLabel->resize(event->size());
    applyZoom();
}

void UrlWin::showEvent(QShowEvent *event)
{
    QWebEnginePage *page = webView->page();
    m_showingEnded = false;
    page->setLifecycleState(QWebEnginePage::LifecycleState::Active);
    page->setAudioMuted(false);
    QLabel::showEvent(event);
}

void UrlWin::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    m_showingEnded = true;
    webView->page()->setAudioMuted(true);
}
