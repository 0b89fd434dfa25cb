#pragma once

// The system's requests to stop the program (SIGTERM from kill or a service
// manager, SIGINT from Ctrl+C, SIGHUP from a closed terminal; on Windows the console's close and Ctrl+C)
// arrive as a Qt signal on the GUI thread, so the program can end the
// normal way instead of being cut off. One object at a time; while it lives
// those requests no longer end the process by themselves. A request the
// process was started to ignore (SIGHUP under nohup) stays ignored. A request
// that comes before anybody listens (while the program starts) is held and
// passed on once somebody connects to stopRequested.

#include <QObject>

class QSocketNotifier;

class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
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

    bool m_watching = false;
    int m_held = 0; // a request nobody listened to yet
    QSocketNotifier *m_notifier = nullptr;
};
