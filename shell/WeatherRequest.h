#pragma once

// One weather request that cannot hold or swell the program: it ends after a
// transfer time-out, and a reply past the size a forecast could have is
// aborted as it comes in (a forecast is a few KB), so the body its handler
// reads on the GUI thread is small whatever the service sends.

#include <QNetworkReply>
#include <QUrl>

class QNetworkAccessManager;

class WeatherRequest
{
public:
    static constexpr int kTransferTimeoutMs = 20000;
    static constexpr qint64 kMostReplyBytes = 1024 * 1024;

    // Sends the plain GET; the reply reaches the manager's finished() as before.
    static QNetworkReply *send(QNetworkAccessManager &manager, const QUrl &url);
    // Whether `reply` was aborted because it was larger than kMostReplyBytes.
    static bool wasTooLarge(const QNetworkReply *reply);

    // Tests wait out a shorter time-out; 0 restores the real one.
    static void setTransferTimeoutForTests(int ms);
    static int transferTimeoutMs();
};
