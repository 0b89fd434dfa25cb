// The weather request address and the reading of a reply.

#include "shell/WeatherService.h"

#include "base/Log.h"
#include "shell/WeatherRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

const char *const WeatherService::kDefaultHost = "127.0.0.1";
const char *const WeatherService::kHostVariable = "QVDIDUDODID_WEATHER_HOST";
const char *const WeatherService::kAccessKey = "Qm4TzR8wKp2VbN6yHc9LfJ3sXd5GtA7e";

// An empty or blank variable gives the default host. Otherwise the text must pass as a URL
// authority in strict mode, name a host, carry no user info such as "user@host" and hold no slash.
// So "host:8080" is kept as it is, while "host/path" falls back to the default with a warning.
QString WeatherService::host()
{
    const QString named = qEnvironmentVariable(kHostVariable).trimmed();
    if (named.isEmpty())
        return QString::fromLatin1(kDefaultHost);
    QUrl probe;
    probe.setAuthority(named, QUrl::StrictMode);
    if (!probe.isValid() || probe.host().isEmpty() || !probe.userInfo().isEmpty() || named.contains(QLatin1Char('/'))) {
        // This warning comes on every call that meets a bad value, because requestUrl and
        // noteReply each ask host() anew.
        qCWarning(lcShell).noquote() << kHostVariable << "names no host:" << escapedForLog(named) << "- asking"
                                     << kDefaultHost;
        return QString::fromLatin1(kDefaultHost);
    }
    return named;
}

QUrl WeatherService::requestUrl(const QString &city)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // The host is read at each call, so a changed variable applies from the next request on.
    url.setAuthority(host(), QUrl::StrictMode);
    url.setPath(QStringLiteral("/telematics/v3/weather"));
    // Built encoded, so "&", "#", "+", "=" and blanks in a city stay inside its one value.
    const QByteArray query = "location=" + QUrl::toPercentEncoding(city) + "&output=json&ak=" + kAccessKey;
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

namespace {
// A missing key, or a value that is not a string, gives an empty text. For example, {"wind": 3}
// reads wind as "".
QString textOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Today's "date": weekday, date and "(label：temperature)" separated by single blanks.
void readToday(const QString &date, WeatherForecast &f)
{
    // Worked example: "W D (label：T)" splits into three words, giving heading "D\nW" and current
    // temperature "T". A missing word reads as empty and is left out of the heading.
    const QStringList words = date.split(QLatin1Char(' '));
    const QString weekday = words.value(0);
    const QString day = words.value(1);
    QStringList heading;
    if (!day.isEmpty())
        heading << day;
    if (!weekday.isEmpty())
        heading << weekday;
    f.heading = heading.join(QLatin1Char('\n'));
    const QString now = words.value(2);
    // The last full-width colon is used, so only the text after it is taken. Without a colon the
    // temperature stays empty, and chop on an empty string leaves it empty.
    const int colon = now.lastIndexOf(QChar(0xFF1A)); // the full-width colon
    QString temperature = colon < 0 ? QString() : now.mid(colon + 1);
    temperature.chop(1); // the closing bracket
    f.currentTemperature = temperature;
}

void readDay(const QJsonObject &day, int j, WeatherForecast &f)
{
    // parse keeps j below 3. Day 0 has no dates entry; its date fills the heading and the current
    // temperature instead.
    const size_t d = size_t(j);
    if (j == 0) {
        readToday(textOf(day, "date"), f);
        f.todayWeather = textOf(day, "weather");
    } else {
        f.dates[d] = textOf(day, "date");
    }
    f.temperatures[d] = textOf(day, "temperature");
    f.winds[d] = textOf(day, "wind");
    f.pictures[d] = textOf(day, "dayPictureUrl");
}
} // namespace

WeatherService::Reply WeatherService::parse(const QByteArray &body)
{
    Reply reply;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // On an unreadable body the outcome stays Unreadable and the forecast stays empty.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return reply;
    const QJsonObject top = document.object();
    const QJsonValue code = top.value(QLatin1String("error"));
    // Only a nonzero number counts as an error. A string or a missing "error" does not, and the
    // cast truncates, so 0.5 reads as 0.
    if (code.isDouble() && qint64(code.toDouble()) != 0) {
        reply.outcome = Outcome::ErrorReply;
        return reply;
    }
    // The outcome is set before "results" is read, so a reply without results is a Forecast with
    // nothing in it; problemOf reports that case.
    reply.outcome = Outcome::Forecast;
    // Each result writes into the same slots, so a later result overwrites an earlier one for
    // every day it reaches. With 5 days, j runs 0 to 2; with 3 days, 0 to 1; with 1 day, nothing
    // is read.
    for (const QJsonValue &result : top.value(QLatin1String("results")).toArray()) {
        const QJsonArray days = result.toObject().value(QLatin1String("weather_data")).toArray();
        // Every entry but the last is read; of those, the first three are shown.
        for (int j = 0; j < days.size() - 1 && j < 3; ++j)
            readDay(days.at(j).toObject(), j, reply.forecast);
    }
    return reply;
}

bool WeatherService::takeRetry()
{
    // With kMostRetries at 3, this grants three retries, then refuses until resetRetries. The
    // count rises only when a retry is granted.
    if (m_errorsInRow >= kMostRetries)
        return false;
    ++m_errorsInRow;
    return true;
}

void WeatherService::noteReply(QNetworkReply::NetworkError error, const QString &errorText)
{
    // An answer clears the flag, so the next failure is logged again.
    if (error == QNetworkReply::NoError) {
        m_unreachableLogged = false;
        return;
    }
    if (m_unreachableLogged)
        return;
    m_unreachableLogged = true;
    qCWarning(lcShell).noquote() << "the weather service at" << escapedForLog(host())
                                 << "cannot be reached:" << escapedForLog(errorText)
                                 << "- weather items keep what they show until it answers";
}

QString WeatherService::problemOf(const Reply &reply, const QString &transferFailed)
{
    // A forecast with texts wins even when transferFailed is set. Next comes the transfer reason.
    // A Forecast without texts falls through the switch to the last message.
    if (reply.outcome == Outcome::Forecast && reply.forecast.hasTexts())
        return QString();
    if (!transferFailed.isEmpty())
        return transferFailed;
    switch (reply.outcome) {
    case Outcome::Unreadable:
        return QStringLiteral("the weather service's reply is no forecast");
    case Outcome::ErrorReply:
        return QStringLiteral("the weather service answered with an error");
    case Outcome::Forecast:
        break;
    }
    return QStringLiteral("the weather service's reply holds no forecast");
}

QString WeatherService::failureOf(const QNetworkReply &reply, bool tooLarge)
{
    // This is tested first because an abort for size also ends with OperationCanceledError.
    if (tooLarge)
        return QStringLiteral("the weather service's reply is larger than %1 bytes")
            .arg(WeatherRequest::kMostReplyBytes);
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP status outranks the network error. trimmed drops the trailing blank left by an empty
    // phrase, giving "answered 404".
    if (status.isValid() && status.toInt() >= 400)
        return QStringLiteral("the weather service answered %1 %2")
            .arg(status.toInt())
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    switch (reply.error()) {
    case QNetworkReply::NoError:
        return QString();
    case QNetworkReply::OperationCanceledError: // the deadline; a reply too large was told above
        // The deadline is shown in seconds: 20000 ms reads as "20 s".
        return QStringLiteral("the weather service's reply did not come whole within %1 s")
            .arg(WeatherRequest::deadlineMs() / 1000.0);
    default:
        return QStringLiteral("the weather service cannot be reached: %1").arg(reply.errorString());
    }
}
