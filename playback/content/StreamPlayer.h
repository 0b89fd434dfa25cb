#pragma once

// The player of "streaming" items in one area: a second PlayLabel (libmpv)
// that opens the item's address (rtmp, http or a file) at the item's volume.
// The area's stay timer ends the item; the stream is closed when its item
// ends and when the area stops, so it never plays on under the next item. A
// stream that cannot be opened or played (refused, a redirect loop, no
// video in what comes, an error on the way) holds its area empty for its stay
// and is logged as failed, as is one that never got as far as a picture.

#include "playback/content/ContentPlayer.h"
#include "playback/content/MediaPathCheck.h"
#include "playback/content/PausedFirstFrame.h"

#include <QPointer>

class PlayLabel;

class StreamPlayer : public ContentPlayer
{
    Q_OBJECT

public:
    // Makes the label in the area; throws std::runtime_error when libmpv
    // cannot be set up.
    explicit StreamPlayer(QWidget *area);
    ~StreamPlayer() override;

    QWidget *view() const override;
    bool timesItself() const override { return false; }
    void freeze() override;
    void dropKeptPicture() override;
    void pause() override;
    void resume() override;
    void placeIn(const QRect &contentRect) override;
    bool contentOnScreen() const override { return m_pictureShown; }

    PlayLabel *playLabel() const { return m_label; }
    // The volume of the stream playing now (the panel's live edit); nothing
    // happens while no stream is open.
    void setVolume(int volume);

protected:
    void showItem(QVLedMediaObject *item, Purpose purpose) override;
    void stopItem() override;

private:
    void openFailed(const QString &address);
    // The stream's first picture is on the screen.
    void progressed();

    QPointer<PlayLabel> m_label;
    bool m_open = false;
    MediaPathCheck m_paths{"stream"};
    bool m_pictureShown = false;   // the open stream has played some of itself
    bool m_paused = false;         // held by the area
    PausedFirstFrame m_pausedFrame; // its first picture, come while paused
    bool m_pictureToClear = false; // a stream was opened since the label was last cleared
    QString m_address;
};
