#pragma once

// The system's requests to stop the program (SIGTERM from kill or a service
// manager, SIGINT from Ctrl+C, SIGHUP from a closed terminal; on Windows the console's close and Ctrl+C)
// arrive as a Qt signal on the GUI thread, so the program can end the
// normal way instead of being cut off. One object at a time; while it lives
// those requests no longer end the process by themselves. A request the
// process was started to ignore (SIGHUP under nohup) stays ignored. A request
// that comes before anybody listens (while the program starts) is held and
// passed on once somebody connects to stopRequested.
//
// A request that comes while somebody listens also gives the process a time
// to end: its close, the play log's last writes and the video library's end
// are each bounded well within it. Should something the program waits for
// not answer (its GUI thread never reads the request, or never gets through
// the close), the process ends there, as the request would have ended it
// uncaught.

#include <QObject>

class QSocketNotifier;

class StopSignals : public QObject
{
    Q_OBJECT

public:
    // The time to end after a request, in seconds (the close's own bounds add up to about 7).
    static constexpr int kEndWithinSeconds = 10;

    explicit StopSignals(QObject *parent = nullptr, int endWithinSeconds = kEndWithinSeconds);
    ~StopSignals() override;

    // False when the requests could not be caught (they then end the process as before).
    bool isWatching() const { return m_watching; }

    // Passes a request of the system's on, or holds it (the first one) until
    // somebody listens. Called on the GUI thread by the platform's handler.
    void request(int signalNumber);

signals:
    void stopRequested(int signalNumber);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void readPending();
    // Somebody listens from now on: requests start the time to end, a held one at once.
    void listening();

    bool m_watching = false;
    int m_held = 0; // a request nobody listened to yet
    QSocketNotifier *m_notifier = nullptr;
};
