#pragma once

// What came of a video's or stream's first frame while its player was
// paused: it waits for play to resume, since a paused area holds what it
// shows (the picture kept over the label included).

#include <QWidget>

class PausedFirstFrame
{
public:
    void clear() { m_came = Came::Nothing; }
    // Ready to be painted: raised on its label, whose next paint shows and
    // tells it, or noted while `paused`.
    void ready(bool paused, QWidget *label)
    {
        if (paused) {
            if (m_came == Came::Nothing)
                m_came = Came::Ready;
            return;
        }
        label->raise();
        m_came = Came::Raised;
    }
    // Play pauses before the frame raised was painted: it goes back beneath
    // what is kept over it, so that the pause's paints do not bring it up,
    // and comes up at the resume.
    void pausing(QWidget *label)
    {
        if (m_came != Came::Raised)
            return;
        label->lower();
        m_came = Came::Ready;
    }
    // Shown (told drawn, or drawn in a window of its own that waits to be shown), while paused.
    void noteShown() { m_came = Came::Shown; }
    // At the resume, what came comes up: a frame shown is told (`tellShown`),
    // one ready is raised on its label, whose next paint shows and tells it.
    template <typename TellShown>
    void bringUp(QWidget *label, TellShown tellShown)
    {
        const Came came = m_came;
        m_came = Came::Nothing;
        if (came == Came::Shown)
            tellShown();
        else if (came == Came::Ready || came == Came::Raised)
            label->raise();
    }

private:
    enum class Came { Nothing, Ready, Raised, Shown };
    Came m_came = Came::Nothing;
};
