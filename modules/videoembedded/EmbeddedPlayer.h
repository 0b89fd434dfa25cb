#pragma once

// The second program's engine behind a PlayLabel: libmpv draws into the
// label's own native window (its handle is the label's member `mpvHandle`).
// A file's last frame stays in the window after the file's end until the
// next file's first frame.

#include "modules/mpv/MpvPlayerEngine.h"

#include <QTimer>

#include <memory>

class PlayLabel;

class EmbeddedPlayer final : public MpvPlayerEngine
{
public:
    // Throws std::runtime_error when libmpv cannot be created or started.
    EmbeddedPlayer(PlayLabel *label, VideoReports *reports, const VideoSettings &settings);
    ~EmbeddedPlayer() override;

    void open(const QString &path) override;
    void close() override;
    void drain() override;
    void seek(int seconds) override;
    void askLength() override;
    void fit(const QSize &size) override;
    void clearPicture() override;

protected:
    MpvSession &session() const override;

private:
    void placeHiddenWindow();
    void positionReported(double seconds);
    void firstFrameDrawn();

    PlayLabel *const m_label;
    VideoReports *const m_reports;
    std::unique_ptr<MpvSession> m_session;
    // The open file's first frame: the position libmpv reported with it, and
    // the latest moment it is taken as drawn without a second report.
    enum class FirstFrame { Told, AwaitingReport, AwaitingNext };
    FirstFrame m_firstFrame = FirstFrame::Told;
    double m_firstPosition = 0;
    QTimer m_firstFrameLatest;
};
