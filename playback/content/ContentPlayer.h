#pragma once

// What an area asks of the player of one media family (pictures and Office
// pages, texts, clocks, web page, stream, camera, weather, video). An area
// makes a family's player the first time an item of that family comes up
// (ContentFactory) and keeps it for its own life; it then only talks to it
// through the calls below. A player never reaches back into the area: it does
// not call the area's slotStopAllTimer or stopAndHideAll, and it steps to no
// other item; it shows, pauses, resumes, stops and, when it times its items
// itself, reports that its item is over.
//
// All calls come on the GUI thread. Before it shows an item the area has
// stopped every one of its players but the one whose picture is still on the
// screen (frozen, see freeze()): show() starts from a stopped player or from
// that one, which keeps its old picture until the new one can replace it.

#include <QObject>
#include <QRect>

class QVLedMediaObject;
class QWidget;

class ContentPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Purpose {
        RealPlay, // the area plays its list: the item counts for the play log
        Preview,  // the editor shows the selected item: nothing is logged, no item follows
    };

    ContentPlayer() = default;
    ~ContentPlayer() override;

    // The widget that shows the family's items, a child of the area; null
    // until the player first needs it. The player owns it.
    virtual QWidget *view() const = 0;

    // True: the player decides when an item is over and says so with
    // reportFinished() (its own item timers, the end of a video). False: the
    // area's one stay timer ends the item after its stay time, and the player
    // only shows it. The answer never changes for one player.
    virtual bool timesItself() const = 0;

    // Shows the item inside the area, in the rectangle last given to placeIn.
    // `ticket` names this showing of the item; the end report carries it back
    // so the area can tell a late report from the current one. A preview has
    // ticket 0 and its reports go nowhere.
    void show(QVLedMediaObject *item, Purpose purpose, quint64 ticket);

    // Holds the item where it is: its timers stop, a video halts. Only the
    // player of the current item is paused.
    virtual void pause() = 0;
    // Goes on from where pause() held, for the time that was left, and shows
    // the view again (the area may have been hidden meanwhile). Never called
    // without a pause() before it.
    virtual void resume() = 0;

    // Hides the view, stops the player's own timers and releases whatever
    // decodes (a video, a stream, the camera); a stopped player costs no CPU.
    // Cheap and harmless on a player that shows nothing. Once its players are
    // stopped the area takes no end report of an item shown before.
    void stop();

    // Places the view in `contentRect` (area coordinates: inside the area's
    // border). Called once right after the player is made, and again whenever
    // the area is moved, resized or shown; also while the player is stopped.
    virtual void placeIn(const QRect &contentRect) = 0;

    // The item's time is over and the next item comes: the player keeps its
    // picture on the screen (a video's last frame, a page, a text) until the
    // area stops it once the next item's first picture is there, but sends
    // nothing more for this item. Players that have nothing to halt keep the
    // default; a video stops decoding and keeps its frame.
    virtual void freeze() { }
    // This player shows the next item itself (a picture after a picture, a
    // video after a video) and still keeps the picture of the one before: that
    // picture has stood in long enough for the new one's and leaves the
    // screen; the view shows nothing until the new item's first picture, which
    // the player goes on bringing. Players that keep no picture across their
    // own items keep the default.
    virtual void dropKeptPicture() { }

    // True while the item shown has put its content on the screen and it is
    // still there (a page loaded, a stream's first picture, a forecast's
    // texts): a showing that ends without it is logged "failed". Players whose
    // items are on the screen once shown keep the default.
    virtual bool contentOnScreen() const { return true; }
    // A showing of real play ends, its row "failed", without contentOnScreen():
    // a player that learns only now that it showed nothing says why in the
    // log. Players that tell their failures as they happen keep the default.
    virtual void showingEndedWithoutContent() { }

signals:
    // The first picture of the showing `ticket` is ready: the view has just
    // been shown on top of the area's other content and is drawn in the same
    // frame as the area's other changes of this turn of the event loop, or
    // (`presented`) its picture is on the screen already (a video's frame
    // drawn by libmpv). The showing's row and stay begin once it is drawn.
    void sigOnScreen(quint64 ticket, bool presented);
    // The item of `ticket` is over, played through (`succeeded`) or not
    // (a file that does not open, a device that is missing): the play log
    // row says "success" or "failed". Emitted by reportFinished() only; the
    // area takes at most one report per showing.
    void sigItemFinished(quint64 ticket, bool succeeded);

protected:
    // show() and stop() without the ticket bookkeeping: what each family does.
    virtual void showItem(QVLedMediaObject *item, Purpose purpose) = 0;
    virtual void stopItem() = 0;

    // For players that time themselves: the item shown last is over. May be
    // called at any time after show(), also from within it; after stop(), a
    // second time, or for a preview it reports nothing.
    void reportFinished(bool succeeded);
    // The same for a showing named earlier by currentTicket(): for ends that
    // arrive late from work started for an item (a decoder's end-of-file
    // event); the area drops the report unless that showing is still current.
    void reportFinished(quint64 ticket, bool succeeded);
    // The item's first picture is up (sigOnScreen): called once a showing,
    // when its content is drawn, never for a picture still on its way. A
    // preview or a stopped player reports nothing.
    void reportOnScreen(bool presented = false);
    // The ticket of the item shown now; 0 for a preview or after stop().
    quint64 currentTicket() const { return m_ticket; }

private:
    quint64 m_ticket = 0; // 0: nothing to report to
};
