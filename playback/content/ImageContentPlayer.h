#pragma once

// Plays "image" and "office" items in an area: one picture, or the pages of
// an Office document one after another, each for the item's stay time, with
// the item's entrance and exit effects, transparency, rotation, scale mode,
// background and background music. It reports the item over when its last
// page has stayed (and left, with an exit effect); its picture stays on the
// label until the next item's first picture replaces it.
//
// The picture label, the effects' covers and the music player are made the
// first time they are needed. A picture comes from the picture cache,
// decoded in the background to the size the area shows: until it is there
// the item waits (what the area showed before stays), and its stay begins
// when it shows.
// A picture that cannot be read ends the item as failed. Resizing the area
// rescales the picture shown, and asks the cache for more pixels if it
// needs them.
//
// Office pages come from an OfficePageFeed, drawn at the label's size as
// they are needed: a page shows once it is drawn, for its whole stay, and
// until then the page before stays (a document still being prepared shows
// its first page once it is ready). A page that is not there within its
// stay ends the item as failed.

#include "playback/content/PagedContentPlayer.h"

#include "base/PictureCache.h"
#include "model/MediaProperties.h"

#include <QPixmap>

class OfficePageFeed;
class QGraphicsOpacityEffect;
class MusicPlayer;
class PictureLabel;
class PictureRequest;

class ImageContentPlayer : public PagedContentPlayer
{
    Q_OBJECT

public:
    explicit ImageContentPlayer(QWidget *area);
    ~ImageContentPlayer() override;

    QWidget *view() const override;
    void placeIn(const QRect &contentRect) override;
    // The area's slotPlayImageTimeout.
    void pageTimeout() override;
    // The picture of the item before, still on the label while this item's
    // is decoded or drawn, leaves it.
    void dropKeptPicture() override;

    // ---- what it shows, for the area and for tests ----
    // Index of the page shown (0 for a picture), or of the page waited for.
    int pageIndex() const { return m_pageIndex; }
    // True while the current page is being drawn: the page before still shows.
    bool waitingForPage() const { return m_waitingForPage || m_waitingForPicture; }
    int pageCount() const;
    // The picture as set on the label (scaled and turned); null when none shows.
    QPixmap shownPicture() const;
    // The label's opacity, 0..1.
    qreal opacity() const;
    bool musicPlaying() const;

protected:
    void showItem(QVLedMediaObject *item, Purpose purpose) override;
    void stopItem() override;
    void entranceFinished() override;
    void exitFinished() override;
    void pauseContent() override;
    void resumeContent() override;
    void freezeContent() override;

private:
    PictureLabel *label();
    // The picture of the page at the index: the item's picture, or an Office page.
    QPixmap sourceOf(int index) const;
    // Sets the current page's picture on the label, scaled and turned for its size.
    void showPicture();
    // Puts the current picture on the label with the item's look, over the area's other content.
    void present();
    // The item's picture is decoded: it shows (now, or when a pause ends), and its page begins.
    void firstPictureReady();
    void startMusic();
    void stopMusic();
    // The page comes in with its entrance, or stays at once.
    void startPage();
    void enter();
    void stay();

    // ---- the item's picture and background picture, from the picture cache ----
    PictureRequest *pictureRequest();
    PictureRequest *backgroundRequest();
    // Asks for the item's picture for the label's size; the item waits while it is decoded.
    void requestPicture();
    void askForPicture();
    void pictureSettled(const PictureCache::Result &result);
    void requestBackground();
    void backgroundSettled(const PictureCache::Result &result);
    // The next Office page, or the end of the item; a page after an exit always enters with an effect.
    void nextPage(bool afterExit);
    // The current Office page shows once it is drawn; until then what shows stays, for at most its stay.
    void waitForPage();
    void pageReady();
    void finish();

    // ---- Office pages ----
    OfficePageFeed *feed();
    // Draws the item's pages for the label's size and scale mode.
    void aimFeed();
    // A page drawn, or the document ready: the current page shows when it is there.
    void officePageArrived();

    PictureLabel *m_label = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    MusicPlayer *m_music = nullptr; // made when an item first has music (multimedia module)

    // The item as it was shown: the record may change or go meanwhile.
    ImageProperty m_image;
    bool m_office = false;
    int m_pageIndex = 0;
    QPixmap m_source; // the current page's picture as decoded
    PictureRequest *m_pictureRequest = nullptr;
    PictureRequest *m_backgroundRequest = nullptr;
    bool m_waitingForPicture = false; // the item is shown, its picture is being decoded
    bool m_startWhenResumed = false;  // the picture came during a pause: the page starts on resume

    bool m_presented = false;    // the item's picture is on the label, with its look
    QPixmap m_pendingBackground; // the item's background picture, until its picture shows

    OfficePageFeed *m_feed = nullptr;
    bool m_officePageShown = false; // an Office page was shown during this item
    bool m_waitingForPage = false;  // the current page is being drawn; its stay waits for it
    bool m_enterAfterExit = false;  // the page waited for comes in with an effect
};
