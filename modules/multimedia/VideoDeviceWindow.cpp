// The camera window: capture start and stop, and the sound loop-back.

#include "modules/multimedia/VideoDeviceWindow.h"

#include "base/Log.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCamera>
#include <QCameraInfo>
#include <QCameraViewfinder>
#include <QResizeEvent>
#include <QVideoProbe>

namespace {
// At loopFormat's 8000 Hz, one channel and 2 bytes a sample, 2048 bytes are 1024 samples, 128 ms
// of sound.
constexpr int kBlockBytes = 2048;
}

VideoDeviceWindow::VideoDeviceWindow(QWidget *parent) : QLabel(parent)
{
    makeAudio();
    viewfinder = new QCameraViewfinder(this);
    // After the viewfinder, which makeCamera hands to the camera.
    makeCamera();
}

void VideoDeviceWindow::makeCamera()
{
    // A machine without a camera keeps the viewfinder empty instead of asking the system for one.
    const QCameraInfo info = QCameraInfo::defaultCamera();
    // Returns early once a camera is made, so cameraProblem may call this at every item; without a
    // default camera nothing is made and the next call looks again.
    if (camera || info.isNull())
        return;
    camera = new QCamera(info, this);
    camera->setViewfinder(viewfinder);
    connect(camera, &QCamera::errorOccurred, this, [this](QCamera::Error) {
        // The reason carries the camera's own error text; it is emitted whether or not capture
        // runs.
        emit sigCameraFailed(QStringLiteral("the camera failed: %1").arg(camera->errorString()));
    });
    // The pictures the camera sends are watched on their way to the viewfinder
    // (on the pipeline's thread: the signal reaches this window queued).
    m_probe = new QVideoProbe(this);
    // setSource is false when the camera system lets no picture be watched; the camera's active
    // status then stands in for its first picture.
    if (m_probe->setSource(camera)) {
        connect(m_probe, &QVideoProbe::videoFrameProbed, this, &VideoDeviceWindow::frameArrived);
    } else {
        // A camera system that lets no picture be watched: its camera counts as sending once active.
        qCInfo(lcPlayback) << "the camera's pictures cannot be watched: it counts as showing once active";
        connect(camera, &QCamera::statusChanged, this, [this](QCamera::Status status) {
            if (status == QCamera::ActiveStatus)
                frameArrived();
        });
    }
}

void VideoDeviceWindow::frameArrived()
{
    // Pictures while not capturing are dropped, and only the first after each startCapture is
    // told, since startCapture clears m_frameTold.
    if (!m_capturing || m_frameTold)
        return;
    m_frameTold = true;
    emit sigFirstFrame();
}

QString VideoDeviceWindow::cameraProblem()
{
    makeCamera();
    if (!camera)
        return QStringLiteral("no camera is connected");
    if (camera->availability() != QMultimedia::Available)
        return QStringLiteral("the camera is not available (%1)").arg(int(camera->availability()));
    return QString();
}

VideoDeviceWindow::~VideoDeviceWindow()
{
    // Runs before the QObject base deletes the children, so the camera and both sound streams stop
    // while still there.
    stopCapture();
}

QAudioFormat VideoDeviceWindow::loopFormat()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::UnSignedInt);
    return format;
}

void VideoDeviceWindow::makeAudio()
{
    const QAudioDeviceInfo input = QAudioDeviceInfo::defaultInputDevice();
    const QAudioDeviceInfo output = QAudioDeviceInfo::defaultOutputDevice();
    QAudioFormat format = loopFormat();
    if (!input.isNull() && !input.isFormatSupported(format)) {
        qCDebug(lcPlayback) << "default format not supported try to use nearest";
        // The nearest format the microphone takes is used for the speaker too, so both ends share
        // one format; the speaker is not asked whether it takes it.
        format = input.nearestFormat(format);
    }
    if (!input.isNull())
        audioInput = new QAudioInput(input, format, this);
    if (!output.isNull()) {
        audioOutput = new QAudioOutput(output, format, this);
        // The slot only writes a debug line.
        connect(audioOutput, &QAudioOutput::stateChanged, this, &VideoDeviceWindow::finishedPlaying);
    }
}

QIODevice *VideoDeviceWindow::openInput()
{
    return audioInput ? audioInput->start() : nullptr;
}

QIODevice *VideoDeviceWindow::openOutput()
{
    return audioOutput ? audioOutput->start() : nullptr;
}

void VideoDeviceWindow::startCapture()
{
    if (camera)
        camera->start();
    // Null without a microphone: no readyRead connection is made, but the speaker still opens.
    inputDevice = openInput();
    // A second start replaces the devices; only our own connection is remade.
    disconnect(m_readConnection);
    if (inputDevice)
        m_readConnection = connect(inputDevice, &QIODevice::readyRead, this, &VideoDeviceWindow::readMore);
    outputDevice = openOutput();
    m_capturing = true;
    // Cleared at each start, so a capture started again tells its first picture again.
    m_frameTold = false;
}

void VideoDeviceWindow::stopCapture()
{
    if (camera)
        camera->stop();
    if (audioOutput)
        audioOutput->stop();
    if (audioInput)
        audioInput->stop();
    // copyBlock already returns 0 on a null input, but without the connection no read is started
    // at all.
    disconnect(m_readConnection);
    // The streams are gone with their devices' stop.
    inputDevice = nullptr;
    outputDevice = nullptr;
    m_capturing = false;
}

qint64 VideoDeviceWindow::copyBlock(QIODevice *input, QIODevice *output)
{
    if (!input)
        return 0;
    QByteArray block(kBlockBytes, '\0');
    const qint64 read = input->read(block.data(), kBlockBytes);
    // A read error (-1) or no data writes nothing; without a speaker the block is still read, so
    // the microphone's data is drained.
    if (read <= 0 || !output)
        return 0;
    // A short write loses the rest of the block; it is not retried.
    return output->write(block.constData(), read);
}

void VideoDeviceWindow::readMore()
{
    copyBlock(inputDevice, outputDevice);
}

void VideoDeviceWindow::finishedPlaying(QAudio::State)
{
    qCDebug(lcPlayback).noquote() << "play end!";
}

void VideoDeviceWindow::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The viewfinder follows the label's size, and the camera is given it again.
    viewfinder->resize(event->size());
    if (camera)
        camera->setViewfinder(viewfinder);
}
