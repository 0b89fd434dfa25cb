#pragma once

// One weather request that cannot hold or swell the program: the whole reply
// has one deadline from the moment it is asked for, however its bytes come
// (a service that sends one byte a second is cut off at it as surely as one
// that sends nothing), and a reply past the size a forecast could have is
// aborted as it comes in (a forecast is a few KB), so the body its handler
// reads on the GUI thread is small whatever the service sends.

#include <QNetworkReply>
#include <QUrl>

class QNetworkAccessManager;

class WeatherRequest
{
public:
    static constexpr int kDeadlineMs = 20000;
    static constexpr qint64 kMostReplyBytes = 1024 * 1024;

    // Sends the plain GET; the reply reaches the manager's finished() as before.
    static QNetworkReply *send(QNetworkAccessManager &manager, const QUrl &url);
    // Whether `reply` was aborted because it was larger than kMostReplyBytes.
    static bool wasTooLarge(const QNetworkReply *reply);

    // Tests wait out a shorter deadline; 0 restores the real one.
    static void setDeadlineForTests(int ms);
    static int deadlineMs();
};
