#pragma once

// The first program's video surface where OpenGL draws in software: libmpv's
// software renderer makes each frame into a picture of this widget's size on
// a thread of its own (SoftwareFrames), and the widget paints it as Qt paints
// any widget. Its display window then stays drawn without OpenGL: a frame
// costs the conversion of the video area's own pixels and their way to the
// display, whatever the size of the window around it, and neighbours' cheap
// drawing (a rolling text) is not composed with it.
//
// The last picture stays when the file ends or is closed, until the next
// file's first frame replaces it or clearPicture() is called. Without a
// picture (before the first frame, after clearPicture()) the widget paints
// nothing: what lies under it shows through, so a video that comes over a
// picture kept on the screen draws nothing over it until its first frame.

#include "modules/mpv/MpvSession.h"
#include "modules/videorender/MpvSurface.h"

#include <QImage>
#include <QVariant>
#include <QWidget>

#include <memory>

struct mpv_render_context;
class SoftwareFrames;
class WindowPaintRider;

class MpvPictureWidget : public QWidget, public MpvSurface
{
    Q_OBJECT

public:
    // Reads "HardDecode" from `settings`. Throws std::runtime_error when
    // libmpv cannot be created or started.
    explicit MpvPictureWidget(const VideoSettings &settings, QWidget *parent = nullptr);
    ~MpvPictureWidget() override;

    QWidget *surfaceWidget() override { return this; }
    MpvSession &session() const override { return *m_session; }
    void openFile(const QString &path) override;
    void closeFile() override;
    void clearPicture() override;
    void rotate(int degrees) override;
    QSize sizeHint() const override { return QSize(480, 270); }

signals:
    void sigSetVideoRange(float seconds);
    void sigProgressChange(int seconds);
    void sigOpenFailed();
    void sigFileEnded();
    void sigFrameReady();
    void sigFramePresented();

public slots:
    void on_mpv_events() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void takePicture();
    // Null: nothing is painted, and what lies under the widget shows through.
    void setPicture(const QImage &picture, int degrees);
    // Pictures from now on are made for the file's own turn and the one asked for.
    void turnPictures(bool redraw = true);
    QSize pixelSize() const;
    static void onRenderUpdate(void *context);
    static void onMpvWakeup(void *context);

    std::unique_ptr<MpvSession> m_session;
    mpv_render_context *m_render = nullptr;
    std::unique_ptr<SoftwareFrames> m_frames;
    WindowPaintRider *m_paintRider;  // a child
    QImage m_picture;                // the frame on the screen, null for black
    int m_pictureDegrees = 0;        // its clockwise turn on the screen
    int m_askedDegrees = 0;          // rotate()
    int m_fileDegrees = 0;           // the turn the open file asks for
    bool m_fileTurnDue = false;      // the open file's turn is read at its first length report
    bool m_pictureSinceOpen = false; // a frame came since the last file was opened or the picture cleared
    bool m_presentPending = false;   // m_picture is new and not painted yet
};
