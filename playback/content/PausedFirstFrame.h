#pragma once

// What came of a video's or stream's first frame while its player was
// paused: it waits for play to resume, since a paused area holds what it
// shows (the picture kept over the label included).

class PausedFirstFrame
{
public:
    enum class Came { Nothing, Ready, Shown };

    void clear() { m_came = Came::Nothing; }
    // Ready to be painted (raised); shown (told drawn, or drawn in a window
    // of its own that waits to be shown).
    void noteReady()
    {
        if (m_came == Came::Nothing)
            m_came = Came::Ready;
    }
    void noteShown() { m_came = Came::Shown; }
    // What came, forgotten once taken.
    Came take()
    {
        const Came came = m_came;
        m_came = Came::Nothing;
        return came;
    }

private:
    Came m_came = Came::Nothing;
};
