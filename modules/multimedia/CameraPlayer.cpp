// The camera player: capture while the item shows; a missing camera fails the item.

#include "modules/multimedia/CameraPlayer.h"

#include "base/Log.h"
#include "modules/multimedia/VideoDeviceWindow.h"

namespace {
// The reason written last: a camera that stays missing is reported once for the
// whole process, whichever area shows it; another reason is reported again.
QString &reportedReason()
{
    static QString reason;
    return reason;
}
} // namespace

VideoDeviceWindow *CameraPlayer::makeWindow(QWidget *area)
{
    return new VideoDeviceWindow(area);
}

void CameraPlayer::showItem(QVLedMediaObject *, Purpose)
{
    if (!m_window) {
        m_window = makeWindow(area());
        adoptView(m_window);
        // A camera that fails once started ends the item it was capturing for.
        connect(m_window, &VideoDeviceWindow::sigCameraFailed, this, [this](const QString &reason) {
            if (m_window->capturing())
                fail(reason);
        });
        connect(m_window, &VideoDeviceWindow::sigFirstFrame, this, &CameraPlayer::firstFrame);
    }
    const QString problem = m_window->cameraProblem();
    if (!problem.isEmpty()) {
        fail(problem);
        return;
    }
    // Below what the area shows until the camera's first picture.
    m_awaitingFrame = true;
    m_window->show();
    m_window->lower();
    m_window->startCapture();
}

void CameraPlayer::firstFrame()
{
    if (!m_awaitingFrame)
        return;
    m_awaitingFrame = false;
    showFirstPicture();
}

void CameraPlayer::dropKeptPicture()
{
    // The window showed the camera's pictures for the item before.
    if (m_awaitingFrame && m_window)
        m_window->hide();
}

void CameraPlayer::stopItem()
{
    m_awaitingFrame = false;
    WidgetContentPlayer::stopItem();
}

void CameraPlayer::fail(const QString &reason)
{
    halt();
    if (view())
        view()->hide();
    if (reportedReason() != reason) {
        reportedReason() = reason;
        qCWarning(lcPlayback).noquote() << "a camera item cannot show:" << escapedForLog(reason);
    }
    reportFinished(false);
}

void CameraPlayer::pause()
{
    halt();
}

void CameraPlayer::resume()
{
    if (!m_window)
        return;
    m_window->startCapture();
    if (!m_awaitingFrame)
        showView();
}

void CameraPlayer::halt()
{
    if (m_window && m_window->capturing())
        m_window->stopCapture();
}
