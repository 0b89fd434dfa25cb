#pragma once

// A web page's renderer runs at a lower CPU priority than the player, so a
// page that keeps every core busy (scripts in a loop, a swarm of workers)
// takes only what the player leaves, and the areas beside it keep their
// timing. The engine forks its renderers from a process of its own (its
// zygote); that one is lowered with the first renderer found, so that later
// renderers, and every thread they start, begin low. A thread of a renderer
// that runs higher again (the engine raises its drawing threads where it may,
// as the super-user) is lowered at the next look.

#include <QSet>

class RendererPriority
{
public:
    // How far below the player a renderer runs: on Linux, nice values (the
    // player's plus ten gives a busy renderer about a tenth of the player's
    // share of a core).
    static constexpr int kStepsBelowPlayer = 10;

    // Lowers every thread of the renderer process `pid`; the first time it
    // sees the renderer, also the engine's processes it was forked from.
    void lower(qint64 pid);
    // Forgets the renderers that are not among `running`.
    void keepOnly(const QSet<qint64> &running) { m_renderersSeen &= running; }

private:
    QSet<qint64> m_renderersSeen;
};
