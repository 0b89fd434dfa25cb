#pragma once

// The player of web-page items. Its web view is made the first time a page
// shows in the area, so no web engine starts for a schedule without pages.
// A page that does not load (no server answers, no such file), or whose
// renderer process ends, shows nothing for the rest of the item's stay and is
// logged as failed, like a picture that cannot show; why is written to the
// log once while the page keeps failing for the same reason.

#include "playback/content/WidgetContentPlayer.h"

class UrlWin;

class UrlPlayer : public WidgetContentPlayer
{
    Q_OBJECT

public:
    using WidgetContentPlayer::WidgetContentPlayer;
    void pause() override { }
    void resume() override;
    bool contentOnScreen() const override { return m_pageShown; }
    UrlWin *page() const { return m_page; }
    void placeIn(const QRect &contentRect) override;

protected:
    // The page shows once it has loaded and drawn; until then what the area showed stays.
    void showItem(QVLedMediaObject *item, Purpose purpose) override;
    void halt() override { m_itemShown = false; }

private:
    // The page's load is over; a failed one ends the item shown as failed.
    void pageLoaded(bool ok);
    // The page loaded has drawn its content: it comes on the screen.
    void pageDrawn();
    // The view in the area's content rectangle, or (`parked`) beside it, out of sight.
    void place(bool parked);
    // The page shows nothing (`why`): the area stands empty for the item's stay.
    void pageFailed(const QString &why);

    UrlWin *m_page = nullptr;
    bool m_pageShown = false; // the item's page loaded and is still drawn
    bool m_itemShown = false; // an item shows, from show() until stop()
    bool m_parked = false;    // the view lies beside the area while its page loads
    QRect m_rect;             // the area's content rectangle
};
