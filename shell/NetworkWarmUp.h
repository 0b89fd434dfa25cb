#pragma once

// The network stack's first manager loads its plug-ins (and D-Bus behind
// them): tens of milliseconds. Made once on a thread of its own while the
// main window is built, it spares the GUI thread that wait when the window
// makes its own manager for the first weather request.

#include <memory>

class QThread;

class NetworkWarmUp
{
public:
    NetworkWarmUp();
    // Waits for the thread, which ends by itself once the stack is loaded.
    ~NetworkWarmUp();
    NetworkWarmUp(const NetworkWarmUp &) = delete;
    NetworkWarmUp &operator=(const NetworkWarmUp &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};
