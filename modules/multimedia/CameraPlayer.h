#pragma once

// The player of camera items. The camera window, and with it the camera and
// the sound devices, is made the first time a camera item shows; capture
// runs only while the item shows. The item's first picture is the camera's
// first picture: until it comes the window stays below what the area shows,
// and a camera that opens and sends nothing shows nothing (the item fails
// after its stay). A camera item on a machine whose camera is missing or will
// not start shows nothing and ends as failed (after the area's shortest
// stay); why is written to the log once, not at every round of the list.

#include "playback/content/WidgetContentPlayer.h"

class VideoDeviceWindow;

class CameraPlayer : public WidgetContentPlayer
{
    Q_OBJECT

public:
    using WidgetContentPlayer::WidgetContentPlayer;
    void pause() override;
    void resume() override;
    void dropKeptPicture() override;
    VideoDeviceWindow *window() const { return m_window; }

protected:
    void showItem(QVLedMediaObject *item, Purpose purpose) override;
    void stopItem() override;
    void halt() override;
    // The camera window, a child of the area (tests give one of their own).
    virtual VideoDeviceWindow *makeWindow(QWidget *area);

private:
    // The camera of the item shown cannot show: nothing is captured, the item ends as failed.
    void fail(const QString &reason);
    void firstFrame();

    VideoDeviceWindow *m_window = nullptr;
    bool m_awaitingFrame = false; // capture runs for the item, its first picture has not come
};
