// What both systems share of the stop requests: one that comes before
// anybody listens is held and passed on as soon as somebody does.

#include "platform/StopSignals.h"

#include <QMetaMethod>

#include <utility>

void StopSignals::request(int signalNumber)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&StopSignals::stopRequested)))
        emit stopRequested(signalNumber);
    else if (m_held == 0)
        m_held = signalNumber;
}

void StopSignals::connectNotify(const QMetaMethod &signal)
{
    if (signal != QMetaMethod::fromSignal(&StopSignals::stopRequested))
        return;
    listening();
    if (m_held == 0)
        return;
    // After the connection is made, from the event loop, as the request would have come.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const int held = std::exchange(m_held, 0))
                emit stopRequested(held);
        },
        Qt::QueuedConnection);
}
