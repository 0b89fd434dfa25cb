// The weather request's bounds: a deadline for the whole reply, and a cap on
// the reply checked as its bytes arrive. The reply's read buffer is bounded
// too, so the network thread cannot run ahead of the GUI thread with a body of
// gigabytes. Qt's own transfer time-out is not used: it counts only the time
// without bytes, which a trickling service resets at every byte.

#include "shell/WeatherRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>

namespace {
const char *const kTooLargeProperty = "qvWeatherReplyTooLarge";
int g_deadlineForTests = 0;

void abortWhenTooLarge(QNetworkReply *reply, qint64 bytes)
{
    if (bytes <= WeatherRequest::kMostReplyBytes || reply->isFinished())
        return;
    reply->setProperty(kTooLargeProperty, true);
    reply->abort(); // finished() follows with OperationCanceledError: the request failed
}
} // namespace

QNetworkReply *WeatherRequest::send(QNetworkAccessManager &manager, const QUrl &url)
{
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    // A timer counts on the monotonic clock: a step of the time of day neither hurries nor holds it.
    // A precise one: a coarse timer of 20 s may fire up to a second early.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort(); // finished() follows with OperationCanceledError
    });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(deadlineMs());
    // Twice the cap: the buffer fills past the cap before the network thread waits for it.
    reply->setReadBufferSize(2 * kMostReplyBytes);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid())
            abortWhenTooLarge(reply, declared.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply] { abortWhenTooLarge(reply, reply->bytesAvailable()); });
    return reply;
}

bool WeatherRequest::wasTooLarge(const QNetworkReply *reply)
{
    return reply && reply->property(kTooLargeProperty).toBool();
}

void WeatherRequest::setDeadlineForTests(int ms)
{
    g_deadlineForTests = ms;
}

int WeatherRequest::deadlineMs()
{
    return g_deadlineForTests > 0 ? g_deadlineForTests : kDeadlineMs;
}
