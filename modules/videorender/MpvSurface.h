#pragma once

// What a RenderPlayer asks of the surface that fills its label, whichever
// way that surface draws (MpvWidget through OpenGL, MpvPictureWidget into
// pictures). Each surface also has the signals sigSetVideoRange(float),
// sigProgressChange(int), sigOpenFailed(), sigFileEnded(), sigFrameReady()
// and sigFramePresented(): a new frame is ready for the surface's next paint
// (which Qt does not make while another widget covers the surface), and it
// has been handed to the display.

#include <QString>

class MpvSession;
class QWidget;

class MpvSurface
{
public:
    virtual ~MpvSurface() = default;

    virtual QWidget *surfaceWidget() = 0;
    virtual MpvSession &session() const = 0;
    // Opens the file once frames can be drawn.
    virtual void openFile(const QString &path) = 0;
    // Stops and unloads the file; its last frame stays shown.
    virtual void closeFile() = 0;
    // Reads what libmpv reported, on the GUI thread.
    virtual void on_mpv_events() = 0;
    // Shows nothing instead of the last frame, until the next one.
    virtual void clearPicture() = 0;
    // Turns the picture clockwise by `degrees`, beyond the turn its file asks for.
    virtual void rotate(int degrees) = 0;
};
