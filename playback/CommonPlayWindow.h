#pragma once

// One area of a display window: the rectangle of a window record. In real
// play it shows the window's media items one after another, each through the
// content player of its family (made on first use), for its stay time or until
// the player reports its end, and tells its display window when the list has
// run out. In the editor it shows previews and is dragged and resized with
// the mouse.
//
// What the play log says is what the screen showed. A showing's row and its
// stay begin with the item's first picture on the screen (painted in a frame
// of a display window that is mapped), and the row ends when that picture
// leaves it. A picture that comes while the area is held behind an insertion
// is not seen: its row and its stay begin when the area is seen again with
// it. The picture of the item before stays until the next item's first
// picture replaces it, so an area never flashes black between two items; it
// is kept at most for a while (keptPictureMs(): the next item's stay, or less
// for live items), after which the area stands black until that item's first
// picture, or its stay ends and it has failed: one "failed" row from when the
// kept picture left. A showing cut before its first picture writes no row,
// unless it had failed already: then one "failed" row for its stay. Rows of
// one area never overlap (AreaRows). Stays are measured on a clock that never
// steps; the rows' texts give the time of day.

#include <QColor>
#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include "playback/AreaRows.h"
#include "playback/content/AreaContent.h"
#include "playback/content/WeatherForecast.h"

class AreaRows;
class CommonWinObject;
class PaintWatch;
class ContentPlayer;
class MainPlayBKLabel;
class PlayLabel;
class VideoContentPlayer;
class QVLedMediaObject;
class RecordSet;

class CommonPlayWindow : public QLabel
{
    Q_OBJECT

public:
    CommonPlayWindow(CommonWinObject *window, MainPlayBKLabel *owner);

    CommonWinObject *winObject = nullptr; // not owned
    MainPlayBKLabel *owner = nullptr;
    QString segmentType;
    QColor borderColour;
    int borderWidth = 0;
    bool selected = false;
    bool borderEnabled = false;

    // ---- real play ------------------------------------------------------
    QList<QVLedMediaObject *> mediaList; // not owned: the tree owns the items
    int index = 0;
    bool finished = false;
    bool paused = false;
    QString currentKind;
    QVLedMediaObject *currentItem = nullptr;
    QString logName;
    // Kind of the item the editor previews here; empty when none.
    QString previewKind;

    ~CommonPlayWindow() override;

    // Shows the area and plays the item at the index, from its start.
    void startRealPlay();
    // How many times startRealPlay has been called: tells the display window
    // whether an area was handed a list again.
    quint64 playStarts() const { return m_playStarts; }
    // Holds the current item where it is; an area with no current item is
    // left as it is, so it never counts as paused.
    void pauseRealPlay();
    // Goes on with the held item for the time it had left; nothing unless paused.
    void resumeRealPlay();
    // An insertion takes the screen: the area hides and holds its item, whose
    // showing ends here; resumeRealPlay() begins the next showing of it.
    void holdBehindInsertion();
    // The area's time is over for now (its program ended, an insertion takes
    // the screen or gives it back), but its picture stays until the areas that
    // come after it have theirs: nothing of it goes on meanwhile and its row
    // stays open. finishLeaving() then hides it: cleared, or (`held`) holding
    // its item for a resume. Starting, resuming or clearing it cancels this.
    void beginLeaving(bool held);
    bool isLeaving() const { return m_leaving != Leaving::No; }
    void finishLeaving();
    // Stops the area and empties its list; the rows of what it showed are written.
    void clearPlayList();
    void playCurrentElement();
    void playNextElement();
    // How long the item stays, in milliseconds (never less than a second).
    static int stayMs(const QVLedMediaObject &item);
    // How long the picture of the item before may stand in for the item's
    // first picture: a live item's (a stream, a camera) for a short while, any
    // other's for longer, never for more than the item's stay.
    static int keptPictureMs(const QVLedMediaObject &item);
    // The name the play log gives the item.
    static QString logNameOf(const QVLedMediaObject &item);
    // Time the current item has stayed, pauses left out: since its first
    // picture, or since its player had it while no picture has come.
    qint64 elapsedMs() const;
    // When the current item's player had it; it names one showing of the item.
    QDateTime currentItemStart() const { return m_hadAt; }
    // When the current showing's row began: the item's first picture, or its
    // picture seen again after the insertion that hid it; invalid while no
    // row is open.
    QDateTime currentShowingStart() const { return m_row.open ? m_row.begin : QDateTime(); }
    // True while the current item's first picture has not come yet, and it has not failed.
    bool waitingForPicture() const { return currentItem && !m_pictureSeen && m_itemSucceeded; }
    QTimer *stayTimer() { return &m_stayTimer; }
    // The content players made so far, one per family that has come up.
    const AreaContent &content() const { return m_content; }

    // Shows an item in the editor through its family's player: nothing is
    // timed or logged, and the list does not move.
    void previewItem(QVLedMediaObject *item);
    // Before records are freed: when the area shows or lists an item that
    // goes, it stops and empties its list.
    void forgetItems(const RecordSet &doomed);

    // ---- mouse editing --------------------------------------------------
    bool pressed = false;
    bool moving = false;
    QPoint pressPoint;
    QPoint pressGlobalPoint;
    int edgeMargin = 10;
    int resizeRegion = 0;
    QRect geometryAtPress;

    // Places the content inside the border.
    void relayoutChildren();

    // The area's video cover window: a top-level window over the area, in
    // desktop coordinates, made by the video content; null until then. The
    // area does not own it.
    QWidget *coverWindow() const { return m_coverWindow; }
    void setCoverWindow(QWidget *cover) { m_coverWindow = cover; }
    // Shows the cover window again when the video shown has its cover on
    // (after the display window was hidden).
    void showVideoCover();

public slots:
    // Stops the stay timer and every content player (stopAndHideAll).
    void slotStopAllTimer();
    // The one place that stops and hides every content player of the area.
    void stopAndHideAll();

    // The editor's previews of each kind (MainPlayBKLabel's preview forwarders).
    void slotPlayAnalogClock(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayDigitalClock(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayDigitalTimer(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayImage(QVLedMediaObject *item);
    void slotPlaySimpleText(QVLedMediaObject *item);
    void slotPlayStreaming(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayURL(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayVideo(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayVideoDevice(QVLedMediaObject *item) { previewItem(item); }
    void slotPlayWeather(QVLedMediaObject *item) { previewItem(item); }

    // Pictures, Office pages and texts time their own pages: the stay of the
    // current page is over, or a one-pass rolling text completed its pass.
    void slotPlayImageTimeout();
    void slotPlayTextTimeout();
    void textPlayFinished();

    // ---- video (CommonPlayWindowVideo.cpp) ----------------------------------
    // Applies the item's cover settings again (live edit and preview).
    void slotSetVideoCoverLabel(QVLedMediaObject *item);
    // The video time is over: the item ends, or its preview closes.
    void slotPlayVideoTimeout();
    // Hides and closes the video and its cover.
    void slotPlayVideoEnd();
    // A length or position report of the video player's open file.
    void slotSetVideoRange(float seconds);
    void slotSetVideoProgress(float seconds);

    // Stay times over, one slot per kind of live content: the kind's content
    // is stopped and hidden and the next item plays (the area's stay timer
    // does the same for whatever item shows).
    void slotPlayDigitalClockTimeout() { endStayOf(MediaFamily::DigitalClock); }
    void slotPlayAnalogClockTimeout() { endStayOf(MediaFamily::AnalogClock); }
    void slotdigitalTimerStayTimeout() { endStayOf(MediaFamily::DigitalTimer); }
    void slotURLTimerStayTimeout() { endStayOf(MediaFamily::Url); }
    void slotStreamingStayTimeout() { endStayOf(MediaFamily::Streaming); }
    void slotCameraStayTimeout() { endStayOf(MediaFamily::VideoDevice); }
    void slotWeatherStayTimeout() { endStayOf(MediaFamily::Weather); }

public:
    // The video player, made on the area's first video item; null before.
    PlayLabel *videoPlayer() const;
    // Closes and hides the video player, when the area has one.
    void closeVideo();
    // Closes the video player, a length probe too, when its file is an item about to be freed.
    void forgetVideoItems(const RecordSet &doomed);
    // The last forecast written to this area; its weather window shows it,
    // now or when it is made.
    void setWeatherForecast(const WeatherForecast &forecast);
    const WeatherForecast *weatherForecast() const { return m_hasForecast ? &m_forecast : nullptr; }
    // Why the weather service gave no forecast, as last heard (empty: it gave
    // one); a weather showing that ends without a forecast says it in the log.
    void setWeatherProblem(const QString &why);
    // The stream playing in this area takes the volume; an area without one is left alone.
    void setStreamVolume(int volume);

signals:
    // The current item's first picture came, or the item failed: either way the
    // area no longer waits for a picture.
    void sigPictureSettled();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // clearPlayList(), but the rows of what showed end with the frame that takes it away.
    void clearList();
    void onStayTimeout();
    void endStayOf(MediaFamily family);
    // Gives a weather player just made the area's forecast.
    void handForecastTo(ContentPlayer *player);
    // The family's player, made and wired on first use; null when it cannot start.
    // The area's player of the family, made on first use; null when it cannot
    // be made, which is logged, with the reason in *why.
    ContentPlayer *playerFor(MediaFamily family, const QVLedMediaObject &item, QString *why = nullptr);
    void onItemFinished(quint64 ticket, bool succeeded);
    void onOnScreen(quint64 ticket, bool presented);
    // The current item's picture is drawn: its row (and the area's stay of it) begins.
    void beginShowing();
    // The current showing's row begins now / ends now (its picture leaves):
    // written when it was open, or as "failed" when the showing failed
    // before any picture of it showed.
    void openShowing();
    void closeShowing();
    // The current showing gives way to the next item: its picture stays on
    // the screen (its row open) until the next item's first picture, or it
    // leaves now when it has none.
    void leaveForNextItem();
    // The picture kept from the item before leaves the screen; its row ends
    // with the frame that takes it away, or now when (`goneAlready`) a
    // picture on the screen already has replaced it. Its player stops, unless
    // it is the current item's player and (`replacedInPlace`) the current
    // item's picture has replaced it there.
    void endOutgoing(bool replacedInPlace, bool goneAlready = false);
    void closeOutgoingRow(const ContentPlayer *outgoing, bool goneAlready = false);
    // The picture kept from the item before has stood in long enough for the
    // current item's: it leaves, and the area is black until that one's first
    // picture, while its player goes on bringing it.
    void dropKeptPicture();
    // Paused where nobody sees it: held behind an insertion, or on its way there.
    bool heldOutOfSight() const;
    // The current row begins once its picture is painted on the screen.
    void awaitPaint();
    // The current showing has failed: what was kept of the item before leaves.
    void markFailed();
    // Starts the stay timer for what is left of the current stay, if it is the area's to time.
    void restartStayTimer();
    // The video player, or null while the area has none.
    VideoContentPlayer *videoContent() const;
    // Hands the video player's reports to the display window.
    void connectVideo(VideoContentPlayer *video);
    // How long the area's stay timer holds the current item; -1 while its player times it.
    int currentStayMs() const;

    // A play-log row being written: open from a first picture until the picture leaves.
    struct Row
    {
        QString name;
        QDateTime begin;    // the time of day, for the row's texts
        qint64 beginMs = 0; // on the clock that never steps, for its length
        bool open = false;
        quint64 ticket = 0;     // the showing it belongs to
        bool paintDue = false;  // its first picture was reported but not painted yet
        // Never on the screen: cut before its first picture was painted (a
        // view that is never painted keeps the rows of showings past a second).
        bool neverPainted(qint64 nowMs) const;
        AreaRows::Moment beginning() const { return {begin, beginMs}; }
    };

    AreaContent m_content;
    QVLedMediaObject *m_previewItem = nullptr; // the editor's preview shown now
    ContentPlayer *m_currentPlayer = nullptr;  // in m_content; null when nothing shows the item
    quint64 m_ticket = 0;                      // names the current showing; reports of others are late
    bool m_endReported = false;                // the current item's player said it is over
    bool m_itemSucceeded = true;               // result of the current item for the log
    bool m_pictureSeen = false;                // the current item's first picture came: its stay runs
    bool m_failureLogged = false;              // the current showing's "failed" row is written
    QTimer m_stayTimer;
    QDateTime m_hadAt;           // when the current item's player had it (time of day)
    qint64 m_hadAtMs = 0;        // the same on the clock that never steps
    Row m_row;                   // the current showing's row
    qint64 m_runningSinceMs = 0; // start of the current run of its stay (first picture or resume)
    qint64 m_elapsedBeforePause = 0;
    // The item before, whose picture stays until the current item's first picture.
    ContentPlayer *m_outgoingPlayer = nullptr;
    Row m_outgoingRow;
    bool m_outgoingSucceeded = true;
    quint64 m_playStarts = 0;
    PaintWatch *m_paintWatch; // a child: the first picture's way to the screen
    enum class Leaving { No, Cleared, Held };
    Leaving m_leaving = Leaving::No;
    AreaRows *m_rows; // a child: the area's rows, written as their pictures leave
    WeatherForecast m_forecast;
    bool m_hasForecast = false;
    QString m_weatherProblem;
    QPointer<QWidget> m_coverWindow;
    bool m_sizedByRecord = false; // its first show gave it its record's size
};
