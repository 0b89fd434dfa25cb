// The web-page player: the page of the item, at the zoom of the area's width.

#include "modules/web/UrlPlayer.h"

#include "base/Log.h"
#include "model/QVLedMediaObject.h"
#include "modules/web/UrlWin.h"

#include <QFileInfo>
#include <QHash>

namespace {
// The reason told for each address: a page that keeps failing the same way
// is told once for the whole process, whichever area shows it, not at every
// round of the list; once it loads, or fails another way, it is told again.
QHash<QString, QString> &toldFailures()
{
    static QHash<QString, QString> reasons;
    return reasons;
}
} // namespace

void UrlPlayer::showItem(QVLedMediaObject *item, Purpose)
{
    if (!m_page) {
        m_page = new UrlWin(area());
        adoptView(m_page);
        connect(m_page, &UrlWin::sigLoadFinished, this, &UrlPlayer::pageLoaded);
        connect(m_page, &UrlWin::sigContentDrawn, this, &UrlPlayer::pageDrawn);
        connect(m_page, &UrlWin::sigRendererEnded, this, &UrlPlayer::pageFailed);
    }
    m_itemShown = true;
    m_page->playTime = item->url.playTime;
    // A page still shown from before is on the screen at once; a new load once it has loaded.
    m_pageShown = !m_page->loadAddress(item->url.address);
    m_page->applyZoom();
    if (m_pageShown) {
        place(false);
        showFirstPicture();
        return;
    }
    // The engine draws only a page it sees shown, but its blank page must
    // not show: the page loads beside the area, where the area clips it
    // away, and what the area shows now stays until the page is drawn.
    place(true);
    m_page->show();
}

void UrlPlayer::placeIn(const QRect &contentRect)
{
    m_rect = contentRect;
    place(m_parked);
}

void UrlPlayer::place(bool parked)
{
    m_parked = parked;
    WidgetContentPlayer::placeIn(m_rect);
    if (parked && m_page)
        m_page->move(m_rect.x() - m_rect.width() - 1, m_rect.y());
}

void UrlPlayer::pageDrawn()
{
    if (!m_itemShown || m_pageShown)
        return;
    m_pageShown = true;
    place(false);
    showFirstPicture();
}

void UrlPlayer::resume()
{
    if (!m_page)
        return;
    m_page->applyZoom();
    showView();
}

void UrlPlayer::pageLoaded(bool ok)
{
    if (ok) {
        // It shows once it is drawn (pageDrawn).
        toldFailures().remove(m_page->address);
        return;
    }
    const QString &address = m_page->address;
    const bool missingFile = !UrlWin::isWebAddress(address) && !QFileInfo::exists(UrlWin::localFileOf(address));
    pageFailed(missingFile ? QStringLiteral("is no file here") : QStringLiteral("did not load"));
}

void UrlPlayer::pageFailed(const QString &why)
{
    // Nothing of the page shows, only the engine's error or nothing at all: the area shows nothing instead.
    m_pageShown = false;
    m_page->hide();
    const QString &address = m_page->address;
    if (toldFailures().value(address) != why) {
        toldFailures().insert(address, why);
        qCWarning(lcPlayback).noquote() << "a web page cannot show:" << escapedForLog(address) << why;
    }
    reportFinished(false);
}
