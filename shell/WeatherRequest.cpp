// The weather request's bounds: a transfer time-out, and a cap on the reply
// checked as its bytes arrive. The reply's read buffer is bounded too, so the
// network thread cannot run ahead of the GUI thread with a body of gigabytes.

#include "shell/WeatherRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QVariant>

namespace {
const char *const kTooLargeProperty = "qvWeatherReplyTooLarge";
int g_timeoutForTests = 0;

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
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs());
    QNetworkReply *reply = manager.get(request);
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

void WeatherRequest::setTransferTimeoutForTests(int ms)
{
    g_timeoutForTests = ms;
}

int WeatherRequest::transferTimeoutMs()
{
    return g_timeoutForTests > 0 ? g_timeoutForTests : kTransferTimeoutMs;
}
