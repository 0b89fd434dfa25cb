#pragma once

// The first program's engine behind a PlayLabel: a surface that fills the
// label and into which libmpv's render API draws. Where OpenGL is drawn by
// hardware that is an OpenGL widget (MpvWidget, the label's member `mpv`);
// where it is drawn in software, a widget painted from pictures that
// libmpv's software renderer makes on a thread of its own (MpvPictureWidget;
// VideoOutputs.h says why).

#include "modules/mpv/MpvPlayerEngine.h"

class MpvSurface;
class PlayLabel;

class RenderPlayer final : public MpvPlayerEngine
{
public:
    // Throws std::runtime_error when libmpv cannot be created or started.
    RenderPlayer(PlayLabel *label, VideoReports *reports, const VideoSettings &settings);
    ~RenderPlayer() override;

    void open(const QString &path) override;
    void close() override;
    void drain() override;
    void seek(int seconds) override;
    void askLength() override;
    void fit(const QSize &size) override;
    void clearPicture() override;
    void rotate(int degrees) override;

protected:
    MpvSession &session() const override;

private:
    PlayLabel *const m_label;
    MpvSurface *const m_surface; // its widget is a child of the label, freed by this engine
};
