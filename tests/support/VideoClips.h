#pragma once

// Video files made at test time with ffmpeg's lavfi sources, and the libmpv
// set-up every test of the real players shares: numbers in the C locale and
// no sound device.

#include "playback/video/VideoModule.h"

#include <QColor>
#include <QDir>
#include <QProcess>
#include <QSize>
#include <QStringList>

#include <clocale>

namespace VideoClips {

// Called once the QApplication exists.
inline void prepareLibmpv()
{
    std::setlocale(LC_NUMERIC, "C");
    VideoSettings::setOverride("ao", "null");
}

// ffmpeg: the lavfi sources, `seconds` long, the picture as MPEG-4 and the
// sound (a second source) as PCM, written to `path`; false when ffmpeg fails.
inline bool encode(const QStringList &sources, const QString &path, double seconds)
{
    QStringList arguments{"-v", "error", "-y"};
    for (const QString &source : sources)
        arguments += QStringList{"-f", "lavfi", "-i", source};
    arguments += QStringList{"-t", QString::number(seconds), "-c:v", "mpeg4", "-q:v", "5", "-pix_fmt", "yuv420p"};
    if (sources.size() > 1)
        arguments += QStringList{"-c:a", "pcm_s16le"};
    arguments << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// A clip of `seconds` from the lavfi source (e.g. "testsrc2=size=160x120:rate=10"
// or "color=c=red:size=160x120:rate=10") written to `path`; false when ffmpeg fails.
inline bool make(const QString &path, const QString &source, double seconds)
{
    return encode({source}, path, seconds);
}

// A clip of flat colours one after the other, `secondsEach` each, 10 frames
// a second: a screen reader tells its first picture from its last by colour.
inline bool makeInColours(const QString &path, const QList<QColor> &colours, double secondsEach,
                          const QSize &size = QSize(96, 54))
{
    QString graph;
    QString inputs;
    for (int i = 0; i < colours.size(); ++i) {
        graph += QStringLiteral("color=c=0x%1:s=%2x%3:r=10:d=%4[c%5];")
                     .arg(colours.at(i).name().mid(1))
                     .arg(size.width())
                     .arg(size.height())
                     .arg(secondsEach)
                     .arg(i);
        inputs += QStringLiteral("[c%1]").arg(i);
    }
    graph += inputs + QStringLiteral("concat=n=%1:v=1:a=0[out0]").arg(colours.size());
    return encode({graph}, path, secondsEach * colours.size());
}

// As make(), with a silent sound track beside the picture: a player that can
// open no sound device must still show and measure it.
inline bool makeWithSound(const QString &path, const QString &source, double seconds)
{
    return encode({source, QStringLiteral("anullsrc=r=44100:cl=mono")}, path, seconds);
}

} // namespace VideoClips
