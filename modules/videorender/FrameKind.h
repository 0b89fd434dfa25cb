#pragma once

// Whether the frame libmpv has ready is a new picture of the file, or the
// last one again (drawn again after a change of output, repeated to keep
// time): only a new one tells that a file's picture reached the screen.

#include <mpv/render.h>

namespace FrameKind {

// Asks the render context about its next frame; call where its render calls are made.
inline bool nextIsNew(mpv_render_context *render)
{
    mpv_render_frame_info info{};
    mpv_render_param params[]{{MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_get_info(render, params[0]) < 0)
        return true;
    return (info.flags & MPV_RENDER_FRAME_INFO_PRESENT)
           && !(info.flags & (MPV_RENDER_FRAME_INFO_REDRAW | MPV_RENDER_FRAME_INFO_REPEAT));
}

} // namespace FrameKind
